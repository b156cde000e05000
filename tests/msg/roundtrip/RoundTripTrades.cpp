// Trades, baskets and stations:
// their part of the round-trip registry, compiled apart so no compile holds every class at once.
#include "tests/msg/roundtrip/RoundTripRegistry.h"

#if TVL_RT_HAS_tvl_msg_trades
#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeQueryMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "msg/trades/TradeUpdateItem.h"
#include "msg/trades/TradeUpdateMsg.h"
// Adds the trade, basket and station classes to the list that Registry() returns, by way of static
// Registrar objects built during static initialisation. Entries from this file keep their source
// order, but their place relative to entries from other source files is not fixed, so a test
// should look classes up by name or type and not by index. Nothing refers to these objects by
// name, so the object file has to be linked in directly; a linker picking members from a static
// library could leave it out. The three blocks switch on and off separately.
TVL_RT_CLASS(CTradeAllocItem)
TVL_RT_CLASS(CTradeAllocRqstMsg)
TVL_RT_CLASS(CTradeListRplyMsg)
TVL_RT_CLASS(CTradeListRqstMsg)
TVL_RT_CLASS(CTradeMaintRplyMsg)
TVL_RT_CLASS(CTradeMaintRqstMsg)
TVL_RT_CLASS(CTradeQueryRplyMsg)
TVL_RT_CLASS(CTradeQueryRqstMsg)
TVL_RT_CLASS(CTradeRecordRplyMsg)
TVL_RT_CLASS(CTradeRecordRqstMsg)
TVL_RT_CLASS(CTradeUpdateItem)
TVL_RT_CLASS(CTradeUpdateMsg)
#endif

#if TVL_RT_HAS_tvl_msg_basket
#include "msg/basket/BasketItem.h"
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/basket/OcoMsgs.h"
TVL_RT_CLASS(CBasketItem)
TVL_RT_CLASS(CBasketListRplyMsg)
TVL_RT_CLASS(CBasketListRqstMsg)
TVL_RT_CLASS(CBasketOrderListRplyMsg)
TVL_RT_CLASS(CBasketOrderListRqstMsg)
TVL_RT_CLASS(CBasketOrderMsg)
TVL_RT_CLASS(CBasketUpdateMsg)
TVL_RT_CLASS(COcoItem)
TVL_RT_CLASS(COcoMaintRplyMsg)
TVL_RT_CLASS(COcoMaintRqstMsg)
#endif

#if TVL_RT_HAS_tvl_msg_station
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationItem.h"
#include "msg/station/StationListMsgs.h"
#include "msg/station/StationMaintMsgs.h"
#include "msg/station/StationSymMsgs.h"
TVL_RT_CLASS(CStationConfigItem)
TVL_RT_CLASS(CStationConfigMsg)
TVL_RT_CLASS(CStationItem)
TVL_RT_CLASS(CStationListRplyMsg)
TVL_RT_CLASS(CStationListRqstMsg)
TVL_RT_CLASS(CStationMaintRplyMsg)
TVL_RT_CLASS(CStationMaintRqstMsg)
TVL_RT_CLASS(CStationSymItem)
TVL_RT_CLASS(CStationSymListRplyMsg)
TVL_RT_CLASS(CStationSymListRqstMsg)
#endif
