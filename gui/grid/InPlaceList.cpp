// The combo editor of list, price and quantity cells: opens dropped over the cell, takes price
// choices by letter, steps prices and takes quantity shortcuts in its edit field, and reports its
// text with the ending key to the grid.
#include "gui/grid/InPlaceList.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QKeyEvent>

#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "gui/grid/GridCtrl.h"
#include "gui/grid/InPlaceCommon.h"

using namespace tvlgui;

namespace {
// Separate from the text editor's guard, so ending a list does not block the ending of a text
// editor, or the reverse.
bool g_bListEnding = false;
} // namespace

CComboEdit::CComboEdit(CInPlaceList* list) : QLineEdit(list), m_pList(list) {}

// Moves a price by the step for the arrow axis and Shift state. Text starting with "(" keeps its
// base and changes the offset, which may go negative; this works even when m_bAllowEdit is false.
// Other text is treated as a plain number and needs m_bAllowEdit.
void CComboEdit::IncrementPrice(int direction, bool upDown, bool shift)
{
    const double step = upDown ? (shift ? m_dShiftIncAmt : m_dIncAmt) : (shift ? m_dShiftIncAmtLR : m_dIncAmtLR);
    const std::string trimmed = Trim(text().toStdString());
    if (!trimmed.empty() && trimmed[0] == '(') {
        std::string base;
        double offset = 0;
        ParsePriceStr(trimmed, base, offset);
        offset += direction >= 1 ? step : -step;
        setText(QString::fromStdString(PriceAndIncToStr(base, offset)));
        return;
    }
    if (!m_bAllowEdit)
        return;
    double v = StringToDouble(text().toStdString());
    v += direction >= 1 ? step : -step;
    // Without m_bNegative the price stops at 0.01: 0.02 stepped down by 0.05 gives -0.03, which
    // becomes 0.01.
    if (!m_bNegative && v < 0.01)
        v = 0.01;
    setText(QString::fromStdString(DoubleToString(v, false)));
    selectAll();
}

// Allows a decimal price or a whole number with a fraction, such as "12 3/8", but no mix of point
// and fraction. Nothing is changed here; HandleChar does the typing.
bool CComboEdit::AcceptPriceChar(int ch) const
{
    const QString t = text();
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selEnd = hasSelectedText() ? selectionEnd() : selStart;
    const bool sel = selEnd > selStart;
    // True when c would survive the keystroke. A separator inside the selection does not count,
    // because the insertion replaces it.
    auto outside = [&](QChar c) {
        for (int i = 0; i < t.size(); ++i)
            if (t[i] == c && (i < selStart || i >= selEnd))
                return true;
        return false;
    };
    const int point = int(t.indexOf(QLatin1Char('.')));
    const int slash = int(t.indexOf(QLatin1Char('/')));
    if (ch == 3 || ch == 8 || ch == 9 || ch == 13 || ch == 22 || ch == 24 || ch == 27)
        return true;
    if (ch == ' ')
        return selStart != 0 && !outside(QLatin1Char(' ')) && !outside(QLatin1Char('.'));
    if (ch == '-')
        return m_bNegative && selStart == 0 && (!t.contains(QLatin1Char('-')) || sel) && !outside(QLatin1Char(' ')) && !outside(QLatin1Char('/'));
    if (ch == '.')
        return ((point < 0 && int(t.size()) - selStart <= 99) || !outside(QLatin1Char('.'))) && !outside(QLatin1Char(' ')) && !outside(QLatin1Char('/'));
    if (ch == '/')
        return selStart != 0 && !outside(QLatin1Char('/')) && !outside(QLatin1Char('.'));
    if (ch >= '0' && ch <= '9') {
        // At most three digits follow the slash: in "5/128" another digit behind the slash is
        // refused unless it replaces a selection.
        if (slash >= 0 && selStart > slash && int(t.size()) - slash - 1 >= 3)
            return sel;
        if (point >= 0 && selStart > point && int(t.size()) - point - 1 >= 99)
            return sel;
        return true;
    }
    return false;
}

