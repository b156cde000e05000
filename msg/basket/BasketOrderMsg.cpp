// Field table of the basket order message, with the positive-only issue and quantity fields.
#include "msg/basket/BasketOrderMsg.h"

#include "msg/base/CompiledFields.h"

CBasketOrderMsg::CBasketOrderMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }

namespace {

// The basket order's fields in write order, once: its FieldTable (and so its decoder) is made from
// them, and its encoder walks them as compiled code.
constexpr auto kBasketOrderFields = [] {
    using C = CBasketOrderMsg;
    using F = tvl::msg::FieldDef<C>;
    return std::array{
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
    };
}();

} // namespace

const tvl::msg::FieldTable<CBasketOrderMsg>& CBasketOrderMsg::Fields() {
    static const tvl::msg::FieldTable<CBasketOrderMsg> table(kBasketOrderFields,
                                                             {.from = tvl::msg::DecodeFrom::FrameStart});
    return table;
}

bool CBasketOrderMsg::TvlEncode(std::string& out) {
    return tvl::msg::EncodeMessageCompiled<kBasketOrderFields>(*this, out);
}
