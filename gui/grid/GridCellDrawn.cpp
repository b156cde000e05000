// Drawing of the node, button, filler and profit-and-loss graph cells.
#include "gui/grid/GridCellDrawn.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "gui/grid/GridCtrl.h"

// Node -----------------------------------------------------------------------------------------

CGridCellBase& CGridCellNode::operator=(const CGridCellBase& other)
{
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
    if (back == CLR_DEFAULT)
        if (CGridDefaultCell* def = GetDefaultCell())
            back = def->GetBackClr();
    if (m_bIsNode && IsSelected())
        back = RGB(0, 114, 198);
    pDC->fillRect(rect.adjusted(0, 0, 1, 1), ToQColor(back));
    if (!rect.isEmpty() && m_bIsNode)
        DrawNode(pDC, rect);
    return true;
}

void CGridCellNode::DrawNode(QPainter* pDC, QRect& rect)
{
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->setPen(QPen(ToQColor(m_crMark), 1));
    const int cx = (rect.left() + rect.right()) / 2, my = (rect.top() + rect.bottom()) / 2;
    if (m_bExpanded) {
        for (int i = 0; i <= 5; ++i)
            pDC->drawLine(cx - 3 + i, my + 3 - i, cx + 3, my + 3 - i);
    } else {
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
        m_nValue = o->m_nValue;
        m_crBack = o->m_crBack;
        m_nStrategy = o->m_nStrategy;
        m_bPut = o->m_bPut;
    }
    return *this;
}

namespace {
struct Geometry {
    int L, T, R, B, W, cx, m, y0, A, up, down;
    explicit Geometry(const QRect& r)
        : L(r.left()), T(r.top()), R(r.right()), B(r.bottom()), W(R - L), cx((L + R) / 2), m((T + B) / 2), y0(m - 1),
          A(int((m - T - 1) * 0.75)), up(y0 - A), down(y0 + A) {}
    int FromLeft(int num, int den) const { return L + W * num / den; }
    int FromRight(int num, int den) const { return R + (L - R) * num / den; }
    int Mirror(int y, bool first) const { return first ? y : 2 * y0 - y; }
};

// Fills between the curve and the zero line (green above, red below), draws the zero line and
// then the curve.
void RenderCurve(QPainter* p, const Geometry& g, const QPainterPath& curve)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing, true);
    QPainterPath area = curve;
    area.lineTo(g.R, g.y0);
    area.lineTo(g.L, g.y0);
    area.closeSubpath();
    QLinearGradient profit(0, g.m, 0, g.T);
    profit.setColorAt(0, QColor(0, 32, 0));
    profit.setColorAt(1, QColor(0, 128, 0));
    QLinearGradient loss(0, g.m - 2, 0, g.B);
    loss.setColorAt(0, QColor(32, 0, 0));
    loss.setColorAt(1, QColor(128, 0, 0));
    p->save();
    p->setClipRect(QRectF(g.L, g.T, g.W + 1, g.y0 - g.T), Qt::IntersectClip);
    p->fillPath(area, profit);
    p->restore();
    p->save();
    p->setClipRect(QRectF(g.L, g.y0, g.W + 1, g.B - g.y0 + 1), Qt::IntersectClip);
    p->fillPath(area, loss);
    p->restore();
    p->setPen(QPen(QColor(45, 45, 45, 128), 1));
    p->drawLine(g.L, g.y0, g.R, g.y0);
    p->setPen(QPen(QColor(128, 128, 128), 2));
    p->setBrush(Qt::NoBrush);
    p->drawPath(curve);
    p->restore();
}

QPainterPath Polyline(std::initializer_list<QPoint> pts)
{
    QPainterPath path;
    bool first = true;
    for (const QPoint& pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    return path;
}
} // namespace

bool CGridCellPnlGraph::Draw(QPainter* pDC, int, int, QRect rect, bool, bool)
{
    CGridCtrl* grid = GetGrid();
    if (!pDC || !grid)
        return false;
    if (grid->GetRowCount() > 1)
        rect.setTop(rect.top() - grid->GetRowHeight(1));
    else
        rect.setTop(rect.top() + 1);
    pDC->fillRect(rect, ToQColor(m_crBack));
    if (rect.isEmpty())
        return true;
    switch (m_nStrategy) {
    case 40911: case 40922: DrawStraddle(pDC, rect, m_nStrategy == 40911); break;
    case 40912: case 40923: DrawStrangle(pDC, rect, m_nStrategy == 40912); break;
    case 40908: case 40919: DrawCoveredCall(pDC, rect, m_nStrategy == 40908); break;
    case 40913: case 40924: DrawVertical(pDC, rect, m_nStrategy == 40913, true); break;
    case 40906: case 40917: DrawVertical(pDC, rect, m_nStrategy == 40906, false); break;
    case 40905: case 40915: DrawButterfly(pDC, rect, m_nStrategy == 40905); break;
    case 40907: case 40918: DrawCondor(pDC, rect, m_nStrategy == 40907); break;
    case 40910: DrawCondor(pDC, rect, true); break;
    case 40921: DrawCondor(pDC, rect, false); break;
    case 40904: case 40914: DrawBackspread(pDC, rect, m_nStrategy == 40904); break;
    case 40902: case 40916: DrawCalendar(pDC, rect, m_nStrategy == 40902); break;
    case 40909: case 40920: DrawDiagonal(pDC, rect, m_nStrategy == 40909); break;
    default: break;
    }
    return true;
}

