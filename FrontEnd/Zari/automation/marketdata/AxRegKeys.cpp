// The subscription table's keys as the information dialog lists them.
#include "FrontEnd/Zari/automation/marketdata/AxRegKeys.h"
#include "FrontEnd/Zari/automation/marketdata/AxRegTable.h"

namespace tvl::automation {

// Turns the table's listing into one line per key, where an object registered under several types
// of a key counts once for each type.
std::vector<AxKeyLine> CAxRegKeys::Keys() const
{
    std::vector<AxKeyLine> out;
    for (const auto& [key, entries] : table_.Listing()) {
        AxKeyLine line;
        line.Key = key;
        for (const auto& [type, objects] : entries)
            line.Subscribers += static_cast<int>(objects.size());
        // Entries stand in creation order, so this looks at the newest one.
        line.LastIsQuote = !entries.empty() && entries.back().first == CAxRegTable::kQuote;
        out.push_back(std::move(line));
    }
    return out;
}

} // namespace tvl::automation
