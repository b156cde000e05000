// The replies to the follow-up's lists: margin tiers, interest rates, commissions and station
// lists from the order server, and the futures symbol lists from the quote servers, whose last
// expected reply ends the positions' wait.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/account/Comm.h"
#include "msg/account/InterestRate.h"
#include "msg/account/MarginTier.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/station/StationListMsgs.h"

namespace tvl::dispatch {

void CMsgHandler::OnMarginTierRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* reply = dynamic_cast<CMarginTierRplyMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (reply == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    // The request emptied the tables: every tier joins its account's list of its side.
    for (const auto& item : reply->MarginTierList) {
        if (!item)
            continue;
        auto& table = item->Side == 'B' ? cache->m_mapMarginTiers : cache->m_mapMarginTiers2;
        auto* list = table.Find(item->Acct);
        if (list == nullptr)
            list = &table.Set(item->Acct, {});
        list->push_back(std::make_unique<CMarginTierItem>(*item));
    }
}

void CMsgHandler::OnInterestRateRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* reply = dynamic_cast<CInterestRateRplyMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (reply == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    cache->m_mapServerIntRates.clear();
    for (const auto& item : reply->InterestRateList)
        if (item)
            cache->m_mapServerIntRates.Set(item->Date, item->Rate);
    // The rates in use follow the server's as the settings say.
    cache->CopyInterestRates();
    // Every option's values depend on the rates: all are priced again with the new ones.
    cache->RecalcOptions(std::string(), true);
    m_Host.BroadcastInterestRates();
}

void CMsgHandler::OnCommListRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* reply = dynamic_cast<CCommListRplyMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (reply == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    // Another station's schedules are not ours to charge.
    if (reply->Station != m_Host.TraderId())
        return;
    cache->ClearCommissions();
    for (const auto& item : reply->CommList)
        if (item)
            cache->m_mapCommItems.Set(item->CommName, std::make_unique<CCommItem>(*item));
}

void CMsgHandler::OnStationListRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* reply = dynamic_cast<CStationListRplyMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (reply == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    // A window's own question goes back to it.
    if (reply->DestThreadId != 0)
        return m_Host.RouteMsg(*reply);
    // The first answer for an account is kept; a later one changes nothing.
    if (reply->Acct.empty() || cache->m_mapAcctStations.Contains(reply->Acct))
        return;
    std::vector<std::string> stations;
    for (const auto& item : reply->StationList)
        if (item && !item->Station.empty())
            stations.push_back(item->Station);
    cache->m_mapAcctStations.Set(reply->Acct, std::move(stations));
}

void CMsgHandler::OnFuturesSymListRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* reply = dynamic_cast<CFuturesSymListRplyMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (reply == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    cache->StoreFuturesSymbols(*reply);
    // The last expected list ends the positions' wait. A reply after the wait ended (the count
    // was -1) never reaches the count again, and without requests there is nothing to end.
    const int replies = m_Host.FuturesReplies() + 1;
    m_Host.SetFuturesReplies(replies);
    if (replies >= 1 && replies == m_nFuturesRqsts)
        m_Host.EndFuturesWait();
}

} // namespace tvl::dispatch
