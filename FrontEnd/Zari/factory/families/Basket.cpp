// Factory rows of the basket messages: basket orders, basket updates, basket lists and the order and
// trade lists of a basket.
#include "FrontEnd/Zari/factory/Conversions.h"
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"

namespace tvl::zari {

using namespace conv;

void RegisterBasketFamily(CMsgTypeTable& t) {
    t.In<CBasketOrderMsg>(MsgTypes::BasketOrderMsg);
    t.In<CBasketUpdateMsg>(MsgTypes::BasketUpdateMsg, [](CBasketUpdateMsg& m, const Host& h) { Time(m.Time, h); });
    t.In<CBasketListRplyMsg>(MsgTypes::BasketListRplyMsg, [](CBasketListRplyMsg& m, const Host& h) {
        EachItem(m.BasketItemList, [&](CBasketItem& i) { Time(i.Time, h); });
    });
    t.In<CBasketOrderListRplyMsg>(MsgTypes::BasketOrderListRplyMsg, [](CBasketOrderListRplyMsg& m, const Host& h) {
        EachItem(m.OrderUpdateItemList, [&](COrderUpdateItem& i) { OrderSet(i, h); });
        EachItem(m.TradeUpdateItemList, [&](CTradeUpdateItem& i) { TradeSet(i, h); });
    });
}

} // namespace tvl::zari
