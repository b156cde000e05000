// Field tables of the trade maintenance request and reply.
#include "msg/trades/TradeMaintMsgs.h"

// The request's own entries are split into several arrays so that they can sit between the groups
// shared through TradeUpdateFields.h. Changing a shared group changes this message too, and each
// group relies on members that the request inherits from its two data bases.
const tvl::msg::FieldTable<CTradeMaintRqstMsg>& CTradeMaintRqstMsg::Fields() {
    using C = CTradeMaintRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    using namespace tvl::msg::trades;
    // The masks are marked Always because TvlDecode sets all three to 0 before it reads: a mask
    // missing from the wire arrives as 0, not as the default given here. A newly built request
    // therefore writes FlagsMask 1048575 and FieldMask 32767, and the receiver gets both back.
    // Flags needs no such mark, since its initial value is 0. With FlagsMask 8 and Flags 0 the
    // request names bit 3 as changed, to 0; with FlagsMask 0 it names no flag bit at all.
    static const tvl::msg::FieldTable<C> table(
        tvl::msg::ConcatFields(
            std::array{
                F::Char(MsgTags::Action, &C::Action),
            },
            TradeRecordKeyFields<C>(),
            TradeRecordFillFields<C>(),
            std::array{
                F::Double(MsgTags::CommAmt, &C::CommAmt),
                F::Char(MsgTags::Source, &C::Source),
                F::Flag(MsgTags::PossDupe, &C::PossDupe).ReadValueOne(),
            },
            TradeRecordFields<C>(),
            std::array{
                F::Int(MsgTags::TankIndexRecNo, &C::TankIndexRecNo),
                F::Int(MsgTags::FlagsMask, &C::FlagsMask, C::kAllFlagsMask).Always(),
                F::Int(MsgTags::Flags, &C::Flags),
                F::Int(MsgTags::FieldMask, &C::FieldMask, C::kAllFieldsMask).Always(),
                F::Double(MsgTags::Discretion, &C::Discretion),
                F::Double(MsgTags::PegDiff, &C::PegDiff),
                F::Text(MsgTags::OriginPid, &C::OriginPid),
                F::Text(MsgTags::OriginHostName, &C::OriginHostName),
                F::Text(MsgTags::OriginIp, &C::OriginIp),
                F::Text(MsgTags::CommName, &C::CommName),
                F::Flag(MsgTags::CoverPos, &C::CoverPos),
                F::Int(MsgTags::CoverQty, &C::CoverQty),
                F::Text(MsgTags::Station, &C::Station),
                F::Text(MsgTags::Text, &C::Text),
                F::Char(MsgTags::Liquidity, &C::Liquidity),
                F::Text(MsgTags::NativeLiq, &C::NativeLiq),
                F::Text(MsgTags::EcnFlag, &C::EcnFlag),
                F::Double(MsgTags::EcnFeeAmt, &C::EcnFeeAmt),
                F::Text(MsgTags::BatchId, &C::BatchId),
                F::Text(MsgTags::Acronym, &C::Acronym),
                // Written at 0 too ("442=0~"): left out, it would read back as the default 1 at a
                // receiver that keeps the constructed value, and set a flag bit nobody asked for.
                F::Int(MsgTags::Flags2Mask, &C::Flags2Mask, 1).Always(),
                F::Int(MsgTags::Flags2, &C::Flags2),
                F::Text(MsgTags::LocateBroker, &C::LocateBroker),
            },
            TradeOptionFields<C>(),
            std::array{
                F::Text(MsgTags::OrderRcvdTime, &C::OrderRcvdTime),
                F::Text(MsgTags::Currency, &C::Currency),
                F::Text(MsgTags::SettCurrency, &C::SettCurrency),
                F::Text(MsgTags::FutSettDate, &C::FutSettDate),
            },
            TradeUserFields<C>()),
        {.from = tvl::msg::DecodeFrom::FrameStart});
    return table;
}

// The answer carries the action and the values that identify the trade, but none of the changed
// contents and no masks. Its TvlDecode therefore has nothing to preset, unlike the request's.
const tvl::msg::FieldTable<CTradeMaintRplyMsg>& CTradeMaintRplyMsg::Fields() {
    using C = CTradeMaintRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    // No shared groups are joined here, so the entries are listed directly. None gives a default
    // of its own, which fits members that all start at 0 or empty.
    static const tvl::msg::FieldTable<C> table{
        {
            F::Char(MsgTags::Action, &C::Action),
            F::Text(MsgTags::Acct, &C::Acct),
            F::Int(MsgTags::SeqNo, &C::SeqNo),
            F::Date(MsgTags::Date, &C::Date),
            F::Int(MsgTags::RecordId, &C::RecordId),
            F::Int(MsgTags::TankIndexRecNo, &C::TankIndexRecNo),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}
