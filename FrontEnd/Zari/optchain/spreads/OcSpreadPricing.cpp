// Buy legs add their bid and ask, sell legs subtract the opposite side; the totals are divided by
// the option legs' common multiplier, or by 100 when they differ.
#include "FrontEnd/Zari/optchain/spreads/OcSpreadPricing.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcCellText.h"

namespace tvl::optchain::spreads {

namespace {
double MultiplierOf(const COcLeg& leg)
{
    const CQuoteInfo& q = *leg.Record->Quote;
    if (q.ContractMultiplier > 0)
        return q.ContractMultiplier;
    return leg.Stock ? 1.0 : 100.0;
}
} // namespace

SpreadMarket UpdateSpreadMarket(const COcSpread& spread)
{
    SpreadMarket m;
    double bid = 0.0, ask = 0.0, first = 0.0;
    bool mixed = false;
    for (const COcLeg& l : spread.Legs) {
        if (!l.Record || !l.Record->Quote || l.Locked || l.Side == 0)
            continue;
        const CQuoteInfo& q = *l.Record->Quote;
        const double mult = MultiplierOf(l), r = l.Ratio;
        if (l.Side == kBuyText) {
            bid += mult * r * q.BidPrice;
            ask += mult * r * q.AskPrice;
        } else {
            bid -= mult * r * q.AskPrice;
            ask -= mult * r * q.BidPrice;
        }
        if (!l.Stock) {
            if (first == 0.0)
                first = mult;
            else if (mult != first)
                mixed = true;
        }
    }
    const double divisor = mixed ? 100.0 : first;
    if (divisor == 0.0)
        return m; // only a stock leg is quoted: the spread has no option price
    m.Priced = true;
    m.Bid = bid / divisor;
    m.Ask = ask / divisor;
    m.Mid = (m.Bid + m.Ask) * 0.5;
    m.BidAskText = OcPrice(m.Bid, 2) + "/" + OcPrice(m.Ask, 2);
    m.MidText = OcPrice(m.Mid, 3);
    return m;
}

void FlushLegQuotes(COcSpreadModel& model, int decimals)
{
    for (int i = 0; i < model.Count(); ++i)
        for (COcLeg& l : model.Spread(i).Legs)
            if (l.Record && l.Record->Quote) {
                l.BidText = OcPrice(l.Record->Quote->BidPrice, decimals);
                l.AskText = OcPrice(l.Record->Quote->AskPrice, decimals);
            }
}

} // namespace tvl::optchain::spreads
