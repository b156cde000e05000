// Bar heights 36, 42, 42, 21, 72, 36, 22 and 23 per hotkey row, stacked from y 3; grids 2 below.
#include "FrontEnd/Zari/optoe/core/OptionsOeLayout.h"

#include <algorithm>

namespace tvl::optoe {

BarsShown StackOf(const std::array<bool, 9>& bars, int hotkeyRows)
{
    BarsShown b;
    b.Series = bars[0];
    b.UnderlyingPanel = bars[1];
    b.OrderBar = bars[2];
    // bars[4], the book grids, is left out on purpose: the grids lie below the stack and add no
    // height to it.
    b.ExtraFields = bars[3];
    b.HotkeyButtons = bars[5];
    b.Greeks = bars[6];
    b.OptionPanel = bars[7];
    b.DeskOrders = bars[8];
    b.HotkeyRows = hotkeyRows;
    return b;
}

int GridTop(const BarsShown& b)
{
    // Only shown bars add height: series, order bar and two hotkey rows give 3 + 36 + 72 + 46 + 2
    // = 159. A shown hotkey bar takes at least one row, even when the row count is 0.
    int y = 3;
    const std::pair<bool, int> stack[] = {
        {b.Series, 36},      {b.OptionPanel, 42}, {b.UnderlyingPanel, 42}, {b.Greeks, 21},
        {b.OrderBar, 72},    {b.ExtraFields, 36}, {b.DeskOrders, 22},
        {b.HotkeyButtons, std::max(1, b.HotkeyRows) * 23},
    };
    for (const auto& [shown, height] : stack)
        if (shown)
            y += height;
    return y + 2;
}

std::array<GridPlace, 2> SideGrids(int width, int halfScroll)
{
    // The grids keep a gap of 2 between them. Width 400 with halfScroll 8 gives the bid 0 to 191
    // and the ask 207 wide from 193, ending at 400; the ask is wider by the full scroll bar.
    const int half = width / 2;
    return {GridPlace{0, half - halfScroll - 1}, GridPlace{half - halfScroll + 1, half + halfScroll - 1}};
}

bool IsRightClick(int pressX, int pressY, int releaseX, int releaseY)
{
    // The rectangle reaches 3 pixels either way; its right and bottom edges lie outside it.
    return releaseX >= pressX - 3 && releaseX < pressX + 3 && releaseY >= pressY - 3 && releaseY < pressY + 3;
}

bool MoveColumn(std::vector<int>& columns, int from, int to)
{
    const int n = static_cast<int>(columns.size());
    // `to` is an insertion point, so n is allowed and means behind the last column.
    if (from < 0 || from >= n || to < 0 || to > n)
        return false;
    const int id = columns[static_cast<std::size_t>(from)];
    columns.erase(columns.begin() + from);
    // Taking the column out moves everything right of it one place left, hence the minus one: in
    // A, B, C, D a move from 1 to 3 gives A, C, B, D.
    const int at = std::min(to > from ? to - 1 : to, n - 1);
    columns.insert(columns.begin() + at, id);
    return true;
}

void BalanceDisplayRows(std::vector<std::uint32_t>& bid, std::vector<std::uint32_t>& ask)
{
    // Growing to the larger count means that resize never cuts rows off either side.
    const std::size_t n = std::max(bid.size(), ask.size());
    bid.resize(n, 0u);
    ask.resize(n, 0u);
}

} // namespace tvl::optoe
