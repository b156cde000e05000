// The seven cell classes of the book grids: each finds its line through its grid row's link and
// draws it by the view's rules (colours, maker, price, size, time, broker name, ECN mark).
#pragma once
#include "FrontEnd/Zari/book/L2BookModel.h"
#include "FrontEnd/Zari/level2/model/L2CellRules.h"
#include "gui/grid/GridCell.h"

#include <string>
#include <vector>

class CL2Row;

namespace tvl::level2 {
class CLevelTwoView;

// Appends to out what a grid row of the given column kinds shows for line (null: no line): its
// colours, its marks and what each cell's text is made from by the cells' own rules below. Two rows
// that append the same bytes draw the same pixels, so a row is repainted only when its look changed.
void AppendRowLook(std::string& out, const CBidAskRow* line, const std::vector<int>& kinds, const CLevelTwoView& view);
// What one column kind's cell of a line shows besides the row's colours (its part of the above).
void AppendCellLook(std::string& out, const CBidAskRow& line, int kind, const L2CellContext& ctx);
}

class CL2Cell : public CGridCell {
public:
    CL2Row* m_pL2Row = nullptr;
    tvl::level2::CLevelTwoView* m_pView = nullptr;

    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
    // Linked to its view, a cell fills its rectangle in the colour it last chose (a blank cell the
    // window's); an own order or an ECN mark drawn over grid lines leaves the grid to erase.
    bool PaintsOwnGround() const override;
    // A text set from outside forgets what the cell's own text was made from.
    void SetText(const std::string& text) override;
    void Reset() override;

protected:
    // Chooses the colours; false (text emptied) when there is no line to draw.
    bool PrepareColors();
    const CBidAskRow* Line() const;
    // True when the cell's text was made from what kind's cell of line shows now; otherwise it is
    // remembered, and the caller makes the text and sets it with SetOwnText.
    bool SameLook(const CBidAskRow& line, int kind);
    void SetOwnText(const std::string& text) { CGridCell::SetText(text); }

private:
    std::string m_look; // what the cell's own text was made from; empty when it was set otherwise
};

class CL2MakerCell : public CL2Cell {
public:
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
    bool PaintsOwnGround() const override;
};
class CL2PriceCell : public CL2Cell {
public:
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
};
class CL2QtyCell : public CL2Cell {
public:
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
};
class CL2TimeCell : public CL2Cell {
public:
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
};
class CL2BrokerNameCell : public CL2Cell {
public:
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
};
class CL2ImageCell : public CL2Cell {
public:
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
    bool PaintsOwnGround() const override;
};
