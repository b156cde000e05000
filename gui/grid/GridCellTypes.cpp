// Drawing and editing of the typed cells: the check box, the combo button and list, the time
// picker, and the text cells that open the in-place editor in a given input mode.
#include "gui/grid/GridCellTypes.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/InPlaceDateTime.h"
#include "gui/grid/InPlaceEdit.h"

namespace {
// A cell that is not in a grid falls back to the application style, so sizes can still be
// measured.
QStyle* GridStyle(CGridCtrl* grid) { return grid ? grid->style() : QApplication::style(); }
int ScrollExtent(CGridCtrl* grid) { return GridStyle(grid)->pixelMetric(QStyle::PM_ScrollBarExtent); }
} // namespace

// Check ----------------------------------------------------------------------------------------

int CGridCellCheck::SetCheck(int bChecked)
{
    // The previous value is returned. An empty m_Rect means the cell has not been drawn yet, so
    // there is nothing on screen to refresh.
    const int old = m_bChecked;
    m_bChecked = bChecked;
    if (!m_Rect.isEmpty() && GetGrid())
        GetGrid()->viewport()->update(m_Rect);
    return old;
}

CGridCellBase& CGridCellCheck::operator=(const CGridCellBase& other)
{
    // A source that is not a check cell passes on its shared attributes and leaves the check value
    // as it was.
    CGridCellBase::operator=(other);
    if (auto* o = dynamic_cast<const CGridCellCheck*>(&other))
        m_bChecked = o->m_bChecked;
    return *this;
}

QRect CGridCellCheck::GetCheckPlacement() const
{
    // The box is a square with the style's indicator width as its side, centred in the rectangle
    // stored by the last Draw. Its position therefore means nothing until the cell has been drawn.
    const int s = GridStyle(GetGrid())->pixelMetric(QStyle::PM_IndicatorWidth);
    QRect box(0, 0, s, s);
    box.moveCenter(m_Rect.center());
    return box;
}

QSize CGridCellCheck::GetCellExtent(QPainter* pDC)
{
    QSize size = CGridCell::GetCellExtent(pDC);
    // Room for the box is a scroll bar's extent plus the margin on both sides. With an extent of
    // 16 and a margin of 3 that is 22, so a 40 by 18 text extent becomes 62 by 22.
    const int w = ScrollExtent(GetGrid()) + 2 * int(GetMargin());
    return {size.width() + w, std::max(size.height(), w)};
}

bool CGridCellCheck::GetTextRect(QRect& rect)
{
    const bool ok = CGridCell::GetTextRect(rect);
    const int w = ScrollExtent(GetGrid()) + 2 * int(GetMargin());
    // The left edge moves past the box but stops at the right edge, so a narrow cell keeps a text
    // rectangle one pixel wide instead of a negative one. With w = 22, a cell from 0 to 99 starts
    // its text at 22, and one from 0 to 10 at 10.
    rect.setLeft(std::min(rect.left() + w, rect.right()));
    return ok;
}

bool CGridCellCheck::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont)
{
    if (!CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont))
        return false;
    // Must be stored before GetCheckPlacement is called, which reads it. SetCheck and OnClick
    // later use the same rectangle for repainting and hit testing.
    m_Rect = rect;
    QRect box = GetCheckPlacement();
    // In a row lower than the box, the box shrinks to a square of the row's height: a 16-pixel box
    // in a 12-pixel row is drawn 12 by 12 from the top.
    if (rect.height() < box.height())
        box = QRect(box.left(), rect.top(), rect.height(), rect.height());
    // A column too narrow for the box shows none. This still counts as a successful draw.
    if (box.left() < rect.left() || box.right() > rect.right())
        return true;
    QStyleOptionButton opt;
    opt.rect = box;
    const bool editable = GetGrid()->IsCellEditable(nRow, nCol);
    opt.state = (m_bChecked ? QStyle::State_On : QStyle::State_Off) | (editable ? QStyle::State_Enabled : QStyle::State_None);
    opt.palette = GetGrid()->palette();
    GridStyle(GetGrid())->drawPrimitive(QStyle::PE_IndicatorCheckBox, &opt, pDC, GetGrid());
    return true;
}

