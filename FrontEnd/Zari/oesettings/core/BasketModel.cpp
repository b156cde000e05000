// The basket page's value table and rules.
#include "FrontEnd/Zari/oesettings/core/BasketModel.h"

#include "FrontEnd/Zari/oesettings/core/HkText.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"

namespace {
using S = CGlobalSettings;
// Ties the basket page's control ids to their settings and holds the rules between fields. Enabled
// decides from the current texts whether price type and stop price apply, and Leave uses that
// answer before it tidies the values.
constexpr const char* kB = "OES-Basket";
} // namespace

// Enabled and Leave address these rows by control id, so a changed id must be changed there too.
CBasketModel::CBasketModel()
    : COesFormModel({
          Txt(1153, kB, "Side", &S::BasketSide, "", "Side"),
          Txt(1160, kB, "Acct", &S::BasketAcct, "", "Account"),
          Txt(1162, kB, "Dest", &S::BasketDest, "", "Destination"),
          Txt(1178, kB, "Price", &S::BasketPrice, "", "Price"),
          Txt(1139, kB, "PriceType", &S::BasketPriceType, "", "Price type"),
          Txt(1027, kB, "StopPrice", &S::BasketStopPrice, "", "Stop price"),
          Txt(1217, kB, "Tif", &S::BasketTif, "", "Time in force"),
          Txt(1747, kB, "Qty", &S::BasketQty, "1", "Quantity"),
          Txt(2125, kB, "Mult", &S::BasketMult, "1.00", "Multiplier"),
          Txt(2135, kB, "Delta", &S::BasketDelta, "100", "Delta"),
          Txt(1262, kB, "Round", &S::BasketRound, "1", "Rounding"),
          Chk(2165, kB, "QuoteBaskets", &S::QuoteBaskets, false, "Quote baskets"),
      })
{
}

// One character from the set is enough: "12.5" and "A+1" both count, while "MKT" does not.
bool CBasketModel::IsNumericPrice(const std::string& text) const
{
    const std::string set = "()0123456789" + DecimalSeparator;
    return text.find_first_of(set) != std::string::npos;
}

bool CBasketModel::Enabled(int ctrl) const
{
    const bool swipe = Text(1162) == "SWIPE";
    if (ctrl == 1139)
        return !swipe && IsNumericPrice(Text(1178));
    if (ctrl == 1027) {
        // The types are compared as display texts, so the stored text must match the current
        // language's wording.
        const std::string& type = Text(1139);
        return !swipe && (type == HkText(2712) || type == HkText(2713) || type == HkText(2714));
    }
    return true;
}

void CBasketModel::Leave()
{
    if (!Enabled(1027))
        SetText(1027, "0");
    const std::string blank = HkText(2695);
    for (int ctrl : {1153, 1160, 1162, 1178, 1217})
        if (Text(ctrl) == blank)
            SetText(ctrl, "");
    // These controls are not among those blanked above, so an emptied account stays empty while an
    // empty quantity becomes "1".
    const std::pair<int, std::string> replacements[] = {
        {2125, "1.00"}, {2135, "100"}, {1139, HkText(4466)}, {1027, "0"}, {1262, "1"}, {1747, "1"}};
    for (const auto& [ctrl, value] : replacements)
        if (Text(ctrl).empty())
            SetText(ctrl, value);
}
