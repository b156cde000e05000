// Side, quantity, symbol, price, account and destination checks of the plain order form.
#include "FrontEnd/Zari/level1/core/L1OrderChecks.h"

#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/core/L1SideWords.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"

namespace {
// Checks the plain order form field by field and stops at the first failure, answering with its
// message id and the field to focus. ValidateL1Order goes through side, quantity, symbol and
// price, then hands over to CheckL1AcctAndDest, which can also be called alone with its own id for
// an empty account. The form is not only read: a default price may be written into it.
CL1CheckResult Fail(int id, L1Field f) { return {false, id, f}; }
} // namespace

CL1CheckResult ValidateL1Order(IL1OrderForm& form, const CL1OrderOptions& o, const CQuoteInfo* quote,
                               const IL1SendHost& host)
{
    const std::string side = tvlgui::Trim(form.Text(L1Field::Side));
    if (side.empty())
        return Fail(2892, L1Field::Side);
    // atoi gives 0 for empty or non-numeric text, so those are refused here too.
    if (std::atoi(form.Text(L1Field::Qty).c_str()) <= 0)
        return Fail(2893, L1Field::Qty);
    if (tvlgui::Trim(form.Text(L1Field::Symbol)).empty())
        return Fail(2664, L1Field::Symbol);
    std::string price = tvlgui::Trim(form.Text(L1Field::Price));
    if (form.Text(L1Field::Dest) != "SWIPE") {
        if ((price.empty() || price == "0") && o.PriceDef) {
            // Without a quote, or while its opening price is 0, the Pre defaults are used.
            const bool open = quote && quote->OpenPrice != 0.0;
            if (l1::IsBuySide(side))
                price = PriceAndIncToStr(open ? o.BuyPrice : o.BuyPricePre, open ? o.BuyInc : o.BuyIncPre);
            else if (l1::Contains(side, l1::SellPriceWord()))
                price = PriceAndIncToStr(open ? o.SellPrice : o.SellPricePre, open ? o.SellInc : o.SellIncPre);
            // Written back so that the form holds the same price that is checked next.
            form.SetText(L1Field::Price, price);
            if (tvlgui::Trim(price).empty() || price == "0")
                return Fail(2903, L1Field::Price);
        } else {
            if (price == GuiResText(2817, "(Current)"))
                return Fail(2902, L1Field::Price);
            if (!IsValidPrice(price, false))
                return Fail(2903, L1Field::Price);
        }
    }
    return CheckL1AcctAndDest(form, host, 2729);
}

CL1CheckResult CheckL1AcctAndDest(const IL1OrderForm& form, const IL1SendHost& host, int emptyAcctId)
{
    const std::string acct = tvlgui::Trim(form.Text(L1Field::Acct));
    if (acct.empty())
        return Fail(emptyAcctId, L1Field::Acct);
    if (!host.AccountKnown(acct))
        return Fail(2895, L1Field::Acct);
    if (tvlgui::Trim(form.Text(L1Field::Dest)).empty())
        return Fail(2896, L1Field::Dest);
    return {};
}
