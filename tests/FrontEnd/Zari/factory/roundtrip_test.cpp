// Every type the factory has a class for, sent with every plain field set and made back as its class
// (the shared classes included): control, orders, trades and baskets; the other families beside.
#include "tests/FrontEnd/Zari/factory/FactoryTestSupport.h"

#if TVL_HAS_CONTROL
#include "msg/control/ConnectInfoMsg.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/PingMsg.h"
#include "msg/control/RegisterMsg.h"
#endif
#if TVL_HAS_ORDERS
#include "msg/orders/AckMsg.h"
#include "msg/orders/GeneralEventMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderListMsgs.h"
#include "msg/orders/OrderMaintMsgs.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderQueryMsgs.h"
#include "msg/orders/OrderRecordMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#endif
#if TVL_HAS_TRADES
#include "msg/trades/TradeAllocMsgs.h"
#include "msg/trades/TradeListMsgs.h"
#include "msg/trades/TradeMaintMsgs.h"
#include "msg/trades/TradeQueryMsgs.h"
#include "msg/trades/TradeRecordMsgs.h"
#include "msg/trades/TradeUpdateMsg.h"
#endif
#if TVL_HAS_BASKET
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#endif

using factorytest::ExpectRoundTrip;
using M = MsgTypes;

#if TVL_HAS_CONTROL
// Checks the factory's mapping from type code to message class for control, order, trade and
// basket messages. Every check goes through ExpectRoundTrip, with the expected class as the
// template argument and the type code as the function argument, so a new type needs one more line,
// or one more entry in a loop where its class is shared. Headers and tests of a family depend on
// the same TVL_HAS_ switch and are compiled in or left out together.
TEST(FactoryRoundTrip, Control) {
    ExpectRoundTrip<CPingMsg>(M::PingMsg);
    ExpectRoundTrip<CLoginMsg>(M::LoginMsg);
    ExpectRoundTrip<CRegisterMsg>(M::RegisterMsg);
    ExpectRoundTrip<CLogoutMsg>(M::LogoutMsg);
    ExpectRoundTrip<CIdentifyMsg>(M::IdentifyMsg);
    ExpectRoundTrip<CGeneralMsg>(M::GeneralMsg);
    ExpectRoundTrip<CConnectInfoMsg>(M::ConnectInfoMsg);
    // The two Etb codes have no class of their own and must come back as CGeneralMsg, the class
    // also used for GeneralMsg above.
    ExpectRoundTrip<CGeneralMsg>(M::EtbInfoRqstMsg);
    ExpectRoundTrip<CGeneralMsg>(M::EtbInfoRplyMsg);
}
#endif

#if TVL_HAS_ORDERS
TEST(FactoryRoundTrip, Orders) {
    ExpectRoundTrip<COrderMsg>(M::OrderMsg);
    // One class serves the general order update and its bullet, futures, options and forex
    // variants. Each code is sent separately because the factory has to recognise every one of
    // them, not just the class.
    for (M t : {M::OrderUpdateMsg, M::BulletOrderUpdateMsg, M::FuturesOrderUpdateMsg, M::OptionsOrderUpdateMsg,
                M::ForexOrderUpdateMsg})
        ExpectRoundTrip<COrderUpdateMsg>(t);
    ExpectRoundTrip<COrderListRplyMsg>(M::OrderListRplyMsg);
    ExpectRoundTrip<CAckMsg>(M::AckMsg);
    ExpectRoundTrip<COrderRecordRplyMsg>(M::OrderRecordRplyMsg);
    ExpectRoundTrip<COrderMaintRplyMsg>(M::OrderMaintRplyMsg);
    ExpectRoundTrip<COrderIdMsg>(M::OrderIdMsg);
    ExpectRoundTrip<COrderQueryRplyMsg>(M::OrderQueryRplyMsg);
    ExpectRoundTrip<CGeneralEventMsg>(M::GeneralEventMsg);
}
#endif

#if TVL_HAS_TRADES
TEST(FactoryRoundTrip, Trades) {
    // Trade updates follow the same pattern as order updates, with four codes for one class; this
    // list has no bullet variant.
    for (M t : {M::TradeUpdateMsg, M::FuturesTradeUpdateMsg, M::OptionsTradeUpdateMsg, M::ForexTradeUpdateMsg})
        ExpectRoundTrip<CTradeUpdateMsg>(t);
    ExpectRoundTrip<CTradeListRplyMsg>(M::TradeListRplyMsg);
    ExpectRoundTrip<CTradeRecordRplyMsg>(M::TradeRecordRplyMsg);
    ExpectRoundTrip<CTradeMaintRplyMsg>(M::TradeMaintRplyMsg);
    ExpectRoundTrip<CTradeQueryRplyMsg>(M::TradeQueryRplyMsg);
    // This is the one request among the trade checks; the others are updates and replies.
    ExpectRoundTrip<CTradeAllocRqstMsg>(M::TradeAllocRqstMsg);
}
#endif

#if TVL_HAS_BASKET
TEST(FactoryRoundTrip, Basket) {
    // Basket messages map one code to one class, so no loop is needed.
    ExpectRoundTrip<CBasketOrderMsg>(M::BasketOrderMsg);
    ExpectRoundTrip<CBasketUpdateMsg>(M::BasketUpdateMsg);
    ExpectRoundTrip<CBasketListRplyMsg>(M::BasketListRplyMsg);
    ExpectRoundTrip<CBasketOrderListRplyMsg>(M::BasketOrderListRplyMsg);
}
#endif
