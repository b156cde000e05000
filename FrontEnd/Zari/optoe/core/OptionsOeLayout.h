// The arithmetic of the options window's layout: where the book grids start below the shown bars,
// the two side grids' widths, the right-button click rule and a grid column moved by the trader.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace tvl::optoe {

// The bars in their stacking order, with their heights (the hotkey bar is 23 per row).
struct BarsShown {
    bool Series = false, OptionPanel = false, UnderlyingPanel = false, Greeks = false, OrderBar = false,
         ExtraFields = false, DeskOrders = false, HotkeyButtons = false;
    int HotkeyRows = 1;
};
// The window's "OptionalBars" switches (1 series, 2 underlying panel, 3 order bar, 4 extra fields,
// 5 book grids, 6 hotkey buttons, 7 greeks, 8 option panel, 9 desk orders) as stacked bars.
BarsShown StackOf(const std::array<bool, 9>& bars, int hotkeyRows);

// The y of the grids: the first bar at 3, each shown bar below the one before, then 2 more.
int GridTop(const BarsShown& b);

struct GridPlace {
    int X = 0, Width = 0;
};
// The bid and ask grids side by side in a client `width` wide; halfScroll is half a scroll bar's
// width while the scroll bars show, else 0.
std::array<GridPlace, 2> SideGrids(int width, int halfScroll);

// A right-button release within the 3-pixel rectangle of its press is a click (the menu opens);
// farther away it was a drag of the window.
bool IsRightClick(int pressX, int pressY, int releaseX, int releaseY);

// The column at `from` taken out and put in at `to`, one less when `to` lies right of `from`;
// false (nothing changed) for a position outside the set.
bool MoveColumn(std::vector<int>& columns, int from, int to);

// The side with fewer display rows gets empty ones (id 0) until both sides have as many.
void BalanceDisplayRows(std::vector<std::uint32_t>& bid, std::vector<std::uint32_t>& ask);

} // namespace tvl::optoe
