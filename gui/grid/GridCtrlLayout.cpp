// Where the cells of a grid lie: row and column positions (kept as prefix sums so a paint or a hit
// test never walks all rows), the scroll bars and scroll messages, visibility and sizing.
#include <QApplication>
#include <QScrollBar>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/TitleTip.h"

// Rebuilds the tables of running sums when their sizes have changed. Heights of 20, 0 and 30 give
// 0, 20, 20, 50: one entry more than there are rows, the last being the total, and a hidden row
// shares its position with the row after it. Code that writes to the size arrays must mark them
// dirty, or the old positions stay in use.
void CGridCtrl::EnsurePositions() const
{
    // Rows and columns have separate flags, so a changed column width does not cost a pass over
    // all the rows.
    if (m_bRowPosDirty) {
        m_rowPos.resize(m_arRowHeights.size() + 1);
        m_rowPos[0] = 0;
        for (size_t i = 0; i < m_arRowHeights.size(); ++i)
            m_rowPos[i + 1] = m_rowPos[i] + m_arRowHeights[i];
        m_bRowPosDirty = false;
    }
    if (m_bColPosDirty) {
        m_colPos.resize(m_arColWidths.size() + 1);
        m_colPos[0] = 0;
        for (size_t i = 0; i < m_arColWidths.size(); ++i)
            m_colPos[i + 1] = m_colPos[i] + m_arColWidths[i];
        m_bColPosDirty = false;
    }
}

// An index equal to the row count is valid and gives the total height, and indexes outside the
// range are clamped to its ends. The 64-bit result lets the sum of very many rows exceed an int.
long long CGridCtrl::RowPos(int row) const
{
    EnsurePositions();
    return m_rowPos[size_t(std::clamp(row, 0, m_nRows))];
}

long long CGridCtrl::ColPos(int col) const
{
    EnsurePositions();
    return m_colPos[size_t(std::clamp(col, 0, m_nCols))];
}

QRect CGridCtrl::GetClientRect() const { return viewport()->rect(); }

// The -1 for an index outside the grid lets callers test for `> 0` and so rule out hidden and
// non-existent rows at once.
int CGridCtrl::GetRowHeight(int nRow) const { return nRow >= 0 && nRow < m_nRows ? m_arRowHeights[nRow] : -1; }
int CGridCtrl::GetColumnWidth(int nCol) const { return nCol >= 0 && nCol < m_nCols ? m_arColWidths[nCol] : -1; }

// A height of 0 is accepted and hides the row. The rows are marked dirty before the scroll bars
// are reset, as the reset reads the total height. A caller that changes many rows can pass false
// and reset the bars once at the end.
bool CGridCtrl::SetRowHeight(int nRow, int height, bool bResetScrollBars)
{
    if (nRow < 0 || nRow >= m_nRows || height < 0)
        return false;
    m_arRowHeights[nRow] = height;
    MarkRowsDirty();
    if (bResetScrollBars)
        ResetScrollBars();
    return true;
}

bool CGridCtrl::SetColumnWidth(int nCol, int width)
{
    if (nCol < 0 || nCol >= m_nCols || width < 0)
        return false;
    m_arColWidths[nCol] = width;
    MarkColsDirty();
    ResetScrollBars();
    return true;
}

// The position of the first non-fixed row is the summed height of the fixed rows before it.
int CGridCtrl::GetFixedRowHeight() const { return int(RowPos(m_nFixedRows)); }
int CGridCtrl::GetFixedColumnWidth() const { return int(ColPos(m_nFixedCols)); }
long long CGridCtrl::GetVirtualHeight() const { return RowPos(m_nRows); }
long long CGridCtrl::GetVirtualWidth() const { return ColPos(m_nCols); }

// Passing -1 gives the first visible column of the grid. The result is -1 when no visible column
// follows.
int CGridCtrl::GetNextVisibleCol(int nCol) const
{
    for (int c = nCol + 1; c < m_nCols; ++c)
        if (m_arColWidths[c] > 0)
            return c;
    return -1;
}

