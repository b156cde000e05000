// The bars a trader corrected by hand, for the rest of the program's run: keyed by symbol,
// interval code and the bar's 14-digit time, so that every later load of that chart shows them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "msg/marketdata/chart/ChartItem.h"

namespace tvl::chart {

class ChartOverrides {
public:
    using Map = std::map<std::string, std::unique_ptr<CChartItem>>;
    // Over a map of its own, or over the program's one (the client cache's).
    ChartOverrides() : items_(own_) {}
    explicit ChartOverrides(Map& items) : items_(items) {}
    ChartOverrides(const ChartOverrides&) = delete;
    ChartOverrides& operator=(const ChartOverrides&) = delete;

    // "symbol_interval_" and "symbol_interval_time".
    static std::string Prefix(const std::string& symbol, int interval);
    static std::string Key(const std::string& symbol, int interval, const std::string& time);

    bool Empty() const { return items_.empty(); }
    const CChartItem* Find(const std::string& key) const;
    // Creates the entry when missing; its time text is the key's time.
    void Set(const std::string& symbol, int interval, const std::string& time, double high, double low, double open,
             double close, int volume);
    // Forgets every correction under the prefix (another symbol ending in the same letters stays).
    void RemovePrefix(const std::string& prefix);

private:
    Map own_;
    Map& items_;
};

// A bar with the corrected prices and volume of an entry, when the map holds one for it.
void ApplyOverride(const ChartOverrides* overrides, const std::string& symbol, int interval, CChartItem& bar);

}  // namespace tvl::chart
