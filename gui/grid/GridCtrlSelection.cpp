// The focus cell and the selection: selected ranges, the selection shapes of the mouse modes, the
// selected-cell map (keyed by full 32-bit row and column) and the searches over cell states.
#include "gui/grid/GridCtrl.h"

// Moves the focus and returns the cell that had it before, or the current one when nothing
// changes. A row or column of -1 means no focus and passes through; other positions in the fixed
// area move to the first scrolled row or column, so with one fixed row (0, 3) becomes (1, 3).
CCellID CGridCtrl::SetFocusCell(CCellID cell)
{
    if (cell == m_idCurrentCell)
        return m_idCurrentCell;
    if (cell.row != -1 && cell.row < m_nFixedRows)
        cell.row = m_nFixedRows;
    if (cell.col != -1 && cell.col < m_nFixedCols)
        cell.col = m_nFixedCols;
    const CCellID prev = m_idCurrentCell;
    m_idCurrentCell = cell;
    if (IsValid(prev)) {
        // In virtual mode all cells share one object, so a state bit set on it would not belong to
        // this cell; m_idCurrentCell alone holds the focus there.
        if (!m_bVirtualMode)
            if (CGridCellBase* c = GetCell(prev.row, prev.col))
                c->SetState(c->GetState() & ~unsigned(GVIS_FOCUSED));
        RedrawCell(prev);
        // With focus tracking the headings depend on the focus, so those of the old column and row
        // are redrawn, but only where that column or row really changes. The new cell gets the
        // same treatment below.
        if (m_bTrackFocusCell) {
            if (prev.col != cell.col)
                for (int r = 0; r < m_nFixedRows; ++r)
                    RedrawCell(r, prev.col);
            if (prev.row != cell.row)
                for (int c = 0; c < m_nFixedCols; ++c)
                    RedrawCell(prev.row, c);
        }
    }
    if (IsValid(cell)) {
        if (!m_bVirtualMode)
            if (CGridCellBase* c = GetCell(cell.row, cell.col))
                c->SetState(c->GetState() | GVIS_FOCUSED);
        RedrawCell(cell);
        if (m_bTrackFocusCell) {
            if (prev.col != cell.col)
                for (int r = 0; r < m_nFixedRows; ++r)
                    RedrawCell(r, cell.col);
            if (prev.row != cell.row)
                for (int c = 0; c < m_nFixedCols; ++c)
                    RedrawCell(cell.row, c);
        }
    }
    return prev;
}

// Unpacks the range for the overload that does the work.
void CGridCtrl::SetSelectedRange(const CCellRange& r, bool bForceRepaint, bool bSelectCells)
{
    SetSelectedRange(r.GetMinRow(), r.GetMinCol(), r.GetMaxRow(), r.GetMaxCol(), bForceRepaint, bSelectCells);
}

