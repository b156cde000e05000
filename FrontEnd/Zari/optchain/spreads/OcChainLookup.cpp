// Chain neighbours by strike number and expiry date over every series the chain holds, whatever
// rows are expanded: the nearest candidate wins.
#include "FrontEnd/Zari/optchain/spreads/OcChainLookup.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"

#include <cmath>

namespace tvl::optchain::spreads {

namespace {
// Strikes are doubles, so two of them count as equal when they lie closer than this, and as higher
// or lower only when they differ by more. Without the margin a strike that differs only by
// rounding could pass for the next one.
constexpr double kEps = 1e-10;

// The text of the symbol before its first blank, so "ABC 123" gives "ABC"; a symbol without a
// blank falls back to the quote's underlying.
std::string RootOf(const CQuoteInfo& q)
{
    const auto blank = q.Sym.find(' ');
    return blank == std::string::npos ? q.Underlying() : q.Sym.substr(0, blank);
}
} // namespace

// One pass over the rows: the second switch drops options that do not fit, and better keeps the
// nearest of the rest, so the rows need not be sorted. The comparisons are strict, so of two equal
// candidates the first row wins.
const COcRow* COcChainLookup::Find(const COcRow* from, bool calls, Want want) const
{
    if (!from || !from->Quote)
        return nullptr;
    const CQuoteInfo& f = *from->Quote;
    const std::string root = RootOf(f);
    const char code = calls ? 'C' : 'P';
    const COcRow* best = nullptr;
    auto better = [&](const CQuoteInfo& c, const CQuoteInfo& b) {
        switch (want) {
        case Want::Higher: return c.StrikePrice < b.StrikePrice;
        case Want::Lower: return c.StrikePrice > b.StrikePrice;
        case Want::SameLater: return c.Maturity < b.Maturity;
        case Want::HigherLater:
            // The expiry counts before the strike. From March 100, with April 110, April 105 and
            // May 101 in the chain, the result is April 105.
            return c.Maturity < b.Maturity || (c.Maturity == b.Maturity && c.StrikePrice < b.StrikePrice);
        }
        return false;
    };
    for (const COcChainRow& r : m_Chain.Rows()) {
        const COcRow* o = calls ? r.Call : r.Put;
        // The wanted type comes from calls and not from the starting option, so a search may start
        // at a call and return a put. Comparing roots keeps out series whose symbols start
        // differently.
        if (r.Header || !o || !o->Quote || o->Quote->PutCall != code || RootOf(*o->Quote) != root)
            continue;
        const CQuoteInfo& c = *o->Quote;
        bool fits = false;
        switch (want) {
        case Want::Higher: fits = c.Maturity == f.Maturity && c.StrikePrice > f.StrikePrice + kEps; break;
        case Want::Lower: fits = c.Maturity == f.Maturity && c.StrikePrice < f.StrikePrice - kEps; break;
        case Want::SameLater: fits = c.Maturity > f.Maturity && std::fabs(c.StrikePrice - f.StrikePrice) < kEps; break;
        case Want::HigherLater: fits = c.Maturity > f.Maturity && c.StrikePrice > f.StrikePrice + kEps; break;
        }
        if (fits && (!best || better(c, *best->Quote)))
            best = o;
    }
    return best;
}

const COcRow* COcChainLookup::FindNextStrike(const COcRow* from, bool calls) const { return Find(from, calls, Want::Higher); }
const COcRow* COcChainLookup::FindPrevStrike(const COcRow* from, bool calls) const { return Find(from, calls, Want::Lower); }
const COcRow* COcChainLookup::FindSameStrikeLaterExpiry(const COcRow* from, bool calls) const
{
    return Find(from, calls, Want::SameLater);
}
const COcRow* COcChainLookup::FindNextStrikeLaterExpiry(const COcRow* from, bool calls) const
{
    return Find(from, calls, Want::HigherLater);
}

const COcRow* COcChainLookup::GetCounterpart(const COcRow* option) const
{
    if (!option || !option->Quote)
        return nullptr;
    // The match is by address, so the option must be one of the chain's own row objects; a copy
    // with the same symbol finds nothing.
    for (const COcChainRow& r : m_Chain.Rows())
        if (r.Call == option)
            return r.Put && r.Put->Quote ? r.Put : nullptr;
        else if (r.Put == option)
            return r.Call && r.Call->Quote ? r.Call : nullptr;
    return nullptr;
}

} // namespace tvl::optchain::spreads
