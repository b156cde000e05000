// Spread type ids and the per-type leg rules: each rule places the legs into named slots as leg
// summaries and then compares the slots.
#include "FrontEnd/Zari/optchain/spreads/OcSpreadTypes.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"

#include <cmath>

namespace tvl::optchain::spreads {

namespace {
// Looks up what a type id stands for by searching kNames, and tests whether a spread's legs still
// form that type. LegsMatchType reduces a sell id to its buy id, turns the spread's side into an
// own and an opposite side and picks one rule, so the same rule can serve both directions. The
// rules only read the spread. Strikes are doubles, so kEps gives slack where a rule must tell
// equal from lower or higher. A leg without a quote keeps put/call 0, which the placing code reads
// as a slot still free.
constexpr double kEps = 1e-10;

struct TypeName {
    const char* name;
    int buy, sell;
};
// The distance between a buy id and its sell id differs by row (40904 to 40914, but 40902 to
// 40916), so the pair has to be looked up here and can't be calculated.
constexpr TypeName kNames[] = {
    {"BACKSPREAD/RATIO", 40904, 40914}, {"BUTTERFLY", 40905, 40915}, {"CALENDAR", 40902, 40916},
    {"COLLAR/COMBINATION", 40906, 40917}, {"CONDOR", 40907, 40918}, {"COVERED CALL", 40908, 40919},
    {"DIAGONAL", 40909, 40920}, {"IRON CONDOR", 40910, 40921}, {"STRADDLE", 40911, 40922},
    {"STRANGLE", 40912, 40923}, {"VERTICAL", 40913, 40924}, {"CUSTOM", kCustomBuy, kCustomSell},
};

// A leg condensed for the rules: side (a side text id; 0 for none), expiry, put/call, strike, ratio.
struct Summary {
    int side = 0;
    std::string expiry;
    char code = 0;
    double strike = 0.0;
    int ratio = 0;
};

Summary Summarise(const COcLeg& leg)
{
    Summary s;
    // Without this folding a leg sold short would match neither the own nor the opposite side,
    // since the rules know only buy and sell.
    s.side = leg.Side == kShortText ? kSellText : leg.Side; // the side word: "Sell" of a short sale
    s.ratio = leg.Ratio;
    if (leg.Record && leg.Record->Quote) {
        const CQuoteInfo& q = *leg.Record->Quote;
        s.expiry = q.Maturity;
        s.code = q.PutCall;
        s.strike = q.StrikePrice;
    }
    return s;
}

// A takes the first quoted leg of `side` (or the last leg of that side when none is quoted); B the
// last of the others.
void PlaceAB(const COcSpread& sp, int side, Summary& a, Summary& b, bool optionsOnly = false)
{
    for (const COcLeg& l : sp.Legs) {
        if (optionsOnly && l.Stock)
            continue;
        const Summary s = Summarise(l);
        // Once a holds a quoted leg, a second leg of the same side goes to b. That is how two
        // bought legs, as in a straddle, end up in separate slots.
        if (s.side == side && a.code == 0)
            a = s;
        else
            b = s;
    }
}

bool Vertical(const COcSpread& sp, int own, int)
{
    Summary a, b;
    PlaceAB(sp, own, a, b);
    // Calls need the lower strike on the own side, puts the higher one. A buy vertical fits with
    // 50C bought and 55C sold, or with 55P bought and 50P sold.
    const bool strikes = a.code == 'C' ? a.strike < b.strike - kEps : a.strike > b.strike + kEps;
    return a.side != b.side && a.code == b.code && a.expiry == b.expiry && a.ratio == b.ratio && strikes;
}

bool Backspread(const COcSpread& sp, int, int opp)
{
    Summary a, b;
    // Here a is the leg opposite to the spread's side and b the doubled one: selling 1 x 50C and
    // buying 2 x 55C fits a buy backspread, as 2 == 2 * 1 and 50 < 55.
    PlaceAB(sp, opp, a, b);
    const bool strikes = a.code == 'C' ? a.strike < b.strike - kEps : a.strike > b.strike + kEps;
    return a.side != b.side && a.code == b.code && a.expiry == b.expiry && b.ratio == 2 * a.ratio && strikes;
}

// Every wing is checked against the body, not only the first one.
bool Butterfly(const COcSpread& sp, int, int opp)
{
    Summary m, x, y;
    for (const COcLeg& l : sp.Legs) {
        const Summary s = Summarise(l);
        if (s.side == opp && m.code == 0)
            m = s;
        else if (x.code != 0)
            y = s;
        else
            x = s;
    }
    // The wings may come in either order, so both are tried. Buying 50 and 60 around a sold 55
    // passes, with a body ratio of 2 against 1 for each wing.
    const bool between = (x.strike - kEps > m.strike && m.strike > y.strike + kEps) ||
                         (y.strike - kEps > m.strike && m.strike > x.strike + kEps);
    return between && m.side != x.side && m.side != y.side && m.code == x.code && m.code == y.code &&
           m.expiry == x.expiry && m.expiry == y.expiry && m.ratio == 2 * x.ratio && m.ratio == 2 * y.ratio;
}

bool Calendar(const COcSpread& sp, int, int opp)
{
    Summary a, b;
    PlaceAB(sp, opp, a, b);
    // The leg opposite to the spread's side must expire first. Expiries are compared as text, so
    // this relies on maturity texts that sort in date order.
    return a.side != b.side && a.code == b.code && a.expiry < b.expiry && a.ratio == b.ratio &&
           std::fabs(a.strike - b.strike) < kEps;
}

bool Diagonal(const COcSpread& sp, int own, int)
{
    Summary a, b;
    PlaceAB(sp, own, a, b);
    return a.side != b.side && a.code == b.code && a.expiry < b.expiry && a.ratio == b.ratio &&
           a.strike < b.strike - kEps;
}

bool StraddleOrStrangle(const COcSpread& sp, int own, bool straddle)
{
    Summary a, b;
    PlaceAB(sp, own, a, b);
    const bool strikes = straddle ? std::fabs(a.strike - b.strike) < kEps : a.strike != b.strike;
    return a.side == b.side && a.code != b.code && a.expiry == b.expiry && a.ratio == b.ratio && strikes;
}

const COcLeg* StockLeg(const COcSpread& sp)
{
    for (const COcLeg& l : sp.Legs)
        if (l.Stock)
            return &l;
    return nullptr;
}

bool Collar(const COcSpread& sp, int own, int)
{
    Summary a, b;
    // The stock leg is kept out of the placing, because b takes the last leg that isn't a and
    // would otherwise lose the option.
    PlaceAB(sp, own, a, b, true);
    const COcLeg* s = StockLeg(sp);
    // A missing or locked stock leg doesn't count against the collar. An unlocked one must go the
    // way of option a: bought with a bought a, sold short with a sold a. The raw side is read here
    // because Summarise would hide the difference between a sale and a short sale.
    bool stock = !s || s->Locked;
    if (!stock)
        stock = (a.side == kBuyText && s->Side == kBuyText) || (a.side == kSellText && s->Side == kShortText);
    return a.side != b.side && a.code != b.code && a.expiry == b.expiry && a.ratio == b.ratio &&
           a.strike < b.strike - kEps && stock;
}

bool CoveredCall(const COcSpread& sp, int, int opp)
{
    const COcLeg* s = StockLeg(sp);
    Summary o;
    for (const COcLeg& l : sp.Legs)
        if (!l.Stock && l.Side == opp && o.code == 0)
            o = Summarise(l);
    // Unlike in a collar, the stock leg must be there and unlocked. Comparing folded sides lets
    // stock sold short pair with a bought option.
    return s && !s->Locked && o.code != 0 && o.side != Summarise(*s).side;
}

bool Condor(const COcSpread& sp, int own, int opp)
{
    Summary p, q, r, s;
    for (const COcLeg& l : sp.Legs) {
        const Summary x = Summarise(l);
        if (x.side == own && p.code == 0)
            p = x;
        else if (x.side == opp && q.code == 0)
            q = x;
        else if (x.side == opp && r.code == 0)
            r = x;
        else if (x.side == own && s.code == 0)
            s = x;
    }
    // Makes p the lower wing whatever the leg order, so the tests below need only one direction.
    // Legs bought at 65 and 50 around sold 55 and 60 are swapped to p = 50 and s = 65.
    if (p.strike > s.strike + kEps)
        std::swap(p, s);
    auto pair = [](const Summary& u, const Summary& v) {
        return u.side == v.side && u.code == v.code && u.expiry == v.expiry && u.ratio == v.ratio && u.strike != v.strike;
    };
    return pair(p, s) && pair(q, r) && p.strike + kEps < q.strike && q.strike < s.strike - kEps &&
           p.strike + kEps < r.strike && r.strike < s.strike - kEps && p.ratio == q.ratio && p.code == q.code;
}

bool IronCondor(const COcSpread& sp)
{
    Summary l[4];
    for (const COcLeg& leg : sp.Legs) {
        const Summary x = Summarise(leg);
        // Slots follow the order of the legs, so that order is part of the rule; a fourth or later
        // leg lands in slot 3.
        int slot = 3;
        for (int i = 0; i < 3; ++i)
            if (l[i].code == 0) {
                slot = i;
                break;
            }
        l[slot] = x;
    }
    bool ok = l[0].side == l[3].side && l[1].side == l[2].side && l[0].side != l[1].side &&
              l[0].code == l[1].code && l[2].code == l[3].code && l[0].code != l[2].code;
    for (int i = 1; i < 4; ++i)
        ok = ok && l[i].expiry == l[0].expiry && l[i].ratio == l[0].ratio;
    // Strikes must run one way through the four slots: up when puts come first (50P, 55P, 60C,
    // 65C), down when calls do. The slack is on the permissive side, so equal neighbours such as
    // 55P and 55C pass.
    for (int i = 0; i < 3; ++i)
        ok = ok && (l[0].code == 'C' ? l[i].strike > l[i + 1].strike - kEps : l[i].strike < l[i + 1].strike + kEps);
    return ok;
}
} // namespace

std::string SpreadTypeName(int type)
{
    for (const TypeName& t : kNames)
        if (t.buy == type || t.sell == type)
            return t.name;
    return {};
}

bool IsBuyType(int type)
{
    for (const TypeName& t : kNames)
        if (t.buy == type)
            return true;
    return false;
}

bool IsSellType(int type)
{
    for (const TypeName& t : kNames)
        if (t.sell == type)
            return true;
    return false;
}

int BuyIdOf(int type)
{
    // Both ids of a pair lead to the first one, so 40924 and 40913 each give 40913.
    for (const TypeName& t : kNames)
        if (t.buy == type || t.sell == type)
            return t.buy;
    return type;
}

bool LegsMatchType(const COcSpread& sp)
{
    const bool buy = sp.Side == kBuyText;
    // Any side other than kBuyText is handled as a sell.
    const int own = buy ? kBuyText : kSellText, opp = buy ? kSellText : kBuyText;
    switch (BuyIdOf(sp.Type)) {
    case 40904: return Backspread(sp, own, opp);
    case 40905: return Butterfly(sp, own, opp);
    case 40902: return Calendar(sp, own, opp);
    case 40906: return Collar(sp, own, opp);
    case 40907: return Condor(sp, own, opp);
    case 40908: return CoveredCall(sp, own, opp);
    case 40909: return Diagonal(sp, own, opp);
    case 40910: return IronCondor(sp);
    case 40911: return StraddleOrStrangle(sp, own, true);
    case 40912: return StraddleOrStrangle(sp, own, false);
    case 40913: return Vertical(sp, own, opp);
    // CUSTOM ends here as well. A type added to kNames also needs a case above, or its legs are
    // accepted unchecked.
    default: return true;
    }
}

} // namespace tvl::optchain::spreads
