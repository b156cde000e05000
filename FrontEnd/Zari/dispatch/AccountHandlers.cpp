// The account list from the server in pages, the waiting satellites' copies, and the follow-up
// of every login once the accounts are in: the day's lists are asked for again from the start.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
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
    // Every login reloads the day: without clearing the first-page marks a reconnect would keep
    // the lists of the earlier session and drop every later update as out of range.
    cache.ReloadDayLists();
    m_Host.AccountsLoaded();
}

} // namespace tvl::dispatch
