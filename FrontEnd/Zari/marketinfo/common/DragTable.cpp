// Dragging a market window's selected rows out as one text payload.
#include "FrontEnd/Zari/marketinfo/common/DragTable.h"

#include "gui/controls/TextDrag.h"

#include <QKeyEvent>

namespace tvl::marketinfo {

CDragTable::CDragTable(QWidget* parent) : QTableView(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

void CDragTable::startDrag(Qt::DropActions)
{
    StartTextDrag(*this, DragText ? DragText() : std::string());
}

void CDragTable::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backtab && BackTab) {
        BackTab();
        return;
    }
    QTableView::keyPressEvent(e);
}

} // namespace tvl::marketinfo
