// The login road: credentials, the order-server connection with its port band and TLS, the quote
// connections of the command line, the connection notifications and Disconnect.
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/shell/LoginDialogRun.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/factory/MsgFactory.h"
#include "FrontEnd/Zari/login/LoginDlg.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/control/LoginMsg.h"
#include "msg/control/LogoutMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"
#include "platform/core/SecretWipe.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/Timers.h"

#include <algorithm>
#include <set>

using namespace tvl::shell;

namespace {
constexpr unsigned kIdsQuoteConnecting = 6634, kIdsDirectorConnecting = 6635, kIdsOrderConnecting = 6636,
                   kIdsDisconnected = 6637, kIdsQuoteConnected = 6638, kIdsLoginHeading = 6639,
                   kIdsLoggingIn = 6640, kIdsDirectorConnected = 6669, kIdsOrderConnected = 6670;
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
constexpr long kConnectEvents = 1 | 2 | 32; // read, write, close
constexpr int kSocketBufferBytes = 0x200000;
// The order server's stall deadlines ([OrderServer] of the global file may set others): a frame
// begun goes no longer than 15 s without a byte, and a ping is answered within 15 s (pings go every 20 s).
// A quote server has the same deadlines ([QuoteServer] FrameDeadlineMs and PingAnswerMs).
constexpr int kFrameDeadlineMs = 15000, kPingAnswerMs = 15000;
} // namespace

CSession::CSession(CGlobal& global) : m_Global(global)
{
    m_AskCredentials = [this](std::string& traderId, std::string& password, bool& replace) {
        CLoginDlg dlg(m_Global.m_strAppTitle, traderId, m_Global.m_pMainWnd);
        // Asked again after a refusal, under the login progress.
        const bool ok = ExecLoginDialog(dlg) == QDialog::Accepted;
        if (ok) {
            traderId = dlg.TraderId();
            password = dlg.Password();
            replace = dlg.ReplaceLogin();
        }
        // The dialog's copies go before its memory does.
        dlg.WipePassword();
        return ok;
    };
}

bool CSession::StartLogin()
{
    m_Global.WriteLog("--- StartLoginProcess ---");
    const CTvCmdLineInfo& cmd = m_Global.m_CmdInfo;
    if (m_Global.m_strTraderId.empty())
        m_Global.m_strTraderId = cmd.m_strPid;
    m_bTlsSession = false;
    if (!cmd.m_bServerParams) {
        m_bDirectorMode = true;
        m_Global.m_bWaitingForDirector = true;
        // The store reads the list and says why when there is none (the program then closes).
        CGlobalSettings* store = m_Global.GlobalSettings();
        if (store == nullptr)
            return false;
        store->m_nDirectorTries = 0;
        if (!store->LoadDirectorList() || !store->NextDirectorEntry())
            return false;
        TakeDirector(*store);
        Login(false);
        return true;
    }
    m_bDirectorMode = false;
    m_strCsHost = cmd.m_strServerIP;
    m_nCsPort = cmd.m_nServerPort;
    Login(false);
    return true;
}

int CSession::Login(bool askAgain)
{
    CMainFrame* main = m_Global.m_pMainWnd;
    if (!main)
        return 0;
    if (main->m_strPassword.empty() || askAgain) {
        std::string& typed = m_Global.m_CmdInfo.m_strPassword;
        if (!m_Global.m_strTraderId.empty() && !typed.empty() && !askAgain) {
            // The session's copy is the only one kept.
            main->m_strPassword = typed;
            tvl::WipeSecret(typed);
        } else {
            std::string id = m_Global.m_strTraderId, password;
            bool replace = false;
            if (!m_AskCredentials || !m_AskCredentials(id, password, replace)) {
                tvl::WipeSecret(password);
                main->m_bNormalExit = !m_Global.ClientSockets().empty() && !m_Global.m_FrameList.empty();
                PostMessage(main, WM_COMMAND, ID_APP_EXIT, 0);
                return 0;
            }
            m_Global.m_strTraderId = id;
            m_Global.WriteLog(Format("PID:%s", id.c_str()));
            if (m_Global.m_strFirstTraderId.empty())
                m_Global.m_strFirstTraderId = id;
            m_bReplaceLogin = replace;
            main->m_strPassword = password;
            tvl::WipeSecret(password);
        }
    }
    m_Global.ShowLoginProgress(LoadResString(kIdsLoginHeading));
    m_Global.AddLoginProgress(LoadResString(kIdsLoggingIn), false);
    if (m_bESignalMode) {
        m_Global.m_cQuoteProvider = 'E';
        WritePrivateProfileString("SpecialValues", "SolidState", nullptr, ".\\$TvlValues.ini");
        WritePrivateProfileString("SpecialValues", "QuoteProvider", "E", ".\\$TvlValues.ini");
    }
    if (m_Global.m_CmdInfo.m_bServerParams)
        return ConnectQuoteServers() ? 1 : 0;
    Disconnect(9, -1, false, std::string());
    ConnectDataSocket(false);
    return 0;
}

