// The leveraged-fund list into the cache, and the host's default keeping of the market alerts and
// status lists: the cache's market alert records.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/symbol/SymMsgs.h"

namespace tvl::dispatch {

void IDispatchHost::StoreMarketAlert(CBaseMsg& alert) {
    CBaseCache* cache = Cache();
    if (auto* a = dynamic_cast<CAlert2Msg*>(&alert); a != nullptr && cache != nullptr)
        cache->UpdateMdxFromAlert(*a);
}

void IDispatchHost::StoreMdxList(CBaseMsg& list) {
    CBaseCache* cache = Cache();
    if (auto* r = dynamic_cast<CMdxListRply2Msg*>(&list); r != nullptr && cache != nullptr)
        cache->UpdateMdxFromList(*r);
}

void CMsgHandler::OnLeveragedEtfMsg(CBaseMsg& msg, void* connection, bool) {
    auto* list = dynamic_cast<CSymInfoRplyMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (list == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    cache->StoreLeveragedEtfs(*list);
}

} // namespace tvl::dispatch
