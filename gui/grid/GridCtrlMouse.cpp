// Mouse input of the grid: the mouse-mode state machine (selecting, sizing rows and columns,
// dragging headings, preparing edits and drags), heading clicks, the wheel and auto-scrolling.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/TitleTip.h"

// Turns Qt mouse events into grid actions, with m_MouseMode carrying the state from one event to
// the next. Hovering picks a mode (over a divider, over a draggable heading, or nothing), a press
// turns it into sizing, dragging, selecting or preparing, and the release carries out the result
// and goes back to MOUSE_NOTHING. The press stores its cell and point in m_LeftClickDownCell and
// m_LeftClickDownPoint for the later moves and the release; while sizing, that cell's row or
// column is rewritten to name the line being resized. A timer started by a selecting press keeps
// scrolling while the pointer rests outside the data area.
bool CGridCtrl::MouseOverColumnResizeArea(QPoint point)
{
    // Columns are sized from the heading band only, so a point below the fixed rows never counts.
    if (point.y() >= GetFixedRowHeight())
        return false;
    const CCellID cell = GetCellFromPt(point);
    QPoint start;
    if (!GetCellOrigin(cell, &start))
        return false;
    const int endx = start.x() + GetColumnWidth(cell.col);
    // Both edges of a heading catch the pointer. For a column from x = 40 to 100 and a capture
    // range of 5, x = 40..44 and 96..100 match, while 45 and 95 do not. Column 0 has no left strip
    // because no column before it could be resized.
    return (point.x() - start.x() < m_nResizeCaptureRange && cell.col != 0) || endx - point.x() < m_nResizeCaptureRange;
}

// Row counterpart of MouseOverColumnResizeArea: it looks only within the fixed columns, and row 0
// has no top strip.
bool CGridCtrl::MouseOverRowResizeArea(QPoint point)
{
    if (point.x() >= GetFixedColumnWidth())
        return false;
    const CCellID cell = GetCellFromPt(point);
    QPoint start;
    if (!GetCellOrigin(cell, &start))
        return false;
    const int endy = start.y() + GetRowHeight(cell.row);
    return (point.y() - start.y() < m_nResizeCaptureRange && cell.row != 0) || endy - point.y() < m_nResizeCaptureRange;
}

bool CGridCtrl::MouseOverColumnDragArea(QPoint point)
{
    if (point.y() >= GetFixedRowHeight())
        return false;
    const CCellID cell = GetCellFromPt(point);
    QPoint start;
    if (!GetCellOrigin(cell, &start))
        return false;
    const int l = (cell.col == 0 && start.x() == 0) ? 0 : m_nResizeCaptureRange;
    return point.x() >= l && point.x() <= start.x() + GetColumnWidth(cell.col) - m_nResizeCaptureRange;
}

