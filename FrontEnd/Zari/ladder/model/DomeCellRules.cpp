// The ladder's cell rules.
// Each look is computed from the model at draw time; nothing is kept between paints.
#include "FrontEnd/Zari/ladder/model/DomeCellRules.h"

#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace tvl::ladder {
namespace {
// Works out text and colours for the ladder's price, quantity and own-order cells and for the side
// books' cells from a CellContext. The ladder supplies quote, levels and orders; the book rows
// bring the colours and totals that CDomeBook::Fill wrote into them, so Fill has to run before
// they are drawn. The last-trade row is found by comparing converted integer prices, not doubles.
bool IsLastRow(const CellContext& c, PriceInt p) {
    const DomeQuote* q = c.ladder->Quote();
    return c.ladder->showLast && q != nullptr && c.ladder->PriceOf(q->last) == p;
}
} // namespace

CellLook PriceHeadingLook(const CellContext& c) {
    const DomeQuote* q = c.ladder->Quote();
    // Mode 2 puts the last size in the heading; mode 1 puts it in the last-trade cell instead.
    if (c.lastSzDisplay == 2 && c.ladder->showLast && q != nullptr)
        return {Format("%d", q->lastSize), {}, {}};
    return {c.priceHeading, {}, {}};
}

CellLook PriceCellLook(const CellContext& c, PriceInt p) {
    const int d = c.ladder->Decimals();
    if (IsLastRow(c, p)) {
        // The quote can be dereferenced because IsLastRow is false without one.
        const DomeQuote& q = *c.ladder->Quote();
        std::string text = DoubleToF(q.last, d);
        if (c.lastSzDisplay == 1)
            text = Format("%s / %d", text.c_str(), q.lastSize);
        if (q.lastTick == 'D')
            return {text, kDownTickBack, 0xFFFFFF};
        return {text, q.lastTick == 'U' ? kUpTickBack : kUnchangedBack, 0x000000};
    }
    return {DoubleToF(FromPriceInt(p, d), d), c.colours->lastBack, c.colours->lastText};
}

CellLook QtyCellLook(const CellContext& c, int row, int kind, PriceInt rowPrice) {
    const DomeColours& col = *c.colours;
    switch (kind) {
    case kBidSize:
    case kBidTotal:
    case kAskSize:
    case kAskTotal: {
        const bool bid = kind == kBidSize || kind == kBidTotal;
        const DomeLevel* l = c.ladder->LevelOfRow(bid, row);
        // No level at this row gives a blank cell, but still in the side's own empty colour.
        if (l == nullptr)
            return {std::string(), bid ? col.emptyBidBack : col.emptyAskBack, {}};
        const int v = kind == kBidSize || kind == kAskSize ? l->size : l->cumulative;
        return {Format("%d", v), bid ? col.bidBack : col.askBack, bid ? col.bidText : col.askText};
    }
    case kLastSize:
        if (IsLastRow(c, rowPrice))
            return {Format("%d", c.ladder->Quote()->lastSize), col.gridBack1, {}};
        return {std::string(), col.gridBack1, {}};
    default:
        return {std::string(), col.gridBack1, {}};
    }
}

// Sums the open quantity of the row's orders and of the unpriced ones shown there. A buy of 100
// and a sell of 200 read "300 (2)" with displayOrders on, else "300", in the skin's text colour
// because both sides are present.
CellLook MineCellLook(const CellContext& c, int row) {
    const CDomeLadder& l = *c.ladder;
    int count = 0;
    long long buy = 0, sell = 0;
    auto add = [&](const DomeOrder& o, bool countIt) {
        // An order with nothing left open isn't counted, so a row holding only such orders stays
        // blank.
        if (countIt && o.lvsQty > 0)
            ++count;
        (IsBuySide(o.side) ? buy : sell) += o.lvsQty;
    };
    if (const auto* orders = l.OrdersOfRow(row))
        for (const auto& [id, o] : *orders)
            add(o, true);
    if (row == l.BestRow(true))
        for (const auto& [id, o] : l.Unpriced(false))
            add(o, true);
    if (row == l.BestRow(false))
        for (const auto& [id, o] : l.Unpriced(true))
            add(o, true);
    CellLook look{std::string(), c.colours->gridBack1, {}};
    if (count < 1)
        return look;
    look.text = count > 1 && c.displayOrders ? Format("%lld (%d)", buy + sell, count) : Format("%lld", buy + sell);
    look.fore = buy > 0 && sell == 0 ? kBuyText : (sell > 0 && buy == 0 ? kSellText : c.skinText);
    return look;
}

std::optional<CellLook> BookCellLook(const CellContext& c, const CBidAskRow* row, int kind, bool bidSide) {
    // No row gives no look at all, unlike an unknown kind, which gives an empty text in the row's
    // colours.
    if (row == nullptr)
        return std::nullopt;
    CellLook look{std::string(), row->m_crBack, row->m_crText};
    const int d = c.ladder != nullptr ? c.ladder->Decimals() : 2;
    switch (kind) {
    case kBookPrice: look.text = DoubleToF(FromPriceInt(row->m_nPrice, d), d); break;
    case kBookSize: look.text = Format("%d", row->m_nSize); break;
    case kBookTotal: {
        int total = row->m_nAux2;
        // A row without a positive running total takes the sum of the level sizes up to its own
        // level, which OnDepthLevel stored in m_nAux.
        if (total <= 0 && c.book != nullptr)
            total = c.book->LevelTotal(row->m_nAux, bidSide);
        look.text = Format("%d", total);
        break;
    }
    case kBrokerCode: look.text = row->m_strMaker; break;
    case kBrokerName: look.text = row->m_strBrokerName; break;
    default: break;
    }
    return look;
}

} // namespace tvl::ladder
