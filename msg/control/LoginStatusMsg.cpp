// Field tables of the login status table and its rows, the unbracketed row framing and the
// default Object.
#include "msg/control/LoginStatusMsg.h"

namespace {

using tvl::msg::FieldWriter;

bool EncodeRows(const CLoginStatusMsg& m, FieldWriter& w) {
    w.out().reserve(w.out().size() + 80 * static_cast<std::size_t>(m.StatusList.GetCount()));
    for (const auto& item : m.StatusList) {
        // A row is found by its Station field, and an empty value cannot travel.
        if (item->Station.empty())
            return false;
        if (!tvl::msg::EncodeItemFields(*item, w))
            return false;
    }
    return true;
}

void ResetRows(CLoginStatusMsg& m) { m.StatusList.Clear(); }

} // namespace

const tvl::msg::FieldTable<CLoginStatusItem>& CLoginStatusItem::Fields() {
    using F = tvl::msg::FieldDef<CLoginStatusItem>;
    using C = CLoginStatusItem;
    static const tvl::msg::FieldTable<C> table(
        tvl::msg::ConcatFields(
            std::array{
                F::Text(MsgTags::Station, &C::Station),
                F::Flag(MsgTags::LoggedIn, &C::LoggedIn).Always().ReadFirstCharOne(),
            },
            tvl::msg::control::ServerConnectionFields<C>(),
            std::array{
                F::Text(MsgTags::Brand, &C::Brand),
            }));
    return table;
}

const tvl::msg::FieldTable<CLoginStatusMsg>& CLoginStatusMsg::Fields() {
    using F = tvl::msg::FieldDef<CLoginStatusMsg>;
    using C = CLoginStatusMsg;
    static const tvl::msg::FieldTable<C> table{{
        F::Flag(MsgTags::Reconcile, &C::Reconcile).Always().ReadFirstCharOne(),
        F::Hook(MsgTags::Station, EncodeRows, nullptr, ResetRows),
    }};
    return table;
}

void CLoginStatusMsg::BeforeEncode() {
    if (Object.empty() && !StatusList.empty())
        Object = StatusList.At(0)->Station + "-S";
}

tvl::msg::HookResult CLoginStatusMsg::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd) {
    using tvl::msg::HookResult;
    if (tag == static_cast<int>(MsgTags::Station))
        StatusList.Add(std::make_unique<CLoginStatusItem>());
    if (StatusList.empty()) {
        // Row fields before the first station belong to no row.
        return CLoginStatusItem::Fields().Find(tag) != nullptr ? HookResult::Done : HookResult::NotMine;
    }
    return tvl::msg::DecodeItemField(*StatusList.At(static_cast<std::size_t>(StatusList.GetCount() - 1)), tag, value, rd);
}
