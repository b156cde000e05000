// The in-place text editor: first-character handling, the input-mode character rules, growing with
// its text, and the end of editing that reports the text and the ending key to the grid.
#include "gui/grid/InPlaceEdit.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/InPlaceCommon.h"

namespace {
// One flag serves all editors of this class because hiding the widget and calling the grid both
// move focus, and focusOutEvent calls EndEdit again. It must be cleared on the way out of EndEdit,
// or no later text editor could end.
bool g_bEnding = false; // one guard for every editor: a second end request during an ending is ignored
}

// Geometry, font and text are set before the widget is shown and focused, and the opening key is
// applied last because HandleChar works on the current text and selection.
CInPlaceEdit::CInPlaceEdit(CGridCtrl* parent, QRect rect, unsigned dwStyle, int nID, int nRow, int nColumn,
                           const std::string& initText, int nFirstChar, unsigned nInputMode)
    : QLineEdit(parent->viewport()), m_pGrid(parent), m_nRow(nRow), m_nColumn(nColumn), m_sInitText(initText),
      m_Rect(rect), m_nInputMode(nInputMode)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("InPlaceEdit"));
    setProperty("ctrlId", nID);
    setFrame(true);
    m_bUpper = dwStyle & ES_UPPERCASE;
    m_bDigitsOnly = dwStyle & ES_NUMBER;
    setAlignment((dwStyle & ES_RIGHT) ? Qt::AlignRight | Qt::AlignVCenter
                 : (dwStyle & ES_CENTER) ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    setGeometry(rect);
    setFont(parent->GetGridFont());
    setText(QString::fromStdString(initText));
    show();
    setFocus(Qt::OtherFocusReason);
    // Backspace keeps the text and removes its last character. A navigation key just selects
    // everything. A printable character replaces the whole text, because selectAll comes first and
    // insert overwrites the selection.
    switch (nFirstChar) {
    case VK_BACK:
        end(false);
        HandleChar(VK_BACK);
        break;
    case VK_TAB: case VK_SPACE: case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME:
    case VK_LEFT: case VK_UP: case VK_RIGHT: case VK_DOWN:
        selectAll();
        break;
    default:
        selectAll();
        if (nFirstChar > 31)
            HandleChar(nFirstChar);
        break;
    }
}

// Judges ch against the text as it stands, with selStart as the insertion point; nothing is
// changed here. Control codes accepted here add no text, because TypeChar ignores those below 32
// other than backspace.
bool CInPlaceEdit::AcceptDecimal(int ch) const
{
    const QString t = text();
    const int point = int(t.indexOf(QLatin1Char('.')));
    const bool minus = t.contains(QLatin1Char('-'));
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selEnd = hasSelectedText() ? selectionEnd() : selStart;
    const bool sel = selEnd > selStart;
    if (ch == 3 || ch == 8 || ch == 22 || ch == 24)
        return true;
    // A selection that starts at 0 covers an existing leading minus, so typing another simply
    // replaces it.
    if (ch == '-')
        return m_bNegative && selStart == 0 && (!minus || sel);
    // With two decimals and "1234", a point at position 2 leaves two digits behind it and is
    // accepted; at position 1 it would leave three and is refused. A second point is accepted only
    // when the selection covers the first.
    if (ch == '.')
        return m_nDecimals > 0 && ((point < 0 && int(t.size()) - selStart <= m_nDecimals) || (point >= selStart && selEnd > point));
    if (ch >= '0' && ch <= '9') {
        // In "1.25" with two decimals the fraction is full, so a digit is taken only at or before
        // the point or over a selection. The next test keeps digits from landing in front of a
        // minus sign.
        const bool roomAfterPoint = point < 0 || int(t.size()) - point - 1 < m_nDecimals || selStart <= point || sel;
        return roomAfterPoint && (!minus || selStart > 0 || sel);
    }
    return false;
}

bool CInPlaceEdit::AcceptInteger(int ch) const
{
    const QString t = text();
    const bool minus = t.contains(QLatin1Char('-'));
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const bool sel = hasSelectedText();
    if (ch == 3 || ch == 8 || ch == 22 || ch == 24)
        return true;
    if (ch == '-')
        return m_bNegative && selStart == 0 && (!minus || sel);
    if (ch >= '0' && ch <= '9')
        return !minus || selStart > 0 || sel;
    return false;
}

// Both backspace and insert act on the selection when there is one.
void CInPlaceEdit::TypeChar(int ch)
{
    if (ch == VK_BACK) {
        backspace();
        return;
    }
    if (ch < 32)
        return;
    QString s = QString(QChar(char16_t(ch)));
    if (m_bUpper)
        s = s.toUpper();
    insert(s);
}

