// Field table of the order leg item.
#include "msg/orders/OrderLegItem.h"

// Pairs each tag of one order leg with its member, giving the leg's encode, decode and reset a
// single description of its fields.
const tvl::msg::FieldTable<COrderLegItem>& COrderLegItem::Fields() {
    using F = tvl::msg::FieldDef<COrderLegItem>;
    using C = COrderLegItem;
    // A function-local static, built on the first call. It sets no decode options: a leg is read
    // from the text pointer given to TvlDecode, not from a received frame.
    static const tvl::msg::FieldTable<COrderLegItem> table{{
        F::Char(MsgTags::LegInstrument, &C::LegInstrument),
        F::Text(MsgTags::LegSym, &C::LegSym),
        F::Text(MsgTags::LegMaturity, &C::LegMaturity),
        F::Double(MsgTags::LegStrikePrice, &C::LegStrikePrice),
        F::Char(MsgTags::LegOpenClose, &C::LegOpenClose),
        F::Char(MsgTags::LegPutCall, &C::LegPutCall),
        F::Char(MsgTags::LegSide, &C::LegSide),
        F::Int(MsgTags::LegRatioQty, &C::LegRatioQty),
        F::Double(MsgTags::LastPrice, &C::LastPrice),
        F::Double(MsgTags::BidPrice, &C::BidPrice),
        F::Double(MsgTags::AskPrice, &C::AskPrice),
        F::Int(MsgTags::SeqNo, &C::SeqNo),
        F::Int(MsgTags::OrderRecordId, &C::OrderRecordId),
        F::Text(MsgTags::ClOrdId, &C::ClOrdId),
        F::Text(MsgTags::LegTempId, &C::LegTempId),
    }};
    return table;
}
