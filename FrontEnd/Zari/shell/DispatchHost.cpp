// The dispatcher's host over the global object, the session and the main window: connections by
// kind, the login dialogs and boxes, the round-trip probe on workers, and logged stubs for the
// services still to come.
#include "FrontEnd/Zari/shell/DispatchHost.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"
#include "FrontEnd/Zari/shell/LoginDialogRun.h"
#include "FrontEnd/Zari/shell/SocketData.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"

#include "FrontEnd/Zari/login/LoginConnectionsDlg.h"
#include "FrontEnd/Zari/login/LoginRejectDlg.h"
#include "FrontEnd/Zari/login/NewPasswordDlg.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/ReportPopups.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "FrontEnd/Zari/dialogs/ExchangeRuleDlgs.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "FrontEnd/Zari/shell/AccountRegistration.h"
#include "FrontEnd/Zari/core/GeneralQueries.h"
#include "FrontEnd/Zari/shell/MessageWindows.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/SettingsTable.h"
#include "msg/account/AcctMsgs.h"
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationMaintMsgs.h"
#include "msg/control/LoginMsg.h"
#include "msg/log/LogMsgs.h"
#include "msg/control/GeneralMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/net/IcmpEcho.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Timers.h"
#include "platform/ui/RejectWarning.h"
#include "FrontEnd/Zari/frames/WindowIds.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QDialog>
#include <QTimer>


#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>

using namespace tvl::dispatch;

namespace {
constexpr const char* kValuesFile = ".\\$TvlValues.ini";
constexpr const char* kSpecialValues = "SpecialValues";
constexpr int kEchoTimeoutMs = 2000;
} // namespace

CDispatchHost::CDispatchHost(CGlobal& global, CSession& session)
    : m_Global(global), m_Session(session), m_pGuard(std::make_unique<QObject>())
{
}

CDispatchHost::~CDispatchHost()
{
    m_pGuard.reset(); // answers posted from now on find no receiver
    for (std::thread& t : m_Probes)
        if (t.joinable())
            t.join();
}

void CDispatchHost::Stub(const char* name) const
{
    if (m_Stubbed.insert(name).second)
        m_Global.WriteLog(std::string(name) + ": not connected yet");
}

tvl::zari::TypedMsg CDispatchHost::CreateTypedMsg(CBaseMsg* received, void* connection)
{
    return m_Global.CreateTypedMsg(received, connection);
}

void CDispatchHost::RouteMsg(CBaseMsg& msg)
{
    // An exchange list a quote object asked for is the automation service's.
    if (m_Global.m_pAutomation && m_Global.m_pAutomation->TakeQuoteReply(msg))
        return;
    m_Global.RouteMsg(msg);
}

void CDispatchHost::DistributeMsg(CBaseMsg& msg, void* item) { m_Global.DistributeMsg(msg, item); }

CDataSocket* CDispatchHost::DataSocketOf(const void* connection) const
{
    if (connection && connection == m_Global.GetOrderSocket())
        return m_Global.GetOrderSocket();
    for (const auto& c : m_Global.ClientSockets())
        if (c.get() == connection)
            return c.get();
    return nullptr;
}

Link CDispatchHost::LinkOf(const void* connection) const
{
    if (!connection)
        return Link::None;
    if (connection == m_Global.GetOrderSocket())
        return Link::OrderServer;
    if (m_Global.IsQuoteSocket(connection))
        return Link::Quote;
    return DataSocketOf(connection) ? Link::Satellite : Link::None;
}

Peer CDispatchHost::PeerOf(const void* connection) const
{
    if (m_Global.IsQuoteSocket(connection)) {
        const auto* q = static_cast<const CSocketThread*>(connection);
        return Peer{q->m_Host, q->m_Port};
    }
    if (const CDataSocket* d = DataSocketOf(connection))
        return Peer{d->PeerIp, d->PeerPort};
    return Peer{};
}

bool CDispatchHost::SendOn(void* connection, CBaseMsg& msg)
{
    if (m_Global.IsQuoteSocket(connection))
        return static_cast<CSocketThread*>(connection)->Send(msg);
    if (CDataSocket* d = DataSocketOf(connection))
        return d->Send(msg, false);
    return false;
}

void CDispatchHost::SendStationConfig(void* connection)
{
    // A satellite that identified itself learns the station it works for.
    if (CDataSocket* d = DataSocketOf(connection); d && m_Global.m_pMainWnd)
        m_Global.m_pMainWnd->SendStationConfig(d);
}

bool CDispatchHost::OrderServerReady() const
{
    const CDataSocket* order = m_Global.GetOrderSocket();
    return order && order->State == SocketStates::Ok;
}

bool CDispatchHost::SendToQuoteServerOf(const std::string& object, CBaseMsg& msg, int sourceThreadId, bool convert)
{
    return m_Global.SendToQuoteServer(msg, object, sourceThreadId, convert);
}

void CDispatchHost::RequestChart(CBaseMsg& rqst)
{
    if (auto* chart = dynamic_cast<CChartRqstMsg*>(&rqst))
        m_Global.Requests().RequestChart(*chart);
}

void CDispatchHost::SendToAllQuoteServers(CBaseMsg& msg)
{
    for (const auto& q : m_Global.QuoteSockets())
        q->Send(msg);
}

void CDispatchHost::SendToClients(CBaseMsg& msg, const void* except)
{
    for (const auto& c : m_Global.ClientSockets())
        if (c.get() != except && c->State == SocketStates::Ok)
            c->Send(msg, false);
}

void CDispatchHost::RelayToClientsAndWindows(CBaseMsg& msg, const void* except)
{
    SendToClients(msg, except);
    // Every open window hears it too, with no cache record; the list is copied as a window may close.
    const std::vector<CBaseFrame*> frames = m_Global.m_FrameList;
    for (CBaseFrame* f : frames)
        if (f != except && m_Global.IsOpenFrame(f))
            f->OnSubscribedData(&msg, nullptr);
}

void CDispatchHost::SetSourceInfo(CBaseMsg& msg)
{
    if (CDataSocket* order = m_Global.GetOrderSocket())
        order->SetSourceInfo(msg);
}

void CDispatchHost::SetPeerIdentity(void* connection, const PeerIdentity& who)
{
    CDataSocket* d = DataSocketOf(connection);
    if (!d)
        return;
    d->Pid = who.Pid;
    d->PeerHostName = who.HostName;
    d->PeerHostIp = who.Ip;
    d->PeerHostPort = who.Port;
    d->ProcessType = who.ProcessType;
    d->ThreadId = who.ThreadId;
    d->State = SocketStates::Ok;
}

void CDispatchHost::SetQuoteServerIdentity(void* connection, const std::string& name, const std::string& hostName,
                                           const std::string& ip)
{
    if (!m_Global.IsQuoteSocket(connection))
        return;
    auto* q = static_cast<CSocketThread*>(connection);
    q->m_ServerName = name;
    q->m_ServerHostName = hostName;
    q->m_ServerIp = ip;
    q->SetState(SocketStates::Ok);
}