// Turns the scroll positions into the first cell drawn after the fixed ones and keeps the answer.
// A negative member marks the kept cell as stale, so whatever changes a scroll position or the
// layout has to reset it or pass bForce.
CCellID CGridCtrl::GetTopleftNonFixedCell(bool bForce)
{
    if (!bForce && m_idTopLeftCell.row >= 0 && m_idTopLeftCell.col >= 0)
        return m_idTopLeftCell;
    EnsurePositions();
    const long long vpos = GetScrollPos32(SB_VERT), hpos = GetScrollPos32(SB_HORZ);
    auto find = [](const std::vector<long long>& pos, int first, int count, long long offset) {
        // Without non-fixed lines the result is not a valid index, which is why callers check its
        // range before using it.
        if (first >= count)
            return first;
        // The first index whose distance from `first` reaches the offset, never beyond the last.
        const long long target = pos[size_t(first)] + offset;
        // With no fixed columns and widths 50, 60 and 70 the positions are 0, 50, 110, 180. An
        // offset of 50 gives column 1, and 60 gives column 2, so a column scrolled partly out
        // counts as passed. The view thus starts at a whole cell.
        auto it = std::lower_bound(pos.begin() + first, pos.begin() + count, target);
        return std::min(int(it - pos.begin()), count - 1);
    };
    m_idTopLeftCell.col = find(m_colPos, m_nFixedCols, m_nCols, hpos);
    m_idTopLeftCell.row = find(m_rowPos, m_nFixedRows, m_nRows, vpos);
    return m_idTopLeftCell;
}

// Adds up sizes from the top-left cell until the client edge is reached, so the last row and
// column of the range may be cut off by that edge. An axis without non-fixed cells gets -1 as its
// maximum.
CCellRange CGridCtrl::GetVisibleNonFixedCellRange(QRect* pRect, bool bForce)
{
    const QRect client = GetClientRect();
    const CCellID tl = GetTopleftNonFixedCell(bForce);
    long long bottom = GetFixedRowHeight();
    int maxRow = tl.row;
    for (int r = tl.row; r >= 0 && r < m_nRows; ++r) {
        bottom += m_arRowHeights[r];
        maxRow = r;
        if (bottom >= client.bottom())
            break;
    }
    if (tl.row < 0 || tl.row >= m_nRows)
        maxRow = -1;
    long long right = GetFixedColumnWidth();
    int maxCol = tl.col;
    for (int c = tl.col; c >= 0 && c < m_nCols; ++c) {
        right += m_arColWidths[c];
        maxCol = c;
        if (right >= client.right())
            break;
    }
    if (tl.col < 0 || tl.col >= m_nCols)
        maxCol = -1;
    // The rectangle covers the fixed cells as well and is clipped to the client area.
    if (pRect)
        *pRect = QRect(QPoint(0, 0), QPoint(int(std::min<long long>(right, client.right())), int(std::min<long long>(bottom, client.bottom()))));
    return CCellRange(tl.row, tl.col, maxRow, maxCol);
}

// Narrows the visible range to cells that are not cut off. With a fixed height of 20, rows of 30
// and a client height of 100, the third visible row ends at 110 and is dropped, leaving two.
CCellRange CGridCtrl::GetUnobstructedNonFixedCellRange(bool bForce)
{
    const QRect client = GetClientRect();
    const CCellID tl = GetTopleftNonFixedCell(bForce);
    // The call above has already refreshed the top-left cell if that was asked for, so the kept
    // one will do here.
    CCellRange r = GetVisibleNonFixedCellRange(nullptr, false);
    if (r.GetMaxRow() > 0) {
        const long long bottom = GetFixedRowHeight() + RowPos(r.GetMaxRow() + 1) - RowPos(tl.row);
        if (bottom > client.height() && r.GetMaxRow() > 0)
            r.SetMaxRow(r.GetMaxRow() - 1);
    }
    if (r.GetMaxCol() > 0) {
        const long long right = GetFixedColumnWidth() + ColPos(r.GetMaxCol() + 1) - ColPos(tl.col);
        if (right > client.width() && r.GetMaxCol() > 0)
            r.SetMaxCol(r.GetMaxCol() - 1);
    }
    return r;
}

// Takes the first non-fixed row as the measure for all: a client height of 320 with 20 fixed and a
// row height of 25 gives 12. A hidden first row gives 0, which also avoids a division by zero.
int CGridCtrl::GetRowCountPerPage()
{
    const int h = m_nFixedRows < m_nRows ? GetRowHeight(m_nFixedRows) : m_cellFixedRowDef.GetHeight();
    if (h <= 0)
        return 0;
    return (GetClientRect().height() - GetFixedRowHeight()) / h;
}

