// The price-type tables of the order windows' labels, keyed by resource id.
#include "FrontEnd/Zari/ordersend/PriceTypes.h"

#include <cstdio>
#include <cstdlib>

#include "FrontEnd/Zari/ordersend/GateHost.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::ordersend {

// Translates between the order windows' labels and an order's price type. The price label is
// looked at first: a fixed one settles type and prices and returns before its text is parsed.
// Otherwise the text becomes a number, and the type label decides whether that is the limit price,
// the stop price or the trailing amount. Type 5 is the fallback in both directions.
void ApplyPriceType(const IGateHost& host, COrderMsg& order, const PriceLabel& price, const PriceLabel& type,
                    double offset, const CQuoteInfo* quote) {
    // These are the flags the price type governs; cleared first, so that an earlier choice does
    // not linger on a reused order.
    order.OrderFlags &= ~(0x1 | 0x4 | 0x20000);
    order.LmtPrice = 0;
    order.StpPrice = 0;
    switch (price.ResId) {
    case 2879: order.PriceType = 1; return;
    case 3063: order.PriceType = 2; return;
    case 3064: order.PriceType = 13; return;
    case 2880: order.PriceType = 14; order.LmtPrice = offset; return;
    case 3065: order.PriceType = 15; return;
    case 2817: order.PriceType = 5; order.LmtPrice = -1.0; return;
    default: break;
    }
    double p = host.ParsePriceEntry(price.Text, quote);
    p += p > 0 ? 1e-15 : p < 0 ? -1e-15 : 0;
    char text[40];
    // Printing ten significant digits and reading them back drops binary noise: 10.299999999999999
    // becomes 10.3.
    std::snprintf(text, sizeof text, "%.10lg", p);
    p = std::strtod(text, nullptr);
    order.LmtPrice = p;
    switch (type.ResId) {
    // Differs from the next case only by flag 0x4, hence the fallthrough.
    case 2824: order.OrderFlags |= 0x4; [[fallthrough]];
    case 2823:
        order.PriceType = 7;
        order.StpPrice = p;
        order.LmtPrice = 0;
        return;
    case 2713: order.OrderFlags |= 0x4; [[fallthrough]];
    case 2712:
        order.PriceType = 8;
        order.StpPrice = p;
        order.LmtPrice = offset;
        return;
    case 2714:
        order.PriceType = 1;
        order.OrderFlags |= 0x20000;
        // Here the parsed number is the trailing amount, so the limit price set above is cleared
        // again.
        order.TrailAmt = p;
        order.TrailInc = offset;
        order.LmtPrice = 0;
        order.StpPrice = 0;
        return;
    case 3064: order.PriceType = 6; return;
    default: break;
    }
    order.PriceType = type.ResId == 0 && type.Text == kPriceType28Label ? 28 : 5;
}

int PriceTypeFromLabel(const IGateHost& host, const PriceLabel& label) {
    struct Row {
        int resId;
        bool contains;
        int type;
    };
    static constexpr Row kRows[] = {{3055, true, 25}, {3056, true, 26}, {3057, true, 27}, {3058, true, 24},
                                    {2879, false, 1}, {3063, false, 2}, {3064, false, 13}, {2880, false, 14},
                                    {3065, false, 15}, {2834, true, 16}, {2836, true, 17}, {2837, true, 18},
                                    {3059, true, 23}, {2838, true, 21}, {2839, true, 22}, {3061, true, 19},
                                    {3062, true, 20}};
    for (const Row& r : kRows) {
        if (label.ResId != 0) {
            // A label with an id is matched by id alone; its text is never searched, and an
            // unknown id ends as 5.
            if (label.ResId == r.resId)
                return r.type;
            continue;
        }
        // A composed label (keyword and figures) is searched for the keyword's text.
        if (!r.contains)
            continue;
        const std::string word = host.LoadResString(r.resId);
        // An empty word would be found in every label, so a string that did not load must not
        // match. The first matching row wins, which makes the table's order count.
        if (!word.empty() && label.Text.find(word) != std::string::npos)
            return r.type;
    }
    return 5;
}

} // namespace tvl::ordersend
