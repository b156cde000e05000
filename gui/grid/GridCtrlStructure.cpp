// What a grid holds and how callers build and change it: counts, rows and columns of cells, cell
// types, the item attribute interface, virtual mode, list mode, filters and the settings.
#include <QApplication>
#include <QScrollBar>
#include <QStyleHints>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/TitleTip.h"

namespace {
// Starting colours the constructor gives to the default cells and the grid background; the colour
// setters can replace them later.
constexpr COLORREF kPaletteText = RGB(230, 230, 230);
constexpr COLORREF kPaletteWindow = RGB(24, 24, 24);
constexpr COLORREF kPaletteFace = RGB(45, 45, 45);
constexpr COLORREF kPaletteShadow = RGB(30, 30, 30);

// The one display-request record and the one cell that serve every virtual-mode GetCell.
GV_DISPINFO g_dispInfo;
// The cell is built on the first virtual-mode GetCell rather than at program start.
CGridCell& SharedVirtualCell()
{
    static CGridCell cell;
    return cell;
}
} // namespace

// The default cells and m_pRtcDefault are set up before the counts, because SetRowCount and
// SetColumnCount create cells through CreateCell and take their sizes from the default cells.
CGridCtrl::CGridCtrl(int nRows, int nCols, int nFixedRows, int nFixedCols, QWidget* parent)
    : QAbstractScrollArea(parent), m_crGridBkColour(kPaletteShadow), m_crGridLineColour(RGB(45, 45, 45))
{
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    // Qt no longer clears the viewport before a paint event, so the painting code has to cover the
    // whole exposed area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Falls back to 3 lines when the platform reports zero or less.
    m_nRowsPerWheelNotch = QApplication::wheelScrollLines() > 0 ? QApplication::wheelScrollLines() : 3;
    for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef}) {
        d->SetGrid(this);
        const QFont f = d->GetFontObject();
        d->SetFont(&f); // re-measure with the row-height multiplier
        d->SetTextClr(kPaletteText);
        d->SetBackClr(d == &m_cellDefault ? kPaletteWindow : kPaletteFace);
    }
    m_pRtcDefault = RUNTIME_CLASS(CGridCell);

    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
        static const int map[] = {-1, SB_LINEDOWN, SB_LINEUP, SB_PAGEDOWN, SB_PAGEUP, SB_THUMBTRACK, SB_TOP, SB_BOTTOM};
        if (action <= 0 || action > 7)
            return;
        const int code = map[action];
        const int track = verticalScrollBar()->sliderPosition();
        // Qt emits actionTriggered after moving the slider position but before changing the value.
        // Putting the position back to the current value cancels Qt's own move, so OnVScroll alone
        // decides where the grid goes; the position Qt proposed was saved in track first.
        verticalScrollBar()->setSliderPosition(verticalScrollBar()->value());
        OnVScroll(code, track);
        // When the handler returns, Qt takes the slider position as the new value. Matching it to
        // the value OnVScroll left behind keeps that result.
        verticalScrollBar()->setSliderPosition(verticalScrollBar()->value());
    });
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
        static const int map[] = {-1, SB_LINERIGHT, SB_LINELEFT, SB_PAGERIGHT, SB_PAGELEFT, SB_THUMBTRACK, SB_LEFT, SB_RIGHT};
        if (action <= 0 || action > 7)
            return;
        const int code = map[action];
        const int track = horizontalScrollBar()->sliderPosition();
        // Same order as for the vertical bar: save Qt's proposed position, undo it, let OnHScroll
        // act, then match the position to the resulting value.
        horizontalScrollBar()->setSliderPosition(horizontalScrollBar()->value());
        OnHScroll(code, track);
        horizontalScrollBar()->setSliderPosition(horizontalScrollBar()->value());
    });

    // Fixed counts come last: they rewrite the state of cells that exist by then, and would add
    // rows or columns themselves if the totals were still too small.
    SetRowCount(nRows);
    SetColumnCount(nCols);
    SetFixedRowCount(nFixedRows);
    SetFixedColumnCount(nFixedCols);
}

// DeleteAllItems still sends GVN_DELETEITEM for the rows of a grid that is not virtual, so the
// owner's notify handler must be usable until the destructor is done, or be cleared beforehand.
CGridCtrl::~CGridCtrl()
{
    m_bAllowDraw = false;
    DiscardEditors(); // first, so no late focus change reports to a grid being torn down
    // The handler given to a child in AttachChildGrid captures this grid. It is removed from
    // children that outlive the grid; the QPointer is null for those already gone.
    for (const QPointer<CGridCtrl>& child : m_childGrids)
        if (child)
            child->SetNotifyHandler(nullptr);
    DeleteAllItems();
    delete m_pTitleTip; // a top-level tool window, not a child of the grid
}

// Puts rows and columns that already exist back to the default cell size, so sizes set before this
// call are lost. setParent hides a widget, which is why show is needed at the end.
bool CGridCtrl::Create(const QRect& rect, QWidget* parent, int nID)
{
    setParent(parent);
    setGeometry(rect);
    SetDlgCtrlID(nID);
    m_arRowHeights.assign(size_t(m_nRows), m_cellDefault.GetHeight());
    m_arColWidths.assign(size_t(m_nCols), m_cellDefault.GetWidth());
    MarkRowsDirty();
    MarkColsDirty();
    show();
    return true;
}

// The number is also kept as a dynamic property, so code that holds a plain QObject can read it.
void CGridCtrl::SetDlgCtrlID(int nID)
{
    m_nID = nID;
    setProperty("ctrlId", nID);
}

