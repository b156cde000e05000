// Hand-made spreads for the spread tests: legs over quote records the fixture owns, each with a
// side, put/call, strike, expiry and ratio, optionally a stock leg or a locked one.
#pragma once
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"

#include <deque>
#include <memory>
#include <string>

namespace octest {

// Builds spreads by hand for the tests, with no chain and no feed behind them. A spec describes
// one leg, Quote turns it into a quote record kept in the maker, and Make strings legs together
// that point at those records. The pointers do not own anything, so the maker must outlive the
// spreads it made.
struct LegSpec {
    int side = tvl::optchain::kBuyText;
    char pc = 'C';
    double strike = 50;
    std::string expiry = "20260220";
    int ratio = 1;
    bool stock = false, locked = false, quoted = true;
    double bid = 1.0, ask = 1.1, mult = 0;
};

struct SpreadMaker {
    // A deque, because adding at its end leaves references to earlier records valid; a vector
    // could move them and leave legs dangling.
    std::deque<CQuoteInfo> quotes;

    CQuoteInfo& Quote(const LegSpec& l, const std::string& under = "XYZ")
    {
        CQuoteInfo& q = quotes.emplace_back();
        // Filled for options only. Strike 50 is written in thousandths on eight digits, so the
        // default leg becomes "XYZ 260220C00050000".
        char buf[64];
        if (l.stock)
            q.Sym = under;
        else
            std::snprintf(buf, sizeof buf, "%s %s%c%08ld", under.c_str(), l.expiry.substr(2).c_str(), l.pc,
                          static_cast<long>(l.strike * 1000));
        if (!l.stock) {
            q.Sym = buf;
            q.Maturity = l.expiry;
            q.PutCall = l.pc;
            q.StrikePrice = l.strike;
            q.Instrument = 'O';
            q.SetUnderlying(under);
        } else {
            q.Instrument = 'E';
        }
        q.BidPrice = l.bid;
        q.AskPrice = l.ask;
        q.ContractMultiplier = l.mult;
        return q;
    }
    tvl::optchain::COcSpread Make(int type, std::initializer_list<LegSpec> legs, const std::string& under = "XYZ")
    {
        tvl::optchain::COcSpread s;
        s.Type = type;
        // Types 40914 to 40924 and 40937 are sold, the others bought: 40936 gives buy, 40937 sell.
        s.Side = (type >= 40914 && type <= 40924) || type == 40937 ? tvl::optchain::kSellText : tvl::optchain::kBuyText;
        s.Underlying = under;
        s.HasLegs = true;
        for (const LegSpec& l : legs) {
            tvl::optchain::COcLeg leg;
            leg.Side = l.side;
            leg.Ratio = l.ratio;
            leg.Stock = l.stock;
            leg.Locked = l.locked;
            leg.Record = std::make_unique<CSwRow>();
            // An unquoted leg still has its record, but no quote is made for it.
            if (l.quoted)
                leg.Record->Quote = &Quote(l, under);
            s.Legs.push_back(std::move(leg));
        }
        return s;
    }
};

} // namespace octest
