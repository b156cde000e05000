// Field table of the connect information message: the order server's and the quote server's
// address and port.
#include "msg/control/ConnectInfoMsg.h"

const tvl::msg::FieldTable<CConnectInfoMsg>& CConnectInfoMsg::Fields() {
    using F = tvl::msg::FieldDef<CConnectInfoMsg>;
    using C = CConnectInfoMsg;
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::CsIp, &C::CsIp),
        F::Int(MsgTags::CsPort, &C::CsPort),
        F::Text(MsgTags::QcsIp, &C::QcsIp),
        F::Int(MsgTags::QcsPort, &C::QcsPort),
    }};
    return table;
}