// The list's mode picks the rules: quantity takes digits, backspace and shortcuts; price takes
// choice letters and what AcceptPriceChar allows; plain takes any printable character.
bool CComboEdit::HandleChar(int ch)
{
    if (ch == '~')
        return false; // the wire's field end is refused as typed, as in every entry field
    const int mode = m_pList->GetMode();
    if (mode == INPLACELIST_QTY) {
        const QString t = text();
        const bool leadingDigit = !t.isEmpty() && t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('9');
        switch (ch) {
        case 'F': case 'f': setText(QStringLiteral("500")); selectAll(); return true;
        case 'M': case 'm': setText(QStringLiteral("1000")); selectAll(); return true;
        case 'H': case 'h': case 'K': case 'k':
            // As in the text editor, "5" turns into "500" or "5000", and the key is consumed even
            // when the text has no leading digit from 1 to 9.
            if (leadingDigit) {
                setText(t + ((ch == 'H' || ch == 'h') ? QStringLiteral("00") : QStringLiteral("000")));
                selectAll();
            }
            return true;
        default: break;
        }
        if (ch >= '0' && ch <= '9') {
            insert(QString(QChar(char16_t(ch))));
            return true;
        }
        if (ch == 8) {
            backspace();
            return true;
        }
        return false;
    }
    if (mode == INPLACELIST_PRICE) {
        if (!m_bAllowEdit)
            return false;
        const QString t = text();
        // A named choice is replaced as a unit: typing 5 over "MKT" gives "5", not "MKT5", and
        // backspace clears the whole name.
        if (!t.isEmpty() && (t[0].isLetter() || t[0] == QLatin1Char('(')))
            selectAll();
        // The ch < 128 test matters because char(ch) keeps only the low byte: U+0141 would
        // otherwise narrow to 0x41 and pass for "A". Letters in this set that have no entry in
        // SelectPriceChoice are consumed without changing the text.
        if (std::string("ABCELMOPSTWabcelmopstw").find(char(ch)) != std::string::npos && ch < 128) {
            m_pList->SelectPriceChoice(ch);
            return true;
        }
        if (!AcceptPriceChar(ch))
            return false;
        if (ch == 8)
            backspace();
        else if (ch >= 32)
            insert(QString(QChar(char16_t(ch))));
        return true;
    }
    if (ch == 8)
        backspace();
    else if (ch >= 32)
        insert(QString(QChar(char16_t(ch))));
    return true;
}

// The order of the tests is the behaviour: ending keys first, then price arrows, then Ctrl with a
// navigation key outside price mode, then the read-only price check, and typing last.
void CComboEdit::keyPressEvent(QKeyEvent* e)
{
    m_pList->SetKeySeen();
    const int key = e->key();
    const bool shift = e->modifiers() & Qt::ShiftModifier, ctrl = e->modifiers() & Qt::ControlModifier;
    // Here only Ctrl makes the navigation keys end editing; the arrows of a price list move the price.
    const int endKey = InPlaceEndKey(*e, false);
    if (endKey == VK_ESCAPE || endKey == VK_RETURN || endKey == VK_TAB) {
        m_pList->EndWithKey(endKey);
        return;
    }
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
    if (m_pList->GetMode() == INPLACELIST_PRICE && arrow) {
        const bool upDown = key == Qt::Key_Up || key == Qt::Key_Down;
        const int dir = (key == Qt::Key_Up || key == Qt::Key_Right) ? 1 : -1;
        if (upDown) {
            // Up and Down are consumed in a price list whatever happens. With Shift they do
            // nothing while m_dShiftIncAmt is 0, its default.
            if (!shift || m_dShiftIncAmt > 0)
                IncrementPrice(dir, true, shift);
            return;
        }
        const double lr = shift ? m_dShiftIncAmtLR : m_dIncAmtLR;
        // Left and Right step the price only when their own increment is positive; at the default
        // of 0 they move the caret as usual.
        if (lr > 0) {
            IncrementPrice(dir, false, shift);
            return;
        }
        QLineEdit::keyPressEvent(e);
        e->accept();
        return;
    }
    if (m_pList->GetMode() != INPLACELIST_PRICE && endKey != 0) {
        m_pList->EndWithKey(endKey);
        return;
    }
    // This comes after the arrow handling, so a price that can't be typed over can still have its
    // parenthesised offset stepped.
    if (m_pList->GetMode() == INPLACELIST_PRICE && !m_bAllowEdit)
        return; // every other key is swallowed
    const QString t = e->text();
    if (!ctrl && !t.isEmpty() && t[0].unicode() >= 32) {
        HandleChar(t[0].unicode());
        return;
    }
    if (key == Qt::Key_Backspace && m_pList->GetMode() != INPLACELIST_PLAIN) {
        HandleChar(8);
        return;
    }
    QLineEdit::keyPressEvent(e);
    e->accept(); // the editor takes every key; none reaches the grid behind it
}

