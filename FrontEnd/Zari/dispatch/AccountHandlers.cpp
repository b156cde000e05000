// The account list from the server in pages, the waiting satellites' copies, and the follow-up
// of every login once the accounts are in: the day's lists are asked for again from the start.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/AcctMsgs.h"

namespace tvl::dispatch {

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
    // A new list: the events of the accounts of the last one are given up before they go.
    if (r->LastAcct.empty())
        m_Host.RegisterAccountEvents(false);
    const bool full = cache->OnAccountReply(*r, m_sLastAcct);
    if (full) {
        m_Host.RequestAccounts(m_sLastAcct);
        return;
    }
    m_bAccountListComplete = true;
    for (const void* waiting : cache->m_lstAcctRequesters)
        if (waiting != nullptr && m_Host.LinkOf(waiting) != Link::OrderServer)
            SendAccountList(const_cast<void*>(waiting));
    // With account groups the server sends their names in one more reply; else the follow-up runs now.
    if (cache->m_bPosRqstTypeB)
        m_Host.RequestAccountGroups();
    else
        OnAccountsLoaded();
}

void CMsgHandler::OnAccountsLoaded() {
    CBaseCache& cache = *m_Host.Cache();
    cache.m_lstAcctRequesters.clear();
    m_Host.RegisterAccountEvents(true);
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
        m_Host.ShowExeReport(text, std::string(), "Account Status Change", 0);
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
}

} // namespace tvl::dispatch