// With bSelectCells set, the range replaces the current selection, while cells in
// m_PrevSelectedCellMap are kept; without it, only the cells in the range are deselected. A bound
// of -1 selects nothing, so passing -1 for all four just clears the selection.
void CGridCtrl::SetSelectedRange(int nMinRow, int nMinCol, int nMaxRow, int nMaxCol, bool bForceRepaint, bool bSelectCells)
{
    (void)bForceRepaint; // Qt repaints from the paint event; changed cells are invalidated either way
    if (!m_bEnableSelection)
        return;
    const CCellRange vis = GetVisibleNonFixedCellRange();
    auto redraw = [&](int r, int c) {
        if (vis.InRange(r, c) || r < m_nFixedRows || c < m_nFixedCols)
            InvalidateCellRect(r, c);
    };
    // Moves bounds out of the fixed area: with 2 fixed rows, rows 0 to 5 become 2 to 5. Negative
    // bounds are left alone, since the test of allBounds relies on them.
    if (nMinRow >= 0 && nMinRow < m_nFixedRows)
        nMinRow = m_nFixedRows;
    if (nMaxRow >= 0 && nMaxRow < m_nFixedRows)
        nMaxRow = m_nFixedRows;
    if (nMinCol >= 0 && nMinCol < m_nFixedCols)
        nMinCol = m_nFixedCols;
    if (nMaxCol >= 0 && nMaxCol < m_nFixedCols)
        nMaxCol = m_nFixedCols;
    const CCellRange range(nMinRow, nMinCol, nMaxRow, nMaxCol);
    const bool allBounds = nMinRow >= 0 && nMinCol >= 0 && nMaxRow >= 0 && nMaxCol >= 0;

    if (bSelectCells) {
        std::map<std::uint64_t, CCellID> old;
        // Empties the member before new cells are added, while the old entries are walked in the
        // local map.
        old.swap(m_SelectedCellMap);
        for (const auto& [key, id] : old) {
            if (!IsValid(id))
                continue;
            if (!m_bVirtualMode)
                if (CGridCellBase* cell = GetCell(id.row, id.col))
                    cell->SetState(cell->GetState() & ~unsigned(GVIS_SELECTED));
            // An old cell inside the new range needs no redraw here: its bit is now cleared, so
            // the last loop selects it again and redraws it.
            if (!range.InRange(id))
                redraw(id.row, id.col);
        }
        // Brings back the cells of the earlier selection so that the new range adds to them.
        // Single-row mode skips this, because it would leave more than one row selected.
        if (!GetSingleRowSelection() && allBounds) {
            for (const auto& [key, id] : m_PrevSelectedCellMap) {
                if (!IsValid(id))
                    continue;
                if (m_bVirtualMode)
                    m_SelectedCellMap[SelKey(id.row, id.col)] = id;
                else
                    SetItemState(id.row, id.col, GetItemState(id.row, id.col) | GVIS_SELECTED);
                redraw(id.row, id.col);
            }
        }
    }
    // A range reaching past the last row or column is not trimmed; none of its cells change.
    if (allBounds && nMaxRow < m_nRows && nMaxCol < m_nCols && nMaxCol >= nMinCol) {
        for (int r = nMinRow; r <= nMaxRow; ++r) {
            for (int c = nMinCol; c <= nMaxCol; ++c) {
                // Cells already in the wanted state, such as those just restored from the earlier
                // selection, are neither written nor redrawn again.
                if (IsCellSelected(r, c) == bSelectCells)
                    continue;
                if (m_bVirtualMode) {
                    // Only the map holds the selection; asking the owner for each cell's state is not needed.
                    if (bSelectCells)
                        m_SelectedCellMap[SelKey(r, c)] = CCellID(r, c);
                    else
                        m_SelectedCellMap.erase(SelKey(r, c));
                } else {
                    // The whole state is read and written back, so the other bits, such as focus
                    // or read-only, survive.
                    const unsigned st = GetItemState(r, c);
                    SetItemState(r, c, bSelectCells ? (st | GVIS_SELECTED) : (st & ~unsigned(GVIS_SELECTED)));
                }
                redraw(r, c);
            }
        }
    }
}

// Clears the earlier selection first, so that a later range cannot bring it back, then the current
// selection, then the focus.
void CGridCtrl::ResetSelectedRange()
{
    m_PrevSelectedCellMap.clear();
    SetSelectedRange(-1, -1, -1, -1, false, true);
    if (m_idCurrentCell.row != -1)
        SetFocusCell(-1, -1);
}

void CGridCtrl::SelectAllCells()
{
    if (!m_bEnableSelection || GetSingleRowSelection())
        return;
    SetSelectedRange(m_nFixedRows, m_nFixedCols, m_nRows - 1, m_nCols - 1);
}

// Sets or clears the whole row, fixed columns included, and leaves other rows as they are. This
// differs from SelectRows, which replaces the selection and starts after the fixed columns. In
// virtual mode only the map changes and nothing is invalidated.
void CGridCtrl::SelectRow(int row, bool bSelect)
{
    if (!IsValid(row, 0))
        return;
    for (int c = 0; c < m_nCols; ++c) {
        if (m_bVirtualMode) {
            if (bSelect)
                m_SelectedCellMap[SelKey(row, c)] = CCellID(row, c);
            else
                m_SelectedCellMap.erase(SelKey(row, c));
            continue;
        }
        const unsigned st = GetItemState(row, c);
        SetItemState(row, c, bSelect ? (st | GVIS_SELECTED) : (st & ~unsigned(GVIS_SELECTED)));
    }
}