// Focus passing to the list itself or to its open popup is still part of editing, so those cases
// must not end it.
void CComboEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (m_pList && !m_pList->hasFocus() && !(m_pList->view() && m_pList->view()->isVisible()))
        m_pList->EndEdit();
}

// Fills and sizes the combo, picks the starting item, applies the opening key and then drops the
// list open. The colours are ignored. With CBS_DROPDOWNLIST there is no edit field, m_edit stays
// null, and nFirstChar has no effect.
CInPlaceList::CInPlaceList(CGridCtrl* parent, QRect rect, unsigned dwStyle, int nID, int nRow, int nColumn, COLORREF crFore,
                           COLORREF crBack, const std::vector<std::string>& items, const std::string& initText,
                           int nFirstChar, int nMode)
    : QComboBox(parent->viewport()), m_pGrid(parent), m_sInitText(initText), m_nRow(nRow), m_nCol(nColumn), m_nMode(nMode),
      m_dwStyle(dwStyle)
{
    (void)crFore;
    (void)crBack;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("InPlaceList"));
    setProperty("ctrlId", nID);
    setMaxVisibleItems(20);
    setInsertPolicy(QComboBox::NoInsert);
    // setLineEdit hands ownership of the field to the combo. The completer is removed afterwards,
    // since it belongs to the line edit, so that completion can't alter what is typed.
    if (dwStyle != CBS_DROPDOWNLIST) {
        setEditable(true);
        m_edit = new CComboEdit(this);
        setLineEdit(m_edit);
        setCompleter(nullptr);
    }
    for (const std::string& s : items)
        addItem(QString::fromStdString(s));
    setFont(parent->GetGridFont());
    setGeometry(rect);
    const QFontMetrics fm(font());
    int widest = 0;
    for (const std::string& s : items)
        widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(s)));
    // The popup's minimum width is capped at 200: a widest item of 150 with a 16 pixel scroll bar
    // and an 8 pixel digit gives 174, while an item of 300 gives 200. The font must be set before
    // this measuring.
    view()->setMinimumWidth(std::min(200, widest + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + fm.horizontalAdvance(QLatin1Char('0'))));
    const QString init = QString::fromStdString(initText);
    // The first item that begins with initText wins, ignoring case; an empty initText matches the
    // first item.
    int found = -1;
    for (int i = 0; i < count(); ++i)
        if (itemText(i).startsWith(init, Qt::CaseInsensitive)) {
            found = i;
            break;
        }
    // Adding items to an empty QComboBox makes the first one current, so without a match and
    // without an edit field the index must be reset to -1 to show nothing.
    if (found >= 0)
        setCurrentIndex(found);
    else if (m_edit)
        m_edit->setText(init);
    else
        setCurrentIndex(-1);
    // activated is emitted for a user's choice, not for setCurrentIndex, so the selections made in
    // code don't end editing. A picked item ends it with m_nLastChar still 0.
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (m_edit)
            m_edit->setText(itemText(index));
        m_pGrid->setFocus();
        EndEdit();
    });
    show();
    setFocus(Qt::OtherFocusReason);
    if (m_edit) {
        m_edit->setFocus(Qt::OtherFocusReason);
        if (nFirstChar == VK_BACK) {
            m_edit->end(false);
            m_edit->HandleChar(VK_BACK);
        } else if (nFirstChar >= VK_PRIOR && nFirstChar <= VK_DOWN) {
            m_edit->selectAll();
        } else {
            m_edit->selectAll();
            if (nFirstChar > 31)
                m_edit->HandleChar(nFirstChar);
        }
    }
    showPopup();
}

