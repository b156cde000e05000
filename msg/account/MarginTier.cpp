// Field tables of the margin tier item and its reply, which compresses its body when the flag is
// set.
#include "msg/account/MarginTier.h"

#include "msg/base/ListRules.h"

// Describes how one margin tier and the station's list of tiers travel. The reply's table refers
// to MarginTierList, whose elements are encoded and decoded through the item's own table, so a new
// tier member needs an entry there and none in the reply.
const tvl::msg::FieldTable<CMarginTierItem>& CMarginTierItem::Fields() {
    using F = tvl::msg::FieldDef<CMarginTierItem>;
    using C = CMarginTierItem;
    // Instrument is given no default argument, unlike the 'E' in CPositionItem, which matches its
    // null initialiser.
    static const tvl::msg::FieldTable<CMarginTierItem> table{{
        F::Char(MsgTags::Instrument, &C::Instrument),
        F::Text(MsgTags::Acct, &C::Acct),
        F::Char(MsgTags::Side, &C::Side),
        F::Double(MsgTags::FloorPrice, &C::FloorPrice),
        F::Char(MsgTags::Type1, &C::Type1),
        F::Double(MsgTags::Value1, &C::Value1),
        F::Char(MsgTags::Type2, &C::Type2),
        F::Double(MsgTags::Value2, &C::Value2),
        tvl::msg::ReadPast<CMarginTierItem>(MsgTags::EndListItem2),
    }};
    return table;
}

const tvl::msg::FieldTable<CMarginTierRplyMsg>& CMarginTierRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CMarginTierRplyMsg>;
    // Compression needs both this option and the Compressed flag, which the reply's default
    // constructor sets.
    static const tvl::msg::FieldTable<CMarginTierRplyMsg> table{
        {
            F::Text(MsgTags::Station, &CMarginTierRplyMsg::Station),
            F::List<&CMarginTierRplyMsg::MarginTierList>(ListTypes::MarginTierItem).Reserve(128),
        },
        {.compress = true}};
    return table;
}