void CDispatchHost::SetLocalAddress(void* connection, const std::string& hostName, const std::string& ip, int port)
{
    if (CDataSocket* d = DataSocketOf(connection)) {
        d->LocalHostName = hostName;
        d->LocalIp = ip;
        d->LocalPort = port;
    }
}

bool CDispatchHost::IsRequesterIdInUse(const void* connection, int processType, int threadId) const
{
    // Replies are routed by kind and thread id: another identified satellite holding both owns it.
    for (const auto& c : m_Global.ClientSockets())
        if (c.get() != connection && c->State == SocketStates::Ok && c->ProcessType == processType &&
            c->ThreadId == threadId)
            return true;
    // A window's identity may not be claimed either; a satellite that names none (0) claims nothing.
    return threadId != 0 && m_Global.IsRequesterIdInUse(static_cast<std::uint32_t>(threadId), connection);
}

void CDispatchHost::RemoveClient(void* connection)
{
    if (CDataSocket* d = DataSocketOf(connection))
        m_Global.SatelliteRegistry().RemoveSocket(d);
    auto& clients = m_Global.ClientSockets();
    clients.erase(std::remove_if(clients.begin(), clients.end(), [connection](const auto& c) { return c.get() == connection; }),
                  clients.end());
}

// The objects a quote server registered route the windows' requests to it.
void CDispatchHost::AddQuoteCoverage(void* connection, const std::vector<std::string>& objects)
{
    if (!m_Global.IsQuoteSocket(connection))
        return;
    for (const std::string& object : objects)
        m_Global.AddSymbolServer(object, static_cast<CSocketThread*>(connection));
}

bool CDispatchHost::Register(const std::string& object, int type, void* connection)
{
    CDataSocket* d = DataSocketOf(connection);
    return d && m_Global.SatelliteRegistry().Register(object, static_cast<MsgTypes>(type), d);
}

bool CDispatchHost::Deregister(const std::string& object, int type, void* connection)
{
    CDataSocket* d = DataSocketOf(connection);
    return d && m_Global.SatelliteRegistry().Deregister(object, static_cast<MsgTypes>(type), d);
}

void CDispatchHost::AddLoginProgress(const std::string& text, bool done) { m_Global.AddLoginProgress(text, done); }

void CDispatchHost::MessageBox(const std::string& text, const std::string& caption, BoxIcon icon)
{
    const unsigned style = icon == BoxIcon::Error     ? MB_ICONERROR
                           : icon == BoxIcon::Warning ? MB_ICONEXCLAMATION
                                                      : MB_ICONINFORMATION;
    XMessageBox(m_Global.BoxOwner(), text, caption, MB_OK | style);
}

namespace {
constexpr int kWarningIcon = 160;

tvl::frames::ExeReport WarningReport(const std::string& text, const std::string& text2, const std::string& title,
                                     std::uint32_t colour)
{
    tvl::frames::ExeReport r;
    r.Detail = text;
    r.Report = text2;
    r.Caption = title;
    r.IconId = kWarningIcon;
    r.Colour = colour;
    return r;
}
} // namespace

QWidget* CDispatchHost::RequesterWindow(const Requester& who) const
{
    // Another program's windows cannot be searched here: the main window stands in for them.
    if (who.Satellite != nullptr || who.Window == nullptr)
        return m_Global.m_pMainWnd;
    return static_cast<CBaseFrame*>(who.Window);
}

tvl::frames::CReportPopups& CDispatchHost::Popups() { return m_Global.ReportPopups(); }

void CDispatchHost::ShowExeReport(const std::string& text, const std::string& text2, const std::string& title,
                                  std::uint32_t colour)
{
    Popups().ShowExeReport(m_Global.m_pMainWnd, WarningReport(text, text2, title, colour), false);
}

void CDispatchHost::ShowInfoReport(const std::string& text, const std::string& title)
{
    // An open notice popup takes the text as one more entry.
    if (tvl::frames::IExeReportDlg* open = Popups().Current()) {
        open->AddReport(text);
        return;
    }
    constexpr int kInformationIcon = 170;
    tvl::frames::ExeReport r = WarningReport(text, std::string(), title, 0);
    r.IconId = kInformationIcon;
    Popups().ShowExeReport(m_Global.m_pMainWnd, r, true);
}

void CDispatchHost::ShowReportModal(const std::string& text, const std::string& title, BoxIcon icon)
{
    // The main window's modal report: quotes and replies keep arriving while the trader reads it.
    constexpr int kInformationIcon = 170;
    tvl::frames::ExeReport r = WarningReport(text, std::string(), title, 0);
    if (icon == BoxIcon::Information)
        r.IconId = kInformationIcon;
    Popups().ShowReportModal(m_Global.m_pMainWnd, r);
}

void CDispatchHost::ShowExeReportForOrder(const Requester& who, const std::string& text, const std::string& text2,
                                          const std::string& title, std::uint32_t colour)
{
    Popups().ShowExeReport(RequesterWindow(who), WarningReport(text, text2, title, colour), false);
}

namespace {
constexpr int kInformationIcon = 170;

tvl::frames::ExeReport NoticeReport(const tvl::dispatch::IDispatchHost::Notice& n)
{
    tvl::frames::ExeReport r = WarningReport(n.Text, n.Text2, n.Title, n.Colour);
    if (n.Icon == tvl::dispatch::BoxIcon::Information)
        r.IconId = kInformationIcon;
    r.Value = static_cast<unsigned char>(n.Side);
    return r;
}
} // namespace

void CDispatchHost::OpenLocateOffer(const COrderUpdateMsg& update)
{
    if (m_Global.Windows().Hooks.OpenLocateOffer)
        m_Global.Windows().Hooks.OpenLocateOffer(update);
}

void CDispatchHost::ShowNotice(const Notice& n)
{
    Popups().ShowExeReport(m_Global.m_pMainWnd, NoticeReport(n), n.Reuse);
}

void CDispatchHost::ShowNoticeForOrder(const Requester& who, const Notice& n)
{
    Popups().ShowExeReport(RequesterWindow(who), NoticeReport(n), n.Reuse);
}

std::string CDispatchHost::RejectReasonText(const CBaseMsg& msg) const { return m_Global.RejectReasonText(msg); }

void CDispatchHost::SendLocalOrderUpdate(const COrderUpdateItem& item, char action)
{
    m_Global.SendLocalOrderUpdate(item, action);
}

Requester CDispatchHost::RouteServerOrder(CBaseMsg& msg)
{
    // The main window's orders (and the program's own) go out without a requester id of their
    // own: the connection stamps them with the sending thread, this one.
    if (msg.DestThreadId == 0 || msg.DestThreadId == CDataSocket::GetThreadId())
        return {nullptr, static_cast<CBaseFrame*>(m_Global.m_pMainWnd)};
    const RouteTarget t = m_Global.RouteMsg(msg);
    if (t.kind == RouteTarget::Client)
        return {t.client, nullptr};
    if (t.kind == RouteTarget::Window || t.kind == RouteTarget::Main)
        return {nullptr, t.window};
    return {};
}

