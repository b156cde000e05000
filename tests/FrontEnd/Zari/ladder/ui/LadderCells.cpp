// Where a ladder cell is on the screen, for tests that click it.
#include "tests/FrontEnd/Zari/ladder/ui/LadderCells.h"

#include <QFontMetrics>

#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "gui/grid/GridCtrl.h"

namespace tvltest {

bool LadderCellCentre(tvl::ladder::CDomeView* view, int row, int kind, QWidget*& viewport, QPoint& centre) {
    CGridCtrl* g = view->LadderGrid();
    if (g == nullptr)
        return false;
    // Scrolling comes before the rectangle is asked for, since a scroll moves the cell within the
    // viewport. On a false return both output arguments are left as they were.
    g->EnsureVisible(row, 0);
    QRect r;
    if (!g->GetCellRect(row, view->LadderColumn(kind), &r))
        return false;
    viewport = g->viewport();
    centre = r.center();
    return true;
}

std::string LadderCellText(tvl::ladder::CDomeView* view, int row, int kind) {
    CGridCtrl* g = view->LadderGrid();
    return g == nullptr ? std::string() : g->GetItemText(row, view->LadderColumn(kind));
}

bool FitsLadderColumn(tvl::ladder::CDomeView* view, int kind, const std::string& text) {
    CGridCtrl* g = view->LadderGrid();
    // A negative column means the kind is not among the ladder's columns.
    if (g == nullptr || view->LadderColumn(kind) < 0)
        return false;
    QFont bold = g->font();
    bold.setBold(true);
    // The 8 pixels stand for the cell's margins on both sides together.
    return QFontMetrics(bold).horizontalAdvance(QString::fromStdString(text)) + 8 <= g->GetColumnWidth(view->LadderColumn(kind));
}

std::string BookCellText(tvl::ladder::CDomeView* view, bool bid, int row, int kind) {
    CGridCtrl* g = bid ? view->BidGrid() : view->AskGrid();
    // In the book grids the kind is itself the column index. Row and kind must not be negative.
    if (g == nullptr || row >= g->GetRowCount() || kind >= g->GetColumnCount())
        return {};
    return g->GetItemText(row, kind);
}

QWidget* LadderViewport(tvl::ladder::CDomeView* view)
{
    // Call this only in the ladder layout; in the book layout LadderGrid() returns null.
    return view->LadderGrid()->viewport();
}

} // namespace tvltest