// Looks the letter up without regard to case; a letter with no entry changes nothing. The edit
// field receives the choice's text even when the list doesn't contain it.
void CInPlaceList::SelectPriceChoice(int ch)
{
    struct Choice { char key; int id; const char* text; };
    static const Choice choices[] = {
        {'A', 2704, "(Ask)"}, {'B', 2703, "(Bid)"}, {'C', 3063, "MKT CLO"},
        {'L', 2702, "(Last)"}, {'M', 2879, "MKT"}, {'P', 2880, "PEG"},
    };
    const char up = char(std::toupper(ch));
    for (const Choice& c : choices) {
        if (c.key != up)
            continue;
        const QString text = QString::fromStdString(GuiResText(c.id, c.text));
        const int idx = findText(text);
        if (idx >= 0)
            setCurrentIndex(idx);
        if (m_edit)
            m_edit->setText(text);
        return;
    }
}

// For Escape the index is restored before the edit text, because setCurrentIndex overwrites the
// field with the item's text. The key must be stored before the focus moves, since losing focus
// can already run EndEdit.
void CInPlaceList::EndWithKey(int key)
{
    if (key == VK_ESCAPE) {
        const QString init = QString::fromStdString(m_sInitText);
        const int idx = findText(init);
        if (idx >= 0)
            setCurrentIndex(idx);
        if (m_edit)
            m_edit->setText(init);
    }
    m_nLastChar = key;
    m_pGrid->setFocus();
    EndEdit();
}

void CInPlaceList::keyPressEvent(QKeyEvent* e)
{
    m_bKeySeen = true;
    if (const int vk = InPlaceEndKey(*e, m_bExitOnArrows)) {
        EndWithKey(vk);
        return;
    }
    if (m_nMode == INPLACELIST_PRICE && !e->text().isEmpty() && !(view() && view()->isVisible())) {
        SelectPriceChoice(e->text()[0].unicode());
        return;
    }
    QComboBox::keyPressEvent(e);
    e->accept(); // the editor takes every key; none reaches the grid behind it
}

bool CInPlaceList::event(QEvent* e)
{
    if (QKeyEvent* k = InPlaceTabPress(e)) {
        keyPressEvent(k);
        return true;
    }
    return QComboBox::event(e);
}

void CInPlaceList::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    // An editable combo leaves this decision to CComboEdit::focusOutEvent. An open popup means the
    // user is still choosing.
    if (m_dwStyle == CBS_DROPDOWNLIST && !(view() && view()->isVisible()))
        EndEdit();
}

void CInPlaceList::EndEdit()
{
    if (m_bEnded || g_bListEnding)
        return;
    // Both flags are set before the popup and the editor are hidden, because hiding them can bring
    // focus events back into EndEdit. m_bEnded stays set until the deferred deletion, so the grid
    // is told once; g_bListEnding is released for the next list.
    m_bEnded = true;
    g_bListEnding = true;
    GV_DISPINFO dispinfo = InPlaceEndNotice(this, m_nRow, m_nCol,
                                            (m_edit ? m_edit->text() : currentText()).toStdString(), m_nLastChar);
    hidePopup();
    hide();
    m_pGrid->OnEndInPlaceEdit(&dispinfo);
    deleteLater();
    g_bListEnding = false;
}
