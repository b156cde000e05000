// Field table of the UDP admin message: the command, always written, and its two repeated
// fields.
#include "msg/control/UdpAdminMsg.h"

#include "msg/base/TextListField.h"

namespace {

using tvl::msg::FieldWriter;
using C = CUdpAdminMsg;

// Supplies the field table through which the codec writes, reads and resets the command, with
// hooks that turn ProcessTypeList into one field per entry.
bool EncodeTypes(const C& m, FieldWriter& w) {
    for (ProcessTypes t : m.ProcessTypeList)
        w.Int(static_cast<int>(MsgTags::ProcessType), static_cast<int>(t));
    return true;
}
// Runs once per field and appends, so three fields give three entries in arrival order; ResetTypes
// is what empties the list.
bool DecodeType(C& m, std::string_view v) {
    m.ProcessTypeList.push_back(static_cast<ProcessTypes>(tvl::Atoi(v)));
    return true;
}
void ResetTypes(C& m) { m.ProcessTypeList.clear(); }

} // namespace

const tvl::msg::FieldTable<CUdpAdminMsg>& CUdpAdminMsg::Fields() {
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Int(MsgTags::UdpAdminCmd, &C::UdpAdminCmd).Always(),
        F::Hook(MsgTags::ProcessType, EncodeTypes, DecodeType, ResetTypes),
        tvl::msg::TextListField<C, MsgTags::Pid, &C::PidList>(),
    }};
    return table;
}
