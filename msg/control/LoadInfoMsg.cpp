// Field table of the load information message; Status is left out at its default Ok
// (3).
#include "msg/control/LoadInfoMsg.h"

// Gives the codec one shared description of the load report, used alike for encoding, decoding and
// resetting.
const tvl::msg::FieldTable<CLoadInfoMsg>& CLoadInfoMsg::Fields() {
    using F = tvl::msg::FieldDef<CLoadInfoMsg>;
    using C = CLoadInfoMsg;
    // The default given for Status must match the member initializer in the class: a report at Ok
    // sends no Status, and the receiver then relies on its own starting value.
    static const tvl::msg::FieldTable<C> table{{
        F::Text(MsgTags::DbsPid, &C::DbsPid),
        F::Int(MsgTags::DbsNo, &C::DbsNo),
        F::Int(MsgTags::ProcessType, &C::ProcessType),
        F::Int(MsgTags::SubProcessType, &C::SubProcessType),
        F::Text(MsgTags::LocalIp, &C::LocalIp),
        F::Int(MsgTags::LocalPort, &C::LocalPort),
        F::Int(MsgTags::DataRate, &C::DataRate),
        F::Int(MsgTags::Clients, &C::Clients),
        F::Int(MsgTags::MaxClients, &C::MaxClients),
        F::Int(MsgTags::RegTableSize, &C::RegTableSize),
        F::Int(MsgTags::Status, &C::Status, static_cast<int>(ProcessStates::Ok)),
    }};
    return table;
}
