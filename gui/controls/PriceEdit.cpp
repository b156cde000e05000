// Price field rules and steps.
#include "gui/controls/PriceEdit.h"

#include "gui/controls/Notify.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/Separators.h"

#include <QKeyEvent>
#include <cstring>

// Filters what is typed into a price field and steps its value. Arrow keys with a step set go to
// IncrementPrice, which rewrites the text and reports the change; other keys reach the base edit
// only while editing is allowed. Characters are checked against the text, the caret and the
// selection, and then typed, passed on as shortcut letters or dropped.
CPriceEdit::CPriceEdit(QWidget* parent)
    : CTvlEdit(parent), m_strDecimal(QString::fromStdString(tvlgui::GetUserSeparators().Decimal))
{
}

bool CPriceEdit::IsShortcutLetter(int ch)
{
    if (ch >= 'a' && ch <= 'z')
        ch -= 'a' - 'A';
    // strchr also matches the string's closing zero, so ch > 0 is needed to keep a zero character
    // out.
    return ch > 0 && ch < 0x80 && std::strchr("ABCDEHKLMNOPSTWYZ", ch) != nullptr;
}

void CPriceEdit::IncrementPrice(int direction, bool upDown, bool shift, bool focus)
{
    if (focus)
        setFocus();
    const double step = upDown ? (shift ? m_dShiftIncAmt : m_dIncAmt) : (shift ? m_dShiftIncAmtLR : m_dIncAmtLR);
    const std::string t = text().trimmed().toStdString();
    // A text opening with a bracket is a base and an offset: only the offset moves, without the
    // minimum price and even when editing is off.
    if (!t.empty() && t[0] == '(') {
        std::string base;
        double offset = 0;
        ParsePriceStr(t, base, offset);
        offset += direction >= 1 ? step : -step;
        setText(QString::fromStdString(PriceAndIncToStr(base, offset)));
    } else if (m_bAllowEdit) {
        double v = StringToDouble(t);
        v += direction >= 1 ? step : -step;
        // With a minimum of 0, 0.05 stepped down by 0.25 gives -0.20 and is raised to 0.
        if (!m_bNegative && v < m_dMinPrice)
            v = m_dMinPrice;
        QString s = QString::fromStdString(DoubleToString(v, false));
        if (m_strDecimal != QLatin1String("."))
            s.replace(QLatin1Char('.'), m_strDecimal);
        setText(s);
        if (focus || hasFocus())
            selectAll();
    }
    emit command(GetCtrlId(this), TvlNotify::EnChange);
}

void CPriceEdit::OnKeyDown(QKeyEvent* e)
{
    const int key = e->key();
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (m_bArrows && arrow) {
        const bool shift = e->modifiers() & Qt::ShiftModifier;
        const int dir = (key == Qt::Key_Up || key == Qt::Key_Right) ? 1 : -1;
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (!shift)
                IncrementPrice(dir, true, false, true);
            else if (m_dShiftIncAmt > 0)
                IncrementPrice(dir, true, true, true);
            // Up and Down end here even when Shift has no step; Left and Right without a step fall
            // through and can still move the caret.
            return;
        }
        const double lr = shift ? m_dShiftIncAmtLR : m_dIncAmtLR;
        if (lr > 0) {
            IncrementPrice(dir, false, shift, true);
            return;
        }
    }
    if (!m_bAllowEdit)
        return;
    CTvlEdit::OnKeyDown(e);
}

void CPriceEdit::OnChar(int ch, QKeyEvent* e)
{
    if (!m_bAllowEdit)
        return;
    const QString cur = text();
    // A letter or bracketed text is replaced whole by the next character, so it is selected before
    // the selection is read below.
    if (!cur.isEmpty() && (cur[0].isLetter() || cur[0] == QLatin1Char('(')))
        selectAll();
    const QString t = text();
    const QChar dec = m_strDecimal.isEmpty() ? QLatin1Char('.') : m_strDecimal[0];
    const int D = static_cast<int>(t.indexOf(dec));
    const int S = static_cast<int>(t.indexOf(QLatin1Char(' ')));
    const int F = static_cast<int>(t.indexOf(QLatin1Char('/')));
    const int N = static_cast<int>(t.indexOf(QLatin1Char('-')));
    const int L = static_cast<int>(t.size());
    int A = 0, B = 0;
    GetSel(A, B);

    if (IsEditControl(ch)) {
        ProcessChar(ch, e);
        return;
    }
    if (IsShortcutLetter(ch)) {
        emit charPassed(ch);
        return;
    }
    if (ch >= '0' && ch <= '9') {
        // The decimals are full: in "12.34" with a precision of 2, 2 + 2 < 5, so a digit after the
        // point is refused unless it replaces a selection.
        if (D >= 0 && D + m_nPrecision < L && A > D && B == A)
            return;
        if (N >= 0 && A == 0 && B == A)
            return;
        // Three characters after the slash are the limit: "1/12" takes another digit, "1/128" does
        // not.
        if (F >= 0 && F + 3 < L && A > F)
            return;
        ProcessChar(ch, e);
        return;
    }
    if (ch == '.' || ch == ',') {
        if (QChar(ch) != dec || m_nPrecision <= 0)
            return;
        // A first point may leave at most the precision's count of characters behind it: in "1234"
        // with 2, caret 2 gives "12.34" and caret 1 is refused. A second point must replace the
        // first.
        if (D < 0 ? !(A + m_nPrecision >= L) : !(A <= D && B > D))
            return;
        if (S >= 0 && !(A <= S && S < B))
            return;
        if (F >= 0 && !(A <= F && F < B))
            return;
        ProcessChar(ch, e);
        return;
    }
    if (ch == '-') {
        if (m_bNegative && A == 0 && (N < 0 || B > A))
            ProcessChar(ch, e);
        return;
    }
}

void CPriceEdit::focusInEvent(QFocusEvent* e)
{
    CTvlEdit::focusInEvent(e);
    SelectAllLater();
}