// Calls the owner's handler directly and returns its answer, or 0 when there is no handler. The
// record lives on the stack, so a handler must copy what it wants to keep. With idFrom given, that
// object's address takes the place of the control number.
LRESULT CGridCtrl::SendMessageToParent(int nRow, int nCol, int nMessage, QObject* idFrom)
{
    if (!m_notify)
        return 0;
    NM_GRIDVIEW nm;
    nm.hdr.hwndFrom = this;
    nm.hdr.idFrom = idFrom ? std::intptr_t(idFrom) : m_nID;
    nm.hdr.code = nMessage;
    nm.iRow = nRow;
    nm.iColumn = nCol;
    return m_notify(&nm.hdr);
}

// Replaces the child's own notify handler and passes four kinds of message on to this grid's
// owner. Children share the number 100, so the owner tells them apart by the address in idFrom.
// The grid keeps a QPointer and does not own the child through it. The owner's answer is not
// handed back: the child gets 0.
void CGridCtrl::AttachChildGrid(CGridCtrl* child)
{
    if (!child)
        return;
    child->SetDlgCtrlID(100);
    m_childGrids.emplace_back(child);
    child->SetNotifyHandler([this, child](NMHDR* hdr) -> LRESULT {
        const int code = hdr->code;
        if ((code == NM_CLICK || code == NM_RCLICK || code == GVN_ENDLABELEDIT || code == GVN_ENDTRACK)) {
            // The cast relies on the record being an NM_GRIDVIEW, so the code is checked first; a
            // cache hint, for one, arrives through the same handler with another record type.
            const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(hdr);
            SendMessageToParent(nm->iRow, nm->iColumn, code, child);
        }
        return 0;
    });
}

// The signal goes out from the event loop, after the current call has returned, so the receiver
// may change or delete the grid without pulling it from under the running method. If the grid dies
// first, the message is dropped.
void CGridCtrl::PostToOwner(unsigned message, qint64 wParam, qint64 lParam)
{
    QPointer<CGridCtrl> self(this);
    QMetaObject::invokeMethod(this, [self, message, wParam, lParam] {
        if (self)
            emit self->PostedToOwner(message, wParam, lParam);
    }, Qt::QueuedConnection);
}

// Sends a GV_CACHEHINT instead of an NM_GRIDVIEW, so a handler has to look at hdr.code before it
// casts the header.
void CGridCtrl::SendCacheHint(const CCellRange& range)
{
    if (!m_bVirtualMode || !m_notify)
        return;
    GV_CACHEHINT hint;
    hint.hdr.hwndFrom = this;
    hint.hdr.idFrom = m_nID;
    hint.hdr.code = GVN_ODCACHEHINT;
    hint.range = range;
    m_notify(&hint.hdr);
}

// Builds a cell of the default class for a position without storing it; the caller puts it into
// m_RowData. With one fixed row and one fixed column, cell (0, 0) gets GVIS_FIXED with both the
// row and column bits, (0, 3) gets GVIS_FIXED and GVIS_FIXEDROW, and (3, 3) gets none of them.
std::unique_ptr<CGridCellBase> CGridCtrl::CreateCell(int nRow, int nCol)
{
    if (!m_pRtcDefault)
        return nullptr;
    auto cell = m_pRtcDefault->create();
    cell->SetGrid(this);
    cell->SetCoords(nRow, nCol);
    unsigned state = cell->GetState();
    if (nCol < m_nFixedCols)
        state |= GVIS_FIXED | GVIS_FIXEDCOL;
    if (nRow < m_nFixedRows)
        state |= GVIS_FIXED | GVIS_FIXEDROW;
    cell->SetState(state);
    // Asked last, when grid, position and fixed bits are in place, so the default cell can be
    // chosen by any of them.
    cell->SetFormat(cell->GetDefaultCell()->GetFormat());
    return cell;
}

// Editors are recognised by an object name beginning with "InPlace", so a new kind of editor needs
// such a name to be closed here. Whatever matches in the viewport goes, not just the editor of one
// cell.
void CGridCtrl::DiscardEditors()
{
    // A copy of the list, because deleting a child removes it from the viewport's own list during
    // the loop.
    const QObjectList children = viewport()->children();
    for (QObject* child : children)
        if (child->objectName().startsWith(QLatin1String("InPlace")))
            delete child;
}

// Empties the slot but leaves it in the row; callers then shrink or erase the containers. They
// must lower m_nRows or m_nCols after this call, not before, since the lookup in SetItemState
// still checks the position against those counts.
void CGridCtrl::DestroyCell(int nRow, int nCol)
{
    if (nRow < 0 || nRow >= int(m_RowData.size()) || nCol < 0 || nCol >= int(m_RowData[nRow].size()))
        return;
    // An editor of a cell that goes is closed unheard: its row and column would name another cell.
    if (m_RowData[nRow][nCol] && m_RowData[nRow][nCol]->IsEditing())
        DiscardEditors();
    // Clearing the state takes the cell out of the selection map while its position can still be
    // looked up.
    SetItemState(nRow, nCol, 0);
    m_RowData[nRow][nCol].reset();
}

// Returns false for a negative count and true without any work for the current one. Going from 5
// to 3, rows 3 and 4 are announced and destroyed; going from 3 to 5, rows 3 and 4 are filled with
// new cells. Shrinking below the fixed rows lowers their number too.
bool CGridCtrl::SetRowCount(int nRows)
{
    if (nRows < 0 || nRows == m_nRows)
        return nRows >= 0;
    m_idTopLeftCell = CCellID();
    if (nRows < m_nFixedRows)
        m_nFixedRows = nRows;
    // The focus leaves a doomed row while its cells still exist.
    if (m_idCurrentCell.row >= nRows)
        SetFocusCell(-1, -1);
    const int oldRows = m_nRows;
    if (!m_bVirtualMode) {
        for (int r = nRows; r < oldRows; ++r) {
            // Sent before the cells go, so the owner can still read the row, for example to
            // release what its item data refers to.
            SendMessageToParent(r, 0, GVN_DELETEITEM);
            for (int c = 0; c < m_nCols; ++c)
                DestroyCell(r, c);
        }
        m_RowData.resize(size_t(nRows));
    }
    // Drop selection entries of rows that no longer exist.
    for (auto it = m_SelectedCellMap.begin(); it != m_SelectedCellMap.end();)
        it = it->second.row >= nRows ? m_SelectedCellMap.erase(it) : std::next(it);
    // Existing rows keep their heights; the default height goes to added rows.
    m_arRowHeights.resize(size_t(nRows), m_cellDefault.GetHeight());
    m_nRows = nRows;
    if (!m_bVirtualMode) {
        for (int r = oldRows; r < nRows; ++r) {
            m_RowData[r].resize(size_t(m_nCols));
            for (int c = 0; c < m_nCols; ++c)
                m_RowData[r][c] = CreateCell(r, c);
        }
    }
    MarkRowsDirty();
    SetModified(true);
    ResetScrollBars();
    Refresh();
    return true;
}

