// Clipboard and drag and drop of the grid: the Tab and CR LF text of a block of cells, pasting it
// back past hidden rows and columns, cut and clear, and the grid as drag source and drop target.
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/GridText.h"

// Turns selected cells into lines of tab-separated text and writes such text back, for the
// clipboard and for drags alike. Copy, cut and drag start share CopyTextFromGrid, while paste and
// drop end in PasteTextToGrid. Changes to cell text go through ValidateAndModifyCellContents.
// Hidden rows and columns are passed over, and an unselected cell inside the range leaves an empty
// field so that columns stay aligned: with A and C selected out of A, B, C, the line is A, two
// tabs, C. The Qt drag events convert between drop effects and Qt actions.
std::string CGridCtrl::GetRangeText(const CCellRange& range) const
{
    std::string text;
    bool first = true;
    for (int r = range.GetMinRow(); r <= range.GetMaxRow(); ++r) {
        if (GetRowHeight(r) <= 0)
            continue;
        if (!first)
            text += "\r\n";
        first = false;
        for (int c = range.GetMinCol(); c <= range.GetMaxCol(); ++c) {
            if (GetColumnWidth(c) <= 0)
                continue;
            if (IsCellSelected(r, c))
                text += GetItemText(r, c);
            if (c != range.GetMaxCol())
                text += '\t';
        }
    }
    return text;
}

QMimeData* CGridCtrl::CopyTextFromGrid()
{
    const CCellRange range = GetSelectedCellRange();
    if (!IsValid(range))
        return nullptr;
    // The range is announced before any text is read and an empty range is sent once reading is
    // over, so the text has to be built between these two calls.
    SendCacheHint(range);
    const std::string text = GetRangeText(range);
    SendCacheHint(CCellRange());
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    return data;
}

bool CGridCtrl::PasteTextToGrid(CCellID cell, const QMimeData* data, bool bSelectPastedCells)
{
    // Refuses before anything is written, so an answer of false means the grid is unchanged.
    if (!IsValid(cell) || !IsCellEditable(cell) || !data || !data->hasText())
        return false;
    const std::string text = data->text().toStdString();
    // The maxima start at -1 so that the first cell written sets them. Pasting 2 lines of 2 fields
    // at row 2, column 3, with nothing hidden, ends as rows 2 to 3 and columns 3 to 4.
    CCellRange pasted(cell.row, cell.col, -1, -1);
    int k = 0;
    for (const std::string& line : tvlgrid::SplitPasteLines(text)) {
        int row = cell.row + k;
        // Moves k along with the row, so later lines continue after the gap. Starting at row 4
        // with row 5 hidden, three lines land in rows 4, 6 and 7. The bound is tested first, so no
        // height is asked for past the last row.
        while (row < m_nRows && GetRowHeight(row) <= 0) {
            ++k;
            ++row;
        }
        // Starts again at 0 for every line, so each line begins in the column of the start cell.
        int j = 0;
        for (const std::string& field : tvlgrid::SplitPasteFields(line)) {
            int col = cell.col + j;
            while (col < m_nCols && GetColumnWidth(col) <= 0) {
                ++j;
                ++col;
            }
            // Fields that fall beyond the last row or column are dropped, and the paste still
            // counts as done.
            if (IsValid(row, col)) {
                ValidateAndModifyCellContents(row, col, tvlgrid::TrimWhite(field));
                // Clears just the selected bit and keeps the other state bits; the selection is
                // then set as a whole after the loop.
                SetItemState(row, col, GetItemState(row, col) & ~unsigned(GVIS_SELECTED));
                pasted.SetMaxRow(std::max(pasted.GetMaxRow(), row));
                pasted.SetMaxCol(std::max(pasted.GetMaxCol(), col));
            }
            ++j;
        }
        ++k;
    }
    if (bSelectPastedCells) {
        SetSelectedRange(pasted, true);
    } else {
        ResetSelectedRange();
        Refresh();
    }
    return true;
}

void CGridCtrl::CutSelectedText()
{
    if (!IsEditable())
        return;
    const auto selected = m_SelectedCellMap; // the edits below change the map
    for (const auto& [key, id] : selected)
        ValidateAndModifyCellContents(id.row, id.col, std::string());
}

void CGridCtrl::ClearCells(CCellRange selection)
{
    for (int r = selection.GetMinRow(); r <= selection.GetMaxRow(); ++r) {
        // Hidden cells keep their text, in line with copying, which would not have included them.
        if (GetRowHeight(r) <= 0)
            continue;
        for (int c = selection.GetMinCol(); c <= selection.GetMaxCol(); ++c)
            if (GetColumnWidth(c) > 0)
                ValidateAndModifyCellContents(r, c, std::string());
    }
    Refresh();
}

void CGridCtrl::OnEditCopy()
{
    // The clipboard takes ownership of the data, so it is not deleted here. Without a valid
    // selection the clipboard keeps what it had.
    if (QMimeData* data = CopyTextFromGrid())
        QApplication::clipboard()->setMimeData(data);
}

