// The default limit price a new series' quote puts into the order fields: the highlighted side's
// price expression, else the buy and sell expressions when they agree, else the last price's or the
// previous close's keyword, with a default price type.
#pragma once
#include <string>

namespace tvl::optoe {

struct DefaultPriceInputs {
    bool PriceDef = false;
    std::string BuyExpr, SellExpr;  // the settings' price source and increment, as texts
    int BuyStp = 0, SellStp = 0;    // 1 stop, 2 stop limit, else none
    // The side chosen on the Buy and Sell buttons decides whose expression counts.
    bool BuyHilited = false, SellHilited = false;
    double Last = 0, Close = 0;
    std::string LastWord, CloseWord;  // the keywords of the last price and the previous close
};

struct DefaultPrice {
    std::string Text = "0";
    // The price type the price-type list selects: 1 stop, 2 stop limit, 0 leaves it.
    int PriceTypeCode = 0;
};

DefaultPrice ChooseDefaultPrice(const DefaultPriceInputs& in);

} // namespace tvl::optoe
