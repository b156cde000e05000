// Key capture: every key press with its modifiers becomes the control's hotkey; Esc, Space and
// (when asked) Tab are taken as keys instead of closing the dialog or moving the focus.
#include "gui/controls/HotKeyCtrl.h"

#include "platform/ui/ResourceText.h"
#include "platform/ui/VirtualKeys.h"

#include <QKeyEvent>

namespace {
bool IsModifierKey(int qtKey)
{
    return qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt ||
           qtKey == Qt::Key_Meta || qtKey == Qt::Key_AltGr;
}
} // namespace

CHotKeyCtrl::CHotKeyCtrl(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    ShowKey();
}

void CHotKeyCtrl::SetHotKey(int virtualKey, unsigned modifiers)
{
    m_key = virtualKey;
    m_modifiers = modifiers;
    m_pending = false;
    ShowKey();
}

void CHotKeyCtrl::ShowKey()
{
    std::string name = HotKeyName(m_key, m_modifiers);
    if (name.empty())
        name = LoadResString(2681);
    setText(QString::fromStdString(name));
}

bool CHotKeyCtrl::event(QEvent* e)
{
    // Tab, Esc and Space never reach the dialog's own handling while the control has the focus.
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) && m_captureTab) {
            keyPressEvent(k);
            return true;
        }
    }
    return QLineEdit::event(e);
}

void CHotKeyCtrl::keyPressEvent(QKeyEvent* e)
{
    const int qtKey = e->key();
    const Qt::KeyboardModifiers mods = e->modifiers();
    if ((qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab) && !m_captureTab) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
    if (IsModifierKey(qtKey)) {
        m_key = 0;
        m_modifiers = QtModifiersToHotKeyF(mods);
        m_pending = true;
        ShowKey();
        return;
    }
    if ((qtKey == Qt::Key_Backspace || qtKey == Qt::Key_Delete) && !(mods & ~Qt::KeypadModifier)) {
        SetHotKey(0, 0); // the usual way to clear a hotkey control
        emit hotKeyChanged();
        return;
    }
    unsigned f = QtModifiersToHotKeyF(mods);
    if (qtKey == Qt::Key_Escape)
        f &= HOTKEYF_SHIFT; // Esc alone or Shift+Esc
    else if (qtKey == Qt::Key_Space)
        f &= HOTKEYF_SHIFT | HOTKEYF_CONTROL; // Space with Shift or Ctrl when held
    const int vk = QtKeyToVirtualKey(qtKey, mods);
    if (vk == 0)
        return;
    SetHotKey(vk, f);
    emit hotKeyChanged();
}

void CHotKeyCtrl::keyReleaseEvent(QKeyEvent* e)
{
    if (m_pending && IsModifierKey(e->key())) {
        // Releasing the last modifier without a key leaves no hotkey.
        const unsigned held = QtModifiersToHotKeyF(e->modifiers());
        m_modifiers = held;
        if (held == 0)
            m_pending = false;
        ShowKey();
        if (!m_pending)
            emit hotKeyChanged();
    }
    e->accept();
}
