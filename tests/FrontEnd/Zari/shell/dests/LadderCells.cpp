// The cell helpers of the destination live tests.
#include "tests/FrontEnd/Zari/shell/dests/LadderCells.h"

#include "gui/grid/GridCtrl.h"

namespace tvltest {

bool CellCentre(CGridCtrl* grid, int row, int col, QPoint& at)
{
    QRect r;
    // On this early return the output point is untouched; when the final viewport test fails, it
    // already holds the off-screen centre.
    if (!grid || !grid->GetCellRect(row, col, &r) || r.isEmpty())
        return false;
    at = r.center();
    return grid->viewport()->rect().contains(at);
}

std::string CellText(const CGridCtrl* grid, int row, int col)
{
    // A null grid or an index past the end gives empty text, so callers can poll.
    return grid && row < grid->GetRowCount() && col < grid->GetColumnCount() ? grid->GetItemText(row, col) : std::string();
}

QWidget* Viewport(CGridCtrl* grid) { return grid ? grid->viewport() : nullptr; }

} // namespace tvltest