// Records the press, ends editing and tells the cell, then decides the mode. The order matters:
// the pending edit and the already selected cell are dealt with before the hover mode is turned
// into sizing or dragging, and what is left over is an ordinary selecting press.
void CGridCtrl::OnLButtonDown(Qt::KeyboardModifiers mods, QPoint point)
{
    // As in any WM_COMMAND, the notification code sits in the high word and the control id in the
    // low word, hence the mask on m_nID.
    PostToOwner(WM_COMMAND, (GRID_PING_LBUTTONDOWN << 16) | (m_nID & 0xFFFF), 0);
    setFocus(Qt::MouseFocusReason);
    m_LeftClickDownPoint = point;
    // Set before the cell is checked, so a press outside the cells still counts as held. Such a
    // press leaves m_LeftClickDownCell invalid, which OnMouseMove and OnLButtonUp test for.
    m_bLMouseButtonDown = true;
    m_LeftClickDownCell = GetCellFromPt(point);
    if (!IsValid(m_LeftClickDownCell))
        return;
    const bool shift = mods & Qt::ShiftModifier, ctrl = mods & Qt::ControlModifier;
    // Without Shift the pressed cell becomes the new anchor of the selection. With Shift the old
    // anchor stays, and the current cell stands in when there is none.
    if (!shift)
        m_SelectionStartCell = m_LeftClickDownCell;
    else if (!IsValid(m_SelectionStartCell))
        m_SelectionStartCell = m_idCurrentCell;

    EndEditing();
    if (CGridCellBase* cell = GetCell(m_LeftClickDownCell.row, m_LeftClickDownCell.col))
        cell->OnClickDown(GetPointClicked(m_LeftClickDownCell.row, m_LeftClickDownCell.col, point));

    QRect textRect;
    bool inText = false;
    // textRect starts as the whole cell and is then handed to the cell's GetTextRect. With no cell
    // object the whole cell counts as text; with no rectangle inText stays false, and the press
    // cannot prepare an edit.
    if (GetCellRect(m_LeftClickDownCell, &textRect)) {
        if (CGridCellBase* cell = GetCell(m_LeftClickDownCell.row, m_LeftClickDownCell.col))
            cell->GetTextRect(textRect);
        inText = textRect.contains(point);
    }

    // A press on the text of the cell that is already current prepares an edit, which OnLButtonUp
    // opens. The selecting mode is set just for the OnSelecting call and must be replaced by
    // MOUSE_PREPARE_EDIT afterwards, or the release would be handled as a plain click. Ctrl is
    // left out because it changes the selection instead.
    if (m_LeftClickDownCell == m_idCurrentCell && !ctrl && inText && IsCellEditable(m_LeftClickDownCell)) {
        m_PrevSelectedCellMap.clear();
        m_MouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
        OnSelecting(m_LeftClickDownCell);
        m_MouseMode = MOUSE_PREPARE_EDIT;
        return;
    }
    if (IsCellSelected(m_LeftClickDownCell)) {
        SetFocusCell(m_LeftClickDownCell);
        if (ctrl) {
            SetFocusCell(m_LeftClickDownCell);
            if (m_bListMode)
                SelectRows(m_LeftClickDownCell, true, false);
            else
                SelectCells(m_LeftClickDownCell, true, false);
            return;
        }
        // The selection is left as it is, so that a drag can take all of it; MOUSE_PREPARE_DRAG
        // also keeps the press out of the selecting branch at the end.
        if (m_bAllowDragAndDrop || m_bTvlDragAndDrop)
            m_MouseMode = MOUSE_PREPARE_DRAG;
    } else if (m_MouseMode != MOUSE_OVER_COL_DIVIDE && m_MouseMode != MOUSE_OVER_ROW_DIVIDE &&
               m_MouseMode != MOUSE_PREPARE_COLDRAG) {
        // A fixed cell cannot hold the focus, so pressing one clears it. Presses on a divider or a
        // draggable heading do not get here and leave the focus alone.
        if (!IsCellFixed(m_LeftClickDownCell.row, m_LeftClickDownCell.col))
            SetFocusCell(m_LeftClickDownCell);
        else
            SetFocusCell(-1, -1);
    }

    // The hover mode normally comes from OnMouseMove, but a press may arrive with no move before
    // it. Resizing is asked before dragging because a heading's left strip can satisfy both tests.
    if (m_MouseMode == MOUSE_NOTHING) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            viewport()->setCursor(Qt::SizeHorCursor);
            m_MouseMode = MOUSE_OVER_COL_DIVIDE;
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            viewport()->setCursor(Qt::SizeVerCursor);
            m_MouseMode = MOUSE_OVER_ROW_DIVIDE;
        } else if (m_bColumnDrag && MouseOverColumnDragArea(point)) {
            m_MouseMode = MOUSE_PREPARE_COLDRAG;
        }
    }

    if (m_MouseMode == MOUSE_OVER_COL_DIVIDE) {
        m_MouseMode = MOUSE_SIZING_COL;
        int c = m_LeftClickDownCell.col;
        const QRect vis = [&] { QRect r; GetVisibleNonFixedCellRange(&r); return r; }();
        // A last column too narrow to grab is chosen when the press is near the right end of the
        // visible cells, so that it can be pulled open again.
        if (GetColumnWidth(m_nCols - 1) < m_nResizeCaptureRange && m_bHiddenColUnhide &&
            std::abs(point.x() - vis.right()) < m_nResizeCaptureRange)
            c = m_nCols - 1;
        QPoint start;
        if (!GetCellOrigin(0, c, &start)) {
            m_LeftClickDownCell.col = c;
            return;
        }
        // True when the press is at the column's left edge, where the divider belongs to the
        // column before it. Used as 0 or 1 below, it makes c - int(l) the column whose width is in
        // question.
        const bool l = point.x() - start.x() < m_nResizeCaptureRange;
        // Steps over hidden columns unless they may be unhidden by dragging. With columns 3 and 4
        // hidden and a press at the left edge of 5, c goes from 5 to 3 and the step back below
        // gives 2. With m_bHiddenColUnhide the loop is skipped and the step back gives 4, the
        // hidden column itself.
        if (!m_bHiddenColUnhide && (l || c != m_nCols - 1)) {
            while (c - int(l) >= 0 && GetColumnWidth(c - int(l)) <= 0)
                --c;
            if (c - int(l) < 0) {
                m_LeftClickDownCell.col = c;
                return;
            }
        }
        m_trackLine = point.x();
        // Moves to the column that owns the divider. A last column narrower than the capture range
        // is exempt: each point in it is close to its left edge, so without the exception it could
        // never be chosen.
        if (l && (c != m_nCols - 1 || GetColumnWidth(m_nCols - 1) >= m_nResizeCaptureRange)) {
            --c;
            if (!GetCellOrigin(0, c, &start)) {
                m_LeftClickDownCell.col = c;
                return;
            }
        }
        // OnLButtonUp and its width calculation read the column to resize from here, not the
        // column under the pointer.
        m_LeftClickDownCell.col = c;
        viewport()->update();
    } else if (m_MouseMode == MOUSE_OVER_ROW_DIVIDE) {
        // Follows the same steps as column sizing, with the top edge standing for the row above.
        // With row 3 hidden and no unhiding, a press at the top of row 4 takes r to 3 and then to
        // 2.
        m_MouseMode = MOUSE_SIZING_ROW;
        int r = m_LeftClickDownCell.row;
        const QRect vis = [&] { QRect rr; GetVisibleNonFixedCellRange(&rr); return rr; }();
        if (GetRowHeight(m_nRows - 1) < m_nResizeCaptureRange && std::abs(point.y() - vis.bottom()) < m_nResizeCaptureRange)
            r = m_nRows - 1;
        QPoint start;
        if (!GetCellOrigin(r, 0, &start)) {
            m_LeftClickDownCell.row = r;
            return;
        }
        const bool t = point.y() - start.y() < m_nResizeCaptureRange;
        if (!m_bHiddenRowUnhide && (t || r != m_nRows - 1)) {
            while (r - int(t) >= 0 && GetRowHeight(r - int(t)) <= 0)
                --r;
            if (r - int(t) < 0) {
                m_LeftClickDownCell.row = r;
                return;
            }
        }
        m_trackLine = point.y();
        if (t && (r != m_nRows - 1 || GetRowHeight(m_nRows - 1) >= m_nResizeCaptureRange)) {
            --r;
            if (!GetCellOrigin(r, 0, &start)) {
                m_LeftClickDownCell.row = r;
                return;
            }
        }
        m_LeftClickDownCell.row = r;
        viewport()->update();
    } else if (m_MouseMode == MOUSE_PREPARE_COLDRAG) {
        m_MouseMode = MOUSE_DRAGGING_COL;
        m_nDragSourceCol = m_LeftClickDownCell.col;
        // No target yet. If the button comes up before a move sets one, OnLButtonUp treats the
        // press as a click on the heading.
        m_nDragTargetCol = -1;
    } else if (m_MouseMode != MOUSE_PREPARE_DRAG) {
        // Sent before the selection changes; OnLButtonUp sends the matching GVN_SELCHANGED.
        SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_SELCHANGING);
        m_PrevSelectedCellMap.clear();
        // With Ctrl the present selection is kept aside while a new one is made; otherwise the map
        // stays empty.
        if (ctrl)
            m_PrevSelectedCellMap = m_SelectedCellMap;
        // Fixed rows are tested first, so the corner where fixed rows and columns meet goes to
        // OnFixedRowClick.
        if (m_LeftClickDownCell.row < m_nFixedRows) {
            OnFixedRowClick(m_LeftClickDownCell);
        } else if (m_LeftClickDownCell.col < m_nFixedCols) {
            OnFixedColumnClick(m_LeftClickDownCell);
        } else {
            m_MouseMode = m_bListMode ? MOUSE_SELECT_ROW : MOUSE_SELECT_CELLS;
            OnSelecting(m_LeftClickDownCell);
            m_nTimerID = 513;
            // No move events arrive while the pointer rests outside, so a timer drives the
            // scrolling. OnLButtonUp and OnCaptureChanged stop it.
            m_autoScrollTimer.start(m_nTimerInterval, this);
        }
    }
    m_LastMousePoint = point;
}

