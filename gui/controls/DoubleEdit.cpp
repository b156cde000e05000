// Decimal number field rules.
#include "gui/controls/DoubleEdit.h"

#include "gui/format/Separators.h"
#include "platform/core/Numbers.h"

namespace {
// A decimal field that keeps its text in the user's separator while the number conversions work
// with a point. SetValue and IncrementAmt write through Displayed, GetValue turns the separator
// back before parsing, and OnChar filters each typed character by caret, selection and precision.
QString UserDecimal() { return QString::fromStdString(tvlgui::GetUserSeparators().Decimal); }
QString Displayed(std::string s)
{
    QString q = QString::fromStdString(s);
    const QString dec = UserDecimal();
    if (dec != QLatin1String("."))
        q.replace(QLatin1Char('.'), dec);
    return q;
}
} // namespace

void CDoubleEdit::SetValue(double v)
{
    setText(Displayed(tvl::DoubleToF(v, m_nPrecision < 0 ? 0 : m_nPrecision)));
}

double CDoubleEdit::GetValue() const
{
    QString t = text().trimmed();
    const QString dec = UserDecimal();
    if (dec != QLatin1String("."))
        t.replace(dec, QStringLiteral("."));
    return tvl::Atof(t.toStdString());
}

void CDoubleEdit::IncrementAmt(int direction)
{
    double v = GetValue() + (direction > 0 ? m_dIncAmt : -m_dIncAmt);
    // Without m_bNegative a step down stops at zero: 0.005 less 0.01 shows 0.
    if (v < 0 && !m_bNegative)
        v = 0;
    setText(Displayed(tvl::DoubleToG(v, 6)));
    selectAll();
}

void CDoubleEdit::OnChar(int ch, QKeyEvent* e)
{
    const QString t = text();
    const QString decs = UserDecimal();
    const QChar dec = decs.isEmpty() ? QLatin1Char('.') : decs[0];
    const int D = static_cast<int>(t.indexOf(dec));
    const int N = static_cast<int>(t.indexOf(QLatin1Char('-')));
    const int L = static_cast<int>(t.size());
    int A = 0, B = 0;
    GetSel(A, B);
    if (IsEditControl(ch)) {
        ProcessChar(ch, e);
    } else if (ch >= '0' && ch <= '9') {
        // Refuses a digit once the decimals are full: "1.25" at precision 2 gives 1 + 2 < 4. A
        // selection may still be overtyped.
        if (D >= 0 && D + m_nPrecision < L && A > D && B == A)
            return;
        if (N >= 0 && A == 0 && B == A)
            return;
        ProcessChar(ch, e);
    } else if (ch == '.' || ch == ',') {
        if (QChar(ch) != dec || m_nPrecision <= 0)
            return;
        // A new separator may leave at most m_nPrecision characters behind it: in "1234" at
        // precision 2, position 2 passes and 1 does not. An existing one must lie in the
        // selection.
        if (D < 0 ? A + m_nPrecision >= L : (A <= D && B > D))
            ProcessChar(ch, e);
    } else if (ch == '-') {
        if (m_bNegative && A == 0 && (N < 0 || B > A))
            ProcessChar(ch, e);
    }
}
