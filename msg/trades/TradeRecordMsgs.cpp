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
    static const tvl::msg::FieldTable<C> table{
        {
            F::Text(MsgTags::Acct, &C::Acct),
            F::Int(MsgTags::SeqNo, &C::SeqNo),
            F::Text(MsgTags::ClOrdId, &C::ClOrdId),
            F::Text(MsgTags::ExecId, &C::ExecId),
            F::Text(MsgTags::ExchClOrdId, &C::ExchClOrdId),
            F::Text(MsgTags::ExchOrderId, &C::ExchOrderId),
            F::Text(MsgTags::ExchOrderId2, &C::ExchOrderId2),
            F::Text(MsgTags::ExchExecId, &C::ExchExecId),
            F::Char(MsgTags::Side, &C::Side),
            F::Int(MsgTags::Qty, &C::Qty),
            F::Int(MsgTags::LvsQty, &C::LvsQty),
            F::Text(MsgTags::Sym, &C::Sym),
            F::Double(MsgTags::ExecPrice, &C::ExecPrice),
            F::Double(MsgTags::LmtPrice, &C::LmtPrice),
            F::Double(MsgTags::StpPrice, &C::StpPrice),
            F::Int(MsgTags::PriceType, &C::PriceType),
            F::Char(MsgTags::Tif, &C::Tif),
            F::Int(MsgTags::TifSeconds, &C::TifSeconds),
            F::Text(MsgTags::GoodTilDate, &C::GoodTilDate),
            F::Text(MsgTags::ExecInst, &C::ExecInst),
            F::Char(MsgTags::Dif, &C::Dif),
            F::Char(MsgTags::AcctType, &C::AcctType),
            F::Text(MsgTags::Dest, &C::Dest),
            F::Text(MsgTags::ExecBroker, &C::ExecBroker),
            F::Text(MsgTags::Giveup, &C::Giveup),
            F::Text(MsgTags::Specialist, &C::Specialist),
            F::Text(MsgTags::Contra, &C::Contra),
            F::Text(MsgTags::OrderTime, &C::OrderTime),
            F::Text(MsgTags::TradeTime, &C::TradeTime),
            F::Text(MsgTags::RecCreateTime, &C::RecCreateTime),
            F::Text(MsgTags::UpdateTime, &C::UpdateTime),
            F::Flag(MsgTags::Marketable, &C::Marketable).ReadValueOne(),
            F::Char(MsgTags::BillNoBill, &C::BillNoBill),
            F::Double(MsgTags::CommRate, &C::CommRate),
            F::Char(MsgTags::CommType, &C::CommType),
            // -1 means "not set", yet it is written whenever it is not 0, so "198=-1~" travels.
            F::Double(MsgTags::CommAmt, &C::CommAmt, -1.0).NonZero(),
            F::Char(MsgTags::Source, &C::Source),
            F::Flag(MsgTags::PossDupe, &C::PossDupe).ReadValueOne(),
            F::Int(MsgTags::OrderRecordId, &C::OrderRecordId),
            F::Int(MsgTags::RecordId, &C::RecordId),
            F::Flag(MsgTags::Clear, &C::ClearFlag, true).ReadValueOne(),
            F::Flag(MsgTags::EcnFee, &C::EcnFee, true).ReadValueOne(),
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
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}
