// Field table of the status message; its decoder reads the frame from its first byte, values
// up to the usual 1,024 characters.
#include "msg/control/StatusMsg.h"

const tvl::msg::FieldTable<CStatusMsg>& CStatusMsg::Fields() {
    using F = tvl::msg::FieldDef<CStatusMsg>;
    using C = CStatusMsg;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Int(MsgTags::ProcessState, &C::ProcessState),
            F::Int(MsgTags::LinkState, &C::LinkState),
            F::Text(MsgTags::ProcessStartTime, &C::ProcessStartTime),
            F::Int(MsgTags::ActiveLinkCount, &C::ActiveLinkCount),
            F::Text(MsgTags::Text, &C::Text),
            F::Int(MsgTags::Flags, &C::Flags),
            F::Int(MsgTags::Gaps, &C::Gaps),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}
