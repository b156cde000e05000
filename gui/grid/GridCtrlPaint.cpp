// Painting of the grid: background, the four cell passes (corner, fixed columns, fixed rows, the
// scrolled cells), grid lines and the post-draw pass, visiting only the cells in view.
#include <QPainter>
#include <QPaintEvent>

#include "gui/grid/GridCtrl.h"

void CGridCtrl::Refresh()
{
    if (m_bAllowDraw)
        viewport()->update();
}

void CGridCtrl::SetRedraw(bool bAllowDraw, bool bResetScrollBars)
{
    const bool was = m_bAllowDraw;
    m_bAllowDraw = bAllowDraw;
    if (bAllowDraw && !was)
        Refresh();
    if (bResetScrollBars)
        ResetScrollBars();
}

void CGridCtrl::InvalidateViewportRect(const QRect& rect)
{
    // Each rectangle joins the widget's dirty region, at a cost that grows with the region; past a
    // burst of them (a feed updating most of the window) the whole view is invalidated once instead,
    // and repainting it from the text cache costs less than keeping the region.
    if (m_nPendingRects >= kMaxPendingRects)
        return;
    if (++m_nPendingRects == kMaxPendingRects)
        viewport()->update();
    else
        viewport()->update(rect);
}

bool CGridCtrl::RedrawCell(int nRow, int nCol)
{
    // Qt paints only from the paint event, so a redraw is an invalidation of the cell.
    if (!m_bAllowDraw || !IsCellVisible(nRow, nCol))
        return false;
    QRect rect;
    if (!GetCellRect(nRow, nCol, &rect))
        return false;
    InvalidateViewportRect(rect.adjusted(-1, -1, 1, 1));
    return true;
}

bool CGridCtrl::RedrawRow(int row)
{
    bool ok = true;
    for (int c = 0; c < m_nCols; ++c)
        ok = RedrawCell(row, c) && ok;
    return ok;
}

bool CGridCtrl::RedrawColumn(int col)
{
    bool ok = true;
    for (int r = 0; r < m_nRows; ++r)
        ok = RedrawCell(r, col) && ok;
    return ok;
}

bool CGridCtrl::InvalidateCellRect(int row, int col)
{
    if (!m_bAllowDraw || !IsValid(row, col) || !IsCellVisible(row, col))
        return false;
    QRect rect;
    if (!GetCellRect(row, col, &rect))
        return false;
    viewport()->update(rect.adjusted(0, 0, 1, 1));
    return true;
}

bool CGridCtrl::InvalidateCellRect(const CCellRange& range)
{
    if (!m_bAllowDraw || !IsValid(range))
        return false;
    const CCellRange vis = GetVisibleNonFixedCellRange().Intersect(range);
    QRect rect;
    if (!GetCellRangeRect(vis, &rect))
        return false;
    viewport()->update(rect.adjusted(0, 0, 1, 1));
    return true;
}

void CGridCtrl::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    p.setClipRect(e->rect());
    OnDraw(&p);
    DrawTrackLine(&p);
}

