// The identifier text: prefix, stock marks, ratios, expiries (M/D/YY digits), put/call codes,
// strikes, then the side letters and their mirror, the smaller first.
#include "FrontEnd/Zari/optchain/spreads/OcSpreadId.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcCellText.h"

#include <algorithm>
#include <cctype>

namespace tvl::optchain::spreads {

namespace {
// "20180119" as "%m%d%y" without a leading zero: "11918".
std::string ExpiryDigits(const std::string& yyyymmdd)
{
    // A text shorter than eight characters is no full date and goes into the identifier as it
    // stands; the substr calls below need all eight.
    if (yyyymmdd.size() < 8)
        return yyyymmdd;
    std::string t = yyyymmdd.substr(4, 2) + yyyymmdd.substr(6, 2) + yyyymmdd.substr(2, 2);
    // Only the month's zero goes: "20181005" keeps its day's zero and gives "100518".
    if (t.size() >= 2 && t[0] == '0')
        t.erase(0, 1);
    return t;
}
} // namespace

// Makes one pass over the quoted legs in symbol order, so the order of the rows in the grid has no
// effect on the result. With no quoted leg the header is never written and just "__" comes back.
std::string BuildSpreadId(const COcSpread& spread)
{
    std::vector<const COcLeg*> legs;
    for (const COcLeg& l : spread.Legs) {
        // The comparison below reads both quotes, so legs without one must be left out first.
        if (!l.Record || !l.Record->Quote)
            continue;
        // Inserting at the upper bound keeps the list sorted at each step, and legs with equal
        // symbols stay in row order.
        auto at = std::upper_bound(legs.begin(), legs.end(), &l, [](const COcLeg* a, const COcLeg* b) {
            return a->Record->Quote->Sym < b->Record->Quote->Sym;
        });
        legs.insert(at, &l);
    }
    std::string text, ratios, expiries, codes, strikes, sides = "_";
    std::string lastExpiry, lastStrike;
    char lastCode = 0;
    for (const COcLeg* l : legs) {
        const CQuoteInfo& q = *l->Record->Quote;
        if (text.empty()) {
            const std::string under = l->Stock ? q.Sym : q.Underlying();
            text = under + "_" + COcSpreadModel::GetSpreadTypeLetter(spread.Type) + "_" + spread.Account + "_";
        }
        // Short counts as a sell here, so the side letters are B and S alone.
        sides += l->Side == kBuyText ? 'B' : 'S';
        ratios += (ratios.empty() ? "" : "-") + std::to_string(l->Ratio);
        if (l->Stock) {
            text += 'E';
            continue;
        }
        const std::string d = ExpiryDigits(q.Maturity);
        // Expiry, code and strike are each written only when they differ from the previous option
        // leg's, so a vertical shows one expiry and one code but two strikes.
        if (d != lastExpiry) {
            expiries += d;
            lastExpiry = d;
        }
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(q.PutCall)));
        if (c != lastCode) {
            codes += c;
            lastCode = c;
        }
        const std::string k = OcTrimmed(q.StrikePrice, 4);
        if (k != lastStrike) {
            strikes += (strikes.empty() ? "" : "-") + k;
            lastStrike = k;
        }
    }
    // Sides "_BS" have the mirror "_SB"; smaller first, both spreads end in "_BS_SB".
    std::string mirror = sides;
    for (char& ch : mirror)
        ch = ch == 'B' ? 'S' : ch == 'S' ? 'B' : ch;
    if (!ratios.empty())
        ratios += "_";
    text += ratios + expiries + codes + strikes;
    text += std::min(sides, mirror) + std::max(sides, mirror);
    return text;
}

} // namespace tvl::optchain::spreads