void CGridCellPnlGraph::DrawStraddle(QPainter* p, QRect& r, bool first)
{
    const Geometry g(r);
    RenderCurve(p, g, Polyline({{g.L, g.Mirror(g.up, first)}, {g.cx, g.Mirror(g.down, first)}, {g.R, g.Mirror(g.up, first)}}));
}

void CGridCellPnlGraph::DrawStrangle(QPainter* p, QRect& r, bool first)
{
    const Geometry g(r);
    RenderCurve(p, g, Polyline({{g.L, g.Mirror(g.up, first)}, {g.FromLeft(3, 8), g.Mirror(g.down, first)},
                                {g.FromRight(3, 8), g.Mirror(g.down, first)}, {g.R, g.Mirror(g.up, first)}}));
}

void CGridCellPnlGraph::DrawCoveredCall(QPainter* p, QRect& r, bool first)
{
    const Geometry g(r);
    RenderCurve(p, g, Polyline({{g.L, g.Mirror(g.down, first)}, {g.cx, g.Mirror(g.up, first)}, {g.R, g.Mirror(g.up, first)}}));
}

void CGridCellPnlGraph::DrawVertical(QPainter* p, QRect& r, bool first, bool usePut)
{
    const Geometry g(r);
    const bool asFirst = (usePut && m_bPut) ? !first : first;
    RenderCurve(p, g, Polyline({{g.L, g.Mirror(g.down, asFirst)}, {g.FromLeft(3, 8), g.Mirror(g.down, asFirst)},
                                {g.FromRight(3, 8), g.Mirror(g.up, asFirst)}, {g.R, g.Mirror(g.up, asFirst)}}));
}

void CGridCellPnlGraph::DrawButterfly(QPainter* p, QRect& r, bool first)
{
    const Geometry g(r);
    if (first)
        RenderCurve(p, g, Polyline({{g.L, g.down}, {g.FromLeft(1, 4), g.down}, {g.cx, g.y0}, {g.FromRight(1, 4), g.down}, {g.R, g.down}}));
    else
        RenderCurve(p, g, Polyline({{g.L, g.y0}, {g.FromLeft(1, 4), g.y0}, {g.cx, g.down}, {g.FromRight(1, 4), g.y0}, {g.R, g.y0}}));
}

void CGridCellPnlGraph::DrawCondor(QPainter* p, QRect& r, bool first)
{
    const Geometry g(r);
    const int a = first ? g.down : g.y0, b = first ? g.y0 : g.down;
    RenderCurve(p, g, Polyline({{g.L, a}, {g.FromLeft(1, 5), a}, {g.FromLeft(2, 5), b}, {g.FromRight(2, 5), b},
                                {g.FromRight(1, 5), a}, {g.R, a}}));
}

void CGridCellPnlGraph::DrawBackspread(QPainter* p, QRect& r, bool first)
{
    const Geometry g(r);
    if (!m_bPut) {
        RenderCurve(p, g, Polyline({{g.L, g.y0}, {g.FromLeft(1, 4), g.y0}, {g.cx, first ? g.down : g.up}, {g.R, first ? g.up : g.down}}));
    } else {
        RenderCurve(p, g, Polyline({{g.L, first ? g.up : g.down}, {g.cx, first ? g.down : g.up}, {g.FromRight(1, 4), g.y0}, {g.R, g.y0}}));
    }
}

void CGridCellPnlGraph::DrawCalendar(QPainter* p, QRect& r, bool first)
{
    const Geometry g(r);
    const int c = int(0.9 * g.A);
    QPainterPath path;
    path.moveTo(g.L, g.Mirror(g.down, first));
    path.cubicTo(g.FromLeft(1, 8), g.Mirror(g.y0 + c, first), g.FromLeft(2, 8), g.Mirror(g.y0 + c, first), g.cx, g.Mirror(g.up, first));
    path.cubicTo(g.FromRight(2, 8), g.Mirror(g.y0 + c, first), g.FromRight(1, 8), g.Mirror(g.y0 + c, first), g.R, g.Mirror(g.down, first));
    RenderCurve(p, g, path);
}

void CGridCellPnlGraph::DrawDiagonal(QPainter* p, QRect& r, bool first)
{
    const Geometry g(r);
    const int S = (g.y0 - g.T) / 3;
    const int c = int(0.9 * g.A), s = int(0.9 * S);
    QPainterPath path;
    if (!m_bPut) {
        path.moveTo(g.L, g.Mirror(g.y0 - S, first));
        path.cubicTo(g.FromLeft(2, 8), g.Mirror(g.y0 - s, first), g.FromLeft(3, 8), g.Mirror(g.y0 - s, first), g.cx, g.Mirror(g.down, first));
        path.cubicTo(g.FromRight(2, 8), g.Mirror(g.y0 - c, first), g.FromRight(1, 8), g.Mirror(g.y0 - c, first), g.R, g.Mirror(g.up, first));
    } else {
        path.moveTo(g.L, g.Mirror(g.up, first));
        path.cubicTo(g.FromLeft(1, 8), g.Mirror(g.y0 - c, first), g.FromLeft(2, 8), g.Mirror(g.y0 - c, first), g.cx, g.Mirror(g.down, first));
        path.cubicTo(g.FromRight(3, 8), g.Mirror(g.y0 - s, first), g.FromRight(2, 8), g.Mirror(g.y0 - s, first), g.R, g.Mirror(g.y0 - S, first));
    }
    RenderCurve(p, g, path);
}
