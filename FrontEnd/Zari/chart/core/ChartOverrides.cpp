// The corrected-bar map of the chart windows.
#include "FrontEnd/Zari/chart/core/ChartOverrides.h"

namespace tvl::chart {

// Stores corrected bars in a sorted map and copies them over loaded ones. Set and ApplyOverride
// both build their keys with Key, so a correction is found only if the time text matches exactly.
// The map owns the items, and a pointer from Find lasts until its entry is removed.
std::string ChartOverrides::Prefix(const std::string& symbol, int interval) {
    return symbol + "_" + std::to_string(interval) + "_";
}

std::string ChartOverrides::Key(const std::string& symbol, int interval, const std::string& time) {
    return Prefix(symbol, interval) + time;
}

const CChartItem* ChartOverrides::Find(const std::string& key) const {
    const auto it = items_.find(key);
    return it == items_.end() ? nullptr : it->second.get();
}

void ChartOverrides::Set(const std::string& symbol, int interval, const std::string& time, double high, double low,
                         double open, double close, int volume) {
    // A new key starts with a null pointer, filled below; an existing item is overwritten in
    // place.
    std::unique_ptr<CChartItem>& entry = items_[Key(symbol, interval, time)];
    if (!entry)
        entry = std::make_unique<CChartItem>();
    CChartItem& item = *entry;
    item.Time = time;
    item.High = high;
    item.Low = low;
    item.Open = open;
    item.Close = close;
    item.Volume = volume;
}

void ChartOverrides::RemovePrefix(const std::string& prefix) {
    // Sorting keeps keys with one prefix together, so the loop stops at the first mismatch. An
    // empty prefix matches every key and clears the map.
    for (auto it = items_.lower_bound(prefix); it != items_.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = items_.erase(it);
}

void ApplyOverride(const ChartOverrides* overrides, const std::string& symbol, int interval, CChartItem& bar) {
    if (overrides == nullptr || overrides->Empty())
        return;
    if (const CChartItem* o = overrides->Find(ChartOverrides::Key(symbol, interval, bar.Time))) {
        bar.High = o->High;
        bar.Low = o->Low;
        bar.Open = o->Open;
        bar.Close = o->Close;
        bar.Volume = o->Volume;
        bar.BarValue = o->BarValue;
        bar.BarText = o->BarText.empty() ? bar.BarText : o->BarText;
    }
}

}  // namespace tvl::chart
