// Drawing of the node, button, filler and profit-and-loss graph cells.
#include "gui/grid/GridCellDrawn.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/PnlGraphShape.h"

// Node -----------------------------------------------------------------------------------------

CGridCellBase& CGridCellNode::operator=(const CGridCellBase& other)
{
    // The shared attributes are copied first, whatever type the other cell has. The node fields
    // follow only when the source is a node too; from another cell type they keep the values they
    // had here.
    CGridCellBase::operator=(other);
    if (auto* o = dynamic_cast<const CGridCellNode*>(&other)) {
        m_bIsNode = o->m_bIsNode;
        m_bExpanded = o->m_bExpanded;
        m_bThird = o->m_bThird;
        m_nValue1 = o->m_nValue1;
        m_crBoxFrame = o->m_crBoxFrame;
        m_crBoxFill = o->m_crBoxFill;
        m_crMark = o->m_crMark;
        m_nValue2 = o->m_nValue2;
    }
    return *this;
}

bool CGridCellNode::Draw(QPainter* pDC, int, int, QRect rect, bool, bool)
{
    if (!pDC)
        return false;
    COLORREF back = GetBackClr();
    // CLR_DEFAULT means the cell has no ground colour of its own, so the default cell's colour is
    // used when there is one.
    if (back == CLR_DEFAULT)
        if (CGridDefaultCell* def = GetDefaultCell())
            back = def->GetBackClr();
    // Comes after the default lookup so that selection wins over either colour. A selected cell
    // that is not a node keeps its normal ground.
    if (m_bIsNode && IsSelected())
        back = RGB(0, 114, 198);
    // The fill reaches one pixel past the right and bottom edges: a 100 by 20 cell fills 101 by
    // 21.
    pDC->fillRect(rect.adjusted(0, 0, 1, 1), ToQColor(back));
    if (!rect.isEmpty() && m_bIsNode)
        DrawNode(pDC, rect);
    return true;
}

void CGridCellNode::DrawNode(QPainter* pDC, QRect& rect)
{
    // The painter is shared with the cells drawn next, so the hint and pen set here are undone by
    // restore.
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->setPen(QPen(ToQColor(m_crMark), 1));
    const int cx = (rect.left() + rect.right()) / 2, my = (rect.top() + rect.bottom()) / 2;
    // Expanded: six horizontal lines stacked upward, each one pixel shorter on the left, form a
    // solid triangle with its upright side at cx + 3. With i = 0 the line runs from cx - 3 to cx +
    // 3 at my + 3; with i = 5 only from cx + 2 to cx + 3 at my - 2.
    if (m_bExpanded) {
        for (int i = 0; i <= 5; ++i)
            pDC->drawLine(cx - 3 + i, my + 3 - i, cx + 3, my + 3 - i);
    } else {
        // Collapsed: an outline pointing right. drawPolyline does not close a shape, so the first
        // point is repeated as the fourth.
        const QPoint pts[] = {{cx - 2, my - 5}, {cx + 2, my - 1}, {cx - 2, my + 3}, {cx - 2, my - 5}};
        pDC->drawPolyline(pts, 4);
    }
    pDC->restore();
}

// Button ---------------------------------------------------------------------------------------

CGridCellBase& CGridCellButton::operator=(const CGridCellBase& other)
{
    CGridCellBase::operator=(other);
    if (auto* o = dynamic_cast<const CGridCellButton*>(&other)) {
        m_strCaption = o->m_strCaption;
        std::copy(std::begin(o->m_clr1), std::end(o->m_clr1), m_clr1);
        std::copy(std::begin(o->m_clr2), std::end(o->m_clr2), m_clr2);
        m_crLower = o->m_crLower;
    }
    return *this;
}

bool CGridCellButton::Draw(QPainter* pDC, int, int, QRect rect, bool, bool)
{
    if (!pDC)
        return false;
    DrawButton(pDC, rect);
    return true;
}

void CGridCellButton::DrawButton(QPainter* pDC, QRect& rect)
{
    if (rect.isEmpty())
        return;
    pDC->save();
    pDC->setPen(QPen(QColor(104, 104, 104), 0));
    pDC->setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than the rectangle's width and height, so the
    // rectangle shrinks by one to stay in the cell. A 50 by 20 cell passes 49 by 19, its outline
    // spans 50 by 20, and the fill below takes the 48 by 18 inside.
    pDC->drawRect(rect.adjusted(0, 0, -1, -1));
    pDC->fillRect(rect.adjusted(1, 1, -1, -1), QColor(68, 68, 68));
    pDC->setPen(QColor(230, 230, 230));
    pDC->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(m_strCaption));
    pDC->restore();
}

