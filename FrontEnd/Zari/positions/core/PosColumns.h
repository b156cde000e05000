// The 90 columns of the position list as one table: title, alignment, what a cell shows and when,
// its sort and filter value, its text colour, its total, and the row comparison of the sort.
#pragma once
#include <string>
#include <vector>

#include "FrontEnd/Zari/positions/core/PosTexts.h"
#include "FrontEnd/Zari/records/PosRow.h"

namespace tvl::positions {

constexpr int kColumnCount = 90;
// List column 0 is a hidden leading column, 1..90 show ids 0..89, 91 is the filler.
constexpr int kListColumns = 92;

enum class PosColour { Text, Long, Short, Positive, Negative };

struct ColumnOptions {
    bool expAbs = false;
    bool accountDetail = false;  // the station may see account groups and the locate broker
    bool colorRow = false;
    int colorRowBy = 0;
};

// The header text of a column: its language text, or its literal title.
std::string ColumnTitle(int id, const IPosTexts& texts);
// 0 left, 1 centre, 2 right.
int ColumnAlign(int id);
// The default width: 60 for ids 0..7, 0 (hidden) for the others.
int DefaultColumnWidth(int id);

// The cell text; empty for a separator row, an id outside 0..89 or an unmet condition.
std::string CellText(const CPosRow& row, int id, const IPosTexts& texts, const ColumnOptions& opt);
// The sort and filter value; 0 without a position record and for text columns.
double CellValue(const CPosRow& row, int id, bool expAbs);
PosColour CellColour(const CPosRow& row, int id, const ColumnOptions& opt);
// Text columns compare these texts.
bool IsTextColumn(int id);
const std::string& CellString(const CPosRow& row, int id);
// Bid size, "x", ask size, drawn over column 42; empty without bid and ask data or quote key.
std::string CompositeSizeText(const CPosRow& row, const IPosTexts& texts);
// The part of the composite size text before the "x".
std::string CompositeBidText(const CPosRow& row, const IPosTexts& texts);

// The totalled-columns list up to its first negative entry (at most 91 entries).
bool IsTotalColumn(int id, const std::vector<int>& totalCols);
// The totals row's text for a totalled id; empty for an id without a total.
std::string TotalText(const CPosRow& totals, int id, const IPosTexts& texts, const ColumnOptions& opt,
                      const std::vector<int>& totalCols);

// The sort's comparison: s (1 ascending, -1 descending) for a > b, -s for a < b, 0 for equal. Flat
// rows (value 0) of Position and DayNetQty go last in both directions and equal each other, so the
// order is a strict weak one; a row without a quote record counts as 0 in a quote column.
int CompareRows(const CPosRow& a, const CPosRow& b, int id, bool ascending, bool expAbs);

} // namespace tvl::positions