// Has two halves: without the button, or with no mode set, it works out the hover mode and shows
// tips; with the button held it advances the action that OnLButtonDown began.
void CGridCtrl::OnMouseMove(Qt::KeyboardModifiers mods, QPoint point)
{
    (void)mods;
    PostToOwner(WM_COMMAND, (GRID_PING_MOUSEMOVE << 16) | (m_nID & 0xFFFF), 0);
    if (m_bFocusHover && !m_bVirtualMode) {
        const CCellID c = GetCellFromPt(point);
        SetFocusCell(IsValid(c) ? c : CCellID());
    }
    const QRect client = GetClientRect();
    // Moves outside the client area are ignored for selecting, sizing and heading drags;
    // OnAutoScrollTimer extends the selection there.
    if (!client.contains(point) && m_MouseMode != MOUSE_DRAGGING)
        return;

    if (!m_bLMouseButtonDown || m_MouseMode == MOUSE_NOTHING) {
        if (m_bAllowColumnResize && MouseOverColumnResizeArea(point)) {
            if (m_MouseMode != MOUSE_OVER_COL_DIVIDE) {
                viewport()->setCursor(Qt::SizeHorCursor);
                m_MouseMode = MOUSE_OVER_COL_DIVIDE;
            }
        } else if (m_bAllowRowResize && MouseOverRowResizeArea(point)) {
            if (m_MouseMode != MOUSE_OVER_ROW_DIVIDE) {
                viewport()->setCursor(Qt::SizeVerCursor);
                m_MouseMode = MOUSE_OVER_ROW_DIVIDE;
            }
        } else if (m_bColumnDrag && MouseOverColumnDragArea(point)) {
            m_MouseMode = MOUSE_PREPARE_COLDRAG;
        } else if (m_MouseMode != MOUSE_NOTHING) {
            viewport()->setCursor(Qt::ArrowCursor);
            m_MouseMode = MOUSE_NOTHING;
        }
        // In virtual mode the cell is fetched only when tips need it.
        if (m_MouseMode == MOUSE_NOTHING && (!m_bVirtualMode || m_bTitleTips)) {
            const CCellID id = GetCellFromPt(point);
            if (IsValid(id)) {
                if (CGridCellBase* cell = GetCell(id.row, id.col))
                    cell->OnMouseOver();
                if (m_bTitleTips && !m_bRMouseButtonDown)
                    ShowTitleTip(id);
            }
        }
        m_LastMousePoint = point;
        return;
    }

    if (!IsValid(m_LeftClickDownCell)) {
        m_LastMousePoint = point;
        return;
    }
    switch (m_MouseMode) {
    case MOUSE_SELECT_COL:
    case MOUSE_SELECT_ROW:
    case MOUSE_SELECT_CELLS: {
        const CCellID id = GetCellFromPt(point);
        if (!IsValid(id))
            return;
        // Where dragging is possible, or just one row may be selected, a move does not extend the
        // selection. This move only switches the mode, and the next one reaches OnBeginDrag.
        if (GetSingleRowSelection() || m_bAllowDragAndDrop || m_bTvlDragAndDrop) {
            m_MouseMode = MOUSE_PREPARE_DRAG;
        } else if (id != m_idCurrentCell) {
            OnSelecting(id);
            if (!IsCellFixed(id.row, id.col) || m_MouseMode == MOUSE_SELECT_COL || m_MouseMode == MOUSE_SELECT_ROW)
                SetFocusCell(id);
        }
        break;
    }
    case MOUSE_SIZING_ROW:
        m_trackLine = point.y();
        viewport()->update();
        break;
    case MOUSE_SIZING_COL:
        m_trackLine = point.x();
        viewport()->update();
        break;
    // The target is the column in front of which the source would land. Past a heading's middle it
    // becomes the next visible column: for a heading from 100 to 159 the middle is 129, so x = 110
    // gives the column itself and x = 130 the next. With no visible column to the right, c stays
    // and m_bDropAfter marks the far side.
    case MOUSE_DRAGGING_COL: {
        const CCellID id = GetCellFromPt(point);
        int c = id.col;
        bool after = false;
        QRect r;
        if (c >= 0 && GetCellRect(0, c, &r)) {
            if (point.x() >= (r.left() + r.right()) / 2) {
                if (c + 1 < m_nCols && GetColumnWidth(c + 1) > 0) {
                    ++c;
                } else {
                    const int next = GetNextVisibleCol(c);
                    if (next >= 0)
                        c = next;
                    else
                        after = true;
                }
            }
        }
        // Row 0 is redrawn only when the target changes, not on each move.
        if (c != m_nDragTargetCol || after != m_bDropAfter) {
            m_nDragTargetCol = c;
            m_bDropAfter = after;
            RedrawRow(0);
        }
        break;
    }
    // Moving before the release gives up the pending edit: the mode is now MOUSE_PREPARE_DRAG, so
    // OnLButtonUp no longer opens the editor.
    case MOUSE_PREPARE_EDIT:
    case MOUSE_PREPARE_DRAG:
        m_MouseMode = MOUSE_PREPARE_DRAG;
        OnBeginDrag();
        break;
    default:
        break;
    }
    m_LastMousePoint = point;
}