bool CDispatchHost::RunRuleReject(RuleDialog which, COrderMsg& order, const Requester& who,
                                  const std::string& openerDateTime)
{
    tvl::dialogs::ConfirmTarget target;
    target.FromSatellite = who.Satellite != nullptr;
    target.Window = target.FromSatellite ? nullptr : RequesterWindow(who);
    target.MainWindow = m_Global.m_pMainWnd;
    auto* satellite = static_cast<CDataSocket*>(who.Satellite);
    target.NotifySatellite = [this, satellite] { m_Global.NotifyClients(15, satellite); };
    const void* window = target.FromSatellite ? nullptr : static_cast<const void*>(who.Window);
    const tvl::dialogs::Resubmit resubmit = [this, satellite, window](COrderMsg& o) {
        // The server fills the routing again.
        o.DestHostName.clear();
        o.DestIp.clear();
        o.DestPort = 0;
        o.DestThreadId = 0;
        COrderSender* sender = m_Global.OrderSender();
        if (!sender) {
            m_Global.WriteLog("Order not sent again: no order gate");
            return;
        }
        sender->SubmitOrder(o, satellite, window, true, nullptr);
    };
    tvl::frames::CFrameList* frames = &m_Global.Frames();
    switch (which) {
    case RuleDialog::ExchangeRule: return tvl::dialogs::HandleExchangeRuleReject(frames, target, order, resubmit);
    case RuleDialog::ThirtySecond:
        return tvl::dialogs::HandleThirtySecondReject(frames, target, order, openerDateTime, resubmit);
    case RuleDialog::Locate: {
        // The trader's default locate broker, as the order-entry settings keep it.
        const CGlobalSettings* settings = m_Global.GlobalSettings();
        return tvl::dialogs::HandleHardToBorrowReject(
            frames, target, order, true,
            settings ? settings->DefLocateBroker : Setting("OES-Misc", "DefLocateBroker", ""), resubmit);
    }
    }
    return false;
}

bool CDispatchHost::DirectorMode() const { return m_Session.m_bDirectorMode; }

void CDispatchHost::SetDirectorMode(bool on)
{
    m_Session.m_bDirectorMode = on;
    m_Global.m_bWaitingForDirector = on;
}

void CDispatchHost::ConnectNextDirector()
{
    m_Global.ConnectNextDirector();
}

void CDispatchHost::StartLoginProcess() { m_Session.StartLogin(); }

void CDispatchHost::Login(bool askAgain) { m_Session.Login(askAgain); }

void CDispatchHost::Disconnect(int logoutCode, int reason, bool resetWindows, const std::string& text)
{
    m_Session.Disconnect(logoutCode, reason, resetWindows, text);
}

void CDispatchHost::ConnectDataSocket(bool useServerList)
{
    // Every order-server connection attempt asks for the account list again once logged in.
    if (m_pHandler) {
        m_pHandler->m_bAccountRequestPending = true;
        m_pHandler->m_bStationConfigReceived = false;
    }
    m_Session.ConnectDataSocket(useServerList);
}

void CDispatchHost::SetOrderServerAddress(const std::string& host, int port)
{
    m_Session.m_strCsHost = host;
    m_Session.m_nCsPort = port;
}

void CDispatchHost::ConnectQuoteServers()
{
    if (m_pHandler) {
        m_pHandler->m_nRegistrationReplies = 0;
        // The chooser picks the quote servers, and later the order server, from the last server
        // list with its probed times.
        if (const CLoginMsg* list = m_pHandler->m_pLastServerList.get()) {
            m_Global.m_LoginServers.clear();
            for (int i = 0; i < list->ServerList.GetCount(); ++i)
                m_Global.m_LoginServers.push_back(*list->ServerList.At(static_cast<std::size_t>(i)));
        }
    }
    m_Session.ConnectQuoteServers();
}

void CDispatchHost::ConnectQuoteSocket(const std::string& host, int port, void* old)
{
    tvl::shell::QuoteServerEntry target;
    target.Host = host;
    target.Port = port;
    m_Session.ConnectQuoteSocket(target, port, m_Global.IsQuoteSocket(old) ? static_cast<CSocketThread*>(old) : nullptr);
}

void CDispatchHost::RedirectQuoteEntry(void* connection, const std::string& host, int port)
{
    const Peer p = PeerOf(connection);
    auto& entries = m_Session.m_QuoteEntries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.Host == p.Host && e.Port == p.Port; });
    if (it == entries.end())
        it = std::find_if(entries.begin(), entries.end(),
                          [&](const auto& e) { return !e.AltHost.empty() && e.AltHost == p.Host && e.AltPort == p.Port; });
    if (it == entries.end())
        return;
    it->AltHost = host;
    it->AltPort = port;
    it->Connected = false;
}

void CDispatchHost::CloseQuoteSocket(void* connection, int)
{
    if (m_Global.IsQuoteSocket(connection))
        m_Session.CloseQuoteSocket(static_cast<CSocketThread*>(connection));
}

int CDispatchHost::FeedOf(const void* connection) const
{
    tvl::shell::CLocalPeers& peers = m_Global.Peers();
    if (!connection)
        return 0;
    return connection == peers.ESignalSocket() ? 1 : connection == peers.SungardSocket() ? 2 : 0;
}

int CDispatchHost::QuoteEntryCount() const { return static_cast<int>(m_Session.m_QuoteEntries.size()); }

void CDispatchHost::OnQuoteServersUp()
{
    // The login waited for the quote servers: the order server is next, as when their wait runs
    // out: in director mode the director's connection gives way to the server list's order server.
    const bool waiting = m_Global.m_bWaitingForQuoteServers;
    m_Session.OnQuoteServersUp();
    if (waiting)
        m_Global.m_bQuoteServersUp = true;
}

void CDispatchHost::StopTimer(int id)
{
    if (m_Global.m_pMainWnd)
        KillTimer(m_Global.m_pMainWnd, static_cast<unsigned>(id));
}

void CDispatchHost::StartTimer(int id, int ms)
{
    if (m_Global.m_pMainWnd)
        SetTimer(m_Global.m_pMainWnd, static_cast<unsigned>(id), static_cast<unsigned>(ms));
}

void CDispatchHost::After(int ms, std::function<void()> then)
{
    QTimer::singleShot(ms, m_pGuard.get(), std::move(then));
}

void CDispatchHost::PostExit()
{
    if (m_Global.m_pMainWnd)
        PostMessage(m_Global.m_pMainWnd, WM_COMMAND, ID_APP_EXIT, 0);
}

void CDispatchHost::SetCloseConfirm(bool on)
{
    if (m_Global.m_pMainWnd)
        m_Global.m_pMainWnd->m_bNormalExit = on;
}

bool CDispatchHost::HasSatellitesAndWindows() const
{
    return !m_Global.ClientSockets().empty() && !m_Global.m_FrameList.empty();
}

