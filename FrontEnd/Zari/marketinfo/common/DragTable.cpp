// Dragging a market window's selected rows out as one text payload.
#include "FrontEnd/Zari/marketinfo/common/DragTable.h"

#include <QDrag>
#include <QKeyEvent>
#include <QMimeData>

namespace tvl::marketinfo {

CDragTable::CDragTable(QWidget* parent) : QTableView(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

void CDragTable::startDrag(Qt::DropActions)
{
    const std::string payload = DragText ? DragText() : std::string();
    if (payload.empty())
        return;
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(payload));
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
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
