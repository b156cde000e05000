// The open-baskets grid's cells and columns.
#include "FrontEnd/Zari/basket/BasketTopColumns.h"

#include "platform/core/Format.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace tvl::basket {

// Turns a basket's fields into grid cells and turns the column settings to and from text, keyed by
// a kind from 0 to 11. TopCellText gives the text that CompareTopCells takes back for a sort, so a
// change of format in one must still be read by the other. The parse and format functions are two
// ends of one form: numbers parted by single spaces, in column order.
bool TopKindRightAligned(int kind) { return (kind >= 1 && kind <= 8) || kind == 11; }

std::string TopCellText(const CTemplate& b, int kind)
{
    switch (kind) {
    case 0: return b.Name;
    case 1: return Format("%d", b.LineCount);
    case 2: return Format("%.2lf", b.QtyTotal);
    case 3: return Format("%lld", b.SharesTotal);
    case 4: return b.Multiplier;
    case 5: return b.Percent;
    case 6: return Format("%.2lf", b.ValueLast);
    case 7: return Format("%.2lf", b.ValueBid);
    case 8: return Format("%.2lf", b.ValueAsk);
    case 9: return b.IndexKind;
    case 10: return b.IndexSymbol;
    case 11: return b.Divisor;
    default: return {};
    }
}

bool TopCellMarked(const CTemplate& b, int kind) { return b.QuoteMissing && kind >= 6 && kind <= 8; }

// A kind outside the table makes all cells equal. The numeric texts of kinds 4, 5 and 11 go
// through strtod, so an empty one sorts as 0.
int CompareTopCells(const std::string& a, const std::string& b, int kind)
{
    if (kind < 0 || kind >= kTopKinds)
        return 0;
    auto sign = [](auto x, auto y) { return x < y ? -1 : x > y ? 1 : 0; };
    if (kind == 0 || kind == 9 || kind == 10)
        return sign(a.compare(b), 0);
    if (kind <= 3)
        return sign(std::atoi(a.c_str()), std::atoi(b.c_str()));
    return sign(std::strtod(a.c_str(), nullptr), std::strtod(b.c_str(), nullptr));
}

std::vector<TopColumn> ParseTopColumns(const std::string& kinds, const std::string& widths)
{
    std::vector<TopColumn> columns(kTopKinds);
    for (int i = 0; i < kTopKinds; ++i)
        columns[static_cast<std::size_t>(i)].kind = i;
    std::istringstream k(kinds), w(widths);
    int value = 0;
    // Reading stops at the first entry that is not a number, and the columns from there on keep
    // their defaults.
    for (std::size_t i = 0; i < columns.size() && k >> value; ++i)
        if (value >= 0 && value < kTopKinds)
            columns[i].kind = value;
    // A negative width is passed over but uses up its place: "80 -5 90" gives 80, 70 and 90.
    for (std::size_t i = 0; i < columns.size() && w >> value; ++i)
        if (value >= 0)
            columns[i].width = value;
    return columns;
}

std::string FormatTopKinds(const std::vector<TopColumn>& columns)
{
    std::string text;
    for (const TopColumn& c : columns)
        text += (text.empty() ? "" : " ") + std::to_string(c.kind);
    return text;
}

std::string FormatTopWidths(const std::vector<TopColumn>& columns)
{
    std::string text;
    for (const TopColumn& c : columns)
        text += (text.empty() ? "" : " ") + std::to_string(c.width);
    return text;
}

void MoveTopColumn(std::vector<TopColumn>& columns, int from, int to)
{
    const int n = static_cast<int>(columns.size());
    if (from < 0 || from >= n || to < 0 || to > n)
        return;
    const TopColumn moved = columns[static_cast<std::size_t>(from)];
    columns.erase(columns.begin() + from);
    // The erase moved every later gap one place left. Dragging column 1 to gap 4 therefore inserts
    // at 3, between the old columns 3 and 4.
    const int at = to > from ? to - 1 : to;
    columns.insert(columns.begin() + std::min(at, n - 1), moved);
}

} // namespace tvl::basket
