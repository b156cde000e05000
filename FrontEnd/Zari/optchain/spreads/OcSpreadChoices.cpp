// The spread row's choice lists in their fixed orders: bid, ask, market, market on close; stop,
// stop limit, on close and "None"; the times in force as the order windows list them.
#include "FrontEnd/Zari/optchain/spreads/OcSpreadChoices.h"

#include <algorithm>

namespace tvl::optchain::spreads {

// A permit function that is not set refuses nothing, and without a Text function the English words
// are used. The price and stop filters are asked about the displayed text, not the id.
SpreadChoices BuildSpreadChoices(const SpreadPermits& p)
{
    SpreadChoices c;
    auto text = [&](int id, const char* english) { return p.Text ? p.Text(id, english) : std::string(english); };
    const struct { int id; const char* english; } prices[] = {{2703, "(Bid)"}, {2704, "(Ask)"}, {2879, "MKT"}, {3063, "MOC"}};
    for (const auto& k : prices)
        if (const std::string t = text(k.id, k.english); !p.PriceListed || p.PriceListed(t))
            c.Prices.push_back({k.id, t});
    if (p.MarketCode != 'L') {
        const struct { int id; const char* english; } quals[] = {{2823, "STOP"}, {kStopLimitText, "STOP LMT"}, {3064, "ON CLOSE"}};
        for (const auto& k : quals)
            if (const std::string t = text(k.id, k.english); !p.StopListed || p.StopListed(t))
                c.Qualifiers.push_back({k.id, t});
        // "None" is not put to StopListed, so it is offered even when every stop type is refused.
        // For market code 'L' the list stays empty, without this entry.
        c.Qualifiers.push_back({0, "None"});
    }
    if (p.MarketCode == 'L')
        c.Tifs = {"DAY"};
    else
        for (const char* t : {"DAY", "GTC", "GTX", "IOC", "OPG", "EXT", "NOW", "FOK"})
            if (!p.TifListed || p.TifListed(t))
                c.Tifs.push_back(t);
    c.Dests = p.Dests;
    for (const std::string& a : p.Accounts)
        if (!a.empty())
            c.Accounts.push_back(a);
    // std::unique only drops equal neighbours, so the accounts must be sorted first; "B", "A", "B"
    // ends as "A", "B". The destinations above keep their given order.
    std::sort(c.Accounts.begin(), c.Accounts.end());
    c.Accounts.erase(std::unique(c.Accounts.begin(), c.Accounts.end()), c.Accounts.end());
    return c;
}

int QualifierIdOf(const SpreadChoices& c, const std::string& text)
{
    for (const Choice& q : c.Qualifiers)
        if (q.Text == text)
            return q.Id;
    return 0;
}

void ResolveQualifierIds(COcSpreadModel& model, const SpreadChoices& c)
{
    for (int i = 0; i < model.Count(); ++i) {
        COcSpread& s = model.Spread(i);
        // A qualifier that already has its id is skipped, so calling this again works only on
        // those still unresolved.
        if (s.Qualifier.empty() || s.QualifierId != 0)
            continue;
        // The saved stop price is kept aside while the qualifier is set. It is put back only if
        // the stop field is enabled after that call, so a qualifier without a stop does not get
        // the old price again.
        const std::string stop = s.StopPrice;
        const int id = QualifierIdOf(c, s.Qualifier);
        model.SetQualifier(i, id ? s.Qualifier : std::string(), id);
        if (s.StopEnabled)
            s.StopPrice = stop;
    }
}

} // namespace tvl::optchain::spreads
