// Cell types that only draw themselves: the expand mark of a grouping row, a flat button, an empty
// filler, and the profit-and-loss profile of an option strategy drawn over two rows.
#pragma once
#include "gui/grid/GridCell.h"

class CGridCellNode : public CGridCell {
public:
    bool m_bIsNode = false;
    bool m_bExpanded = false;
    bool m_bThird = true;
    LPARAM m_nValue1 = 0;
    COLORREF m_crBoxFrame = RGB(92, 92, 92);
    COLORREF m_crBoxFill = RGB(60, 60, 60);
    COLORREF m_crMark = RGB(230, 230, 230);
    LPARAM m_nValue2 = 0;

    CGridCellBase& operator=(const CGridCellBase& other) override;
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
    bool Edit(int, int, QRect, QPoint, int, int) override { return true; }
    void DrawNode(QPainter* pDC, QRect& rect);
    void DrawLeg(QPainter*, QRect&) {}
};

class CGridCellButton : public CGridCell {
public:
    std::string m_strCaption;
    unsigned short m_clr1[3] = {0, 0, 0};
    unsigned short m_clr2[3] = {0, 0, 0};
    COLORREF m_crLower = 0;

    CGridCellBase& operator=(const CGridCellBase& other) override;
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
    bool Edit(int, int, QRect, QPoint, int, int) override { return true; }
    void DrawButton(QPainter* pDC, QRect& rect);
};

class CGridCellFiller : public CGridCell {
public:
    bool Draw(QPainter*, int, int, QRect, bool = true, bool = true) override { return true; }
    bool Edit(int, int, QRect, QPoint, int, int) override { return true; }
};

// Paints over its own rectangle and the row above it, so the grid draws it in its post-draw pass.
class CGridCellPnlGraph : public CGridCell {
public:
    CGridCellPnlGraph() { m_nPostDraw = 1; }
    COLORREF m_crBkgnd = RGB(12, 12, 12);
    int m_nSpreadType = 0;
    bool m_bPut = false;

    void Clear() { m_nSpreadType = 0; m_bPut = false; }
    CGridCellBase& operator=(const CGridCellBase& other) override;
    bool Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd = true, bool bSelectFont = true) override;
    bool Edit(int, int, QRect, QPoint, int, int) override { return true; }
};
