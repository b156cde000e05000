// What the shell calls in the parts of the workstation that plug into it: the message dispatcher,
// the login and session handling, the client cache's periodic work, the settings it reads, and the
// windows' timer slots. Each has a do-nothing default until its part is connected.
#pragma once
#include <ctime>
#include <string>

class CBaseFrame;
class CBaseMsg;
class CDataSocket;
class CSocketThread;

namespace tvl::shell {

// The dispatcher of received messages (both connection kinds).
class IMsgDispatch {
public:
    virtual ~IMsgDispatch() = default;
    // A message of the order, director or a satellite connection.
    virtual void ProcessCsMsg(CBaseMsg& msg, CDataSocket* connection) = 0;
    // A message that a quote or feed connection queued.
    virtual void ProcessQcsMsg(CBaseMsg& msg, CSocketThread* connection) = 0;
    // A satellite's connection closed without a logout: whatever was kept for it goes.
    virtual void OnSatelliteGone(const void* connection) { (void)connection; }
};

// Connection events and session control of the login.
class ISessionControl {
public:
    virtual ~ISessionControl() = default;
    // The connection is a CDataSocket or a CSocketThread, as posted.
    virtual void OnConnected(void* connection, int error) = 0;
    virtual void OnSocketClosed(void* connection) = 0;
    // Ends the session with a logout code and the text to show; sets the session state offline.
    virtual void Disconnect(int logoutCode, const std::string& text) = 0;
    // The trader's own Log Off (logout code 99): the session ends as Disconnect ends it, and nothing
    // of it goes on reaching the station until the trader logs in again.
    virtual void LogOff(const std::string& text) { Disconnect(99, text); }
    virtual void StartLoginProcess() = 0;
    // The connect watchdog (timer 1) and the quote reconnect (timer 2).
    virtual void OnLoginTimer() {}
    virtual void OnQuoteTimer() {}
    // The quote servers are up: a login waiting for them goes on to the order server.
    virtual void OnQuoteServersUp() {}
    virtual void ConnectNextDirector() {}
    // The director's server list has arrived: the quote side is built from it.
    virtual bool ConnectQuoteServers() { return false; }
    // A quote connection given up (a message it sent could not be read): closed and deleted, its
    // server entry left for the quote timer to connect again.
    virtual void DropQuoteConnection(void* connection) = 0;
    // The proof the order-server login handed out (empty when the server gave none): the quote
    // connections identify again with it, and every later one at its connect.
    virtual void ProveQuoteConnections(const std::string& proof) = 0;
};

// The client cache's periodic work and the counts the exit confirmation shows.
class IShellCache {
public:
    virtual ~IShellCache() = default;
    virtual void OneSecond() {}
    virtual void RefreshPositions() {}
    virtual void FiveSeconds() {}  // by design: the cache has no five-second work
    virtual void OneMinute() {}
    virtual void FiveMinutes() {}
    virtual void LoadSymInfo() {}
    virtual int CountOpenOrders() const { return 0; }
    virtual int CountOpenPositions() const { return 0; }
    // The position list (timer 12 ends the futures wait with it), the order and trade lists marked
    // as wanted (timer 13), and whether the login's data has all arrived (timer 14).
    virtual void RequestPositions() {}
    virtual void RequestWantedLists() {}
    virtual bool LoginDataComplete() const { return false; }
};

// The settings the shell reads, resolved against their defaults by the settings store.
struct CShellSettings {
    std::string TitleLabel;      // the connection's title label (the "Label:" switch)
    bool AutoExit = false;       // [General] AutoExit
    std::time_t ExitTime = 0;    // [General] ExitTime as a time of today
    bool RealTime = false;       // [PositionSummary-0] RealTime
    int ExitConfirm = 1;         // [General] ExitConfirm
    int ExitCfrmCond = 0;        // [General] ExitCfrmCond
    bool SaveExitLayout = false; // [General] SaveExitLayout
    std::string CurrentLayoutFile; // the layout file in use, empty when none
    bool ESignalQuotes = false;  // [General] ESignalQuotes as the run started: the feed bridge quotes
};

// An open window as the main window's timers and exit see it: the window base itself (its kind,
// link group, timer flags, tick and periodic slots, SaveAndClose and CloseWindow).
using IShellFrame = ::CBaseFrame;

} // namespace tvl::shell
