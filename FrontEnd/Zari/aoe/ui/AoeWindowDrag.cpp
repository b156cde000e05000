// The advanced order entry window moved by a right-button drag, and the window menu of a still
// right click on a heading row.
#include "FrontEnd/Zari/aoe/ui/AoeWindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

CAoeWindowDrag::CAoeWindowDrag(QWidget& window, std::function<void(const QPoint&)> menu, QObject* parent)
    : QObject(parent), m_window(window), m_menu(std::move(menu))
{
}

void CAoeWindowDrag::AddHeader(QWidget* viewport)
{
    viewport->setProperty("aoeDragHeader", true);
    viewport->installEventFilter(this);
}

void CAoeWindowDrag::AddBackground(QWidget* pane) { pane->installEventFilter(this); }

bool CAoeWindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    const bool header = w->property("aoeDragHeader").toBool();
    const QEvent::Type t = event->type();
    if (t == QEvent::ContextMenu)
        return header;   // the release opens the menu
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease)
        return false;
    auto* m = static_cast<QMouseEvent*>(event);
    const QPoint global = m->globalPosition().toPoint();
    if (t == QEvent::MouseButtonPress && m->button() == Qt::RightButton && !m_pCaptured) {
        m_pCaptured = w;
        m_bHeader = header;
        m_still = QRect(global - QPoint(3, 3), global + QPoint(3, 3));
        m_offset = global - m_window.frameGeometry().topLeft();
        w->grabMouse();
        return true;
    }
    if (w != m_pCaptured)
        return false;
    if (t == QEvent::MouseMove) {
        // The window follows the cursor, keeping its size; a move within 3 pixels is still a click.
        if (!m_still.contains(global))
            m_window.move(global - m_offset);
        return true;
    }
    if (t == QEvent::MouseButtonRelease && m->button() == Qt::RightButton) {
        m_pCaptured->releaseMouse();
        m_pCaptured = nullptr;
        if (m_bHeader && m_still.contains(global) && m_menu)
            m_menu(global);
        return true;
    }
    return false;
}