// Fails for cells scrolled out to the left or above. Cells beyond the right or bottom edge still
// get an origin, which EnsureVisible relies on when it tests whether a cell sticks out.
bool CGridCtrl::GetCellOrigin(int nRow, int nCol, QPoint* p)
{
    if (!IsValid(nRow, nCol))
        return false;
    const CCellID tl = GetTopleftNonFixedCell();
    if (nCol >= m_nFixedCols && nCol < tl.col)
        return false;
    if (nRow >= m_nFixedRows && nRow < tl.row)
        return false;
    // Fixed cells stay at their own position, while the others are measured from the top-left
    // cell. With a fixed width of 50, a column at 350 and a top-left column at 210, x is 190.
    const long long x = nCol < m_nFixedCols ? ColPos(nCol) : GetFixedColumnWidth() + ColPos(nCol) - ColPos(tl.col);
    const long long y = nRow < m_nFixedRows ? RowPos(nRow) : GetFixedRowHeight() + RowPos(nRow) - RowPos(tl.row);
    // The cap keeps far-off cells within an int and leaves room for adding a cell size.
    if (p)
        *p = QPoint(int(std::min<long long>(x, INT32_MAX / 2)), int(std::min<long long>(y, INT32_MAX / 2)));
    return true;
}

// A hidden cell still succeeds, with a rectangle of zero width or height.
bool CGridCtrl::GetCellRect(int nRow, int nCol, QRect* r)
{
    QPoint p;
    if (!GetCellOrigin(nRow, nCol, &p))
        return false;
    if (r)
        *r = QRect(p.x(), p.y(), m_arColWidths[nCol], m_arRowHeights[nRow]);
    return true;
}

// Both corner cells need an origin, so a range that begins in the part scrolled out fails as a
// whole.
bool CGridCtrl::GetCellRangeRect(const CCellRange& range, QRect* r)
{
    QPoint a, b;
    if (!GetCellOrigin(range.GetMinRow(), range.GetMinCol(), &a) || !GetCellOrigin(range.GetMaxRow(), range.GetMaxCol(), &b))
        return false;
    // A QRect built from two points includes the second one, hence the -1 on both axes.
    if (r)
        *r = QRect(a, QPoint(b.x() + m_arColWidths[range.GetMaxCol()] - 1, b.y() + m_arRowHeights[range.GetMaxRow()] - 1));
    return true;
}

// Each axis is looked up by itself with a binary search, so the result can have a valid row and a
// column of -1, or the reverse. Callers must check both.
CCellID CGridCtrl::GetCellFromPt(QPoint point, bool bAllowFixedCellCheck)
{
    CCellID cell;
    const CCellID tl = GetTopleftNonFixedCell();
    if (!bAllowFixedCellCheck && !IsValid(tl))
        return cell;
    EnsurePositions();
    const int fixedW = GetFixedColumnWidth(), fixedH = GetFixedRowHeight();
    auto locate = [](const std::vector<long long>& pos, int fixed, int count, int topLeft, int fixedExtent, int v, bool allowFixed) {
        if (v < 0)
            return -1;
        if (v < fixedExtent) {
            if (!allowFixed)
                return -1;
            // Looking for the first position greater than v passes over hidden cells. With
            // positions 0, 20, 20, 50 and v = 20 it finds entry 3, so the index is 2, the visible
            // cell, and not the hidden cell 1 at the same place.
            auto it = std::upper_bound(pos.begin() + 1, pos.begin() + fixed + 1, (long long)v);
            const int idx = int(it - pos.begin()) - 1;
            return idx < fixed ? idx : fixed;
        }
        if (topLeft < 0 || topLeft >= count)
            return -1;
        // Converts the client coordinate to one in the position table. With a fixed extent of 20
        // and the top-left cell at 100, a v of 55 becomes 135.
        const long long target = pos[size_t(topLeft)] + (v - fixedExtent);
        auto it = std::upper_bound(pos.begin() + topLeft + 1, pos.begin() + count + 1, target);
        const int idx = int(it - pos.begin()) - 1;
        // A point behind the last cell runs to the end of the table, giving an index equal to
        // count, and is reported as -1.
        return idx < count ? idx : -1;
    };
    cell.col = locate(m_colPos, m_nFixedCols, m_nCols, tl.col, fixedW, point.x(), bAllowFixedCellCheck);
    cell.row = locate(m_rowPos, m_nFixedRows, m_nRows, tl.row, fixedH, point.y(), bAllowFixedCellCheck);
    return cell;
}

// Gives the point relative to the cell's corner, or (0, 0) when the cell is scrolled out to the
// left or above.
QPoint CGridCtrl::GetPointClicked(int nRow, int nCol, QPoint point)
{
    QPoint origin;
    if (!GetCellOrigin(nRow, nCol, &origin))
        return {0, 0};
    return point - origin;
}

