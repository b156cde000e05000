// Choosing the default price: the chosen side's expression, one expression for both sides, or the
// last price (else the previous close) when it is known.
#include "FrontEnd/Zari/optoe/core/OptionsOeDefaults.h"

namespace tvl::optoe {

DefaultPrice ChooseDefaultPrice(const DefaultPriceInputs& in)
{
    DefaultPrice out;
    if (!in.PriceDef)
        return out;
    auto take = [&out](const std::string& expr, int code) {
        out.Text = expr;
        out.PriceTypeCode = code == 1 || code == 2 ? code : 0;
    };
    if (in.BuyHilited)
        take(in.BuyExpr, in.BuyStp);
    else if (in.SellHilited)
        take(in.SellExpr, in.SellStp);
    else if (in.BuyExpr == in.SellExpr && in.BuyStp == in.SellStp && !in.BuyExpr.empty())
        take(in.BuyExpr, in.BuyStp);
    else if (in.Last > 0 && !in.LastWord.empty())
        out.Text = in.LastWord;
    else if (in.Close > 0 && !in.CloseWord.empty())
        out.Text = in.CloseWord;
    return out;
}

} // namespace tvl::optoe