void CGridCtrl::OnEditCut()
{
    if (!IsEditable())
        return;
    // Cells are emptied only after their text has reached the clipboard; when there is nothing to
    // copy, nothing is cleared.
    if (QMimeData* data = CopyTextFromGrid()) {
        QApplication::clipboard()->setMimeData(data);
        CutSelectedText();
    }
}

void CGridCtrl::OnEditPaste()
{
    if (!IsEditable())
        return;
    CCellID cell;
    // A selection wins over the focus cell: with rows 2 to 4 and columns 1 to 3 selected, the
    // paste starts at row 2, column 1 wherever the focus is. The first unfixed cell in view is the
    // last resort.
    const CCellRange sel = GetSelectedCellRange();
    if (IsValid(sel))
        cell = sel.GetTopLeft();
    else if (IsValid(m_idCurrentCell))
        cell = m_idCurrentCell;
    else
        cell = GetTopleftNonFixedCell();
    if (!IsValid(cell))
        return;
    // With an editor open in the target cell, the text goes into that editor at its cursor and is
    // not spread over the cells.
    if (CGridCellBase* c = GetCell(cell.row, cell.col); c && c->IsEditing()) {
        if (auto* edit = qobject_cast<QLineEdit*>(c->GetEditWnd())) {
            edit->paste();
            return;
        }
    }
    if (const QMimeData* data = QApplication::clipboard()->mimeData())
        PasteTextToGrid(cell, data, true);
}

void CGridCtrl::OnEditSelectAll()
{
    // The owner hears of the change before and after it, so this must stay ahead of
    // SelectAllCells.
    SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_SELCHANGING);
    SelectAllCells();
    SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GVN_SELCHANGED);
}

bool CGridCtrl::IsCommandEnabled(int id) const
{
    switch (id) {
    case ID_EDIT_COPY: return GetSelectedCount() > 0;
    case ID_EDIT_CUT: return IsEditable() && GetSelectedCount() > 0;
    case ID_EDIT_PASTE: {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        return IsValid(m_idCurrentCell) && IsCellEditable(m_idCurrentCell) && data && data->hasText();
    }
    // Selecting everything would contradict single row selection, which applies in list mode only.
    case ID_EDIT_SELECT_ALL: return m_bEnableSelection && !GetSingleRowSelection();
    default: return false;
    }
}

void CGridCtrl::OnCommand(int id)
{
    // The gate for commands that arrive by id. Direct calls to the OnEdit methods do not pass
    // through it and rely on their own tests.
    if (!IsCommandEnabled(id))
        return;
    switch (id) {
    case ID_EDIT_COPY: OnEditCopy(); break;
    case ID_EDIT_CUT: OnEditCut(); break;
    case ID_EDIT_PASTE: OnEditPaste(); break;
    case ID_EDIT_SELECT_ALL: OnEditSelectAll(); break;
    default: break;
    }
}

void CGridCtrl::OnBeginDrag()
{
    if (!m_bAllowDragAndDrop && !m_bTvlDragAndDrop)
        return;
    // The text is taken before GVN_BEGINDRAG goes out, so what the owner does in answer does not
    // alter the dragged data.
    QMimeData* data = CopyTextFromGrid();
    if (!data)
        return;
    const CCellRange sel = GetSelectedCellRange();
    SendMessageToParent(sel.GetMinRow(), sel.GetMinCol(), GVN_BEGINDRAG);
    // Set before exec, which does not return until the drag has ended.
    m_MouseMode = MOUSE_DRAGGING;
    m_bLMouseButtonDown = false;
    if (m_bAllowDragAndDrop) {
        // The drag takes over the data and Qt disposes of the drag, so neither is deleted on this
        // branch.
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        // The source cells are emptied only when the target reports a move; a copy or a cancelled
        // drag leaves them alone.
        if (drag->exec(Qt::CopyAction | Qt::MoveAction) == Qt::MoveAction)
            CutSelectedText();
    } else {
        // No drag took the data here, so it still belongs to this method.
        delete data;
    }
}

int CGridCtrl::OnDragEnter(const QMimeData* data, Qt::KeyboardModifiers keys, QPoint point)
{
    (void)keys;
    if (m_bHighlightDropRow) {
        m_LastDragOverCell = GetCellFromPt(point, false);
        if (!IsValid(m_LastDragOverCell))
            return DROPEFFECT_NONE;
        // Deselects every row first so that exactly one stays marked.
        for (int r = 0; r < m_nRows; ++r)
            SelectRow(r, false);
        SelectRow(m_LastDragOverCell.row, true);
        Refresh();
        return DROPEFFECT_MOVE;
    }
    if (m_bTvlDragAndDrop && data && data->hasText())
        return DROPEFFECT_MOVE;
    return DROPEFFECT_NONE;
}

