// CMainFrame: the workstation's main window. It receives the connections' notifications, drains the
// received-message queue in bounded batches, runs the timers of the session and of every window,
// and owns the start-up after creation and the close and exit sequence.
#pragma once
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/DrainPacing.h"
#include "FrontEnd/Zari/comms/SpentMsgs.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowMessage.h"

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <map>
#include <set>

class CBaseView;
class CSymLookupRplyMsg;
class CTvlStatusBar;
class QAction;
class QCloseEvent;
class QKeyEvent;
class QMenu;
class QToolBar;
namespace tvl::windows {
class CLayoutsBar;
}
namespace tvl::dialogs {
class CRegistrationTableDlg;
class CSymLookupDlg;
class CSymLookupOwner;
}
namespace tvl::shell {
class CRttProbe;
class IAutomationRelay;
struct CommandState;
struct MenuItem;
struct WindowMenuRights;
}

constexpr unsigned ID_APP_ABOUT = 57664;
constexpr unsigned ID_APP_EXIT = 57665;
constexpr int kMainWindowKind = 130;
// How soon an exit that waits for dialogs' loops to return looks again.
constexpr int kExitRetryMs = 10;

// Delivers every event waiting for the calling thread (long operations keep the windows alive).
void PumpMessages();

class CMainFrame : public CBaseFrame {
    Q_OBJECT
public:
    explicit CMainFrame(CGlobal& global, QWidget* parent = nullptr);
    // Logs out of the satellites and the order server, closes the windows and logs "Shutdown".
    ~CMainFrame() override;

    // Once after the window is shown: caption, log, login and the timers 5, 6, 7 and 8.
    void StartUp() override;
    void SetCaption(const std::string& text) override;
    void SaveWindowPos();
    int GetFreeLinkGroup();
    // The link group GetFreeLinkGroup gave last: the one being formed while linking.
    int CurrentLinkGroup() const { return m_nCurrentLinkGroup; }
    std::string GetReservedLinkGroupsText() const;
    // The satellite whose thread-id slot holds the number; null when none.
    CDataSocket* FindClientSocket(int threadId) const;
    // Gives a satellite the station configuration as the cache holds it, under the trader's id.
    bool SendStationConfig(CDataSocket* connection) const;

    // Takes a connection off a connection list and hands it over; null when it was not there.
    static std::unique_ptr<CDataSocket> RemoveClientSocket(CDataSocket* connection,
                                                           std::vector<std::unique_ptr<CDataSocket>>& list);

    // Called by CGlobal::OnAppExit when the exit work is done: the next close only closes.
    void OnExitWorkDone();

    // Window-message entry points (also reached through posted messages).
    void OnSocketMessage(WPARAM wParam, LPARAM lParam);
    void OnTimer(unsigned id);
    void OnAppShutdown();
    // The forced exit (a signal, the auto-exit time): it asks nothing, and a question up now (the
    // exit's own among them) is ended unanswered.
    void ForceExit();
    // The logout the exit work ends with, sent at once to the satellites and the order server
    // (when the process must end before that work is done).
    void SendLogouts();
    // The order server's logout, sent now and the connection taken out of the session.
    void SendOrderLogout();
    void SayGoodbye(CDataSocket& satellite);
    void OnCommand(unsigned id);

    // Status of the order connection: 0 offline, 1 logged in, 2 silent for more than 40 s.
    int m_nSessionState = 0;
    bool m_bNormalExit = true;
    bool m_bExitPending = true;
    bool m_bForcedExit = false;
    // Off once the trader cancelled the login progress: the exit asks nothing, yet saves the windows.
    bool m_bAskExit = true;
    bool m_bSessionReady = false;
    bool m_bLayoutBusy = false;           // a layout is being loaded or saved
    bool m_bSessionReadyStepDone = false; // the feed's identify or timer 14 ran the session-ready step
    bool m_bAutoShutdownPending = true;
    bool m_bAutoShutdownArmed = true;
    // The new-mail signal: set when unread mail arrives, cleared when the mail window is opened.
    bool m_bBlinking = false;
    std::string m_strPassword; // the session's password; never logged
    std::map<int, int> m_ReservedLinkGroups;

    tvl::shell::CTickCounters& Counters() { return m_Counters; }
    CTvlStatusBar* StatusBar() const { return m_pStatusBar; }
    CBaseView* View() const { return m_pView; }
    // Refreshes the order and quote connection panes (only a pane whose state changed is redrawn).
    void UpdateStatusPanes();
    // How the panes show the connections: 0 offline, 1 connected, 2 silent.
    int OrderPaneState() const { return m_nOrderPane; }
    int QuotePaneState() const { return m_nQuotePane; }

