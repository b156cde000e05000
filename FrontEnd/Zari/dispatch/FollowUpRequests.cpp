// The lists asked for once the trader's accounts are in, after the destinations and risk limits:
// margin tiers, interest rates, commissions, each account's stations and the futures symbol lists
// that the position list waits for; then the menu permissions, once per process.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/StationCfg.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/account/InterestRate.h"
#include "msg/account/StationRqstMsg.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/station/StationListMsgs.h"

namespace tvl::dispatch {

namespace {
constexpr int kFuturesWaitTimer = 12;
constexpr int kFuturesWaitMs = 4000;
constexpr std::uint32_t kRegionBrazil = 0x8;
} // namespace

bool CMsgHandler::SendUpstream(CBaseMsg& msg) {
    if (!m_Host.OrderServerReady())
        return false;
    m_Host.SetSourceInfo(msg);
    msg.SourceThreadId = 0;
    return m_Host.SendToServer(msg);
}

void CMsgHandler::RequestMarginTiers() {
    if (!m_Host.OrderServerReady())
        return;
    // The reply adds to the tables, so a new login starts from empty ones.
    if (CBaseCache* cache = m_Host.Cache())
        cache->ClearMarginTiers();
    CMarginTierRqstMsg rqst;
    rqst.Station = m_Host.TraderId();
    SendUpstream(rqst);
}

void CMsgHandler::RequestInterestRates() {
    CInterestRateRqstMsg rqst;
    SendUpstream(rqst);
}

void CMsgHandler::RequestCommissionList() {
    CCommListRqstMsg rqst;
    rqst.Station = m_Host.TraderId();
    SendUpstream(rqst);
}

void CMsgHandler::RequestStationLists() {
    CBaseCache* cache = m_Host.Cache();
    if (cache == nullptr)
        return;
    // The roles asked for follow the station's own type.
    bool trader = false, manager = false, superManager = false;
    switch (m_Host.StationType()) {
    case 'M': trader = manager = true; break;
    case 'S': trader = manager = superManager = true; break;
    case 'T': trader = true; break;
    default: break;
    }
    for (const auto& [acct, record] : cache->m_mapAccounts) {
        if (acct.empty())
            continue;
        CStationListRqstMsg rqst;
        rqst.Acct = acct;
        rqst.Trader = trader;
        rqst.Manager = manager;
        rqst.SuperManager = superManager;
        rqst.FullRecord = false;
        SendUpstream(rqst);
    }
}

void CMsgHandler::RequestFuturesSymbolLists() {
    if (CBaseCache* cache = m_Host.Cache())
        cache->ClearFuturesTables();
    m_nFuturesRqsts = 0;
    m_Host.SetFuturesReplies(0);
    if (!m_Host.FuturesListsWanted())
        return m_Host.EndFuturesWait();
    CFuturesSymListRqstMsg rqst;
    rqst.SourceThreadId = 0;
    if (m_Host.SendToQuoteServer(rqst.Object, rqst))
        ++m_nFuturesRqsts;
    if (m_Host.StationCfg().RegionFlags & kRegionBrazil) {
        rqst.Object = "-BMFBFL1.BR-";
        rqst.SourceThreadId = 0;
        if (m_Host.SendToQuoteServer(rqst.Object, rqst))
            ++m_nFuturesRqsts;
    }
    // Nobody to answer: the positions need not wait.
    if (m_nFuturesRqsts < 1)
        return m_Host.EndFuturesWait();
    m_Host.StartTimer(kFuturesWaitTimer, kFuturesWaitMs);
}

void CMsgHandler::ApplyMenuPermissions() {
    // The first login fits the menu and toolbars; later logins leave them as they are.
    if (m_bMenuPermissionsApplied)
        return;
    m_bMenuPermissionsApplied = true;
    m_Host.ApplyMenuPermissions();
}

} // namespace tvl::dispatch
