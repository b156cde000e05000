// Satellites' account requests, the account list from the server in pages with the waiting
// satellites' copies, the follow-up of every login, and the account and risk updates.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Risk.h"

namespace tvl::dispatch {

void CMsgHandler::RouteToRequester(CBaseMsg& msg) {
    // A server answer for a window or satellite: to its destination, or back to whoever asked.
    if (msg.DestThreadId == 0)
        msg.DestThreadId = msg.SourceThreadId;
    if (msg.DestThreadId != 0)
        m_Host.RouteMsg(msg);
}

void CMsgHandler::OnAcctRqstMsg(CBaseMsg& msg, void* connection, bool) {
    auto* q = dynamic_cast<CAcctRqstMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (q == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    if (m_Host.LinkOf(connection) == Link::OrderServer)
        return RouteToRequester(*q);
    // A satellite gets this station's accounts only; another station's are not asked for.
    if (q->Station != m_Host.TraderId())
        return;
    if (m_bAccountListComplete)
        SendAccountList(connection);
    else if (m_Host.SessionState() != 0)
        cache->AddAcctRequester(connection);
}

void CMsgHandler::SendAccountList(void* connection) {
    CAcctRplyMsg reply;
    reply.Station = m_Host.TraderId();
    m_Host.Cache()->FillAcctReply(reply);
    m_Host.SendOn(connection, reply);
}

void CMsgHandler::OnAcctRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* r = dynamic_cast<CAcctRplyMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (r == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    if (r->Flags & 0x2) {
        cache->OnAccountReply(*r, m_sLastAcct);
        OnAccountsLoaded();
        return;
    }
    // A new list: the events of the accounts of the last one are given up before they go, and
    // the windows let go of the old records.
    if (r->LastAcct.empty()) {
        m_Host.RegisterAccountEvents(false);
        m_Host.BroadcastAcctReply();
    }
    const bool full = cache->OnAccountReply(*r, m_sLastAcct);
    if (full) {
        m_Host.RequestAccounts(m_sLastAcct);
        return;
    }
    m_bAccountListComplete = true;
    // A satellite that left while it waited is no longer one of ours: nothing is sent there.
    for (const void* waiting : cache->m_lstAcctRequesters)
        if (waiting != nullptr && m_Host.LinkOf(waiting) == Link::Satellite)
            SendAccountList(const_cast<void*>(waiting));
    // With account groups the server sends their names in one more reply; else the follow-up runs now.
    if (cache->m_bPosRqstTypeB)
        m_Host.RequestAccountGroups();
    else
        OnAccountsLoaded();
}

void CMsgHandler::OnAccountsLoaded() {
    CBaseCache& cache = *m_Host.Cache();
    m_Host.RegisterAccountEvents(true);
    cache.m_lstAcctRequesters.clear();
    // The position list starts again too: a paging cut short by a lost connection would
    // otherwise leave it loading for good, and the earlier session's list is not this one's.
    cache.m_bPosRequestOutstanding = false;
    cache.m_bPositionsComplete = false;
    m_Host.BroadcastCacheRebuilt();
    // The reload below frees the day's trades: no spread leg may keep pointing at them.
    cache.ClearPositionRows();
    // Every login reloads the day: without clearing the first-page marks a reconnect would keep
    // the lists of the earlier session and drop every later update as out of range.
    cache.ReloadDayLists();
    RequestDestinationList();
    RequestRiskList();
    RequestMarginTiers();
    RequestInterestRates();
    RequestCommissionList();
    RequestStationLists();
    RequestFuturesSymbolLists();
    ApplyMenuPermissions();
    m_Host.AccountsLoaded();
}

} // namespace tvl::dispatch

namespace tvl::dispatch {

namespace {
const char* StatusLine(int status) {
    switch (status) {
    case 1: return "Status:    \tDisabled";
    case 2: return "Status:    \tClose/Cancel Only";
    default: return "Status:    \tEnabled";
    }
}
} // namespace

void CMsgHandler::NotifyAcctStatus(const CAcctMaintRqstMsg& update, const CAcctItem& record) {
    if (update.AcctStatus == record.AcctStatus)
        return;
    Cue("AcctStatusBeep", "AcctStatusSound", "AcctStatusWavFile");
    if (SettingOn("OES-Misc", "AcctStatusBox", true)) {
        const std::string text = "Account: \t" + update.Acct + "\n" + StatusLine(update.AcctStatus) +
                                 "\nReason:  \t" + update.Text;
        m_Host.ShowInfoReport(text, "Account Status Change");
    }
}

void CMsgHandler::OnAcctUpdateMsg(CBaseMsg& msg, void* connection, bool) {
    auto* u = dynamic_cast<CAcctMaintRqstMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (u == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    CAcctItem* record = cache->IsKnownAccount(u->Acct);
    if (record == nullptr)
        return;
    NotifyAcctStatus(*u, *record);
    m_Host.ApplyAcctUpdate(*record, *u);
    cache->UpdateRiskItems(*u);
    cache->UpdateMarginTiers(*u);
    m_Host.RelayToClientsAndWindows(*u, nullptr);
    if (m_Host.HasAcctObjects() && m_Host.StationType() != 'T')
        m_Host.QueueAcctUpdateEvent(*u);
}

void CMsgHandler::OnRiskUpdateMsg(CBaseMsg& msg, void* connection, bool) {
    auto* u = dynamic_cast<CAcctMaintRqstMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (u == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    // One limit of a known account changes, matched by its product; nobody else is told.
    if (cache->IsKnownAccount(u->Acct) == nullptr || u->RiskList.empty())
        return;
    // The limit belongs to the update's account, whatever its own item says.
    CRiskItem limit(*u->RiskList.At(0));
    limit.Acct = u->Acct;
    cache->UpdateRiskItem(&limit);
}

} // namespace tvl::dispatch
