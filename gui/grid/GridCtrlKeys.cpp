// Keyboard input of the grid: moving the focus past hidden rows and columns, Tab line changes,
// pages, Home and End, the clipboard shortcuts and starting an edit with Enter or F2.
#include <QKeyEvent>
#include <QScrollBar>

#include "gui/grid/GridCtrl.h"

namespace {
// Returns 0 for a key the grid does not handle, which keyPressEvent passes to the base class. Qt
// gives the letter keys their upper-case ASCII codes, so they go through unchanged and OnKeyDown
// can compare them with 'A' or 'C'.
int QtKeyToVk(int key)
{
    switch (key) {
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return: case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_F2: return VK_F2;
    case Qt::Key_Backspace: return VK_BACK;
    default: return (key >= Qt::Key_A && key <= Qt::Key_Z) ? key : 0;
    }
}
} // namespace

void CGridCtrl::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && CancelColumnDrag())
        return;
    Qt::KeyboardModifiers mods = e->modifiers();
    // Qt reports Shift+Tab as a key of its own, which QtKeyToVk folds into VK_TAB. The Shift flag
    // is then what tells OnKeyDown to go backwards.
    if (e->key() == Qt::Key_Backtab)
        mods |= Qt::ShiftModifier;
    const int vk = QtKeyToVk(e->key());
    if (vk)
        OnKeyDown(vk, mods);
    else
        QAbstractScrollArea::keyPressEvent(e);
}

