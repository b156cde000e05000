// Listeners for the local programs, their accepted connections behind the one-time token check, and
// the starts of the DDE program, the chart program and the two feed bridges.
#include "FrontEnd/Zari/shell/LocalPeers.h"

#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/ResFormat.h"
#include "FrontEnd/Zari/shell/SocketData.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "msg/control/IdentifyMsg.h"
#include "platform/core/Format.h"
#include "platform/core/NamedMutex.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/Timers.h"
#include "utility/socket/qt/WindowListenSocket.h"

#include <QObject>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tvl::shell {

namespace {
constexpr unsigned kIdsErrorCaption = 2923, kIdsCreateFailed = 3332, kIdsListenFailed = 3333,
                   kIdsAcceptFailed = 3346;
constexpr int kSatelliteBufferBytes = 0x10000;
constexpr int kStationProcessType = 8;
constexpr unsigned kSungardFeatures3 = 0x40000000u, kSungardFeatures4 = 0xac0fdf9u;
constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kDdeLockName = "Tarvelle DDE Server";
// Held by the spreadsheet quote add-on while it runs, as the DDE program holds its own.
constexpr const char* kQuoteServerAppLockName = "Tarvelle Sheetcast";
constexpr const char* kQuoteServerAppProgram = "Sheetcast";
constexpr int kDdeProgramKind = 119;
constexpr int kChartProgramKind = 118, kChartWindowKind = 162;
constexpr unsigned kIdsChartNotInstalled = 62672;
constexpr unsigned kDdeFeature = 0x4;

// Features3 and Features4 are the station's third and fourth permission words.
bool SungardEntitled(const CStationCfg& cfg)
{
    // One matching bit in either word is enough; the masks are not required in full.
    return (cfg.Features[2] & kSungardFeatures3) != 0 || (cfg.Features[3] & kSungardFeatures4) != 0;
}

// A text missing from the loaded resources comes back empty, and the built-in English fallback
// takes its place, so an error is still readable without the language library.
std::string ResText(unsigned id, const char* fallback)
{
    std::string text = LoadResString(id);
    return text.empty() ? std::string(fallback) : text;
}

void ErrorBox(const std::string& text)
{
    XMessageBox(nullptr, text, ResText(kIdsErrorCaption, "Zari"), MB_OK | MB_ICONERROR);
}

// Builds one command line argument, such as /ServerPort:5000 from "ServerPort:" and "5000". The
// colon belongs to the name passed in.
std::string Arg(const char* name, const std::string& value) { return std::string("/") + name + value; }

// Accepts a connection only to close it at once.
struct CloseAtOnce : CAcceptTarget {
    // Takes ownership of the descriptor and closes it. Returning true reports the accept as
    // handled.
    bool AttachAccepted(int fd) override
    {
        ::close(fd);
        return true;
    }
    // Nothing is left to watch after the close, so the request is simply accepted.
    bool AsyncSelect(long) override { return true; }
};

constexpr int kAcceptPauseMs = 1000;
constexpr int kReapIntervalMs = 1000;
// Indexed by the numeric value of ListenerKind, so the names must stay in the order of that
// enumeration.
constexpr const char* kListenerNames[] = {"local", "ESignal", "Sungard"};
} // namespace

// The start functions only build program name, arguments and environment. StartApp adds the token
// and runs the result.
AppStart DdeStart(const std::string& traderId, int port)
{
    return {"TvlDde", {Arg("Pid:", traderId), Arg("ServerIp:", kLoopback), Arg("ServerPort:", std::to_string(port))}, {}};
}

// The password travels in the environment under kSatellitePasswordEnv and does not appear among
// the arguments, as in SungardStart.
AppStart ESignalStart(const std::string& user, const std::string& password, int port)
{
    return {"Corvath",
            {Arg("Username:", user), Arg("ServerIp:", kLoopback), Arg("ServerPort:", std::to_string(port))},
            {{kSatellitePasswordEnv, password}}};
}

AppStart SungardStart(const std::string& traderId, const std::string& user, const std::string& password,
                      const std::string& group, const std::string& sungardIp, int sungardPort, int port)
{
    // The trader id goes along so the bridge's identify names the station it serves.
    return {"Brindlow",
            {Arg("Pid:", traderId), Arg("Username:", user), Arg("UserGroup:", group), Arg("SungardIP:", sungardIp),
             Arg("SungardPort:", std::to_string(sungardPort)), Arg("ServerIp:", kLoopback),
             Arg("ServerPort:", std::to_string(port))},
            {{kSatellitePasswordEnv, password}}};
}