void CSession::ConnectDataSocket(bool useServerList)
{
    CMainFrame* main = m_Global.m_pMainWnd;
    if (m_Global.GetOrderSocket() || !main)
        return;
    KillTimer(main, kTimerLogin);
    SetTimer(main, kTimerLogin, kLoginMs);
    m_LoginTimerSet = std::chrono::steady_clock::now();
    if (useServerList) {
        std::string host;
        int port = 0;
        m_Global.m_NotedOrderServer = {};
        if (m_Global.ChooseServer("CS", "", host, port)) {
            m_strCsHost = host;
            m_nCsPort = port;
        } else {
            m_strCsHost.clear();
            m_nCsPort = 0;
        }
    }
    if (m_strCsHost.empty() || m_nCsPort <= 0) {
        m_Global.WriteLog("Missing CS connection parameters");
        m_Global.AddLoginProgress("Missing CS connection parameters", false);
        return;
    }
    // The band follows the station's feature word as the director's server list set it.
    const unsigned features4 = m_nFeatures4 | m_Global.m_StationCfg.Features[3];
    const int port =
        OrderServerPort(m_nCsPort, m_Global.m_CmdInfo.m_bServerParams, m_bDirectorMode, features4, m_bTlsSession);
    if (m_bDirectorMode)
        m_bTlsSession = UsesTls(port);
    else if (!KeepsTls(port))
        return; // timer 1 starts the login over
    m_Global.WriteLog(Format("ConnectDataSocket(%s:%u)", m_strCsHost.c_str(), static_cast<unsigned>(port)));
    m_Global.AddLoginProgress(LoadResString(m_bDirectorMode ? kIdsDirectorConnecting : kIdsOrderConnecting), false);
    auto socket = std::make_unique<CDataSocket>(main, false, false);
    if (!socket->Create())
        return;
    socket->Socket().SetReceiveBuffer(kSocketBufferBytes);
    socket->Socket().SetSendBuffer(kSocketBufferBytes);
    socket->State = SocketStates::ConnectPending;
    // The order server's frames become their classes as they are cut, on this thread.
    socket->ReceiveAsClasses = {&tvl::zari::NewOfReceivedType, &tvl::zari::DecodeAsReceivedType};
    // A server that stops within a frame, or answers no ping, has gone: the connection is dropped
    // and the login starts over, as after a broken connection.
    socket->SetStallDeadlines(GetPrivateProfileInt("OrderServer", "FrameDeadlineMs", kFrameDeadlineMs, tvl::settings::kGlobalIni),
                              GetPrivateProfileInt("OrderServer", "PingAnswerMs", kPingAnswerMs, tvl::settings::kGlobalIni));
    if (!socket->Connect(m_strCsHost, port))
        return; // refused at once: timer 1 starts over
    m_Global.SetOrderSocket(std::move(socket));
}

void CSession::SendLogin(CDataSocket& connection, const std::string& newPassword)
{
    LoginParams p;
    p.TraderId = m_Global.m_strTraderId;
    p.Password = m_Global.m_pMainWnd ? m_Global.m_pMainWnd->m_strPassword : std::string();
    p.NewPassword = newPassword;
    p.LocalHostName = connection.LocalHostName;
    p.LocalIp = connection.LocalIp;
    p.LocalPort = connection.LocalPort;
    p.QuoteProvider = m_Global.m_cQuoteProvider;
    for (const auto& q : m_Global.QuoteSockets())
        p.QuoteServerAddresses.push_back(q->m_ServerIp.empty() ? q->m_Host : q->m_ServerIp);
    p.ReplaceLogin = m_bReplaceLogin;
    p.DirectorMode = m_bDirectorMode;
    p.ESignalMode = m_bESignalMode;
    p.LanguageCode = m_Global.m_strLanguage;
    CLoginMsg msg;
    FillLoginMsg(msg, p);
    connection.SetSourceInfo(msg);
    std::string text;
    if (msg.TvlEncode(text) && !text.empty() && (text[0] != ' ' || msg.TvlFinalEncode(text)))
        connection.Send(text.data(), static_cast<int>(text.size()), false);
    // The password stays only in the session's copy: the encoded frame, the message and the
    // parameters are wiped once it is sent.
    tvl::WipeSecret(text);
    tvl::WipeSecret(msg.Password);
    tvl::WipeSecret(p.Password);
    tvl::WipeSecret(p.NewPassword);
    if (!newPassword.empty())
        m_pPasswordChangeOn = &connection;
}