// Finishes whatever the mode says was under way. Each case falls through to the common end, which
// resets the mode and cursor.
void CGridCtrl::OnLButtonUp(Qt::KeyboardModifiers mods, QPoint point)
{
    (void)mods;
    const bool wasDown = m_bLMouseButtonDown;
    m_bLMouseButtonDown = false;
    if (m_autoScrollTimer.isActive()) {
        m_autoScrollTimer.stop();
        m_nTimerID = 0;
    }
    switch (m_MouseMode) {
    case MOUSE_PREPARE_EDIT:
        OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, GetPointClicked(m_idCurrentCell.row, m_idCurrentCell.col, point), VK_LBUTTON);
        break;
    case MOUSE_SIZING_COL: {
        m_trackLine = -1;
        QPoint start;
        // A click on a divider without movement leaves the width alone, and the frozen column is
        // not resized by the mouse.
        if (point != m_LeftClickDownPoint && point != QPoint(0, 0) && m_LeftClickDownCell.col != m_nFrozenColumn &&
            GetCellOrigin(0, m_LeftClickDownCell.col, &start)) {
            // The new width runs from the column's origin to the pointer. With the origin at 120,
            // a release at 123 gives 8, or 3 if columns may be hidden; a release at 100 gives 8 or
            // 0, where 0 hides the column.
            const int width = std::max(point.x() - start.x(), m_bAllowColHide ? 0 : 8);
            SetColumnWidth(m_LeftClickDownCell.col, width);
            ResetScrollBars();
            SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GVN_ENDTRACK);
        }
        viewport()->update();
        break;
    }
    case MOUSE_SIZING_ROW: {
        m_trackLine = -1;
        QPoint start;
        if (point != m_LeftClickDownPoint && point != QPoint(0, 0) && GetCellOrigin(m_LeftClickDownCell.row, 0, &start)) {
            const int height = std::max(point.y() - start.y(), m_bAllowRowHide ? 0 : 8);
            SetRowHeight(m_LeftClickDownCell.row, height, true);
            ResetScrollBars();
        }
        viewport()->update();
        break;
    }
    case MOUSE_DRAGGING_COL: {
        // Dropping behind the last visible column is expressed as the index after it, so the
        // target keeps its meaning of "insert before".
        if (m_bDropAfter && m_nDragTargetCol >= 0)
            ++m_nDragTargetCol;
        // Inserting a column before itself or before its right neighbour changes nothing: for
        // source 2, targets 2 and 3 are not reported.
        if (m_nDragSourceCol >= 0 && m_nDragTargetCol >= 0 && m_nDragSourceCol != m_nDragTargetCol &&
            m_nDragTargetCol != m_nDragSourceCol + 1) {
            // The columns are not reordered here; the owner is told. The target is in the high
            // word and the source in the low word, so moving 2 before 5 gives 0x50002.
            PostToOwner(WM_GRID_COLUMNMOVED, m_nID, (qint64(m_nDragTargetCol & 0xFFFF) << 16) | (m_nDragSourceCol & 0xFFFF));
        } else {
            CCellID id = GetCellFromPt(point);
            // A draggable heading's press went to MOUSE_DRAGGING_COL instead of OnFixedRowClick,
            // so sorting and column selection happen here, on release over the same cell.
            if (id == m_LeftClickDownCell) {
                SendMessageToParent(id.row, id.col, GVN_SELCHANGING);
                OnFixedRowClick(id);
            }
        }
        m_nDragSourceCol = m_nDragTargetCol = -1;
        m_bDropAfter = false;
        RedrawRow(0);
        break;
    }
    default:
        SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GVN_SELCHANGED);
        if (wasDown) {
            if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
                cell->OnClick(GetPointClicked(m_idCurrentCell.row, m_idCurrentCell.col, point));
            SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, NM_CLICK);
        }
        break;
    }
    m_MouseMode = MOUSE_NOTHING;
    viewport()->setCursor(Qt::ArrowCursor);
    if (IsValid(m_LeftClickDownCell))
        PostToOwner(WM_COMMAND, (BN_CLICKED << 16) | (m_nID & 0xFFFF), 0);
}

