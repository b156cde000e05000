// CGlobal: the workstation's one application-wide object. It owns the server and satellite
// connections, the received-message queue between the quote threads and the UI, the command line,
// the day log and the lists of open windows.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"
#include "FrontEnd/Zari/comms/SocketThread.h"
#include "FrontEnd/Zari/factory/MsgFactory.h"
#include "FrontEnd/Zari/core/TextServices.h"

#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "FrontEnd/Zari/shell/ShellLog.h"
#include "FrontEnd/Zari/core/AlgoParams.h"
#include "FrontEnd/Zari/shell/WindowRequests.h"
#include "FrontEnd/Zari/dispatch/ShellServices.h"
#include "FrontEnd/Zari/shell/TvCmdLineInfo.h"
#include "FrontEnd/Zari/core/GlobalCore.h"
#include "FrontEnd/Zari/subscriptions/OldRegistration.h"
#include "FrontEnd/Zari/subscriptions/RegTable.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class CBaseCombo;
class CLoginProgressDlg;
class CDrawingResources;
class CGlobalSettings;
class CMainFrame;
namespace tvl::frames {
class CFrameList;
class CReportPopups;
class IFrameHost;
} // namespace tvl::frames
namespace tvl::windows {
class CShellWindows;
}
namespace tvl::shell::hosts {
class CHostedParts;
class CHotKeyHost;
}
class COrderSender;
namespace tvl::ordersend {
class IGateHost;
}
class CHotKeyRow;
class CHotKeyTable;

// Who a routed reply reached.
struct RouteTarget {
    enum Kind { None, Client, Window, Main } kind = None;
    CDataSocket* client = nullptr;
    CBaseFrame* window = nullptr;
    explicit operator bool() const { return kind != None; }
};

