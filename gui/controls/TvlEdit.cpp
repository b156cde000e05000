// Character/key split of the typed edits.
#include "gui/controls/TvlEdit.h"

#include <QKeyEvent>
#include <QTimer>

// Turns each key press into a character code or a plain key and passes it through virtual hooks
// that derived edits override. Code 0 goes to OnKeyDown; codes from 0x20 pass PreTranslateChar
// first, then OnChar gets the result and by default hands it to ProcessChar. The selection helpers
// serve derived classes.
CTvlEdit::CTvlEdit(QWidget* parent) : QLineEdit(parent) {}

namespace {
// Control combinations are settled first: those other than C, V and X give 0, so Ctrl+A reaches
// the line edit as a key.
int CharOf(QKeyEvent* e)
{
    const auto mods = e->modifiers();
    if (mods & Qt::ControlModifier) {
        switch (e->key()) {
        case Qt::Key_C: return CTvlEdit::kCtrlC;
        case Qt::Key_V: return CTvlEdit::kCtrlV;
        case Qt::Key_X: return CTvlEdit::kCtrlX;
        default: return 0;
        }
    }
    if (e->key() == Qt::Key_Backspace)
        return CTvlEdit::kBackspace;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        return CTvlEdit::kEnter;
    const QString t = e->text();
    // Delete can carry the text 0x7F and must stay a key. A character made of two UTF-16 units
    // also fails the size test and takes the key path.
    if (t.size() == 1 && t[0].unicode() >= 0x20 && t[0].unicode() != 0x7F)
        return t[0].unicode();
    return 0;
}
} // namespace

void CTvlEdit::keyPressEvent(QKeyEvent* e)
{
    int ch = CharOf(e);
    if (ch == 0) {
        OnKeyDown(e);
        return;
    }
    if (ch >= 0x20) {
        ch = PreTranslateChar(ch);
        if (ch == 0 || ch == '~') { // "~" ends a wire field: never typed into a value
            e->accept();
            return;
        }
    }
    OnChar(ch, e);
    if (ch == kEnter)
        e->ignore(); // Enter still reaches the dialog (its default button), as the dialog manager sees it first
    else
        e->accept();
}

void CTvlEdit::OnChar(int ch, QKeyEvent* e) { ProcessChar(ch, e); }

void CTvlEdit::OnKeyDown(QKeyEvent* e) { QLineEdit::keyPressEvent(e); }

void CTvlEdit::ProcessChar(int ch, QKeyEvent* e)
{
    // The event is replayed only while it still stands for ch. If pre-translation turned "a" into
    // "A", the event would type the old letter, so the new one is inserted below, replacing any
    // selection.
    if (ch < 0x20 || (e && e->text() == QString(QChar(ch)))) {
        if (e) {
            QLineEdit::keyPressEvent(e);
            return;
        }
    }
    if (ch < 0x20) {
        switch (ch) {
        case kBackspace: backspace(); break;
        case kCtrlC: copy(); break;
        case kCtrlV: paste(); break;
        case kCtrlX: cut(); break;
        default: break;
        }
        return;
    }
    insert(QString(QChar(ch)));
}

void CTvlEdit::SelectAllLater()
{
    // Runs after the current event, whose own handling could otherwise move the cursor and drop
    // the selection.
    QTimer::singleShot(0, this, [this] { selectAll(); });
}

void CTvlEdit::SelectLater(int start, int end)
{
    QTimer::singleShot(0, this, [this, start, end] {
        // Limits are taken when the timer fires, as the text may have changed since the call. With
        // "12345", start 2 and end -1 select three characters; start 4 and end 2 give a negative
        // count and just place the cursor at 4.
        const int len = static_cast<int>(text().size());
        const int s = std::min(start, len);
        const int n = (end < 0 ? len : std::min(end, len)) - s;
        if (n > 0)
            setSelection(s, n);
        else
            setCursorPosition(s);
    });
}

void CTvlEdit::GetSel(int& a, int& b) const
{
    if (hasSelectedText()) {
        a = static_cast<int>(selectionStart());
        b = a + static_cast<int>(selectedText().size());
    } else {
        a = b = cursorPosition();
    }
}

int CTvlEdit::InvertCaseUnlessCapsLock(int ch, Qt::KeyboardModifiers m)
{
    const QChar c(ch);
    if (!c.isLetter() || ch > 0x7F)
        return ch;
    const bool shift = m & Qt::ShiftModifier;
    // "A" without Shift means Caps Lock is on and is kept; "a" without Shift becomes "A", and "A"
    // with Shift becomes "a".
    const bool capsOn = c.isUpper() != shift; // Caps Lock flips the case Shift alone would give
    if (capsOn)
        return ch;
    return c.isUpper() ? c.toLower().unicode() : c.toUpper().unicode();
}
