// Field tables of hard-to-borrow maintenance; the reply's list names are a repeated field written
// and read by a hook.
#include "msg/account/Htb.h"

#include "msg/base/TextListField.h"

// Defines the wire fields of a hard-to-borrow change and of its answer, as static tables built on
// first use. The request names a single list in ListName, while the reply returns any number of
// names in ListNames under the same tag.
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
    // TextListField stands last, so the names follow the single-valued fields. With ListNames
    // holding A and B, the body ends in 529=A~529=B~.
    static const tvl::msg::FieldTable<CHtbMaintRplyMsg> table{{
        F::Int(MsgTags::Result, &C::Result),
        F::Char(MsgTags::Action, &C::Action),
        F::Text(MsgTags::Text, &C::Text),
        F::Text(MsgTags::Sym, &C::Sym),
        F::Int(MsgTags::PosLmt, &C::PosLmt),
        F::Text(MsgTags::LocateBroker, &C::LocateBroker),
        tvl::msg::TextListField<CHtbMaintRplyMsg, MsgTags::ListName, &CHtbMaintRplyMsg::ListNames>(),
    }};
    return table;
}
