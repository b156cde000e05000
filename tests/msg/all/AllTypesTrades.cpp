// Trades, baskets and stations:
// their part of the every-type round trip, compiled apart so no compile holds every class at once.
#include "tests/msg/all/AllTypesRoundTrip.h"

#if defined(TVL_HAVE_TVL_MSG_TRADES)
#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeQueryMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_BASKET)
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/basket/OcoMsgs.h"
#endif
#if defined(TVL_HAVE_TVL_MSG_STATION)
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationListMsgs.h"
#include "msg/station/StationMaintMsgs.h"
#include "msg/station/StationSymMsgs.h"
#endif

namespace alltypes {

// Fills the caller's map with the trade, basket and station classes, each entered under the
// message type it is tested as. Each group compiles only when its macro is defined, and the same
// macro guards the group's includes, so a library that is absent leaves its types without entries.
// The type-driven test builds one map from this and its sibling functions, then looks up each
// assigned type by number and skips a type it does not find. The cast to void at the end keeps the
// parameter used when no macro is defined.
void AddTradesClasses(ClassMap& classes) {
#if defined(TVL_HAVE_TVL_MSG_TRADES)
    // The first argument is the class, the second the message type it is tested under. The two
    // need not pair one to one: CStationMaintRqstMsg is entered for StationMaintRqstMsg and again
    // for StationUpdateMsg, since the one class reads both.
    TVL_CLASS(CTradeAllocRqstMsg, TradeAllocRqstMsg)
    TVL_CLASS(CTradeListRqstMsg, TradeListRqstMsg)
    TVL_CLASS(CTradeListRplyMsg, TradeListRplyMsg)
    TVL_CLASS(CTradeMaintRqstMsg, TradeMaintRqstMsg)
    TVL_CLASS(CTradeMaintRplyMsg, TradeMaintRplyMsg)
    TVL_CLASS(CTradeQueryRqstMsg, TradeQueryRqstMsg)
    TVL_CLASS(CTradeQueryRplyMsg, TradeQueryRplyMsg)
    TVL_CLASS(CTradeRecordRqstMsg, TradeRecordRqstMsg)
    TVL_CLASS(CTradeRecordRplyMsg, TradeRecordRplyMsg)
    TVL_CLASS(CTradeUpdateMsg, TradeUpdateMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_BASKET)
    TVL_CLASS(CBasketListRqstMsg, BasketListRqstMsg)
    TVL_CLASS(CBasketListRplyMsg, BasketListRplyMsg)
    TVL_CLASS(CBasketOrderListRqstMsg, BasketOrderListRqstMsg)
    TVL_CLASS(CBasketOrderListRplyMsg, BasketOrderListRplyMsg)
    TVL_CLASS(CBasketOrderMsg, BasketOrderMsg)
    TVL_CLASS(CBasketUpdateMsg, BasketUpdateMsg)
    TVL_CLASS(COcoMaintRqstMsg, OcoMaintRqstMsg)
    TVL_CLASS(COcoMaintRplyMsg, OcoMaintRplyMsg)
#endif
#if defined(TVL_HAVE_TVL_MSG_STATION)
    TVL_CLASS(CStationConfigMsg, StationConfigMsg)
    TVL_CLASS(CStationListRqstMsg, StationListRqstMsg)
    TVL_CLASS(CStationListRplyMsg, StationListRplyMsg)
    TVL_CLASS(CStationMaintRqstMsg, StationMaintRqstMsg)
    TVL_CLASS(CStationMaintRqstMsg, StationUpdateMsg)
    TVL_CLASS(CStationMaintRplyMsg, StationMaintRplyMsg)
    TVL_CLASS(CStationSymListRqstMsg, StationSymListRqstMsg)
    TVL_CLASS(CStationSymListRplyMsg, StationSymListRplyMsg)
#endif
    (void)classes;
}

} // namespace alltypes
