// Choices of the cells shared by the staged and the child order grid; each pane adds the columns
// it alone offers a list for.
#include "FrontEnd/Zari/aoe/ui/AoeCellChoices.h"
#include "FrontEnd/Zari/aoe/ui/AoeServices.h"

#include "FrontEnd/Zari/aoe/model/AoeColumns.h"
#include "FrontEnd/Zari/aoe/model/AoeRow.h"

#include <algorithm>

using namespace tvl::aoe;

std::vector<std::string> AoeTexts(const CAoeServices& s, std::initializer_list<unsigned> ids)
{
    std::vector<std::string> out;
    for (unsigned id : ids)
        out.push_back(s.Row.T(id));
    return out;
}

std::vector<std::string> AoeCellChoices(int col, const CAoeRow& r, const CAoeServices& s, bool& free)
{
    switch (col) {
    case ColStrategy:
    case ColAcct: {
        // Strategies and accounts are offered in alphabetical order, whatever order the rules list
        // the strategies in or the cache got the accounts in.
        std::vector<std::string> out = col == ColStrategy ? r.Options[ColStrategy]
                                       : s.Accounts       ? s.Accounts()
                                                          : std::vector<std::string>{};
        std::sort(out.begin(), out.end());
        return out;
    }
    case ColAgg:
    case ColRisk: return r.Options[static_cast<std::size_t>(col)];
    case ColTif:
        return TifChoicesOf(s.MarketMode ? s.MarketMode() : 0, s.OfferedTifs ? s.OfferedTifs() : std::vector<std::string>{});
    case ColPrice: {
        free = true;
        std::vector<std::string> out;
        for (const std::string& w : s.PriceWords)
            if (!w.empty() && (!s.PriceOffered || s.PriceOffered(w)))
                out.push_back(w);
        return out;
    }
    case ColMoo:
    case ColMoc:
    case ColOpportunistic:
    case ColTakeLiq: return AoeTexts(s, {4689, 4690});
    case ColMktStruct:
    case ColAuction: return {"0", "1", "2", "3"};
    case ColOrderCompl: return {"0", "1"};
    case ColEspPriceType: return AoeTexts(s, {4684, 4685, 4686});
    case ColLocateBroker:
        free = true;
        return {s.LocateBroker ? s.LocateBroker() : std::string()};
    case ColSor: return AoeTexts(s, {4687, 4688});
    default: return {};
    }
}
