// Quote strip and position bar values.
// Texts and colour states only; the view paints them.
#include "FrontEnd/Zari/ladder/model/DomeStrip.h"

#include <cstdlib>

#include "FrontEnd/Zari/ladder/model/DomeLayout.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

namespace tvl::ladder {
namespace {
// Both notations of a tick, sign and letter, give the same colour; a character outside the four
// counts as no direction.
StripColour ByTick(char t) {
    if (t == '+' || t == 'U')
        return StripColour::Up;
    if (t == '-' || t == 'D')
        return StripColour::Down;
    return StripColour::Normal;
}
// A negative size leaves the label blank, while a size of 0 is written as "0".
std::string SizeText(int v) { return v < 0 ? std::string() : std::to_string(v); }
} // namespace

// The two flags work independently: a half that is not shown keeps its texts and colours, and
// without the book half the previous sizes stay too.
void CQuoteStrip::Update(const DomeQuote& q, bool showLast, bool showBook, const StripOptions& o) {
    if (showLast) {
        StripLabel& l = labels[kStripLast];
        l.text = DoubleToF(q.last, o.decimals);
        if (o.tickSign && q.lastTick == 'D')
            l.text = "- " + l.text;
        else if (o.tickSign && q.lastTick == 'U')
            l.text = "+ " + l.text;
        // A zero open outranks both the tick and the highlight switch, so the last price carries
        // its mark even with item 3 off.
        if (q.open == 0)
            l.colour = StripColour::NoOpen;
        else
            l.colour = o.hilite[3] ? ByTick(q.lastTick) : StripColour::Normal;
    }
    if (showBook) {
        labels[kStripBid] = {DoubleToF(q.bid, o.decimals), o.hilite[4] ? ByTick(q.bidTick) : StripColour::Normal};
        labels[kStripAsk] = {DoubleToF(q.ask, o.decimals), o.hilite[2] ? ByTick(q.askTick) : StripColour::Normal};
        // Sizes have no tick of their own, so the direction comes from the previous book update:
        // 200 then 300 gives Up, and a further 300 gives Normal.
        auto bySize = [](int now, int before) {
            return now > before ? StripColour::Up : (now < before ? StripColour::Down : StripColour::Normal);
        };
        labels[kStripBidSize] = {SizeText(q.bidSize), o.hilite[5] ? bySize(q.bidSize, prevBidSize) : StripColour::Normal};
        labels[kStripAskSize] = {SizeText(q.askSize), o.hilite[1] ? bySize(q.askSize, prevAskSize) : StripColour::Normal};
        // Stored only after both comparisons, and also with the highlights off, so an item
        // switched on later compares with the latest book.
        prevBidSize = q.bidSize;
        prevAskSize = q.askSize;
    }
}

void CQuoteStrip::Recolour(const StripOptions& o) {
    // The BboHilite item of each label, in label order.
    static constexpr int kItem[kStripItems] = {3, 4, 2, 5, 1};
    for (int i = 0; i < kStripItems; ++i) {
        StripLabel& l = labels[static_cast<std::size_t>(i)];
        // This only takes colours away; an item switched on again gets its colour at the next
        // Update.
        if (!o.hilite[static_cast<std::size_t>(kItem[i])] && l.colour != StripColour::NoOpen)
            l.colour = StripColour::Normal;
    }
}

// With the previous sizes back at 0, the first positive size after a reset counts as a rise.
void CQuoteStrip::Reset() {
    labels = {};
    prevBidSize = prevAskSize = 0;
}

bool FillPositionBar(const PositionFacts* p, const std::string& sym, const std::string& acct, int priceDecimals,
                     bool cents, std::uint32_t zeroColour, const MoneyText& money, PositionBarValues& out) {
    // No record still fills the bar, with zeros. The averages and the realized text have no
    // default in the struct, so they are written here.
    if (p == nullptr) {
        out = PositionBarValues{};
        out.avgBuy = out.avgSell = DoubleToF(0.0, priceDecimals);
        out.realized = cents ? DoubleToF(0.0, 2) : "0";
        out.positionColour = out.realizedColour = zeroColour;
        return true;
    }
    if (p->sym != sym || p->acct != acct)
        return false;
    // Opening 2, bought 1 and sold 5 give a net of -2, shown as "(2)" in the sell colour.
    const int net = p->opening + p->bought - p->sold;
    out.position = net < 0 ? Format("(%d)", -net) : Format("%d", net);
    out.positionColour = net > 0 ? kBuyText : (net < 0 ? kSellText : zeroColour);
    // Without a money formatter the amount is written plainly, with two decimals or none.
    out.realized = money ? money(p->realized, cents) : DoubleToF(p->realized, cents ? 2 : 0);
    out.realizedColour = p->realized > 0 ? Rgb(64, 255, 64) : (p->realized < 0 ? kSellText : zeroColour);
    out.bought = Format("%d", p->bought);
    out.sold = Format("%d", p->sold);
    out.avgBuy = DoubleToF(p->avgBuy, priceDecimals);
    out.avgSell = DoubleToF(p->avgSell, priceDecimals);
    return true;
}

// The order must match kPositionFigureIds index by index; there 1215 comes before 1214, so the
// average sell precedes the position.
std::array<PositionFigure, kPositionFigures> PositionFiguresOf(const PositionBarValues& v) {
    return {{{v.bought, kBuyText},
             {v.avgBuy, kBuyText},
             {v.sold, kSellText},
             {v.avgSell, kSellText},
             {v.position, v.positionColour},
             {v.realized, v.realizedColour}}};
}

} // namespace tvl::ladder
