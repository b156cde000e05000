// Per-type builders: which chain neighbours become legs, on which side and in which ratio. A
// neighbour the chain lacks leaves its leg row empty, and legs looked up from it are missing too.
#include "FrontEnd/Zari/optchain/spreads/OcSpreadBuilders.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadTypes.h"

namespace tvl::optchain::spreads {

namespace {

struct Builder {
    COcSpreadModel& model;
    const COcChainLookup& chain;
    int spread;
    bool buy;
    std::string account;

    // Adds a leg when its chain row exists with a quote; the row, or null.
    const COcRow* Leg(int index, const COcRow* row, bool sameSide, int ratio, bool shortSale = false)
    {
        if (!row || !row->Quote)
            return nullptr;
        COcSpreadModel::LegArgs a;
        a.Buy = sameSide == buy;
        a.Entry = row;
        a.Ratio = ratio;
        a.ShortSale = shortSale && !a.Buy;
        a.Account = account;
        model.AddLeg(spread, index, a);
        return row;
    }
};

bool IsCall(const COcRow* r) { return r && r->Quote && r->Quote->PutCall == 'C'; }

} // namespace

LegCount LegsOfType(int type)
{
    switch (BuyIdOf(type)) {
    case 40905: return {3, false};
    case 40906: return {2, true};
    case 40907:
    case 40910: return {4, false};
    case 40908: return {1, true};
    default: return {2, false};
    }
}

int BuildSpreadFromSelection(COcSpreadModel& model, const COcChainLookup& chain, int type, const COcRow* sel,
                             const std::string& name, const std::string& underlying, const SpreadDefaults& d,
                             int customLegs, bool customStock)
{
    if (SpreadTypeName(type).empty())
        return -1;
    const bool custom = BuyIdOf(type) == kCustomBuy;
    LegCount n = LegsOfType(type);
    if (custom && customLegs > 0)
        n = {customLegs, customStock};
    const int s = model.AddSpreadRow(type);
    model.AddLegsRow(s, n.Legs + (n.Stock ? 1 : 0), n.Stock, false);
    COcSpread& sp = model.Spread(s);
    sp.Name = name;
    sp.Underlying = underlying;
    sp.Qty = 1;
    sp.Dest = d.Dest;
    sp.Account = d.Account;
    sp.Tif = d.Tif;
    sp.Qualifier.clear();
    sp.StopPrice.clear();
    const bool buy = IsBuyType(type);
    model.SetPrice(s, buy ? d.AskWord : d.BidWord);

    Builder b{model, chain, s, buy, d.Account};
    const bool call = IsCall(sel);
    const COcRow& under = chain.Underlying();
    switch (BuyIdOf(type)) {
    case 40904: // backspread/ratio
        b.Leg(0, sel, false, 1);
        b.Leg(1, call ? chain.FindNextStrike(sel, true) : chain.FindPrevStrike(sel, false), true, 2);
        break;
    case 40905: // butterfly
        b.Leg(0, chain.FindPrevStrike(sel, call), true, 1);
        b.Leg(1, sel, false, 2);
        b.Leg(2, chain.FindNextStrike(sel, call), true, 1);
        break;
    case 40902: // calendar
        b.Leg(0, sel, false, 1);
        b.Leg(1, chain.FindSameStrikeLaterExpiry(sel, call), true, 1);
        break;
    case 40906: // collar/combination
        b.Leg(0, sel, !call, 1);
        b.Leg(1, call ? chain.FindPrevStrike(sel, false) : chain.FindNextStrike(sel, true), call, 1);
        b.Leg(2, &under, true, 100, true);
        break;
    case 40907: { // condor
        const COcRow* l1 = b.Leg(0, sel, true, 1);
        const COcRow* l2 = b.Leg(1, chain.FindNextStrike(l1, call), false, 1);
        const COcRow* l3 = b.Leg(2, chain.FindNextStrike(l2, call), false, 1);
        b.Leg(3, chain.FindNextStrike(l3, call), true, 1);
        break;
    }
    case 40908: // covered call: a plain stock sell when selling
        b.Leg(0, sel, false, 1);
        b.Leg(1, &under, true, 100);
        break;
    case 40909: // diagonal
        b.Leg(0, sel, true, 1);
        b.Leg(1, chain.FindNextStrikeLaterExpiry(sel, call), false, 1);
        break;
    case 40910: { // iron condor: a call walks down the strikes, a put up
        b.Leg(0, sel, true, 1);
        auto step = [&](const COcRow* from, bool calls) {
            return call ? chain.FindPrevStrike(from, calls) : chain.FindNextStrike(from, calls);
        };
        const COcRow* l2 = b.Leg(1, step(sel, call), false, 1);
        const COcRow* l3 = b.Leg(2, step(l2, !call), false, 1);
        b.Leg(3, step(l3, !call), true, 1);
        break;
    }
    case 40911: // straddle
        b.Leg(0, sel, true, 1);
        b.Leg(1, chain.GetCounterpart(sel), true, 1);
        break;
    case 40912: { // strangle: the selection itself is no leg
        b.Leg(0, chain.FindNextStrike(sel, call), true, 1);
        b.Leg(1, chain.FindPrevStrike(sel, !call), true, 1);
        break;
    }
    case 40913: // vertical
        b.Leg(0, sel, true, 1);
        b.Leg(1, call ? chain.FindNextStrike(sel, true) : chain.FindPrevStrike(sel, false), false, 1);
        break;
    case kCustomBuy: {
        b.Leg(0, sel, true, 1);
        // The further option rows get empty legs of their own, which the trader fills in from the
        // legs grid (an edit or a drop resolves the leg's record).
        auto& legs = model.Spread(s).Legs;
        for (std::size_t i = 1; i < legs.size(); ++i)
            if (!legs[i].Stock) {
                COcSpreadModel::LegArgs a;
                a.Buy = buy;
                a.Account = d.Account;
                model.AddLeg(s, static_cast<int>(i), a);
            }
        if (n.Stock)
            b.Leg(static_cast<int>(legs.size()) - 1, &under, true, 1);
        break;
    }
    default: break;
    }
    model.RebuildLegIndex();
    return s;
}

} // namespace tvl::optchain::spreads