bool CSession::TakePasswordChangeAnswer(void* connection)
{
    const bool asked = connection && connection == m_pPasswordChangeOn && connection == m_Global.GetOrderSocket();
    if (asked)
        m_pPasswordChangeOn = nullptr;
    return asked;
}

void CSession::OnConnected(void* connection, int error)
{
    CDataSocket* order = m_Global.GetOrderSocket();
    if (order && connection == order) {
        if (error != 0) {
            if (m_bDirectorMode && m_Global.m_bWaitingForDirector)
                ConnectNextDirector();
            else
                Disconnect(13, -1, false, std::string());
            return;
        }
        order->Socket().SetNoDelay(true);
        order->AsyncSelect(kConnectEvents);
        order->State = SocketStates::Connected;
        // The handshake runs from the socket's notifications; the login waits, queued, until the
        // server's certificate has been verified. It ends before timer 1 starts the login over, so
        // a peer that never answers is reported as such.
        const auto sinceLogin = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - m_LoginTimerSet);
        if (UsesTls(order->PeerPort) && !order->BeginSsl(nullptr, HandshakeTimeLeftMs(sinceLogin.count()))) {
            RefuseWithoutTls(*order);
            return;
        }
        m_Global.WriteLog(Format("%s connected(%s:%d)", m_bDirectorMode ? "KVDR" : "CS", order->PeerIp.c_str(),
                                 order->PeerPort));
        m_Global.AddLoginProgress(LoadResString(m_bDirectorMode ? kIdsDirectorConnected : kIdsOrderConnected), true);
        SendLogin(*order, std::string());
        return;
    }
    if (!m_Global.IsQuoteSocket(connection))
        return; // the feed bridges identify themselves first; nothing is sent on their connect
    auto* quote = static_cast<CSocketThread*>(connection);
    if (error != 0) {
        CloseQuoteSocket(quote);
        return;
    }
    if (QuoteServerEntry* entry = EntryOf(*quote))
        entry->Connected = true;
    m_Global.WriteLog(Format("QCS connected(%s:%d)", quote->m_Host.c_str(), quote->m_Port));
    m_Global.AddLoginProgress(LoadResString(kIdsQuoteConnected), true);
    SendQuoteIdentify(*quote);
}

void CSession::SendQuoteIdentify(CSocketThread& quote)
{
    CIdentifyMsg identify;
    FillQuoteIdentifyMsg(identify, m_Global.m_strTraderId, CDataSocket::GetThreadId(), quote.m_ComputerName,
                         quote.m_LocalIp, quote.m_LocalPort);
    // The quote connections come up before the order-server login (the login waits for them), so
    // the proof that login hands out reaches them in a second identify. It travels in QuoteId.
    identify.QuoteId = m_strSessionProof;
    quote.Send(identify);
}

void CSession::ProveQuoteConnections(const std::string& proof)
{
    m_strSessionProof = proof;
    if (proof.empty())
        return;
    for (const auto& q : m_Global.QuoteSockets())
        if (const QuoteServerEntry* entry = EntryOf(*q); entry != nullptr && entry->Connected)
            SendQuoteIdentify(*q);
}

bool CSession::KeepsTls(int port)
{
    if (!m_bTlsSession || UsesTls(port))
        return true;
    const std::string text = Format("Order server %s:%d refused: the session began over TLS and the server list "
                                    "names a port without it",
                                    m_strCsHost.c_str(), port);
    m_Global.WriteLog(text);
    m_Global.AddLoginProgress(text, false);
    return false;
}

void CSession::TellTlsFailure(const CDataSocket& connection)
{
    // Every port from the first encrypted one up is spoken to in TLS: a server without it that
    // listens there can never be logged in to, which the trader is told rather than left to guess.
    const std::string text = Format("TLS with %s:%d failed: %s. Ports from %d up carry TLS: a server without "
                                    "TLS must listen below %d.",
                                    connection.PeerIp.c_str(), connection.PeerPort,
                                    connection.LastSslErrorText().c_str(), kFirstTlsPort, kFirstTlsPort);
    m_Global.WriteLog(text);
    m_Global.AddLoginProgress(text, false);
}

