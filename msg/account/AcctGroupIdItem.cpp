// Field table of the short account record; balances other than Equity travel with twelve
// significant digits.
#include "msg/account/AcctGroupIdItem.h"

const tvl::msg::FieldTable<CAcctGroupIdItem>& CAcctGroupIdItem::Fields() {
    using F = tvl::msg::FieldDef<CAcctGroupIdItem>;
    using C = CAcctGroupIdItem;
    static const tvl::msg::FieldTable<CAcctGroupIdItem> table{{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Description, &C::Description),
        F::Text(MsgTags::GroupId, &C::GroupId),
        F::Text(MsgTags::BoGroupId, &C::BoGroupId),
        F::Double(MsgTags::NetLiq, &C::NetLiq).G12(),
        F::Double(MsgTags::MaintExcess, &C::MaintExcess).G12(),
        F::Int(MsgTags::SeqNo, &C::SeqNo),
        F::Text(MsgTags::CommName, &C::CommName),
        F::Double(MsgTags::Equity, &C::Equity),
        F::Double(MsgTags::SMA, &C::SMA).G12(),
        F::Double(MsgTags::CashAvailable, &C::CashAvailable).G12(),
    }};
    return table;
}
