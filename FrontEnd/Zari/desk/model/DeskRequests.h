// What a desk sends for one desk order: the maintenance request that marks it taken, and the
// trade request of a fill reported by hand (quick fill) with the checks the trader's values meet.
#pragma once
#include <string>

#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/trades/TradeMaintMsgs.h"

namespace tvl::desk {

constexpr int kTakenFlag = 0x400;        // OrderFlags / maintenance Flags: a trader took the order
constexpr int kQuickFillFlag = 0x1000;   // trade Flags: booked by the desk's quick fill

COrderMaintRqstMsg MakeTakeRequest(const COrderUpdateItem& order, char instrument);

// The trader's values of a quick fill.
struct QuickFillValues {
    int Qty = 0;
    std::string Price;       // as typed
    std::string TradeTime;   // "%Y%m%d%H%M%S", the server's date and the time chosen
    std::string ExecBroker, Contra, Dest;
    bool Clear = true;
    bool Bill = false;
};

// The dialog's first values for an order: its leaves, its limit, the server time now.
QuickFillValues QuickFillDefaults(const COrderUpdateItem& order, const std::string& serverNow);

// What refuses a quick fill, in the order the trader meets it.
enum class QuickFillError { None, Qty, OverLeaves, Price, OverLimit, FutureTime, BeforeOrder };
// serverNow is the server's "%Y%m%d%H%M%S"; the order's OrderTime is compared the same way.
QuickFillError CheckQuickFill(const COrderUpdateItem& order, const QuickFillValues& v, const std::string& serverNow);
// The resource text of a refusal (0 for None).
unsigned QuickFillErrorText(QuickFillError e);

CTradeMaintRqstMsg MakeQuickFillRequest(const COrderUpdateItem& order, char instrument, const QuickFillValues& v);

} // namespace tvl::desk