// It is enough that the cell's origin lies inside the client area, so a cell cut off by the right
// or bottom edge counts as visible.
bool CGridCtrl::IsCellVisible(int nRow, int nCol)
{
    if (!IsValid(nRow, nCol))
        return false;
    const CCellID tl = GetTopleftNonFixedCell();
    if (nCol >= m_nFixedCols && nCol < tl.col)
        return false;
    if (nRow >= m_nFixedRows && nRow < tl.row)
        return false;
    const QRect client = GetClientRect();
    const long long x = nCol < m_nFixedCols ? ColPos(nCol) : GetFixedColumnWidth() + ColPos(nCol) - ColPos(tl.col);
    const long long y = nRow < m_nFixedRows ? RowPos(nRow) : GetFixedRowHeight() + RowPos(nRow) - RowPos(tl.row);
    return x < client.width() && y < client.height();
}

// Joins the rectangles of the row's cells that begin inside the client area. The last one is added
// at full width, so the result may reach past the right edge. It is empty when the row is not in
// view.
QRect CGridCtrl::GetRowVisibleRect(int nRow)
{
    QRect all;
    if (nRow < 0 || nRow >= m_nRows)
        return all;
    const CCellID tl = GetTopleftNonFixedCell();
    if (nRow >= m_nFixedRows && nRow < tl.row)
        return all;
    const QRect client = GetClientRect();
    const long long y = nRow < m_nFixedRows ? RowPos(nRow) : GetFixedRowHeight() + RowPos(nRow) - RowPos(tl.row);
    if (y >= client.height())
        return all;
    const int top = int(std::min<long long>(y, INT32_MAX / 2));
    const long long fixedW = GetFixedColumnWidth();
    for (int c = 0; c < m_nCols; ++c) {
        if (c >= m_nFixedCols && c < tl.col)
            continue;
        const long long x = c < m_nFixedCols ? ColPos(c) : fixedW + ColPos(c) - ColPos(tl.col);
        if (x >= client.width())
            continue;
        all |= QRect(int(std::min<long long>(x, INT32_MAX / 2)), top, m_arColWidths[c], m_arRowHeights[nRow]);
    }
    return all;
}

// Scrolls in two steps: by whole lines until the cell comes into the visible range, then further
// while its far edge is cut off. Does nothing while drawing is turned off.
void CGridCtrl::EnsureVisible(int nRow, int nCol)
{
    if (!m_bAllowDraw || !IsValid(nRow, nCol))
        return;
    // Scrolling ends a running edit and may shift the keyboard focus, which is given back at the
    // end. The QPointer turns null if that widget is destroyed meanwhile.
    QPointer<QWidget> focus = QApplication::focusWidget();
    const CCellRange vis = GetVisibleNonFixedCellRange();
    if (nCol >= m_nFixedCols) {
        // One line request goes out for each visible column between the range and the target.
        // Hidden ones are left out because OnScroll steps over them itself, and counting them
        // would scroll too far. The range is the one from before the scrolling started.
        for (int c = vis.GetMaxCol() + 1; c <= nCol; ++c)
            if (m_arColWidths[c] > 0)
                OnHScroll(SB_LINERIGHT);
        for (int c = nCol; c < vis.GetMinCol(); ++c)
            if (m_arColWidths[c] > 0)
                OnHScroll(SB_LINELEFT);
    }
    if (nRow >= m_nFixedRows) {
        for (int r = vis.GetMaxRow() + 1; r <= nRow; ++r)
            if (m_arRowHeights[r] > 0)
                OnVScroll(SB_LINEDOWN);
        for (int r = nRow; r < vis.GetMinRow(); ++r)
            if (m_arRowHeights[r] > 0)
                OnVScroll(SB_LINEUP);
    }
    const QRect client = GetClientRect();
    QRect rect;
    for (int guard = 0; guard < m_nCols && GetCellRect(nRow, nCol, &rect); ++guard) {
        // A cell wider than the view can't fit, so the loop also ends once its left edge has
        // reached the fixed columns.
        if (!(rect.right() > client.right() && rect.left() > GetFixedColumnWidth() && IsVisibleHScroll()))
            break;
        const int before = GetScrollPos32(SB_HORZ);
        OnHScroll(SB_LINERIGHT);
        // At the end of the bar's range the position stops changing, and further requests would
        // have no effect.
        if (GetScrollPos32(SB_HORZ) == before)
            break;
    }
    for (int guard = 0; guard < m_nRows && GetCellRect(nRow, nCol, &rect); ++guard) {
        if (!(rect.bottom() > client.bottom() && rect.top() > GetFixedRowHeight() && IsVisibleVScroll()))
            break;
        const int before = GetScrollPos32(SB_VERT);
        OnVScroll(SB_LINEDOWN);
        if (GetScrollPos32(SB_VERT) == before)
            break;
    }
    if (focus && focus != QApplication::focusWidget())
        focus->setFocus();
}

