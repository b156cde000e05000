// The book cells: colour choice first, then the cell's own text into the line's buffer, then the
// grid's standard drawing (own orders and the ECN mark paint themselves).
#include "FrontEnd/Zari/level2/ui/L2Cells.h"

#include <QPainter>

#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "gui/skin/Skin.h"

using namespace tvl::level2;

const CBidAskRow* CL2Cell::Line() const { return m_pL2Row == nullptr ? nullptr : m_pL2Row->m_pRow; }

bool CL2Cell::PrepareColors() {
    if (m_pView == nullptr) {
        SetText({});
        return false;
    }
    const auto pair = CellColors(Line(), m_pView->CellContext());
    if (!pair) {
        SetText({});
        SetBackClr(GetSkinColor(kColorWindow));
        return false;
    }
    SetBackClr(pair->back);
    SetTextClr(pair->text);
    return true;
}

bool CL2Cell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (!PrepareColors())
        SetText({});
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CL2Cell::PaintsOwnGround() const { return m_pView != nullptr && GetBackClr() != CLR_DEFAULT; }

void CL2Cell::SetText(const std::string& text) {
    m_look.clear();
    CGridCell::SetText(text);
}

void CL2Cell::Reset() {
    m_look.clear();
    CGridCell::Reset();
}

bool CL2Cell::SameLook(const CBidAskRow& line, int kind) {
    // Every cell of every painted row asks, so the look is built in one buffer kept for the thread.
    thread_local std::string look;
    look.clear();
    AppendCellLook(look, line, kind, m_pView->CellContext());
    if (!m_look.empty() && look == m_look)
        return true;
    m_look.swap(look);
    return false;
}

bool CL2MakerCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (!PrepareColors())
        return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
    const CBidAskRow& line = *Line();
    if (!SameLook(line, CLevelTwoView::kMaker))
        SetOwnText(MakerText(line, m_pView->CellContext()));
    if (!line.m_bOwnOrder)
        return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
    const auto& ctx = m_pView->CellContext();
    const L2OrderFacts* order = ctx.findOrder ? ctx.findOrder(line.m_nOrderId) : nullptr;
    if (order == nullptr || rect.width() <= 0)
        return true;
    if (!m_pView->Settings().GridLines)
        rect.adjust(0, 0, 1, 1);
    const bool pendingCancel = order->status == 1;
    const QColor fill = pendingCancel ? QColor(192, 192, 0) : QColor(255, 0, 0);
    const QColor frame = pendingCancel ? QColor(255, 255, 0) : QColor(255, 72, 72);
    const QColor text = pendingCancel ? QColor(0, 0, 0) : QColor(255, 255, 255);
    pDC->fillRect(rect, fill);
    pDC->setPen(frame);
    pDC->drawRect(rect.adjusted(0, 0, -1, -1));
    pDC->setPen(text);
    pDC->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                  QString::fromStdString(" " + order->destination));
    return true;
}

// The texts below are made again only when what they are made from changed since the cell last
// made one (a repaint of an unchanged row formats nothing).
bool CL2PriceCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (PrepareColors() && !SameLook(*Line(), CLevelTwoView::kPrice)) {
        auto* line = const_cast<CBidAskRow*>(Line());
        CBidAskRow::SetBuffer(line->m_szPrice,
                              PriceText(*line, m_pView->Settings().PriceDecimals, m_pView->CellContext()));
        SetOwnText(line->m_szPrice);
    }
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CL2QtyCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (PrepareColors() && !SameLook(*Line(), CLevelTwoView::kSize)) {
        auto* line = const_cast<CBidAskRow*>(Line());
        const auto& ctx = m_pView->CellContext();
        CBidAskRow::SetBuffer(line->m_szSize, SizeText(line->m_nSize, ctx.roundLots, ctx.roundDown));
        SetOwnText(line->m_szSize);
    }
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CL2TimeCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (PrepareColors() && !SameLook(*Line(), CLevelTwoView::kTime)) {
        auto* line = const_cast<CBidAskRow*>(Line());
        const auto& st = m_pView->Settings();
        CBidAskRow::SetBuffer(line->m_szTime, TimeText(*line, st.ShowSeconds, st.DisplayOrderAcct));
        SetOwnText(line->m_szTime);
    }
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CL2BrokerNameCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    if (PrepareColors() && !SameLook(*Line(), CLevelTwoView::kBrokerName))
        SetOwnText(Line()->m_strBrokerName);
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CL2ImageCell::Draw(QPainter* pDC, int nRow, int nCol, QRect rect, bool bEraseBkgnd, bool bSelectFont) {
    const bool drawn = PrepareColors();
    SetText({});
    if (drawn && Line()->m_bEcnMaker && m_pView->Settings().EcnHilite == 2 && rect.width() > 0) {
        if (!m_pView->Settings().GridLines)
            rect.adjust(0, 0, 1, 1);
        pDC->fillRect(rect, ColorRefToQColor(GetBackClr()));
        // The ECN mark: a small filled diamond, 9 by 10 pixels, 2 below the top.
        const QRect mark(rect.left(), rect.top() + 2, 9, 10);
        const QPoint pts[4] = {{mark.center().x(), mark.top()}, {mark.right(), mark.center().y()},
                               {mark.center().x(), mark.bottom()}, {mark.left(), mark.center().y()}};
        pDC->setPen(Qt::NoPen);
        pDC->setBrush(ColorRefToQColor(GetTextClr()));
        pDC->drawPolygon(pts, 4);
        return true;
    }
    return CGridCell::Draw(pDC, nRow, nCol, rect, bEraseBkgnd, bSelectFont);
}

