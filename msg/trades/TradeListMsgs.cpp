// Field tables of the trade list request and reply.
#include "msg/trades/TradeListMsgs.h"

// The third arguments for RqstType and RecordCnt repeat the members' initial values, '>' and
// INT_MAX. Change both places together, or the table's default and a newly built request disagree.
const tvl::msg::FieldTable<CTradeListRqstMsg>& CTradeListRqstMsg::Fields() {
    using C = CTradeListRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Station, &C::Station),
            F::Text(MsgTags::Acct, &C::Acct),
            F::Text(MsgTags::Sym, &C::Sym),
            F::Date(MsgTags::Date, &C::Date),
            F::Flag(MsgTags::PriorTradingDate, &C::PriorTradingDate).ReadValueOne(),
            F::Char(MsgTags::RqstType, &C::RqstType, '>'),
            F::Int(MsgTags::RecordId, &C::RecordId),
            F::Int(MsgTags::RecordCnt, &C::RecordCnt, INT_MAX),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}

// Gives back the request's criteria beside the trades. The requested page comes under RqstRecordId
// and RqstRecordCnt, not the request's own RecordId and RecordCnt tags, and PriorTradingDate has
// no entry here.
const tvl::msg::FieldTable<CTradeListRplyMsg>& CTradeListRplyMsg::Fields() {
    using C = CTradeListRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    // Unlike the request's table, this one leaves the decoding start at its default. DbsNo is
    // meant to come from the body, so check that before adding a start option.
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Station, &C::Station),
            F::Text(MsgTags::Acct, &C::Acct),
            F::Text(MsgTags::Sym, &C::Sym),
            F::Date(MsgTags::Date, &C::Date),
            F::Char(MsgTags::RqstType, &C::RqstType, '>'),
            F::Int(MsgTags::RqstRecordId, &C::RqstRecordId),
            F::Int(MsgTags::RqstRecordCnt, &C::RqstRecordCnt, INT_MAX),
            F::Int(MsgTags::DbsNo, &C::DbsNo),
            F::List<&C::TradeUpdateItemList>(ListTypes::TradeUpdateItem).Reserve(256),
        },
        {.compress = true}};
    return table;
}
