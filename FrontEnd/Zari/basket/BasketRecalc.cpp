// The top pane's computation of a basket's shares and values.
#include "FrontEnd/Zari/basket/BasketRecalc.h"

#include "platform/core/Format.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace tvl::basket {

// The fraction left after trunc decides the rounding: with a lot of 100, 250 gives 2.5 and so 300
// shares, while 249 gives 2.49 and stays at 200.
int RoundToLot(double quantity, int lot)
{
    // A quantity no order can carry (a file's "1e12", a product past the int range) gives no shares,
    // so its line is refused as bad rather than sent with a wrapped-around count.
    if (!std::isfinite(quantity) || std::fabs(quantity) > std::numeric_limits<int>::max())
        return 0;
    // The limit of 100 looks at the quantity, not at the lot, so 120 shares with a lot of 500
    // still round to 0.
    if (quantity < 100 || lot <= 0)
        lot = 1;
    const double quotient = quantity / lot;
    double whole = std::trunc(quotient);
    if (quotient - whole >= 0.5)
        whole += 1;
    const double shares = whole * lot;
    // Rounding up can pass the int range even when the quantity did not, and the cast below would
    // then be undefined.
    if (std::fabs(shares) > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(shares);
}

void RecalcBasket(CTemplate& basket, const RecalcInputs& in, const QuoteLookup& quotes)
{
    if (basket.IndexKind == in.noneText)
        basket.IndexKind.clear();
    if (basket.Multiplier.empty())
        basket.Multiplier = Format("%.2f", 1.0);
    if (basket.Percent.empty())
        basket.Percent = "100";
    if (basket.Divisor.empty())
        basket.Divisor = Format("%.2f", 1.0);
    // An empty selected name matches no basket, not even one without a name.
    const bool selected = !in.selectedName.empty() && in.selectedName == basket.Name;
    const double multiplier = std::strtod((selected ? in.multiplier : basket.Multiplier).c_str(), nullptr);
    const double percent = std::strtod((selected ? in.percent : basket.Percent).c_str(), nullptr);
    const double windowQty = std::strtod(in.qty.c_str(), nullptr);

    basket.LineCount = basket.SharesTotal = 0;
    basket.QuoteMissing = false;
    basket.ValueLast = basket.ValueBid = basket.ValueAsk = basket.QtyTotal = 0.0;
    for (auto& line : basket.Lines) {
        if (!line)
            continue;
        const double qty = line->Qty == in.windowValueText ? windowQty : std::strtod(line->Qty.c_str(), nullptr);
        // A quantity of 500 with multiplier 1.5 and 50 percent gives 375, which a lot of 100
        // rounds to 400. Text that is no number reads as 0 and gives no shares.
        line->Shares = RoundToLot(qty * multiplier * (percent / 100.0), in.lot);
        ++basket.LineCount;
        basket.QtyTotal += qty;
        basket.SharesTotal += line->Shares;
        const BasketQuote q = quotes ? quotes(line->Symbol) : BasketQuote{};
        if (!q.found) {
            // The line stays in the share totals but adds no value, so the flag marks the value
            // sums as partial.
            basket.QuoteMissing = true;
            continue;
        }
        if (q.last > 0)
            basket.ValueLast += line->Shares * q.last;
        // Both sides are needed, so that the bid and ask totals cover the same lines.
        if (q.bid > 0 && q.ask > 0) {
            basket.ValueBid += line->Shares * q.bid;
            basket.ValueAsk += line->Shares * q.ask;
        }
    }
}

} // namespace tvl::basket