// Qt delivers the second press of a double click here and not to OnLButtonDown.
// m_bLMouseButtonDown therefore stays false, and the release that follows sends no second OnClick
// or NM_CLICK.
void CGridCtrl::OnLButtonDblClk(Qt::KeyboardModifiers mods, QPoint point)
{
    (void)mods;
    const CCellID cell = GetCellFromPt(point);
    if (!IsValid(cell))
        return;
    QPoint start;
    if (m_MouseMode == MOUSE_OVER_COL_DIVIDE) {
        int col = cell.col;
        // At the left edge the divider belongs to the column before, and hidden columns are then
        // passed over. With column 3 hidden, a double click at the left edge of 4 sizes column 2.
        if (GetCellOrigin(0, col, &start) && point.x() - start.x() < m_nResizeCaptureRange)
            --col;
        while (col >= 0 && GetColumnWidth(col) <= 0)
            --col;
        if (col < 0 || col == m_nFrozenColumn)
            return;
        AutoSizeColumn(col, m_nAutoSizeColumnStyle, true);
        Refresh();
        SendMessageToParent(cell.row, col, GVN_ENDTRACK);
    } else if (m_MouseMode == MOUSE_OVER_ROW_DIVIDE) {
        int row = cell.row;
        if (GetCellOrigin(row, 0, &start) && point.y() - start.y() < m_nResizeCaptureRange)
            --row;
        while (row >= 0 && GetRowHeight(row) <= 0)
            --row;
        if (row < 0)
            return;
        AutoSizeRow(row, true);
        Refresh();
    } else if (m_MouseMode == MOUSE_NOTHING) {
        const QPoint rel = GetPointClicked(cell.row, cell.col, point);
        QRect textRect;
        bool inText = false;
        if (GetCellRect(cell, &textRect)) {
            if (CGridCellBase* c = GetCell(cell.row, cell.col))
                c->GetTextRect(textRect);
            inText = textRect.contains(point);
        }
        // Only the text of a non-fixed cell opens the editor, but OnDblClick and NM_DBLCLK below
        // are sent for fixed cells too.
        if (!IsCellFixed(cell.row, cell.col) && (IsValid(m_LeftClickDownCell) || m_bListMode) && inText)
            OnEditCell(cell.row, cell.col, rel, VK_LBUTTON);
        if (CGridCellBase* c = GetCell(cell.row, cell.col))
            c->OnDblClick(rel);
        SendMessageToParent(cell.row, cell.col, NM_DBLCLK);
    }
}

