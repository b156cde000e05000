// Field tables of the order maintenance request and reply.
#include "msg/orders/OrderMaintMsgs.h"

// Describes the bodies of the order maintenance request and reply. The request's table is joined
// from three runs of fields, the middle one being the record block shared through
// OrderFieldBlocks.h, while the reply's is a short flat list. Both are built on first use and
// decode from the start of the frame.
const tvl::msg::FieldTable<COrderMaintRqstMsg>& COrderMaintRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<COrderMaintRqstMsg>;
    using C = COrderMaintRqstMsg;
    // The runs are joined in this order: Action, the record fields, then the request's own values.
    // Each std::array deduces one element type, so every entry in it, those with Always included,
    // must be the same FieldDef type.
    static const tvl::msg::FieldTable<C> table(
        tvl::msg::ConcatFields(
            std::array{F::Char(MsgTags::Action, &C::Action)}, tvl::msg::orders::RecordFields<C>(),
            std::array{
            F::Char(MsgTags::CommType, &C::CommType),
            F::Double(MsgTags::CommRate, &C::CommRate),
            // The masks go out in every request, 0 included.
            F::Int(MsgTags::FlagsMask, &C::FlagsMask).Always(),
            F::Int(MsgTags::Flags, &C::Flags),
            F::Int(MsgTags::Flags2Mask, &C::Flags2Mask).Always(),
            F::Int(MsgTags::Flags2, &C::Flags2),
            F::Int(MsgTags::FieldMask, &C::FieldMask).Always(),
            F::Double(MsgTags::Discretion, &C::Discretion),
            F::Double(MsgTags::PegDiff, &C::PegDiff),
            F::Text(MsgTags::OriginPid, &C::OriginPid),
            F::Text(MsgTags::OriginHostName, &C::OriginHostName),
            F::Text(MsgTags::OriginIp, &C::OriginIp),
            F::Text(MsgTags::CommName, &C::CommName),
            F::Text(MsgTags::Station, &C::Station),
            F::Text(MsgTags::User, &C::User),
            F::Double(MsgTags::TrailAmt, &C::TrailAmt),
            F::Double(MsgTags::TrailInc, &C::TrailInc),
            F::Int(MsgTags::TrailId, &C::TrailId),
            F::Text(MsgTags::LocateBroker, &C::LocateBroker),
            F::Text(MsgTags::OrderRcvdTime, &C::OrderRcvdTime),
            F::Text(MsgTags::SettlementDate, &C::SettlementDate),
            }),
        {.from = tvl::msg::DecodeFrom::FrameStart});
    return table;
}

// Five fields make up the answer. Acct, SeqNo and RecordId are listed one by one here, as the
// reply does not use the shared record block.
const tvl::msg::FieldTable<COrderMaintRplyMsg>& COrderMaintRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<COrderMaintRplyMsg>;
    using C = COrderMaintRplyMsg;
    static const tvl::msg::FieldTable<COrderMaintRplyMsg> table{
        {
            F::Char(MsgTags::Action, &C::Action),
            F::Text(MsgTags::Acct, &C::Acct),
            F::Int(MsgTags::SeqNo, &C::SeqNo),
            F::Int(MsgTags::RecordId, &C::RecordId),
            F::Text(MsgTags::Text, &C::Text),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}
