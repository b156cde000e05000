// How one list cell is painted: the colour rule of order and trade cells (theme, list, status and
// flags in, text colour, highlight, font and owner-painted cell out) and the cancel cell's state.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

class CTmOrderRow;
class CTmTradeRow;

namespace tvl::monitor {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The seven colours of a theme.
struct ThemeColors {
    Rgb even, odd, text, grid, buy, sell, shortSell;
};
ThemeColors ThemeFor(int theme);
inline bool IsLightTheme(int theme) { return theme == 7 || theme == 11; }

enum class CellFont { List, ItalicInverted, Bold };
enum class CellOwnerPaint { None, CancelButton, ExpandBox, LegConnector, FirstColumn };

// What the painter needs beside the row.
struct CellPaintInput {
    int theme = 100;
    int list = 0;
    int columnId = -1;          // the id shown in the cell's column; -1 for column 0 and the filler
    bool firstColumn = false;   // the cell is column 0
    bool selected = false;
    bool frameActive = true;
    bool alwaysHilite = false;
    bool colorPartial = false;
    bool colorBySide = false;
    bool oddRow = false;
    char stationType = 0;       // the login's station type
    std::string today;          // "YYYYMMDD"
    Rgb partialColor{255, 255, 128};
    // The shell's status colour of an order for the theme; null keeps the theme's text colour.
    Rgb (*statusColor)(int status, int theme) = nullptr;
};

struct CellPaint {
    Rgb text;
    Rgb background;
    bool highlight = false;  // system highlight colours in place of text and background
    CellFont font = CellFont::List;
    CellOwnerPaint owner = CellOwnerPaint::None;
};

CellPaint OrderCellPaint(const CTmOrderRow& row, const CellPaintInput& in);
CellPaint TradeCellPaint(const CTmTradeRow& row, const CellPaintInput& in);

// The cancel cell of an open, non-leg order.
enum class CancelCellState { Hover, OrangePending, Red, RecentlySent };
struct CancelCellLook {
    Rgb fill, borderTopLeft, borderBottomRight, cross;
};
// At least 10 seconds between the order's UpdateTime ("YYYYMMDDHHMMSS" or "HHMMSS" of today, in the
// server's time) and now (the server's time as time_t, read as UTC); true for a row without item.
bool PendingTooLong(const CTmOrderRow& row, std::time_t serverNow);
CancelCellState CancelState(const CTmOrderRow& row, bool hover, bool orangeCxl, std::time_t serverNow);
CancelCellLook CancelLook(CancelCellState state, Rgb cxlColor);

} // namespace tvl::monitor
