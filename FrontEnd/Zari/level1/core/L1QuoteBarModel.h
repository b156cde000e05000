// The Level 1 quote bar without Qt: each cell's text and colours, the icons, frames and tick strips
// of the last repaint, and the columns' order, widths and hidden marks the bar shows.
#pragma once
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "FrontEnd/Zari/level1/core/L1WindowSettings.h"
#include "FrontEnd/Zari/quoterow/model/L1QuoteHilite.h"

class CSwRow;

// What a repaint changed: the cells whose text or colours are new, and the bar's own drawings.
struct CL1QuoteBarChanges {
    std::bitset<kL1ListColumns> Texts, Colours;
    bool Icons = false, Ticks = false, Frames = false;
};

// The cells' alignment: the symbol, icons and tick strips left, the size centred, the figures right.
enum class L1CellAlign { Left, Centre, Right };
L1CellAlign L1QuoteCellAlign(int column);

class CL1QuoteBarModel {
public:
    explicit CL1QuoteBarModel(int defaultWidth = 100);

    // Texts and colours of the row by the highlight settings, what changed since the last call.
    CL1QuoteBarChanges Set(const CSwRow& row, const CL1QuoteFormat& fmt, const CL1HiliteSettings& hilite);
    struct Cell {
        std::string Text;
        CL1CellColours Colours;
    };
    std::array<Cell, kL1ListColumns> Cells{};
    bool Filled = false;  // whether a repaint has set the cells
    std::vector<L1Icon> Icons;
    std::vector<CL1CellFrame> Frames;
    std::array<unsigned, 10> Ticks{};
    std::array<std::array<unsigned, 10>, 2> TickRows{};
    bool HasSymbol = false;
    std::string DragSymbol;

    // The columns as a header holds them: each logical column's width (kept while hidden) and the
    // logical column at each visual place.
    std::array<int, kL1ListColumns> Widths{};
    std::array<bool, kL1ListColumns> Hidden{};
    std::array<int, kL1ListColumns> Order{};  // visual -> logical
    int MinWidth = 0;  // the header's narrowest section: a narrower width shows as this
    int Width(int column) const
    {
        const auto i = static_cast<std::size_t>(column);
        return Hidden[i] ? 0 : (Widths[i] < MinWidth ? MinWidth : Widths[i]);
    }
    int VisualIndex(int column) const;
    // A section moved from one visual place to another, the others closing up behind it.
    void MoveSection(int from, int to);
    int Position(int column) const;  // the left edge of a shown column
    int Length() const;              // all shown columns
    // The visual place shown at x (-1 past the last column or before the first).
    int VisualIndexAt(int x) const;

    // Order and widths from the settings, as the table's SetupColumns sets them.
    void SetupColumns(const CL1WindowSettings& settings);
    void SaveColumnState(CL1WindowSettings& settings) const;
    // The first nine shown columns share the list's inner width.
    void ShareWidth(int innerWidth);
    // The shown columns back at their default widths.
    void ResetColumnWidths(int innerWidth);
};
