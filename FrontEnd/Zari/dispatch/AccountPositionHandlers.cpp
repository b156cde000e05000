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
    if (CPositionItemEx* item = cache->UpdatePosition(*p))
        m_Host.DistributeMsg(*p, item);
}

void CMsgHandler::SendPositionFile(void* connection, CBaseMsg* request) {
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
        return;
    }
    for (const void* waiting : cache->m_lstPosRequesters)
        if (waiting != nullptr && m_Host.LinkOf(waiting) != Link::OrderServer)
            SendPositionFile(const_cast<void*>(waiting), nullptr);
    cache->m_lstPosRequesters.clear();
    cache->m_bPosRequestOutstanding = false;
    cache->m_bPositionsComplete = true;
    cache->LoadAutoHedges();
    m_Host.PositionsLoaded();
}

void CMsgHandler::OnPositionRqstMsg(CBaseMsg& msg, void* connection, bool) {
    auto* q = dynamic_cast<CPositionRqstMsg*>(&msg);
    CBaseCache* cache = m_Host.Cache();
    if (q == nullptr || cache == nullptr)
        return DefaultBranch(msg, connection);
    if (m_Host.LinkOf(connection) == Link::OrderServer) {
        m_Host.RouteMsg(*q);
        return;
    }
    if (!q->Station.empty() && q->Station != m_Host.TraderId()) {
        if (m_Host.OrderServerReady()) {
            m_Host.SetSourceInfo(*q);
            m_Host.SendToServer(*q);
        }
        return;
    }
    if (cache->m_bPositionsComplete)
        SendPositionFile(connection, q);
    else
        cache->AddPositionRequester(connection);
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
