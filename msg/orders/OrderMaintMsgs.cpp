// Field tables of the order maintenance request and reply.
#include "msg/orders/OrderMaintMsgs.h"

const tvl::msg::FieldTable<COrderMaintRqstMsg>& COrderMaintRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<COrderMaintRqstMsg>;
    using C = COrderMaintRqstMsg;
    static const tvl::msg::FieldTable<COrderMaintRqstMsg> table{
        {
            F::Char(MsgTags::Action, &C::Action),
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
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}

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