void CSession::RefuseWithoutTls(CDataSocket& connection)
{
    TellTlsFailure(connection);
    Disconnect(13, -1, false, std::string());
}

void CSession::OnSocketClosed(void* connection)
{
    if (connection && connection == m_Global.GetOrderSocket()) {
        const CDataSocket& order = *m_Global.GetOrderSocket();
        if (!order.LastSslErrorText().empty())
            TellTlsFailure(order);
        if (!order.StallText().empty()) {
            const std::string text =
                Format("Order server stalled: %s(%s:%d)", order.StallText().c_str(), order.PeerIp.c_str(), order.PeerPort);
            m_Global.WriteLog(text);
            m_Global.AddLoginProgress(text, false);
        }
        Disconnect(11, -1, true, std::string());
        return;
    }
    if (m_Global.IsQuoteSocket(connection)) {
        auto* quote = static_cast<CSocketThread*>(connection);
        if (const std::string stall = quote->StallText(); !stall.empty())
            m_Global.WriteLog(Format("Quote server stalled: %s(%s:%d)", stall.c_str(), quote->m_Host.c_str(), quote->m_Port));
        CloseQuoteSocket(quote);
        return;
    }
    CLocalPeers& peers = m_Global.Peers();
    if (peers.IsFeedSocket(connection)) {
        peers.OnFeedClosed(connection);
        return;
    }
    auto& clients = m_Global.ClientSockets();
    auto it = std::find_if(clients.begin(), clients.end(), [connection](const auto& c) { return c.get() == connection; });
    if (it == clients.end())
        return;
    m_Global.RemoveClientSubscriptions(it->get());
    if (m_Global.m_pDispatch)
        m_Global.m_pDispatch->OnSatelliteGone(it->get());
    clients.erase(it);
}

void CSession::DeleteQuoteSocket(CSocketThread* connection)
{
    auto& quotes = m_Global.QuoteSockets();
    auto it = std::find_if(quotes.begin(), quotes.end(), [connection](const auto& q) { return q.get() == connection; });
    if (it == quotes.end())
        return;
    // The worker is joined by the delete; only then can nothing more be queued for it.
    quotes.erase(it);
    m_Global.RecvQueue().RemoveFor(connection);
}

void CSession::OnQuoteServersUp()
{
    // Back after an interruption: the cache asks again for what it needs itself.
    if (m_Global.m_bQuoteServersUp)
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->RestoreSubscriptions();
    m_Global.Frames().OnQuoteServersUp();
    m_Global.RequestKeptQuotesAgain();
    if (!m_Global.m_bWaitingForQuoteServers)
        return;
    m_Global.m_bWaitingForQuoteServers = false;
    // The director has done its part; the order server comes next.
    Disconnect(6, 43, false, std::string());
    ConnectDataSocket(!m_Global.m_CmdInfo.m_bServerParams);
}

void CSession::ConnectNextDirector()
{
    CGlobalSettings* store = m_Global.GlobalSettings();
    if (store == nullptr || !store->NextDirectorEntry())
        return;  // every director tried: the store has said so and the program closes
    TakeDirector(*store);
    Disconnect(7, -1, false, std::string());
    ConnectDataSocket(false);
}

void CSession::TakeDirector(const CGlobalSettings& store)
{
    m_strCsHost = store.m_strDirectorHost;
    m_nCsPort = static_cast<int>(store.m_nDirectorPort);
}

QuoteServerEntry* CSession::EntryOf(const CSocketThread& c)
{
    for (auto& e : m_QuoteEntries)
        if (e.Host == c.m_Host && e.Port == c.m_Port)
            return &e;
    for (auto& e : m_QuoteEntries)
        if (!e.AltHost.empty() && e.AltHost == c.m_Host && e.AltPort == c.m_Port)
            return &e;
    return nullptr;
}

CSocketThread* CSession::ConnectionOf(const QuoteServerEntry& entry)
{
    for (auto& q : m_Global.QuoteSockets())
        if ((q->m_Host == entry.Host && q->m_Port == entry.Port) ||
            (!entry.AltHost.empty() && q->m_Host == entry.AltHost && q->m_Port == entry.AltPort))
            return q.get();
    return nullptr;
}