// Returns the smallest block around all entries of the map, which may also hold unselected cells:
// (2, 5) and (7, 1) give rows 2 to 7 and columns 1 to 5.
CCellRange CGridCtrl::GetSelectedCellRange() const
{
    // Starts inside out so that the first entry replaces all four bounds. With an empty map these
    // values are returned as they are, with maxima of -1, and callers have to expect that.
    CCellRange r(m_nRows, m_nCols, -1, -1);
    for (const auto& [key, id] : m_SelectedCellMap) {
        r.SetMinRow(std::min(r.GetMinRow(), id.row));
        r.SetMinCol(std::min(r.GetMinCol(), id.col));
        r.SetMaxRow(std::max(r.GetMaxRow(), id.row));
        r.SetMaxCol(std::max(r.GetMaxCol(), id.col));
    }
    return r;
}

// Answers from the map in virtual mode and from the cell's own state bit otherwise. Disabled
// selection makes every answer false, whatever is stored, and a position without a cell object
// counts as not selected.
bool CGridCtrl::IsCellSelected(int nRow, int nCol) const
{
    if (!m_bEnableSelection)
        return false;
    if (m_bVirtualMode)
        return m_SelectedCellMap.count(SelKey(nRow, nCol)) != 0;
    if (!IsValid(nRow, nCol))
        return false;
    const CGridCellBase* cell = m_RowData[nRow][nCol].get();
    return cell && (cell->GetState() & GVIS_SELECTED);
}

// Selects the block between m_SelectionStartCell and cell, whichever way the mouse went: a start
// of (5, 2) and a cell of (3, 4) give rows 3 to 5 and columns 2 to 4. A start cell of -1 carries
// through as a negative bound, so no new cells are selected.
void CGridCtrl::SelectCells(CCellID cell, bool bForceRedraw, bool bSelectCells)
{
    if (!m_bEnableSelection || !IsValid(cell) || IsCellFixed(cell.row, cell.col))
        return;
    const CCellID s = m_SelectionStartCell;
    SetSelectedRange(std::min(s.row, cell.row), std::min(s.col, cell.col), std::max(s.row, cell.row),
                     std::max(s.col, cell.col), bForceRedraw, bSelectCells);
}

// Selects full rows from the start cell's row to this one, or just this row in single-row mode.
// The cell may lie in a fixed column, as only its row is used, but a fixed row is ignored.
void CGridCtrl::SelectRows(CCellID cell, bool bForceRedraw, bool bSelectCells)
{
    if (!m_bEnableSelection || !IsValid(cell) || cell.row < m_nFixedRows)
        return;
    if (GetSingleRowSelection())
        SetSelectedRange(cell.row, m_nFixedCols, cell.row, m_nCols - 1, bForceRedraw, bSelectCells);
    else
        SetSelectedRange(std::min(m_SelectionStartCell.row, cell.row), m_nFixedCols,
                         std::max(m_SelectionStartCell.row, cell.row), m_nCols - 1, bForceRedraw, bSelectCells);
}

// The counterpart of SelectRows for columns: the cell may lie in a fixed row, but a fixed column
// is ignored.
void CGridCtrl::SelectColumns(CCellID cell, bool bForceRedraw, bool bSelectCells)
{
    if (!m_bEnableSelection || !IsValid(cell) || cell.col < m_nFixedCols)
        return;
    if (m_bSingleColSelection)
        SetSelectedRange(m_nFixedRows, cell.col, m_nRows - 1, cell.col, bForceRedraw, bSelectCells);
    else
        SetSelectedRange(m_nFixedRows, std::min(m_SelectionStartCell.col, cell.col), m_nRows - 1,
                         std::max(m_SelectionStartCell.col, cell.col), bForceRedraw, bSelectCells);
}

// Applies the shape of the current mouse mode to the cell; in other modes the selection is left
// alone.
void CGridCtrl::OnSelecting(const CCellID& cell)
{
    if (!m_bEnableSelection)
        return;
    switch (m_MouseMode) {
    case MOUSE_SELECT_ALL: SelectAllCells(); break;
    case MOUSE_SELECT_COL: SelectColumns(cell, false, true); break;
    case MOUSE_SELECT_ROW: SelectRows(cell, false, true); break;
    case MOUSE_SELECT_CELLS: SelectCells(cell, false, true); break;
    default: break;
    }
}

