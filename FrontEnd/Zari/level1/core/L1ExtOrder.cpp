// Checks and order fields of the extended order form.
#include "FrontEnd/Zari/level1/core/L1ExtOrder.h"

#include <cstdio>
#include <cstdlib>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/orderform/L1OrderForm.h"
#include "FrontEnd/Zari/level1/core/L1SideWords.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/OrderCodes.h"

namespace {
CL1ExtCheck Fail(int id, L1ExtField f) { return {id, f}; }
bool IsStopLimitType(const std::string& t) { return t == "STP LMT" || t == "S-STP LMT"; }
} // namespace

// Checks run in a fixed order and the first failure returns, carrying the message id and the field
// to focus. The values are edited in place: the listed texts are trimmed and a default price may
// be written, and both edits remain when a later check fails.
CL1ExtCheck ValidateL1ExtOrder(CL1ExtValues& v, const CL1OrderOptions& o, const CQuoteInfo* quote,
                               const IL1SendHost& host, const std::string& realDest)
{
    for (std::string* t : {&v.Side, &v.Symbol, &v.Acct, &v.Dest, &v.Tif, &v.ExecBroker, &v.StopType, &v.StopLimit})
        *t = tvlgui::Trim(*t);
    if (v.Side.empty())
        return Fail(2892, L1ExtField::Side);
    // Text with no leading number converts to 0, so it is refused together with zero and negative
    // quantities.
    if (std::atoi(v.Qty.c_str()) <= 0)
        return Fail(2893, L1ExtField::Qty);
    if (v.Symbol.empty())
        return Fail(2664, L1ExtField::Symbol);
    // An empty realDest, meaning no destination record, also refuses GTD here.
    if (v.Tif == "GTD" && realDest != "BVMF")
        return Fail(5753, L1ExtField::Tif);
    const bool swipe = v.Dest == "SWIPE";
    // The trimmed price is a local copy; v.Price keeps its typed blanks unless a default replaces
    // it below.
    const std::string price = tvlgui::Trim(v.Price);
    bool filled = false;
    if (!swipe && (price.empty() || price == "0") && o.PriceDef) {
        // A missing quote counts the same as a last price of 0: both pick the pre-open defaults.
        const bool live = quote && quote->LastPrice != 0.0;
        if (l1::IsBuySide(v.Side)) {
            v.Price = PriceAndIncToStr(live ? o.BuyPrice : o.BuyPricePre, live ? o.BuyInc : o.BuyIncPre);
            filled = true;
        } else if (l1::Contains(v.Side, l1::SellPriceWord())) {
            v.Price = PriceAndIncToStr(live ? o.SellPrice : o.SellPricePre, live ? o.SellInc : o.SellIncPre);
            filled = true;
        }
    }
    // A side that matched neither branch above leaves filled false, so its empty or "0" price
    // still goes through these checks.
    if (!swipe && !filled) {
        if (!price.empty() && price != "0" && price == GuiResText(2817, "(Current)"))
            return Fail(2902, L1ExtField::Price);
        const double stopLimit = StringToDouble(v.StopLimit);
        // A price that fails the first test gets a second one with the other flag, but only when
        // the second price is not 0.
        if (!IsValidPrice(price, false) && (stopLimit == 0.0 || !IsValidPrice(price, true)))
            return Fail(2903, L1ExtField::Price);
    }
    if (v.Acct.empty())
        return Fail(2904, L1ExtField::Acct);
    if (!host.AccountKnown(v.Acct))
        return Fail(2895, L1ExtField::Acct);
    if (v.Dest.empty())
        return Fail(2896, L1ExtField::Dest);
    if (v.Tif.empty())
        return Fail(2905, L1ExtField::Tif);
    if (IsStopLimitType(v.StopType) && !(StringToDouble(v.StopLimit) > 0.0))
        return Fail(2696, L1ExtField::StopLimit);
    return {};
}

// Needs an order whose PriceType, StpPrice and OrderFlags are already set; BuildL1ExtOrder does
// not set the first two. Texts outside the five stop types, the empty one included, answer 0.
int L1StopTypeLost(const std::string& stopTypeIn, const COrderMsg& order)
{
    const std::string stopType = tvlgui::Trim(stopTypeIn);
    // The whole text is compared, so "STP" does not match "STP LMT". The first match decides: a
    // stop price below 1e-10 counts as none and gives 2890 even with type 7 or 8.
    for (const auto& [id, english] : {std::pair{2823, "STP"}, {2824, "S-STP"}, {2712, "STP LMT"}, {2713, "S-STP LMT"}})
        if (stopType == GuiResText(id, english))
            return (order.PriceType == 7 || order.PriceType == 8) && order.StpPrice >= 1e-10 ? 0 : 2890;
    if (stopType == GuiResText(2714, "T-STP"))
        return (order.OrderFlags & 0x20000) ? 0 : 2890;
    return 0;
}

