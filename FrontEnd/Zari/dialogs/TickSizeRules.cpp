// Tick-size table rules: ordering of bands and the texts of their cells.
#include "FrontEnd/Zari/dialogs/TickSizeRules.h"

#include "FrontEnd/Zari/frames/NumberHelpers.h"
#include "gui/format/ResText.h"

#include <algorithm>

namespace tvl::dialogs {

int CompareTickRows(const CTickSizeRow& a, const CTickSizeRow& b)
{
    if (const int c = a.Market.compare(b.Market); c != 0)
        return c < 0 ? -1 : 1;
    const bool aOpen = a.Bound < 0, bOpen = b.Bound < 0;
    if (aOpen || bOpen)
        return aOpen == bOpen ? 0 : (aOpen ? 1 : -1);
    if (a.Bound == b.Bound)
        return 0;
    return a.Bound < b.Bound ? -1 : 1;
}

std::vector<CTickSizeRow> TickRowsInOrder(const tvl::cache::OrderedMap<std::string, std::vector<CTickSizeRow>>& table)
{
    std::vector<CTickSizeRow> rows;
    for (const auto& [market, bands] : table)
        rows.insert(rows.end(), bands.begin(), bands.end());
    std::stable_sort(rows.begin(), rows.end(),
                     [](const CTickSizeRow& a, const CTickSizeRow& b) { return CompareTickRows(a, b) < 0; });
    return rows;
}

std::string TickCellText(const CTickSizeRow& row, int column, const std::string& decimalSep,
                         const std::string& thousandSep)
{
    switch (column) {
    case 0: return row.Market;
    case 1:
        if (row.Bound < 0)
            return GuiResText(7472, "and above");
        return tvl::frames::FormatDecimal(row.Bound, 0, 6, true, decimalSep, thousandSep);
    case 2: return tvl::frames::FormatDecimal(row.Tick, 0, 6, true, decimalSep, thousandSep);
    default: return {};
    }
}

} // namespace tvl::dialogs
