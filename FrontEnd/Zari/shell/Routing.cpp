// Replies to their requester (satellites before windows; a satellite whose send fails is dropped)
// and distribution of market data and events to the subscribed satellites, then windows.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <algorithm>

RouteTarget CGlobal::RouteMsg(CBaseMsg& msg)
{
    const auto id = static_cast<std::uint32_t>(msg.DestThreadId);
    if (id == 0)
        return {};
    for (auto it = m_ClientSockets.begin(); it != m_ClientSockets.end(); ++it) {
        CDataSocket* s = it->get();
        if (!s || static_cast<std::uint32_t>(s->ThreadId) != id)
            continue;
        if (s->State != SocketStates::Bad && s->Send(msg, false))
            return {RouteTarget::Client, s, nullptr};
        // The satellite is gone: its subscriptions, its list entry and the connection go with it.
        m_OldReg.RemoveSocket(s);
        std::unique_ptr<CDataSocket> gone = std::move(*it);
        m_ClientSockets.erase(it);
        // Deleted once the notifications already posted for it have been seen as stale.
        gone.release()->deleteLater();
        return {};
    }
    const std::vector<CBaseFrame*> frames = m_FrameList;
    for (CBaseFrame* f : frames)
        if (f && f != m_pMainWnd && f->GetIdentity() == id) {
            f->OnReply(&msg);
            return {RouteTarget::Window, nullptr, f};
        }
    if (m_pMainWnd && m_pMainWnd->GetIdentity() == id)
        return {RouteTarget::Main, nullptr, m_pMainWnd};
    return {};
}

void CGlobal::OnMsgReceived(CBaseMsg* msg, void* connection)
{
    if (!msg || msg->DestThreadId == 0 || !IsQueueSocket(connection))
        return;
    const auto type = static_cast<MsgTypes>(msg->MsgType);
    if (type == MsgTypes::QuoteRplyMsg || type == MsgTypes::BookRplyMsg)
        RouteMsg(*msg);
}

void CGlobal::DistributeMsg(CBaseMsg& msg, void* item)
{
    if (msg.Object.empty())
        return;
    // The key is copied: a subscriber may change the message during the call.
    const std::string key = msg.Object;
    m_OldReg.Dispatch(msg, key);
    m_RegTable.Dispatch(&msg, key, item);
}

bool CGlobal::IsRequesterIdInUse(std::uint32_t id, const void* except) const
{
    if (id == 0)
        return true;
    for (const auto& s : m_ClientSockets)
        if (s && s.get() != except && static_cast<std::uint32_t>(s->ThreadId) == id)
            return true;
    for (const CBaseFrame* f : m_FrameList)
        if (f && f != except && f->GetIdentity() == id)
            return true;
    return m_pMainWnd && static_cast<const void*>(m_pMainWnd) != except && m_pMainWnd->GetIdentity() == id;
}
