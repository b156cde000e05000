// A filter condition taken from a right-clicked cell: the cell's text (abbreviated sides spelled
// out), the record time the column shows as its date and time, and the value by the column's kind.
#pragma once
#include <string>

class CFilterItem;
class CTmOrderRow;
class CTmTradeRow;

namespace tvl::monitor {

class CSingleMonitorModel;

// The full order side text for an abbreviated one (the cell of column 5).
std::string ExpandOrderSideText(const std::string& text, const CSingleMonitorModel& model);

// Fills item for the cell of the column: kind is the filter's column kind. False, with the item
// untouched, when the cell's text is empty.
bool FillFilterFromCell(CFilterItem& item, int kind, int columnId, const std::string& cellText,
                        const CTmOrderRow* order, const CTmTradeRow* trade, bool abbrevSide,
                        const CSingleMonitorModel& model);

} // namespace tvl::monitor
