// Field tables of the order record request and reply.
#include "msg/orders/OrderRecordMsgs.h"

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
    static const tvl::msg::FieldTable<C> table(tvl::msg::ConcatFields(
            std::array{
                F::Text(MsgTags::Acct, &C::Acct),
                F::Int(MsgTags::SeqNo, &C::SeqNo),
                F::Text(MsgTags::ClOrdId, &C::ClOrdId),
                F::Text(MsgTags::ExchClOrdId, &C::ExchClOrdId),
                F::Text(MsgTags::ExchOrderId, &C::ExchOrderId),
                F::Text(MsgTags::ExchOrderId2, &C::ExchOrderId2),
                F::Char(MsgTags::Side, &C::Side),
                F::Text(MsgTags::Sym, &C::Sym),
                F::Char(MsgTags::ListingExch, &C::ListingExch),
                F::Text(MsgTags::Dest, &C::Dest),
                F::Text(MsgTags::ExecBroker, &C::ExecBroker),
                F::Text(MsgTags::Giveup, &C::Giveup),
                F::Double(MsgTags::UrStpdPrice, &C::UrStpdPrice),
                F::Int(MsgTags::CumExecQty, &C::CumExecQty),
                F::Double(MsgTags::AvgExecPrice, &C::AvgExecPrice).G15(),
                F::Text(MsgTags::RecCreateTime, &C::RecCreateTime),
                F::Text(MsgTags::ReplaceTime, &C::ReplaceTime),
                F::Text(MsgTags::UpdateTime, &C::UpdateTime),
                F::Int(MsgTags::Status, &C::Status),
                F::Flag(MsgTags::Open, &C::Open).ReadValueOne(),
                F::Int(MsgTags::Qty, &C::Qty),
                F::Int(MsgTags::MinQty, &C::MinQty),
                F::Int(MsgTags::LvsQty, &C::LvsQty),
                F::Int(MsgTags::OrigLvsQty, &C::OrigLvsQty),
                F::Int(MsgTags::Display, &C::Display),
                F::Int(MsgTags::RefreshQty, &C::RefreshQty),
                F::Double(MsgTags::LmtPrice, &C::LmtPrice),
                F::Double(MsgTags::StpPrice, &C::StpPrice),
                F::Int(MsgTags::PriceType, &C::PriceType),
                F::Char(MsgTags::Tif, &C::Tif),
                F::Int(MsgTags::TifSeconds, &C::TifSeconds),
                F::Text(MsgTags::ExecInst, &C::ExecInst),
                F::Char(MsgTags::AcctType, &C::AcctType),
                F::Text(MsgTags::OrderDate, &C::OrderDate),
                F::Text(MsgTags::OrderTime, &C::OrderTime),
                F::Int(MsgTags::RecordId, &C::RecordId),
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
