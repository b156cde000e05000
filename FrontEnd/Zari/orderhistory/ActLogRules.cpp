// The activity and notification logs' registrations, page request and pushed-line rules.
#include "FrontEnd/Zari/orderhistory/ActLogRules.h"

#include "FrontEnd/Zari/orderhistory/HistoryMessages.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/mail/MailMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/ResFormat.h"

namespace tvl::orderhistory {

namespace {
// Decides which server messages the two logs register for, builds the page request, and turns each
// pushed message into a CLogItem line or nothing. ActLineOf switches on MsgType: order, trade, log
// and basket updates get their line from ItemOf and are then filtered when the notification flag
// is set, while the other types build their line here. No state is kept between calls; what the
// rules need of the running program comes in through ActLogContext, whose two callbacks may be
// unset.
constexpr const char kPriceChanged[] = "ORDER PRICE CHANGED";
constexpr int kPendingCancel = 1, kPendingReplace = 2, kNew = 13;
constexpr int kServerNoticeCode = 90001;

// sizeof counts the terminating zero, hence the minus one. A text shorter than the prefix, or
// empty, compares unequal.
bool PriceChanged(const std::string& text) { return text.compare(0, sizeof kPriceChanged - 1, kPriceChanged) == 0; }

// The notification log's rules for an order update; the line, possibly marked, or nothing.
std::optional<CLogItem> NotifiedOrderUpdate(const ActLogContext& c, const COrderUpdateMsg& m, CLogItem line)
{
    // These lines pass before the desk test, so they keep their text unmarked even when the order
    // would meet the desk rule too.
    if ((line.Flags & 1) || PriceChanged(line.LogMsg) || (line.Type == 'O' && line.SubType == 'J'))
        return line;
    // The two pending states count whatever the order flags; the third counts only while bit 0x400
    // is clear. Status 13 with flags 0x400 is therefore no desk state, but status 1 with the same
    // flags is.
    const bool deskState = m.Status == kPendingCancel || m.Status == kPendingReplace ||
                           (m.Status == kNew && (m.OrderFlags & 0x400) == 0);
    // realDest is tested before it is called, so without the callback no line gets the desk mark.
    // An order with a parent (ParentRecordId above 0) is left out.
    if (c.deskNotifications && c.realDest && c.realDest(m.Dest, m.Instrument) == "DESK" && m.ParentRecordId <= 0 &&
        deskState) {
        line.LogMsg = "DESK: " + line.LogMsg;
        return line;
    }
    return std::nullopt;
}

CLogItem Origin(CLogItem i, const std::string& pid, const std::string& host, const std::string& ip)
{
    i.OriginPid = pid;
    i.OriginHostName = host;
    i.OriginIp = ip;
    return i;
}
} // namespace

std::vector<int> ActLogTypes(bool notification)
{
    // Type 153 has a rule in ActLineOf but is not listed here: CActLogFrame::Register asks for it
    // under the station key, not the account names.
    std::vector<int> types = {25, 19, 20, 130, 131, 144, 145, 146, 147, 113};
    if (notification)
        types.insert(types.end(), {6, 152});
    return types;
}

CLogListRqstMsg BuildLogPageRequest(const std::string& trader, const std::string& today, int sortKey, int logRecordId,
                                    bool origin)
{
    CLogListRqstMsg m;
    m.Instrument = 'A';
    m.Station = trader;
    m.Date = today;
    // The record id must fit the direction: FirstLogPageId starts '<' at 2147483647 and '>' at 0.
    m.RqstType = sortKey == 1 ? '<' : '>';
    m.LogRecordId = logRecordId;
    m.RecordCnt = kLogPageSize;
    m.Origin = origin;
    return m;
}

std::optional<CLogItem> ActLineOf(const ActLogContext& c, CBaseMsg& msg)
{
    switch (msg.MsgType) {
    case 19: case 113: case 130: case 144: case 146: {
        auto* m = dynamic_cast<COrderUpdateMsg*>(&msg);
        // A failed cast leaves the line empty, so past the next test m is not null and may be
        // dereferenced.
        std::optional<CLogItem> line = m ? ItemOf(msg) : std::nullopt;
        if (!line || line->LogMsg.empty())
            return std::nullopt;
        return c.notification ? NotifiedOrderUpdate(c, *m, *line) : line;
    }
    case 20: case 131: case 145: case 147: case 25: {
        std::optional<CLogItem> line = ItemOf(msg);
        if (!line || line->LogMsg.empty())
            return std::nullopt;
        // Trades and log messages have no desk rule: the notification log takes them only when
        // flagged or as a price change.
        if (c.notification && !(line->Flags & 1) && !PriceChanged(line->LogMsg))
            return std::nullopt;
        return line;
    }
    case 153: {
        auto* m = dynamic_cast<CBasketUpdateMsg*>(&msg);
        std::optional<CLogItem> line = m ? ItemOf(msg) : std::nullopt;
        if (!line || line->LogMsg.empty())
            return std::nullopt;
        if (c.notification && !(m->LogFlags & 1) && !(m->SubType == 'J' && m->Type == 'B'))
            return std::nullopt;
        return line;
    }
    case 6: {
        // Only the notification log subscribes to order messages: those the server refused.
        auto* m = dynamic_cast<COrderMsg*>(&msg);
        if (!c.notification || !m)
            return std::nullopt;
        // The message's own text wins; the callback is asked only when that is empty, and without
        // a callback the reason stays empty and no line is made.
        const std::string reason = !m->Text.empty() ? m->Text : c.rejectReason ? c.rejectReason(msg) : std::string();
        if (reason.empty())
            return std::nullopt;
        CLogItem i = Origin({}, m->OriginPid, m->OriginHostName, m->OriginIp);
        i.LogMsg = "Reject - " + reason + ": " + m->FormatLog(true);
        i.Time = c.serverDateTime;
        i.OrderRecordId = m->RecordId;
        i.Acct = m->Acct;
        i.Side = m->Side;
        i.Dest = m->Dest;
        i.BasketRecordId = m->BasketRecordId;
        i.Instrument = m->Instrument;
        return i;
    }
    case 32: {
        auto* m = dynamic_cast<CGeneralMsg*>(&msg);
        if (!c.notification || !m || m->Action != kServerNoticeCode || m->Value.empty())
            return std::nullopt;
        CLogItem i;
        i.LogMsg = m->Value;
        // Only the time half of a full stamp is kept, so one ending in 093015 gives "093015"; a
        // text of another length goes in whole.
        i.Time = c.serverDateTime.size() == 14 ? c.serverDateTime.substr(8) : c.serverDateTime;
        i.Instrument = m->Instrument;
        return i;
    }
    case 70: {
        auto* m = dynamic_cast<CMailMsg*>(&msg);
        if (!c.notification || !m || m->Text.empty() || !(m->Flags & 1))
            return std::nullopt;
        CLogItem i;
        i.LogMsg = m->Text;
        i.Time = m->Time;
        i.OriginPid = m->OriginPid;
        i.Flags = m->Flags;
        i.Instrument = m->Instrument;
        return i;
    }
    case 152: {
        auto* m = dynamic_cast<CBasketOrderMsg*>(&msg);
        if (!m || m->Text.empty())
            return std::nullopt;
        CLogItem i = Origin({}, m->OriginPid, m->OriginHostName, m->OriginIp);
        // An empty format falls back to "%s", which shows the order's text alone.
        i.LogMsg = tvl::FormatResText(c.basketFormat.empty() ? std::string("%s") : c.basketFormat, {m->Text});
        i.Time = c.serverDateTime;
        i.BasketRecordId = m->RecordId;
        i.Instrument = m->Instrument;
        return i;
    }
    default: return std::nullopt;
    }
}

} // namespace tvl::orderhistory
