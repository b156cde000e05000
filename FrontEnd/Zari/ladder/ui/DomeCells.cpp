// The ladder cells: the look from the model's cell rules, then the grid's ordinary drawing.
// Nothing is stored between paints, so a repaint always shows the current model.
#include "FrontEnd/Zari/ladder/ui/DomeCells.h"

#include "FrontEnd/Zari/ladder/model/DomeCellRules.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"

using namespace tvl::ladder;

namespace {
void Apply(CGridCell& cell, const CellLook& look) {
    cell.SetText(look.text);
    if (look.back)
        cell.SetBackClr(*look.back);
    if (look.fore)
        cell.SetTextClr(*look.fore);
}
} // namespace

bool CDomeCell::ApplyBookLook(int nCol, int kind, bool bidSide) {
    const CBidAskRow* row = m_pRow == nullptr ? nullptr : m_pRow->m_pRow;
    const auto look = BookCellLook(m_pView->Cells(), row, kind, bidSide);
    if (!look)
        return false;
    Apply(*this, *look);
    return true;
}

bool CDomeCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (m_pView != nullptr && !m_pView->IsLadderLayout()) {
        const bool bid = m_pView->IsBidGrid(GetGrid());
        if (!ApplyBookLook(nCol, m_pView->BookKindAt(nCol), bid))
            return false;
    }
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CDomePriceCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (m_pView == nullptr)
        return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
    if (!m_pView->IsLadderLayout())
        return CDomeCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
    const CDomeLadder& l = m_pView->Ladder();
    if (nRow == 0)
        Apply(*this, PriceHeadingLook(m_pView->Cells()));
    else if (nRow < l.RowCount())
        Apply(*this, PriceCellLook(m_pView->Cells(), l.PriceAt(nRow)));
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CDomeQtyCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (m_pView == nullptr)
        return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
    if (!m_pView->IsLadderLayout())
        return CDomeCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
    const CDomeLadder& l = m_pView->Ladder();
    if (nRow >= 1 && nRow < l.RowCount())
        Apply(*this, QtyCellLook(m_pView->Cells(), nRow, m_pView->LadderKindAt(nCol), l.PriceAt(nRow)));
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CDomeTotalCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (m_pView != nullptr && !m_pView->IsLadderLayout()) {
        if (!ApplyBookLook(nCol, kBookTotal, m_bBidSide))
            return false;
    }
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CDomeMineCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (m_pView != nullptr && nRow >= 1 && nRow < m_pView->Ladder().RowCount())
        Apply(*this, MineCellLook(m_pView->Cells(), nRow));
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}