void CGridCellCheck::OnClick(QPoint pointCellRelative)
{
    CGridCtrl* grid = GetGrid();
    if (!grid || !grid->IsEditable() || IsReadOnly())
        return;
    // The point arrives relative to the cell, while the box is placed in viewport coordinates, so
    // the cell's origin is added. A click at (5, 4) in a cell drawn at (100, 40) is tested as
    // (105, 44).
    const QPoint p = pointCellRelative + m_Rect.topLeft();
    if (GetCheckPlacement().contains(p)) {
        // Negation turns any non-zero value into 0 and 0 into 1, so a value other than 1 given to
        // SetCheck does not survive two clicks.
        m_bChecked = !m_bChecked;
        grid->viewport()->update(m_Rect);
    }
}

// Combo ----------------------------------------------------------------------------------------

CGridCellBase& CGridCellCombo::operator=(const CGridCellBase& other)
{
    CGridCellBase::operator=(other);
    if (auto* o = dynamic_cast<const CGridCellCombo*>(&other)) {
        m_Strings = o->m_Strings;
        m_dwStyle = o->m_dwStyle;
    }
    return *this;
}

QWidget* CGridCellCombo::GetEditWnd() const
{
    // Gives null when no list is open, and also for CBS_DROPDOWNLIST, so callers must expect null
    // even while the cell is being edited.
    auto* list = qobject_cast<CInPlaceList*>(m_pEditWnd.data());
    if (!list || m_dwStyle == CBS_DROPDOWNLIST)
        return nullptr;
    return list->GetEdit();
}

QSize CGridCellCombo::GetCellExtent(QPainter* pDC)
{
    const QSize size = CGridCell::GetCellExtent(pDC);
    // The arrow button is a square of this side, so the cell needs that much extra width and at
    // least that height.
    const int s = ScrollExtent(GetGrid());
    return {size.width() + s, std::max(size.height(), s)};
}

