// Moving an order window with the right button held on any of its parts; a press and release in
// place is a click, on which the window opens its menu instead.
#pragma once
#include <QMouseEvent>
#include <QWidget>

class CL1RightDrag {
public:
    enum class Step { None, Handled, Click };

    // The part of a mouse event in the move: None when the drag does not take it, Handled when it
    // did, Click on a release whose distance from the press inPlace(QPoint) accepts.
    template <class InPlace>
    Step OnMouse(QWidget* window, const QMouseEvent* e, InPlace inPlace)
    {
        const QEvent::Type t = e->type();
        const QPoint global = e->globalPosition().toPoint();
        if (t == QEvent::MouseButtonPress && e->button() == Qt::RightButton) {
            m_bDragging = true;
            m_Press = global;
            m_Offset = global - window->frameGeometry().topLeft();
            return Step::Handled;
        }
        if (t == QEvent::MouseMove && m_bDragging) {
            // The release went elsewhere (a field's own menu took it): the move is over.
            if (!(e->buttons() & Qt::RightButton)) {
                m_bDragging = false;
                return Step::None;
            }
            window->move(global - m_Offset);
            return Step::Handled;
        }
        if (t == QEvent::MouseButtonRelease && m_bDragging && e->button() == Qt::RightButton) {
            m_bDragging = false;
            return inPlace(global - m_Press) ? Step::Click : Step::Handled;
        }
        return Step::None;
    }

private:
    bool m_bDragging = false;
    QPoint m_Offset, m_Press;
};