// Works like SetRowCount across columns, but the owner gets no GVN_DELETEITEM, as that message
// stands for a row. New columns take their width from the fixed-column default cell.
bool CGridCtrl::SetColumnCount(int nCols)
{
    if (nCols < 0 || nCols == m_nCols)
        return nCols >= 0;
    m_idTopLeftCell = CCellID();
    if (nCols < m_nFixedCols)
        m_nFixedCols = nCols;
    if (m_idCurrentCell.col >= nCols)
        SetFocusCell(-1, -1);
    const int oldCols = m_nCols;
    if (!m_bVirtualMode) {
        for (int r = 0; r < m_nRows; ++r) {
            for (int c = nCols; c < oldCols; ++c)
                DestroyCell(r, c);
            // Both shrinks and grows the row. Added slots stay null until the loop below fills
            // them, once m_nCols has its new value.
            m_RowData[r].resize(size_t(nCols));
        }
    }
    for (auto it = m_SelectedCellMap.begin(); it != m_SelectedCellMap.end();)
        it = it->second.col >= nCols ? m_SelectedCellMap.erase(it) : std::next(it);
    m_arColWidths.resize(size_t(nCols), m_cellFixedColDef.GetWidth());
    m_nCols = nCols;
    if (!m_bVirtualMode) {
        for (int r = 0; r < m_nRows; ++r)
            for (int c = oldCols; c < nCols; ++c)
                m_RowData[r][c] = CreateCell(r, c);
    }
    MarkColsDirty();
    SetModified(true);
    ResetScrollBars();
    Refresh();
    return true;
}

// Moves the border between fixed and scrolling rows by rewriting state bits; no cell is created
// unless the grid has too few rows. Going from 1 to 3, rows 1 and 2 become fixed; going back, they
// are released. Selection is dropped, and so is a focus that would land in a fixed row.
bool CGridCtrl::SetFixedRowCount(int nFixedRows)
{
    if (nFixedRows < 0)
        return false;
    if (nFixedRows == m_nFixedRows)
        return true;
    SetSelectedRange(-1, -1, -1, -1);
    m_idTopLeftCell = CCellID();
    // Rows added here are created under the old fixed count; the loop below then marks those that
    // belong to the fixed part.
    if (nFixedRows > m_nRows && !SetRowCount(nFixedRows))
        return false;
    if (m_idCurrentCell.row < nFixedRows)
        SetFocusCell(-1, -1);
    if (!m_bVirtualMode) {
        for (int r = 0; r < m_nRows; ++r) {
            const bool fixedNow = r < nFixedRows, fixedBefore = r < m_nFixedRows;
            if (fixedNow == fixedBefore)
                continue;
            for (int c = 0; c < m_nCols; ++c) {
                CGridCellBase* cell = m_RowData[r][c].get();
                if (!cell)
                    continue;
                unsigned st = cell->GetState();
                if (fixedNow) {
                    st |= GVIS_FIXED | GVIS_FIXEDROW;
                } else if (c < m_nFixedCols) {
                    // The cell also lies in a fixed column, so it stays GVIS_FIXED and loses just
                    // the row bit.
                    st &= ~unsigned(GVIS_FIXEDROW);
                } else {
                    st &= ~unsigned(GVIS_FIXED | GVIS_FIXEDROW);
                }
                cell->SetState(st);
                // Colours set for the cell's former role are dropped when it changes sides.
                cell->SetTextClr(CLR_DEFAULT);
                cell->SetBackClr(CLR_DEFAULT);
            }
        }
    }
    // Stored after the loop, which needs the old count to see which rows change sides.
    m_nFixedRows = nFixedRows;
    MarkRowsDirty();
    Refresh();
    return true;
}

// The column counterpart of SetFixedRowCount. With one fixed row, going from 2 fixed columns to 1
// takes just GVIS_FIXEDCOL from cell (0, 1), which is still in a fixed row, while cell (3, 1)
// loses GVIS_FIXED as well.
bool CGridCtrl::SetFixedColumnCount(int nFixedCols)
{
    if (nFixedCols < 0)
        return false;
    if (nFixedCols == m_nFixedCols)
        return true;
    if (m_idCurrentCell.col < nFixedCols)
        SetFocusCell(-1, -1);
    SetSelectedRange(-1, -1, -1, -1);
    m_idTopLeftCell = CCellID();
    if (nFixedCols > m_nCols && !SetColumnCount(nFixedCols))
        return false;
    if (!m_bVirtualMode) {
        for (int r = 0; r < m_nRows; ++r) {
            for (int c = 0; c < m_nCols; ++c) {
                const bool fixedNow = c < nFixedCols, fixedBefore = c < m_nFixedCols;
                if (fixedNow == fixedBefore)
                    continue;
                CGridCellBase* cell = m_RowData[r][c].get();
                if (!cell)
                    continue;
                unsigned st = cell->GetState();
                if (fixedNow)
                    st |= GVIS_FIXED | GVIS_FIXEDCOL;
                else if (r < m_nFixedRows)
                    st &= ~unsigned(GVIS_FIXEDCOL);
                else
                    st &= ~unsigned(GVIS_FIXED | GVIS_FIXEDCOL);
                cell->SetState(st);
                cell->SetTextClr(CLR_DEFAULT);
                cell->SetBackClr(CLR_DEFAULT);
            }
        }
    }
    m_nFixedCols = nFixedCols;
    MarkColsDirty();
    Refresh();
    return true;
}

