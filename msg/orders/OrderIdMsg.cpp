// Field table of the order id message.
#include "msg/orders/OrderIdMsg.h"

// Pairs each body tag of the order id message with the member that holds its value, in a table
// handed out by reference.
const tvl::msg::FieldTable<COrderIdMsg>& COrderIdMsg::Fields() {
    using F = tvl::msg::FieldDef<COrderIdMsg>;
    using C = COrderIdMsg;
    // Built once, on the first call. FrameStart matches the header's rule that reading begins at
    // the frame's first byte.
    static const tvl::msg::FieldTable<COrderIdMsg> table{
        {
            F::Text(MsgTags::Acct, &C::Acct),
            F::Text(MsgTags::ClOrdId, &C::ClOrdId),
            F::Text(MsgTags::ExchClOrdId, &C::ExchClOrdId),
            F::Text(MsgTags::ExchOrderId, &C::ExchOrderId),
            F::Text(MsgTags::ExchOrderId2, &C::ExchOrderId2),
            F::Int(MsgTags::RecordId, &C::RecordId),
            F::Char(MsgTags::MsgConfirm, &C::MsgConfirm),
            F::Text(MsgTags::SenderPid, &C::SenderPid),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}