std::string L1BuildExecInst(bool e, bool f, bool g)
{
    std::string out;
    for (const auto& [on, code] : {std::pair{e, "E"}, std::pair{f, "F"}, std::pair{g, "G"}}) {
        if (!on)
            continue;
        // The blank goes in before each later code and not after it, so E and G without F give "E
        // G" with nothing trailing.
        if (!out.empty())
            out += ' ';
        out += code;
    }
    return out;
}

// Copies without checking, so it relies on ValidateL1ExtOrder having trimmed and accepted the same
// values first.
void BuildL1ExtOrder(const CL1ExtValues& v, COrderMsg& o, const CQuoteInfo* quote, const IL1SendHost& host,
                     unsigned features)
{
    std::string root, cls;
    host.SplitSymbol(v.Symbol, root, cls);
    o.SetRequestKind(MsgReasons::Create);
    o.Side = host.SideTextToChar(v.Side);
    o.Qty = std::atoi(v.Qty.c_str());
    o.Sym = root;
    // Just the first character of the exchange text is kept; without a quote or a text it is 0.
    o.ListingExch = quote && !quote->ListingExch.empty() ? quote->ListingExch[0] : 0;
    o.Acct = v.Acct;
    o.Dest = v.Dest;
    o.Tif = TifStringToCode(v.Tif);
    o.Currency = v.Currency;
    o.ExecInst = L1BuildExecInst(v.Box1149, v.Box1150, v.Box1140);
    o.ExecBroker = v.ExecBroker;
    // The list entry for no commission is a display text, so it is turned into an empty name
    // instead of being sent as one.
    o.CommName = v.Commission == GuiResText(2861, "<No Commission>") ? std::string() : v.Commission;
    o.Station = v.Station;
    // This bit needs both the box and the feature bit, while the next one needs its box alone.
    // Both are OR-ed in, so bits already in OrderFlags2 stay.
    if (v.Box1004 && (features & 0x40000000))
        o.OrderFlags2 |= 0x4;
    if (v.Box1005)
        o.OrderFlags2 |= 0x40;
    if (v.GoodTilEnabled) {
        char date[16];
        // Zero padding keeps the date at eight digits: year 2031, month 4, day 7 gives "20310407".
        std::snprintf(date, sizeof date, "%04d%02d%02d", v.GoodTilYear, v.GoodTilMonth, v.GoodTilDay);
        o.GoodTilDate = date;
    }
}

// Codes 6 to 9 give an empty text here because L1PegExecInstChar answers for them; no code gets an
// answer from both.
std::string L1StopTypeText(int code)
{
    switch (code) {
    case 1: return GuiResText(2823, "STP");
    case 2: return GuiResText(2824, "S-STP");
    case 3: return GuiResText(2712, "STP LMT");
    case 4: return GuiResText(2713, "S-STP LMT");
    case 5: return GuiResText(2714, "T-STP");
    case 10: return GuiResText(3064, "CLO");
    default: return {};
    }
}

// The 0 for other codes lets a caller use the result directly as its condition.
char L1PegExecInstChar(int code)
{
    switch (code) {
    case 6: return 'R';
    case 7: return 'P';
    case 8: return 'M';
    case 9: return 'T';
    default: return 0;
    }
}

// A text that does not open with "(" is read as a number. A base in parentheses that is unknown,
// or has no quote, counts as 0, so the result is the offset alone.
double L1PriceBaseValue(const std::string& baseIn, double offset, const CQuoteInfo* q)
{
    const std::string base = tvlgui::Trim(baseIn);
    double value = 0.0;
    if (base.empty() || base[0] != '(')
        value = StringToDouble(base);
    else if (q && base.rfind("(Bid)", 0) == 0)
        value = q->BidPrice;
    else if (q && base.rfind("(Ask)", 0) == 0)
        value = q->AskPrice;
    else if (q && base.rfind("(Last)", 0) == 0)
        value = q->LastPrice;
    return value + offset;
}
