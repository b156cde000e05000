// The case rule works on the key pressed, so Shift gives a lower-case letter although the
// keyboard would give an upper-case one.
#include "addons/Bundlex/ui/SymbolBox.h"

#include "addons/Bundlex/core/LineEdits.h"
#include "addons/shared/VbText.h"

#include <QKeyEvent>

namespace tvl::bundlex {

// Edit shortcuts are ruled out first, because Ctrl+C is also a letter key with a modifier held and
// would otherwise type a letter instead of copying. Letters then go in through insert, and what
// remains, such as digits and Backspace, is left to QLineEdit.
void SymbolBox::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers held = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool letter = e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z;
    const bool shortcut = e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Cut) ||
                          e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Undo) ||
                          e->matches(QKeySequence::Redo) || e->matches(QKeySequence::SelectAll);
    if (letter && !shortcut) {
        // For Shift+C this gives 'a' + 2 = 'c', whatever Caps Lock says.
        const char c = static_cast<char>('a' + (e->key() - Qt::Key_A));
        insert(QString(QChar(SymbolCase(c, held != Qt::NoModifier))));
        return;
    }
    // Letters beyond A to Z, such as é, are raised from the event's text.
    if (!e->text().isEmpty() && e->text()[0].isLetter() && held == Qt::NoModifier) {
        insert(e->text().toUpper());
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void PlaceBesideOwner(QWidget* dialog, QWidget* owner) {
    if (!owner)
        return;
    // At 96 dpi, 100 twips are 6.67 pixels, rounded to 7.
    const int d = qRound(addons::TwipsToPixels(100, owner->logicalDpiX()));
    dialog->move(owner->frameGeometry().topLeft() + QPoint(d, d));
}

} // namespace tvl::bundlex
