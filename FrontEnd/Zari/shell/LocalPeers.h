// The workstation as a local server: the listeners on 127.0.0.1 for the satellite programs and the
// two quote-feed bridges, the accepted connections, and the start of those programs with a one-time
// token each (and the bridges' passwords) in their environment, never on their command lines.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/comms/SocketThread.h"

#include "FrontEnd/Zari/shell/SatelliteTokens.h"
#include "platform/core/Process.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CGlobal;
class CListenSocket;
class CWindowListenSocket;
class QObject;

namespace tvl::shell {

enum class ListenerKind { Satellite = 0, ESignal = 1, Sungard = 2 };

// What a start hands to the system: program file name (found beside this program), arguments and
// the extra environment.
struct AppStart {
    std::string Program;
    std::vector<std::string> Args;
    std::vector<std::pair<std::string, std::string>> Env;
};

// The command line of the DDE program, the feed bridges and the chart program; the secrets go into
// the environment.
AppStart DdeStart(const std::string& traderId, int port);
AppStart ESignalStart(const std::string& user, const std::string& password, int port);
AppStart SungardStart(const std::string& traderId, const std::string& user, const std::string& password,
                      const std::string& group, const std::string& sungardIp, int sungardPort, int port);
struct ChartArgs {
    std::string TraderId;
    int Port = 0;
    int AppId = 0;
    std::string Symbol;
    std::string Language;
    std::string Code;
    bool Admin = false;
    std::string ManagerLabel; // empty unless the manager flag is set
    int LinkGroup = 0;        // 0: not linked
    bool Demo = false;
    bool Delay = false;
};
AppStart ChartStart(const ChartArgs& args);

class CLocalPeers {
public:
    explicit CLocalPeers(CGlobal& global);
    ~CLocalPeers();
    CLocalPeers(const CLocalPeers&) = delete;
    CLocalPeers& operator=(const CLocalPeers&) = delete;

    // Opens the listener of the kind on 127.0.0.1 with a port the system chooses (a running one of
    // the kind is closed first); false, after a message box, when it cannot listen.
    bool StartListener(ListenerKind kind);
    int ListenPort(ListenerKind kind) const;

    // The accept notices of the listeners.
    void OnAccept(CListenSocket* listener);
    void OnListenError(CListenSocket* listener);

    // Starts a program with a fresh token; false when it cannot be started (not reported).
    bool StartApp(AppStart start);
    bool IsDdeRunning() const;
    void StartDde();
    // On a station configuration: a running DDE program is told to end when the station lost it.
    void TellDdeServer();
    // The spreadsheet quote add-on, unless one runs already (it holds its named lock).
    bool IsQuoteServerAppRunning() const;
    void StartQuoteServerApp();
    void StartESignalFeed();
    // On a station configuration: the SunGard listener and bridge when the station is entitled to
    // a SunGard market (timer 14 then completes the session if the bridge never identifies).
    void StartSungardFeed();
    void RunSungardFeed();
    // The chart program; a blank in the symbol becomes '-'.
    void StartChart(bool linked, const std::string& symbol);

    CSocketThread* ESignalSocket() const { return m_pESignal.get(); }
    CSocketThread* SungardSocket() const { return m_pSungard.get(); }
    void DeleteESignalSocket();
    void DeleteSungardSocket();
    // A feed connection closed: a bridge that had identified itself is started again; one that
    // never showed its token is only deleted (a stranger cannot make the bridges restart).
    void OnFeedClosed(const void* connection);
    bool IsFeedSocket(const void* connection) const
    {
        return connection && (connection == m_pESignal.get() || connection == m_pSungard.get());
    }
    CSatelliteTokens& Tokens() { return m_Tokens; }
    // The processes started here, in order; each is reaped when it ends.
    const std::vector<pid_t>& StartedProcesses() const { return m_Started; }
    // Started processes that have not ended (or not been reaped) yet.
    const std::vector<pid_t>& RunningProcesses() const { return m_Unreaped; }
    // Collects the exit of every started process that has ended, so none stays a zombie.
    void ReapStarted();

    // Bounds on connections that have not shown their token: how many may wait at once, how long
    // one may take to send its first frame and how large that frame may be.
    static constexpr int kMaxUnidentified = 32;
    static constexpr int kFirstFrameTimeoutMs = 5000;
    static constexpr int kMaxFirstFrameBytes = 8192;
    int UnidentifiedClients() const;

    // Replaced in tests; by default the system start beside this program.
    std::function<StartedProcess(const AppStart&)> m_Start;
    // Whether a program outside this system (the chart program) is installed beside this one.
    std::function<bool(const std::string&)> m_IsInstalled;

    // The feed bridges' credentials (from the settings and the station configuration).
    std::string m_strESignalUser, m_strESignalPassword;
    std::string m_strSungardUser, m_strSungardPassword, m_strSungardGroup, m_strSungardIp;
    int m_nSungardPort = 0;
    bool m_bNoSungard = false;

private:
    std::unique_ptr<CWindowListenSocket>& Listener(ListenerKind kind);
    void AcceptClient();
    void AcceptFeed(ListenerKind kind);
    void DropOldestUnidentified();
    // Takes the waiting connection off the listener and closes it unread.
    void RefuseWaiting(ListenerKind kind, const char* why);
    // An accept that failed (descriptor limit, say): logged once per burst, the listener paused.
    void AcceptFailed(ListenerKind kind, const std::string& text);

    CGlobal& m_Global;
    CSatelliteTokens m_Tokens;
    std::unique_ptr<QObject> m_pReceiver;
    std::unique_ptr<CWindowListenSocket> m_pListeners[3];
    int m_nPorts[3] = {0, 0, 0};
    std::unique_ptr<CSocketThread> m_pESignal;
    std::unique_ptr<CSocketThread> m_pSungard;
    std::vector<pid_t> m_Started;
    std::vector<pid_t> m_Unreaped;
    std::unique_ptr<QObject> m_pReapTimer; // a QTimer, running while a started process lives
    // Whether the last accept of each listener failed or was refused (one log line per burst).
    bool m_bAcceptFailing[3] = {false, false, false};
    bool m_bRefusing[3] = {false, false, false};
    // Set on the feed's worker thread when its token was accepted.
    std::shared_ptr<std::atomic<bool>> m_pFeedIdentified[2];
};

} // namespace tvl::shell
