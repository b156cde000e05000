// Market events in the cache: the registration for the market alerts and their lists after a
// (re)connection, the event type of an alert, and the automation clients' event filters.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/Mdx2Item.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "platform/core/Numbers.h"

namespace {

// Registers for the market alerts, requests their lists and sorts each event into a type from 1 to
// 4, or 0 when no tested bit is set. Two filters, by symbol and by type, are rebuilt from comma
// texts and decide which events pass. Both must agree, and an empty filter lets everything
// through.
constexpr std::size_t kMaxFilterText = 255;

// The parts of a comma list, empty ones dropped; at most the first 255 characters are read.
std::vector<std::string> SplitFilter(const std::string& text) {
    // The cut can fall inside a part, which is then kept in its shortened form.
    const std::string used = text.substr(0, kMaxFilterText);
    std::vector<std::string> parts;
    std::size_t start = 0;
    // A trailing comma leaves start equal to the size; that last round finds an empty part and
    // ends the loop. "A,,B" gives "A" and "B", and spaces are kept as part of the text.
    while (start <= used.size()) {
        std::size_t comma = used.find(',', start);
        if (comma == std::string::npos)
            comma = used.size();
        if (comma > start)
            parts.push_back(used.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

// Type 2 by the second byte's own test, else 1, 3 or 4 by the first byte's state bits.
int EventType(std::uint8_t first, bool secondSide) {
    if (secondSide)
        return 2;
    // The order of the tests decides when several bits are set: 0x21 gives 1 and 0x24 gives 3,
    // though both contain the 0x20 bit.
    if (first & 0x03)
        return 1;
    if (first & 0x1C)
        return 3;
    if (first & 0x20)
        return 4;
    return 0;
}

} // namespace

void CBaseCache::RegisterMarketEvents() {
    CRegisterMsg reg;
    reg.Registering = true;
    reg.AddObject(CAlert2Msg::kDefaultObject, false);
    for (MsgTypes t : {MsgTypes::Alert2Msg, MsgTypes::NasdaqAlertMsg, MsgTypes::BovespaAlertMsg, MsgTypes::TmxAlertMsg,
                       MsgTypes::ArcaAlertMsg})
        reg.AddMsgType(t);
    // Registering before asking for the lists means that alerts raised in between are not missed.
    host_.RegisterKeys(reg);
    for (MsgTypes t : {MsgTypes::MdxListRqst2Msg, MsgTypes::BovespaMdxListRqstMsg, MsgTypes::TmxMdxListRqstMsg,
                       MsgTypes::ArcaMdxListRqstMsg, MsgTypes::NasdaqMdxListRqstMsg}) {
        CMdxListRqst2Msg rqst;
        // One request class serves all five lists; only the message type tells them apart.
        rqst.MsgType = static_cast<std::int32_t>(t);
        host_.SendToQuoteServer(rqst);
    }
}

void CBaseCache::SetEventSymbolFilter(const std::string& text) {
    m_mapEventSymFilter.clear();
    for (const std::string& part : SplitFilter(text))
        m_mapEventSymFilter.Set(part, "");
}

void CBaseCache::SetEventTypeFilter(const std::string& text) {
    m_mapEventTypeFilter.clear();
    for (const std::string& part : SplitFilter(text)) {
        const int type = tvl::Atoi(part);
        // Text that yields no positive number is dropped, so a filter of "0" ends up empty and
        // passes every type.
        if (type > 0)
            m_mapEventTypeFilter.Set(type, "");
    }
}

int CBaseCache::GetAlertEventType(const CAlert2Msg& msg) {
    const std::uint32_t flags = msg.AlertFlags();
    const auto first = static_cast<std::uint8_t>(flags & 0xFF);
    const auto second = static_cast<std::uint8_t>((flags >> 8) & 0xFF);
    // At least 64 means that one of the top two bits is set. Flags of 0x4001 therefore give type
    // 2, although the first byte alone would give 1.
    return EventType(first, second >= 64);
}

int CBaseCache::GetMdxEventType(const CMdx2Item& item) {
    const std::uint16_t flags = item.AlertFlags();
    const auto first = static_cast<std::uint8_t>(flags & 0xFF);
    const auto second = static_cast<std::uint8_t>((flags >> 8) & 0xFF);
    // List items use other bits than alerts do: 0x4001 gives type 1 here, while 0x1001 gives type
    // 2.
    return EventType(first, (second & 0x30) != 0);
}

bool CBaseCache::PassesAlertFilter(const CAlert2Msg& msg) const {
    if (!m_mapEventSymFilter.empty() && !m_mapEventSymFilter.Contains(msg.Source))
        return false;
    // An event of type 0 fails every non-empty type filter, since only positive types are stored
    // in it.
    return m_mapEventTypeFilter.empty() || m_mapEventTypeFilter.Contains(GetAlertEventType(msg));
}

// The caller supplies the symbol here, whereas an alert is matched by its own Source.
bool CBaseCache::PassesMdxFilter(const CMdx2Item& item, const std::string& source) const {
    if (!m_mapEventSymFilter.empty() && !m_mapEventSymFilter.Contains(source))
        return false;
    return m_mapEventTypeFilter.empty() || m_mapEventTypeFilter.Contains(GetMdxEventType(item));
}