// Returns the index of the new row, or -1 if the position is refused. A negative nRow appends.
// Otherwise it must name an existing non-fixed row, so m_nRows itself is refused here, although
// InsertColumn accepts m_nCols.
int CGridCtrl::InsertRow(const std::string& heading, int nRow)
{
    if (nRow >= 0 && (nRow < m_nFixedRows || nRow >= m_nRows))
        return -1;
    SetSelectedRange(-1, -1, -1, -1); // clears the selection; the focus stays
    m_idTopLeftCell = CCellID();
    // The heading needs a cell, so a grid without columns gets one.
    if (m_nCols == 0)
        SetColumnCount(1);
    if (nRow < 0)
        nRow = m_nRows;
    int height = m_cellFixedRowDef.GetHeight();
    if (!m_bVirtualMode) {
        Row row;
        row.resize(size_t(m_nCols));
        m_RowData.insert(m_RowData.begin() + nRow, std::move(row));
        // Selection keys of rows at and below the position move down with them.
        std::map<std::uint64_t, CCellID> moved;
        for (auto& [k, id] : m_SelectedCellMap) {
            CCellID n = id;
            if (n.row >= nRow)
                ++n.row;
            moved.emplace(SelKey(n.row, n.col), n);
        }
        m_SelectedCellMap.swap(moved);
    }
    m_arRowHeights.insert(m_arRowHeights.begin() + nRow, height);
    // Raised before the cells are filled, because SetItemText and GetTextExtent look the cell up
    // and would find the new last row out of range.
    ++m_nRows;
    if (!m_bVirtualMode) {
        for (int c = 0; c < m_nCols; ++c)
            m_RowData[nRow][c] = CreateCell(nRow, c);
        SetItemText(nRow, 0, heading);
        // A row with a heading takes the height of that text; with an empty heading it keeps the
        // fixed-row default height.
        if (!heading.empty())
            m_arRowHeights[nRow] = GetTextExtent(nRow, 0, heading).height();
    }
    // Keeps the focus on the same cell: with the focus in row 4, inserting at row 2 moves it to
    // row 5. The last test leaves out an appended row, which shifts nothing.
    if (m_idCurrentCell.row >= nRow && m_idCurrentCell.row != -1 && nRow < m_nRows - 1)
        ++m_idCurrentCell.row;
    MarkRowsDirty();
    ResetScrollBars();
    SetModified(true);
    return nRow;
}

// Returns the index of the new column or -1. A negative nColumn and one equal to m_nCols both
// append; a position among the fixed columns is refused. The heading goes into row 0, fixed or
// not.
int CGridCtrl::InsertColumn(const std::string& heading, unsigned nFormat, int nColumn)
{
    if (nColumn >= 0 && (nColumn < m_nFixedCols || nColumn > m_nCols))
        return -1;
    SetSelectedRange(-1, -1, -1, -1); // clears the selection; the focus stays
    m_idTopLeftCell = CCellID();
    // A grid without rows gets one to hold the heading. When Load builds its columns, the first
    // call creates row 0 and the later ones widen it.
    if (m_nRows == 0)
        SetRowCount(1);
    if (nColumn < 0)
        nColumn = m_nCols;
    // The width is a placeholder until the heading is in its cell and can be measured; the array
    // must have its slot by the time m_nCols goes up.
    m_arColWidths.insert(m_arColWidths.begin() + nColumn, 0);
    ++m_nCols;
    if (!m_bVirtualMode) {
        for (int r = 0; r < m_nRows; ++r) {
            m_RowData[r].insert(m_RowData[r].begin() + nColumn, CreateCell(r, nColumn));
            // Replaces the format CreateCell took from the default cell. The cell is used without
            // a null check, which relies on SetDefaultCellType refusing a null class.
            m_RowData[r][nColumn]->SetFormat(nFormat);
        }
        SetItemText(0, nColumn, heading);
    }
    // No heading is stored in virtual mode, so the default width is used there.
    m_arColWidths[nColumn] = m_bVirtualMode ? m_cellDefault.GetWidth() : GetTextExtent(0, nColumn, heading).width();
    if (m_idCurrentCell.col >= nColumn && m_idCurrentCell.col != -1 && nColumn < m_nCols - 1)
        ++m_idCurrentCell.col;
    MarkColsDirty();
    ResetScrollBars();
    SetModified(true);
    return nColumn;
}

// The owner hears of the row before its cells go. Pass false for bResetScrollBars when deleting
// many rows and call ResetScrollBars once at the end, as DeleteNonFixedRows does. Deleting a fixed
// row also lowers the fixed count.
bool CGridCtrl::DeleteRow(int nRow, bool bResetScrollBars)
{
    if (nRow < 0 || nRow >= m_nRows)
        return false;
    SetSelectedRange(-1, -1, -1, -1); // clears the selection; the focus stays
    if (!m_bVirtualMode) {
        SendMessageToParent(nRow, 0, GVN_DELETEITEM);
        for (int c = 0; c < m_nCols; ++c)
            DestroyCell(nRow, c);
        m_RowData.erase(m_RowData.begin() + nRow);
    }
    m_arRowHeights.erase(m_arRowHeights.begin() + nRow);
    --m_nRows;
    if (nRow < m_nFixedRows)
        --m_nFixedRows;
    // The focus is cleared directly because its cell no longer exists. With the focus in row 5,
    // deleting row 3 leaves it on the same cell, now row 4.
    if (m_idCurrentCell.row == nRow)
        m_idCurrentCell = CCellID();
    else if (m_idCurrentCell.row > nRow)
        --m_idCurrentCell.row;
    m_idTopLeftCell = CCellID();
    MarkRowsDirty();
    if (bResetScrollBars)
        ResetScrollBars();
    SetModified(true);
    return true;
}