bool CSession::ConnectQuoteServers()
{
    CMainFrame* main = m_Global.m_pMainWnd;
    if (!main)
        return false;
    // The day's alert-trigger log is read before quotes can trigger again (an older day's goes).
    if (CBaseCache* cache = m_Global.ClientCache())
        cache->CheckTriggerFile();
    if (m_bESignalMode) {
        // The feed bridge brings every quote; no quote server is connected.
        CLocalPeers& peers = m_Global.Peers();
        if (!peers.StartListener(ListenerKind::ESignal))
            return false;
        m_Global.AddLoginProgress(Format("eSignal listen port: %d", peers.ListenPort(ListenerKind::ESignal)), false);
        KillTimer(main, kTimerQuotes);
        SetTimer(main, kTimerQuotes, kQuotesMs);
        m_Global.m_bWaitingForQuoteServers = true;
        peers.StartESignalFeed();
        return true;
    }
    m_Global.CloseQuoteConnections();
    // The records the closed connections filled are asked for again on the new ones: a record left
    // marked as asked for would never be asked again, and its windows would freeze on its last quote.
    if (CBaseCache* cache = m_Global.ClientCache())
        cache->ResetQuoteSubscriptions(nullptr);
    m_QuoteEntries.clear();
    if (m_Global.m_CmdInfo.m_bServerParams) {
        m_QuoteEntries = QuoteEntriesFromCommandLine(m_Global.m_CmdInfo);
    } else {
        // One entry per region of the login reply's server list, each chosen by the server chooser.
        std::vector<std::pair<std::string, std::string>> records;
        for (const auto& s : m_Global.m_LoginServers)
            records.emplace_back(s.ServerType, s.Region);
        for (const std::string& region : QuoteRegions(records, m_Global.IsOptionsEnabled())) {
            QuoteServerEntry e;
            e.Region = region;
            if (m_Global.ChooseServer("QCS", region, e.Host, e.Port))
                m_QuoteEntries.push_back(e);
        }
    }
    m_Global.m_NotedQuoteServer = {};
    KillTimer(main, kTimerQuotes);
    SetTimer(main, kTimerQuotes, kQuotesMs);
    m_Global.m_bWaitingForQuoteServers = true;
    for (auto& e : m_QuoteEntries)
        ConnectQuoteSocket(e, e.Port, nullptr);
    return true;
}

bool CSession::ConnectQuoteSocket(QuoteServerEntry& entry, int port, CSocketThread* old)
{
    if (m_bESignalMode)
        return false;
    m_Global.WriteLog(Format("ConnectQuoteSocket(%s:%d)", entry.Host.c_str(), port));
    m_Global.AddLoginProgress(LoadResString(kIdsQuoteConnecting), false);
    auto connection = std::make_unique<CSocketThread>(m_Global.m_pMainWnd, m_Global.RecvQueue());
    // A quote server that stops within a frame has gone too: the link is dropped as a closed one is
    // (its records asked for again, the main window's quote pane shows it) and the quote timer
    // connects it again.
    connection->SetFrameDeadline(
        GetPrivateProfileInt("QuoteServer", "FrameDeadlineMs", kFrameDeadlineMs, tvl::settings::kGlobalIni));
    connection->SetPingAnswerDeadline(
        GetPrivateProfileInt("QuoteServer", "PingAnswerMs", kPingAnswerMs, tvl::settings::kGlobalIni));
    if (old)
        DeleteQuoteSocket(old);
    if (!connection->Connect(entry.Host, port))
        return false;
    m_Global.QuoteSockets().push_back(std::move(connection));
    return true;
}

void CSession::ReconnectQuoteServers()
{
    for (auto& e : m_QuoteEntries) {
        if (e.Connected)
            continue;
        if (!e.Region.empty()) {
            // A region's server is chosen again; without one the entry waits for the next round.
            std::string host;
            int port = 0;
            if (!m_Global.ChooseServer("QCS", e.Region, host, port))
                continue;
            CSocketThread* old = ConnectionOf(e);
            e.Host = host;
            e.Port = port;
            e.AltHost.clear();
            e.AltPort = 0;
            ConnectQuoteSocket(e, e.Port, old);
            continue;
        }
        ConnectQuoteSocket(e, e.Port, ConnectionOf(e));
    }
    m_Global.m_NotedQuoteServer = {};
}

bool CSession::AllQuoteServersConnected() const
{
    return std::all_of(m_QuoteEntries.begin(), m_QuoteEntries.end(), [](const auto& e) { return e.Connected; });
}

