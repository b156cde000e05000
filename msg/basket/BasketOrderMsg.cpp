// Field table of the basket order message, with the positive-only issue and quantity fields.
#include "msg/basket/BasketOrderMsg.h"

CBasketOrderMsg::CBasketOrderMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }

const tvl::msg::FieldTable<CBasketOrderMsg>& CBasketOrderMsg::Fields() {
    using C = CBasketOrderMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::BasketName, &C::BasketName),
            F::Int(MsgTags::Issues, &C::Issues).Positive(),
            F::Int(MsgTags::Qty, &C::Qty).Positive(),
            F::Int(MsgTags::Delta, &C::Delta),
            F::Double(MsgTags::Multiplier, &C::Multiplier),
            F::Int(MsgTags::PriceType, &C::PriceType),
            F::Double(MsgTags::PriceModifier, &C::PriceModifier),
            F::Double(MsgTags::ValueLast, &C::ValueLast),
            F::Double(MsgTags::ValueBid, &C::ValueBid),
            F::Double(MsgTags::ValueAsk, &C::ValueAsk),
            F::Text(MsgTags::Index, &C::Index),
            F::Text(MsgTags::BasketId, &C::BasketId),
            F::Text(MsgTags::ListedCoverDest, &C::ListedCoverDest),
            F::Text(MsgTags::OtcCoverDest, &C::OtcCoverDest),
            F::Text(MsgTags::OriginPid, &C::OriginPid),
            F::Text(MsgTags::OriginHostName, &C::OriginHostName),
            F::Text(MsgTags::OriginIp, &C::OriginIp),
            F::Int(MsgTags::RecordId, &C::RecordId),
            F::Text(MsgTags::Text, &C::Text),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}
