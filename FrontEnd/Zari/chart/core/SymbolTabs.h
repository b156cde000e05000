// The chart window's symbol tabs: a symbol's tab is found by its exact text or inserted (in
// ordinal order when sorting is on), and the list travels as "A,B,C," in the window's settings.
#pragma once

#include <string>
#include <vector>

namespace tvl::chart {

class SymbolTabs {
public:
    // The index of the symbol's tab, inserted when missing.
    int Add(const std::string& symbol, bool sorted);
    void Resort();
    bool Remove(int index);
    const std::vector<std::string>& Tabs() const { return tabs_; }

    // "A,B,C," cut to 4000 characters (a cut piece has no comma after it and is not read back).
    std::string ToList() const;
    // The pieces before each comma, up to the first empty one, added in order.
    void FromList(const std::string& text, bool sorted);

private:
    std::vector<std::string> tabs_;
};

}  // namespace tvl::chart
