// Field tables of the basket item and the basket update message: the shared record, then the
// update's log and origin fields.
#include "msg/basket/BasketItem.h"
#include "msg/basket/BasketUpdateMsg.h"

const tvl::msg::FieldTable<CBasketItem>& CBasketItem::Fields() {
    static const tvl::msg::FieldTable<CBasketItem> table(tvl::msg::basket::BasketRecordFields<CBasketItem>());
    return table;
}

const tvl::msg::FieldTable<CBasketUpdateMsg>& CBasketUpdateMsg::Fields() {
    using C = CBasketUpdateMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table(tvl::msg::ConcatFields(
        tvl::msg::basket::BasketRecordFields<C>(),
        std::array{
            F::Text(MsgTags::LogMsg, &C::LogMsg),
            F::Int(MsgTags::LogRecordId, &C::LogRecordId),
            F::Char(MsgTags::Type, &C::Type),
            F::Char(MsgTags::SubType, &C::SubType),
            F::Int(MsgTags::LogFlags, &C::LogFlags),
            F::Text(MsgTags::OriginPid, &C::OriginPid),
            F::Text(MsgTags::OriginHostName, &C::OriginHostName),
            F::Text(MsgTags::OriginIp, &C::OriginIp),
        }));
    return table;
}
