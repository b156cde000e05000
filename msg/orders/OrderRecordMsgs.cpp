// Field tables of the order record request and reply.
#include "msg/orders/OrderRecordMsgs.h"

// Ties tags to members for a lookup of one stored order and for the reply that returns its record.
// Each table is a function-local static, built on the first call and then shared by all messages
// of its class. The encode, decode and reset calls in the classes name no fields themselves, so a
// member without an entry here does not take part in them.
const tvl::msg::FieldTable<COrderRecordRqstMsg>& COrderRecordRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<COrderRecordRqstMsg>;
    using C = COrderRecordRqstMsg;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Acct, &C::Acct),
            F::Int(MsgTags::RecordId, &C::RecordId),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}

const tvl::msg::FieldTable<COrderRecordRplyMsg>& COrderRecordRplyMsg::Fields() {
    using namespace tvl::msg::orders;
    using C = COrderRecordRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    // ConcatFields joins the arrays in argument order, and that sequence is the order of writing.
    // The shared blocks are instantiated for this class and reach the members it inherits, while
    // the std::array pieces add its own. A lone field such as LegRatioQty still needs an array
    // around it to be joined between two blocks. Editing a shared block also changes the other
    // messages built from it, so a field meant for this reply alone belongs in one of the local
    // arrays.
    static const tvl::msg::FieldTable<C> table(tvl::msg::ConcatFields(
            RecordFields<C>(),
            std::array{
                F::Int(MsgTags::ParentRecordId, &C::ParentRecordId),
                F::Char(MsgTags::CommType, &C::CommType),
                F::Double(MsgTags::CommRate, &C::CommRate),
                F::Int(MsgTags::OrderFlags, &C::OrderFlags),
                F::Int(MsgTags::OrderFlags2, &C::OrderFlags2),
                F::Double(MsgTags::Discretion, &C::Discretion),
                F::Double(MsgTags::PegDiff, &C::PegDiff),
                F::Text(MsgTags::CommName, &C::CommName),
                F::Text(MsgTags::Station, &C::Station),
                F::Text(MsgTags::BatchId, &C::BatchId),
                F::Int(MsgTags::AllocId, &C::AllocId),
                F::Text(MsgTags::User, &C::User),
                F::Double(MsgTags::TrailAmt, &C::TrailAmt),
                F::Double(MsgTags::TrailInc, &C::TrailInc),
                F::Int(MsgTags::TrailId, &C::TrailId),
                F::Text(MsgTags::LocateBroker, &C::LocateBroker),
            },
            AlgoFields<C>(), OptionFields<C>(), std::array{F::Int(MsgTags::LegRatioQty, &C::LegRatioQty)},
            SettlementFields<C>(),
            std::array{
                F::Text(MsgTags::BasketName, &C::BasketName),
                F::Int(MsgTags::BasketRecordId, &C::BasketRecordId),
            },
            MarketFields<C>(),
            std::array{
                F::Text(MsgTags::BoAcct, &C::BoAcct),
                F::Double(MsgTags::Real, &C::Real),
                F::Int(MsgTags::OcoId, &C::OcoId),
                F::Text(MsgTags::GoodTilDate, &C::GoodTilDate),
                F::Text(MsgTags::SettlementDate, &C::SettlementDate),
                F::Text(MsgTags::Fix1, &C::Fix1),
                F::Text(MsgTags::Fix2, &C::Fix2),
            }),
        {.from = tvl::msg::DecodeFrom::FrameStart});
    return table;
}
