// Field tables of the chart request and reply; the reply's bars are one hook behind its header.
#include "msg/marketdata/chart/ChartMsgs.h"

#include "msg/base/RecordList.h"

namespace {

using tvl::msg::FieldWriter;

bool EncodeRqstSym(const CChartRqstMsg& m, FieldWriter& w) {
    if (m.Sym.empty())
        return true;
    if (m.Exch != 0 && m.Sym.find('@') == std::string::npos)
        w.Text(static_cast<int>(MsgTags::Sym), m.Sym + "@" + std::string(1, m.Exch));
    else
        w.Text(static_cast<int>(MsgTags::Sym), m.Sym);
    return true;
}
bool DecodeRqstSym(CChartRqstMsg& m, std::string_view v) {
    m.Sym.assign(v);
    return true;
}
void ResetRqstSym(CChartRqstMsg& m) {
    m.Sym.clear();
}

bool EncodeBars(const CChartRplyMsg& m, FieldWriter& w) {
    return tvl::msg::packed::EncodeRecordList(m.ChartItemList, m.PriceDisplay, 80, w);
}

} // namespace

const tvl::msg::FieldTable<CChartRqstMsg>& CChartRqstMsg::Fields() {
    using C = CChartRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table(
        tvl::msg::ConcatFields(
            std::array{
                F::Hook(MsgTags::Sym, EncodeRqstSym, DecodeRqstSym, ResetRqstSym),
            },
            tvl::msg::chart::ChartQueryFields<C>(),
            std::array{
                F::Int(MsgTags::Flags, &C::Flags),
                F::Text(MsgTags::Id, &C::Id),
            }));
    return table;
}

const tvl::msg::FieldTable<CChartRplyMsg>& CChartRplyMsg::Fields() {
    using C = CChartRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table(
        tvl::msg::ConcatFields(
            std::array{
                F::Int(MsgTags::QuoteEntitlement0, &C::QuoteEntitlement0, 127).Always(),
                F::Text(MsgTags::Sym, &C::Sym),
            },
            tvl::msg::chart::ChartQueryFields<C>(),
            std::array{
                F::Text(MsgTags::Time, &C::Time),
                F::Int(MsgTags::PriceDisplay, &C::PriceDisplay, 14),
                F::Int(MsgTags::Flags, &C::Flags),
                F::Hook(MsgTags::BeginListItem, EncodeBars, nullptr, [](C& m) { m.ChartItemList.Clear(); }),
            }),
        {.compress = true});
    return table;
}

tvl::msg::HookResult CChartRplyMsg::DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd) {
    if (tag != static_cast<int>(MsgTags::BeginListItem))
        return tvl::msg::HookResult::NotMine;
    return tvl::msg::packed::DecodeRecordList(ChartItemList, value, PriceDisplay, rd);
}

CChartItem* CChartRplyMsg::GetFirstChartItem() {
    cursor_ = 0;
    return GetNextChartItem();
}
CChartItem* CChartRplyMsg::GetNextChartItem() {
    if (cursor_ < 0 || cursor_ >= ChartItemList.GetCount())
        return nullptr;
    return ChartItemList.At(static_cast<std::size_t>(cursor_++));
}
CChartItem* CChartRplyMsg::GetLastChartItem() {
    cursor_ = ChartItemList.GetCount() - 1;
    return GetPrevChartItem();
}
CChartItem* CChartRplyMsg::GetPrevChartItem() {
    if (cursor_ < 0 || cursor_ >= ChartItemList.GetCount())
        return nullptr;
    return ChartItemList.At(static_cast<std::size_t>(cursor_--));
}