void CDispatchHost::SetClosedByServer()
{
    if (m_Global.m_pMainWnd)
        m_Global.m_pMainWnd->m_bForcedExit = true;
}

void CDispatchHost::SetPassword(const std::string& password)
{
    if (m_Global.m_pMainWnd)
        m_Global.m_pMainWnd->m_strPassword = password;
}

void CDispatchHost::SetReplaceLogin(bool on) { m_Session.m_bReplaceLogin = on; }

void CDispatchHost::RememberRefusedOrderServer(const std::string& host, int port)
{
    m_strRefusedCsHost = host;
    m_nRefusedCsPort = port;
}

void CDispatchHost::RememberRefusedQuoteServer(const std::string& host, int port)
{
    m_strRefusedQcsHost = host;
    m_nRefusedQcsPort = port;
}

void CDispatchHost::SetChosenServer(int place, const std::string& host, int port)
{
    if (place < 0 || place >= 6)
        return;
    m_ChosenHost[place] = host;
    m_ChosenPort[place] = port;
}

std::int64_t CDispatchHost::Now() const { return static_cast<std::int64_t>(std::time(nullptr)); }

void CDispatchHost::WriteSpecialValue(const std::string& key, const std::string& value)
{
    WritePrivateProfileString(kSpecialValues, key.c_str(), value.empty() ? nullptr : value.c_str(), kValuesFile);
}

void CDispatchHost::DeleteWorkFile(const std::string& name) { std::remove(tvl::MapPath(name).c_str()); }

void CDispatchHost::SetMainCaption(const std::string& caption)
{
    if (m_Global.m_pMainWnd)
        m_Global.m_pMainWnd->SetCaption(caption);
}

void CDispatchHost::ProveQuoteConnections(const std::string& proof) { m_Session.ProveQuoteConnections(proof); }

bool CDispatchHost::LoginAccepted(const void* connection) const
{
    const CDataSocket* d = DataSocketOf(connection);
    return d != nullptr && d->LoginAccepted;
}

void CDispatchHost::AcceptLogin(void* connection)
{
    if (CDataSocket* d = DataSocketOf(connection))
        d->LoginAccepted = true;
}

void CDispatchHost::SetLoggedIn()
{
    if (CMainFrame* main = m_Global.m_pMainWnd) {
        main->m_nSessionState = 1;
        // The commands and toolbar buttons come back as the panes do: a log-in after a log-off
        // finds them as the first one did.
        main->UpdateCommandStates();
    }
    if (CDataSocket* order = m_Global.GetOrderSocket())
        order->State = SocketStates::Ok;
    // From now on the order server takes more than logins and logouts.
    m_Global.SetLoggedIn(true);
    // A new session knows none of the windows' registrations: they go again.
    m_Global.Requests().ResendRegistrations();
    // The login follow-up starts here on every login, so that a reconnect reloads the day (the
    // station configuration has no handler of its own yet that would ask after it).
    if (m_pHandler)
        m_pHandler->m_bAccountRequestPending = false;
    RequestAccounts(std::string());
}

void CDispatchHost::UpdateIdle()
{
    if (m_Global.m_pMainWnd)
        m_Global.m_pMainWnd->UpdateStatusPanes();
}

void CDispatchHost::SetQuoteProvider(char code) { m_Global.m_cQuoteProvider = code; }

void CDispatchHost::ProbeAddresses(const std::vector<std::string>& addresses, int limitMs,
                                   std::function<void(std::vector<int>)> done)
{
    // One worker per address; the first of "all answered" and the time limit delivers, on the UI
    // thread, once.
    struct Shared {
        std::mutex lock;
        std::vector<int> times;
        int left = 0;
        bool delivered = false;
        bool unavailable = false;  // the station may not send ICMP
    };
    auto shared = std::make_shared<Shared>();
    shared->times.assign(addresses.size(), -1);
    shared->left = static_cast<int>(addresses.size());
    auto deliver = std::make_shared<std::function<void()>>([this, shared, done = std::move(done)] {
        std::vector<int> times;
        bool unavailable = false;
        {
            std::lock_guard<std::mutex> g(shared->lock);
            if (shared->delivered)
                return;
            shared->delivered = true;
            times = shared->times;
            unavailable = shared->unavailable;
        }
        if (unavailable)
            m_Global.WriteLog("RTT probe: this station may not send ICMP echo (net.ipv4.ping_group_range); "
                              "the listed servers count as equally near");
        done(std::move(times));
    });
    QObject* guard = m_pGuard.get();
    if (addresses.empty()) {
        QTimer::singleShot(0, guard, [deliver] { (*deliver)(); });
        return;
    }
    QTimer::singleShot(limitMs, guard, [deliver] { (*deliver)(); });
    QPointer<QObject> target(guard);
    for (std::size_t i = 0; i < addresses.size(); ++i) {
        m_Probes.emplace_back([echo = m_Echo, shared, deliver, target, i, address = addresses[i]] {
            const tvl::net::EchoReply r = echo(address, 0, kEchoTimeoutMs);
            bool last = false;
            {
                std::lock_guard<std::mutex> g(shared->lock);
                if (r.status == tvl::net::EchoReply::Status::Success) {
                    shared->times[i] = r.rttMs;
                } else if (r.status == tvl::net::EchoReply::Status::Unavailable) {
                    shared->times[i] = 0;
                    shared->unavailable = true;
                }
                last = --shared->left == 0;
            }
            if (last && target)
                QMetaObject::invokeMethod(target.data(), [deliver] { (*deliver)(); }, Qt::QueuedConnection);
        });
    }
}

bool CDispatchHost::RunLoginRejectDlg(const CLoginMsg& reply)
{
    CLoginRejectDlg dlg(reply, m_Global.m_pMainWnd);
    return ExecLoginDialog(dlg) == QDialog::Accepted;
}

bool CDispatchHost::RunNewPasswordDlg(const CLoginMsg& reply, std::string& newPassword)
{
    CNewPasswordDlg dlg(reply, m_Global.m_pMainWnd);
    if (ExecLoginDialog(dlg) != QDialog::Accepted)
        return false;
    newPassword = dlg.NewPassword();
    return true;
}

bool CDispatchHost::RunConnectionsDlg(const CLoginMsg& serverList, std::vector<std::string>& results)
{
    std::vector<tvl::login::ServerEntry> servers;
    for (int i = 0; i < serverList.ServerList.GetCount(); ++i) {
        const CLoginServerItem& s = *serverList.ServerList.At(static_cast<std::size_t>(i));
        servers.push_back({s.ServerType, s.Region, s.Ip, s.Port, s.PingTime});
    }
    CLoginConnectionsDlg dlg(servers, tvl::login::NumericHostAddress, m_Global.m_pMainWnd);
    if (ExecLoginDialog(dlg) != QDialog::Accepted)
        return false;
    results.clear();
    for (int group = 0; group < 6; ++group)
        results.push_back(dlg.Result(group));
    return true;
}