// Fixed arguments come first, then the optional ones, which are left out altogether when unset. A
// link group of 0 or less means no group.
AppStart ChartStart(const ChartArgs& a)
{
    // Works on a copy, in which spaces become dashes: "ABC B" is passed as /Sym:ABC-B.
    std::string symbol = a.Symbol;
    for (char& c : symbol)
        if (c == ' ')
            c = '-';
    AppStart s{"Chart",
               {Arg("Pid:", a.TraderId), Arg("OriginPid:", a.TraderId), Arg("ServerIp:", kLoopback),
                Arg("ServerPort:", std::to_string(a.Port)), Arg("AppID:", std::to_string(a.AppId)),
                Arg("Sym:", symbol), Arg("Lang:", a.Language), Arg("Code:", a.Code)},
               {}};
    if (a.Admin)
        s.Args.push_back("/Admin");
    if (!a.ManagerLabel.empty()) {
        s.Args.push_back("/MGR");
        s.Args.push_back(Arg("Label:", a.ManagerLabel));
    }
    if (a.LinkGroup > 0)
        s.Args.push_back(Arg("Group:", std::to_string(a.LinkGroup)));
    if (a.Demo)
        s.Args.push_back("/Demo");
    if (a.Delay)
        s.Args.push_back("/Delay");
    return s;
}

CLocalPeers::CLocalPeers(CGlobal& global) : m_Global(global), m_pReceiver(std::make_unique<QObject>())
{
    // Both steps are held as function objects, so the lookup and the start can be replaced without
    // touching StartApp or StartChart.
    m_IsInstalled = [](const std::string& program) { return !FindProgramBesideSelf(program).empty(); };
    m_Start = [](const AppStart& s) {
        const std::string path = FindProgramBesideSelf(s.Program);
        // A program that is not found yields pid -1 and a text, so StartApp handles it like any
        // other failed start.
        if (path.empty())
            return StartedProcess{-1, s.Program + " not found"};
        return StartProcess(path, s.Args, s.Env);
    };
    // The listeners are created with the same receiver object, so their accept and error notices
    // arrive at this filter and carry the listener's address in the first parameter.
    auto* filter = new WindowMessageFilter(m_pReceiver.get());
    filter->On(kListenAcceptMessage,
               [this](WPARAM w, LPARAM) { OnAccept(reinterpret_cast<CListenSocket*>(w)); });
    filter->On(kListenErrorMessage,
               [this](WPARAM w, LPARAM) { OnListenError(reinterpret_cast<CListenSocket*>(w)); });
}

// The feeds go first, together with their queued messages. The last reap does not wait, so
// programs that are still running do not hold up the shutdown.
CLocalPeers::~CLocalPeers()
{
    DeleteESignalSocket();
    DeleteSungardSocket();
    ReapStarted();
}

