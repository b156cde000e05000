// Transmit keys and window placement helpers on Qt.
#include "gui/controls/KeyUtil.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

// Recognises the key presses that transmit an order and converts widget points to screen
// positions, with a helper that brings a window forward.
bool IsTransmitKey(const QKeyEvent* e)
{
    return e && e->type() == QEvent::KeyPress && e->key() == Qt::Key_Enter && (e->modifiers() & Qt::KeypadModifier);
}

// Either Enter key counts, so Ctrl with the keypad's Enter satisfies both this test and
// IsTransmitKey.
bool IsAltTransmitKey(const QKeyEvent* e)
{
    return e && e->type() == QEvent::KeyPress && (e->key() == Qt::Key_Enter || e->key() == Qt::Key_Return) &&
           (e->modifiers() & Qt::ControlModifier);
}

bool IsKeyDown(int qtKey)
{
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    switch (qtKey) {
    case Qt::Key_Shift: return m & Qt::ShiftModifier;
    case Qt::Key_Control: return m & Qt::ControlModifier;
    case Qt::Key_Alt: return m & Qt::AltModifier;
    case Qt::Key_Meta: return m & Qt::MetaModifier;
    default: return false;
    }
}

QPoint MakeScreenPoint(const QWidget* w, const QPoint& client) { return w ? w->mapToGlobal(client) : client; }

QRect MakeScreenRect(const QWidget* w, const QPoint& client)
{
    const QPoint p = MakeScreenPoint(w, client);
    // Both corners are inclusive: x = 100 gives 97 to 103, seven pixels.
    return QRect(QPoint(p.x() - 3, p.y() - 3), QPoint(p.x() + 3, p.y() + 3));
}

void ReallySetForegroundWindow(QWidget* w)
{
    if (!w)
        return;
    // The widget may be a child, so the window containing it is restored, raised and activated.
    QWidget* top = w->window();
    if (top->isMinimized())
        top->showNormal();
    top->raise();
    top->activateWindow();
    top->update();
}
