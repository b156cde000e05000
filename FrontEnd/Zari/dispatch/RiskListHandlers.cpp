// The trader's risk limits per account: asked for after every login (the table emptied first), and
// the reply whose items join their accounts' lists; the order checks read them.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/account/Risk.h"

namespace tvl::dispatch {

void CMsgHandler::RequestRiskList() {
    CBaseCache* cache = m_Host.Cache();
    if (cache == nullptr || !m_Host.OrderServerReady())
        return;
    // The reply adds to the table, so a new login starts from an empty one.
    cache->m_mapRiskItems.clear();
    CRiskListRqstMsg rqst;
    rqst.Station = m_Host.TraderId();
    SendUpstream(rqst);
}

void CMsgHandler::OnRiskListRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* reply = dynamic_cast<CRiskListRplyMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (reply == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    for (int i = 0; i < reply->RiskList.GetCount(); ++i) {
        const CRiskItem* item = reply->RiskList.At(static_cast<std::size_t>(i));
        if (item == nullptr)
            continue;
        auto* list = cache->m_mapRiskItems.Find(item->Acct);
        if (list == nullptr)
            list = &cache->m_mapRiskItems.Set(item->Acct, {});
        list->push_back(std::make_unique<CRiskItem>(*item));
    }
}

} // namespace tvl::dispatch
