// The five cell classes of the ladder window's grids. None keeps its text between paints: each
// asks the view's model what to show at the moment it is drawn, then draws as an ordinary cell.
#pragma once
#include "FrontEnd/Zari/ladder/model/DomeCellRules.h"
#include "FrontEnd/Zari/book/L2BookModel.h"
#include "gui/grid/GridCell.h"

namespace tvl::ladder {
class CDomeView;
}

// Broker code and broker name of the book grids.
class CDomeCell : public CGridCell {
public:
    tvl::ladder::CDomeView* m_pView = nullptr;
    CL2Row* m_pRow = nullptr;
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
    // In the ladder layout every cell draws as an ordinary cell on its colour, so one that has a
    // colour fills its ground; a book layout's cell without a line draws nothing.
    bool PaintsOwnGround() const override;

protected:
    // Book layout: the look of the line's book row; false when the line shows none.
    bool ApplyBookLook(int nCol, int kind, bool bidSide);
    // The price and quantity cells: the model's look in the ladder layout, the book's otherwise.
    bool DrawLadderLook(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont);
};

class CDomePriceCell final : public CDomeCell {
public:
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
};

class CDomeQtyCell final : public CDomeCell {
public:
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
};

class CDomeTotalCell : public CDomeCell {
public:
    bool m_bBidSide = false;
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
};

class CDomeMineCell final : public CGridCell {
public:
    tvl::ladder::CDomeView* m_pView = nullptr;
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
    bool PaintsOwnGround() const override;
};

namespace tvl::ladder {
// The look a ladder cell takes from the model when it is drawn now; none for a cell that keeps its
// own (the book columns' cells in the ladder layout, rows past the ladder's).
std::optional<CellLook> LadderLookNow(const CGridCellBase* cell, const CDomeView& view, int row, int col);
// Whether the cell drawn now would show other than it showed when last drawn: each cell keeps the
// look it was drawn with.
bool LadderCellChanged(const CGridCellBase* cell, const CDomeView& view, int row, int col);
} // namespace tvl::ladder
