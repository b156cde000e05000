// Positions from the server: updates gated by the position list's paging, the paged list with the
// waiting satellites' files, satellites' position requests, and the files' removal.
#include <filesystem>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/account/Position.h"

namespace tvl::dispatch {

void CMsgHandler::OnPositionMsg(CBaseMsg& msg, void* connection, bool) {
    auto* p = dynamic_cast<CPositionMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (p == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    const bool inRange = cache->m_bPositionsComplete ||
                         (cache->m_bPosRequestOutstanding && p->RecordId <= cache->m_nLastPosRecordId);
    if (!inRange)
        return;
    if (m_Host.PositionEventsEnabled() && m_Host.PositionObjectCount() >= 1)
        m_Host.QueuePositionEvent(*p, false, false);
    if (CPositionItemEx* item = cache->UpdatePosition(*p))
        m_Host.DistributeMsg(*p, item);
}

void CMsgHandler::SendPositionFile(void* connection, CBaseMsg* request) {
    // The files of satellites that left without logging out go before a new one is written.
    for (auto it = m_PositionFiles.begin(); it != m_PositionFiles.end();) {
        const void* owner = it++->first;
        if (m_Host.LinkOf(owner) != Link::Satellite)
            RemovePositionFiles(owner);
    }
    CPositionRplyMsg reply;
    reply.SetReason(MsgReasons::File);
    reply.FileName = m_Host.Cache()->WritePositionsFile();
    if (!reply.FileName.empty())
        m_PositionFiles[connection].push_back(reply.FileName);
    if (request != nullptr)
        reply.GetDestFromSource(request);
    m_Host.SendOn(connection, reply);
}

void CMsgHandler::OnPositionRplyMsg(CBaseMsg& msg, void* connection, bool) {
    auto* r = dynamic_cast<CPositionRplyMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (r == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    const int items = r->GetPositionItemCount();
    const int last = cache->OnPositionReply(*r);
    if (items >= r->RqstRecordCnt) {
        cache->RequestPositions(last);
    } else {
        // Only satellites still connected get a file of their own.
        for (const void* waiting : cache->m_lstPosRequesters)
            if (waiting != nullptr && m_Host.LinkOf(waiting) == Link::Satellite)
                SendPositionFile(const_cast<void*>(waiting), nullptr);
        cache->m_lstPosRequesters.clear();
        cache->m_bPosRequestOutstanding = false;
        cache->m_bPositionsComplete = true;
        cache->LoadAutoHedges();
        m_Host.PositionsLoaded();
    }
    // Automation hears every page's positions as a list, the page's last one marked.
    if (m_Host.PositionObjectCount() < 1)
        return;
    for (int i = 0; i < items; ++i) {
        const CPositionItem* item = r->PositionList.At(static_cast<std::size_t>(i));
        if (item == nullptr)
            continue;
        CPositionMsg event;
        static_cast<tvl::msg::account::PositionData&>(event) = *item;
        event.Instrument = item->Instrument;
        m_Host.QueuePositionEvent(event, true, i + 1 == items);
    }
}

void CMsgHandler::OnPositionRqstMsg(CBaseMsg& msg, void* connection, bool) {
    auto* q = dynamic_cast<CPositionRqstMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (q == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    if (m_Host.LinkOf(connection) == Link::OrderServer)
        return RouteToRequester(*q);
    if (!q->Station.empty() && q->Station != m_Host.TraderId()) {
        if (m_Host.OrderServerReady()) {
            m_Host.SetSourceInfo(*q);
            m_Host.SendToServer(*q);
        }
        return;
    }
    if (cache->m_bPositionsComplete)
        SendPositionFile(connection, q);
    else if (m_Host.SessionState() != 0)
        cache->AddPositionRequester(connection);
}

void CMsgHandler::OnSatelliteGone(const void* connection) {
    if (connection == nullptr)
        return;
    RemovePositionFiles(connection);
    // A later connection may reuse the address: it must not inherit the wait.
    if (CBaseCache* cache = m_Host.Cache()) {
        std::erase(cache->m_lstAcctRequesters, connection);
        std::erase(cache->m_lstPosRequesters, connection);
    }
}

void CMsgHandler::RemovePositionFiles(const void* connection) {
    for (auto it = m_PositionFiles.begin(); it != m_PositionFiles.end();) {
        if (connection != nullptr && it->first != connection) {
            ++it;
            continue;
        }
        std::error_code ec;
        for (const std::string& file : it->second)
            std::filesystem::remove(file, ec);
        it = m_PositionFiles.erase(it);
    }
}

} // namespace tvl::dispatch
