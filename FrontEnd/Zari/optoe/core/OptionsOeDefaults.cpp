// Choosing the default price: one expression for both sides, or the last price when it is known.
#include "FrontEnd/Zari/optoe/core/OptionsOeDefaults.h"

namespace tvl::optoe {

DefaultPrice ChooseDefaultPrice(const DefaultPriceInputs& in)
{
    DefaultPrice out;
    if (!in.PriceDef)
        return out;
    if (in.BuyExpr == in.SellExpr && in.BuyStp == in.SellStp && !in.BuyExpr.empty()) {
        out.Text = in.BuyExpr;
        out.PriceTypeCode = in.BuyStp == 1 || in.BuyStp == 2 ? in.BuyStp : 0;
    } else if (in.Last > 0 && !in.LastWord.empty()) {
        out.Text = in.LastWord;
    }
    return out;
}

} // namespace tvl::optoe