void CDispatchHost::Frames(FrameOp op, const CallArgs& a, void* from)
{
    tvl::frames::CFrameList& f = m_Global.Frames();
    switch (op) {
    case FrameOp::GeneralCode9: f.BroadcastGeneralCode9(); break;
    case FrameOp::GeneralCode10: f.BroadcastGeneralCode10(); break;
    case FrameOp::GeneralCode13: f.BroadcastGeneralCode13(); break;
    case FrameOp::MinimizeAll: f.MinimizeAllWindows(); break;
    case FrameOp::RestoreAll: f.RestoreAllWindows(nullptr); break;
    case FrameOp::ActivateLevelOne: f.ActivateLevelOneWindow(); break;
    case FrameOp::StartLinking: f.StartLinking(a.Text1, std::string()); break;
    case FrameOp::StopLinking: f.StopLinking(); break;
    case FrameOp::BroadcastLinkedSymbol:
        f.BroadcastLinkedSymbol(a.Text1, a.Text2, a.Number1, from, nullptr, 0, 0.0, 0);
        break;
    case FrameOp::ActivateNext: {
        int kind = 0;
        if (a.Number1 == 1)
            if (const CDataSocket* d = DataSocketOf(from))
                kind = d->ProcessType;
        f.ActivateNextWindow(from, nullptr, kind, a.Flag);
        break;
    }
    case FrameOp::ActivatePrev: f.ActivatePrevWindow(from, nullptr); break;
    case FrameOp::ActivatePosition: f.ActivatePositionWindow(); break;
    case FrameOp::PostSymbolEvent: f.PostSymbolEvent(a.Number1, a.Text1, a.Text2); break;
    case FrameOp::NotifyLinkGroup: f.NotifyLinkGroup(from, nullptr, a.Text1); break;
    case FrameOp::ClaimFocus: f.ClaimFocusWindow(from, nullptr); break;
    case FrameOp::FlashNextLinked: f.FlashNextLinkedWindow(a.Number1, from, nullptr); break;
    case FrameOp::ActivateWindow:
        // A window id no live window holds brings the main window forward.
        f.ActivateWindow(tvl::frames::WindowIds().Find(static_cast<std::uint32_t>(a.Number1)));
        break;
    case FrameOp::GeneralCode90000: f.BroadcastGeneralCode90000(a.Text1); break;
    case FrameOp::GeneralCode90016: f.BroadcastGeneralCode90016(a.Text1); break;
    case FrameOp::UpdateAllCaptions: f.UpdateAllCaptions(); break;
    case FrameOp::ShowSecondToolbar:
        if (m_Global.m_pMainWnd)
            m_Global.m_pMainWnd->ShowSecondToolbar(true);
        break;
    case FrameOp::ShowWindowsMenu:
        if (m_Global.m_pMainWnd)
            m_Global.m_pMainWnd->ShowWindowsMenu(nullptr);
        break;
    }
}

// The login and every identified satellite: the server learns the kind is open; a saved-window
// replay that started that program goes on.
void CDispatchHost::ReportWindowOpened(int kind) { m_Global.Windows().Opener().OnSatelliteIdentified(kind); }

// A satellite answered a layout change (code 28); the last answer completes the change.
void CDispatchHost::LayoutChangeAnswered() { m_Global.Windows().Layouts().OnSatelliteLayoutAnswer(); }

void CDispatchHost::Open(OpenOp op, const CallArgs& args) { tvl::shell::OpenFromMessage(m_Global.Windows().Opener(), op, args); }

bool CDispatchHost::MainLinkGroup(int& group, std::string& text1, std::string& text2)
{
    // While the windows are being linked, a satellite that arrives joins in with the main
    // window's link group (a free one when it has none yet) and the two link texts.
    tvl::frames::CFrameList& frames = m_Global.Frames();
    if (!frames.m_bLinkingMode)
        return false;
    if (frames.m_nLinkingGroup <= 0 && m_Global.m_pMainWnd)
        frames.m_nLinkingGroup = m_Global.m_pMainWnd->GetFreeLinkGroup();
    group = frames.m_nLinkingGroup;
    text1 = frames.m_strLinkText1;
    text2 = frames.m_strLinkText2;
    return true;
}

CSocketData* CDispatchHost::SatelliteData(void* connection) const
{
    for (const auto& s : m_Global.ClientSockets())
        if (s && s.get() == connection)
            return SocketDataOf(*s);
    return nullptr;
}

void CDispatchHost::JoinLinkGroup(void* connection, int group)
{
    if (CSocketData* data = SatelliteData(connection))
        data->LinkGroup = group;
    if (m_Global.m_pMainWnd)
        m_Global.m_pMainWnd->m_ReservedLinkGroups[group] = 0;
}

void CDispatchHost::SetClientFlag(void* connection, bool on)
{
    if (CSocketData* data = SatelliteData(connection))
        data->TabStop = on;
}

std::string CDispatchHost::ReservedLinkGroupsText() const
{
    return m_Global.m_pMainWnd ? m_Global.m_pMainWnd->GetReservedLinkGroupsText() : std::string();
}

int CDispatchHost::LookupAcctSymbolValue(const std::string& symbol, const std::string& account, char instrument)
{
    return tvl::shell::LookupAcctSymbolValue(m_Global.ClientCache(), symbol, account, instrument);
}

std::string CDispatchHost::BuildGeneralReply(int code, const std::string& symbol)
{
    return tvl::shell::BuildGeneralReply(m_Global.ClientCache(), code, symbol);
}

void* CDispatchHost::AddLogRecord(CBaseMsg& msg)
{
    CBaseCache* cache = m_Global.ClientCache();
    auto* log = dynamic_cast<CLogMsg*>(&msg);
    if (!cache || !log) {
        Stub("AddLogRecord");
        return nullptr;
    }
    return cache->UpdateLogItem(*log);
}

// The trader's choice lives in the settings store (the settings sheet writes it there).
bool CDispatchHost::AlertBoxOn() const
{
    const CGlobalSettings* g = m_Global.GlobalSettings();
    return g ? g->AlertBox : false;
}

bool CDispatchHost::PriceChangeBoxOn() const
{
    const CGlobalSettings* g = m_Global.GlobalSettings();
    return g ? g->PriceChangeBox : true;
}

// ---- orders, trades, accounts and positions ------------------------------------------------

CBaseCache* CDispatchHost::Cache() { return m_Global.ClientCache(); }

void CDispatchHost::CancelOrdersForClient(int code, CBaseMsg& msg, void* connection)
{
    auto* g = dynamic_cast<CGeneralMsg*>(&msg);
    CBaseCache* cache = Cache();
    // The cache picks its filter by the message's code, which is the one dispatched on.
    if (g && cache && g->Action == code)
        cache->OnCancelOrdersRequest(*g, connection);
}

void CDispatchHost::SetOrderTriggerPrice(int recordId, char cls, double price)
{
    CBaseCache* cache = Cache();
    tvl::cache::OrderMap* orders = cache ? cache->GetOrderMap(cls) : nullptr;
    if (!orders)
        return;
    for (auto& [key, item] : *orders)
        if (item && item->RecordId == recordId) {
            item->TriggerPrice = price;
            return;
        }
}

