// Field table of the register message: the flag, then every key, then every type, the two lists
// as repeated fields.
#include "msg/control/RegisterMsg.h"

#include "msg/base/TextListField.h"

namespace {

using tvl::msg::FieldWriter;
using C = CRegisterMsg;

bool EncodeTypes(const C& m, FieldWriter& w) {
    for (MsgTypes t : m.RegisterMsgTypes)
        w.Int(static_cast<int>(MsgTags::RegisterMsgType), static_cast<int>(t));
    return true;
}
bool DecodeType(C& m, std::string_view v) {
    m.RegisterMsgTypes.push_back(static_cast<MsgTypes>(tvl::Atoi(v)));
    return true;
}
void ResetTypes(C& m) { m.RegisterMsgTypes.clear(); }

} // namespace

const tvl::msg::FieldTable<CRegisterMsg>& CRegisterMsg::Fields() {
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Flag(MsgTags::Registering, &C::Registering, true).Always().ReadValueOne(),
        tvl::msg::TextListField<C, MsgTags::RegisterObject, &C::RegisterObjects>(),
        F::Hook(MsgTags::RegisterMsgType, EncodeTypes, DecodeType, ResetTypes),
    }};
    return table;
}
