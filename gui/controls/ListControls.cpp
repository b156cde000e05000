// Date-time, tree, drag-list and fixed-list behaviours.
#include "gui/controls/ListControls.h"

#include "gui/skin/Skin.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QPainter>

// Gives the date-time edit and stock item views their own painting, row dragging and column rules.
// In the drag list, a drag move keeps the row under the pointer as the insert mark, painting lays
// the mark over the rows, and a drop clears it and moves the current row. The fixed list sets its
// header mode again when its column count changes, and reports a resize only while it holds items.
CTvlDateTimeCtrl::CTvlDateTimeCtrl(QWidget* parent) : QDateTimeEdit(parent)
{
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] { repaint(); });
}

void CTvlTreeCtrl::drawBranches(QPainter* p, const QRect& rect, const QModelIndex& index) const
{
    if (!IsSkinned()) {
        QTreeWidget::drawBranches(p, rect, index);
        return;
    }
    if (!model()->hasChildren(index))
        return;
    // The button takes the last indentation-wide strip of the branch area: with a right edge of 39
    // and an indentation of 20, x runs from 20 to 39.
    const QRect btn(rect.right() - indentation() + 1, rect.top(), indentation(), rect.height());
    p->fillRect(btn, ColorRefToQColor(SkinPalette::Window));
    p->setPen(ColorRefToQColor(SkinPalette::Text));
    const int X = btn.center().x(), Y = btn.center().y();
    if (isExpanded(index)) {
        for (int i = 0; i < 6; ++i)
            p->drawLine(X - 3 + i, Y + 3 - i, X + 3, Y + 3 - i);
    } else {
        const QPoint tri[3] = {{X - 2, Y - 5}, {X + 2, Y - 1}, {X - 2, Y + 3}};
        p->drawPolygon(tri, 3);
    }
}

CDragCheckListBox::CDragCheckListBox(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(false); // the insert mark is drawn by the list itself
}

bool CDragCheckListBox::MoveItem(int source, int dest)
{
    if (source < 0 || dest < 0 || dest == source || dest == source + 1 || source >= count())
        return false;
    QListWidgetItem* it = takeItem(source);
    // Taking the item out shifts the later rows up by one, so a move down goes in at dest - 1: row
    // 1 moved to 4 is inserted at 3, still above the old row 4.
    insertItem(source < dest ? dest - 1 : dest, it);
    setCurrentItem(it);
    return true;
}

void CDragCheckListBox::dragMoveEvent(QDragMoveEvent* e)
{
    QListWidget::dragMoveEvent(e);
    const QModelIndex idx = indexAt(e->position().toPoint());
    const int mark = idx.isValid() ? idx.row() : -1;
    if (mark != m_nInsertMark) {
        m_nInsertMark = mark;
        viewport()->update();
    }
    // Set after the base class has run, so this answer replaces its own.
    if (mark < 0)
        e->ignore();
    else
        e->acceptProposedAction();
}

void CDragCheckListBox::dragLeaveEvent(QDragLeaveEvent* e)
{
    QListWidget::dragLeaveEvent(e);
    m_nInsertMark = -1;
    viewport()->update();
}

void CDragCheckListBox::dropEvent(QDropEvent* e)
{
    m_nInsertMark = -1;
    viewport()->update();
    const QModelIndex idx = indexAt(e->position().toPoint());
    MoveItem(currentRow(), idx.isValid() ? idx.row() : -1);
    // Were a move reported, the view that started the drag would remove its selected rows
    // afterwards, and the moved item with them.
    e->setDropAction(Qt::IgnoreAction); // the move is done here, not by the model
    e->accept();
}

void CDragCheckListBox::paintEvent(QPaintEvent* e)
{
    QListWidget::paintEvent(e);
    if (m_nInsertMark < 0 || !item(m_nInsertMark))
        return;
    QPainter p(viewport());
    const QRect r = visualItemRect(item(m_nInsertMark));
    // XOR with 128 flips the top bit of each channel, so the bar shows on light and dark rows
    // alike: 255 becomes 127, 0 becomes 128.
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.fillRect(QRect(r.left(), r.top() - 2, r.width(), 4), QColor(128, 128, 128));
}

CFixedListCtrl::CFixedListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    connect(header(), &QHeaderView::sectionCountChanged, this, [this] { ApplyFixed(); });
    ApplyFixed();
}

void CFixedListCtrl::SetFixed(bool fixed)
{
    m_bFixed = fixed;
    ApplyFixed();
}

void CFixedListCtrl::ApplyFixed()
{
    header()->setSectionResizeMode(m_bFixed ? QHeaderView::Fixed : QHeaderView::Interactive);
}

void CFixedListCtrl::resizeEvent(QResizeEvent* e)
{
    QTreeWidget::resizeEvent(e);
    if (topLevelItemCount() > 0)
        emit frameChanged();
}
