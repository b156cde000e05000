// The ladder cells: the look from the model's cell rules, then the grid's ordinary drawing.
// Nothing is stored between paints, so a repaint always shows the current model.
#include "FrontEnd/Zari/ladder/ui/DomeCells.h"

#include "FrontEnd/Zari/ladder/model/DomeCellRules.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"

#include <typeinfo>

using namespace tvl::ladder;

namespace {
// A colour missing from the look leaves the cell's present one in place. What is set here stays in
// the cell, and LadderCellChanged compares against it.
void Apply(CGridCell& cell, const CellLook& look) {
    cell.SetText(look.text);
    if (look.back)
        cell.SetBackClr(*look.back);
    if (look.fore)
        cell.SetTextClr(*look.fore);
}
} // namespace

// Needs a view: m_pView is used unchecked, so callers test it first. A cell without a line passes
// a null row on, and BookCellLook decides what that shows.
bool CDomeCell::ApplyBookLook(int nCol, int kind, bool bidSide) {
    const CBidAskRow* row = m_pRow == nullptr ? nullptr : m_pRow->m_pRow;
    const auto look = BookCellLook(m_pView->Cells(), row, kind, bidSide);
    // Leaves before Apply, so the cell's old text and colours are untouched; the Draw methods then
    // return false without painting.
    if (!look)
        return false;
    Apply(*this, *look);
    return true;
}

// In a book layout the column gives the kind and the grid gives the side. In the ladder layout, or
// without a view, the cell is drawn with what it already holds.
bool CDomeCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (m_pView != nullptr && !m_pView->IsLadderLayout()) {
        const bool bid = m_pView->IsBidGrid(GetGrid());
        if (!ApplyBookLook(nCol, m_pView->BookKindAt(nCol), bid))
            return false;
    }
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CDomeCell::DrawLadderLook(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (m_pView == nullptr)
        return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
    // The class name must stay in this call: a plain virtual Draw would land in the price or
    // quantity cell's override, which calls this method again without end.
    if (!m_pView->IsLadderLayout())
        return CDomeCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
    // Without a look the cell is still drawn, with its present text and colours.
    if (const auto look = tvl::ladder::LadderLookNow(this, *m_pView, nRow, nCol))
        Apply(*this, *look);
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}
bool CDomePriceCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    return DrawLadderLook(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}
bool CDomeQtyCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    return DrawLadderLook(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}
// Unlike the base class, the kind is fixed and the side comes from the cell's own flag, not from
// the column and grid.
bool CDomeTotalCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (m_pView != nullptr && !m_pView->IsLadderLayout()) {
        if (!ApplyBookLook(nCol, kBookTotal, m_bBidSide))
            return false;
    }
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

// There is no layout test here: LadderLookNow answers for this class in either layout.
bool CDomeMineCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (m_pView != nullptr)
        if (const auto look = tvl::ladder::LadderLookNow(this, *m_pView, nRow, nCol))
            Apply(*this, *look);
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CDomeCell::PaintsOwnGround() const {
    // The colour tested is the one the cell holds now, usually left by the last Apply.
    return m_pView != nullptr && m_pView->IsLadderLayout() && GetBackClr() != CLR_DEFAULT;
}

bool CDomeMineCell::PaintsOwnGround() const { return m_pView != nullptr && GetBackClr() != CLR_DEFAULT; }

namespace tvl::ladder {

std::optional<CellLook> LadderLookNow(const CGridCellBase* cell, const CDomeView& view, int row, int col) {
    if (cell == nullptr)
        return std::nullopt;
    // The cell's class by its exact type (the three are final): a cast that fails walks the class
    // tree comparing names, and this runs for every cell at every tick.
    const std::type_info& type = typeid(*cell);
    const CDomeLadder& l = view.Ladder();
    // Tested before the layout, since this class has a look in both. Row 0 is the heading and has
    // none; with a RowCount of 10, rows 1 to 9 qualify.
    if (type == typeid(CDomeMineCell))
        return row >= 1 && row < l.RowCount() ? std::optional(MineCellLook(view.Cells(), row)) : std::nullopt;
    if (!view.IsLadderLayout())
        return std::nullopt;
    if (type == typeid(CDomePriceCell)) {
        if (row == 0)
            return PriceHeadingLook(view.Cells());
        return row < l.RowCount() ? std::optional(PriceCellLook(view.Cells(), l.PriceAt(row))) : std::nullopt;
    }
    // The row test comes first, so PriceAt is asked only for rows inside the ladder. Total and
    // plain cells fall through to no look.
    if (type == typeid(CDomeQtyCell) && row >= 1 && row < l.RowCount())
        return QtyCellLook(view.Cells(), row, view.LadderKindAt(col), l.PriceAt(row));
    return std::nullopt;
}

// Mirrors Apply: a colour the look leaves out cannot count as a change, because drawing would not
// touch it. A cell without a look reports no change. The two functions must be kept in step, or
// cells would miss repaints or repaint needlessly.
bool LadderCellChanged(const CGridCellBase* cell, const CDomeView& view, int row, int col) {
    const auto look = LadderLookNow(cell, view, row, col);
    return look && (look->text != cell->GetText() || (look->back && *look->back != cell->GetBackClr()) ||
                    (look->fore && *look->fore != cell->GetTextClr()));
}

} // namespace tvl::ladder