void CGridCtrl::OnRButtonDown(QPoint point)
{
    (void)point;
    // While this is set, OnMouseMove shows no title tips.
    m_bRMouseButtonDown = true;
    PostToOwner(WM_COMMAND, (GRID_PING_RBUTTONDOWN << 16) | (m_nID & 0xFFFF), 0);
    setFocus(Qt::MouseFocusReason);
}

void CGridCtrl::OnRButtonUp(QPoint point)
{
    m_bRMouseButtonDown = false;
    const CCellID cell = GetCellFromPt(point);
    EndEditing();
    if (!IsValid(cell)) {
        // Row and column -1 tell the parent that the click hit no cell.
        SendMessageToParent(-1, -1, NM_RCLICK);
        return;
    }
    // A click on a heading focuses the nearest data cell: with one fixed row, a click at row 0,
    // column 4 focuses row 1, column 4.
    const CCellID focus(std::max(cell.row, m_nFixedRows), std::max(cell.col, m_nFixedCols));
    SetFocusCell(-1, -1);
    SetFocusCell(focus);
    // A right click inside the selection keeps it, so that a command can apply to all of it;
    // outside, the clicked row replaces it. Clicks in the fixed rows leave the selection alone.
    // The cell and the parent are told afterwards, when the selection is settled.
    if (m_bEnableSelection && cell.row >= m_nFixedRows && !IsCellSelected(cell)) {
        ResetSelectedRange();
        SetFocusCell(-1, -1);
        SetFocusCell(focus);
        m_SelectionStartCell = m_idCurrentCell;
        SelectRows(cell, false, true);
    }
    if (CGridCellBase* c = GetCell(cell.row, cell.col))
        c->OnRClick(GetPointClicked(cell.row, cell.col, point));
    SendMessageToParent(cell.row, cell.col, NM_RCLICK);
}