void CDispatchHost::CancelAllOrdersForClient(void* connection)
{
    if (CBaseCache* cache = Cache())
        cache->OnCancelAllRequest(CGeneralMsg(), connection);
}

void CDispatchHost::DisconnectCleanup(void* connection)
{
    if (CBaseCache* cache = Cache())
        cache->CancelSwipeOrders(connection, nullptr, true);
}

void CDispatchHost::OnMsgReceived(CBaseMsg& msg, void* connection)
{
    if (static_cast<MsgTypes>(msg.MsgType) == MsgTypes::StationConfigMsg && LinkOf(connection) == tvl::dispatch::Link::OrderServer)
        OnStationConfig(msg);
    if (static_cast<MsgTypes>(msg.MsgType) == MsgTypes::StationUpdateMsg && LinkOf(connection) == tvl::dispatch::Link::OrderServer)
        OnStationUpdate(msg);
    // A level 1 quote reply fills the cache's quote records before any window sees it.
    if (static_cast<MsgTypes>(msg.MsgType) == MsgTypes::QuoteRplyMsg)
        if (auto* reply = dynamic_cast<CQuoteRplyMsg*>(&msg); reply && reply->Level == 1 &&
            reply->TimeSalesType != 'T' && reply->TimeSalesType != 'Q')
            StoreQuoteReply(*reply, connection);
    m_Global.OnMsgReceived(&msg, connection);
}

bool CDispatchHost::CheckSymbolLimit(CBaseMsg& request, void*)
{
    // A satellite is no window of ours: a refusal shows over the main window.
    if (auto* rqst = dynamic_cast<CQuoteRqstMsg*>(&request))
        m_Global.CheckSymbolLimit(*rqst, nullptr);
    return true; // the symbols over the limit are taken out; the rest go on
}

bool CDispatchHost::IsCurrencyPairSymbol(const std::string& sym) const
{
    return m_Global.CGlobalCore::IsCurrencyPair(sym, false);
}

bool CDispatchHost::IsFuturesSymbol(const std::string& sym) const { return m_Global.IsFuturesSymbol(sym, false); }

bool CDispatchHost::IsInternationalSymbol(const std::string& sym) const
{
    return m_Global.CGlobalCore::IsInternationalSymbol(sym, false);
}

void CDispatchHost::FlushQuoteRequest(CBaseMsg& request)
{
    auto* rqst = dynamic_cast<CQuoteRqstMsg*>(&request);
    if (!rqst || rqst->SymList.empty())
        return;
    m_Global.ConvertForServer(rqst);
    // At most 100 symbols a message, each batch under the request's own object and requester.
    constexpr std::size_t kBatch = 100;
    const std::vector<std::string> symbols = rqst->SymList;
    for (std::size_t at = 0; at < symbols.size(); at += kBatch) {
        rqst->SymList.assign(symbols.begin() + static_cast<std::ptrdiff_t>(at),
                             symbols.begin() + static_cast<std::ptrdiff_t>(std::min(symbols.size(), at + kBatch)));
        m_Global.Requests().FlushQuoteRequest(*rqst, false);
    }
}

CQuoteItem* CDispatchHost::FindQuoteRecord(const std::string& sym, char source)
{
    CBaseCache* cache = Cache();
    return cache ? cache->FindStreamedQuote(sym, source) : nullptr;
}

void CDispatchHost::UpdateQuoteRecord(CQuoteItem& record, CQuoteMsg& quote, bool entitled)
{
    // The record is the one FindQuoteRecord gave for the quote's key: not looked up again.
    if (CBaseCache* cache = Cache())
        cache->ApplyQuoteMsgTo(static_cast<CQuoteInfo&>(record), quote, std::string(), entitled);
}

bool CDispatchHost::ReleaseQuoteRecord(const std::string& sym, char source)
{
    CBaseCache* cache = Cache();
    CQuoteInfo* record = cache ? cache->FindStreamedQuote(sym, source) : nullptr;
    if (record == nullptr)
        return false;
    record->Subscribed = false;
    return true;
}

void CDispatchHost::BroadcastQuoteStateChanged() { m_Global.Frames().BroadcastQuoteStateChanged(); }

void CDispatchHost::StoreQuoteReply(CBaseMsg& msg, void* connection)
{
    // The records are filled before any window or satellite hears of the reply.
    auto* reply = dynamic_cast<CQuoteRplyMsg*>(&msg);
    CBaseCache* cache = Cache();
    if (reply == nullptr || cache == nullptr)
        return;
    // A new record changes what the windows may show: they hear of it, unless the currency
    // conversion is on (its own requests bring the records it needs).
    if (cache->ApplyQuoteReply(*reply, connection) && !cache->Host().CurrencyConversion())
        BroadcastQuoteStateChanged();
    cache->ApplyQuoteToWaitingPositions();
    // An addressed option list is kept, so that a later request for it is answered at once.
    constexpr int kOptionList = 0x2;
    if (reply->DestThreadId != 0 && (reply->SpecialInst & kOptionList))
        cache->StoreOptionList(*reply);
}

tvl::dispatch::Requester CDispatchHost::RouteReply(CBaseMsg& reply)
{
    // A quote object's reply is the automation service's: it registers the object's keys itself.
    if (m_Global.m_pAutomation && m_Global.m_pAutomation->TakeQuoteReply(reply))
        return {};
    const RouteTarget t = m_Global.RouteMsg(reply);
    tvl::dispatch::Requester who;
    if (t.kind == RouteTarget::Client)
        who.Satellite = t.client;
    else if (t.kind == RouteTarget::Window || t.kind == RouteTarget::Main)
        who.Window = t.window;
    who.Main = t.kind == RouteTarget::Main;
    return who;
}

void CDispatchHost::RegisterWindowKey(const std::string& key, int type, void* window)
{
    auto* frame = static_cast<CBaseFrame*>(window);
    const bool known = frame == static_cast<CBaseFrame*>(m_Global.m_pMainWnd) ||
                       std::find(m_Global.m_FrameList.begin(), m_Global.m_FrameList.end(), frame) !=
                           m_Global.m_FrameList.end();
    if (frame != nullptr && known)
        m_Global.RegTable().Register(key, static_cast<MsgTypes>(type), frame);
}

void CDispatchHost::StoreDepthReply(CBaseMsg& msg)
{
    auto* reply = dynamic_cast<CQuoteRplyMsg*>(&msg);
    if (CBaseCache* cache = Cache(); cache != nullptr && reply != nullptr)
        cache->ApplyQuoteReplyToBook(*reply);
}

void CDispatchHost::ApplyDepthQuote(CQuoteMsg& quote)
{
    if (CBaseCache* cache = Cache())
        cache->ApplyQuoteToBook(quote);
}