bool CL2MakerCell::PaintsOwnGround() const {
    // An own order's cell fills only while its order is found, and not past a grid line.
    const CBidAskRow* line = Line();
    return CL2Cell::PaintsOwnGround() && !(line != nullptr && line->m_bOwnOrder);
}

bool CL2ImageCell::PaintsOwnGround() const {
    // The ECN mark's cell fills past its edges only without grid lines.
    const CBidAskRow* line = Line();
    return CL2Cell::PaintsOwnGround()
           && !(line != nullptr && line->m_bEcnMaker && m_pView->Settings().EcnHilite == 2);
}

namespace tvl::level2 {

void AppendRowLook(std::string& out, const CBidAskRow* line, const std::vector<int>& kinds, const CLevelTwoView& view) {
    // What each text is made from, not the text: every fast tick takes the look of every row, and
    // equal inputs give equal texts by the cells' rules (unequal inputs that happen to give the same
    // text only repaint a row that did not need it).
    auto word = [&out](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); };
    const L2CellContext& ctx = view.CellContext();
    const auto pair = CellColors(line, ctx);
    if (!pair) {
        // Every cell of the row is blank on the skin's window colour.
        out += '-';
        word(GetSkinColor(kColorWindow));
        return;
    }
    out += '+';
    word(pair->back);
    word(pair->text);
    for (int kind : kinds)
        AppendCellLook(out, *line, kind, ctx);
}

void AppendCellLook(std::string& out, const CBidAskRow& row, int kind, const L2CellContext& ctx) {
    auto word = [&out](std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); };
    auto text = [&out, &word](const std::string& t) {
        word(static_cast<std::uint32_t>(t.size()));
        out += t;
    };
    const CBidAskRow* line = &row;
    const CLevelTwoSettings& st = *ctx.settings;
    // Each kind whose cell shows a text appends at least one byte, so such a look is never empty.
    switch (kind) {
    case CLevelTwoView::kMaker:
        // MakerText's inputs.
        if (line->m_bBracketMaker) {
            out += '[';
            text(ctx.markerOpen);
            text(ctx.markerClose);
        }
        text(line->m_strMaker);
        if (line->m_bOwnOrder) {
            const L2OrderFacts* order = ctx.findOrder ? ctx.findOrder(line->m_nOrderId) : nullptr;
            out += order == nullptr ? 'n' : order->status == 1 ? 'c' : 'o';
            if (order != nullptr)
                text(order->destination);
        }
        break;
    case CLevelTwoView::kImage:
        out += line->m_bEcnMaker && st.EcnHilite == 2 ? 'e' : '.';
        break;
    case CLevelTwoView::kPrice:
        // PriceText's inputs.
        if (line->m_bMarketOrder) {
            out += 'm';
            text(ctx.marketText);
        } else {
            out += 'p';
            const auto price = static_cast<std::uint64_t>(line->m_nPrice);
            word(static_cast<std::uint32_t>(price));
            word(static_cast<std::uint32_t>(price >> 32));
            word(static_cast<std::uint32_t>(line->m_nDecimals));
            word(static_cast<std::uint32_t>(st.PriceDecimals));
        }
        break;
    case CLevelTwoView::kSize:
        // SizeText's inputs.
        word(static_cast<std::uint32_t>(line->m_nSize));
        out += static_cast<char>((ctx.roundLots ? 1 : 0) | (ctx.roundDown ? 2 : 0));
        break;
    case CLevelTwoView::kTime:
        // TimeText's inputs.
        out += static_cast<char>((line->m_bOwnOrder && st.DisplayOrderAcct ? 1 : 0) | (st.ShowSeconds ? 2 : 0));
        text(line->m_strTime);
        break;
    case CLevelTwoView::kBrokerName:
        text(line->m_strBrokerName);
        break;
    default:
        break;
    }
}

} // namespace tvl::level2
