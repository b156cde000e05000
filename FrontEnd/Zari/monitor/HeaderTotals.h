// The header tip over a column: totals of the selected rows (quantity, leaves, executed, average
// price) as the column asks for them, empty with fewer than two rows selected.
#pragma once
#include <string>
#include <vector>

class CTmOrderRow;
class CTmTradeRow;

namespace tvl::monitor {

class IMonitorTexts;

// rows: the selected list items of the current list; columnId: the id under the cursor;
// avgDecimals: the average-price decimals. At most 80 characters.
std::string HeaderTipText(int list, const std::vector<const void*>& rows, int columnId, const IMonitorTexts& texts,
                          int avgDecimals);

} // namespace tvl::monitor
