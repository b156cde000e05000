// Field table of the logout message; its decoder reads the frame from its first
// byte.
#include "msg/control/LogoutMsg.h"

const tvl::msg::FieldTable<CLogoutMsg>& CLogoutMsg::Fields() {
    using F = tvl::msg::FieldDef<CLogoutMsg>;
    using C = CLogoutMsg;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Int(MsgTags::LogoutReason, &C::LogoutReason),
            F::Text(MsgTags::Station, &C::Station),
        },
        {.from = tvl::msg::DecodeFrom::FrameStart}};
    return table;
}