void CDispatchHost::OnQuoteKeyReady(const std::string& key)
{
    // The main window's subscription stands: the record is asked for again after a reconnect,
    // and positions that waited for it join their group.
    CBaseCache* cache = Cache();
    if (cache == nullptr)
        return;
    const auto at = key.find('@');
    const char source = at == std::string::npos || at + 1 >= key.size() ? '*' : key[at + 1];
    if (CQuoteInfo* record = cache->FindStreamedQuote(key.substr(0, at), source))
        record->Subscribed = true;
    cache->ApplyQuoteToWaitingPositions();
    // The swipes that waited for this symbol's quote or book try their slice now.
    cache->ResumeSwipeOrders(cache->SwipeSymbolKey(key.substr(0, at), source == 'O' ? 'O' : 'E'));
}

void CDispatchHost::RequestQuotes(void* window, CBaseMsg& reply)
{
    auto* frame = static_cast<CBaseFrame*>(window);
    if (frame != nullptr && m_Global.IsOpenFrame(frame))
        frame->RequestQuotes(static_cast<int>(reply.MsgType));
}

void CDispatchHost::StoreBookReply(CBaseMsg& msg, bool perOrder)
{
    auto* reply = dynamic_cast<CBookRplyMsg*>(&msg);
    if (CBaseCache* cache = Cache(); cache != nullptr && reply != nullptr)
        cache->ApplyBookReply(*reply, perOrder);
}

bool CDispatchHost::IsOptionSymbol(const std::string& sym) const
{
    // The option form: the root, blanks, then expiry, right and strike ("IBM   C150").
    const auto blank = sym.find(' ');
    return blank != std::string::npos && blank > 0 && sym.find_first_not_of(' ', blank) != std::string::npos;
}

void CDispatchHost::ApplyBookUpdate(CBaseMsg& msg)
{
    auto* update = dynamic_cast<CBookUpdateMsg*>(&msg);
    if (CBaseCache* cache = Cache(); cache != nullptr && update != nullptr)
        cache->ApplyBookUpdate(*update);
}

bool CDispatchHost::WindowsHold(const std::string& object) const
{
    return m_Global.RegTable().ContainsKey(object);
}

void CDispatchHost::OnStationConfig(CBaseMsg& msg)
{
    auto* cfg = dynamic_cast<CStationConfigMsg*>(&msg);
    std::unique_ptr<CStationConfigMsg> decoded;
    if (!cfg) {
        decoded = std::make_unique<CStationConfigMsg>(&msg);
        if (!decoded->TvlDecode(nullptr))
            return;
        cfg = decoded.get();
    }
    // The station's permission words and limits; the accounts follow once both the login and
    // the configuration are in.
    m_Global.m_StationCfg.LoadFromStationConfig(*cfg);
    if (CBaseCache* cache = m_Global.ClientCache())
        cache->SetStationConfigItems(*cfg);
    if (m_Global.m_pMainWnd)
        m_Global.m_pMainWnd->OnStationConfigLoaded();
    // The ladder-layout bit may have changed: the open ladders reopen in the other layout.
    m_Global.RebuildPriceLadders();
    // The permission for several copies may have changed with the configuration.
    CheckMultipleInstances((m_Global.m_StationCfg.Features[3] & 0x200u) != 0);
    // The SunGard side follows the station's markets, and a DDE program the station may no longer
    // use is told to end.
    m_Global.Peers().StartSungardFeed();
    m_Global.Peers().TellDdeServer();
    if (!m_pHandler)
        return;
    m_pHandler->m_bStationConfigReceived = true;
    if (m_Global.IsLoggedIn() && m_pHandler->m_bAccountRequestPending) {
        m_pHandler->m_bAccountRequestPending = false;
        RequestAccounts(std::string());
    }
}

void CDispatchHost::OnStationUpdate(CBaseMsg& msg)
{
    auto* update = dynamic_cast<CStationMaintRqstMsg*>(&msg);
    std::unique_ptr<CStationMaintRqstMsg> decoded;
    if (!update) {
        decoded = std::make_unique<CStationMaintRqstMsg>(&msg);
        if (!decoded->TvlDecode(nullptr))
            return;
        update = decoded.get();
    }
    // Only the trader's own station changes what this station may do.
    if (update->Station == m_Global.m_strTraderId) {
        m_Global.m_bAllowAcctMaint = update->AllowAcctMaint;
        m_Global.m_StationCfg.LoadFromStationItem(*update);
        m_Global.RebuildPriceLadders();
        CheckMultipleInstances((m_Global.m_StationCfg.Features[3] & 0x200u) != 0);
    }
    // The station windows hear of every station's change.
    for (CBaseFrame* frame : std::vector<CBaseFrame*>(m_Global.m_FrameList))
        if (frame && frame->GetWindowKind() == 110)
            frame->OnSubscribedData(update, nullptr);
}

void CDispatchHost::RequestAccounts(const std::string& lastAcct)
{
    // The trader's accounts a page at a time, from after the last account of the previous page;
    // the first page is a step of the login progress.
    constexpr unsigned kIdsRequestingAccounts = 6632;
    if (lastAcct.empty())
        m_Global.AddLoginProgress(LoadResString(kIdsRequestingAccounts), false);
    // The station's own accounts: the request's Object defaults to the station's key ("<id>-S"),
    // and the page size is the server's.
    CAcctRqstMsg rqst;
    rqst.Station = m_Global.m_strTraderId;
    rqst.LastAcct = lastAcct;
    rqst.Flags = 0x1;
    // No requester id: the reply goes to the account handler.
    if (m_Global.StampForServer(rqst))
        m_Global.SendToServer(rqst);
}

std::string CDispatchHost::Setting(const std::string& section, const std::string& key, const std::string& def) const
{
    // A key of the settings store lives in the file the store keeps it in (the notification cues
    // follow the layout, in the current settings file); any other is one of the global file.
    const char* file = CGlobalSettings::FileOfSetting(section.c_str(), key.c_str());
    return GetPrivateProfileString(section.c_str(), key.c_str(), def.c_str(), file);
}

void CDispatchHost::CheckScannerAlerts(CBaseMsg& alert)
{
    CBaseCache* cache = Cache();
    if (auto* a = dynamic_cast<CAlert2Msg*>(&alert); a != nullptr && cache != nullptr)
        cache->CheckScannerAlerts(*a);
}

void CDispatchHost::BroadcastMdxUpdate(const std::string& object)
{
    std::string code = object;
    m_Global.Frames().BroadcastMdxUpdate(&code);
}

void CDispatchHost::ShowSymbolLookupReply(CBaseMsg& reply)
{
    auto* lookup = dynamic_cast<CSymLookupRplyMsg*>(&reply);
    if (lookup != nullptr && m_Global.m_pMainWnd != nullptr)
        m_Global.m_pMainWnd->ShowSymbolLookupReply(*lookup);
}

void CDispatchHost::Beep() { QApplication::beep(); }

