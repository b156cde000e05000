// Transmit-key recognition on Qt key events.
#include "gui/controls/KeyUtil.h"

#include <QKeyEvent>

bool IsTransmitKey(const QKeyEvent* e)
{
    return e && e->type() == QEvent::KeyPress && e->key() == Qt::Key_Enter && (e->modifiers() & Qt::KeypadModifier);
}

bool IsAltTransmitKey(const QKeyEvent* e)
{
    return e && e->type() == QEvent::KeyPress && (e->key() == Qt::Key_Enter || e->key() == Qt::Key_Return) &&
           (e->modifiers() & Qt::ControlModifier);
}