// Collects ended child processes so they do not stay as zombies. WNOHANG makes waitpid return 0
// for a running child, which stays in the list; ECHILD means there is no such child to wait for,
// so its pid is dropped too.
void CLocalPeers::ReapStarted()
{
    std::erase_if(m_Unreaped, [](pid_t pid) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
    // With nothing left to collect the timer rests; StartApp starts it again with the next
    // program.
    if (m_Unreaped.empty() && m_pReapTimer)
        static_cast<QTimer*>(m_pReapTimer.get())->stop();
}

// A client counts as unidentified while its FirstMessageGate is set; empty entries are skipped.
int CLocalPeers::UnidentifiedClients() const
{
    int n = 0;
    for (const auto& c : m_Global.ClientSockets())
        n += c && c->FirstMessageGate ? 1 : 0;
    return n;
}

void CLocalPeers::DropOldestUnidentified()
{
    // Client sockets are kept in the order they were accepted.
    for (const auto& c : m_Global.ClientSockets())
        if (c && c->FirstMessageGate) {
            c->DropUnidentified();
            return;
        }
}

// The connection is accepted and closed at once, because one left in the listener's queue would
// keep waiting there. Only the first refusal of a run is logged; m_bRefusing is cleared when
// AcceptClient or AcceptFeed next takes a connection in the normal way.
void CLocalPeers::RefuseWaiting(ListenerKind kind, const char* why)
{
    const int k = static_cast<int>(kind);
    CloseAtOnce target;
    if (!Listener(kind)->Accept(target))
        return;
    if (!m_bRefusing[k])
        m_Global.WriteLog(Format("%s connection refused: %s", kListenerNames[k], why));
    m_bRefusing[k] = true;
}

void CLocalPeers::AcceptFailed(ListenerKind kind, const std::string& text)
{
    const int k = static_cast<int>(kind);
    // A box here would run a nested loop inside the listener's notice, and a burst of failures
    // (every descriptor taken) would stack one box on another: the log says it once instead.
    if (!m_bAcceptFailing[k])
        m_Global.WriteLog(text);
    m_bAcceptFailing[k] = true;
    // A connection that could not be accepted stays in the queue and would raise the notice again
    // immediately, so the watch rests for a second. The log flag is cleared by the next good
    // accept.
    Listener(kind)->PauseWatch(kAcceptPauseMs);
}

std::unique_ptr<CWindowListenSocket>& CLocalPeers::Listener(ListenerKind kind)
{
    return m_pListeners[static_cast<int>(kind)];
}

int CLocalPeers::ListenPort(ListenerKind kind) const { return m_nPorts[static_cast<int>(kind)]; }

// Replaces the listener of this kind. The old one and its port are dropped first, so after a
// failure ListenPort gives 0, which StartDde and StartESignalFeed take as a request to try again.
bool CLocalPeers::StartListener(ListenerKind kind)
{
    auto& listener = Listener(kind);
    listener.reset();
    m_nPorts[static_cast<int>(kind)] = 0;
    auto created = std::make_unique<CWindowListenSocket>(m_pReceiver.get());
    // Port 0 lets the system choose a free port, and the loopback address limits the listener to
    // connections from this machine. GetSockName below reads the chosen port, which the started
    // programs receive as /ServerPort.
    if (!created->Create(0, kLoopback)) {
        ErrorBox(ResText(kIdsCreateFailed, "Cannot create the local listen socket."));
        return false;
    }
    if (!created->Listen(CListenSocket::kDefaultBacklog)) {
        ErrorBox(ResText(kIdsListenFailed, "Cannot listen on the local socket."));
        return false;
    }
    std::string address;
    unsigned port = 0;
    created->GetSockName(address, port);
    m_nPorts[static_cast<int>(kind)] = static_cast<int>(port);
    // Stored only once it listens, so the slot never holds a half-made listener.
    listener = std::move(created);
    return true;
}

// Finds the kind by comparing addresses. A late notice from a listener that has since been
// replaced matches none and is ignored.
void CLocalPeers::OnAccept(CListenSocket* listener)
{
    if (!listener)
        return;
    // The notice carries the listener as its base class.
    auto is = [&](ListenerKind k) { return Listener(k) && listener == static_cast<CListenSocket*>(Listener(k).get()); };
    if (is(ListenerKind::Satellite))
        AcceptClient();
    else if (is(ListenerKind::ESignal))
        AcceptFeed(ListenerKind::ESignal);
    else if (is(ListenerKind::Sungard))
        AcceptFeed(ListenerKind::Sungard);
}

// Builds the failed listener anew. The new one normally has another port, so programs started
// later must take theirs from ListenPort again.
void CLocalPeers::OnListenError(CListenSocket* listener)
{
    for (int k = 0; k < 3; ++k)
        if (listener && m_pListeners[k] && listener == static_cast<CListenSocket*>(m_pListeners[k].get()))
            StartListener(static_cast<ListenerKind>(k));
}

void CLocalPeers::AcceptClient()
{
    constexpr int k = static_cast<int>(ListenerKind::Satellite);
    // The places of connections that have not shown a token are few: the oldest waiting one makes
    // room, so strangers cannot hold every place against a satellite that identifies at once.
    if (UnidentifiedClients() >= kMaxUnidentified) {
        DropOldestUnidentified();
        if (!m_bRefusing[k])
            m_Global.WriteLog(Format("local connections: %d wait for their token, the oldest is dropped",
                                     kMaxUnidentified));
        // Logged once per run of full places; the flag falls as soon as an accept finds a place
        // free.
        m_bRefusing[k] = true;
    } else {
        m_bRefusing[k] = false;
    }
    auto socket = std::make_unique<CDataSocket>(m_Global.m_pMainWnd, false, false);
    sockaddr_in peer{};
    socklen_t len = sizeof peer;
    if (!Listener(ListenerKind::Satellite)->Accept(*socket, reinterpret_cast<sockaddr*>(&peer), &len)) {
        // Saved at once, since the calls that build the message may change errno.
        const int error = errno;
        // The socket learns its peer only from a good accept: the address comes from the call itself.
        char ip[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &peer.sin_addr, ip, sizeof ip);
        AcceptFailed(ListenerKind::Satellite,
                     FormatResText(ResText(kIdsAcceptFailed, "Error accepting a connection (%s:%s)."),
                                   {ip, std::to_string(ntohs(peer.sin_port))}) +
                         " " + std::strerror(error));
        return;
    }
    m_bAcceptFailing[k] = false;
    // The time and size limits for the first message are set before events are requested, so they
    // already hold for the first bytes read.
    socket->LimitFirstMessage(kFirstFrameTimeoutMs, kMaxFirstFrameBytes);
    socket->Socket().SetReceiveBuffer(kSatelliteBufferBytes);
    socket->Socket().SetSendBuffer(kSatelliteBufferBytes);
    socket->AsyncSelect(kAcceptedSocketEvents);
    // Until it has shown its token the peer gets nothing: only ready satellites are sent to.
    socket->State = SocketStates::Connected;
    socket->UserData = std::make_unique<CSocketData>();
    // The plain pointer stays valid after the move into the client list, which hands over
    // ownership but does not relocate the socket. The gate is a member of that socket, so it does
    // not outlive it through its own storage.
    CDataSocket* raw = socket.get();
    // Judges the first message. Without a token that can be redeemed it returns false; otherwise
    // the state becomes Ok and the station answers with its own identify message.
    socket->FirstMessageGate = [this, raw](const CBaseMsg& msg) {
        if (!m_Tokens.RedeemIdentify(msg)) {
            m_Global.WriteLog(Format("Local connection (%s:%d) refused: no valid token", raw->PeerIp.c_str(),
                                     raw->PeerPort));
            return false;
        }
        raw->State = SocketStates::Ok;
        CIdentifyMsg identify;
        identify.Pid = m_Global.m_strTraderId;
        identify.ProcessType = kStationProcessType;
        // The zeroed buffer and the length less one keep the name terminated even when it is cut
        // short.
        char host[256] = {};
        ::gethostname(host, sizeof host - 1);
        identify.LocalHostName = host;
        identify.LocalIp = raw->LocalIp;
        identify.LocalPort = raw->LocalPort;
        raw->Send(identify, false);
        return true;
    };
    m_Global.AddClientSocket(std::move(socket));
}

// Each feed has one place. An identified bridge holds it against newcomers, while a connection
// that has not identified itself is replaced by the next one.
void CLocalPeers::AcceptFeed(ListenerKind kind)
{
    const bool esignal = kind == ListenerKind::ESignal;
    const int slot = esignal ? 0 : 1;
    // The bridge that showed its token keeps its place: a stranger cannot push it off.
    if ((esignal ? m_pESignal : m_pSungard) && m_pFeedIdentified[slot] && m_pFeedIdentified[slot]->load()) {
        RefuseWaiting(kind, "the bridge is connected");
        return;
    }
    m_bRefusing[static_cast<int>(kind)] = false;
    esignal ? DeleteESignalSocket() : DeleteSungardSocket();
    auto feed = std::make_unique<CSocketThread>(m_Global.m_pMainWnd, m_Global.RecvQueue());
    // A fresh flag per connection, so the result of an earlier bridge cannot carry over. The gate
    // and m_pFeedIdentified share it, so it lives as long as either needs it, and being atomic it
    // may be read while the gate writes from another thread.
    auto identified = std::make_shared<std::atomic<bool>>(false);
    m_pFeedIdentified[esignal ? 0 : 1] = identified;
    // Set before Attach, so the check is in place before the connection can deliver anything.
    feed->SetFirstMessageGate([this, identified](const CBaseMsg& msg) {
        const bool ok = m_Tokens.RedeemIdentify(msg);
        identified->store(ok);
        return ok;
    });
    if (!feed->Attach(*Listener(kind))) {
        AcceptFailed(kind, std::string(esignal ? "Error accepting connection from ESignal: "
                                               : "Error accepting connection from Sungard: ") +
                               std::strerror(errno));
        return;
    }
    m_bAcceptFailing[static_cast<int>(kind)] = false;
    // This reports the connection only; the token is checked later, when the first message
    // arrives.
    const char* text = esignal ? "ESignal socket connected" : "Sungard socket connected";
    m_Global.WriteLog(text);
    m_Global.AddLoginProgress(text, true);
    (esignal ? m_pESignal : m_pSungard) = std::move(feed);
}

// The address is kept merely as the key for the queue. The connection is destroyed first and its
// waiting messages removed afterwards, so none remain under an address that a later connection
// might reuse.
void CLocalPeers::DeleteESignalSocket()
{
    const CSocketThread* gone = m_pESignal.get();
    m_pESignal.reset();
    if (gone)
        m_Global.RecvQueue().RemoveFor(gone);
}

void CLocalPeers::DeleteSungardSocket()
{
    const CSocketThread* gone = m_pSungard.get();
    m_pSungard.reset();
    if (gone)
        m_Global.RecvQueue().RemoveFor(gone);
}

// The address is only compared: null, or a feed already replaced, matches nothing and the notice
// is dropped.
void CLocalPeers::OnFeedClosed(const void* connection)
{
    for (int i = 0; i < 2; ++i) {
        CSocketThread* feed = i == 0 ? m_pESignal.get() : m_pSungard.get();
        if (!connection || connection != feed)
            continue;
        const bool identified = m_pFeedIdentified[i] && m_pFeedIdentified[i]->load();
        // A connection that never showed its token is just removed. Starting a program here would
        // let each stray connection launch another bridge.
        if (!identified) {
            m_Global.WriteLog(i == 0 ? "ESignal connection refused" : "Sungard connection refused");
            i == 0 ? DeleteESignalSocket() : DeleteSungardSocket();
        } else if (i == 0) {
            StartESignalFeed();
        } else {
            // Calls the inner step rather than StartSungardFeed, so the listener and its port stay
            // and the feed timer is not started again.
            RunSungardFeed();
        }
        return;
    }
}

// Every program start in this class goes through here. Each start gets a token of its own in the
// environment, which the program hands back in its first message; with no token nothing is
// started. The argument is a copy, so adding the token leaves the caller's data alone.
bool CLocalPeers::StartApp(AppStart start)
{
    const std::string token = m_Tokens.Issue();
    if (token.empty()) {
        m_Global.WriteLog("No random token: " + start.Program + " not started");
        return false;
    }
    start.Env.emplace_back(kSatelliteTokenEnv, token);
    const StartedProcess started = m_Start ? m_Start(start) : StartedProcess{-1, "no starter"};
    if (!started.ok()) {
        m_Tokens.Redeem(token); // nobody will hand it back
        m_Global.WriteLog("Cannot start " + start.Program + ": " + started.error);
        return false;
    }
    m_Started.push_back(started.pid);
    m_Unreaped.push_back(started.pid);
    // Created with the first successful start and kept; afterwards it is only stopped and
    // restarted as children come and go.
    if (!m_pReapTimer) {
        auto* timer = new QTimer;
        QObject::connect(timer, &QTimer::timeout, [this] { ReapStarted(); });
        m_pReapTimer.reset(timer);
    }
    if (auto* timer = static_cast<QTimer*>(m_pReapTimer.get()); !timer->isActive())
        timer->start(kReapIntervalMs);
    return true;
}

// Judged by the named lock the program holds, so a copy that this station did not start counts as
// well.
bool CLocalPeers::IsDdeRunning() const { return NamedMutexExists(kDdeLockName); }

void CLocalPeers::StartDde()
{
    // An existing listener is reused; one is created only while the port is 0.
    if (ListenPort(ListenerKind::Satellite) == 0 && !StartListener(ListenerKind::Satellite))
        return;
    StartApp(DdeStart(m_Global.m_strTraderId, ListenPort(ListenerKind::Satellite)));
}

// Also the restart path after an identified bridge has closed, so the old connection is removed
// before the new program starts.
void CLocalPeers::StartESignalFeed()
{
    DeleteESignalSocket();
    if (ListenPort(ListenerKind::ESignal) == 0 && !StartListener(ListenerKind::ESignal))
        return;
    StartApp(ESignalStart(m_strESignalUser, m_strESignalPassword, ListenPort(ListenerKind::ESignal)));
}

// Unlike the ESignal start, this makes a new listener each time. Without the permission it sets
// m_bNoSungard and drops the connection.
void CLocalPeers::StartSungardFeed()
{
    if (!SungardEntitled(m_Global.m_StationCfg)) {
        m_bNoSungard = true;
        DeleteSungardSocket();
        return;
    }
    if (m_Global.m_pMainWnd) {
        // Removed and set again, so the full kFeedReadyMs counts from this start.
        KillTimer(m_Global.m_pMainWnd, kTimerFeedReady);
        SetTimer(m_Global.m_pMainWnd, kTimerFeedReady, kFeedReadyMs);
    }
    if (!StartListener(ListenerKind::Sungard))
        return;
    m_Global.AddLoginProgress(Format("Sungard listen port: %d", ListenPort(ListenerKind::Sungard)), false);
    RunSungardFeed();
}

void CLocalPeers::RunSungardFeed()
{
    DeleteSungardSocket();
    // Checked again because OnFeedClosed comes here directly, without passing the check in
    // StartSungardFeed.
    if (!SungardEntitled(m_Global.m_StationCfg))
        return;
    // Without the SunGard server's address the bridge could only fail and be started again.
    if (m_strSungardIp.empty()) {
        m_Global.WriteLog("No SunGard server address: the SunGard bridge is not started");
        return;
    }
    StartApp(SungardStart(m_Global.m_strTraderId, m_strSungardUser, m_strSungardPassword, m_strSungardGroup, m_strSungardIp, m_nSungardPort,
                          ListenPort(ListenerKind::Sungard)));
}

// The notice goes out only when the kDdeFeature bit is clear in the first permission word and the
// DDE program is running.
void CLocalPeers::TellDdeServer()
{
    if ((m_Global.m_StationCfg.Features[0] & kDdeFeature) == 0 && IsDdeRunning())
        m_Global.NotifyClientsOfKind(1, kDdeProgramKind);
}

bool CLocalPeers::IsQuoteServerAppRunning() const { return NamedMutexExists(kQuoteServerAppLockName); }

// A running copy is left alone. The program gets no arguments, only the token StartApp adds to its
// environment.
void CLocalPeers::StartQuoteServerApp()
{
    if (!IsQuoteServerAppRunning())
        StartApp({kQuoteServerAppProgram, {}, {}});
}

void CLocalPeers::StartChart(bool linked, const std::string& symbol)
{
    // In-process charts and chart programs count together against the station's window limit.
    const int limit = m_Global.GetMaxWindows();
    // A limit of 0 or less means no limit. With a limit of 4, three in-process charts and one
    // chart program already reach it, and the request ends without a message.
    if (!m_Global.IsChartAllowed() ||
        (limit > 0 && m_Global.CountOpenWindows(kChartWindowKind) + m_Global.CountOpenWindows(kChartProgramKind) >= limit))
        return;
    // The chart program is outside this system: it starts only where it is installed, and the trader
    // who asked for it is told when it is not.
    if (!m_IsInstalled || !m_IsInstalled("Chart")) {
        XMessageBox(m_Global.m_pMainWnd, ResText(kIdsChartNotInstalled, "The chart program is not installed."),
                    m_Global.m_strAppTitle, MB_OK | MB_ICONINFORMATION);
        return;
    }
    ChartArgs a;
    a.TraderId = m_Global.m_strTraderId;
    a.Port = ListenPort(ListenerKind::Satellite);
    a.Symbol = symbol;
    a.Language = m_Global.m_strLanguage;
    a.Admin = m_Global.m_CmdInfo.m_bAdmin;
    // Started while linking: the chart joins the group being formed, which the main window gave out
    // last (the windows that joined it hold it already, so a free group would be another one).
    if (linked && m_Global.m_pMainWnd)
        a.LinkGroup = m_Global.m_pMainWnd->CurrentLinkGroup();
    StartApp(ChartStart(a));
}

} // namespace tvl::shell