// Returning false tells Qt that the focus did not move, and Qt then delivers the Tab to
// keyPressEvent like any other key.
bool CGridCtrl::focusNextPrevChild(bool next)
{
    // With the Tab key handled the grid moves its focus cell instead of leaving.
    if (m_bHandleTabKey)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

// Works in two stages: the large switch computes the target cell in `next`, then the common tail
// selects it, moves the focus there and scrolls it into view. Besides keyPressEvent,
// OnEndInPlaceEdit calls this to move on after an edit.
void CGridCtrl::OnKeyDown(int nChar, Qt::KeyboardModifiers mods)
{
    if (!IsValid(m_idCurrentCell))
        return;
    const bool ctrl = mods & Qt::ControlModifier, shift = mods & Qt::ShiftModifier;
    // The shortcuts do not return here. A letter ends in the default case of the switch below,
    // while Ctrl+Home and Ctrl+End have their work done there.
    if (ctrl) {
        switch (nChar) {
        case 'A': OnEditSelectAll(); break;
        case 'X': OnEditCut(); break;
        case VK_INSERT:
        case 'C': OnEditCopy(); break;
        case 'V': OnEditPaste(); break;
        default: break;
        }
    }
    if (shift && nChar == VK_INSERT) {
        OnEditPaste();
        return;
    }
    CCellID next = m_idCurrentCell;
    bool hscroll = false, vscroll = false, lineChange = false;
    // The page keys compare this with the top-left cell after scrolling to learn how far the view
    // moved.
    const CCellID tlBefore = GetTopleftNonFixedCell();

    // These four find the nearest row or column of non-zero size and give -1 if there is none, in
    // which case the focus stays on that axis. The upward and leftward searches stop at the fixed
    // cells.
    auto rowBelow = [&](int from) { for (int r = from + 1; r < m_nRows; ++r) if (GetRowHeight(r) > 0) return r; return -1; };
    auto rowAbove = [&](int from) { for (int r = from - 1; r >= m_nFixedRows; --r) if (GetRowHeight(r) > 0) return r; return -1; };
    auto colRight = [&](int from) { for (int c = from + 1; c < m_nCols; ++c) if (GetColumnWidth(c) > 0) return c; return -1; };
    auto colLeft = [&](int from) { for (int c = from - 1; c >= m_nFixedCols; --c) if (GetColumnWidth(c) > 0) return c; return -1; };

    const bool isTab = nChar == VK_TAB;
    switch (nChar) {
    case VK_DELETE:
        CutSelectedText();
        break;
    case VK_DOWN:
        if (int r = rowBelow(next.row); r >= 0) next.row = r;
        vscroll = true;
        break;
    case VK_UP:
        if (int r = rowAbove(next.row); r >= 0) next.row = r;
        vscroll = true;
        break;
    case VK_RIGHT:
    case VK_TAB:
        if (isTab && shift) {
            // Going back from the first non-fixed column wraps to the last visible column of the
            // row above. With 10 visible columns, one of them fixed, Shift+Tab in row 5, column 1
            // leads to row 4, column 9. The first non-fixed row does not wrap.
            if (next.col == m_nFixedCols && next.row > m_nFixedRows) {
                int r = rowAbove(next.row);
                next.row = r >= 0 ? r : m_nFixedRows;
                for (int c = m_nCols - 1; c >= m_nFixedCols; --c)
                    if (GetColumnWidth(c) > 0) { next.col = c; break; }
                lineChange = true;
                vscroll = true;
            } else if (int c = colLeft(next.col); c >= 0) {
                next.col = c;
            }
            hscroll = true;
            break;
        }
        if (int c = colRight(next.col); c >= 0) {
            next.col = c;
        } else if (isTab && next.col == m_nCols - 1 && next.row < m_nRows - 1) {
            // A forward Tab wraps to the first visible non-fixed column of the next visible row.
            // If all rows below are hidden, the focus stays where it is.
            if (int r = rowBelow(next.row); r >= 0) {
                next.row = r;
                for (int c2 = m_nFixedCols; c2 < m_nCols; ++c2)
                    if (GetColumnWidth(c2) > 0) { next.col = c2; break; }
                lineChange = true;
                vscroll = true;
            }
        }
        hscroll = true;
        break;
    case VK_LEFT:
        if (int c = colLeft(next.col); c >= 0) next.col = c;
        hscroll = true;
        break;
    case VK_NEXT: {
        OnVScroll(SB_PAGEDOWN);
        const CCellID tl = GetTopleftNonFixedCell();
        // The focus moves by as many rows as the view did, keeping its place on the page: if the
        // top row goes from 1 to 21, a focus in row 5 goes to 25. If the view could not scroll,
        // the focus jumps to the last row.
        const int moved = tl.row - tlBefore.row;
        next.row = moved > 0 ? std::min(m_nRows - 1, next.row + moved) : m_nRows - 1;
        vscroll = true;
        break;
    }
    case VK_PRIOR: {
        OnVScroll(SB_PAGEUP);
        const CCellID tl = GetTopleftNonFixedCell();
        // The mirror image of page down: when the view is already at the top, the focus goes to
        // the first non-fixed row.
        const int moved = tlBefore.row - tl.row;
        next.row = moved > 0 ? std::max(m_nFixedRows, next.row - moved) : m_nFixedRows;
        vscroll = true;
        break;
    }
    case VK_HOME:
        if (ctrl) {
            OnVScroll(SB_TOP);
            next.row = m_nFixedRows;
            vscroll = true;
        }
        OnHScroll(SB_LEFT);
        // The loops below step past hidden columns and rows, stopping at the last one at the
        // latest. For plain Home the row loop leaves a visible row unchanged.
        next.col = m_nFixedCols;
        while (next.col < m_nCols - 1 && GetColumnWidth(next.col) <= 0) ++next.col;
        while (next.row < m_nRows - 1 && GetRowHeight(next.row) <= 0) ++next.row;
        hscroll = true;
        break;
    case VK_END:
        if (ctrl) {
            OnVScroll(SB_BOTTOM);
            next.row = m_nRows - 1;
            vscroll = true;
        }
        OnHScroll(SB_RIGHT);
        next.col = m_nCols - 1;
        while (next.col > m_nFixedCols + 1 && GetColumnWidth(next.col) <= 0) --next.col;
        while (next.row > m_nFixedRows + 1 && GetRowHeight(next.row) <= 0) --next.row;
        hscroll = true;
        break;
    case VK_RETURN:
    case VK_F2:
        // Enter and F2 return here and so skip the selection and focus steps. A cell that is
        // already editing is left alone.
        if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col); cell && !cell->IsEditing())
            OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, QPoint(-1, -1), VK_LBUTTON);
        return;
    default:
        return;
    }
    // Delete ends here too, since it changes the cells but not `next`. A page key may have
    // scrolled the view by now even if the focus stays.
    if (next == m_idCurrentCell) {
        return;
    }
    // The selection is left alone while a mouse operation is in progress. Otherwise the mouse mode
    // is borrowed for the OnSelecting call and put back afterwards. Without Shift the start cell
    // moves along; with Shift it stays, so the selection grows from it. Tab moves it in both
    // directions, as Shift there means backwards.
    if (m_MouseMode == MOUSE_NOTHING) {
        m_PrevSelectedCellMap.clear();
        m_MouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
        if (!shift || isTab)
            m_SelectionStartCell = next;
        SendMessageToParent(next.row, next.col, GVN_SELCHANGING);
        OnSelecting(next);
        SendMessageToParent(next.row, next.col, GVN_SELCHANGED);
        m_MouseMode = MOUSE_NOTHING;
    }
    SetFocusCell(next);
    if (!IsCellVisible(next)) {
        switch (nChar) {
        case VK_RIGHT: OnHScroll(SB_LINERIGHT); break;
        case VK_LEFT: OnHScroll(SB_LINELEFT); break;
        case VK_UP: OnVScroll(SB_LINEUP); break;
        case VK_DOWN: OnVScroll(SB_LINEDOWN); break;
        case VK_TAB:
            if (shift) {
                if (lineChange) {
                    OnVScroll(SB_LINEUP);
                    // After a wrap the target lies at the other end of the line, so the horizontal
                    // position jumps to that end instead of moving by one column.
                    SetScrollPos32(SB_HORZ, horizontalScrollBar()->maximum());
                } else {
                    OnHScroll(SB_LINELEFT);
                }
            } else if (lineChange) {
                OnVScroll(SB_LINEDOWN);
                SetScrollPos32(SB_HORZ, 0);
            } else {
                OnHScroll(SB_LINERIGHT);
            }
            break;
        default: break;
        }
        EnsureVisible(next);
        Refresh();
    }
    EnsureVisible(next);
    // SB_ENDSCROLL matches no case in OnScroll, so nothing moves, but the owner still gets a
    // message that the scrolling has ended.
    if (hscroll)
        OnHScroll(SB_ENDSCROLL);
    if (vscroll)
        OnVScroll(SB_ENDSCROLL);
}
