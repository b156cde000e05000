// The Alt row drag of the options risk list: started past the drag distance with one row
// selected, tracked with the pointer (the list's own drag and drop never sees it), ended on release.
#include "FrontEnd/Zari/positions/optionsrisk/RiskRowDrag.h"

#include "FrontEnd/Zari/positions/optionsrisk/RiskWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>

namespace tvl::positions {

namespace {
// Where the pointer holds the picture, from its top-left corner.
constexpr QPoint kHotSpot{8, 8};
// The drop lands on the row this far below the pointer.
constexpr int kDropLook = 10;
} // namespace

CRiskRowDrag::CRiskRowDrag(QTableView* list, CRiskTableModel* rows) : QObject(list), m_list(list), m_rows(rows)
{
    m_viewport = list->viewport();
    m_viewport->installEventFilter(this);
    list->installEventFilter(this);
}

CRiskRowDrag::~CRiskRowDrag() { delete m_image; }

int CRiskRowDrag::TargetAt(QPoint local) const
{
    return m_list->indexAt(local + QPoint(0, kDropLook)).row();
}

void CRiskRowDrag::Start(int row, QPoint global)
{
    m_from = row;
    m_target = -1;
    // The row's cells as they are on screen, from the first column to the right edge.
    QRect band = m_list->visualRect(m_rows->index(row, 0));
    band.setLeft(0);
    band.setRight(m_list->viewport()->width() - 1);
    m_image = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    m_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_image->setPixmap(m_list->viewport()->grab(band));
    m_image->resize(band.size());
    m_image->move(global - kHotSpot);
    m_image->show();
}

void CRiskRowDrag::Track(QPoint local, QPoint global)
{
    if (m_image != nullptr)
        m_image->move(global - kHotSpot);
    const int count = m_rows->rowCount();
    const int at = TargetAt(local);
    const int target = at >= 0 ? at : count - 1;
    m_target = at >= 0 ? at : count;
    m_rows->SetDropMark(target, at < 0);
}

void CRiskRowDrag::End()
{
    delete m_image;
    m_image = nullptr;
    m_from = -1;
    m_rows->SetDropMark(-1, false);
}

void CRiskRowDrag::Cancel()
{
    if (Active())
        End();
}

bool CRiskRowDrag::eventFilter(QObject* watched, QEvent* event)
{
    // Only input matters here (the list may be half torn down when other events arrive).
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    if (watched == m_list) {
        if (type != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        if (Active()) {
            End();
            return true;
        }
        // A band of rows being drawn (the list does not drag rows out) is dropped whole.
        if (m_leftDown && !m_altPress && !m_list->dragEnabled()) {
            m_bandCancelled = true;
            m_list->clearSelection();
            return true;
        }
        return false;
    }
    if (watched != m_viewport)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::RightButton) {
            Cancel();
            return false;
        }
        if (m->button() == Qt::LeftButton) {
            m_leftDown = true;
            m_bandCancelled = false;
            m_press = m->position().toPoint();
            m_altPress = (m->modifiers() & Qt::AltModifier) != 0;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(event);
        if ((m->buttons() & Qt::LeftButton) != 0 && m_bandCancelled)
            return true;  // the band stays dropped until the button goes up
        if ((m->buttons() & Qt::LeftButton) == 0 || !m_altPress)
            return false;
        const QPoint local = m->position().toPoint();
        const QPoint global = m->globalPosition().toPoint();
        if (!Active()) {
            if ((local - m_press).manhattanLength() < QApplication::startDragDistance())
                return true;
            const QModelIndexList rows = m_list->selectionModel()->selectedRows();
            const QModelIndex pressed = m_list->indexAt(m_press);
            if (rows.size() != 1 || !pressed.isValid() || rows.front().row() != pressed.row())
                return true;  // Alt moves exactly one row and nothing else
            Start(pressed.row(), global);
        }
        Track(local, global);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() != Qt::LeftButton)
            return false;
        m_altPress = false;
        m_leftDown = false;
        if (m_bandCancelled) {
            m_bandCancelled = false;
            return true;
        }
        if (!Active())
            return false;
        const int from = m_from, to = m_target;
        // Only a release over the list (or the window around it) moves the row.
        const QPoint onList = m_list->viewport()->mapTo(m_list, m->position().toPoint());
        const QWidget* parent = m_list->parentWidget();
        const bool over = m_list->rect().contains(onList) ||
                          (parent != nullptr && parent->rect().contains(m_list->mapTo(parent, onList)));
        End();
        if (over && to >= 0 && to != from && moveRow)
            moveRow(from, to);
        return true;
    }
    default: return false;
    }
}

} // namespace tvl::positions
