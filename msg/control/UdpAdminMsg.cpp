// Field table of the UDP admin message: the command, always written, and its two repeated
// fields.
#include "msg/control/UdpAdminMsg.h"

namespace {

using tvl::msg::FieldWriter;
using C = CUdpAdminMsg;

bool EncodeTypes(const C& m, FieldWriter& w) {
    for (ProcessTypes t : m.ProcessTypeList)
        w.Int(static_cast<int>(MsgTags::ProcessType), static_cast<int>(t));
    return true;
}
bool DecodeType(C& m, std::string_view v) {
    m.ProcessTypeList.push_back(static_cast<ProcessTypes>(tvl::Atoi(v)));
    return true;
}
void ResetTypes(C& m) { m.ProcessTypeList.clear(); }

bool EncodePids(const C& m, FieldWriter& w) {
    for (const auto& pid : m.PidList)
        w.Text(static_cast<int>(MsgTags::Pid), pid);  // refuses an empty id
    return w.ok();
}
bool DecodePid(C& m, std::string_view v) {
    m.PidList.emplace_back(v);
    return true;
}
void ResetPids(C& m) { m.PidList.clear(); }

} // namespace

const tvl::msg::FieldTable<CUdpAdminMsg>& CUdpAdminMsg::Fields() {
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Int(MsgTags::UdpAdminCmd, &C::UdpAdminCmd).Always(),
        F::Hook(MsgTags::ProcessType, EncodeTypes, DecodeType, ResetTypes),
        F::Hook(MsgTags::Pid, EncodePids, DecodePid, ResetPids),
    }};
    return table;
}
