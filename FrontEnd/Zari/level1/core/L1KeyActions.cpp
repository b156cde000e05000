// Key action, cancel and hotkey-order check tables of the Level 1 window.
#include "FrontEnd/Zari/level1/core/L1KeyActions.h"

#include <cctype>
#include <string_view>

#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/level1/core/L1SideWords.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/OrderCodes.h"

// Turns the action code of a hotkey row into a typed action, and holds the rules for cancelling,
// stepping and sending that go with it. L1KeyActionFor supplies the question and caption ids,
// L1KeyText turns an id into words and L1FormatWithSymbol puts the symbol in. For CancelOrders the
// last number is the filter that L1SideInCancelFilter understands. The order checks answer with a
// text id from the same table, or 0 when nothing is wrong. Codes without a case fall to the
// application-wide action.
CL1KeyActionDef L1KeyActionFor(int code)
{
    using A = L1KeyAct;
    switch (code) {
    case 9: return {A::CancelOne};
    case 17: return {A::FocusQty};
    case 18: return {A::OrderAttributes};
    // The values fill Act, Step, TextId, CaptionId and Code in that order. Question and caption
    // ids are not always neighbours: 22 pairs 2863 with 2865, while 23 pairs 2864 with 2866.
    case 22: case 66: return {A::CancelOrders, 0, 2863, 2865, 59};
    case 23: return {A::CancelOrders, 0, 2864, 2866, 60};
    case 24: return {A::CancelOrders, 0, 2867, 2868, 61};
    case 25: return {A::CancelOrders, 0, 2869, 2870, 62};
    case 26: return {A::CancelOrders, 0, 2871, 2872, 63};
    case 27: return {A::LinkSymbol};
    case 30: return {A::ReturnToSender};
    case 31: return {A::ToggleQuickOe};
    case 32: return {A::Clear};
    case 33: return {A::NextInLinkGroup};
    case 48: return {A::QtyStep, 1};
    case 49: return {A::QtyStep, -1};
    case 50: return {A::PriceStep, 1};
    case 51: return {A::PriceStep, -1};
    case 52: return {A::DestStep, 1};
    case 53: return {A::DestStep, -1};
    case 54: return {A::CancelMostAggr, 0, 2873, 2874, 54};
    case 55: return {A::CancelMostAggr, 0, 2875, 2876, 55};
    case 56: return {A::CancelMostAggr, 0, 2877, 2878, 56};
    case 63: return {A::CancelLeastAggr, 0, 7451, 7452, 0};
    default: return {A::Global};
    }
}

bool L1SideInCancelFilter(char side, int filter)
{
    std::string_view sides;
    switch (filter) {
    // Filter 59 answers before the side is looked at, so even a side of 0 passes it.
    case 59: return true;
    case 60: sides = "BCM"; break;
    case 61: sides = "PS"; break;
    case 62: sides = "ET"; break;
    case 63: sides = "PSET"; break;
    default: return false;
    }
    return side != 0 && sides.find(side) != std::string_view::npos;
}

int L1StepIndex(int current, int count, int step)
{
    if (count <= 0)
        return -1;
    // With no current entry, a forward step starts at the first and a backward one at the last.
    if (current < 0)
        return step > 0 ? 0 : count - 1;
    // C++ keeps the sign of a negative remainder, so count is added before the second modulo: from
    // 0 of 5 with step -1, -1 becomes 4.
    return ((current + step) % count + count) % count;
}

int L1HotkeyPriceCheck(const COrderMsg& o)
{
    // The bound is a tiny number rather than 0, so zero and negative prices both count as missing.
    if (o.PriceType == 5 && o.LmtPrice < 1e-10)
        return 2889;
    if (o.PriceType == 7 && o.StpPrice < 1e-10)
        return 2890;
    if (o.PriceType == 0)
        return 2891;
    return 0;
}

