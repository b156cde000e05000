// The server's destination list: asked for after every login, and the reply that rebuilds the
// cache's destination records from the saved settings, the reply's items and "*" defaults.
#include <algorithm>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/dest/PropDestMsgs.h"

namespace tvl::dispatch {

void IDispatchHost::InsertDestination(std::unique_ptr<CPropDestItemEx> item, bool) {
    if (CBaseCache* cache = Cache(); cache != nullptr && item)
        cache->m_lstPropDests.push_back(std::move(item));
}

namespace {

CPropDestItemEx* Find(CBaseCache& cache, const std::string& dest, char instrument) {
    for (const auto& d : cache.m_lstPropDests)
        if (d && d->Dest == dest && d->Instrument == instrument)
            return d.get();
    return nullptr;
}

} // namespace

void CMsgHandler::RequestDestinationList() {
    CPropDestListRqstMsg rqst;
    rqst.Station = m_Host.TraderId();
    SendUpstream(rqst);
}

void CMsgHandler::OnPropDestListRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* reply = dynamic_cast<CPropDestListRplyMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (reply == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    // Another station's list is not ours to show.
    if (reply->Station != m_Host.TraderId())
        return;
    cache->ClearPropDestItems();
    m_Host.LoadDestInfo(*reply);
    for (int i = 0; i < reply->PropDestList.GetCount(); ++i) {
        const CPropDestItem* item = reply->PropDestList.At(static_cast<std::size_t>(i));
        if (item == nullptr)
            continue;
        // A saved record keeps the trader's settings and takes the server's current values.
        if (CPropDestItemEx* known = Find(*cache, item->Dest, item->Instrument))
            static_cast<CPropDestItem&>(*known) = *item;
        else
            m_Host.InsertDestination(std::make_unique<CPropDestItemEx>(*item), true);
    }
    // Every instrument class has its "*" record: the defaults of destinations without their own.
    for (char instrument : {'E', 'F', 'O', 'X'}) {
        if (Find(*cache, "*", instrument) != nullptr)
            continue;
        auto any = std::make_unique<CPropDestItemEx>();
        any->Dest = "*";
        any->RealDest = "*";
        // Its account and time in force stay "*" (no default of its own): a blank there would
        // reach orders as a blank account or an invalid time in force.
        any->Instrument = instrument;
        m_Host.InsertDestination(std::move(any), true);
    }
    m_Host.RebuildDestinationTables();
    m_Host.BroadcastPropDestList();
}

} // namespace tvl::dispatch
