// Field tables of the risk item and the risk list messages. PositionCostLmt needs a hook: its
// default (-2) is not the value that is left out (0).
#include "msg/account/Risk.h"

#include "msg/base/ListRules.h"
#include "platform/core/Numbers.h"

namespace {

// Compares with 0 rather than with the default, so an untouched item still writes its -2, while a
// limit of exactly 0 adds nothing to the text.
bool EncodePositionCostLmt(const CRiskItem& item, tvl::msg::FieldWriter& w) {
    if (item.PositionCostLmt != 0.0)
        w.Double(static_cast<int>(MsgTags::PositionCostLmt), item.PositionCostLmt);
    return true;
}
// Stores whatever number the text yields, a received 0 included, and accepts the field in every
// case.
bool DecodePositionCostLmt(CRiskItem& item, std::string_view v) {
    item.PositionCostLmt = tvl::Atof(v);
    return true;
}
// Gives Clear() the same -2 as the member's initializer in Risk.h; change both together, or a
// cleared item will differ from a new one.
void ResetPositionCostLmt(CRiskItem& item) { item.PositionCostLmt = -2.0; }

} // namespace

// Encoding, decoding and clearing of an item all go through this one table, built on the first
// call.
const tvl::msg::FieldTable<CRiskItem>& CRiskItem::Fields() {
    using F = tvl::msg::FieldDef<CRiskItem>;
    using C = CRiskItem;
    static const tvl::msg::FieldTable<CRiskItem> table{{
        F::Text(MsgTags::Acct, &C::Acct),
        F::Text(MsgTags::Dest, &C::Dest),
        F::Text(MsgTags::Product, &C::Product),
        F::Char(MsgTags::Type, &C::Type),
        F::Double(MsgTags::Margin, &C::Margin),
        F::Int(MsgTags::MarginAdj, &C::MarginAdj),
        F::Int(MsgTags::QtyLmt, &C::QtyLmt),
        F::Int(MsgTags::PosLmt, &C::PosLmt),
        F::Double(MsgTags::DollarLmt, &C::DollarLmt),
        F::Double(MsgTags::DayMulti, &C::DayMulti),
        F::Double(MsgTags::NightMulti, &C::NightMulti),
        F::Hook(MsgTags::PositionCostLmt, EncodePositionCostLmt, DecodePositionCostLmt, ResetPositionCostLmt),
        F::Int(MsgTags::OpenOrderLmt, &C::OpenOrderLmt),
        tvl::msg::ReadPast<CRiskItem>(MsgTags::EndListItem2),
    }};
    return table;
}

// The station wins when both are set: Station "AB" with Acct "X7" gives "AB-S". An empty station
// must take the other branch, since DefaultStationObject would make just "-S" of it.
void CRiskListRqstMsg::BeforeEncode() {
    if (!Station.empty())
        tvl::msg::DefaultStationObject(Object, Station);
    else
        tvl::msg::DefaultObject(Object, Acct);
}

const tvl::msg::FieldTable<CRiskListRqstMsg>& CRiskListRqstMsg::Fields() {
    using F = tvl::msg::FieldDef<CRiskListRqstMsg>;
    static const tvl::msg::FieldTable<CRiskListRqstMsg> table{{
        F::Text(MsgTags::Station, &CRiskListRqstMsg::Station),
        F::Text(MsgTags::Acct, &CRiskListRqstMsg::Acct),
    }};
    return table;
}

// Acct here is the reply's own; an Acct inside a list item is read through CRiskItem's table.
const tvl::msg::FieldTable<CRiskListRplyMsg>& CRiskListRplyMsg::Fields() {
    using F = tvl::msg::FieldDef<CRiskListRplyMsg>;
    static const tvl::msg::FieldTable<CRiskListRplyMsg> table{{
        F::Text(MsgTags::Acct, &CRiskListRplyMsg::Acct),
        F::List<&CRiskListRplyMsg::RiskList>(ListTypes::RiskItem),
    }};
    return table;
}
