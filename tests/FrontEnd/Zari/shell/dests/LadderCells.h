// Where a ladder grid shows a cell and what it holds, from a translation unit of its own: the
// grid's message names clash with the platform layer's that the shell's headers bring.
#pragma once
#include <QPoint>

#include <string>

class CGridCtrl;
class QWidget;

namespace tvltest {

// The centre of the cell in the grid's viewport; false when the grid does not show it.
bool CellCentre(CGridCtrl* grid, int row, int col, QPoint& at);
std::string CellText(const CGridCtrl* grid, int row, int col);
// The widget that takes the grid's mouse events.
QWidget* Viewport(CGridCtrl* grid);

} // namespace tvltest