    // Commands: one state pass enables, checks and hides every menu item and button from the
    // command table; it runs after state changes and on timers 3 and 8.
    void UpdateCommandStates();
    // Ends the new-mail blink: timer 3 stops and the flag clears (the frame list clears the phase).
    void StopBlink();
    tvl::shell::CommandState CurrentCommandState() const;
    // Rebuilds menus and toolbars for the permissions of the trader now logged in.
    void ApplyMenuPermissions();
    // A station configuration was loaded: when it is another trader's than the menus show (a later
    // login of someone else), the menus and toolbars are rebuilt for his permissions.
    void OnStationConfigLoaded();
    QAction* CommandAction(unsigned id) const;
    QToolBar* MainToolBar() const { return m_pMainToolBar; }
    QToolBar* SecondToolBar() const { return m_pSecondToolBar; }
    tvl::windows::CLayoutsBar* LayoutsBar() const { return m_pLayoutsBar; }
    void ShowSecondToolbar(bool show);
    // The windows menu at the cursor, trimmed by the station's rights (null owner: this window).
    void ShowWindowsMenu(QWidget* owner);
    std::unique_ptr<QMenu> BuildWindowsMenu(QWidget* owner);
    tvl::shell::WindowMenuRights StationRights() const;
    // Whose permissions the menus and toolbars show (empty: those of no trader yet).
    const std::string& PermissionsTrader() const { return m_strPermissionsTrader; }
    // The modeless symbol lookup of the main view (command 32858): focused when open, else made.
    void OpenSymbolLookup();
    // Destroys the lookup and drops its registration.
    void CloseSymbolLookup();
    tvl::dialogs::CSymLookupDlg* SymbolLookup() const;
    // A lookup answer: the open lookup's results are replaced by it; dropped when none is open.
    void ShowSymbolLookupReply(CSymLookupRplyMsg& reply);
    // The lookup's replies, registered under the request's routing object.
    void OnSubscribedData(CBaseMsg* msg, void* item) override;
    // A hotkey command of the main window: a global action's hotkey runs its action (44 goes to the
    // first tab-stop window); other hotkeys mean nothing here.
    void OnHotkeyCommand(unsigned id);
    // Where the automation objects' posted requests (1126 to 1132) go; without one they are dropped.
    void SetAutomationRelay(tvl::shell::IAutomationRelay* relay) { m_pAxRelay = relay; }
    // A new subscription tables window (command 32810); the newest one is remembered until it closes.
    void OpenRegistrationTable();
    tvl::dialogs::CRegistrationTableDlg* RegistrationTable() const;
    // Writes a text report of the running program next to the settings; returns its path.
    std::string WriteDiagnosticReport();
    bool m_bCheckMark = false;

    // The main window's own settings (flags, bars, layouts bar, the spreadsheet-link flag).
    void LoadMainWindowSettings(bool withLayoutsBar);
    // The settings of the start, in their order: title colours, the starting layout, the store.
    void LoadSettingsAtStart();
    void TakeTitleSection();
    void SaveMainWindowSettings();

    // Round-trip probe: every 300 seconds on its own worker; the results go to their servers.
    bool StartRttPing();
    void SendRttResults();
    tvl::shell::CRttProbe& RttProbe() { return *m_pRtt; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void RegisterAutomationRequests();
    void BuildMenus();
    void BuildToolbars();
    void BuildStatusBar();
    void AddMenuItems(QMenu* menu, const std::vector<tvl::shell::MenuItem>& items);
    QAction* MakeAction(unsigned id, unsigned textId, bool checkable);
    bool RunCommand(unsigned id);
    // The diagnostics, lists, profile, password, lookup and program-start commands.
    bool RunToolCommand(unsigned id);
    void OpenLinked(unsigned id);
    void RestoreWindowPos();
    void OnFastTimer();
    void OnSecondTimer();
    void OnQueueTimer();
    void OnKeepAliveTimer();
    void OnAutoExitTimer();
    void AskAutoShutdown();
    // Calls each window's tick of the list in turn, each after what waits in the received queue
    // was taken, and paints the window at once.
    void TickFrames(const std::vector<tvl::shell::IShellFrame*>& list,
                    void (tvl::shell::IShellFrame::*tick)());
    // Dispatches what waits in the received queue now (a drain's worth; its own notification
    // follows for the rest).
    void TakeWaiting();
    void SetPane(int pane, int state, int& shown);

    CGlobal& m_Global;
    MessageMap m_Messages;
    tvl::shell::CTickCounters m_Counters;
    tvl::shell::CDrainPacing m_DrainPacing;
    CSpentMsgs m_Spent;  // a drain's dispatched quotes and book lines, handed back at its end
    // Drain notifications this window posted itself and has not handled yet: they drain at once.
    int m_nOwnDrainPosts = 0;
    void PostOwnDrain(WPARAM connection);
    // The connection a drain the main window makes or posts itself names: the first quote
    // connection, else the connection whose wake-up it defers (a bridge's); 0 when neither is left.
    WPARAM DrainConnection(WPARAM waker) const;
    WPARAM m_DeferredWaker = 0;
    // Dispatches up to 1001 queued pairs; a notification of its own follows for the rest.
    void DrainQueue(WPARAM connection);
    CTvlStatusBar* m_pStatusBar = nullptr;
    int m_nCurrentLinkGroup = 0;
    int m_nOrderPane = -1;
    int m_nQuotePane = -1;
    std::map<unsigned, QAction*> m_Actions;
    CBaseView* m_pView = nullptr;
    QToolBar* m_pMainToolBar = nullptr;
    QToolBar* m_pSecondToolBar = nullptr;
    QToolBar* m_pLayoutsHost = nullptr;
    tvl::windows::CLayoutsBar* m_pLayoutsBar = nullptr;
    std::string m_strPermissionsTrader; // whose permissions the menus show
    std::unique_ptr<tvl::shell::CRttProbe> m_pRtt;
    std::unique_ptr<tvl::dialogs::CSymLookupOwner> m_pLookup;
    QPointer<tvl::dialogs::CRegistrationTableDlg> m_pRegTable;
    tvl::shell::IAutomationRelay* m_pAxRelay = nullptr;
    // Messages drained from the quote connections' queue: all of them, and those of the last five
    // seconds (the count at the last five-second tick keeps the difference).
    std::int64_t m_nQuoteMsgs = 0, m_nQuoteMsgsAtFive = 0, m_nFiveSecondQuoteMsgs = 0;
};