void CSession::CloseQuoteSocket(CSocketThread* connection)
{
    if (!connection)
        return;
    if (!m_Global.IsQuoteSocket(connection))
        return;
    if (QuoteServerEntry* entry = EntryOf(*connection))
        entry->Connected = false;
    m_Global.DropQuoteConnectionFromCache(connection);
    // The records this connection filled must be asked for again, not only registered; until they
    // come again, the windows that show them say that they are not live.
    std::set<std::string> filled;
    if (CBaseCache* cache = m_Global.ClientCache()) {
        for (const auto& [key, quote] : cache->m_mapQuotes)
            if (quote && quote->SourceConnection == connection && !quote->Sym.empty())
                filled.insert(quote->Sym);
        cache->ResetQuoteSubscriptions(connection);
    }
    DeleteQuoteSocket(connection);
    m_Global.Frames().BroadcastQuotesNotLive(filled);
}

void CSession::DropQuoteConnection(void* connection)
{
    if (m_Global.IsQuoteSocket(connection))
        CloseQuoteSocket(static_cast<CSocketThread*>(connection));
}

void CSession::Disconnect(int logoutCode, int reason, bool resetWindows, const std::string& text)
{
    m_pPasswordChangeOn = nullptr;
    if (std::unique_ptr<CDataSocket> order = m_Global.TakeOrderSocket()) {
        CLogoutMsg logout;
        logout.LogoutReason = logoutCode;
        if (reason >= 0)
            logout.AddReason(static_cast<MsgReasons>(reason));
        order->Send(logout);
    }
    m_Global.SetLoggedIn(false);
    m_strSessionProof.assign(m_strSessionProof.size(), '\0');
    m_strSessionProof.clear();
    if (CMainFrame* main = m_Global.m_pMainWnd)
        main->m_nSessionState = 0;
    m_Global.NotifyClients(3);
    // The idle pass: the commands and panes show the disconnected state at once.
    if (CMainFrame* main = m_Global.m_pMainWnd)
        main->UpdateCommandStates();
    if (resetWindows && !m_Global.LoginProgress()) {
        m_Global.Frames().CloseAllDialogs();
        m_Global.Frames().CloseMaintWindows(); // the order and trade maintenance windows
        // The cache's disconnect clean-up (its swipe orders), for no window and without asking.
        if (CBaseCache* cache = m_Global.ClientCache())
            cache->CancelSwipeOrders(nullptr, nullptr, false);
        if (!text.empty())
            m_Global.WriteLog(text);
        m_Global.ShowLoginProgress(LoadResString(kIdsDisconnected) + " " + Trimmed(text));
    }
}

void CSession::EndQuoteSide()
{
    m_Global.CloseQuoteConnections();
    for (auto& e : m_QuoteEntries)
        e.Connected = false;
    if (CBaseCache* cache = m_Global.ClientCache())
        cache->ResetQuoteSubscriptions(nullptr);
    // The windows and satellites drop what the ended session gave them; the next login sends it again.
    m_Global.Frames().ResetAfterReconnect();
    m_Global.m_bQuoteServersUp = false;
}

void CSession::LogOff(const std::string& text)
{
    Disconnect(99, -1, true, text);
    // A logged-off station receives nothing: the quote servers stream no more to it.
    EndQuoteSide();
    // The next login is a new one: the password kept for reconnecting, and one given on the
    // command line, are forgotten, so the login dialog asks for it.
    auto forget = [](std::string& secret) {
        std::fill(secret.begin(), secret.end(), '\0');
        secret.clear();
    };
    if (CMainFrame* main = m_Global.m_pMainWnd)
        forget(main->m_strPassword);
    forget(m_Global.m_CmdInfo.m_strPassword);
}

void CSession::OnLoginTimer()
{
    if (m_Global.m_bWaitingForDirector) {
        ConnectNextDirector();
        return;
    }
    CDataSocket* order = m_Global.GetOrderSocket();
    if (!order || order->State != SocketStates::Ok) {
        Disconnect(15, -1, true, std::string());
        EndQuoteSide();
        StartLogin();
    }
}

void CSession::OnQuoteTimer()
{
    if (m_Global.m_bWaitingForQuoteServers) {
        OnQuoteServersUp();
        m_Global.m_bQuoteServersUp = true;
        return;
    }
    CDataSocket* order = m_Global.GetOrderSocket();
    if (!m_Global.m_bWaitingForDirector && order && order->State == SocketStates::Ok && !AllQuoteServersConnected()) {
        m_Global.m_bQuoteServersUp = true;
        ReconnectQuoteServers();
    }
}
