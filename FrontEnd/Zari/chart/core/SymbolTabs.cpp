// The symbol tab list: exact matching, ordinal insertion, and its text form.
#include "FrontEnd/Zari/chart/core/SymbolTabs.h"

#include <algorithm>

namespace tvl::chart {

int SymbolTabs::Add(const std::string& symbol, bool sorted) {
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i] == symbol)
            return static_cast<int>(i);
    auto at = tabs_.end();
    if (sorted)
        at = std::find_if(tabs_.begin(), tabs_.end(), [&](const std::string& t) { return t > symbol; });
    // The insert may move the list: its position is read from the new one.
    const auto inserted = tabs_.insert(at, symbol);
    return static_cast<int>(inserted - tabs_.begin());
}

void SymbolTabs::Resort() {
    std::vector<std::string> old;
    old.swap(tabs_);
    for (const auto& t : old)
        Add(t, true);
}

bool SymbolTabs::Remove(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size()))
        return false;
    tabs_.erase(tabs_.begin() + index);
    return true;
}

std::string SymbolTabs::ToList() const {
    std::string text;
    for (const auto& t : tabs_)
        text += t + ",";
    if (text.size() > 4000)
        text.resize(4000);
    return text;
}

void SymbolTabs::FromList(const std::string& text, bool sorted) {
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        if (comma == std::string::npos || comma == from)
            return;
        Add(text.substr(from, comma - from), sorted);
        from = comma + 1;
    }
}

}  // namespace tvl::chart
