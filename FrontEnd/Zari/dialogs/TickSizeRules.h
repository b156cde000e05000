// The tick-size table view's rules without widgets: the bands of every market in display order and
// the text and shading of each cell.
#pragma once
#include "FrontEnd/Zari/cache/BaseCache.h"

#include <string>
#include <vector>

namespace tvl::dialogs {

// Three-way comparison of two bands: market codes ordinally, then by upper price with the unbounded
// band last. Equal bands compare 0, so sorting by it is a strict weak order.
int CompareTickRows(const CTickSizeRow& a, const CTickSizeRow& b);

// Every band of the table, copied, sorted by CompareTickRows (stable for equal bands).
std::vector<CTickSizeRow> TickRowsInOrder(const tvl::cache::OrderedMap<std::string, std::vector<CTickSizeRow>>& table);

// Column 0 market, 1 upper price (text 7472 when unbounded), 2 tick, numbers with 0 to 6 decimals
// and the thousands separator.
std::string TickCellText(const CTickSizeRow& row, int column, const std::string& decimalSep,
                         const std::string& thousandSep);

// Rows of market "JP" are shown on a dark text background.
inline bool IsDarkTickRow(const CTickSizeRow& row) { return row.Market == "JP"; }

} // namespace tvl::dialogs
