// Every send of the workstation besides the order server's: the quote connection serving a symbol
// (the eSignal feed, the SunGard feed for its entitled markets, else the servers that quote it), all
// quote servers, and the satellites with the general codes that tell them what happens.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/SendRules.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace {
constexpr int kQuoteRqstSpecialBit = 0x100;
constexpr char kESignalProvider = 'E';

// Sending needs State Ok: a socket that is merely Connected or ConnectPending is passed over by
// the satellite broadcasts below.
bool Ready(const CDataSocket& s) { return s.State == SocketStates::Ok; }
} // namespace

// The result tells whether a route was found, not whether anything was sent: false comes back only
// when SymbolServers has no list for the symbol, while eSignal mode without a feed socket still
// gives true. The special bit and the source fields stay set in the caller's msg.
bool CGlobal::SendToQuoteServer(CBaseMsg& msg, const std::string& symbol, int sourceThreadId, bool convert)
{
    if (convert)
        ConvertForServer(&msg);
    if (static_cast<MsgTypes>(msg.MsgType) == MsgTypes::QuoteRqstMsg)
        if (auto* rqst = dynamic_cast<CQuoteRqstMsg*>(&msg))
            rqst->SpecialInst |= kQuoteRqstSpecialBit;
    // Stamped anew for each connection, since the source info comes from the socket used. The
    // thread id is set after SetSourceInfo so that the caller's value is the one sent.
    auto sendOn = [&](CSocketThread& connection) {
        connection.SetSourceInfo(msg);
        msg.SourceThreadId = sourceThreadId;
        connection.Send(msg);
    };
    tvl::shell::CLocalPeers& peers = *m_pPeers;
    if (m_cQuoteProvider == kESignalProvider) {
        // With provider 'E' the message never falls through to SunGard or the quote servers, even
        // when no feed socket exists.
        if (CSocketThread* feed = peers.ESignalSocket())
            sendOn(*feed);
        return true;
    }
    // Instrument 'E' and an entitled market must both hold; otherwise the message goes on to the
    // symbol's servers although SunGard is connected.
    if (CSocketThread* sungard = peers.SungardSocket())
        if (msg.Instrument == 'E' &&
            tvl::shell::SungardMarketEntitled(symbol, m_StationCfg.Features[2], m_StationCfg.Features[3])) {
            sendOn(*sungard);
            return true;
        }
    const std::vector<CSocketThread*>* servers = SymbolServers(symbol);
    if (!servers)
        return false;
    // The list holds plain pointers, so each is looked up among the quote sockets before it is
    // used.
    for (CSocketThread* connection : *servers)
        if (IsQuoteSocket(connection))
            sendOn(*connection);
    return true;
}

void CGlobal::SendToAllQuoteServers(CBaseMsg& msg)
{
    for (const auto& q : m_QuoteSockets)
        q->Send(msg);
}

void CGlobal::SendToClients(CBaseMsg& msg, const void* except)
{
    // A null except leaves nobody out, because empty slots are skipped first.
    for (const auto& s : m_ClientSockets)
        if (s && s.get() != except && Ready(*s))
            s->Send(msg, false);
}

void CGlobal::SendToClientsExceptKind(CBaseMsg& msg, int kind)
{
    for (const auto& s : m_ClientSockets)
        if (s && Ready(*s) && !tvl::shell::SameClientKind(s->ProcessType, kind))
            s->Send(msg, false);
}

void CGlobal::RelayToClientsAndWindows(CBaseMsg& msg, const void* except, void* item)
{
    // Satellites get the raw bytes without a new encoding. When there are none, they get nothing,
    // but the windows are still served.
    const std::string_view raw = msg.RawView();
    if (!raw.empty())
        for (const auto& s : m_ClientSockets)
            if (s && s.get() != except && Ready(*s))
                s->Send(raw.data(), static_cast<int>(raw.size()), false);
    // The loop runs over a copy because a window's handler may open or close windows and so change
    // m_FrameList; IsOpenFrame then skips those closed meanwhile.
    const std::vector<CBaseFrame*> frames = m_FrameList;
    for (CBaseFrame* f : frames)
        if (f != except && IsOpenFrame(f))
            f->OnSubscribedData(&msg, item);
}

void CGlobal::RelayToKind(CBaseMsg& msg, int kind, const void* except, void* item)
{
    const std::string_view raw = msg.RawView();
    if (!raw.empty())
        for (const auto& s : m_ClientSockets)
            if (s && s.get() != except && Ready(*s) && s->ProcessType == kind)
                s->Send(raw.data(), static_cast<int>(raw.size()), false);
    const std::vector<CBaseFrame*> frames = m_FrameList;
    // IsOpenFrame must come before GetWindowKind, which would otherwise be called on a window
    // already closed.
    for (CBaseFrame* f : frames)
        if (f != except && IsOpenFrame(f) && f->GetWindowKind() == kind)
            f->OnSubscribedData(&msg, item);
}

void CGlobal::NotifyClients(int code, CDataSocket* satellite)
{
    CGeneralMsg general;
    general.Action = code;
    std::string text;
    // Empty text is ruled out before text[0] is read. A leading space means the text still needs
    // TvlFinalEncode; if either encoding fails, nothing is sent.
    if (!general.TvlEncode(text) || text.empty() || (text[0] == ' ' && !general.TvlFinalEncode(text)))
        return;
    if (satellite) {
        satellite->Send(text.data(), static_cast<int>(text.size()), false);
        return;
    }
    // Encoded once above, the same bytes go to each ready satellite; Disconnect announces itself
    // this way with code 3.
    for (const auto& s : m_ClientSockets)
        if (s && Ready(*s))
            s->Send(text.data(), static_cast<int>(text.size()), false);
}

void CGlobal::NotifyClientsOfKind(int code, int kind)
{
    CGeneralMsg general;
    general.Action = code;
    std::string text;
    if (!general.TvlEncode(text) || text.empty() || (text[0] == ' ' && !general.TvlFinalEncode(text)))
        return;
    for (const auto& s : m_ClientSockets)
        if (s && Ready(*s) && s->ProcessType == kind)
            s->Send(text.data(), static_cast<int>(text.size()), false);
}

void CGlobal::SendLocalOrderUpdate(const COrderUpdateItem& item, char action)
{
    constexpr int kSingleMonitorKind = 156;
    COrderUpdateMsg update;
    ItemToOrderUpdate(&update, &item);
    update.Action = action;
    // Set after ItemToOrderUpdate so that the type follows the instrument: an 'O' item leaves as
    // 144, and one that is not 'F', 'O' or 'X' as 19.
    update.MsgType = item.Instrument == 'F' ? 130 : item.Instrument == 'O' ? 144 : item.Instrument == 'X' ? 146 : 19;
    SendToClients(update);
    const std::vector<CBaseFrame*> frames = m_FrameList;
    for (CBaseFrame* f : frames)
        if (f && f->GetWindowKind() == kSingleMonitorKind && IsOpenFrame(f))
            f->OnSubscribedData(&update, const_cast<COrderUpdateItem*>(&item));
}