// Searches from cell for the next one whose state has at least one of the requested bits, so
// focused plus selected matches either. Without a state flag, or when nothing matches, it returns
// a default CCellID.
CCellID CGridCtrl::GetNextItem(CCellID cell, unsigned nFlags) const
{
    unsigned want = 0;
    if (nFlags & GVNI_FOCUSED) want |= GVIS_FOCUSED;
    if (nFlags & GVNI_SELECTED) want |= GVIS_SELECTED;
    if (nFlags & GVNI_DROPHILITED) want |= GVIS_DROPHILITED;
    if (nFlags & GVNI_READONLY) want |= GVIS_READONLY;
    if (nFlags & GVNI_FIXED) want |= GVIS_FIXED;
    if (nFlags & GVNI_MODIFIED) want |= GVIS_MODIFIED;
    if (!want)
        return {};
    auto match = [&](int r, int c) { return (GetItemState(r, c) & want) != 0; };
    // GVNI_ALL and GVNI_AREA are compared as whole masks; having only some of their bits set is
    // not enough.
    if ((nFlags & GVNI_ALL) == GVNI_ALL) {
        int row = cell.row < 1 ? m_nFixedRows : cell.row;
        int col = cell.col < 1 ? m_nFixedCols : cell.col + 1;
        // Goes in reading order: the first row starts right of the given cell, and later rows
        // start again at the first scrolled column. From (3, 4) it tries (3, 5) onwards and then
        // row 4.
        for (; row < m_nRows; ++row, col = m_nFixedCols)
            for (int c = col; c < m_nCols; ++c)
                if (match(row, c))
                    return {row, c};
        return {};
    }
    if ((nFlags & GVNI_AREA) == GVNI_AREA) {
        const int startRow = cell.row < 1 ? m_nFixedRows : cell.row;
        const int startCol = cell.col < 0 ? m_nFixedCols : cell.col + 1;
        // Unlike the search above, each row starts at the same column, so only the block to the
        // right of the cell, in its row and below, is searched.
        for (int r = startRow; r < m_nRows; ++r)
            for (int c = startCol; c < m_nCols; ++c)
                if (match(r, c))
                    return {r, c};
        return {};
    }
    // Directions exclude the starting cell. If several are given, only the first in the order
    // above, below, left, right is followed; above and left stop before the fixed area.
    if (nFlags & GVNI_ABOVE) {
        for (int r = cell.row - 1; r >= m_nFixedRows; --r)
            if (match(r, cell.col))
                return {r, cell.col};
    } else if (nFlags & GVNI_BELOW) {
        for (int r = cell.row + 1; r < m_nRows; ++r)
            if (match(r, cell.col))
                return {r, cell.col};
    } else if (nFlags & GVNI_TOLEFT) {
        for (int c = cell.col - 1; c >= m_nFixedCols; --c)
            if (match(cell.row, c))
                return {cell.row, c};
    } else if (nFlags & GVNI_TORIGHT) {
        for (int c = cell.col + 1; c < m_nCols; ++c)
            if (match(cell.row, c))
                return {cell.row, c};
    }
    return {};
}

// Replaces the contents of rows with the selected row numbers in ascending order. A row is judged
// by its cell in column 0, which SelectRow marks along with the rest.
void CGridCtrl::SaveSelectedRows(std::vector<int>& rows) const
{
    rows.clear();
    for (int r = 0; r < m_nRows; ++r)
        if (IsCellSelected(r, 0))
            rows.push_back(r);
}

// Reselects saved rows after row nRow was inserted or deleted, shifting the numbers to match.
// Saved rows 2, 5 and 7 become 2 and 6 after deleting row 5, or 2, 6 and 8 after inserting at 5.
// The row count must already be the new one, since it bounds the result. Rows are added to the
// present selection, and the saved list is not changed.
void CGridCtrl::RestoreSelectedRows(const std::vector<int>& rows, int nRow, bool bDeleted)
{
    for (int r : rows) {
        if (bDeleted) {
            if (r == nRow)
                continue;
            if (r > nRow)
                --r;
        } else if (r >= nRow) {
            ++r;
        }
        if (r >= 0 && r < m_nRows)
            SelectRow(r, true);
    }
}
