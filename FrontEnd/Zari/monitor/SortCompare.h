// The monitor's row comparison for every sortable column of the order and trade lists; a strict
// weak order, so any sort algorithm may use it.
#pragma once
#include <vector>

class CTmOrderRow;
class CTmTradeRow;

namespace tvl::monitor {

class IMonitorTexts;

struct SortInfo {
    int columnId = -1;
    bool ascending = true;
    int list = 0;            // 0, 1, 4 order rows; 2, 3 trade rows
    bool abbrevSide = false;
};

// Negative when row 1 comes first. Rows are CTmOrderRow on the order lists and CTmTradeRow on the
// trade lists; no info, a null row, a row without record or an unsortable id give 0.
int CompareRows(const void* row1, const void* row2, const SortInfo* info, const IMonitorTexts& texts);
int CompareOrderRows(const CTmOrderRow* a, const CTmOrderRow* b, const SortInfo& info, const IMonitorTexts& texts);
int CompareTradeRows(const CTmTradeRow* a, const CTmTradeRow* b, const SortInfo& info, const IMonitorTexts& texts);

// Sorts order rows (stable) by the symbol or the price column from keys taken out of the records
// once, in the order CompareRows gives; false, rows untouched, for any other column or list, or a row
// without its record.
bool SortRowsByKeys(std::vector<void*>& rows, const SortInfo& info);

} // namespace tvl::monitor
