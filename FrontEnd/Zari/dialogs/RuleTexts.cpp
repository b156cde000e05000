// Order-rule notice texts.
#include "FrontEnd/Zari/dialogs/RuleTexts.h"

#include "FrontEnd/Zari/dialogs/OrderLines.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/ResFormat.h"

namespace tvl::dialogs {

// Chooses and fills the wording of the order-rule notices through a lookup callback that turns a
// resource id into text. Each builder returns plain strings, and the dialogs decide where they go.
// An empty string is a meaningful result, so callers must check for it or avoid the case that
// produces it.
ExposureTexts BuildExposureTexts(char instrument, const ExposureSwitches& s, double amount, double limit,
                                 const TextFn& text)
{
    ExposureTexts t;
    t.Amount = FormatCurrency(amount, true, true);
    t.Limit = FormatCurrency(limit, true, true);
    if (instrument != 'E')
        return t;
    // KindA wins when both kind switches are set; with neither, the third text is used.
    const std::string kind = text(s.KindA ? 3599 : s.KindB ? 3600 : 3601);
    const std::string scope = text(s.SymbolLimit ? 3603 : 3604);
    t.Heading = tvl::FormatResText(text(s.AltWording ? 3602 : 3605), {scope, kind});
    const unsigned explain = s.KindA ? 3606 : s.KindB ? 3608 : 3610;
    // The explanations come in pairs of neighbouring ids. KindA picks 3606 with AltWording and
    // 3607 without it.
    t.Explanation = text(s.AltWording ? explain : explain + 1);
    t.Label = kind + ":";
    t.Caption = kind + text(3612);
    return t;
}

PosRuleTexts BuildPosRuleTexts(const COrderMsg& order, const std::string& familyName, const TextFn& text)
{
    PosRuleTexts t;
    t.OrderLine = OrderLine(order, order.Dest, order.Acct);
    t.Message = tvl::FormatResText(text(kIdsPosRuleMessage), {familyName});
    t.Caption = familyName + text(kIdsPosRuleCaption);
    return t;
}

OpenSellTexts BuildOpenSellTexts(const COrderMsg& order, bool explain, const TextFn& text)
{
    // Both texts stay empty without the explanation switch.
    if (!explain)
        return {};
    return {text(kIdsOpenSellCaption), tvl::FormatResText(text(kIdsOpenSellExplain), {order.Sym, order.Acct})};
}

} // namespace tvl::dialogs
