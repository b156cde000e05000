// Field tables of the interest-rate messages: rates as "%.4lf" without the offset other money
// fields get.
#include "msg/account/InterestRate.h"

#include "msg/base/ListRules.h"

// Supplies the tables that encode and decode a dated rate, the request for the rate table and the
// maintenance result; the messages that carry the list build their own table in the header
// template.
const tvl::msg::FieldTable<CInterestRateItem>& CInterestRateItem::Fields() {
    using F = tvl::msg::FieldDef<CInterestRateItem>;
    // F4 keeps four decimals, so 0.0525 survives intact but 0.052512 also goes out as 0.0525.
    static const tvl::msg::FieldTable<CInterestRateItem> table{{
        F::Text(MsgTags::Date, &CInterestRateItem::Date),
        F::Double(MsgTags::Rate, &CInterestRateItem::Rate).F4().NoOffset(),
        tvl::msg::ReadPast<CInterestRateItem>(MsgTags::EndListItem2),
    }};
    return table;
}

void CInterestRateRqstMsg::BeforeEncode() { tvl::msg::DefaultObject(Object, "-INTEREST-RATE-"); }

const tvl::msg::FieldTable<CInterestRateRqstMsg>& CInterestRateRqstMsg::Fields() {
    // Empty on purpose: EncodeMessage and DecodeMessage still need a table, even for a request
    // without fields of its own.
    static const tvl::msg::FieldTable<CInterestRateRqstMsg> table{{}};
    return table;
}

const tvl::msg::FieldTable<CInterestRateMaintRplyMsg>& CInterestRateMaintRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CInterestRateMaintRplyMsg>;
    static const tvl::msg::FieldTable<CInterestRateMaintRplyMsg> table{{
        F::Int(MsgTags::Result, &CInterestRateMaintRplyMsg::Result),
    }};
    return table;
}
