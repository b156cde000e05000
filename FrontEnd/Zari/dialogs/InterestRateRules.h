// The interest-rate editor's rules without widgets: rows keyed "yyyymm" in month order, their shown
// month text, the checks of a new or changed month, and the table written back from the stored keys.
#pragma once
#include "FrontEnd/Zari/cache/OrderedMap.h"

#include <array>
#include <string>
#include <vector>

namespace tvl::dialogs {

using RateTable = tvl::cache::OrderedMap<std::string, double>;

// Abbreviated month name 1..12 from the language library; text 2886 for any other number.
std::string MonthName(int month);
// Month number 1..12 of a name (case-insensitive), 0 for none.
int MonthNumber(const std::string& name);
// "Mar-15" for "201503": the name of characters 4-5 and characters 2-3 of the key.
std::string FormatMonthKey(const std::string& key);

// The list's month and rate columns for a usable width w (the client width less a vertical
// scroll bar): half with the odd pixel, and half.
std::array<int, 2> RateColumnWidths(int usableWidth);

struct RateRow {
    std::string key;   // "yyyymm"
    double percent = 0; // 1.25 for 0.0125
};

class CInterestRateList {
public:
    std::vector<RateRow> rows;

    // The rows of a table (rate x 100), sorted by month.
    void Fill(const RateTable& table);
    bool HasMonth(const std::string& key) const;
    void Add(const std::string& key, double percent);
    bool SetPercent(int index, double percent);
    bool Delete(int index);
    void SortByMonth();
    // Empties the table and enters every row under its own key (rate / 100).
    void Save(RateTable& table) const;
};

// Checks of the month editor in their order: empty key 3578, rate not above 0 3580, a month
// already listed when adding 3581; 0 when all pass. focusPicker tells where the focus goes.
int CheckRateEntry(const std::string& key, double percent, bool adding, const CInterestRateList& list,
                   bool* focusPicker = nullptr);

} // namespace tvl::dialogs