void CDispatchHost::CheckMultipleInstances(bool severalAllowed)
{
    // The process's one instance lock. Copies of one installation share its working folder and
    // its settings files, so the lock lives there; a lock whose process has ended does not count.
    static std::unique_ptr<QLockFile> held;
    held.reset(); // this process's own earlier lock does not count
    const QString path = QDir::current().absoluteFilePath("$TvlInstance.lock");
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        // It names the process and the host: the user's alone, as the folder's other files are.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        held = std::move(lock);
        return;
    }
    if (severalAllowed)
        return;
    m_Global.WriteLog("Another copy of the program is running: exit");
    SetCloseConfirm(false);
    PostExit();
}

bool CDispatchHost::TakePasswordChangeAnswer(void* connection) { return m_Session.TakePasswordChangeAnswer(connection); }

void CDispatchHost::RunChangePassword()
{
    if (m_Global.m_pMainWnd)
        m_Global.m_pMainWnd->OnCommand(33393);
}

void CDispatchHost::PlaySound(const std::string& wavFile)
{
    // The program's one sound player: the file, or a beep when it cannot be played.
    RejectWarningSettings cue;
    cue.Sound = true;
    cue.WavFile = wavFile;
    PlayRejectWarning(cue);
}

void CDispatchHost::BroadcastListComplete(bool orders, char cls)
{
    // Every window hears of the complete list with its class.
    char value = cls;
    if (orders)
        m_Global.Frames().BroadcastOrderListReply(&value);
    else
        m_Global.Frames().BroadcastTradeListReply(&value);
}

void CDispatchHost::RegisterAccountEvents(bool registering) { tvl::shell::RegisterAccountEvents(m_Global, registering); }

void CDispatchHost::RequestAccountGroups()
{
    // The server answers with the accounts' back-office groups, and that reply runs the follow-up;
    // with nobody to ask it runs now, so the login never waits for an answer that cannot come.
    CAcctRqstMsg rqst;
    rqst.Station = m_Global.m_strTraderId;
    rqst.Flags = 0x2;
    if (m_Global.StampForServer(rqst) && m_Global.SendToServer(rqst))
        return;
    if (m_pHandler != nullptr)
        m_pHandler->OnAccountsLoaded();
}

void CDispatchHost::AccountsLoaded()
{
    // The order and trade lists marked as wanted are asked for by the main window's timer 13; the
    // position refresh is the work of its timers 5 and 6. A trader's station pages no lists.
    if (m_LoginState.StationType != 'T' && m_Global.m_pMainWnd)
        SetTimer(m_Global.m_pMainWnd, tvl::shell::kTimerWantedLists, tvl::shell::kWantedListsMs);
}

void CDispatchHost::PositionsLoaded() { m_Global.OnSessionReady(); }

int CDispatchHost::SessionState() const { return m_Global.m_pMainWnd ? m_Global.m_pMainWnd->m_nSessionState : 0; }
bool CDispatchHost::MainBlinking() const { return m_Global.m_pMainWnd && m_Global.m_pMainWnd->m_bBlinking; }
void CDispatchHost::SetMainBlinking(bool on)
{
    if (m_Global.m_pMainWnd)
        m_Global.m_pMainWnd->m_bBlinking = on;
}

void CDispatchHost::BroadcastAcctReply() { m_Global.Frames().BroadcastAcctReply(); }

void CDispatchHost::BroadcastCacheRebuilt() { m_Global.Frames().BroadcastCacheRebuilt(); }

bool CDispatchHost::LoadDestInfo(const CPropDestListRplyMsg& reply)
{
    CGlobalSettings* settings = m_Global.GlobalSettings();
    return settings == nullptr || settings->LoadDestInfo(reply);
}

void CDispatchHost::InsertDestination(std::unique_ptr<CPropDestItemEx> item, bool sorted)
{
    if (CGlobalSettings* settings = m_Global.GlobalSettings())
        settings->InsertDestItem(std::move(item), sorted);
    else
        IDispatchHost::InsertDestination(std::move(item), sorted);
}

void CDispatchHost::RebuildDestinationTables()
{
    if (CGlobalSettings* settings = m_Global.GlobalSettings())
        settings->RebuildDestinationTables();
}

void CDispatchHost::BroadcastPropDestList() { m_Global.Frames().BroadcastPropDestList(); }

void CDispatchHost::BroadcastInterestRates() { m_Global.Frames().BroadcastInterestRates(); }

bool CDispatchHost::SendToQuoteServer(const std::string& object, CBaseMsg& msg)
{
    return m_Global.SendToQuoteServer(msg, object, 0, true);
}

bool CDispatchHost::FuturesListsWanted() const
{
    return m_Global.IsFuturesEnabled() && !m_Session.m_bESignalMode;
}

int CDispatchHost::FuturesReplies() const { return m_Global.Frames().m_nFuturesReplies; }

void CDispatchHost::SetFuturesReplies(int count) { m_Global.Frames().m_nFuturesReplies = count; }

void CDispatchHost::EndFuturesWait() { m_Global.Frames().OnFuturesSymbolsLoaded(); }

void CDispatchHost::ApplyMenuPermissions()
{
    if (m_Global.m_pMainWnd)
        m_Global.m_pMainWnd->ApplyMenuPermissions();
}

void CDispatchHost::ApplyAcctUpdate(CAcctItem& record, const CAcctMaintRqstMsg& update)
{
    m_Global.AcctMaintToItem(&record, &update);
}

bool CDispatchHost::HasAcctObjects() const
{
    return m_Global.m_pAutomation && m_Global.m_pAutomation->HasAcctObjects();
}

void CDispatchHost::QueueAcctUpdateEvent(const CAcctMaintRqstMsg& update)
{
    if (m_Global.m_pAutomation)
        m_Global.m_pAutomation->QueueAcctUpdate(update);
}

bool CDispatchHost::AutomationHolds(const std::string& key) const
{
    return m_Global.m_pAutomation && m_Global.m_pAutomation->HoldsKey(key);
}

bool CDispatchHost::AutomationWatchesBook(const std::string& sym, const std::string& market) const
{
    return m_Global.m_pAutomation && m_Global.m_pAutomation->WatchesBook(sym, market);
}

void CDispatchHost::QueueMarketEvent(MarketEvent kind, CBaseMsg& msg)
{
    if (m_Global.m_pAutomation)
        m_Global.m_pAutomation->QueueMarketEvent(static_cast<CAutomationHost::Market>(kind), msg);
}

bool CDispatchHost::PositionEventsEnabled() const
{
    return m_Global.m_pAutomation && m_Global.m_pAutomation->PositionUpdatesOn();
}

int CDispatchHost::PositionObjectCount() const
{
    return m_Global.m_pAutomation ? m_Global.m_pAutomation->PositionObjectCount() : 0;
}

void CDispatchHost::QueuePositionEvent(const CPositionMsg& msg, bool fromList, bool last)
{
    if (m_Global.m_pAutomation)
        m_Global.m_pAutomation->QueuePositionEvent(msg, fromList, last);
}

void CDispatchHost::QueueAutomationEvent(int kind, CBaseMsg& msg)
{
    if (m_Global.m_pAutomation)
        m_Global.m_pAutomation->QueueMessageEvent(kind, msg);
}