class CAutomationHost;
class CGlobal : public tvl::shell::IGlobalHost,
                public CGlobalCore,
                public CGlobalTexts,
                public tvl::zari::CMsgConversionHost {
public:
    // The first CGlobal built becomes the process's one instance (GetGlobal).
    CGlobal();
    // Closes the log, stops and joins every quote connection and deletes every queued message.
    ~CGlobal();
    CGlobal(const CGlobal&) = delete;
    CGlobal& operator=(const CGlobal&) = delete;

    // Received-message queue: called on the quote connection threads; the count after the append
    // (1 means the queue was empty and the caller wakes the main window).
    int QueueMsg(CMsgPair pair) { return m_RecvQueue.QueueMsg(std::move(pair)); }
    CReceivedMsgQueue& RecvQueue() { return m_RecvQueue; }

    // Log of the day ("$TvlLog.txt", resource string 3331).
    void OpenLogFile();
    void WriteLog(const std::string& text) override { m_Log.Write(text); }
    CShellLog& Log() { return m_Log; }

    // Connections. The order connection (or the director while logging in), the quote connections
    // and the satellites' connections are owned here.
    CDataSocket* GetOrderSocket() const { return m_pSocket.get(); }
    void SetOrderSocket(std::unique_ptr<CDataSocket> socket);
    std::unique_ptr<CDataSocket> TakeOrderSocket();
    std::vector<std::unique_ptr<CSocketThread>>& QuoteSockets() { return m_QuoteSockets; }
    bool IsQuoteSocket(const void* connection) const;
    // A connection that hands its messages over through the received-message queue: a quote
    // connection or one of the two feed bridges.
    bool IsQueueSocket(const void* connection) const;
    std::vector<std::unique_ptr<CDataSocket>>& ClientSockets() { return m_ClientSockets; }
    void AddClientSocket(std::unique_ptr<CDataSocket> socket);
    // Whether the pointer is a CDataSocket that still exists (the registry of live connections).
    bool IsLiveDataSocket(const void* connection) const { return m_LiveDataSockets.count(connection) != 0; }
    // Every CDataSocket the program creates is registered here; it leaves when it is destroyed.
    void RegisterDataSocket(CDataSocket* socket);
    // Stops and joins every quote connection, then deletes whatever they queued.
    void CloseQuoteConnections();
    // Sends to the order server in its symbol and time forms. False, and nothing sent, without an
    // order connection; before the login has been accepted only a login or a logout passes (any
    // other message is dropped, logged, and false).
    bool SendToServer(CBaseMsg& msg) override;
    // Set by the login reply's handler when the order server accepted the login; cleared by
    // Disconnect.
    bool IsLoggedIn() const { return m_bLoggedIn; }
    void SetLoggedIn(bool loggedIn) { m_bLoggedIn = loggedIn; }
    // The quote servers have registered (or the wait for them ran out, or a feed identified): the
    // windows and satellites resubscribe and a login waiting for them goes on to the order server.
    void OnQuoteServersUp();
    // The login's data has all arrived (the position list's last page): the session-ready step.
    void OnSessionReady();
    // The next entry of the director list; nothing when the list is exhausted.
    void ConnectNextDirector();
    // The login reply's server list is in m_LoginServers: the wait for the director ends and one
    // quote connection per region is opened (the order server follows once they are up).
    bool ConnectQuoteServers();
    // The login progress dialog's rows; nothing while the dialog is not open.
    void AddLoginProgress(const std::string& text, bool done);
    // Opens the login progress dialog (unless the program is closing or one is open): the window
    // in front is remembered and every window and the main window are disabled until it ends.
    void ShowLoginProgress(const std::string& heading);
    CLoginProgressDlg* LoginProgress() const { return m_pLoginProgress; }
    // The login has completed: the progress dialog is destroyed, the windows hear of the login and
    // are enabled again, and the window that was in front when the progress opened comes back to
    // the front (the main window when there was none or it is gone). Nothing without the dialog.
    void EndLoginProgress();
    // The program is closing: the dialog goes with the main window (a window of its own, it would
    // keep the program running), and nothing is enabled or brought to the front.
    void CloseLoginProgress();
    // Every open window and then the main window, each only when it exists.
    void EnableAllWindows(bool enable);
    // The owner of a message box of the program: the main window, or none while the windows are
    // disabled (a box owned by a disabled window is disabled with it and could not be answered).
    QWidget* BoxOwner() const;
    // The director list's lines as the settings store read them (it keeps the cursor).
    std::vector<std::string> m_DirectorList;
    // Which quote connections serve a symbol (filled as the quote servers answer).
    void AddSymbolServer(const std::string& symbol, CSocketThread* connection);
    const std::vector<CSocketThread*>* SymbolServers(const std::string& symbol) const;
    const std::map<std::string, std::vector<CSocketThread*>, std::less<>>& SymbolServerTable() const
    {
        return m_SymbolServers;
    }
    // A closing quote connection leaves every symbol's list (an emptied list goes with its symbol).
    void DropQuoteConnectionFromCache(const CSocketThread* connection);
    // Window and satellite subscriptions, and what a closing satellite leaves behind.
    CRegTable& RegTable() { return m_RegTable; }
    COldRegistration& SatelliteRegistry() { return m_OldReg; }
    void RemoveClientSubscriptions(CDataSocket* connection);
    // The windows' quote, book and spread requests (also the tables' upstream paths).
    tvl::shell::CWindowRequests& Requests() { return *m_pRequests; }
    // ---- sends besides the order server's ----
    // To the connection(s) serving the symbol: the eSignal feed in eSignal mode (true even when it
    // is not connected), the SunGard feed for an equity of an entitled market, else every quote
    // server that serves the symbol (false when none does). Each stamps the message, then the
    // source thread id becomes the requester's so that the reply finds it.
    bool SendToQuoteServer(CBaseMsg& msg, const std::string& symbol, int sourceThreadId, bool convert);
    void SendToAllQuoteServers(CBaseMsg& msg);
    // To every ready satellite but `except`; by kind (the order-entry kinds count as one).
    void SendToClients(CBaseMsg& msg, const void* except = nullptr);
    void SendToClientsExceptKind(CBaseMsg& msg, int kind);
    // A local order update of a cached order (action 'A' sent, 'D' dropped ...): the satellites and
    // the single-monitor windows follow the order before, or without, a server answer.
    void SendLocalOrderUpdate(const COrderUpdateItem& item, char action);
    // A received message's own bytes to the ready satellites and the message to the open windows
    // (but `except`); limited to one kind in the second form.
    void RelayToClientsAndWindows(CBaseMsg& msg, const void* except, void* item);
    void RelayToKind(CBaseMsg& msg, int kind, const void* except, void* item);
    // A general code, encoded once, to one satellite or (null) every ready one; or those of a kind.
    void NotifyClients(int code, CDataSocket* satellite = nullptr);
    void NotifyClientsOfKind(int code, int kind);
    char m_cQuoteProvider = 0;

    // ---- routing and distribution ----
    // To the requester named by DestThreadId: a satellite first (one whose send fails is dropped
    // with its subscriptions, and nobody gets the message), else the window, else the main window
    // (nothing delivered: its caller handles it).
    RouteTarget RouteMsg(CBaseMsg& msg);
    // To the satellites registered for the message's Object and type, then the windows, in
    // registration order; an empty Object goes nowhere.
    void DistributeMsg(CBaseMsg& msg, void* item);
    void DistributeWithItem(CBaseMsg& msg, void* item) { DistributeMsg(msg, item); }
    // Whether a requester identity is taken by a satellite, a window or the main window other than
    // `except` (0 counts as taken): a satellite may not identify itself as someone else.
    bool IsRequesterIdInUse(std::uint32_t id, const void* except = nullptr) const;

    // With "CxlAllByTrader" on, only the logged-in trader's own orders may be cancelled (exact,
    // case-sensitive); with it off every order may.
    bool IsCancelAllowedForTrader(const std::string& orderTrader) const
    {
        return !m_bCxlAllByTrader || orderTrader == m_strTraderId;
    }
    bool m_bCxlAllByTrader = false; // [OES-Misc] CxlAllByTrader
    bool m_bUseClosePrice = false;  // [General] UseClosePrice
    std::set<std::string> m_KeptQuoteSymbols;  // asked for through RequestQuoteForSymbol
    // Tells every satellite but the DDE program to close without saving, then closes every window;
    // true when a satellite was told (the caller gives them a moment to go first).
    bool CloseAllWithoutSaving();
    // A quote snapshot with subscription for the cache, on behalf of the main window. The symbol is
    // kept: a new quote connection knows nothing of it, so it is asked for again when the quote
    // servers are back, as the windows ask again for theirs.
    void RequestQuoteForSymbol(const std::string& symbol);
    void RequestKeptQuotesAgain();

    // Order entry of the windows: through the order gate with the window as owner and the quote
    // record (null: the gate finds it). The gate's result: the order's TempId when it was sent,
    // "OK" for a replace flagged so, empty when it was refused (the popup has said why).
    std::string SendOrder(CBaseMsg& order, CBaseFrame* window, void* quote, int option);
    // A satellite's order: through the gate with the connection as popup context and no window, so
    // that it passes every check; the gate's result as above.
    std::string SendClientOrder(COrderMsg& order, const void* connection);

    // ---- the settings store, the client cache and the order gate ----
    // Built by start-up (before the main window), attached to the base and the timers; saved and
    // released at exit.
    void CreateHostedParts();
    // The settings store reads the current settings file (true: the main window also takes the
    // layout's position); at start after the starting layout is in place, and at every layout load.
    void LoadGeneralSettings(bool moveMainWindow);
    void SaveHostedParts();
    void ReleaseHostedParts();
    // Null before start-up built it and after exit released it.
    COrderSender* OrderSender() const;
    // The order gate's view of the program (null when the sender is).
    tvl::ordersend::IGateHost* OrderGateHost() const;
    // The station type of the login reply.
    char m_cStationType = 0;
    // Manager mode: the order server named this a manager station ('M', or 'S' for the one above
    // it) in the login reply. Nothing local grants it: a trader's login always clears it.
    static bool IsManagerStation(char stationType) { return stationType == 'M' || stationType == 'S'; }
    bool IsManagerMode() const { return m_bManagerMode; }
    bool m_bManagerMode = false;
    // The login reply's account-maintenance permission (the position bookkeeping requests).
    bool m_bAllowAcctMaint = false;
    // The id that signs a manager's requests: the one the program first logged in with.
    std::string ManagerLoginId() const { return m_strFirstTraderId.empty() ? m_strTraderId : m_strFirstTraderId; }
    // The server's day-period messages: the day's buying power applies (else the overnight one).
    bool m_bDayBuyPowerMode = false;

    // ---- the station's hotkey table ----
    // Read from the hotkey file when the settings are read at start and rebuilt after the
    // settings sheet's OK; the order windows translate their keys through it and find their rows
    // by command id. It lives as long as this object, so windows may keep a pointer to it.
    CHotKeyTable& HotKeyTable();
    const CHotKeyTable& HotKeyTable() const;
    tvl::shell::hosts::CHotKeyHost& HotKeys();
    // The plain (first) and modified (second, 2000 above) hotkey command ranges.
    bool InHotkeyRange1(unsigned id) const;
    bool InHotkeyRange2(unsigned id) const;
    CHotKeyRow* FindHotkey(unsigned id) const;
    // The application-wide action of a hotkey row, for the window whose hotkey was pressed.
    void DoGlobalAction(const CHotKeyRow& row, CBaseFrame* window);

    // The local listeners, the feed bridges and the programs started from here.
    tvl::shell::CLocalPeers& Peers() { return *m_pPeers; }
    // Whether every quote connection is up and logged in.
    bool AllQuoteServersConnected();

    // Exit work of the first close: saves every window under its running number, tells the
    // satellites their running numbers, writes [Zari] OpenApps and posts the exit command.
    void OnAppExit();

    // Open windows, as the timers and the exit see them.
    std::vector<tvl::shell::IShellFrame*> m_FrameList;
    std::vector<tvl::shell::IShellFrame*> m_FastTickList;
    std::vector<tvl::shell::IShellFrame*> m_SlowTickList;
    bool IsOpenFrame(const tvl::shell::IShellFrame* frame) const;
    // The open windows and satellites as one population: broadcasts, linking, focus order, modal runs.
    tvl::frames::CFrameList& Frames() { return *m_pFrameList; }
    // The execution report popups of the whole program, with the one popup that collects reports.
    tvl::frames::CReportPopups& ReportPopups();
    // Opening windows by kind (Windows().Opener().OpenTas(...)), the saved windows and layouts.
    tvl::windows::CShellWindows& Windows() { return *m_pWindows; }

    // The parts that plug in; null until connected.
    // The automation service, from the main window's creation to the exit (null outside it).
    CAutomationHost* m_pAutomation = nullptr;
    tvl::shell::IMsgDispatch* m_pDispatch = nullptr;
    tvl::shell::ISessionControl* m_pSession = nullptr;
    tvl::shell::IShellCache* m_pCache = nullptr;
    tvl::shell::CShellSettings m_Settings;
    // The number formats of [General] (precision, trailing zeros, parentheses, volumes in
    // thousands) that the texts of the windows follow; their defaults until the store has read them.
    CTextSettings m_NumberFormats;
    // The shell's copies of the store's settings (m_Settings, m_NumberFormats, CxlAllByTrader,
    // UseClosePrice), taken again after every load of the general settings and every OK of the
    // settings sheet.
    void TakeSettingsCopies();

    CTvCmdLineInfo m_CmdInfo;
    CMainFrame* m_pMainWnd = nullptr; // not owned
    bool m_bOpenWindowsRestored = false; // the saved windows were reopened at this process's first login
    bool m_bStartupRestoreDone = false;  // ... and that reopening has finished
    // The process's command line with its password masked, as the log shows it.
    std::string m_strCommandLine;

    // Process-wide state that start-up fills.
    int m_nLanguage = 0;
    std::string m_strLanguage = "ENG";
    std::string m_strDecimalSep = ".";
    std::string m_strThousandSep = ",";
    std::string m_strNumericCharSet = "(.0123456789)";
    std::string m_strAppTitle;
    unsigned m_nShutdownMsg = 0;
    std::string m_strLastIni = ".\\$TvlLast.ini";
    std::string m_strSection = "Zari";
    std::string m_strTraderId;
    // The order server's trading day (YYYYMMDD) and settlement date, as its login reply gave them.
    std::string m_strServerDate, m_strSettlementDate;
    std::string m_strFirstTraderId;
    // A station the basket windows ask their lists for instead of the trader's own, while set.
    bool m_bAltStation = false;
    std::string m_strAltStation;

    // Login state read by the main window's timers.
    bool m_bWaitingForDirector = false;
    bool m_bWaitingForQuoteServers = false;
    bool m_bQuoteServersUp = false;
    bool m_bShuttingDown = false;
    bool m_bEcho = false;
    // Caption modes: the test (resource 2636) and demo (resource 2606) prefixes.
    bool m_bTestCaption = false;
    bool m_bDemoCaption = false;
    std::time_t m_StartTime = 0;

    // ---- the host of the Qt-free base (symbol forms, look-ups, permissions, limits) ----
    std::vector<tvl::shell::WindowRef> OpenWindows() const override;
    void SaveAndCloseWindow(void* window, int number) override;
    void OpenPriceLadder() override;
    void* MainWindow() const override;
    void CollectStandingQuoteSymbols(std::set<std::string>& symbols) const override;
    void RaiseMainWindow() override;
    void MessageBox(const void* owner, const std::string& text, const std::string& caption,
                    tvl::shell::CoreBoxIcon icon) override;
    void ShowReportPopup(const void* target, const std::string& text, int iconId) override;
    std::uint32_t SystemWindowTextColour() const override;
    std::string LoadResString(int id) const override;
    std::vector<std::string> ResStringInEveryLanguage(int id) const override;
    std::vector<tvl::shell::ClientRef> ClientConnections() const override;
    std::vector<tvl::shell::QuoteConnRef> QuoteConnections() const override;
    const void* OrderConnection() const override { return m_pSocket.get(); }
    std::string OrderConnectionHost() const override;
    bool StampForServer(CBaseMsg& msg) override;
    void RelayToKind(CBaseMsg& msg, int kind) override { RelayToKind(msg, kind, nullptr, nullptr); }
    void Disconnect(int logoutCode, const std::string& text) override;
    void CloseQuoteConnection(const void* connection, int reason) override;
    void NotifyClient(const void* connection, int code) override;
    std::string TraderId() const override { return m_strTraderId; }
    bool NoQuoteSwitch() const override { return !m_CmdInfo.m_bQuote; }
    bool SymCodeSwitch() const override { return m_CmdInfo.m_bSymCode; }

    // ---- texts, message conversions and shared drawing resources -----------------------------
    std::string GetLanguageCode() const override { return m_strLanguage; }
    std::int64_t GetServerTimeOffset() const override { return CGlobalCore::GetServerTimeOffset(); }
    CTextSettings GetTextSettings() const override;
    // The trader's quote entitlements from the station configuration (127 always holds).
    bool IsMarketDataEntitled(int id) const override {
        bool allowed = true, second = true;
        m_StationCfg.IsPermitted(id, allowed, second);
        return allowed;
    }
    void SplitPriceEntry(const std::string& entry, std::string& keyword, double& offset) const override;
    double EntryToDouble(const std::string& entry) const override;
    // The message factory over this object's symbol and time forms. A body that fails to decode
    // is reported on `connection`, and the result says not to dispatch it.
    tvl::zari::TypedMsg CreateTypedMsg(CBaseMsg* received, void* connection);
    void ConvertForServer(CBaseMsg* msg) const;
    // The dispatchers' hook for a message that has no handler of its own: a quote or book reply
    // goes back to the window or satellite that asked for it.
    void OnMsgReceived(CBaseMsg* msg, void* connection);
    // The factory's symbol and time forms are the Qt-free base's.
    std::string ToLocalSymbol(const std::string& symbol) const override { return CGlobalCore::ToLocalSymbol(symbol); }
    std::string NormalizeSymbol(const std::string& symbol) const override
    {
        return CGlobalCore::NormalizeSymbol(symbol);
    }
    bool IsCurrencyPair(const std::string& symbol) const override { return CGlobalCore::IsCurrencyPair(symbol, false); }
    bool IsInternationalSymbol(const std::string& symbol) const override
    {
        return CGlobalCore::IsInternationalSymbol(symbol, false);
    }
    bool SplitSymbol(const std::string& symbol, std::string& root, std::string& code) const override
    {
        return CGlobalCore::SplitSymbol(symbol, root, code);
    }
    std::string ToLocalTime(const std::string& text) const override { return CGlobalTexts::ToLocalTime(text); }
    std::string ToServerTime(const std::string& text) const override { return CGlobalCore::ToServerTime(text); }
    using CGlobalTexts::TranslateDefaultName;
    // From the order server: its session ends (code 8, the message type named); from a quote
    // server: that connection is marked bad for the reconnect; from a satellite: only logged.
    void ReportDecodeError(void* connection, CBaseMsg* received) override
    {
        CGlobalCore::ReportDecodeError(connection, received);
    }
    // The saved algorithm defaults of the order's destination and strategy, written into the order;
    // false (order unchanged) without a cache.
    bool FormatAlgoParams(COrderMsg& order) { return ::FormatAlgoParams(ClientCache(), order); }
    // A side as the order and trade windows show it: with the flag the display language's side
    // words, else the shared controls' short order or trade side texts.
    std::string OrderSideText(char side, bool flag) const;
    std::string TradeSideText(char side, bool flag) const;
    // The drop-down of multi-destination lists of an instrument, from the settings store.
    void AddMultiListNames(CBaseCombo* combo, char instrument, const CGlobalSettings& settings) const;
    void PutTextFirst(CBaseCombo* combo, const std::string& text) const;
    // Sets a pane of the main window's status bar and draws it at once.
    void SetStatusPane(int pane, const std::string& text);
    // Made while the main window is built; empty until then.
    void CreateDrawingResources();
    const CDrawingResources& DrawingResources() const { return *m_pDrawing; }


private:
    void ConnectWindowHooks();
    // One subscribing snapshot request of the symbols for the cache, split and batched upstream.
    void RequestCacheQuotes(const std::vector<std::string>& symbols);
    std::unique_ptr<tvl::frames::IFrameHost> m_pFrameHost;
    std::unique_ptr<tvl::frames::CFrameList> m_pFrameList;
    std::unique_ptr<tvl::frames::CReportPopups> m_pReportPopups;
    std::unique_ptr<tvl::windows::CShellWindows> m_pWindows;
    std::unique_ptr<CDrawingResources> m_pDrawing;
    std::unique_ptr<CDataSocket> m_pSocket;
    std::vector<std::unique_ptr<CSocketThread>> m_QuoteSockets;
    std::vector<std::unique_ptr<CDataSocket>> m_ClientSockets;
    std::set<const void*> m_LiveDataSockets;
    // Context of the sockets' destroyed hooks: gone with this object (before the set above), so a
    // socket deleted later by its event loop no longer reaches into a dead global.
    QObject m_SocketWatch;
    CReceivedMsgQueue m_RecvQueue;
    CShellLog m_Log;
    std::unique_ptr<tvl::shell::CLocalPeers> m_pPeers;
    std::map<std::string, std::vector<CSocketThread*>, std::less<>> m_SymbolServers;
    CRegTable m_RegTable;
    COldRegistration m_OldReg;
    std::unique_ptr<tvl::shell::CWindowRequests> m_pRequests;
    CLoginProgressDlg* m_pLoginProgress = nullptr; // a top-level dialog, deleted when it closes
    QPointer<QWidget> m_pLoginForeground;          // the window in front when the progress opened
    QMetaObject::Connection m_LoginProgressGone;   // enables the windows when the dialog goes otherwise
    bool m_bLoggedIn = false;
    std::unique_ptr<tvl::shell::hosts::CHostedParts> m_pHosted;
    std::unique_ptr<tvl::shell::hosts::CHotKeyHost> m_pHotKeys;
};

// The process's one CGlobal; null before it is built and after it is gone.
CGlobal* GetGlobal();
