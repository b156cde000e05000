// The allocation dialogs' choices read from the client cache, each name once and in the cache's
// own order, so the dialogs offer only what the server can book.
#include "FrontEnd/Zari/positions/allocation/AllocChoices.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctItem.h"

#include <algorithm>

namespace tvl::positions {

namespace {

void AddOnce(std::vector<std::string>& list, const std::string& name)
{
    if (!name.empty() && std::find(list.begin(), list.end(), name) == list.end())
        list.push_back(name);
}

} // namespace

std::vector<std::string> OfferedAllocDests(const std::vector<std::unique_ptr<CPropDestItemEx>>& list)
{
    std::vector<std::string> names;
    for (const auto& d : list)
        if (d && d->Dest != "*" && d->Type != 'A' && (d->Instrument == 'E' || d->Instrument == 'O') && d->Switch4)
            AddOnce(names, d->Dest);
    return names;
}

AllocChoices AllocChoicesOf(const CBaseCache& cache)
{
    AllocChoices c;
    for (const auto& [name, acct] : cache.m_mapAccounts)
        if (acct && !acct->Acct.empty()) {
            c.accounts.push_back(acct->Acct);
            AddOnce(c.boAccts, acct->BoAcct);
        }
    for (const auto& [name, comm] : cache.m_mapCommItems)
        if (comm)
            AddOnce(c.commNames, comm->CommName);
    c.dests = OfferedAllocDests(cache.m_lstPropDests);
    return c;
}

} // namespace tvl::positions