// Follows DeleteRow for one column, except that no GVN_DELETEITEM is sent, since the row items
// remain.
bool CGridCtrl::DeleteColumn(int nColumn)
{
    if (nColumn < 0 || nColumn >= m_nCols)
        return false;
    SetSelectedRange(-1, -1, -1, -1); // clears the selection; the focus stays
    if (!m_bVirtualMode) {
        for (int r = 0; r < m_nRows; ++r) {
            DestroyCell(r, nColumn);
            m_RowData[r].erase(m_RowData[r].begin() + nColumn);
        }
    }
    m_arColWidths.erase(m_arColWidths.begin() + nColumn);
    --m_nCols;
    if (nColumn < m_nFixedCols)
        --m_nFixedCols;
    if (m_idCurrentCell.col == nColumn)
        m_idCurrentCell = CCellID();
    else if (m_idCurrentCell.col > nColumn)
        --m_idCurrentCell.col;
    m_idTopLeftCell = CCellID();
    MarkColsDirty();
    ResetScrollBars();
    SetModified(true);
    return true;
}

bool CGridCtrl::DeleteNonFixedRows()
{
    SetSelectedRange(-1, -1, -1, -1); // clears the selection; the focus stays
    // Runs from the bottom up, so a deletion does not shift the rows still to be visited.
    for (int r = m_nRows - 1; r >= m_nFixedRows; --r)
        DeleteRow(r, false);
    ResetScrollBars();
    return true;
}

// Empties the grid and sets the fixed counts to 0 as well, so callers that refill it must set
// those again. Settings such as default cells, colours and the cell class stay. In virtual mode
// there are no cells to announce, and just the counts and sizes go.
bool CGridCtrl::DeleteAllItems()
{
    SetSelectedRange(-1, -1, -1, -1); // clears the selection; the focus stays
    m_arRowHeights.clear();
    m_arColWidths.clear();
    if (!m_bVirtualMode) {
        for (int r = 0; r < m_nRows; ++r) {
            SendMessageToParent(r, 0, GVN_DELETEITEM);
            for (int c = 0; c < m_nCols; ++c)
                DestroyCell(r, c);
        }
    }
    m_RowData.clear();
    m_SelectedCellMap.clear();
    m_PrevSelectedCellMap.clear();
    m_idCurrentCell = CCellID();
    // Zeroed after the loop, because DestroyCell looks cells up against the old counts.
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    m_idTopLeftCell = CCellID();
    MarkRowsDirty();
    MarkColsDirty();
    ResetScrollBars();
    SetModified(true);
    return true;
}

// Applies to cells created from now on; existing ones keep their class until SetCellType changes
// them. Null is refused, so CreateCell keeps having a class to work with.
bool CGridCtrl::SetDefaultCellType(const CGridCellClass* cls)
{
    if (!cls)
        return false;
    m_pRtcDefault = cls;
    return true;
}

// Puts a new cell of the given class in place of the old one and carries the old contents over by
// assignment. The old object is destroyed, so a pointer obtained from GetCell before this call
// must not be used after it.
bool CGridCtrl::SetCellType(int nRow, int nCol, const CGridCellClass* cls)
{
    if (m_bVirtualMode || !IsValid(nRow, nCol) || !cls)
        return false;
    auto cell = cls->create();
    if (CGridCellBase* old = m_RowData[nRow][nCol].get())
        *cell = *old;
    // Set after the assignment, so the position is right whatever the assignment copied.
    cell->SetCoords(nRow, nCol);
    m_RowData[nRow][nCol] = std::move(cell);
    return true;
}

// Normally returns the stored cell, which the grid owns, or null outside the grid. In virtual mode
// it asks the owner for the contents and returns the one shared cell: the pointer's contents hold
// until the next virtual GetCell on whichever grid, and changes made through it are not kept.
// While answering, the owner must not call GetCell on a virtual grid, as that refills the same
// record.
CGridCellBase* CGridCtrl::GetCell(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol))
        return nullptr;
    if (!m_bVirtualMode)
        return m_RowData[nRow][nCol].get();

    // The record is filled with default values first, so the owner need only change what differs,
    // and nothing is left over from the cell asked for before.
    const bool fixedRow = nRow < m_nFixedRows, fixedCol = nCol < m_nFixedCols;
    CGridDefaultCell* def = GetDefaultCell(fixedRow, fixedCol);
    GV_ITEM& item = g_dispInfo.item;
    item.row = nRow;
    item.col = nCol;
    item.mask = GVIF_ALL;
    item.nFormat = def->GetFormat();
    item.iImage = def->GetImage();
    item.crBkClr = def->GetBackClr();
    item.crFgClr = def->GetTextClr();
    item.lParam = def->GetData();
    item.lfFont = def->GetFontObject();
    item.nMargin = def->GetMargin();
    item.strText.clear();
    unsigned state = IsCellSelected(nRow, nCol) ? unsigned(GVIS_SELECTED) : 0u;
    if (fixedRow)
        state |= GVIS_FIXED | GVIS_FIXEDROW;
    if (fixedCol)
        state |= GVIS_FIXED | GVIS_FIXEDCOL;
    if (CCellID(nRow, nCol) == m_idCurrentCell)
        state |= GVIS_FOCUSED;
    item.nState = state;
    g_dispInfo.hdr.hwndFrom = const_cast<CGridCtrl*>(this);
    g_dispInfo.hdr.idFrom = m_nID;
    g_dispInfo.hdr.code = GVN_GETDISPINFO;
    // The callback takes precedence; the notify handler is asked when no callback is set, not in
    // addition to it.
    if (m_pfnCallback)
        m_pfnCallback(&g_dispInfo, m_lParam);
    else if (m_notify)
        m_notify(&g_dispInfo.hdr);

    CGridCell& cell = SharedVirtualCell();
    cell.SetGrid(const_cast<CGridCtrl*>(this));
    cell.SetState(item.nState);
    cell.SetFormat(item.nFormat);
    cell.SetImage(item.iImage);
    cell.SetData(item.lParam);
    cell.SetBackClr(item.crBkClr);
    cell.SetTextClr(item.crFgClr);
    // A font the owner left alone is stored as no font of its own, so the cell falls back on the
    // default one.
    if (item.lfFont == def->GetFontObject())
        cell.SetFont(nullptr);
    else
        cell.SetFont(&item.lfFont);
    cell.SetMargin(item.nMargin);
    cell.SetText(item.strText);
    return &cell;
}