void CGridCtrl::OnMouseWheel(int zDelta)
{
    if (!m_bMouseWheel)
        return;
    // The value -1 means one page per wheel notch, a notch being a delta of 120.
    if (m_nRowsPerWheelNotch == -1) {
        const int pages = std::abs(zDelta) / 120;
        for (int i = 0; i < pages; ++i)
            OnVScroll(zDelta > 0 ? SB_PAGEUP : SB_PAGEDOWN);
    } else {
        // Multiplying before dividing lets part of a notch count: with 3 rows per notch, a delta
        // of 60 gives 180 / 120 = 1 row, and 30 gives 0. The sign survives, and a positive delta
        // scrolls up.
        const int n = m_nRowsPerWheelNotch * zDelta / 120;
        for (int i = 0; i < std::abs(n); ++i)
            OnVScroll(n > 0 ? SB_LINEUP : SB_LINEDOWN);
    }
}

// Reached through viewportEvent when the mouse grab is lost. Modes other than MOUSE_DRAGGING are
// kept.
void CGridCtrl::OnCaptureChanged()
{
    if (m_autoScrollTimer.isActive()) {
        m_autoScrollTimer.stop();
        m_nTimerID = 0;
    }
    if (m_MouseMode == MOUSE_DRAGGING)
        m_MouseMode = MOUSE_NOTHING;
}

// Ends a heading drag without posting WM_GRID_COLUMNMOVED. The result tells the caller whether
// there was a drag to cancel.
bool CGridCtrl::CancelColumnDrag()
{
    if (m_MouseMode != MOUSE_DRAGGING_COL)
        return false;
    m_MouseMode = MOUSE_NOTHING;
    m_nDragSourceCol = m_nDragTargetCol = -1;
    m_bDropAfter = false;
    RedrawRow(0);
    return true;
}

// The arrow keys' own handling moves and scrolls the grid, then the selection is extended to the
// cell at the edge that was crossed. The clamped coordinates keep the lookup inside the client
// area. Vertical and horizontal are separate tests, so a pointer beyond a corner scrolls both ways
// in one tick.
void CGridCtrl::OnAutoScrollTimer(QPoint p)
{
    const QRect client = GetClientRect();
    const int H = GetFixedRowHeight(), W = GetFixedColumnWidth();
    const int cx = std::clamp(p.x(), client.left(), client.right());
    const int cy = std::clamp(p.y(), client.top(), client.bottom());
    if (p.y() > client.bottom()) {
        OnKeyDown(VK_DOWN, Qt::NoModifier);
        OnSelecting(GetCellFromPt(QPoint(cx, client.bottom())));
    } else if (p.y() < H) {
        // Being over the headings is enough to scroll up; H + 1 picks the first row below them.
        OnKeyDown(VK_UP, Qt::NoModifier);
        OnSelecting(GetCellFromPt(QPoint(cx, H + 1)));
    }
    if (p.x() > client.right()) {
        OnKeyDown(VK_RIGHT, Qt::NoModifier);
        OnSelecting(GetCellFromPt(QPoint(client.right(), cy)));
    } else if (p.x() < W) {
        OnKeyDown(VK_LEFT, Qt::NoModifier);
        OnSelecting(GetCellFromPt(QPoint(W + 1, cy)));
    }
}

