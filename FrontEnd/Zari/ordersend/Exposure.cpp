// Exposure records, position netting and the margin values of the money checks.
#include "FrontEnd/Zari/ordersend/Exposure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "msg/account/MarginTier.h"
#include "msg/marketdata/symbol/SymItem.h"

namespace tvl::ordersend {

// Plain arithmetic for the money checks; the one thing changed in place is the entry being netted.
// An entry's exposure is the worst of three outcomes: no order fills, all buys fill or all sells
// fill. A position of 1000 with buys of 200 and sells of -2500 gives 1500.
double EntryExposure(const BPINFO& e) {
    return std::max({std::fabs(e.PositionExposure), std::fabs(e.PositionExposure + e.BuyExposure),
                     std::fabs(e.PositionExposure + e.SellExposure)});
}

// SellQty is a positive count and is subtracted, unlike SellExposure, which carries its own sign.
int EntryExposure(const FUTEXPINFO& e) {
    return std::max({std::abs(e.Position), std::abs(e.Position + e.BuyQty), std::abs(e.Position - e.SellQty)});
}

void NetAgainstPosition(BPINFO& e, int& s, int n, bool buy) {
    int& p = e.NettingPosition;
    if (p >= 1 && !buy) {
        // Only the part beyond the position stays in s: short 100 and buying 150 leaves 50, with
        // the position at 0. It is computed before p changes, and orders that add to the position
        // alter neither.
        s = p + s < 0 ? p + s : 0;
        p = p - n >= 1 ? p - n : 0;
    } else if (p < 0 && buy) {
        s = p + s >= 1 ? p + s : 0;
        p = p + n < 0 ? p + n : 0;
    }
}

double ValuationPrice(double lmtPrice, double stpPrice, bool buy, double bid, double ask, double last,
                      double prevClose) {
    if (lmtPrice > 0)
        return lmtPrice;
    if (stpPrice > 0)
        return stpPrice;
    if (buy && ask > 0)
        return ask;
    if (!buy && bid > 0)
        return bid;
    if (last > 0)
        return last;
    // With no usable price the result is 0, so the order adds no money value.
    return prevClose > 0 ? prevClose : 0.0;
}

double LeveragedEtfMargin(double value, bool buy, int marginPct, double marginMulti) {
    if (marginPct >= 1)
        return value * marginPct / 100.0;
    // Without a fixed percentage, 10000 at a multiplier of 2 needs 5000 for a buy and 6000 for a
    // sell.
    return value * (buy ? 0.25 : 0.30) * marginMulti;
}

bool LeveragedEtfExposure(const CSymItem& fund, unsigned flags3, double value, bool buy, double& out) {
    // Bit 0x10 wins when both are set; with neither, out stays untouched.
    if (flags3 & 0x10)
        out = LeveragedEtfMargin(value, buy, fund.MarginPct, fund.MarginMulti);
    else if (flags3 & 0x10000000)
        out = LeveragedEtfMargin(value, buy, fund.MarginPctPm, fund.MarginMultiPm);
    else
        return false;
    return true;
}

namespace {
// D is an amount per unit, P a percentage of the value: 100 units at 50 give 200 for D 2 and 750
// for P 15.
double TierPart(char type, double v, double qty, double price) {
    if (v <= 0)
        return 0.0;
    if (type == 'D')
        return qty * v;
    if (type == 'P')
        return qty * price * v / 100.0;
    return 0.0;
}
} // namespace

double MarginOfTier(const CMarginTierItem& tier, double qty, double price, double multiplier, double rate) {
    const double sum = TierPart(tier.Type1, tier.Value1, qty, price) + TierPart(tier.Type2, tier.Value2, qty, price);
    return sum * multiplier * rate;
}

} // namespace tvl::ordersend
