// Field tables of the trade record request and reply.
#include "msg/trades/TradeRecordMsgs.h"

const tvl::msg::FieldTable<CTradeRecordRqstMsg>& CTradeRecordRqstMsg::Fields() {
    using C = CTradeRecordRqstMsg;
    using F = tvl::msg::FieldDef<C>;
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
                F::Text(MsgTags::Underlying, &C::Underlying),
                F::Text(MsgTags::Maturity, &C::Maturity),
                F::Double(MsgTags::StrikePrice, &C::StrikePrice),
                F::Char(MsgTags::OpenClose, &C::OpenClose),
                F::Char(MsgTags::PutCall, &C::PutCall),
                F::Char(MsgTags::CoverUncover, &C::CoverUncover),
                F::Text(MsgTags::SpreadId, &C::SpreadId),
                F::Text(MsgTags::Currency, &C::Currency),
                F::Text(MsgTags::SettCurrency, &C::SettCurrency),
                F::Text(MsgTags::FutSettDate, &C::FutSettDate),
                F::Text(MsgTags::BasketName, &C::BasketName),
                F::Int(MsgTags::BasketRecordId, &C::BasketRecordId),
                F::Double(MsgTags::SettCurrAmt, &C::SettCurrAmt),
                F::Text(MsgTags::User1, &C::User1),
                F::Text(MsgTags::User2, &C::User2),
                F::Text(MsgTags::User3, &C::User3),
                F::Text(MsgTags::User4, &C::User4),
                F::Text(MsgTags::User5, &C::User5),
            }),
        {.from = tvl::msg::DecodeFrom::FrameStart});
    return table;
}
