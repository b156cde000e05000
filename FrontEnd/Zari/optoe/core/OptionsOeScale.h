// Book prices of an exchange quote as keys: exact millionths, or, in the price-scaling mode, cut to
// the window's decimals with the bid rounded down and the ask rounded up to the next step.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOeBook.h"

namespace tvl::optoe {

struct PriceScale {
    bool Scaling = false;  // the application's price-scaling mode
    int Decimals = 2;      // the window's price decimals (2..6)
};

// The key of a quote price on one side.
PriceKey ScaledQuotePrice(double price, bool ask, const PriceScale& s);

} // namespace tvl::optoe
