// Quantity field rules.
#include "gui/controls/QtyEdit.h"

#include "gui/controls/Notify.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/Separators.h"
#include "platform/core/Numbers.h"

#include <QKeyEvent>
#include <QTimer>
#include <climits>
#include <cstdlib>

// Holds a whole-number quantity whose only store is the field's text: operations parse it with
// QtyToNum and write the result back. Digits go to the base edit, shortcut letters replace or
// extend the text, and arrow keys step the value within the limits. With grouping on, typed
// characters regroup at once, while steps and the Delete key post the regrouping to the event
// loop.
CQtyEdit::CQtyEdit(QWidget* parent)
    : CTvlEdit(parent), m_strThousands(QString::fromStdString(tvlgui::GetUserSeparators().Thousands))
{
}

int CQtyEdit::QtyToNum(const QString& text) const
{
    QString t = text;
    // Only the separator's first character is stripped, so with a comma "1,500" parses as 1500.
    if (!m_strThousands.isEmpty())
        t.remove(m_strThousands[0]);
    return tvl::Atoi(t.toStdString());
}

void CQtyEdit::Regroup()
{
    setText(QString::fromStdString(FormatQty(QtyToNum(text()), true, false)));
    SelectLater(99, 99);
}

void CQtyEdit::OnChar(int ch, QKeyEvent* e)
{
    if ((ch >= '0' && ch <= '9') || IsEditControl(ch)) {
        ProcessChar(ch, e);
    } else {
        const QString t = text();
        // A multiplier needs a leading 1 to 9: "5" then H gives "500", while an empty field or "0"
        // stays as it is.
        const bool startsWithDigit = !t.isEmpty() && t[0] >= QChar('1') && t[0] <= QChar('9');
        switch (ch) {
        case 'F': case 'f': setText(QStringLiteral("500")); GoToNextCtrl(); break;
        case 'M': case 'm': setText(QStringLiteral("1000")); GoToNextCtrl(); break;
        case 'H': case 'h':
            if (startsWithDigit) {
                setText(t + QStringLiteral("00"));
                GoToNextCtrl();
            }
            break;
        case 'K': case 'k':
            if (startsWithDigit) {
                setText(t + QStringLiteral("000"));
                GoToNextCtrl();
            }
            break;
        default: break;
        }
    }
    if (m_bCommas)
        Regroup();
}

void CQtyEdit::IncrementQty(int direction, int step, int fallbackStep)
{
    long long inc = m_nIncAmt;
    // An increment of -1 hands the choice to the caller's step, or to the fallback when that step
    // is 0. The step's sign is dropped, as direction alone decides up or down.
    if (m_nIncAmt == -1)
        inc = step != 0 ? std::llabs(step) : fallbackStep;
    // Wider than int so that 2147483647 plus 100 reaches the clamp without overflowing.
    long long v = QtyToNum(text().trimmed());
    v += direction >= 1 ? inc : -inc;
    if (v > m_nMaxAmt)
        v = m_nMaxAmt;
    if (v < m_nMinAmt)
        v = m_nMinAmt;
    setText(QString::number(v));
    selectAll();
    PostFormatQuantity(1);
}

void CQtyEdit::PostFormatQuantity(int param)
{
    QTimer::singleShot(0, this, [this, param] { FormatQuantity(param); });
}

void CQtyEdit::FormatQuantity(int keepSelection)
{
    if (!m_bCommas)
        return;
    int a = 0, b = 0;
    // Read before setText, which moves the cursor and drops the selection.
    GetSel(a, b);
    setText(QString::fromStdString(FormatQty(QtyToNum(text()), true, false)));
    if (keepSelection == 0) {
        if (b > a)
            setSelection(a, b - a);
        else
            setCursorPosition(a);
    } else {
        selectAll();
    }
}

void CQtyEdit::OnKeyDown(QKeyEvent* e)
{
    if (m_bArrows && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
        IncrementQty(e->key() == Qt::Key_Up ? 1 : -1, 100, 100);
        return;
    }
    // Posted, so the regrouping runs after the base class has handled the key.
    if (e->key() == Qt::Key_Delete)
        PostFormatQuantity(0);
    CTvlEdit::OnKeyDown(e);
}

void CQtyEdit::focusInEvent(QFocusEvent* e)
{
    CTvlEdit::focusInEvent(e);
    SelectAllLater();
}
