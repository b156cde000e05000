// Field tables of the chart request and reply; the reply's bars are one hook behind its header.
#include "msg/marketdata/chart/ChartMsgs.h"

#include "msg/base/RecordList.h"
#include "platform/core/Numbers.h"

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

// MinItems starts at 100 but is left out only at 0, so a request that says nothing gets 100.
template <class T>
bool EncodeMinItems(const T& m, FieldWriter& w) {
    if (m.MinItems != 0)
        w.Int(static_cast<int>(MsgTags::MinItems), m.MinItems);
    return true;
}
template <class T>
bool DecodeMinItems(T& m, std::string_view v) {
    m.MinItems = tvl::Atoi(v);
    return true;
}
template <class T>
void ResetMinItems(T& m) {
    m.MinItems = 100;
}

bool EncodeBars(const CChartRplyMsg& m, FieldWriter& w) {
    return tvl::msg::packed::EncodeRecordList(m.ChartItemList, m.PriceDisplay, 80, w);
}

} // namespace

const tvl::msg::FieldTable<CChartRqstMsg>& CChartRqstMsg::Fields() {
    using C = CChartRqstMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{{
        F::Hook(MsgTags::Sym, EncodeRqstSym, DecodeRqstSym, ResetRqstSym),
        F::Char(MsgTags::Exch, &C::Exch),
        F::Int(MsgTags::RqstFields, &C::RqstFields),
        F::Int(MsgTags::Duration, &C::Duration),
        F::Text(MsgTags::StartTime, &C::StartTime),
        F::Text(MsgTags::EndTime, &C::EndTime),
        F::Int(MsgTags::Granularity, &C::Granularity),
        F::Int(MsgTags::Interval, &C::Interval),
        F::Hook(MsgTags::MinItems, EncodeMinItems<C>, DecodeMinItems<C>, ResetMinItems<C>),
        F::Char(MsgTags::RqstType, &C::RqstType),
        F::Int(MsgTags::RecordId, &C::RecordId),
        F::Int(MsgTags::Flags, &C::Flags),
        F::Text(MsgTags::Id, &C::Id),
    }};
    return table;
}

const tvl::msg::FieldTable<CChartRplyMsg>& CChartRplyMsg::Fields() {
    using C = CChartRplyMsg;
    using F = tvl::msg::FieldDef<C>;
    static const tvl::msg::FieldTable<C> table{
        {
            F::Int(MsgTags::QuoteEntitlement0, &C::QuoteEntitlement0, 127).Always(),
            F::Text(MsgTags::Sym, &C::Sym),
            F::Char(MsgTags::Exch, &C::Exch),
            F::Int(MsgTags::RqstFields, &C::RqstFields),
            F::Int(MsgTags::Duration, &C::Duration),
            F::Text(MsgTags::StartTime, &C::StartTime),
            F::Text(MsgTags::EndTime, &C::EndTime),
            F::Int(MsgTags::Granularity, &C::Granularity),
            F::Int(MsgTags::Interval, &C::Interval),
            F::Hook(MsgTags::MinItems, EncodeMinItems<C>, DecodeMinItems<C>, ResetMinItems<C>),
            F::Char(MsgTags::RqstType, &C::RqstType),
            F::Int(MsgTags::RecordId, &C::RecordId),
            F::Text(MsgTags::Time, &C::Time),
            F::Int(MsgTags::PriceDisplay, &C::PriceDisplay, 14),
            F::Int(MsgTags::Flags, &C::Flags),
            F::Hook(MsgTags::BeginListItem, EncodeBars, nullptr, [](C& m) { m.ChartItemList.Clear(); }),
        },
        {.compress = true}};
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