// Reports one failure at a time, so the order of the checks decides which text comes up when
// several fields are bad.
int L1HotkeyOrderCheck(const COrderMsg& o, const IL1SendHost& host)
{
    const bool swipe = o.Dest == "SWIPE";
    if (std::string_view(OrderSideCodeToString(o.Side)) == "???")
        return 2888;
    if (o.Qty <= 0)
        return 2881;
    if (tvlgui::Trim(o.Sym).empty())
        return 2882;
    // SWIPE orders skip only the price check; the others still apply.
    if (!swipe)
        if (const int missing = L1HotkeyPriceCheck(o))
            return missing;
    const std::string acct = tvlgui::Trim(o.Acct);
    if (acct.empty())
        return 2884;
    if (!host.AccountKnown(acct))
        return 2885;
    if (tvlgui::Trim(o.Dest).empty())
        return 2883;
    if (std::string_view(TifCodeToString(o.Tif, 0, 0)) == "???")
        return 2887;
    return 0;
}

CL1PriceStep L1BeforePriceStep(const std::string& priceIn, const std::string& side, bool priceDef,
                               const std::function<std::string(bool buy)>& computeDefault)
{
    const std::string price = tvlgui::Trim(priceIn);
    auto startsWithLetter = [](const std::string& t) {
        return !t.empty() && std::isalpha(static_cast<unsigned char>(t[0]));
    };
    // A price that does not start with a letter, an empty one included, is stepped as it stands.
    if (!startsWithLetter(price))
        return {};
    if (!priceDef)
        return {false};
    const bool buy = side == l1::BuyWord();
    if (!buy && side != l1::SellWord() && side != l1::ShortWord())
        return {};
    CL1PriceStep r;
    r.Replace = true;
    r.Text = computeDefault ? computeDefault(buy) : std::string();
    // The default may itself be a keyword. It then still replaces the text, but this key press
    // does not step it; a numeric default such as 25.10 is put in and stepped at once.
    r.Step = !startsWithLetter(tvlgui::Trim(r.Text));
    return r;
}

std::string L1FormatWithSymbol(const std::string& text, const std::string& symbol)
{
    std::string out = text;
    // Plain replacement instead of printf formatting, so other percent signs in a translated text
    // are copied unchanged.
    if (const auto at = out.find("%s"); at != std::string::npos)
        out.replace(at, 2, symbol);
    return out;
}

std::string L1KeyText(int id)
{
    static const std::pair<int, const char*> kEnglish[] = {
        {2863, "Cancel all open orders of %s?"}, {2864, "Cancel all open buy orders of %s?"},
        {2865, "Cancel Orders"}, {2866, "Cancel Buy Orders"}, {2867, "Cancel all open sell orders of %s?"},
        {2868, "Cancel Sell Orders"}, {2869, "Cancel all open short-sale orders of %s?"},
        {2870, "Cancel Short Orders"}, {2871, "Cancel all open sell and short-sale orders of %s?"},
        {2872, "Cancel Sell and Short Orders"}, {2873, "Cancel the most aggressive open orders of %s?"},
        {2874, "Cancel Aggressive Orders"}, {2875, "Cancel the most aggressive open buy orders of %s?"},
        {2876, "Cancel Aggressive Buy Orders"}, {2877, "Cancel the most aggressive open sell orders of %s?"},
        {2878, "Cancel Aggressive Sell Orders"}, {2881, "The quantity must be greater than 0."},
        {2882, "Please enter a symbol."}, {2883, "Please enter a destination."}, {2884, "Please enter an account."},
        {2885, "The account is not known."}, {2887, "The time in force is not valid."},
        {2888, "The side is not valid."}, {2889, "A limit order needs a limit price."},
        {2890, "A stop order needs a stop price."}, {2891, "The price type is not valid."},
        {7451, "Cancel the least aggressive orders of %s?"}, {7452, "Cancel Orders"}};
    for (const auto& [k, english] : kEnglish)
        if (k == id)
            return GuiResText(id, english);
    // Ids that are not in the table have an empty English fallback.
    return GuiResText(id, "");
}
