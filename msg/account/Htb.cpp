// Field tables of hard-to-borrow maintenance; the reply's list names are a repeated field written
// and read by a hook.
#include "msg/account/Htb.h"

namespace {

bool EncodeListNames(const CHtbMaintRplyMsg& m, tvl::msg::FieldWriter& w) {
    for (const auto& name : m.ListNames)
        w.Text(static_cast<int>(MsgTags::ListName), name);
    return w.ok();
}
bool DecodeListName(CHtbMaintRplyMsg& m, std::string_view v) {
    m.ListNames.emplace_back(v);
    return true;
}
void ResetListNames(CHtbMaintRplyMsg& m) { m.ListNames.clear(); }

} // namespace

const tvl::msg::FieldTable<CHtbMaintRqstMsg>& CHtbMaintRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CHtbMaintRqstMsg>;
    using C = CHtbMaintRqstMsg;
    static const tvl::msg::FieldTable<CHtbMaintRqstMsg> table{{
        F::Char(MsgTags::Action, &C::Action),
        F::Text(MsgTags::Station, &C::Station),
        F::Text(MsgTags::ListName, &C::ListName),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Int(MsgTags::PosLmt, &C::PosLmt),
        F::Text(MsgTags::LocateBroker, &C::LocateBroker),
    }};
    return table;
}

const tvl::msg::FieldTable<CHtbMaintRplyMsg>& CHtbMaintRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CHtbMaintRplyMsg>;
    using C = CHtbMaintRplyMsg;
    static const tvl::msg::FieldTable<CHtbMaintRplyMsg> table{{
        F::Int(MsgTags::Result, &C::Result),
        F::Char(MsgTags::Action, &C::Action),
        F::Text(MsgTags::Text, &C::Text),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Int(MsgTags::PosLmt, &C::PosLmt),
        F::Text(MsgTags::LocateBroker, &C::LocateBroker),
        F::Hook(MsgTags::ListName, EncodeListNames, DecodeListName, ResetListNames),
    }};
    return table;
}
