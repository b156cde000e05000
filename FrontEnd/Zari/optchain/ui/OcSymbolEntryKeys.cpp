// Focus-out and Backspace in the chain's symbol entry; the edit's own handling follows either.
#include "FrontEnd/Zari/optchain/ui/OcSymbolEntryKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

COcSymbolEntryKeys::COcSymbolEntryKeys(QWidget* entry, QLineEdit* edit, std::function<void()> left)
    : QObject(edit), m_pEntry(entry), m_pEdit(edit), m_left(std::move(left))
{
    // The entry holds the focus and hands its focus and key events to the edit directly, past any
    // filter: both are watched, so keys sent to either are seen once.
    entry->installEventFilter(this);
    edit->installEventFilter(this);
}

bool COcSymbolEntryKeys::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != m_pEdit && watched != m_pEntry)
        return false;
    if (e->type() == QEvent::FocusOut && m_left) {
        // The trader moved on (a key or a click); a window switch, the entry's own list or the
        // window closing leaves the text as it stands.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::MouseFocusReason ||
            why == Qt::ShortcutFocusReason)
            m_left();
    } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace) {
        m_pEdit->clear();
    }
    return false;
}
