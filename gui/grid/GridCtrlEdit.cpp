// In-place editing in the grid: starting an edit with the owner's consent, storing the edited text
// after validation and the owner's answer, and moving on after Tab or an arrow.
#include "gui/grid/GridCtrl.h"
#include "gui/grid/TitleTip.h"

// The cell is scrolled into view before its rectangle is taken, because scrolling moves the cells
// and the editor is placed by that rectangle. Scrolling also ends an edit still open in the
// current cell. The owner is asked last, so it hears of no edit that could not start.
void CGridCtrl::OnEditCell(int nRow, int nCol, QPoint point, int nChar)
{
    if (m_pTitleTip)
        m_pTitleTip->Hide();
    if (!IsValid(nRow, nCol) || !IsCellEditable(nRow, nCol))
        return;
    EnsureVisible(nRow, nCol);
    QRect rect;
    if (!IsCellVisible(nRow, nCol) || !GetCellRect(nRow, nCol, &rect))
        return;
    if (SendMessageToParent(nRow, nCol, GVN_BEGINLABELEDIT) < 0)
        return;
    if (CGridCellBase* cell = GetCell(nRow, nCol))
        cell->Edit(nRow, nCol, rect, point, IDC_INPLACE_CONTROL, nChar);
}

void CGridCtrl::EndEditing()
{
    if (!IsValid(m_idCurrentCell))
        return;
    if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
        cell->EndEdit();
}

bool CGridCtrl::ValidateEdit(int nRow, int nCol, const std::string& text)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    return !cell || cell->ValidateEdit(text);
}

void CGridCtrl::OnEndEditCell(int nRow, int nCol, const std::string& text)
{
    const std::string old = GetItemText(nRow, nCol);
    if (text != old)
        CommitCellText(nRow, nCol, text, old);
    if (CGridCellBase* cell = GetCell(nRow, nCol))
        cell->OnEndEdit();
}

// The key that ended the edit arrives in lParam. VK_PRIOR to VK_DOWN is one unbroken run of codes
// holding the page keys, End, Home and the arrows, so two comparisons cover them all.
LRESULT CGridCtrl::OnEndInPlaceEdit(GV_DISPINFO* p)
{
    if (!p || !IsValid(p->item.row, p->item.col))
        return 0; // the cell went while it was being edited
    OnEndEditCell(p->item.row, p->item.col, p->item.strText);
    const int key = int(p->item.lParam);
    if (key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN))
        OnKeyDown(key, Qt::NoModifier);
    viewport()->update();
    return 0;
}

void CGridCtrl::ValidateAndModifyCellContents(int nRow, int nCol, const std::string& text)
{
    if (!IsCellEditable(nRow, nCol))
        return;
    // Text set without an editor needs the same consent as a typed edit: a negative answer leaves
    // the cell as it was.
    if (SendMessageToParent(nRow, nCol, GVN_BEGINLABELEDIT) < 0)
        return;
    const std::string old = GetItemText(nRow, nCol);
    if (text != old)
        CommitCellText(nRow, nCol, text, old);
}

void CGridCtrl::CommitCellText(int nRow, int nCol, const std::string& text, const std::string& old)
{
    // The new text goes into the cell first, so an owner that reads the cell while handling
    // GVN_ENDLABELEDIT finds it there. If the cell refuses the text the owner is not asked, and
    // either refusal puts the old text back.
    SetItemText(nRow, nCol, text);
    if (ValidateEdit(nRow, nCol, text) && SendMessageToParent(nRow, nCol, GVN_ENDLABELEDIT) >= 0) {
        SetModified(true, nRow, nCol);
        RedrawCell(nRow, nCol);
    } else {
        SetItemText(nRow, nCol, old);
    }
}
