// The default limit price a new series' quote puts into the order fields: the settings' buy and
// sell price expressions when they agree, else the last price's keyword, with a default price type.
#pragma once
#include <string>

namespace tvl::optoe {

struct DefaultPriceInputs {
    bool PriceDef = false;
    std::string BuyExpr, SellExpr;  // the settings' price source and increment, as texts
    int BuyStp = 0, SellStp = 0;    // 1 stop, 2 stop limit, else none
    double Last = 0;
    std::string LastWord;           // the keyword of the last price
};

struct DefaultPrice {
    std::string Text = "0";
    // The price type the price-type list selects: 1 stop, 2 stop limit, 0 leaves it.
    int PriceTypeCode = 0;
};

DefaultPrice ChooseDefaultPrice(const DefaultPriceInputs& in);

} // namespace tvl::optoe