// Takes over the cell. The old one goes to the caller through replaced, or is destroyed if that is
// null. On failure replaced is untouched, and the cell passed in is destroyed with the parameter.
bool CGridCtrl::SetCell(int nRow, int nCol, std::unique_ptr<CGridCellBase> cell, std::unique_ptr<CGridCellBase>* replaced)
{
    if (m_bVirtualMode || !IsValid(nRow, nCol) || !cell)
        return false;
    cell->SetCoords(nRow, nCol);
    if (replaced)
        *replaced = std::move(m_RowData[nRow][nCol]);
    m_RowData[nRow][nCol] = std::move(cell);
    return true;
}

// Tests for both flags first, as a corner cell would otherwise match the plain row case. The
// result can be changed even though the method is const.
CGridDefaultCell* CGridCtrl::GetDefaultCell(bool bFixedRow, bool bFixedCol) const
{
    if (bFixedRow && bFixedCol)
        return &m_cellFixedRowColDef;
    if (bFixedRow)
        return &m_cellFixedRowDef;
    if (bFixedCol)
        return &m_cellFixedColDef;
    return &m_cellDefault;
}

// Maxima are inclusive, so they must lie below the counts. Cleared ranges holding -1 and reversed
// ranges are refused.
bool CGridCtrl::IsValid(const CCellRange& r) const
{
    return r.GetMinRow() >= 0 && r.GetMinCol() >= 0 && r.GetMaxRow() >= 0 && r.GetMaxCol() >= 0 &&
           r.GetMaxRow() < m_nRows && r.GetMaxCol() < m_nCols && r.GetMinRow() <= r.GetMaxRow() &&
           r.GetMinCol() <= r.GetMaxCol();
}

// Writes just the fields whose bits are set in mask; row and col choose the cell. Not available in
// virtual mode, where the owner holds the contents.
bool CGridCtrl::SetItem(const GV_ITEM* p)
{
    if (!p || m_bVirtualMode)
        return false;
    CGridCellBase* cell = GetCell(p->row, p->col);
    if (!cell)
        return false;
    SetModified(true, p->row, p->col);
    if (p->mask & GVIF_TEXT)
        SetItemText(p->row, p->col, p->strText);
    if (p->mask & GVIF_PARAM)
        cell->SetData(p->lParam);
    if (p->mask & GVIF_IMAGE)
        cell->SetImage(p->iImage);
    // Goes through SetItemState so the selection map follows. The whole state is replaced, fixed
    // and modified bits included, so to change a single bit start from the nState that GetItem
    // returns.
    if (p->mask & GVIF_STATE)
        SetItemState(p->row, p->col, p->nState);
    if (p->mask & GVIF_FORMAT)
        cell->SetFormat(p->nFormat);
    if (p->mask & GVIF_BKCLR)
        cell->SetBackClr(p->crBkClr);
    if (p->mask & GVIF_FGCLR)
        cell->SetTextClr(p->crFgClr);
    if (p->mask & GVIF_FONT)
        cell->SetFont(&p->lfFont);
    if (p->mask & GVIF_MARGIN)
        cell->SetMargin(p->nMargin);
    return true;
}

// The caller fills in row, col and mask; fields not asked for keep their values. Works in virtual
// mode too, with the contents the owner supplies.
bool CGridCtrl::GetItem(GV_ITEM* p) const
{
    if (!p)
        return false;
    CGridCellBase* cell = GetCell(p->row, p->col);
    if (!cell)
        return false;
    if (p->mask & GVIF_TEXT)
        p->strText = cell->GetText();
    if (p->mask & GVIF_PARAM)
        p->lParam = cell->GetData();
    if (p->mask & GVIF_IMAGE)
        p->iImage = cell->GetImage();
    if (p->mask & GVIF_STATE)
        p->nState = cell->GetState();
    if (p->mask & GVIF_FORMAT)
        p->nFormat = cell->GetFormat();
    if (p->mask & GVIF_BKCLR)
        p->crBkClr = cell->GetBackClr();
    if (p->mask & GVIF_FGCLR)
        p->crFgClr = cell->GetTextClr();
    // lfFont is written just when the cell has a font of its own; otherwise the caller's value
    // stays, so preset it if the difference matters.
    if ((p->mask & GVIF_FONT) && cell->GetFont())
        p->lfFont = *cell->GetFont();
    if (p->mask & GVIF_MARGIN)
        p->nMargin = cell->GetMargin();
    return true;
}

// Does not mark the cell as modified; SetItem does that before it calls here.
bool CGridCtrl::SetItemText(int nRow, int nCol, const std::string& text)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetText(text);
    return true;
}

std::string CGridCtrl::GetItemText(int nRow, int nCol) const
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetText() : std::string();
}

