// The order history's registrations, request and pushed-message lines.
#include "FrontEnd/Zari/orderhistory/HistoryMessages.h"

#include "msg/basket/BasketUpdateMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"

namespace tvl::orderhistory {

// Lists the message types to register for an instrument, builds the log request for one order or
// basket, and converts pushed messages to CLogItem lines. ItemOf does the conversion without
// asking whose line it is, and LineOf then keeps it only if Belongs ties it to the target.
// ActLineOf also builds on ItemOf but applies its own rules, so a change to the conversion reaches
// those logs as well.
std::vector<int> AccountTypes(char instrument)
{
    switch (instrument) {
    case 'B': return {25, 113};
    case 'F': return {25, 130, 131};
    case 'O': return {25, 144, 145};
    case 'X': return {25, 146, 147};
    default: return {25, 19, 20};
    }
}

CLogListRqstMsg BuildLogRequest(const HistoryTarget& t, const std::string& trader, const std::string& today,
                                bool origin)
{
    CLogListRqstMsg m;
    m.Instrument = t.instrument;
    m.Station = trader;
    m.Date = today;
    m.OrderRecordId = t.orderRecordId;
    m.BasketRecordId = t.basketRecordId;
    m.Origin = origin;
    return m;
}

namespace {

// The fields order, trade and log messages share under the same names.
template <class M>
CLogItem CommonLine(const M& m)
{
    // Time, OrderRecordId and RecordId are not set here because their source fields differ by
    // message type; ItemOf fills them afterwards.
    CLogItem i;
    i.LogMsg = m.LogMsg;
    i.Acct = m.Acct;
    i.Instrument = m.Instrument;
    i.Type = m.Type;
    i.SubType = m.SubType;
    i.Side = m.Side;
    i.Dest = m.Dest;
    i.Flags = m.Flags;
    i.BasketRecordId = m.BasketRecordId;
    i.OriginPid = m.OriginPid;
    i.OriginHostName = m.OriginHostName;
    i.OriginIp = m.OriginIp;
    return i;
}

bool Belongs(const HistoryTarget& t, const CLogItem& i, bool basketOnly)
{
    if (i.LogMsg.empty())
        return false;
    // Ids must be above 0, or a target without an order would match every line without one. With
    // order 0 and basket 7 as target, a line of order 0 and basket 3 is refused and one of basket
    // 7 is taken.
    if (!basketOnly && t.orderRecordId > 0 && t.orderRecordId == i.OrderRecordId)
        return true;
    return t.basketRecordId > 0 && t.basketRecordId == i.BasketRecordId;
}

} // namespace

std::optional<CLogItem> ItemOf(CBaseMsg& msg, bool* basketOnlyOut)
{
    CLogItem i;
    bool basketOnly = false;
    switch (msg.MsgType) {
    case 19: case 113: case 130: case 144: case 146: {
        auto* m = dynamic_cast<COrderUpdateMsg*>(&msg);
        if (!m)
            return std::nullopt;
        i = CommonLine(*m);
        i.Time = m->UpdateTime;
        // An order update's RecordId is the order and LogRecordId the log line; in a log message
        // (type 25) RecordId is the log line itself. Mixing them up would break both the matching
        // and the sort, which uses RecordId to settle equal times.
        i.OrderRecordId = m->RecordId;
        i.RecordId = m->LogRecordId;
        break;
    }
    case 20: case 131: case 145: case 147: {
        auto* m = dynamic_cast<CTradeUpdateMsg*>(&msg);
        if (!m)
            return std::nullopt;
        i = CommonLine(*m);
        i.Time = m->UpdateTime;
        i.OrderRecordId = m->OrderRecordId;
        i.RecordId = m->LogRecordId;
        break;
    }
    case 25: {
        auto* m = dynamic_cast<CLogMsg*>(&msg);
        if (!m)
            return std::nullopt;
        i = CommonLine(*m);
        i.Time = m->Time;
        i.OrderRecordId = m->OrderRecordId;
        i.RecordId = m->RecordId;
        break;
    }
    case kBasketUpdateType: {
        auto* m = dynamic_cast<CBasketUpdateMsg*>(&msg);
        if (!m)
            return std::nullopt;
        // The names differ here: flags come from LogFlags and the message's RecordId is the
        // basket. Account, side, destination and order id keep their defaults.
        i.Time = m->Time;
        i.LogMsg = m->LogMsg;
        i.RecordId = m->LogRecordId;
        i.Instrument = m->Instrument;
        i.Type = m->Type;
        i.SubType = m->SubType;
        i.Flags = m->LogFlags;
        i.BasketRecordId = m->RecordId;
        i.OriginPid = m->OriginPid;
        i.OriginHostName = m->OriginHostName;
        i.OriginIp = m->OriginIp;
        basketOnly = true;
        break;
    }
    default: return std::nullopt;
    }
    // Written only on success; when nothing is returned, the caller's variable keeps its value.
    if (basketOnlyOut)
        *basketOnlyOut = basketOnly;
    return i;
}

std::optional<CLogItem> LineOf(const HistoryTarget& t, CBaseMsg& msg)
{
    bool basketOnly = false;
    std::optional<CLogItem> i = ItemOf(msg, &basketOnly);
    if (!i || !Belongs(t, *i, basketOnly))
        return std::nullopt;
    return i;
}

} // namespace tvl::orderhistory
