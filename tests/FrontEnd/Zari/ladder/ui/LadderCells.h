// Where a ladder cell is on the screen, for tests that click it; kept apart from the shell's
// headers, whose window-message names the grid's own headers declare differently.
#pragma once
#include <QPoint>
#include <string>

class QWidget;

namespace tvl::ladder {
class CDomeView;
}

namespace tvltest {

// Scrolls the ladder grid to the row and gives the centre of the row's cell of a column kind in
// the grid's viewport, which it hands back too; false when the cell is not on the grid.
bool LadderCellCentre(tvl::ladder::CDomeView* view, int row, int kind, QWidget*& viewport, QPoint& centre);
// The ladder grid's viewport, where its rows are painted.
QWidget* LadderViewport(tvl::ladder::CDomeView* view);
// The text the row's cell of a column kind shows.
std::string LadderCellText(tvl::ladder::CDomeView* view, int row, int kind);
// The text of a book list's cell (the book layout's bid or ask grid); empty past its rows.
std::string BookCellText(tvl::ladder::CDomeView* view, bool bid, int row, int kind);
// Whether a text fits the column of a kind in the ladder's bold font, with the cell's margins.
bool FitsLadderColumn(tvl::ladder::CDomeView* view, int kind, const std::string& text);

} // namespace tvltest