void CGridCtrl::DrawTrackLine(QPainter* p)
{
    if (m_trackLine < 0)
        return;
    const QRect client = GetClientRect();
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (m_MouseMode == MOUSE_SIZING_COL)
        p->fillRect(QRect(m_trackLine, 0, 2, client.height()), Qt::white);
    else if (m_MouseMode == MOUSE_SIZING_ROW)
        p->fillRect(QRect(0, m_trackLine, client.width(), 2), Qt::white);
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void CGridCtrl::PaintCell(QPainter* pDC, CGridCellBase* cell, int row, int col, const QRect& rect, const QFont*& lastFont)
{
    // The font is selected only when it differs from the last one; the shared cell of virtual mode
    // keeps one address for changing fonts, so the value is compared as well.
    const QFont& font = cell->GetFontObject();
    if (&font != lastFont || (m_bVirtualMode && pDC->font() != font)) {
        pDC->setFont(font);
        lastFont = &font;
    }
    cell->SetCoords(row, col);
    cell->Draw(pDC, row, col, rect, false, false);
    ++m_nCellsDrawn;
}

void CGridCtrl::OnDraw(QPainter* pDC)
{
    if (!m_bAllowDraw)
        return;
    m_nCellsDrawn = 0;
    m_nPendingRects = 0;
    const QRect clip = pDC->clipBoundingRect().toAlignedRect().isEmpty() ? GetClientRect() : pDC->clipBoundingRect().toAlignedRect();
    const int fixedH = GetFixedRowHeight(), fixedW = GetFixedColumnWidth();
    const CCellID tl = GetTopleftNonFixedCell();
    QRect visRect;
    const CCellRange vis = GetVisibleNonFixedCellRange(&visRect);
    const int maxRow = vis.GetMaxRow(), maxCol = vis.GetMaxCol();
    SendCacheHint(vis);
    const QFont* lastFont = nullptr;
    m_bPaintingCells = m_bTextCache;
    m_PaintDpi = pDC->device() ? QSize(pDC->device()->logicalDpiX(), pDC->device()->logicalDpiY()) : QSize();
    m_bTextOverhangs = false;

    // The cells of the block that meet the clip and have a size, with their rectangles; false as
    // soon as visit is.
    auto forBlock = [&](int firstRow, int lastRow, int y0, int firstCol, int lastCol, int x0, auto&& visit) {
        int yy = y0;
        for (int r = firstRow; r >= 0 && r <= lastRow; ++r) {
            const int h = m_arRowHeights[r];
            if (yy > clip.bottom())
                break;
            if (h > 0 && yy + h - 1 >= clip.top()) {
                int x = x0;
                for (int c = firstCol; c >= 0 && c <= lastCol; ++c) {
                    const int w = m_arColWidths[c];
                    if (x > clip.right())
                        break;
                    if (w > 0 && x + w - 1 >= clip.left() && !visit(r, c, QRect(x, yy, w, h)))
                        return false;
                    x += w;
                }
            }
            yy += h;
        }
        return true;
    };
    // The scrolled cells tile their area, each with the pixel past its edges: when every one in the
    // clip paints its own ground and together they cover the area's part in the clip, erasing that
    // part first would only be painted over. A virtual grid's one shared cell is left alone: asking
    // it would ask the owner for every cell twice.
    QRect covered;
    const bool eachPaintsGround = !m_bVirtualMode && forBlock(tl.row, maxRow, fixedH, tl.col, maxCol, fixedW, [&](int r, int c, const QRect& rect) {
        const CGridCellBase* cell = GetCell(r, c);
        covered |= rect.adjusted(0, 0, 1, 1);
        return cell != nullptr && cell->PaintsOwnGround();
    });
    const QRect area = QRect(QPoint(fixedW, fixedH), visRect.bottomRight()).intersected(GetClientRect()).intersected(clip);
    EraseBkgnd(pDC, !(eachPaintsGround && covered.contains(area)));

    // Corner.
    int y = 0;
    for (int r = 0; r < m_nFixedRows; ++r) {
        const int h = m_arRowHeights[r];
        int x = 0;
        for (int c = 0; c < m_nFixedCols; ++c) {
            const int w = m_arColWidths[c];
            if (w > 0 && h > 0)
                if (CGridCellBase* cell = GetCell(r, c))
                    PaintCell(pDC, cell, r, c, QRect(x, y, w, h), lastFont);
            x += w;
        }
        y += h;
    }
    // The cells of rows firstRow..lastRow and columns firstCol..lastCol that meet the clip, from
    // (x0, y0); which: -1 every cell, 0 or 1 only the cells with that post-draw state.
    auto paintBlock = [&](int firstRow, int lastRow, int y0, int firstCol, int lastCol, int x0, int which) {
        forBlock(firstRow, lastRow, y0, firstCol, lastCol, x0, [&](int r, int c, const QRect& rect) {
            CGridCellBase* cell = GetCell(r, c);
            if (cell && (which < 0 || (cell->m_nPostDraw != 0) == (which == 1)))
                PaintCell(pDC, cell, r, c, rect, lastFont);
            return true;
        });
    };
    // Fixed columns of the visible rows, then fixed rows over the visible columns.
    paintBlock(tl.row, maxRow, fixedH, 0, m_nFixedCols - 1, 0, -1);
    paintBlock(0, m_nFixedRows - 1, 0, tl.col, maxCol, fixedW, -1);
    // The scrolled cells; post-draw cells wait for their own pass.
    auto cellsPass = [&](bool postDraw) { paintBlock(tl.row, maxRow, fixedH, tl.col, maxCol, fixedW, postDraw ? 1 : 0); };
    cellsPass(false);

    if (m_nGridLines != GVL_NONE) {
        // One-pixel fills cover the pixels of the one-pixel lines, without the line rasteriser.
        const QColor lineColour = ToQColor(m_crGridLineColour);
        if (m_nGridLines & GVL_VERT) {
            int x = fixedW;
            for (int c = tl.col; c >= 0 && c <= maxCol; ++c) {
                if (m_arColWidths[c] <= 0)
                    continue;
                x += m_arColWidths[c];
                pDC->fillRect(QRect(QPoint(x - 1, std::min(fixedH, visRect.bottom())), QPoint(x - 1, std::max(fixedH, visRect.bottom()))), lineColour);
            }
        }
        if (m_nGridLines & GVL_HORZ) {
            int yy = fixedH;
            for (int r = tl.row; r >= 0 && r <= maxRow; ++r) {
                if (m_arRowHeights[r] <= 0)
                    continue;
                yy += m_arRowHeights[r];
                pDC->fillRect(QRect(QPoint(std::min(fixedW, visRect.right()), yy - 1), QPoint(std::max(fixedW, visRect.right()), yy - 1)), lineColour);
            }
        }
        pDC->setPen(Qt::NoPen);
    }
    if (m_bPostDrawCells)
        cellsPass(true);
    m_bPaintingCells = false;
    m_PaintDpi = QSize();
    SendCacheHint(CCellRange());
}

void CGridCtrl::EraseBkgnd(QPainter* pDC, bool cells)
{
    const QRect clip = GetClientRect();
    QRect vis;
    GetVisibleNonFixedCellRange(&vis);
    const int fw = GetFixedColumnWidth(), fh = GetFixedRowHeight();
    auto fill = [pDC](QPoint a, QPoint b, COLORREF c) {
        const QRect r(a, QPoint(b.x() - 1, b.y() - 1));
        if (r.width() > 0 && r.height() > 0)
            pDC->fillRect(r, ToQColor(c));
    };
    if (clip.left() < fw && clip.top() < fh)
        fill(clip.topLeft(), QPoint(fw, fh), m_cellFixedRowColDef.GetBackClr());
    if (clip.left() < fw && clip.top() < vis.bottom())
        fill(QPoint(clip.left(), fh), QPoint(fw, vis.bottom()), m_cellFixedColDef.GetBackClr());
    if (clip.top() < fh && clip.right() > fw && clip.left() < vis.right())
        fill(QPoint(fw - 1, clip.top()), QPoint(vis.right(), fh), m_cellFixedRowDef.GetBackClr());
    const QRect area = QRect(QPoint(fw, fh), vis.bottomRight()).intersected(clip);
    if (cells && !area.isEmpty())
        pDC->fillRect(area, ToQColor(m_cellDefault.GetBackClr()));
    if (vis.right() < clip.right())
        fill(QPoint(vis.right(), clip.top()), clip.bottomRight() + QPoint(1, 1), m_crGridBkColour);
    if (vis.bottom() < clip.bottom() && clip.left() < vis.right())
        fill(QPoint(clip.left(), vis.bottom()), QPoint(vis.right() + 1, clip.bottom() + 1), m_crGridBkColour);
}