bool CGridCellCombo::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont)
{
    CGridCtrl* grid = GetGrid();
    // The arrow is shown just on the focused cell, and only if it could be opened now: grid
    // editable, cell not read-only, no list open yet.
    if (grid && grid->IsEditable() && !IsReadOnly() && !IsEditing() && IsFocused()) {
        const int s = ScrollExtent(grid);
        // QRect's right edge is inclusive, hence the + 1. For a cell from 0 to 99 and s = 16 the
        // button covers 84 to 99, and the cell itself is drawn in 0 to 83, so the two meet without
        // overlapping.
        const QRect button(rect.right() - s + 1, rect.top(), s, std::min(s, rect.height()));
        const bool ok = CGridCell::Draw(pDC, nRow, nCol, rect.adjusted(0, 0, -s, 0), bEraseBkgnd, bSelectFont);
        QStyleOption opt;
        opt.rect = button;
        opt.state = QStyle::State_Enabled;
        opt.palette = grid->palette();
        pDC->fillRect(button, opt.palette.button());
        GridStyle(grid)->drawPrimitive(QStyle::PE_IndicatorArrowDown, &opt, pDC, grid);
        return ok;
    }
    if (IsEditing()) {
        // No text under the open list.
        const std::string text = m_strText;
        const QString qtext = m_qText;
        m_qText.clear();
        const bool ok = CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
        // The text was taken away just for this one draw; without this line the cell would stay
        // blank after the list closes.
        m_qText = qtext;
        (void)text;
        return ok;
    }
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CGridCellCombo::Edit(int nRow, int nCol, QRect rect, QPoint, int nID, int nChar)
{
    // Only a left click opens the list. Other keys return true with no list created.
    if (nChar != VK_LBUTTON)
        return true;
    auto* list = new CInPlaceList(GetGrid(), rect, m_dwStyle, nID, nRow, nCol, GetTextClr(), GetBackClr(), m_Strings,
                                  GetText(), VK_LBUTTON, ListMode());
    // The list is registered before it is configured. ListMode and ConfigureList are virtual,
    // which is how the price and quantity cells reuse this method unchanged.
    SetEditing(list);
    ConfigureList(list);
    return true;
}

void CGridCellCombo::EndEdit()
{
    // The cast gives null when no list is open, which makes the call a no-op.
    if (auto* list = qobject_cast<CInPlaceList*>(m_pEditWnd.data()))
        list->EndEdit();
}

CGridCellBase& CGridCellComboPrice::operator=(const CGridCellBase& other)
{
    // Goes through the combo's assignment, not the base one, so options and style come along. A
    // plain combo as source supplies those two and leaves the increments and flags here alone.
    CGridCellCombo::operator=(other);
    if (auto* o = dynamic_cast<const CGridCellComboPrice*>(&other)) {
        m_dIncAmt = o->m_dIncAmt;
        m_dIncAmtLR = o->m_dIncAmtLR;
        m_dShiftIncAmt = o->m_dShiftIncAmt;
        m_dShiftIncAmtLR = o->m_dShiftIncAmtLR;
        m_bAllowEdit = o->m_bAllowEdit;
        m_bNegative = o->m_bNegative;
    }
    return *this;
}

void CGridCellComboPrice::ConfigureList(CInPlaceList* list)
{
    // A list may have no edit box, and then there is nothing to take the settings.
    if (CComboEdit* e = list->GetEdit()) {
        e->m_dIncAmt = m_dIncAmt;
        e->m_dIncAmtLR = m_dIncAmtLR;
        e->m_dShiftIncAmt = m_dShiftIncAmt;
        e->m_dShiftIncAmtLR = m_dShiftIncAmtLR;
        e->m_bAllowEdit = m_bAllowEdit;
        e->m_bNegative = m_bNegative;
    }
}

// Date-time ------------------------------------------------------------------------------------

CGridCellDateTime::CGridCellDateTime() : m_cTime(std::time(nullptr)) {}

CGridCellDateTime::CGridCellDateTime(unsigned dwStyle) : m_cTime(std::time(nullptr)) { Init(dwStyle); }

// Resets the time to now but writes no text; the text appears with the first SetTime.
void CGridCellDateTime::Init(unsigned dwStyle)
{
    m_dwStyle = dwStyle;
    m_cTime = std::time(nullptr);
    SetFormat(DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
}

void CGridCellDateTime::SetTime(std::time_t time)
{
    m_cTime = time;
    // The time is stored for any style, but the text is rewritten for just two: 9 gives the
    // locale's time of day and 0 its date, both in local time. With any other style the old text
    // remains.
    const char* fmt = m_dwStyle == 9 ? "%X" : m_dwStyle == 0 ? "%x" : nullptr;
    if (!fmt)
        return;
    std::tm tmv{};
    localtime_r(&time, &tmv);
    char buf[64] = {};
    std::strftime(buf, sizeof buf, fmt, &tmv);
    SetText(buf);
}

CGridCellBase& CGridCellDateTime::operator=(const CGridCellBase& other)
{
    CGridCellBase::operator=(other);
    if (auto* o = dynamic_cast<const CGridCellDateTime*>(&other)) {
        m_cTime = o->m_cTime;
        m_dwStyle = o->m_dwStyle;
    }
    return *this;
}

QSize CGridCellDateTime::GetCellExtent(QPainter* pDC)
{
    const QSize size = CGridCell::GetCellExtent(pDC);
    // Only the height is raised, to a scroll bar's extent; the width stays that of the text.
    return {size.width(), std::max(size.height(), ScrollExtent(GetGrid()))};
}

bool CGridCellDateTime::Edit(int nRow, int nCol, QRect rect, QPoint, int nID, int nChar)
{
    if (nChar != VK_LBUTTON)
        return true;
    // Bit 0 is added for the picker alone: style 0 is passed as 1 and 9 stays 9, while m_dwStyle
    // is unchanged and SetTime keeps its choice of format. The picker gets the address of m_cTime,
    // so that field must outlive its use there.
    auto* picker = new CInPlaceDateTime(GetGrid(), rect, m_dwStyle | 1u, nID, nRow, nCol, GetTextClr(), GetBackClr(),
                                        &m_cTime, VK_LBUTTON, GetText());
    SetEditing(picker);
    return true;
}

void CGridCellDateTime::EndEdit()
{
    if (auto* picker = qobject_cast<CInPlaceDateTime*>(m_pEditWnd.data()))
        picker->EndEdit();
}

// Edit-based cells -----------------------------------------------------------------------------

namespace {
// Creates the editor, attaches it to the cell and returns it, so that the caller can apply
// settings the constructor does not take.
CInPlaceEdit* OpenEditor(CGridCell* cell, int nRow, int nCol, QRect rect, int nID, int nChar, unsigned style, unsigned mode)
{
    auto* edit = new CInPlaceEdit(cell->GetGrid(), rect, style, nID, nRow, nCol, cell->GetText(), nChar, mode);
    cell->SetEditing(edit);
    return edit;
}
} // namespace

CGridCellBase& CGridCellNumeric::operator=(const CGridCellBase& other)
{
    CGridCellBase::operator=(other);
    if (auto* o = dynamic_cast<const CGridCellNumeric*>(&other))
        m_bNegative = o->m_bNegative;
    return *this;
}

bool CGridCellNumeric::Edit(int nRow, int nCol, QRect rect, QPoint, int nID, int nChar)
{
    // With an editor already open, the key goes to the base class. The forwarding call below
    // depends on this branch.
    if (IsEditing())
        return CGridCell::Edit(nRow, nCol, rect, {}, nID, nChar);
    // The editor is opened as if by a click, even when a key started it, so that the sign rule is
    // set before the first character arrives.
    OpenEditor(this, nRow, nCol, rect, nID, VK_LBUTTON, ES_RIGHT, INPLACE_INTEGER)->SetNegative(m_bNegative);
    // Sends the starting key on through this same method, which now finds the editor open. '5'
    // (53) is forwarded; control codes such as Tab (9) are not.
    if (nChar > 31)
        Edit(nRow, nCol, rect, {}, nID, nChar);
    return true;
}

CGridCellBase& CGridCellDouble::operator=(const CGridCellBase& other)
{
    CGridCellBase::operator=(other);
    if (auto* o = dynamic_cast<const CGridCellDouble*>(&other)) {
        m_nPrecision = o->m_nPrecision;
        m_bNegative = o->m_bNegative;
    }
    return *this;
}

bool CGridCellDouble::Edit(int nRow, int nCol, QRect rect, QPoint, int nID, int nChar)
{
    if (IsEditing())
        return CGridCell::Edit(nRow, nCol, rect, {}, nID, nChar);
    // Opened as in the integer cell: click first, then decimals and sign, then the typed
    // character, so the character meets an editor that is already set up.
    CInPlaceEdit* edit = OpenEditor(this, nRow, nCol, rect, nID, VK_LBUTTON, ES_RIGHT, INPLACE_DECIMAL);
    edit->SetDecimals(m_nPrecision);
    edit->SetNegative(m_bNegative);
    if (nChar > 31)
        Edit(nRow, nCol, rect, {}, nID, nChar);
    return true;
}

bool CGridCellQty::Edit(int nRow, int nCol, QRect rect, QPoint, int nID, int nChar)
{
    if (IsEditing())
        return CGridCell::Edit(nRow, nCol, rect, {}, nID, nChar);
    // Nothing has to be set after construction here, so the starting key goes straight to the
    // editor.
    OpenEditor(this, nRow, nCol, rect, nID, nChar, ES_RIGHT | ES_NUMBER, INPLACE_QTY);
    return true;
}

bool CGridCellUpper::Edit(int nRow, int nCol, QRect rect, QPoint, int nID, int nChar)
{
    if (IsEditing())
        return CGridCell::Edit(nRow, nCol, rect, {}, nID, nChar);
    // Upper case comes from the editor style, with no input mode; as in the quantity cell, the key
    // is passed directly.
    OpenEditor(this, nRow, nCol, rect, nID, nChar, ES_UPPERCASE, 0);
    return true;
}
