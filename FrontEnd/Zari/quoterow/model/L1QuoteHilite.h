// How the Level 1 quote bar and the algo quote strip colour their one row: the highlight settings,
// the row marks, the row and cell rules by column, the frames around changed cells, column 12's icons.
#pragma once
#include <cstdint>
#include <vector>

class CSwRow;

struct L1Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const L1Rgb&) const = default;
};

// The keys of the quote-list template section "StockWatch-0", with their defaults.
struct CL1HiliteSettings {
    int HiliteType = 3, Hilite = 3, BasedOn = 3, HiliteDuration = 0;
    bool FiniteHilite = false, HiliteSymbol = false, HiliteLast = false, HiliteBidAsk = true, HiliteHiLow = false;
    bool HiliteAlerts = false, HiliteBuy = false, HiliteSell = false, HiliteOpgInd = false, HiliteBuyDay = false,
         HiliteSellDay = false;
};
// Missing keys keep the defaults above.
CL1HiliteSettings ReadL1HiliteSettings(const char* file);

struct CL1CellColours {
    L1Rgb Text{230, 230, 230};
    L1Rgb Back{24, 24, 24};
    bool operator==(const CL1CellColours&) const = default;
};

// The colours of one cell of the bar (columns 0 to 26).
CL1CellColours L1QuoteCellColours(const CSwRow& row, int column, const CL1HiliteSettings& s);

// A one-colour frame the bar draws over a cell after painting (column -1: around the whole row).
struct CL1CellFrame {
    int Column = -1;
    L1Rgb Colour;
    bool operator==(const CL1CellFrame&) const = default;
};
std::vector<CL1CellFrame> L1QuoteFrames(const CSwRow& row, const CL1HiliteSettings& s);

// The icons of column 12, left to right, each only when its condition holds.
enum class L1Icon { News, Alert, Imbalance1, Imbalance2, Imbalance3, Imbalance7, Day1, Day2, Day3, Day7, Third1,
                    Third3, Third7, Opening1, Opening3 };
std::vector<L1Icon> L1RowIcons(const CSwRow& row);

// The once-a-second count-down of the row's highlight counters; true when one reached 0 (redraw).
bool L1HiliteTick(CSwRow& row, const CL1HiliteSettings& s);

// A click on a 14-pixel slot of column 12 (0 the first): the news slot while the row's news flag is
// set clears it; then the alert slot while its alert flag is set clears that; any other slot, when
// the row has an indication code, sets all bits of each code that is not 0 (7; 3 for the opening
// indication). The answer says which window the click opens.
enum class L1IconClick { None, News, Alerts, Imbalance };
L1IconClick L1ClickIconSlot(CSwRow& row, int slot);
