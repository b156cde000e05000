// The symbol queries of the local programs, answered from the cache's accounts, positions and
// open orders.
#include "FrontEnd/Zari/core/GeneralQueries.h"
#include "FrontEnd/Zari/cache/BaseCache.h"

namespace tvl::shell {

int LookupAcctSymbolValue(CBaseCache* cache, const std::string& symbol, const std::string& account, char instrument)
{
    // Missing input gives 0, which the caller cannot tell from a flat position.
    if (cache == nullptr || symbol.empty() || account.empty())
        return 0;
    // The last argument is true for futures only.
    return cache->GetPositionQty(symbol, account, instrument, instrument == 'F');
}

std::string BuildGeneralReply(CBaseCache* cache, int code, const std::string& symbol)
{
    // Wider than int, leaving room for totals over many accounts.
    long long net = 0, buys = 0, sells = 0;
    if (cache != nullptr && !symbol.empty())
        for (const auto& [acct, record] : cache->m_mapAccounts) {
            // Entries with an empty account key or no record are left out of the totals.
            if (acct.empty() || !record)
                continue;
            // Other codes add nothing, so they reach the last return with net still 0.
            if (code == 47) {
                net += cache->SumPositionQty(symbol, acct, 'E', false);
            } else if (code == 48) {
                buys += cache->CountOpenOrders(symbol, acct, true, 'E');
                sells += cache->CountOpenOrders(symbol, acct, false, 'E');
            }
        }
    if (code == 48)
        return symbol + "," + std::to_string(buys) + "," + std::to_string(sells);
    return symbol + "," + std::to_string(net);
}

} // namespace tvl::shell