// Shared body of the attribute setters below. Virtual mode is refused because a write would land
// in the shared cell and be overwritten by the next GetCell. The marks argument decides whether
// the change counts as a modification: it does for data and image, not for format, colours or
// font.
#define TVL_GRID_SETTER(name, call, marks)                        \
    if (m_bVirtualMode)                                          \
        return false;                                            \
    CGridCellBase* cell = GetCell(nRow, nCol);                   \
    if (!cell)                                                   \
        return false;                                            \
    if (marks)                                                   \
        SetModified(true, nRow, nCol);                           \
    cell->call;                                                  \
    return true;

bool CGridCtrl::SetItemData(int nRow, int nCol, LPARAM v) { TVL_GRID_SETTER(data, SetData(v), true) }
bool CGridCtrl::SetItemImage(int nRow, int nCol, int v) { TVL_GRID_SETTER(image, SetImage(v), true) }
bool CGridCtrl::SetItemFormat(int nRow, int nCol, unsigned v) { TVL_GRID_SETTER(format, SetFormat(v), false) }
bool CGridCtrl::SetItemBkColour(int nRow, int nCol, COLORREF v) { TVL_GRID_SETTER(bk, SetBackClr(v), false) }
bool CGridCtrl::SetItemFgColour(int nRow, int nCol, COLORREF v) { TVL_GRID_SETTER(fg, SetTextClr(v), false) }
bool CGridCtrl::SetItemFont(int nRow, int nCol, const QFont* v) { TVL_GRID_SETTER(font, SetFont(v), false) }
#undef TVL_GRID_SETTER

// The getters answer a position without a cell with 0, or with -1 for the image, where 0 could be
// a real index.
LPARAM CGridCtrl::GetItemData(int r, int c) const { auto* cell = GetCell(r, c); return cell ? cell->GetData() : 0; }
int CGridCtrl::GetItemImage(int r, int c) const { auto* cell = GetCell(r, c); return cell ? cell->GetImage() : -1; }
unsigned CGridCtrl::GetItemState(int r, int c) const { auto* cell = GetCell(r, c); return cell ? cell->GetState() : 0; }
unsigned CGridCtrl::GetItemFormat(int r, int c) const { auto* cell = GetCell(r, c); return cell ? cell->GetFormat() : 0; }
COLORREF CGridCtrl::GetItemBkColour(int r, int c) const { auto* cell = GetCell(r, c); return cell ? cell->GetBackClr() : 0; }
COLORREF CGridCtrl::GetItemFgColour(int r, int c) const { auto* cell = GetCell(r, c); return cell ? cell->GetTextClr() : 0; }
const QFont* CGridCtrl::GetItemFont(int r, int c) const
{
    auto* cell = GetCell(r, c);
    // Null means the cell has no font of its own. Without a cell the default font for that area is
    // returned; a coordinate of -1 counts as fixed there, being below the fixed count even when
    // that is 0.
    return cell ? cell->GetFont() : GetDefaultCell(r < m_nFixedRows, c < m_nFixedCols)->GetFont();
}

// Selection is recorded twice, in the map and as a bit in the cell, and this method keeps the two
// in step; setting GVIS_SELECTED directly on a cell would leave the map behind. In virtual mode
// the map is still updated, and false then means merely that there was no stored cell to write to.
bool CGridCtrl::SetItemState(int nRow, int nCol, unsigned state)
{
    const bool selected = IsCellSelected(nRow, nCol);
    if (selected && !(state & GVIS_SELECTED))
        m_SelectedCellMap.erase(SelKey(nRow, nCol));
    else if (!selected && (state & GVIS_SELECTED) && IsValid(nRow, nCol))
        m_SelectedCellMap[SelKey(nRow, nCol)] = CCellID(nRow, nCol);
    if (m_bVirtualMode)
        return false;
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetState(state);
    return true;
}

// Enabling clears the read-only bit and also sets the can-be-enabled flag. Disabling leaves that
// flag alone, so CanCellBeEnabled still tells whether the cell may be enabled again.
bool CGridCtrl::SetItemEnable(int nRow, int nCol, bool bEnable)
{
    if (m_bVirtualMode)
        return false;
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return false;
    if (bEnable) {
        cell->SetState(cell->GetState() & ~unsigned(GVIS_READONLY));
        cell->SetCanBeEnabled(true);
    } else {
        cell->SetState(cell->GetState() | GVIS_READONLY);
    }
    return true;
}

bool CGridCtrl::SetItemCanBeEnabled(int nRow, int nCol, bool b)
{
    if (m_bVirtualMode)
        return false;
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell)
        return false;
    cell->SetCanBeEnabled(b);
    return true;
}

bool CGridCtrl::CanCellBeEnabled(int nRow, int nCol) const
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    return cell && cell->GetCanBeEnabled();
}

// Both the grid-wide setting and the cell must allow it: a cell without GVIS_READONLY is still not
// editable in a grid that is not.
bool CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    return IsEditable() && !(GetItemState(nRow, nCol) & GVIS_READONLY);
}

bool CGridCtrl::IsItemEditing(int nRow, int nCol) const
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    return cell && cell->IsEditing();
}

// Measures the given text as the cell would show it, without storing it; InsertRow and
// InsertColumn size a new row or column with it. Without a cell the size is 0 by 0.
QSize CGridCtrl::GetTextExtent(int nRow, int nCol, const std::string& text) const
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    return cell ? cell->GetTextExtent(text, nullptr) : QSize(0, 0);
}

// rect is first filled with the cell's rectangle, then handed to the cell, which turns it into the
// text rectangle.
bool CGridCtrl::GetTextRect(int nRow, int nCol, QRect& rect)
{
    CGridCellBase* cell = GetCell(nRow, nCol);
    if (!cell || !GetCellRect(nRow, nCol, &rect))
        return false;
    return cell->GetTextRect(rect);
}

