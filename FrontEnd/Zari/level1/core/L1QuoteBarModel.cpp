// The Level 1 quote bar's cells and columns without Qt: what a repaint changed, and the columns'
// order and widths as the bar's header keeps them.
#include "FrontEnd/Zari/level1/core/L1QuoteBarModel.h"

#include <algorithm>
#include <utility>

#include "FrontEnd/Zari/quoterow/model/SwRow.h"

// Keeps the state of the last repaint, so that each Set call can answer which cells and drawings
// differ from the call before. A column has a logical number, which indexes Cells, Widths and
// Hidden, and a visual place, which indexes Order. Moving a section only permutes Order;
// positions, length and hit tests are summed from Width, where a hidden column counts 0.
// SetupColumns takes order and widths from the window settings and SaveColumnState writes them
// back.
L1CellAlign L1QuoteCellAlign(int column)
{
    if (column == 0 || column == 12 || column == 14 || column == 15)
        return L1CellAlign::Left;
    return column == 5 ? L1CellAlign::Centre : L1CellAlign::Right;
}

CL1QuoteBarModel::CL1QuoteBarModel(int defaultWidth)
{
    Widths.fill(defaultWidth);
    for (int c = 0; c < kL1ListColumns; ++c)
        Order[static_cast<std::size_t>(c)] = c;
}

CL1QuoteBarChanges CL1QuoteBarModel::Set(const CSwRow& row, const CL1QuoteFormat& fmt, const CL1HiliteSettings& hilite)
{
    CL1QuoteBarChanges changes;
    DragSymbol = row.Symbol;
    // The first call reports each cell as changed, even one that equals the default empty cell.
    const bool first = !Filled;
    for (int c = 0; c < kL1ListColumns; ++c) {
        Cell& cell = Cells[static_cast<std::size_t>(c)];
        // Columns from kL1QuoteColumns up carry colours but no text.
        if (c < kL1QuoteColumns) {
            std::string text = L1QuoteCellText(row, c, fmt);
            if (first || text != cell.Text) {
                cell.Text = std::move(text);
                changes.Texts.set(static_cast<std::size_t>(c));
            }
        }
        const CL1CellColours colours = L1QuoteCellColours(row, c, hilite);
        if (first || !(colours == cell.Colours)) {
            cell.Colours = colours;
            changes.Colours.set(static_cast<std::size_t>(c));
        }
    }
    Filled = true;
    std::vector<L1Icon> icons = L1RowIcons(row);
    std::vector<CL1CellFrame> frames = L1QuoteFrames(row, hilite);
    const std::array<std::array<unsigned, 10>, 2> tickRows{row.BidTicks, row.AskTicks};
    const bool hasSymbol = !row.Symbol.empty();
    // The comparisons must come before the assignments below, which overwrite the old state they
    // read.
    changes.Icons = icons != Icons;
    changes.Ticks = hasSymbol != HasSymbol || Ticks != row.LastTicks || TickRows != tickRows;
    changes.Frames = frames != Frames;
    Icons = std::move(icons);
    Frames = std::move(frames);
    HasSymbol = hasSymbol;
    Ticks = row.LastTicks;
    TickRows = tickRows;
    return changes;
}

int CL1QuoteBarModel::VisualIndex(int column) const
{
    for (int v = 0; v < kL1ListColumns; ++v)
        if (Order[static_cast<std::size_t>(v)] == column)
            return v;
    return -1;
}

void CL1QuoteBarModel::MoveSection(int from, int to)
{
    if (from < 0 || to < 0 || from >= kL1ListColumns || to >= kL1ListColumns || from == to)
        return;
    const int moved = Order[static_cast<std::size_t>(from)];
    // With Order 0 1 2 3, a move from 0 to 2 gives 1 2 0 3 and one from 2 to 0 gives 2 0 1 3. The
    // ranges overlap, so the copy runs forward for a shift to the left and backward for a shift to
    // the right.
    if (from < to)
        std::copy(Order.begin() + from + 1, Order.begin() + to + 1, Order.begin() + from);
    else
        std::copy_backward(Order.begin() + to, Order.begin() + from, Order.begin() + from + 1);
    Order[static_cast<std::size_t>(to)] = moved;
}

int CL1QuoteBarModel::Position(int column) const
{
    int x = 0;
    for (int v = 0; v < kL1ListColumns; ++v) {
        const int c = Order[static_cast<std::size_t>(v)];
        if (c == column)
            return x;
        x += Width(c);
    }
    return x;
}

int CL1QuoteBarModel::Length() const
{
    int x = 0;
    for (int c = 0; c < kL1ListColumns; ++c)
        x += Width(c);
    return x;
}

int CL1QuoteBarModel::VisualIndexAt(int x) const
{
    if (x < 0)
        return -1;
    int left = 0;
    for (int v = 0; v < kL1ListColumns; ++v) {
        const int w = Width(Order[static_cast<std::size_t>(v)]);
        // A column of width 0 cannot be hit: with widths 50, 0 and 30, x = 50 answers place 2.
        if (w > 0 && x < left + w)
            return v;
        left += w;
    }
    return -1;
}

void CL1QuoteBarModel::SetupColumns(const CL1WindowSettings& s)
{
    for (int c = 0; c < kL1QuoteColumns; ++c) {
        // Width 0 hides the column but leaves its stored width alone, ready for when it is shown
        // again.
        Hidden[static_cast<std::size_t>(c)] = s.ColWidths[static_cast<std::size_t>(c)] == 0;
        if (s.ColWidths[static_cast<std::size_t>(c)] > 0)
            Widths[static_cast<std::size_t>(c)] = s.ColWidths[static_cast<std::size_t>(c)];
    }
    // Places are filled from left to right. As long as no column is listed twice, each move comes
    // from this place or further right and leaves the settled places alone.
    for (int visual = 0; visual < kL1QuoteColumns; ++visual) {
        const int logical = s.Columns[static_cast<std::size_t>(visual)];
        if (logical >= 0 && logical < kL1QuoteColumns)
            MoveSection(VisualIndex(logical), visual);
    }
    Widths[kL1QuoteColumns] = 70;
}

void CL1QuoteBarModel::SaveColumnState(CL1WindowSettings& s) const
{
    for (int visual = 0; visual < kL1ListColumns; ++visual)
        s.Columns[static_cast<std::size_t>(visual)] = Order[static_cast<std::size_t>(visual)];
    // A hidden column is saved as 0, which SetupColumns reads back as hidden.
    for (int c = 0; c < kL1QuoteColumns; ++c)
        s.ColWidths[static_cast<std::size_t>(c)] = Width(c);
}

void CL1QuoteBarModel::ShareWidth(int innerWidth)
{
    // A hidden column's share is not spread over the others.
    const std::array<int, 9> widths = L1DefaultColumnWidths(innerWidth);
    for (int c = 0; c < 9; ++c)
        if (!Hidden[static_cast<std::size_t>(c)])
            Widths[static_cast<std::size_t>(c)] = widths[static_cast<std::size_t>(c)];
}

void CL1QuoteBarModel::ResetColumnWidths(int innerWidth)
{
    ShareWidth(innerWidth);
    for (int c = 9; c < kL1QuoteColumns; ++c)
        if (!Hidden[static_cast<std::size_t>(c)])
            Widths[static_cast<std::size_t>(c)] = 70;
}