// Character rules of the input modes; the keys that end editing are handled by the caller.
bool CInPlaceEdit::HandleChar(int ch)
{
    if (ch == '~')
        return false; // the wire's field end is refused as typed, as in every entry field
    // The modes are bits tested in order, so quantity wins over decimal, and decimal over integer,
    // if several are set.
    if (m_nInputMode & INPLACE_QTY) {
        const QString t = text();
        const bool leadingDigit = !t.isEmpty() && t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('9');
        switch (ch) {
        case 'F': case 'f': setText(QStringLiteral("500")); selectAll(); GrowToText(); return true;
        case 'M': case 'm': setText(QStringLiteral("1000")); selectAll(); GrowToText(); return true;
        case 'H': case 'h':
        case 'K': case 'k':
            // "5" becomes "500" with H and "5000" with K. The zeros are appended to the whole text
            // even when it is selected, so a second H gives "50000". Empty text or a leading zero
            // stays as it is, yet the key counts as taken.
            if (leadingDigit) {
                setText(t + ((ch == 'H' || ch == 'h') ? QStringLiteral("00") : QStringLiteral("000")));
                selectAll();
            }
            GrowToText();
            return true;
        default: break;
        }
        if (m_bDigitsOnly && ch >= 32 && !(ch >= '0' && ch <= '9')) {
            GrowToText();
            return false;
        }
        TypeChar(ch);
    } else if (m_nInputMode & INPLACE_DECIMAL) {
        if (AcceptDecimal(ch))
            TypeChar(ch);
    } else if (m_nInputMode & INPLACE_INTEGER) {
        if (AcceptInteger(ch))
            TypeChar(ch);
    } else {
        TypeChar(ch);
    }
    // Decimal and integer modes get here even when the character was refused, so true means the
    // key was consumed, not that the text changed.
    GrowToText();
    return true;
}

// Two spaces of slack are measured with the text. The width stops at the client area's right edge;
// the +1 is there because QRect's right is left + width - 1, so left 200 and right 299 allow 100
// pixels. Deleting text does not narrow the editor again.
void CInPlaceEdit::GrowToText()
{
    const QFontMetrics fm(font());
    const int width = fm.horizontalAdvance(text() + QStringLiteral("  "));
    if (width > m_Rect.width()) {
        const int maxRight = m_pGrid->GetClientRect().right();
        m_Rect.setWidth(std::min(width, maxRight - m_Rect.left() + 1));
        setGeometry(m_Rect);
    }
}

void CInPlaceEdit::keyPressEvent(QKeyEvent* e)
{
    m_bKeySeen = true;
    const int key = e->key();
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Escape restores the text before EndEdit reads it. The key is stored before the focus moves,
    // because that move can itself run EndEdit through focusOutEvent; the explicit call then finds
    // m_pGrid null and returns.
    if (const int vk = InPlaceEndKey(*e, m_bExitOnArrows)) {
        if (vk == VK_ESCAPE)
            setText(QString::fromStdString(m_sInitText));
        m_nLastChar = vk;
        m_pGrid->setFocus();
        EndEdit();
        return;
    }
    const QString t = e->text();
    // Shortcuts and caret keys keep QLineEdit's behaviour, while printable characters skip it so
    // that HandleChar's rules decide what is inserted.
    if (ctrl || t.isEmpty() || t[0].unicode() < 32 || key == Qt::Key_Backspace) {
        if (key == Qt::Key_Backspace) {
            HandleChar(VK_BACK);
            return;
        }
        QLineEdit::keyPressEvent(e);
        e->accept(); // the editor takes every key; none reaches the grid behind it
        return;
    }
    HandleChar(t[0].unicode());
}

bool CInPlaceEdit::event(QEvent* e)
{
    if (QKeyEvent* k = InPlaceTabPress(e)) {
        keyPressEvent(k);
        return true;
    }
    return QLineEdit::event(e);
}

// When focus leaves without an ending key, m_nLastChar is still 0 and the grid receives the
// current text with that value.
void CInPlaceEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    EndEdit();
}

void CInPlaceEdit::EndEdit()
{
    if (g_bEnding || !m_pGrid)
        return;
    g_bEnding = true;
    // The notice is built while the editor is intact. It is a local, so the pointer given to the
    // grid is valid only during that call.
    GV_DISPINFO dispinfo = InPlaceEndNotice(this, m_nRow, m_nColumn, text().toStdString(), m_nLastChar);
    CGridCtrl* grid = m_pGrid;
    m_pGrid = nullptr; // ended: later focus changes report nothing
    hide();
    grid->OnEndInPlaceEdit(&dispinfo);
    // Deletion is deferred because this runs inside the editor's own key and focus handlers, which
    // still use the object after EndEdit returns.
    deleteLater();
    g_bEnding = false;
}