// A negative row or column addresses the grid as a whole. Marking cell (2, 3) sets its bit and the
// grid's flag; clearing (2, 3) clears just its bit, since other cells may still be modified.
// Clearing the whole grid also clears the bit in the stored cells.
void CGridCtrl::SetModified(bool bModified, int nRow, int nCol)
{
    if (nRow < 0 || nCol < 0) {
        m_bModified = bModified;
    } else if (CGridCellBase* cell = GetCell(nRow, nCol); cell && !m_bVirtualMode) {
        if (bModified) {
            cell->SetState(cell->GetState() | GVIS_MODIFIED);
            m_bModified = true;
        } else {
            cell->SetState(cell->GetState() & ~unsigned(GVIS_MODIFIED));
        }
    }
    // Reached with the flag down after a whole-grid clear, and also when a single cell is cleared
    // in a grid that is unmodified anyway, where it changes nothing more.
    if (!m_bModified && !m_bVirtualMode)
        for (auto& row : m_RowData)
            for (auto& cell : row)
                if (cell)
                    cell->SetState(cell->GetState() & ~unsigned(GVIS_MODIFIED));
}

bool CGridCtrl::GetModified(int nRow, int nCol) const
{
    if (nRow < 0 || nCol < 0)
        return m_bModified;
    return GetItemState(nRow, nCol) & GVIS_MODIFIED;
}

// Starts from an empty grid in either direction, so the counts have to be set again afterwards.
// Switching back to normal mode does not restore the settings turned off here.
void CGridCtrl::SetVirtualMode(bool b)
{
    // Must come before the flag changes: in virtual mode DeleteAllItems skips the cells, and the
    // owner would get no GVN_DELETEITEM for the old rows.
    DeleteAllItems();
    m_bVirtualMode = b;
    if (b) {
        m_bEditable = false;
        m_bSortOnClick = false;
        m_bFixedRowSelection = false;
        m_bFixedColumnSelection = false;
        m_nAutoSizeColumnStyle = GVS_HEADER;
    }
}

// Selection and sort mark are dropped whichever way the mode goes, and fixed-row selection is
// turned off in both cases; a caller that wants it sets it again afterwards.
void CGridCtrl::SetListMode(bool b)
{
    SetSelectedRange(-1, -1, -1, -1); // clears the selection; the focus stays
    SetSortColumn(-1);
    m_bListMode = b;
    m_bFixedRowSelection = false;
    Refresh();
}

// Column numbers outside 0 to 99 are ignored here and read as not filtered in GetFiltered. The
// flags go by column number and outlast DeleteAllItems; ClearFiltered resets them.
void CGridCtrl::SetFiltered(int nCol, bool b)
{
    if (nCol >= 0 && nCol < 100)
        m_Filtered[nCol] = b ? 1 : 0;
}

bool CGridCtrl::GetFiltered(int nCol) const { return nCol >= 0 && nCol < 100 && m_Filtered[nCol]; }
void CGridCtrl::ClearFiltered() { std::fill(std::begin(m_Filtered), std::end(m_Filtered), 0); }

// Changes the three fixed default cells and leaves the one for normal cells alone. No Refresh is
// made here, so a caller that wants the change seen at once asks for it.
void CGridCtrl::SetFixedTextColor(COLORREF c)
{
    m_cellFixedRowDef.SetTextClr(c);
    m_cellFixedColDef.SetTextClr(c);
    m_cellFixedRowColDef.SetTextClr(c);
}

void CGridCtrl::SetFixedBkColor(COLORREF c)
{
    m_cellFixedRowDef.SetBackClr(c);
    m_cellFixedColDef.SetBackClr(c);
    m_cellFixedRowColDef.SetBackClr(c);
}

// The value is converted to unsigned, so it must not be negative: -1 would become a huge margin.
void CGridCtrl::SetDefCellMargin(int n)
{
    for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef})
        d->SetMargin(unsigned(n));
}

// Existing rows keep the heights in m_arRowHeights. The new value is used for rows added later, by
// Create when it resets the sizes, and by AutoFill when it works out how many rows fit.
void CGridCtrl::SetDefCellHeight(int n)
{
    for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef})
        d->SetHeight(n);
}

// As with the height, columns that exist keep their widths; the default is used for columns added
// by SetColumnCount and in the AutoFill calculation.
void CGridCtrl::SetDefCellWidth(int n)
{
    for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef})
        d->SetWidth(n);
}

// SetFont measures the default cells anew, so call this before SetDefCellHeight, not after it. Row
// heights already stored are not touched here.
void CGridCtrl::SetGridFont(const QFont& font)
{
    setFont(font);
    for (CGridDefaultCell* d : {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef})
        d->SetFont(&font);
    Refresh();
}

// A negative argument leaves its value as it is, so one margin can be changed alone: passing 5 for
// left and -1 for the rest changes just the left margin. Zero is a real value and is stored.
void CGridCtrl::SetPrintMarginInfo(int header, int footer, int left, int right, int top, int bottom, int gap)
{
    if (header >= 0) m_nHeaderHeight = header;
    if (footer >= 0) m_nFooterHeight = footer;
    if (left >= 0) m_nLeftMargin = left;
    if (right >= 0) m_nRightMargin = right;
    if (top >= 0) m_nTopMargin = top;
    if (bottom >= 0) m_nBottomMargin = bottom;
    if (gap >= 0) m_nGap = gap;
}

// The order matches SetPrintMarginInfo, so values read here can be passed back unchanged to
// restore them.
void CGridCtrl::GetPrintMarginInfo(int& header, int& footer, int& left, int& right, int& top, int& bottom, int& gap) const
{
    header = m_nHeaderHeight; footer = m_nFooterHeight; left = m_nLeftMargin; right = m_nRightMargin;
    top = m_nTopMargin; bottom = m_nBottomMargin; gap = m_nGap;
}