int CGridCtrl::GetScrollPos32(int nBar, bool bGetTrackPos) const
{
    const QScrollBar* bar = nBar == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
    // The slider position follows a drag in progress and can differ from the value when the bar
    // has tracking turned off.
    return bGetTrackPos ? bar->sliderPosition() : bar->value();
}

bool CGridCtrl::SetScrollPos32(int nBar, int nPos, bool bRedraw)
{
    m_idTopLeftCell = CCellID();
    QScrollBar* bar = nBar == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
    // With signals blocked the scroll area does not call scrollContentsBy, so the top-left cell is
    // reset here, and a caller passing false for bRedraw has to repaint for itself. The bar clamps
    // nPos to its range, so the new value can differ from it.
    const QSignalBlocker block(bar);
    bar->setValue(nPos);
    if (bRedraw)
        viewport()->update();
    return true;
}

void CGridCtrl::EnableScrollBars(int nBar, bool bEnable)
{
    auto apply = [this](int bit, QScrollBar* bar, bool on) {
        // Bit 1 of the state is the horizontal bar and bit 2 the vertical one. An unchanged state
        // returns early and leaves the policy alone, as setting one can lay out the viewport
        // again.
        const bool was = m_nBarState & bit;
        if (was == on)
            return;
        m_nBarState = on ? (m_nBarState | bit) : (m_nBarState & ~bit);
        (void)bar;
        if (bit == 1)
            setHorizontalScrollBarPolicy(on && m_bShowScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        else
            setVerticalScrollBarPolicy(on && m_bShowScrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    };
    if (nBar == SB_HORZ || nBar == SB_BOTH)
        apply(1, horizontalScrollBar(), bEnable);
    if (nBar == SB_VERT || nBar == SB_BOTH)
        apply(2, verticalScrollBar(), bEnable);
}

void CGridCtrl::ResetScrollBars()
{
    m_idTopLeftCell = CCellID();
    // Changing a bar's policy can resize the viewport, whose resizeEvent calls this method again;
    // the flag stops that recursion. The top-left cell has been reset even when the method leaves
    // here.
    if (!m_bAllowDraw || m_bInResetScrollBars)
        return;
    QRect rect = GetClientRect();
    // The space taken by bars now on show is added back, so the decision below starts from the
    // full area and does not depend on the present bars.
    if (IsVisibleVScroll() && verticalScrollBar()->isVisible())
        rect.setWidth(rect.width() + verticalScrollBar()->sizeHint().width());
    if (IsVisibleHScroll() && horizontalScrollBar()->isVisible())
        rect.setHeight(rect.height() + horizontalScrollBar()->sizeHint().height());
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    m_bInResetScrollBars = true;
    // Moving the left and top edges leaves the area for non-fixed cells. If the fixed cells fill
    // the client area, nothing can scroll and both bars go.
    rect.setLeft(GetFixedColumnWidth());
    rect.setTop(GetFixedRowHeight());
    if (rect.left() >= rect.right() || rect.top() >= rect.bottom()) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_bInResetScrollBars = false;
        return;
    }
    long long visW = rect.width(), visH = rect.height();
    const long long virtW = GetVirtualWidth() - GetFixedColumnWidth();
    const long long virtH = GetVirtualHeight() - GetFixedRowHeight();
    // One bar can make the other necessary. With 300 by 200 to fill, contents of 295 by 400 and
    // bars 16 thick, the vertical bar leaves a width of 284, which is less than 295, so the
    // horizontal bar is needed too and the height falls to 184.
    if (visH < virtH)
        visW -= verticalScrollBar()->sizeHint().width();
    if (visW < virtW)
        visH -= horizontalScrollBar()->sizeHint().height();
    const int clampMax = INT32_MAX / 2;
    if (visH < virtH) {
        EnableScrollBars(SB_VERT, true);
        m_nVScrollMax = int(std::min<long long>(virtH - 1, clampMax));
    } else {
        EnableScrollBars(SB_VERT, false);
        m_nVScrollMax = 0;
    }
    if (visW < virtW) {
        EnableScrollBars(SB_HORZ, true);
        m_nHScrollMax = int(std::min<long long>(virtW - 1, clampMax));
    } else {
        EnableScrollBars(SB_HORZ, false);
        m_nHScrollMax = 0;
    }
    {
        QScrollBar* h = horizontalScrollBar();
        const QSignalBlocker b(h);
        const int page = m_nHScrollMax > 0 ? int(visW) : 0;
        // The stored maximum is the last pixel of the contents, while a QScrollBar's range ends at
        // the last possible start position. Contents of 1000 with 300 visible give a stored
        // maximum of 999 and a range of 0 to 700.
        h->setRange(0, m_nHScrollMax > 0 ? std::max(0, m_nHScrollMax - page + 1) : 0);
        h->setPageStep(std::max(1, page));
        h->setSingleStep(1);
    }
    {
        QScrollBar* v = verticalScrollBar();
        const QSignalBlocker b(v);
        const int page = m_nVScrollMax > 0 ? int(visH) : 0;
        v->setRange(0, m_nVScrollMax > 0 ? std::max(0, m_nVScrollMax - page + 1) : 0);
        v->setPageStep(std::max(1, page));
        v->setSingleStep(1);
    }
    // Only the display is turned off. The ranges remain, so the keyboard and EnsureVisible can
    // still scroll.
    if (!m_bShowScrollBars) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    m_bInResetScrollBars = false;
    // A smaller range may have pulled a bar's value back while its signals were blocked, so a
    // top-left cell computed in the meantime can't be kept.
    m_idTopLeftCell = CCellID();
    PostToOwner(WM_GRID_SCROLLBARSRESET, m_nID, 0);
}

void CGridCtrl::OnHScroll(int nSBCode, int nPos) { OnScroll(SB_HORZ, nSBCode, nPos); }

void CGridCtrl::OnVScroll(int nSBCode, int nPos) { OnScroll(SB_VERT, nSBCode, nPos); }

// One axis's scroll request: the line codes step over hidden (zero-size) columns or rows, the page
// codes by the client area less the fixed part; the owner hears of every code.
void CGridCtrl::OnScroll(int nBar, int nSBCode, int nPos)
{
    // The edit is ended before anything moves, as the editor was placed for the cell's old
    // position.
    EndEditing();
    if (m_pTitleTip)
        m_pTitleTip->Hide();
    const bool horz = nBar == SB_HORZ;
    QScrollBar* bar = horz ? horizontalScrollBar() : verticalScrollBar();
    const std::vector<int>& sizes = horz ? m_arColWidths : m_arRowHeights;
    const int fixed = horz ? m_nFixedCols : m_nFixedRows;
    const int count = horz ? m_nCols : m_nRows;
    const int pos = bar->value();
    const int max = bar->maximum();
    const CCellID tlCell = GetTopleftNonFixedCell();
    const int tl = horz ? tlCell.col : tlCell.row;
    const int page = horz ? GetClientRect().width() - GetFixedColumnWidth()
                          : GetClientRect().height() - GetFixedRowHeight();
    bool changed = false;
    switch (nSBCode) {
    case SB_LINEUP: // SB_LINELEFT
        // Goes back by the size of the nearest visible line before the top-left one: at position
        // 110 with a previous size of 60, the new position is 50. Hidden lines add nothing to the
        // position, so skipping them costs no distance.
        if (pos > 0 && tl > fixed) {
            int i = tl - 1;
            while (i > fixed && sizes[i] <= 0)
                --i;
            SetScrollPos32(nBar, std::max(0, pos - sizes[i]), false);
            changed = true;
        }
        break;
    case SB_LINEDOWN: // SB_LINERIGHT
        // Goes forward by the size of the top-left line itself, or of the next visible one if that
        // is hidden. The bar may clamp the new position, so the value is read back to see whether
        // it moved.
        if (pos < max && tl >= 0) {
            int i = tl;
            while (i < count - 1 && sizes[i] <= 0)
                ++i;
            SetScrollPos32(nBar, pos + sizes[i], false);
            changed = bar->value() != pos;
        }
        break;
    case SB_PAGEUP: // SB_PAGELEFT
        if (pos >= 1) {
            SetScrollPos32(nBar, std::max(0, pos - page), false);
            changed = true;
        }
        break;
    case SB_PAGEDOWN: // SB_PAGERIGHT
        if (pos < max) {
            SetScrollPos32(nBar, std::min(max, pos + page), false);
            changed = true;
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        SetScrollPos32(nBar, nPos, false);
        // Cells are drawn from the top-left cell and not from the pixel position, so a thumb move
        // that stays within one cell needs no repaint.
        changed = GetTopleftNonFixedCell() != tlCell;
        break;
    case SB_TOP: // SB_LEFT
        if (pos > 0) {
            SetScrollPos32(nBar, 0, false);
            changed = true;
        }
        break;
    case SB_BOTTOM: // SB_RIGHT
        if (pos < max) {
            SetScrollPos32(nBar, max, false);
            changed = true;
        }
        break;
    default:
        break;
    }
    if (changed)
        viewport()->update();
    const bool thumb = nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK;
    // Packed as in the Win32 scroll messages: the code in the low 16 bits and, for the thumb
    // codes, the position in the next 16. GetScrollPos32 gives the position in full.
    PostToOwner(horz ? WM_HSCROLL : WM_VSCROLL, m_nID,
                (nSBCode & 0xFFFF) | (thumb ? (qint64(nPos & 0xFFFF) << 16) : 0));
}

// Qt calls this when a bar moves by itself, for example when its thumb is dragged. The distances
// are ignored because the whole viewport is painted again from a freshly computed top-left cell.
void CGridCtrl::scrollContentsBy(int, int)
{
    m_idTopLeftCell = CCellID();
    viewport()->update();
}

void CGridCtrl::resizeEvent(QResizeEvent* e)
{
    static bool s_inSize = false; // one guard for every grid, as the size handler may re-enter
    QAbstractScrollArea::resizeEvent(e);
    if (s_inSize)
        return;
    s_inSize = true;
    EndEditing();
    ResetScrollBars();
    s_inSize = false;
}

// Refuses hidden columns, which would otherwise come back into view with the width of their
// contents.
bool CGridCtrl::AutoSizeColumn(int nCol, int nAutoSizeStyle, bool bResetScroll)
{
    if (nCol < 0 || nCol >= m_nCols || m_arColWidths[nCol] <= 0)
        return false;
    if (nAutoSizeStyle == GVS_DEFAULT)
        nAutoSizeStyle = m_nAutoSizeColumnStyle;
    // The two flags choose the rows to measure. With 10 rows, 2 of them fixed, the header flag
    // alone gives rows 0 to 1, the data flag alone 2 to 9, and both together 0 to 9.
    const int startRow = (nAutoSizeStyle & GVS_HEADER) ? 0 : m_nFixedRows;
    const int endRow = (nAutoSizeStyle & GVS_DATA) ? m_nRows - 1 : m_nFixedRows - 1;
    SendCacheHint(CCellRange(startRow, nCol, endRow, nCol));
    int width = 0;
    for (int r = startRow; r <= endRow; ++r)
        if (CGridCellBase* cell = GetCell(r, nCol))
            width = std::max(width, cell->GetCellExtent(nullptr).width());
    SendCacheHint(CCellRange());
    // Written directly and not through SetColumnWidth, which would reset the scroll bars even when
    // the caller wants to do that later.
    m_arColWidths[nCol] = width;
    MarkColsDirty();
    if (bResetScroll)
        ResetScrollBars();
    return true;
}

// Works across all columns, fixed and hidden ones included, and takes the tallest cell. A hidden
// row is refused.
bool CGridCtrl::AutoSizeRow(int nRow, bool bResetScroll)
{
    if (nRow < 0 || nRow >= m_nRows || m_arRowHeights[nRow] <= 0)
        return false;
    SendCacheHint(CCellRange(nRow, 0, nRow, m_nCols));
    int height = 0;
    for (int c = 0; c < m_nCols; ++c)
        if (CGridCellBase* cell = GetCell(nRow, c))
            height = std::max(height, cell->GetCellExtent(nullptr).height());
    SendCacheHint(CCellRange());
    m_arRowHeights[nRow] = height;
    MarkRowsDirty();
    if (bResetScroll)
        ResetScrollBars();
    return true;
}

void CGridCtrl::AutoSizeColumns(int nAutoSizeStyle)
{
    // Each call leaves the scroll bars alone, so they are reset once for the whole grid.
    for (int c = 0; c < m_nCols; ++c)
        if (m_arColWidths[c] > 0)
            AutoSizeColumn(c, nAutoSizeStyle, false);
    ResetScrollBars();
}

void CGridCtrl::AutoSizeRows()
{
    for (int r = 0; r < m_nRows; ++r)
        if (m_arRowHeights[r] > 0)
            AutoSizeRow(r, false);
    ResetScrollBars();
}

// Fits rows and columns in a single pass over the cells, so each cell is measured once. Rows
// outside the range chosen by the style keep their heights.
void CGridCtrl::AutoSize(int nAutoSizeStyle)
{
    if (nAutoSizeStyle == GVS_DEFAULT)
        nAutoSizeStyle = m_nAutoSizeColumnStyle;
    const int startRow = (nAutoSizeStyle & GVS_HEADER) ? 0 : m_nFixedRows;
    const int endRow = (nAutoSizeStyle & GVS_DATA) ? m_nRows - 1 : m_nFixedRows - 1;
    SendCacheHint(CCellRange(startRow, 0, endRow, m_nCols));
    // The search for the tallest cell starts at 1 and not 0, because a height of 0 means hidden
    // and the loop below would skip the row.
    for (int r = startRow; r <= endRow; ++r)
        if (m_arRowHeights[r] > 0)
            m_arRowHeights[r] = 1;
    for (int c = 0; c < m_nCols; ++c)
        if (m_arColWidths[c] > 0)
            m_arColWidths[c] = 0;
        else
            m_arColWidths[c] = -1; // marks hidden columns for the loop below
    for (int r = startRow; r <= endRow; ++r) {
        if (m_arRowHeights[r] <= 0)
            continue;
        for (int c = 0; c < m_nCols; ++c) {
            if (m_arColWidths[c] < 0)
                continue;
            CGridCellBase* cell = GetCell(r, c);
            if (!cell)
                continue;
            const QSize s = cell->GetCellExtent(nullptr);
            // GetCellExtent gives both dimensions at once, so one measurement can widen the column
            // and raise the row.
            m_arColWidths[c] = std::max(m_arColWidths[c], s.width());
            m_arRowHeights[r] = std::max(m_arRowHeights[r], s.height());
        }
    }
    // The marks must be gone before the positions are rebuilt, since a -1 would shift all later
    // columns by a pixel.
    for (int& w : m_arColWidths)
        if (w < 0)
            w = 0;
    MarkRowsDirty();
    MarkColsDirty();
    SendCacheHint(CCellRange());
    ResetScrollBars();
    Refresh();
}

namespace {
// Spreads a difference over the sizes of the counted (visible) entries from `first` on: an equal
// share each, then the remainder one pixel at a time from the first entry; hidden entries use up
// their turn unchanged. No size goes below 0.
void SpreadDifference(std::vector<int>& sizes, int first, long long diff)
{
    int count = 0;
    for (size_t i = size_t(first); i < sizes.size(); ++i)
        if (sizes[i] > 0)
            ++count;
    if (count == 0)
        return;
    // Division truncates towards zero, so the remainder has the sign of the difference. Spreading
    // 10 over three visible entries gives each 3 and the first one more: 4, 3, 3. For -10 it is
    // -4, -3, -3.
    const long long share = diff / count;
    for (size_t i = size_t(first); i < sizes.size(); ++i)
        if (sizes[i] > 0)
            sizes[i] = int(std::max<long long>(0, sizes[i] + share));
    long long rest = diff >= 0 ? diff % count : (-diff) % count;
    const int step = diff >= 0 ? 1 : -1;
    for (size_t i = size_t(first); i < sizes.size() && rest > 0; ++i, --rest)
        if (sizes[i] > 0)
            sizes[i] = std::max(0, sizes[i] + step);
}
} // namespace

void CGridCtrl::ExpandColumnsToFit(bool bExpandFixed)
{
    if (m_nCols == 0 || (!bExpandFixed && m_nCols <= m_nFixedCols))
        return;
    EnableScrollBars(SB_HORZ, false);
    const int first = bExpandFixed ? 0 : m_nFixedCols;
    // A negative difference shrinks the columns: a client width of 400 against a total of 430
    // takes 10 from each of three. The total includes the fixed columns even when they are not to
    // change, and the others then absorb the whole difference.
    const long long diff = GetClientRect().width() - GetVirtualWidth();
    SpreadDifference(m_arColWidths, first, diff);
    MarkColsDirty();
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::ExpandRowsToFit(bool bExpandFixed)
{
    if (m_nRows == 0 || (!bExpandFixed && m_nRows <= m_nFixedRows))
        return;
    EnableScrollBars(SB_VERT, false);
    const int first = bExpandFixed ? 0 : m_nFixedRows;
    // As with the columns, the rows shrink when their total height is larger than the client area.
    const long long diff = GetClientRect().height() - GetVirtualHeight();
    SpreadDifference(m_arRowHeights, first, diff);
    MarkRowsDirty();
    Refresh();
    ResetScrollBars();
}

void CGridCtrl::ExpandToFit(bool bExpandFixed)
{
    ExpandColumnsToFit(bExpandFixed);
    ExpandRowsToFit(bExpandFixed);
    // Fitting the rows can remove the vertical bar and so widen the client area. The second pass
    // over the columns takes up that width.
    ExpandColumnsToFit(bExpandFixed);
    Refresh();
}

void CGridCtrl::ExpandLastColumn()
{
    int last = -1;
    for (int c = m_nCols - 1; c >= 0; --c)
        if (m_arColWidths[c] > 0) {
            last = c;
            break;
        }
    // Column 0 is not stretched, so a grid whose one visible column is the first stays as it is.
    if (last <= 0)
        return;
    const long long diff = GetClientRect().width() - GetVirtualWidth();
    // Only spare room is handed out; a grid wider than the client area keeps its widths and goes
    // on scrolling.
    if (diff > 0) {
        m_arColWidths[last] += int(diff);
        MarkColsDirty();
        Refresh();
    }
}
