// The subscription tables window's branches, counters and layout steps.
#include "FrontEnd/Zari/dialogs/RegTableRules.h"

#include "FrontEnd/Zari/subscriptions/OldRegistration.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"
#include "platform/core/Format.h"
#include "utility/enums/MsgTypes.h"

namespace tvl::dialogs {

namespace {

// Turns the subscription tables into plain text trees, the message counts into counter texts and a
// size change into new rectangles, without touching a widget. BuildRegistrationTree makes five
// roots in a fixed order, the first two through helpers that walk the registration tables and the
// others from lists already in the sources. Nodes are values: each is filled first and then moved
// into its parent. The functions keep no state, so a result depends only on the arguments and on
// the tables and callbacks they refer to.
std::string Name(const std::function<std::string(const CRegBase*)>& f, const CRegBase* w) { return f ? f(w) : std::string(); }

// Nests key, message type and connection. A type without connections still gets its node, and null
// connections are skipped.
RegTreeNode SatelliteBranch(const RegTreeSources& s)
{
    RegTreeNode root{"Sockets", {}};
    if (!s.satellites)
        return root;
    s.satellites->ForEachKey([&](const std::string& key, const COldRegistration::TypeList& types) {
        RegTreeNode k{key, {}};
        for (const auto& t : types) {
            RegTreeNode type{ToString(t->MsgType), {}};
            // Without a naming callback the connection still gets a node, with empty text, so the
            // number of nodes stays right.
            for (const CRegConnection* c : t->SocketList)
                if (c)
                    type.children.push_back({s.connectionName ? s.connectionName(c) : std::string(), {}});
            k.children.push_back(std::move(type));
        }
        root.children.push_back(std::move(k));
    });
    return root;
}

RegTreeNode WindowBranch(const RegTreeSources& s)
{
    RegTreeNode root{"Frames", {}};
    if (!s.windows)
        return root;
    // A key's entries arrive one after the other, its first one opening the key's node.
    s.windows->ForEachEntry([&](const CRegEntry& e) {
        // An entry without a predecessor starts a new key. The empty test comes first so that
        // back() below has a node even if the first entry visited does have a predecessor.
        if (root.children.empty() || e.m_pPrev == nullptr)
            root.children.push_back({e.m_strKey, {}});
        RegTreeNode type{ToString(e.m_nMsgType), {}};
        // Destinations form a linked list ended by null; an entry without any gives a type node
        // with no children.
        for (const CRegDest* d = e.m_pFirstDest; d; d = d->m_pNext)
            type.children.push_back({Name(s.windowName, d->m_pWindow), {}});
        root.children.back().children.push_back(std::move(type));
    });
    return root;
}

} // namespace

std::vector<RegTreeNode> BuildRegistrationTree(const RegTreeSources& s)
{
    std::vector<RegTreeNode> roots{SatelliteBranch(s), WindowBranch(s)};

    RegTreeNode spreads{"Spreads", {}};
    // A spread whose windows are all null, or that has none, is still listed by name.
    for (const auto& [name, windows] : s.spreads) {
        RegTreeNode n{name, {}};
        for (const CRegBase* w : windows)
            if (w)
                n.children.push_back({Name(s.windowName, w), {}});
        spreads.children.push_back(std::move(n));
    }
    roots.push_back(std::move(spreads));

    RegTreeNode automation{"ActiveX", {}};
    for (const auto& [key, types] : s.automation) {
        RegTreeNode k{key, {}};
        for (const auto& [type, ids] : types) {
            RegTreeNode t{ToString(static_cast<MsgTypes>(type)), {}};
            // Without a naming callback the id itself is shown, so 42 becomes "42".
            for (int id : ids)
                t.children.push_back({s.subscriberName ? s.subscriberName(id) : std::to_string(id), {}});
            k.children.push_back(std::move(t));
        }
        automation.children.push_back(std::move(k));
    }
    roots.push_back(std::move(automation));

    RegTreeNode servers{"QCS", {}};
    for (const auto& [key, connections] : s.quoteServers) {
        RegTreeNode k{key, {}};
        for (const auto& [host, port] : connections)
            k.children.push_back({Format("%s:%d", host.c_str(), port), {}});
        servers.children.push_back(std::move(k));
    }
    roots.push_back(std::move(servers));
    return roots;
}

RegCountTexts RegistrationCountTexts(const RegCounts& c)
{
    // Zero and negative running times both count as one second.
    const std::int64_t seconds = c.secondsRunning > 0 ? c.secondsRunning : 1;
    // The %lld format needs a long long, while std::int64_t may be a different type of the same
    // width.
    const auto n = [](std::int64_t v) { return static_cast<long long>(v); };
    // Both rates are whole-number divisions that drop the fraction: 12 messages in five seconds
    // show as 2 quotes/s, and 900 messages in 60 seconds as 15.
    return {Format("%lld quotes/s", n(c.fiveSecondMessages / 5)), Format("%lld quotes/s", n(c.runningMessages / seconds)),
            Format("%lld symbols", n(c.quoteRecords)),
            Format("%lld (+ %lld) symbols", n(c.requestQuotes), n(c.automationQuotes))};
}

bool ExpandAllIsNext(const std::string& buttonText, const std::string& expandText) { return buttonText == expandText; }

RegRect GrownTreeRect(const RegRect& r, int dw, int dh) { return {r.x, r.y, r.w + dw, r.h + dh}; }

// Halving truncates toward zero, so a change of 101 moves a control by 50 and one of -101 by -50.
RegRect MovedControlRect(const RegRect& r, int dw, int dh) { return {r.x + dw / 2, r.y + dh, r.w, r.h}; }

} // namespace tvl::dialogs
