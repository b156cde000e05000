// Field tables of the basket list and basket order list requests and replies.
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"

const tvl::msg::FieldTable<CBasketListRqstMsg>& CBasketListRqstMsg::Fields() {
    using C = CBasketListRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::Station, &C::Station),
        F::Date(MsgTags::Date, &C::Date),
    }};
    return table;
}

const tvl::msg::FieldTable<CBasketListRplyMsg>& CBasketListRplyMsg::Fields() {
    using C = CBasketListRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Station, &C::Station),
            F::Date(MsgTags::Date, &C::Date),
            F::List<&C::BasketItemList>(ListTypes::BasketItem).Reserve(128),
        },
        {.compress = true}};
    return table;
}

const tvl::msg::FieldTable<CBasketOrderListRqstMsg>& CBasketOrderListRqstMsg::Fields() {
    using C = CBasketOrderListRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::Station, &C::Station),
        F::Int(MsgTags::BasketRecordId, &C::BasketRecordId),
        F::Flag(MsgTags::Orders, &C::Orders),
        F::Flag(MsgTags::Trades, &C::Trades),
    }};
    return table;
}

const tvl::msg::FieldTable<CBasketOrderListRplyMsg>& CBasketOrderListRplyMsg::Fields() {
    using C = CBasketOrderListRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Station, &C::Station),
            F::Int(MsgTags::BasketRecordId, &C::BasketRecordId),
            F::List<&C::OrderUpdateItemList>(ListTypes::OrderUpdateItem).MatchMarker().Reserve(256),
            F::List<&C::TradeUpdateItemList>(ListTypes::TradeUpdateItem).MatchMarker().Reserve(256),
        },
        {.compress = true}};
    return table;
}
