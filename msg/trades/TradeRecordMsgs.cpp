// Field tables of the trade record request and reply.
#include "msg/trades/TradeRecordMsgs.h"

// Describes the stored-record request and its reply as tables that pair each wire tag with a
// member. The request's table is a short list of its own, while the reply's is joined from field
// groups shared with other trade messages and from entries that only it needs in between. The
// messages' encode, decode and clear methods work from these tables, so a member without an entry
// would neither travel nor be reset.
const tvl::msg::FieldTable<CTradeRecordRqstMsg>& CTradeRecordRqstMsg::Fields() {
    using C = CTradeRecordRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    // Decoding starts at the frame's start, so a routing field with one of these tags lands in the
    // member first and the body's value then overrides it.
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Acct, &C::Acct),
            F::Int(MsgTags::SeqNo, &C::SeqNo),
            F::Date(MsgTags::Date, &C::Date),
            F::Int(MsgTags::RecordId, &C::RecordId),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}

const tvl::msg::FieldTable<CTradeRecordRplyMsg>& CTradeRecordRplyMsg::Fields() {
    using C = CTradeRecordRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    using namespace tvl::msg::trades;
    // Order here is write order: GoodTilDate, for example, goes between TifSeconds and ExecInst.
    // Source and PossDupe are inherited from TradeRecordData but stand in no shared group used
    // here, hence their own entries. The pieces add up to 18+1+16+3+4+17+6+6+6 = 77 fields.
    // Reordering a shared group also changes the other messages built from it.
    static const tvl::msg::FieldTable<C> table(
        tvl::msg::ConcatFields(
            TradeRecordKeyFields<C>(),
            std::array{
                F::Text(MsgTags::GoodTilDate, &C::GoodTilDate),
            },
            TradeRecordFillFields<C>(),
            std::array{
                // -1 means "not set", yet it is written whenever it is not 0, so "198=-1~" travels.
                F::Double(MsgTags::CommAmt, &C::CommAmt, -1.0).NonZero(),
                F::Char(MsgTags::Source, &C::Source),
                F::Flag(MsgTags::PossDupe, &C::PossDupe).ReadValueOne(),
            },
            TradeRecordFields<C>(),
            std::array{
                F::Flag(MsgTags::Deleted, &C::Deleted).ReadValueOne(),
                F::Int(MsgTags::TradeFlags, &C::TradeFlags),
                F::Double(MsgTags::Discretion, &C::Discretion),
                F::Double(MsgTags::PegDiff, &C::PegDiff),
                F::Text(MsgTags::CommName, &C::CommName),
                F::Flag(MsgTags::CoverPos, &C::CoverPos),
                F::Text(MsgTags::Station, &C::Station),
                F::Char(MsgTags::Liquidity, &C::Liquidity),
                F::Text(MsgTags::NativeLiq, &C::NativeLiq),
                F::Text(MsgTags::EcnFlag, &C::EcnFlag),
                F::Double(MsgTags::EcnFeeAmt, &C::EcnFeeAmt),
                F::Int(MsgTags::CoverQty, &C::CoverQty),
                F::Text(MsgTags::BatchId, &C::BatchId),
                F::Int(MsgTags::AllocId, &C::AllocId),
                F::Text(MsgTags::Acronym, &C::Acronym),
                F::Int(MsgTags::Flags2, &C::Flags2),
                F::Text(MsgTags::LocateBroker, &C::LocateBroker),
            },
            TradeOptionFields<C>(),
            TradeSettlementFields<C>(),
            TradeUserFields<C>()),
        {.from = tvl::msg::DecodeFrom::FrameStart});
    return table;
}
