// Opening, Defaults and OK of the mini order entry's order settings dialog.
#include "FrontEnd/Zari/level1/mini/core/MoeOeSettingsModel.h"

#include <cstdlib>

#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"

namespace {
std::string RoundUpText() { return GuiResText(2819, "Unlimited"); }
std::string CloseText() { return GuiResText(5509, "Yes"); }
std::string AddText() { return GuiResText(5704, "No"); }

// A whole number with nothing after it; false for any other text.
bool WholeNumber(const std::string& raw, int& out)
{
    // Succeeds only if the trimmed text is a number to its end: "100" passes, "1,000" stops at the
    // comma and fails. On failure out keeps its value.
    const std::string t = tvlgui::Trim(raw);
    if (t.empty())
        return false;
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    if (*end)
        return false;
    out = static_cast<int>(v);
    return true;
}
} // namespace

void CMoeOeSettingsModel::FromOptions(CMoeOeSettingsValues& v, const CL1OrderOptions& o)
{
    v.QtyToOpen = o.QtyToOpen;
    // A negative increment stands for rounding up and is shown as that word, not as a number.
    v.QtyToIncText = o.QtyToInc < 0 ? RoundUpText() : std::to_string(o.QtyToInc);
    // The sign of QtyToClose carries the mode: -200 shows as fixed quantity 200 (mode 1), 50 as 50
    // percent (mode 0). Zero shows as fixed quantity 0, which Accept refuses.
    if (o.QtyToClose <= 0) {
        v.CloseQty = -o.QtyToClose;
        v.CloseMode = 1;
    } else {
        v.CloseQty = o.QtyToClose;
        v.CloseMode = 0;
    }
    v.QtyIsCloseText = o.QtyIsClose ? CloseText() : AddText();
    v.FlatPrice = o.FlatPrice;
    v.PriceDef = o.PriceDef;
    v.BuyText = PriceAndIncToStr(o.BuyPrice, o.BuyInc);
    v.SellText = PriceAndIncToStr(o.SellPrice, o.SellInc);
}

CMoeOeSettingsValues CMoeOeSettingsModel::Open(const CL1OrderOptions& window)
{
    CMoeOeSettingsValues v;
    FromOptions(v, window);
    // Only opening the dialog replaces a negative quantity; Defaults shows the global value as it
    // is.
    if (v.QtyToOpen < 0)
        v.QtyToOpen = 1000;
    return v;
}

CMoeOeSettingsValues CMoeOeSettingsModel::Defaults(const CL1OrderOptions& global)
{
    CMoeOeSettingsValues v;
    FromOptions(v, global);
    return v;
}

// The first failing check returns before anything is written, so a refused dialog leaves out
// untouched.
CMoeOeSettingsCheck CMoeOeSettingsModel::Accept(const CMoeOeSettingsValues& v, CL1OrderOptions& out)
{
    if (v.QtyToOpen <= 0)
        return {2825, 1243};
    if (v.CloseMode == 1 && v.CloseQty < 1)
        return {2828, 1246};
    if (v.CloseMode != 1 && (v.CloseQty < 1 || v.CloseQty > 100))
        return {2827, 1246};
    // Stays -1 when the text is the round-up word, the negative value FromOptions turns back into
    // that word.
    int inc = -1;
    if (v.QtyToIncText != RoundUpText() && (!WholeNumber(v.QtyToIncText, inc) || inc < 1))
        return {2829, 1245};
    if (v.QtyIsCloseText.empty())
        return {2830, 1247};
    if (v.FlatPrice.empty())
        return {2831, 1244};
    const std::string buy = tvlgui::Trim(v.BuyText), sell = tvlgui::Trim(v.SellText);
    if (buy.empty())
        return {2832, 501};
    if (sell.empty())
        return {2833, 502};
    out.QtyToOpen = v.QtyToOpen;
    // Puts the mode back into the sign, the reverse of FromOptions.
    out.QtyToClose = v.CloseMode == 1 ? -v.CloseQty : v.CloseQty;
    out.QtyToInc = inc;
    // Any other text that is not empty counts as adding.
    out.QtyIsClose = v.QtyIsCloseText == CloseText();
    out.FlatPrice = v.FlatPrice;
    ParsePriceStr(buy, out.BuyPrice, out.BuyInc);
    ParsePriceStr(sell, out.SellPrice, out.SellInc);
    out.PriceDef = v.PriceDef;
    return {};
}
