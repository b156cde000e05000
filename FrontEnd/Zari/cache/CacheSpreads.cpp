// The cache's live spread records: lookup, and the reload after the spread definitions were edited.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/control/GeneralMsg.h"

CSpreadInfo* CBaseCache::FindSpreadInfo(const std::string& name)
{
    auto* found = m_mapSpreadInfo.Find(name);
    return found ? found->get() : nullptr;
}

void CBaseCache::ReloadSpreads()
{
    for (auto& [name, spread] : m_mapSpreadInfo) {
        spread->Load(name);
        // An edited definition may name other legs: the spread moves with its new legs only.
        AttachSpreadLegs(*spread);
        spread->CalcReference();
        spread->CalcLast();
        host_.NotifySpreadChanged(*spread);
    }
    CGeneralMsg general;
    general.Action = 18;
    host_.SendToClients(general);
}
