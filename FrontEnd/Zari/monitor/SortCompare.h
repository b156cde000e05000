// The monitor's row comparison for every sortable column of the order and trade lists; a strict
// weak order, so any sort algorithm may use it.
#pragma once
#include <cstdint>
#include <string>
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

// A row's value in the sorted column, taken out once so that sorts compare values, not rows: a
// text, a number, a whole number (quantities, characters by code unit, flags as 0 and 1), or a
// text with the record id after it (the time columns). Every comparison below is made of these.
struct SortKey {
    std::string text;
    // The text's first eight bytes, most significant first and zero-filled: most texts are ordered
    // by this one number, without reading the text itself.
    std::uint64_t head = 0;
    double num = 0.0;
    long long whole = 0;
};
// How a column's keys compare; None: the column does not sort (or the row has no record).
enum class SortKeyKind : std::uint8_t { None, Text, TextThenWhole, Number, Whole };

// The row's value in info's column into key. Rows are CTmOrderRow on the order lists and
// CTmTradeRow on the trade lists.
SortKeyKind SortKeyOf(const void* row, const SortInfo& info, const IMonitorTexts& texts, SortKey& key);
// Negative when a comes first in that order; numbers compare NaN first and equal to itself.
int CompareSortKeys(SortKeyKind kind, const SortKey& a, const SortKey& b, bool ascending);

// Negative when row 1 comes first. Rows are CTmOrderRow on the order lists and CTmTradeRow on the
// trade lists; no info, a null row, a row without record or an unsortable id give 0.
int CompareRows(const void* row1, const void* row2, const SortInfo* info, const IMonitorTexts& texts);
int CompareOrderRows(const CTmOrderRow* a, const CTmOrderRow* b, const SortInfo& info, const IMonitorTexts& texts);
int CompareTradeRows(const CTmTradeRow* a, const CTmTradeRow* b, const SortInfo& info, const IMonitorTexts& texts);

// Sorts rows (stable) in the order CompareRows gives, from keys taken out of the records once; the
// keys in the new order into keysOut when given. False, rows untouched, for a column that does not
// sort or a row without its record (such a row compares equal to every other: only the row
// comparison sorts that list).
bool SortRowsByKeys(std::vector<void*>& rows, const SortInfo& info, const IMonitorTexts& texts,
                    std::vector<SortKey>* keysOut = nullptr);

} // namespace tvl::monitor
