// A basket's shares and totals from its lines, the window's multiplier, percent and quantity and
// the quotes at hand; the lot rounding of a line's shares.
#pragma once
#include "FrontEnd/Zari/basket/Template.h"

#include <functional>
#include <string>

namespace tvl::basket {

// Whole lots of quantity (half a lot or more rounds up); below 100 shares the lot is 1. A lot of 0
// or less rounds to whole shares. A quantity or result outside the int range (or not a number)
// gives 0: no shares, a bad line.
int RoundToLot(double quantity, int lot);

struct BasketQuote {
    bool found = false;
    double last = 0, bid = 0, ask = 0;  // 0 or less: none
    bool permitted = false;  // the station may see the symbol's quotes
};
using QuoteLookup = std::function<BasketQuote(const std::string& symbol)>;

struct RecalcInputs {
    std::string multiplier, percent, qty;  // the window's edits
    std::string selectedName;              // the selected basket takes the edits' multiplier and percent
    int lot = 1;
    std::string windowValueText, noneText; // texts 2694 and 2695
};

// Fills the empty settings with their defaults, then every line's Shares and the basket's totals.
void RecalcBasket(CTemplate& basket, const RecalcInputs& in, const QuoteLookup& quotes);

} // namespace tvl::basket
