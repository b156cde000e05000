// Character rules of the symbol, account, trader, upper-case and filter fields.
#include "gui/controls/TextEdits.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace {
bool IsAsciiLetter(int ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }
bool IsDigit(int ch) { return ch >= '0' && ch <= '9'; }
} // namespace

// --- CSymbolEdit

void CSymbolEdit::keyPressEvent(QKeyEvent* e)
{
    m_mods = e->modifiers();
    CTvlEdit::keyPressEvent(e);
}

// Shift gives a lower-case suffix letter ("BRK.p"). No symbol starts with one, so a symbol begun
// with Shift held is typed in capitals: its shifted letters stay capitals until a plain letter comes
// (before, such a symbol was dropped letter by letter and the box stayed empty).
int CSymbolEdit::PreTranslateChar(int ch)
{
    const int out = InvertCaseUnlessCapsLock(ch, m_mods);
    if (!IsAsciiLetter(ch))
        return out;
    const bool shifted = out != ch && out >= 'a' && out <= 'z';
    int a = 0, b = 0;
    GetSel(a, b);
    if (a == 0)
        m_bShiftCapitals = shifted;
    else if (!shifted)
        m_bShiftCapitals = false;
    return shifted && m_bShiftCapitals ? ch : out;
}

void CSymbolEdit::OnChar(int ch, QKeyEvent* e)
{
    int a = 0, b = 0;
    GetSel(a, b);
    if (a == 0 && ((ch >= 'a' && ch <= 'z') || ch == ':' || ch == ' '))
        return;
    ProcessChar(ch, e);
    if (m_bNotifyParent)
        emit charPassed(ch);
}

void CSymbolEdit::focusInEvent(QFocusEvent* e)
{
    CTvlEdit::focusInEvent(e);
    if (m_bIndex)
        SelectLater(1, 99);
    else
        SelectAllLater();
}

void CSymbolEdit::mousePressEvent(QMouseEvent* e)
{
    CTvlEdit::mousePressEvent(e);
    if (e->button() != Qt::LeftButton)
        return;
    QWidget* p = parentWidget();
    QWidget* gp = p ? p->parentWidget() : nullptr;
    if (!gp)
        return;
    emit leftClickRelayed(mapTo(gp, e->position().toPoint()), e->modifiers());
}

// --- CAcctEdit, CTraderEdit

void CAcctEdit::OnChar(int ch, QKeyEvent* e)
{
    if (!(IsAsciiLetter(ch) || IsDigit(ch) || IsEditControl(ch) || ch == kEnter || ch == '_'))
        return;
    ProcessChar(ch, e);
    if (m_bNotifyParent)
        emit charPassed(ch);
}

void CAcctEdit::focusInEvent(QFocusEvent* e)
{
    CTvlEdit::focusInEvent(e);
    SelectAllLater();
}

void CTraderEdit::OnChar(int ch, QKeyEvent* e)
{
    if (!(IsAsciiLetter(ch) || IsDigit(ch) || IsEditControl(ch)))
        return;
    ProcessChar(ch, e);
    if (m_bNotifyParent)
        emit charPassed(ch);
}

// --- CUpperEdit

int CUpperEdit::PreTranslateChar(int ch) { return (ch >= 'a' && ch <= 'z') ? ch - ('a' - 'A') : ch; }

void CUpperEdit::OnChar(int ch, QKeyEvent* e)
{
    ProcessChar(ch, e);
    emit charPassed(ch);
}

void CUpperEdit::focusInEvent(QFocusEvent* e)
{
    CTvlEdit::focusInEvent(e);
    SelectAllLater();
}

// --- CFilterEdit

void CFilterEdit::keyPressEvent(QKeyEvent* e)
{
    m_mods = e->modifiers();
    CTvlEdit::keyPressEvent(e);
}

int CFilterEdit::PreTranslateChar(int ch) { return m_bSymbolMode ? InvertCaseUnlessCapsLock(ch, m_mods) : ch; }

void CFilterEdit::OnChar(int ch, QKeyEvent* e)
{
    const QString t = text();
    const int T = static_cast<int>(t.indexOf(QLatin1Char('*')));
    int a = 0, b = 0;
    GetSel(a, b);
    if (T < 0) {
        if (ch != '*' || a == t.size())
            ProcessChar(ch, e);
        return;
    }
    if (ch == kBackspace) {
        ProcessChar(ch, e);
    } else if (ch == '*') {
        if (a <= T && b > T)
            ProcessChar(ch, e);
    } else if (a <= T) {
        ProcessChar(ch, e);
    }
}
