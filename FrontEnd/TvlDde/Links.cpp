// The conversation link registry: adding, finding and removing quote and position links, and the
// station configuration's permission test.
#include "FrontEnd/TvlDde/Links.h"

namespace tvldde {

// Copies values only, so d keeps its own symbol, links and accounts, and handles indexed to those
// links stay valid.
void CopyQuoteFields(CQuoteGroup& d, const CQuoteGroup& s) {
    d.last = s.last; d.bid = s.bid; d.ask = s.ask;
    d.lastSize = s.lastSize; d.bidSize = s.bidSize; d.askSize = s.askSize;
    d.high = s.high; d.low = s.low; d.open = s.open; d.close = s.close;
    d.volume = s.volume; d.tradedValue = s.tradedValue; d.updateTime = s.updateTime; d.avgVolume = s.avgVolume;
    d.high52 = s.high52; d.low52 = s.low52; d.eps = s.eps; d.pe = s.pe;
    d.sharesOutstanding = s.sharesOutstanding; d.marketCap = s.marketCap; d.beta = s.beta;
    d.exDivDate = s.exDivDate; d.divAmount = s.divAmount; d.divFrequency = s.divFrequency; d.spCode = s.spCode;
    d.cusip = s.cusip; d.presence = s.presence;
}

// The copy starts with empty link and account lists, since those are owned through unique_ptr.
// Changing or freeing the copy therefore never touches a conversation's links.
std::unique_ptr<CQuoteGroup> CQuoteGroup::CopyValues() const {
    auto g = std::make_unique<CQuoteGroup>();
    g->symbol = symbol;
    CopyQuoteFields(*g, *this);
    // These are the values CopyQuoteFields leaves alone; a new field of the group must be added to
    // one of the two lists or the copy keeps its default.
    g->indLow = indLow; g->indHigh = indHigh; g->imbalanceKnown = imbalanceKnown; g->imbalance = imbalance;
    g->officialClose = officialClose; g->validity = validity; g->closingBit = closingBit;
    g->snapshot = snapshot; g->valuesWaiting = valuesWaiting;
    return g;
}

// The map's operator[] leaves an empty pointer for a new symbol, which is filled at once, so the
// other methods may dereference any stored group. Groups are held by pointer, and their addresses
// stay fixed while the index refers to them.
CQuoteGroup& CLinks::GroupFor(const std::string& symbol) {
    auto& g = groups_[symbol];
    if (!g) {
        g = std::make_unique<CQuoteGroup>();
        g->symbol = symbol;
        g->snapshot = false;
    }
    return *g;
}

// Uses find, not operator[], so that asking for an unknown symbol doesn't create an empty slot.
CQuoteGroup* CLinks::Group(const std::string& symbol) const {
    auto it = groups_.find(symbol);
    return it == groups_.end() ? nullptr : it->second.get();
}

Item* CLinks::ByHandle(const Hsz& hsz) const {
    auto it = index_.find(hsz);
    return it == index_.end() ? nullptr : it->second.item;
}

void CLinks::Index(const Entry& e, const Hsz& old) {
    // A reused link follows its new handle, so removal and advise requests find it by that.
    if (!old.empty() && old != e.item->hsz) {
        // The old handle may name another link by now. If link A was added as "X" and then link B
        // also as "X", the index holds B; when A is reused as "Y", the entry for "X" must stay
        // with B.
        auto it = index_.find(old);
        if (it != index_.end() && it->second.item == e.item) index_.erase(it);
    }
    index_[e.item->hsz] = e;
}

// Reads the handle from the item, so it must run before the item is freed. An entry that now
// belongs to another link is left alone.
void CLinks::ForgetHandle(const Item* item) {
    auto it = index_.find(item->hsz);
    if (it != index_.end() && it->second.item == item) index_.erase(it);
}

// Keeps at most one link per type in a list. A reused link keeps its address and its text and gets
// the new handle and value; old receives the former handle. For an appended link old stays empty,
// which tells Index there is nothing to drop.
static Item* Attach(std::list<std::unique_ptr<Item>>& links, const Hsz& hsz, int type, double value, Hsz& old) {
    for (auto& l : links)
        if (l->type == type) {
            old = l->hsz;
            l->hsz = hsz;
            l->value = value;
            return l.get();
        }
    links.push_back(std::make_unique<Item>(Item{hsz, type, value, {}}));
    return links.back().get();
}

// The group is made before the handle is tested, so a call with an empty handle serves to create
// the symbol's group alone.
Item* CLinks::AddQuoteLink(const std::string& symbol, const Hsz& hsz, int type, double value) {
    CQuoteGroup& g = GroupFor(symbol);
    if (hsz.empty()) return nullptr;
    Hsz old;
    Item* it = Attach(g.links, hsz, type, value, old);
    // The null third member marks a quote link; the two remove methods tell the kinds apart by it.
    Index({it, &g, nullptr}, old);
    return it;
}

// Both the symbol's group and the account's group exist after this, even when an empty handle
// makes it return null.
Item* CLinks::AddPositionLink(const std::string& symbol, const std::string& account, const Hsz& hsz, int type,
                              double value) {
    CQuoteGroup& g = GroupFor(symbol);
    auto& p = g.accounts[account];
    if (!p) {
        p = std::make_unique<CPosGroup>();
        p->account = account;
    }
    if (hsz.empty()) return nullptr;
    Hsz old;
    Item* it = Attach(p->links, hsz, type, value, old);
    Index({it, &g, p.get()}, old);
    return it;
}

// Accepts null, so the result of Group() can be passed straight in.
Item* CLinks::FindQuoteLink(CQuoteGroup* group, int type) {
    if (!group) return nullptr;
    for (auto& l : group->links)
        if (l->type == type) return l.get();
    return nullptr;
}

Item* CLinks::FindPositionLink(CPosGroup* group, int type) {
    if (!group) return nullptr;
    for (auto& l : group->links)
        if (l->type == type) return l.get();
    return nullptr;
}

// A handle that is unknown or names a position link gives null and changes nothing.
CQuoteGroup* CLinks::RemoveQuoteLink(const Hsz& hsz) {
    auto e = index_.find(hsz);
    if (e == index_.end() || e->second.pos) return nullptr;
    CQuoteGroup* g = e->second.group;
    // The item's address is taken before the index entry is erased, because the erase invalidates
    // e. The link is then found in its list by that address.
    const Item* item = e->second.item;
    index_.erase(e);
    g->links.remove_if([item](const std::unique_ptr<Item>& l) { return l.get() == item; });
    return g;
}

// Writes *owner only when a link is removed; on a null result the caller's pointer keeps its
// earlier value.
CPosGroup* CLinks::RemovePositionLink(const Hsz& hsz, CQuoteGroup** owner) {
    auto e = index_.find(hsz);
    if (e == index_.end() || !e->second.pos) return nullptr;
    CPosGroup* p = e->second.pos;
    const Item* item = e->second.item;
    if (owner) *owner = e->second.group;
    index_.erase(e);
    p->links.remove_if([item](const std::unique_ptr<Item>& l) { return l.get() == item; });
    return p;
}

// A group goes with its links' handles, so no handle is left naming a freed link.
void CLinks::RemoveGroup(const std::string& symbol) {
    auto it = groups_.find(symbol);
    if (it == groups_.end()) return;
    for (auto& [acct, p] : it->second->accounts)
        for (auto& l : p->links) ForgetHandle(l.get());
    for (auto& l : it->second->links) ForgetHandle(l.get());
    groups_.erase(it);
}

// Only the account goes. The symbol's group and its quote links stay, even when this was its last
// account.
void CLinks::RemovePositionGroup(const std::string& symbol, const std::string& account) {
    CQuoteGroup* g = Group(symbol);
    if (!g) return;
    auto it = g->accounts.find(account);
    if (it == g->accounts.end()) return;
    for (auto& l : it->second->links) ForgetHandle(l.get());
    g->accounts.erase(it);
}

// Handles are forgotten before their links are freed, as ForgetHandle reads the link. The
// destructor ends here too, and an empty registry is fine.
void CLinks::RemoveAll() {
    for (auto& [sym, g] : groups_) {
        for (auto& [acct, p] : g->accounts)
            for (auto& l : p->links) ForgetHandle(l.get());
        g->accounts.clear();
        for (auto& l : g->links) ForgetHandle(l.get());
        g->links.clear();
    }
    groups_.clear();
    index_.clear();
}

// Clear runs first and zeroes this object's own words, so ent must point to four words outside it.
void CStationCfg::Load(std::uint32_t f, std::uint32_t f2, int limit, const std::uint32_t ent[4], std::uint32_t region) {
    Clear();
    features = f;
    features2 = f2;
    symbolLimit = limit;
    for (int i = 0; i < 4; ++i) entitlements[i] = ent[i];
    regionFlags = region;
}

// Entitlement 70 reads bit 6 of word 2 (70 / 32 = 2, 70 % 32 = 6). Numbers below 0 or above 127
// are refused, and after Clear only 127 is permitted. Both results are always equal.
void CStationCfg::IsPermitted(int entitlement, bool& allowed, bool& allowed2) const {
    allowed = allowed2 = true;
    if (entitlement == 127) return;
    bool bit = false;
    if (entitlement >= 0 && entitlement < 128) bit = (entitlements[entitlement / 32] >> (entitlement % 32)) & 1u;
    allowed = allowed2 = bit;
}

}  // namespace tvldde