// Profit-and-loss graph ------------------------------------------------------------------------

CGridCellBase& CGridCellPnlGraph::operator=(const CGridCellBase& other)
{
    CGridCellBase::operator=(other);
    if (auto* o = dynamic_cast<const CGridCellPnlGraph*>(&other)) {
        m_crBkgnd = o->m_crBkgnd;
        m_nSpreadType = o->m_nSpreadType;
        m_bPut = o->m_bPut;
    }
    return *this;
}

namespace {
// The curve must have at least one point, since front() is read at once; Draw tests that before
// calling. A Bezier curve is a start point followed by groups of three, two controls and an end: 7
// points give cubics at i = 1 and i = 4. An incomplete last group is dropped.
QPainterPath ToPath(const tvl::pnl::Curve& c)
{
    QPainterPath path;
    path.moveTo(c.pts.front().x, c.pts.front().y);
    if (c.bezier) {
        for (size_t i = 1; i + 2 < c.pts.size(); i += 3)
            path.cubicTo(c.pts[i].x, c.pts[i].y, c.pts[i + 1].x, c.pts[i + 1].y, c.pts[i + 2].x, c.pts[i + 2].y);
    } else {
        for (size_t i = 1; i < c.pts.size(); ++i)
            path.lineTo(c.pts[i].x, c.pts[i].y);
    }
    return path;
}
} // namespace

bool CGridCellPnlGraph::Draw(QPainter* pDC, int, int, QRect rect, bool, bool)
{
    if (!pDC)
        return true;
    // Edges as exclusive coordinates; the picture starts one row-1 height above the cell (the grid
    // answers -1 without a row 1, which moves the top one pixel down).
    int left = rect.x(), top = rect.y(), right = rect.x() + rect.width(), bottom = rect.y() + rect.height();
    if (CGridCtrl* grid = GetGrid())
        top -= grid->GetRowHeight(1);
    // A QRect made from two points includes both corners, hence the - 1 on the exclusive edges.
    pDC->fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), ToQColor(m_crBkgnd));
    if (right - left <= 0 || bottom - top <= 0)
        return true;
    const tvl::pnl::Frame f(left, top, right, bottom);
    const tvl::pnl::Curve curve = tvl::pnl::CurveFor(m_nSpreadType, m_bPut, f);
    // A curve without points leaves just the ground painted above.
    if (curve.pts.empty())
        return true;

    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath line = ToPath(curve);
    QPainterPath area = line;
    // Closing the curve along the zero line f.Z encloses what lies between the two. As y grows
    // downward, profit is the part above f.Z and loss the part below.
    area.lineTo(curve.pts.back().x, f.Z);
    area.lineTo(curve.pts.front().x, f.Z);
    area.closeSubpath();
    // Both gradients are darkest at the zero line and brighten towards the outer edge, so the
    // shade shows the distance from zero.
    QLinearGradient loss(0, f.Z - 1, 0, f.bottom);
    loss.setColorAt(0, QColor(0x20, 0, 0));
    loss.setColorAt(1, QColor(0x80, 0, 0));
    QLinearGradient profit(0, f.Z + 1, 0, f.top);
    profit.setColorAt(0, QColor(0, 0x20, 0));
    profit.setColorAt(1, QColor(0, 0x80, 0));
    QPainterPath upper, lower;
    // Cutting the area at f.Z lets a curve that crosses zero get both colours, each on its own
    // side.
    upper.addRect(f.left, f.top, f.W, f.Z - f.top);
    lower.addRect(f.left, f.Z, f.W, f.bottom - f.Z);
    pDC->fillPath(area.intersected(upper), profit);
    pDC->fillPath(area.intersected(lower), loss);
    pDC->setPen(QPen(QColor(0x2D, 0x2D, 0x2D, 0x80), 1));
    pDC->drawLine(f.left, f.Z, f.right, f.Z);
    pDC->setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
    // drawPath also fills with the current brush, so it is cleared to leave just the line, drawn
    // last to stay on top of the fills.
    pDC->setBrush(Qt::NoBrush);
    pDC->drawPath(line);
    pDC->restore();
    return true;
}