int CGridCtrl::OnDragOver(const QMimeData* data, Qt::KeyboardModifiers keys, QPoint point)
{
    if (m_bHighlightDropRow) {
        const CCellID cell = GetCellFromPt(point, false);
        if (!IsValid(cell)) {
            OnDragLeave();
            // Forgetting the cell lets the pointer come back to the same one and have it marked
            // again; otherwise the comparison below would find no change.
            m_LastDragOverCell = CCellID();
            return DROPEFFECT_NONE;
        }
        // Moves arrive often, so the pass over all rows runs only when the pointer has reached
        // another cell.
        if (cell != m_LastDragOverCell) {
            m_LastDragOverCell = cell;
            for (int r = 0; r < m_nRows; ++r)
                SelectRow(r, false);
            SelectRow(cell.row, true);
            Refresh();
        }
        return DROPEFFECT_MOVE;
    }
    // Without row highlighting nothing depends on the position, so each move repeats the decision
    // made on entry.
    return OnDragEnter(data, keys, point);
}

void CGridCtrl::OnDragLeave()
{
    if (!m_bHighlightDropRow)
        return;
    for (int r = 0; r < m_nRows; ++r)
        SelectRow(r, false);
    Refresh();
}

bool CGridCtrl::OnDrop(const QMimeData* data, int dropEffect, QPoint point)
{
    // Ends the dragging mode, whatever becomes of the drop.
    m_MouseMode = MOUSE_NOTHING;
    if (m_bTvlDragAndDrop) {
        QWidget* parent = parentWidget();
        // Casts sideways from the widget to the interface. A null parent or a widget without the
        // interface gives null, and the next level up is then tried.
        auto* view = dynamic_cast<IGridDropView*>(parent);
        if (!view && parent)
            view = dynamic_cast<IGridDropView*>(parent->parentWidget());
        if (view)
            view->OnDrop(data, dropEffect, point);
    }
    if (!m_bAllowDragAndDrop || !IsCellEditable(m_LastDragOverCell))
        return false;
    // Removes the row highlight before pasting. It leaves m_LastDragOverCell alone, which the next
    // line still needs as its target.
    OnDragLeave();
    return PasteTextToGrid(m_LastDragOverCell, data, false);
}

QPixmap CGridCtrl::CreateDragImage(QPoint* pHotSpot)
{
    QRect rect;
    CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col);
    if (!cell || !GetCellRect(m_idCurrentCell, &rect))
        return {};
    QPixmap image(rect.size());
    // A new pixmap has undefined contents, so it is filled before the cell is drawn on it.
    image.fill(ToQColor(m_cellDefault.GetBackClr()));
    {
        // The inner block ends the painter before the picture is returned.
        QPainter painter(&image);
        painter.setFont(cell->GetFontObject());
        // Drawn at the origin of the picture and not at the cell's place in the view.
        cell->Draw(&painter, m_idCurrentCell.row, m_idCurrentCell.col, QRect(QPoint(0, 0), rect.size()), true, true);
    }
    // The hot spot is the lower right corner: an 80 by 20 cell gives the point 80, 20.
    if (pHotSpot)
        *pHotSpot = QPoint(rect.width(), rect.height());
    return image;
}

namespace {
Qt::DropAction ToAction(int effect)
{
    // Any effect other than a move or a copy, including DROPEFFECT_NONE, becomes IgnoreAction.
    return effect == DROPEFFECT_MOVE ? Qt::MoveAction : effect == DROPEFFECT_COPY ? Qt::CopyAction : Qt::IgnoreAction;
}
} // namespace

void CGridCtrl::dragEnterEvent(QDragEnterEvent* e)
{
    const int effect = OnDragEnter(e->mimeData(), e->modifiers(), e->position().toPoint());
    // The enter is taken so that moves keep coming; the effect says whether a drop is possible.
    e->setDropAction(ToAction(effect));
    e->accept();
}

void CGridCtrl::dragMoveEvent(QDragMoveEvent* e)
{
    const int effect = OnDragOver(e->mimeData(), e->modifiers(), e->position().toPoint());
    if (effect == DROPEFFECT_NONE) {
        // Refuses this position only; later moves are still delivered, and the drag can become
        // welcome over another cell.
        e->ignore();
        return;
    }
    e->setDropAction(ToAction(effect));
    e->accept();
}

void CGridCtrl::dragLeaveEvent(QDragLeaveEvent*) { OnDragLeave(); }

void CGridCtrl::dropEvent(QDropEvent* e)
{
    // The Ctrl key alone decides between copy and move, not the action proposed by the source.
    const int effect = (e->modifiers() & Qt::ControlModifier) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
    if (OnDrop(e->mimeData(), effect, e->position().toPoint())) {
        // This action is what exec returns in the source, so a move makes a source grid run
        // CutSelectedText.
        e->setDropAction(ToAction(effect));
        e->accept();
    } else {
        e->ignore();
    }
}