void CGridCtrl::OnFixedRowClick(CCellID& cell)
{
    if (!IsValid(cell))
        return;
    if (m_bSortOnClick) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // A click on the column sorted ascending turns it to descending; a click on another
        // column, or on one sorted descending, sorts ascending.
        const bool ascending = !(cell.col == m_nSortColumn && m_bAscending);
        SortItems(cell.col, ascending, 0);
        QApplication::restoreOverrideCursor();
        Refresh();
    }
    if (m_bFixedColumnSelection) {
        // A heading within the fixed columns is the corner and selects everything.
        m_MouseMode = cell.col < m_nFixedCols ? MOUSE_SELECT_ALL : MOUSE_SELECT_COL;
        OnSelecting(cell);
    }
}

void CGridCtrl::OnFixedColumnClick(CCellID& cell)
{
    if (!IsValid(cell) || !m_bFixedRowSelection)
        return;
    m_MouseMode = cell.row < m_nFixedRows ? MOUSE_SELECT_ALL : MOUSE_SELECT_ROW;
    OnSelecting(cell);
}

void CGridCtrl::ShowTitleTip(const CCellID& id)
{
    CGridCellBase* cell = GetCell(id.row, id.col);
    if (!cell || cell->GetTipText().empty() || cell->IsEditing())
        return;
    QRect cellRect, tipRect;
    if (!GetCellRect(id, &cellRect))
        return;
    tipRect = cellRect;
    if (!cell->GetTipTextRect(tipRect))
        return;
    // No window is created until a tip is wanted. Once it exists, Wanted is no longer asked here
    // and Show is called for each hovered cell that has a tip.
    if (!m_pTitleTip) {
        // A window of its own, made at the grid's first tip.
        if (!CTitleTip::Wanted(tipRect, cell->GetTipText(), cell->GetFontObject()))
            return;
        m_pTitleTip = new CTitleTip(this);
    }
    m_pTitleTip->Show(tipRect, cell->GetTipText(), cellRect, cell->GetFontObject(), m_crTTipTextClr, m_crTTipBackClr);
}

// Qt events ------------------------------------------------------------------------------------

void CGridCtrl::mousePressEvent(QMouseEvent* e)
{
    // QAbstractScrollArea passes on its viewport's mouse events, so these positions are already in
    // viewport coordinates.
    if (e->button() == Qt::LeftButton)
        OnLButtonDown(e->modifiers(), e->position().toPoint());
    else if (e->button() == Qt::RightButton)
        OnRButtonDown(e->position().toPoint());
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* e) { OnMouseMove(e->modifiers(), e->position().toPoint()); }

void CGridCtrl::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        OnLButtonUp(e->modifiers(), e->position().toPoint());
    else if (e->button() == Qt::RightButton)
        OnRButtonUp(e->position().toPoint());
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        OnLButtonDblClk(e->modifiers(), e->position().toPoint());
}

void CGridCtrl::wheelEvent(QWheelEvent* e)
{
    OnMouseWheel(e->angleDelta().y());
    // Accepted even if the grid did not scroll, so that the wheel does not go on to a parent
    // widget.
    e->accept();
}

void CGridCtrl::timerEvent(QTimerEvent* e)
{
    // The pointer is read from the screen because no event supplies its position. Other timers
    // belong to the base class.
    if (e->timerId() == m_autoScrollTimer.timerId())
        OnAutoScrollTimer(viewport()->mapFromGlobal(QCursor::pos()));
    else
        QAbstractScrollArea::timerEvent(e);
}

bool CGridCtrl::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::Leave && m_pTitleTip && !m_pTitleTip->isVisible())
        m_pTitleTip->Hide();
    if (e->type() == QEvent::UngrabMouse)
        OnCaptureChanged();
    return QAbstractScrollArea::viewportEvent(e);
}
