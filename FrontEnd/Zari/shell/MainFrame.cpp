// The main window: queue drain, timers, status panes, window position and the two-step close (the
// first close runs the exit work and posts the exit command, the second only closes).
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "FrontEnd/Zari/shell/mainframe/AutomationRelay.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/dialogs/DialogFactories.h"
#include "FrontEnd/Zari/dialogs/ServerClock.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyRow.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"

#include "FrontEnd/Zari/comms/ArrivalStamp.h"

#include "FrontEnd/Zari/shell/AboutDlg.h"
#include "FrontEnd/Zari/shell/ExitRules.h"
#include "FrontEnd/Zari/shell/ResFormat.h"
#include "FrontEnd/Zari/shell/MainView.h"
#include "FrontEnd/Zari/shell/PositionDialogCommands.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "FrontEnd/Zari/dialogs/SymLookupDlg.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/windows/LayoutFiles.h"
#include "FrontEnd/Zari/shell/windows/LayoutsBar.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/mainframe/MainCaption.h"
#include "FrontEnd/Zari/shell/mainframe/MainViewRules.h"
#include "FrontEnd/Zari/shell/mainframe/RttProbe.h"
#include "gui/controls/StatusBar.h"
#include "gui/skin/Skin.h"
#include "msg/account/StationRqstMsg.h"
#include "msg/station/StationConfigMsg.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/PingMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/core/ProfileBatch.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoops.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/Timers.h"
#include "platform/ui/UpdateWindow.h"
#include "resources/images/ImageList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <chrono>
#include <cstdio>
#include <filesystem>

using namespace tvl::shell;

namespace {

constexpr unsigned kIdsShuttingDown = 6544;
constexpr unsigned kIdsDemoCaption = 2606, kIdsTestCaption = 2636;
constexpr int kPaneMail = 2, kPaneOrder = 3, kPaneQuote = 4;
constexpr long kRearmEvents = 0x23; // read, write and close
constexpr int kAutoShutdownAnswerMs = 60000;
constexpr unsigned kMsgRttDone = 0x8000 + 0x20E;
constexpr int kRttResultCode = 90017;

std::uint32_t PaneColor(int state)
{
    switch (state) {
    case 1: return Rgb(0, 128, 0);
    case 2: return Rgb(192, 192, 0);
    default: return Rgb(128, 0, 0);
    }
}

// The connection icons: connected, silent, offline.
int PaneIcon(int state) { return state == 1 ? 702 : state == 2 ? 701 : 700; }

} // namespace

// The title section and caption colours first, then the starting layout becomes the current
// settings file, and only then the settings store reads it: every window starts with the layout's
// values, and the settings sheet's OK writes those back, not the previous file's.
void CMainFrame::LoadSettingsAtStart()
{
    if (CGlobalSettings* settings = m_Global.GlobalSettings())
        settings->LoadTitleColors();
    m_Global.Windows().Layouts().LoadStartingLayout();
    m_Global.m_Settings.CurrentLayoutFile = m_Global.Windows().Layouts().CurrentLayout();
    m_Global.LoadGeneralSettings(false);
}

void CMainFrame::TakeTitleSection()
{
    // The caption's label is the title section the store settled (a server's own label when the
    // label profile is on), else the "Label:" switch.
    const CGlobalSettings* settings = m_Global.GlobalSettings();
    if (settings != nullptr && !settings->m_strTitleSection.empty())
        m_Global.m_Settings.TitleLabel = settings->m_strTitleSection;
    else if (m_Global.m_Settings.TitleLabel.empty())
        m_Global.m_Settings.TitleLabel = m_Global.m_CmdInfo.m_strLabel;
}

CMainFrame::CMainFrame(CGlobal& global, QWidget* parent) : CBaseFrame(parent), m_Global(global)
{
    tvl::images::InitImages();
    SetWindowKind(kMainWindowKind);
    m_Global.m_pMainWnd = this;
    SetBoxesUnshown(false);

    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    if (m_Global.m_CmdInfo.m_bVelmora) {
        setWindowFlag(Qt::WindowMinimizeButtonHint, false);
        setMinimumSize(720, 180);
    }
    resize(720, 180);
    RestoreWindowPos();
    m_pView = new CBaseView(this);
    setCentralWidget(m_pView);
    m_Global.HotKeys().WatchBaseView(m_pView);
    m_Global.CreateDrawingResources();
    const std::uint32_t* f = m_Global.m_StationCfg.Features;
    m_pView->LoadBackground(MainBackgroundPicture(HasMarketDataEntitlement(f[2], f[3]), m_Global.m_CmdInfo.m_bVelmora));
    BuildMenus();
    BuildToolbars();
    BuildStatusBar();
    UpdateCommandStates();

    m_Messages.On(tvl::comms::kMsgReceived, [this](WPARAM w, LPARAM l) { OnSocketMessage(w, l); });
    m_Messages.On(tvl::comms::kMsgConnected, [this](WPARAM w, LPARAM l) {
        if (m_Global.m_pSession)
            m_Global.m_pSession->OnConnected(reinterpret_cast<void*>(w), static_cast<int>(l));
    });
    auto closed = [this](WPARAM w, LPARAM) {
        if (m_Global.m_pSession)
            m_Global.m_pSession->OnSocketClosed(reinterpret_cast<void*>(w));
    };
    m_Messages.On(tvl::comms::kMsgClosed, closed);
    m_Messages.On(tvl::comms::kMsgError, closed);
    m_Messages.On(WM_TIMER, [this](WPARAM w, LPARAM) { OnTimer(static_cast<unsigned>(w)); });
    m_Messages.On(WM_COMMAND, [this](WPARAM w, LPARAM) { OnCommand(static_cast<unsigned>(w)); });
    // A saved layout's replay starts the chart and spreadsheet-link programs through the main
    // window's own commands; true only when a process was started (the replay then waits for it).
    m_Global.Windows().Hooks.StartProgram = [this](int processType) {
        constexpr int kChartProgram = 118, kDdeProgram = 119;
        constexpr unsigned kChartCommand = 32817, kDdeCommand = 32829;
        tvl::shell::CLocalPeers& peers = m_Global.Peers();
        const std::size_t before = peers.StartedProcesses().size();
        if (processType == kChartProgram)
            RunToolCommand(kChartCommand);
        else if (processType == kDdeProgram && !peers.IsDdeRunning())
            RunToolCommand(kDdeCommand); // a running one would be told to stop
        return peers.StartedProcesses().size() > before;
    };
    LoadSettingsAtStart();
    TakeTitleSection();
    LoadMainWindowSettings(true);
    m_Global.Windows().Hooks.SaveMainWindowSettings = [this] { SaveMainWindowSettings(); };
    m_Global.Windows().Hooks.SetLayoutChangeFlag = [this](bool on) {
        m_bLayoutBusy = on;
        UpdateCommandStates();
    };
    m_Global.Windows().Hooks.PostMainCommand = [this](int command) {
        PostMessage(this, WM_COMMAND, static_cast<WPARAM>(command), 0);
    };
    // After the start-up that follows the login the trader is asked for a missing profile, once a
    // run: the stored values stay as the server sent them, so a later layout load must not ask again.
    m_Global.Windows().Hooks.ProfileTextsMissing = [this, asked = false]() mutable {
        const CStationCfg& st = m_Global.m_StationCfg;
        const bool missing =
            st.Name.empty() || st.Email.empty() || st.City.empty() || st.State.empty() || st.Country.empty();
        if (asked || !missing)
            return false;
        asked = true;
        return true;
    };
    m_pRtt = std::make_unique<CRttProbe>(tvl::net::IcmpEcho, [this] { PostMessage(this, kMsgRttDone, 0, 0); });
    m_Messages.On(kMsgRttDone, [this](WPARAM, LPARAM) { SendRttResults(); });
    if (m_Global.m_nShutdownMsg)
        m_Messages.On(m_Global.m_nShutdownMsg, [this](WPARAM, LPARAM) { OnAppShutdown(); });
    tvl::shell::InstallPositionDialogCommands(m_Global);
    // The report popups and the add-to-group dialog of every window.
    tvl::dialogs::InstallDialogFactories([this] { return tvl::dialogs::OpenWindowLinkGroups(m_Global.Frames()); });
    // The dialogs stamp and count by the server's clock: the login's and code 90000's difference
    // and the hours of code 90016, as they stand at each reading.
    tvl::dialogs::SetServerClockOffsets(
        [this] { return m_Global.GetServerClockOffset() + m_Global.GetServerTimeOffset(); });
    RegisterAutomationRequests();
    // The station's hotkeys reach the main window's hotkey commands before its controls see the key.
    new CHotKeyFilter(this, m_Global.HotKeyTable(), [this](unsigned id) { OnHotkeyCommand(id); });
}

void CMainFrame::OnHotkeyCommand(unsigned id)
{
    const CHotKeyTable* table = tvl::shell::hosts::EnabledHotKeys(m_Global);
    if (!table)
        return;
    if (!table->InCommandRange1(id)) {
        if (!table->InCommandRange2(id))
            return;
        id -= hk::kSecondRangeOffset;
    }
    const CHotKeyRow* row = table->FindByCommand(id);
    if (!row || row->Kind != hk::kKindAction)
        return;
    constexpr int kNextTabStopWindow = 44;
    if (row->Action == kNextTabStopWindow)
        m_Global.Frames().ActivateFirstWindow(0, true);
    else
        m_Global.DoGlobalAction(*row, this);
}

void CMainFrame::RegisterAutomationRequests()
{
    // Each posted record is ours from here on: handed to the relay, or freed when there is none.
    using tvl::shell::AutomationKeyRequest;
    auto keyed = [this](unsigned msg, void (tvl::shell::IAutomationRelay::*op)(std::unique_ptr<AutomationKeyRequest>)) {
        m_Messages.On(msg, [this, op](WPARAM w, LPARAM) {
            std::unique_ptr<AutomationKeyRequest> request(reinterpret_cast<AutomationKeyRequest*>(w));
            if (m_pAxRelay && request)
                (m_pAxRelay->*op)(std::move(request));
        });
    };
    m_Messages.On(tvl::shell::kMsgAxLinkSymbol, [this](WPARAM w, LPARAM) {
        std::unique_ptr<tvl::shell::AutomationLinkRequest> request(reinterpret_cast<tvl::shell::AutomationLinkRequest*>(w));
        if (m_pAxRelay && request)
            m_pAxRelay->OnLinkSymbol(std::move(request));
    });
    keyed(tvl::shell::kMsgAxRegisterBook, &tvl::shell::IAutomationRelay::OnRegisterBook);
    keyed(tvl::shell::kMsgAxUnregisterBook, &tvl::shell::IAutomationRelay::OnUnregisterBook);
    m_Messages.On(tvl::shell::kMsgAxSendPositions, [this](WPARAM, LPARAM) {
        if (m_pAxRelay)
            m_pAxRelay->OnSendAllPositions();
    });
    keyed(tvl::shell::kMsgAxRegisterQuote, &tvl::shell::IAutomationRelay::OnRegisterQuote);
    keyed(tvl::shell::kMsgAxUnregisterQuote, &tvl::shell::IAutomationRelay::OnUnregisterQuote);
}

CMainFrame::~CMainFrame()
{
    // The quote workers and the probe post to this window: stop and join them before anything of it goes.
    m_Global.CloseQuoteConnections();
    m_pRtt.reset();
    tvl::shell::RemovePositionDialogCommands();
    tvl::dialogs::RemoveDialogFactories();
    tvl::dialogs::SetServerClockOffsets({});
    CloseSymbolLookup();
    m_Global.Windows().Hooks.SaveMainWindowSettings = nullptr;
    m_Global.Windows().Hooks.PostMainCommand = nullptr;
    m_Global.Windows().Hooks.ProfileTextsMissing = nullptr;
    m_Global.Windows().Hooks.SetLayoutChangeFlag = nullptr;
    m_Global.Windows().Hooks.StartProgram = nullptr;
    CLogoutMsg logout;
    logout.LogoutReason = 1;
    std::vector<std::unique_ptr<CDataSocket>> clients = std::move(m_Global.ClientSockets());
    m_Global.ClientSockets().clear();
    for (auto& c : clients) {
        SayGoodbye(*c);
        c.reset();
    }
    const std::vector<IShellFrame*> frames = m_Global.m_FrameList;
    for (IShellFrame* f : frames)
        if (m_Global.IsOpenFrame(f))
            f->CloseWindow();
    if (std::unique_ptr<CDataSocket> order = m_Global.TakeOrderSocket())
        order->Send(logout);
    m_Global.WriteLog("Shutdown\n");
    if (m_Global.m_pMainWnd == this)
        m_Global.m_pMainWnd = nullptr;
}

void CMainFrame::BuildStatusBar()
{
    m_pStatusBar = new CTvlStatusBar(this);
    m_pStatusBar->SetPanes({-1, 80, 15, 15, 15});
    m_pStatusBar->SetPaneText(1, QString());
    m_pStatusBar->SetPaneText(kPaneMail, QStringLiteral("M"));
    m_pStatusBar->SetPaneText(kPaneOrder, QStringLiteral("D"));
    m_pStatusBar->SetPaneText(kPaneQuote, QStringLiteral("Q"));
    for (int p = kPaneMail; p <= kPaneQuote; ++p)
        m_pStatusBar->SetTextFormat(p, 1);
    m_pStatusBar->SetPaneIcon(kPaneMail, QIcon(QStringLiteral(":/images/318.png")));
    setStatusBar(m_pStatusBar);
    // The "M" pane is the new-mail indicator: it follows the blink of new mail, and a double click
    // on it opens the messenger.
    m_nMailPane = kPaneMail;
    AttachStatusBar(m_pStatusBar);
}

void CMainFrame::RestoreWindowPos()
{
    const std::string pos = GetPrivateProfileString(m_Global.m_strSection.c_str(), "WindowPos", "",
                                                    m_Global.m_strLastIni.c_str());
    if (const auto place = tvl::frames::ParseWindowPos(pos))
        PlaceWindow(*place, true);
}

void CMainFrame::SaveWindowPos()
{
    if (isMinimized() || isMaximized())
        return;
    const std::string text = tvl::frames::FormatWindowPos(WindowPlaceNow());
    WritePrivateProfileString(m_Global.m_strSection.c_str(), "WindowPos", text.c_str(), m_Global.m_strLastIni.c_str());
    WritePrivateProfileString(m_Global.m_strSection.c_str(), "WindowPosSaved", "1", m_Global.m_strLastIni.c_str());
}

void CMainFrame::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange) {
        auto* sc = static_cast<QWindowStateChangeEvent*>(e);
        const Qt::WindowStates old = sc->oldState();
        // Going from the restored state to minimized or maximized: keep the restored position.
        if (!(old & (Qt::WindowMinimized | Qt::WindowMaximized)) && (isMinimized() || isMaximized())) {
            const std::string text = tvl::frames::FormatWindowPos(WindowPlaceNow());
            WritePrivateProfileString(m_Global.m_strSection.c_str(), "WindowPos", text.c_str(),
                                      m_Global.m_strLastIni.c_str());
            WritePrivateProfileString(m_Global.m_strSection.c_str(), "WindowPosSaved", "1",
                                      m_Global.m_strLastIni.c_str());
        }
    }
    QMainWindow::changeEvent(e);
}

void CMainFrame::SetCaption(const std::string& text)
{
    CaptionParts parts;
    parts.Text = text;
    parts.Label = m_Global.m_Settings.TitleLabel;
    if (m_Global.m_bTestCaption)
        parts.TestPrefix = LoadResString(kIdsTestCaption);
    if (m_Global.m_bDemoCaption)
        parts.DemoPrefix = LoadResString(kIdsDemoCaption);
    parts.AppTitle = m_Global.m_strAppTitle;
    setWindowTitle(QString::fromStdString(MainCaption(parts)));
}

void CMainFrame::StartUp()
{
    SetCaption(std::string());
    // The satellites started from here connect back to this listener on 127.0.0.1. Without it
    // the window stays up with no layouts, login or timers; the listener has shown why.
    if (!m_Global.Peers().StartListener(tvl::shell::ListenerKind::Satellite))
        return;
    raise();
    activateWindow();
    if (m_pLayoutsBar) {
        m_pLayoutsBar->LoadButtons();
        m_pLayoutsBar->BuildButtons();
    }
    if (m_Global.m_pCache)
        m_Global.m_pCache->LoadSymInfo();
    m_Global.OpenLogFile();
    if (m_Global.m_pSession)
        m_Global.m_pSession->StartLoginProcess();
    SetTimer(this, kTimerFast, kFastMs);
    SetTimer(this, kTimerSecond, kSecondMs);
    SetTimer(this, kTimerQueue, kQueueMs);
    SetTimer(this, kTimerKeepAlive, kKeepAliveMs);
    UpdateStatusPanes();
}

bool CMainFrame::event(QEvent* e)
{
    if (m_Messages.Dispatch(e))
        return true;
    return CBaseFrame::event(e);
}

void CMainFrame::OnSocketMessage(WPARAM wParam, LPARAM lParam)
{
    void* connection = reinterpret_cast<void*>(wParam);
    if (!m_Global.IsQueueSocket(connection)) {
        // A message connection hands over one message; it is ours to delete whatever happens.
        std::unique_ptr<CBaseMsg> msg(reinterpret_cast<CBaseMsg*>(lParam));
        if (msg && m_Global.IsLiveDataSocket(connection) && m_Global.m_pDispatch)
            m_Global.m_pDispatch->ProcessCsMsg(*msg, static_cast<CDataSocket*>(connection));
        return;
    }
    if (m_Counters.OnDrainMessage()) {
        SetTimer(this, kTimerFast, kFastMs);
        OnFastTimer();
    }
    if (m_nOwnDrainPosts > 0) {
        --m_nOwnDrainPosts;
    } else if (const std::int64_t wait = m_DrainPacing.WaitBeforeDrain(tvl::comms::ArrivalNowNs()); wait > 0) {
        // A connection's wake-up right after the queue was emptied: its key's next states fold
        // while they wait, and the drain follows once the gathering time is over.
        if (!m_DrainPacing.m_bDeferred) {
            m_DrainPacing.m_bDeferred = true;
            m_DeferredWaker = wParam;
            QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(std::chrono::nanoseconds(wait)), Qt::PreciseTimer, this, [this] {
                m_DrainPacing.m_bDeferred = false;
                if (m_Global.RecvQueue().Count() > 0)
                    if (const WPARAM via = DrainConnection(m_DeferredWaker))
                        PostOwnDrain(via);
            });
        }
        return;
    }
    DrainQueue(wParam);
}

void CMainFrame::DrainQueue(WPARAM connection)
{
    for (int i = 0; i < kMaxDrainPerMessage; ++i) {
        std::optional<CMsgPair> pair = m_Global.RecvQueue().TakeHead();
        if (!pair) {
            m_Global.RecvQueue().GiveBack(m_Spent);
            m_DrainPacing.OnEmptied(tvl::comms::ArrivalNowNs());
            return;
        }
        if (pair->Msg && m_Global.m_pDispatch) {
            ++m_nQuoteMsgs;
            m_Global.m_pDispatch->ProcessQcsMsg(*pair->Msg, pair->Socket);
            if (auto hook = tvl::comms::g_DispatchedHook.load(std::memory_order_relaxed))
                hook(*pair->Msg, pair->ArrivedNs);
        }
        // Nothing holds a dispatched message: its object takes a later frame of its class.
        m_Spent.Keep(std::move(pair->Msg), CReceivedMsgQueue::kMaxHandedBack);
    }
    m_Global.RecvQueue().GiveBack(m_Spent);
    // Let painting, input and timers in before the rest of the queue.
    PostOwnDrain(connection);
}

WPARAM CMainFrame::DrainConnection(WPARAM waker) const
{
    // Quotes may come through a bridge alone, with no quote connection: its wake-up names it.
    const auto& quotes = m_Global.QuoteSockets();
    if (!quotes.empty())
        return reinterpret_cast<WPARAM>(quotes.front().get());
    return m_Global.IsQueueSocket(reinterpret_cast<const void*>(waker)) ? waker : 0;
}

void CMainFrame::PostOwnDrain(WPARAM connection)
{
    ++m_nOwnDrainPosts;
    PostMessage(this, tvl::comms::kMsgReceived, connection, 0);
}

void CMainFrame::StopBlink()
{
    KillTimer(this, kTimerBlink);
    m_bBlinking = false;
    UpdateCommandStates();
}

void CMainFrame::OnTimer(unsigned id)
{
    switch (id) {
    case kTimerFast: OnFastTimer(); break;
    case kTimerSecond: OnSecondTimer(); break;
    case kTimerQueue: OnQueueTimer(); break;
    case kTimerKeepAlive:
        OnKeepAliveTimer();
        UpdateCommandStates();
        break;
    case kTimerBlink:
        // Every tick flips the phase that the new-mail panes of all windows follow.
        m_Global.Frames().m_bBlinkPhase = !m_Global.Frames().m_bBlinkPhase;
        UpdateCommandStates();
        m_Global.Frames().BroadcastBlink();
        break;
    case kTimerFuturesWait:
        // The futures lists took too long: stop waiting and go on with the positions.
        KillTimer(this, kTimerFuturesWait);
        m_Global.Frames().m_nFuturesReplies = -1;
        if (m_Global.m_pCache)
            m_Global.m_pCache->RequestPositions();
        break;
    case kTimerWantedLists:
        if (m_Global.m_pCache)
            m_Global.m_pCache->RequestWantedLists();
        break;
    case kTimerFeedReady:
        KillTimer(this, kTimerFeedReady);
        if (!m_bSessionReadyStepDone) {
            m_bSessionReadyStepDone = true;
            if (m_Global.m_pCache && m_Global.m_pCache->LoginDataComplete()) {
                m_bSessionReady = true;
                UpdateCommandStates();
            }
        }
        break;
    case kTimerAutoExit: OnAutoExitTimer(); break;
    case kTimerLogin:
        if (m_Global.m_pSession)
            m_Global.m_pSession->OnLoginTimer();
        break;
    case kTimerQuotes:
        if (m_Global.m_pSession)
            m_Global.m_pSession->OnQuoteTimer();
        break;
    default: break;
    }
}

void CMainFrame::TakeWaiting()
{
    if (m_Global.RecvQueue().Count() > 0)
        if (const WPARAM via = DrainConnection(m_DeferredWaker))
            DrainQueue(via);
}

void CMainFrame::TickFrames(const std::vector<IShellFrame*>& list, void (IShellFrame::*tick)())
{
    // A window may close itself in its slot, or a message taken before another's turn close it:
    // work on a copy and skip windows that are gone.
    const std::vector<IShellFrame*> copy = list;
    for (IShellFrame* f : copy) {
        // Each window draws what reached the queue before its turn and is painted at once, so a
        // quote waits for its own window's turn, not for the work of every window before it.
        TakeWaiting();
        if (std::find(list.begin(), list.end(), f) == list.end())
            continue;
        (f->*tick)();
        UpdateWindowNow(f);
    }
}

void CMainFrame::OnFastTimer()
{
    const FastTick t = m_Counters.OnFastTick(m_Global.m_Settings.RealTime);
    TickFrames(m_Global.m_FastTickList, &IShellFrame::OnFastTick);
    if (t.SlowTick)
        TickFrames(m_Global.m_SlowTickList, &IShellFrame::OnSlowTick);
    if (t.RefreshPositions && m_Global.m_pCache)
        m_Global.m_pCache->RefreshPositions();
}

void CMainFrame::OnSecondTimer()
{
    const SecondTick t = m_Counters.OnSecondTick(m_Global.m_Settings.RealTime);
    IShellCache* cache = m_Global.m_pCache;
    if (cache)
        cache->OneSecond();
    if (t.RefreshPositions && cache)
        cache->RefreshPositions();
    if (t.FiveSeconds) {
        m_nFiveSecondQuoteMsgs = m_nQuoteMsgs - m_nQuoteMsgsAtFive;
        m_nQuoteMsgsAtFive = m_nQuoteMsgs;
        if (cache)
            cache->FiveSeconds();
        CDataSocket* order = m_Global.GetOrderSocket();
        if (order && order->State == SocketStates::Ok)
            order->AsyncSelect(kRearmEvents);
    }
    if (t.AutoExitCheck && m_Global.m_Settings.AutoExit && m_bAutoShutdownArmed)
        AskAutoShutdown();
    if (t.Second == kRttPeriodSeconds)
        StartRttPing();
    if (t.OneMinute && cache)
        cache->OneMinute();
    if (t.FiveMinutes) {
        if (cache)
            cache->FiveMinutes();
        if (CDataSocket* order = m_Global.GetOrderSocket()) {
            CCommListRqstMsg rqst;
            rqst.Station = m_Global.m_strTraderId;
            order->SetSourceInfo(rqst);
            rqst.SourceThreadId = 0;
            m_Global.SendToServer(rqst);
        }
    }
    const std::vector<IShellFrame*> frames = m_Global.m_FrameList;
    for (IShellFrame* f : frames) {
        for (int period : FrameTimerPeriods(f->GetTimerFlags(), t.Second)) {
            if (!m_Global.IsOpenFrame(f))
                break;
            f->OnPeriodicTimer(period);
        }
    }
}

void CMainFrame::AskAutoShutdown()
{
    const std::time_t now = tvl::CurrentClock().WallTime();
    if (!m_bAutoShutdownPending || !AutoShutdownDue(m_Global.m_Settings.ExitTime, now))
        return;
    m_bAutoShutdownPending = false;
    SetTimer(this, kTimerAutoExit, kAutoExitMs);
    m_Global.EnableAllWindows(false);
    // An unanswered question counts as No: the box is closed after a minute.
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->reject();
    });
    timeout.start(kAutoShutdownAnswerMs);
    QPointer<CMainFrame> self(this);
    const int answer = XMessageBox(nullptr,
                                   "Application will automatically shutdown shortly.  Do you want to cancel "
                                   "shutdown and keep the application open?",
                                   "Auto Shutdown", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
    if (!self)
        return;
    if (answer == IDYES)
        m_bAutoShutdownArmed = false;
    m_Global.EnableAllWindows(true);
}

void CMainFrame::OnQueueTimer()
{
    auto& quotes = m_Global.QuoteSockets();
    if (m_Global.RecvQueue().Count() > 0 && !quotes.empty())
        PostOwnDrain(reinterpret_cast<WPARAM>(quotes.front().get()));
}

void CMainFrame::OnKeepAliveTimer()
{
    CPingMsg ping;
    const std::time_t now = tvl::CurrentClock().WallTime();
    for (auto& q : m_Global.QuoteSockets())
        q->Send(ping);
    if (CDataSocket* order = m_Global.GetOrderSocket()) {
        m_Global.SendToServer(ping);
        switch (OrderConnectionSilence(now, static_cast<std::time_t>(order->LastRecvTime))) {
        case Silence::TimedOut:
            if (m_Global.m_pSession)
                m_Global.m_pSession->Disconnect(12, "Connection timed out.");
            else
                m_nSessionState = 0;
            break;
        case Silence::Silent: m_nSessionState = 2; break;
        case Silence::None: break;
        }
    }
    UpdateStatusPanes();
}

void CMainFrame::OnAutoExitTimer()
{
    KillTimer(this, kTimerAutoExit);
    if (m_Global.m_Settings.AutoExit && m_bAutoShutdownArmed)
        ForceExit();
}

void CMainFrame::OnAppShutdown() { ForceExit(); }

void CMainFrame::ForceExit()
{
    m_bForcedExit = true;
    m_bNormalExit = false;
    SetBoxesUnshown(true);
    // The exit may be asking its own question: its close is under way, so the posted exit alone
    // would be ignored; the question ends and the close goes on as forced.
    tvl::ui::EndModalWindows();
    PostMessage(this, WM_COMMAND, ID_APP_EXIT, 0);
}

// A satellite hears the logout and that Zari shuts down.
void CMainFrame::SayGoodbye(CDataSocket& c)
{
    if (c.State != SocketStates::Ok)
        return;
    CLogoutMsg logout;
    logout.LogoutReason = 1;
    CGeneralMsg bye;
    bye.Action = 1;
    bye.Value = LoadResString(kIdsShuttingDown);
    c.Send(logout);
    c.Send(bye);
}

void CMainFrame::SendOrderLogout()
{
    // Taken from the session: nothing answers or reconnects it while the exit goes on.
    if (std::unique_ptr<CDataSocket> order = m_Global.TakeOrderSocket(); order && order->State == SocketStates::Ok) {
        CLogoutMsg logout;
        logout.LogoutReason = 1;
        order->Send(logout);
    }
}

void CMainFrame::SendLogouts()
{
    for (auto& c : m_Global.ClientSockets())
        if (c)
            SayGoodbye(*c);
    CDataSocket* order = m_Global.GetOrderSocket();
    if (order && order->State == SocketStates::Ok) {
        CLogoutMsg logout;
        logout.LogoutReason = 1;
        order->Send(logout);
    }
}

void CMainFrame::OnExitWorkDone()
{
    m_bExitPending = false;
    PostMessage(this, WM_COMMAND, ID_APP_EXIT, 0);
}

void CMainFrame::closeEvent(QCloseEvent* e)
{
    if (m_bExitPending) {
        // The exit's work runs only once no dialog or menu runs its loop under it (the exit may
        // come from inside one: a signal, the server): they are ended as Esc would end them, and
        // the close comes again once their loops have returned and the windows closed under them
        // have gone. The look again is set first, so a question a dialog asks as it ends is ended
        // in its turn.
        if (tvl::ui::ModalLoopsRunning() || tvl::ui::DeletionsHeld()) {
            e->ignore();
            QTimer::singleShot(kExitRetryMs, this, [this] { close(); });
            tvl::ui::EndModalWindows();
            return;
        }
        raise();
        activateWindow();
        const int orders = m_Global.m_pCache ? m_Global.m_pCache->CountOpenOrders() : 0;
        const int positions = m_Global.m_pCache ? m_Global.m_pCache->CountOpenPositions() : 0;
        const CShellSettings& s = m_Global.m_Settings;
        if (m_bNormalExit && m_bAskExit && ShouldConfirmExit(s.ExitConfirm, s.ExitCfrmCond, orders, positions)) {
            // A forced exit that came while the question was up goes on whatever it ended as.
            if (tvl::dialogs::AskExitConfirm(&m_Global.Frames(), this, m_Global.m_strAppTitle, orders, positions) !=
                    IDYES &&
                !m_bForcedExit) {
                e->ignore();
                return;
            }
        }
        // A forced exit (the server's close among them) asks no window anything as it saves.
        if (m_bForcedExit)
            SetBoxesUnshown(true);
        for (unsigned id : {kTimerKeepAlive, kTimerLogin, kTimerQuotes, kTimerBlink})
            KillTimer(this, id);
        // A forced exit has a deadline: the server hears the logout before the work that follows.
        if (m_bForcedExit)
            SendOrderLogout();
        // Every window's settings are gathered and each file is written once.
        tvl::ProfileBatch save;
        SaveMainWindowSettings();
        SaveWindowPos();
        if (m_bNormalExit || m_bForcedExit) {
            m_Global.OnAppExit();
            save.Commit();
            if (s.SaveExitLayout && !s.CurrentLayoutFile.empty())
                tvl::windows::CopyFileAtomically(m_Global.m_strLastIni, s.CurrentLayoutFile);
            // The exit command posted by the exit work closes the window for good.
            e->ignore();
            return;
        }
    }
    m_Global.CloseQuoteConnections();
    m_Global.m_bShuttingDown = true;
    m_Global.CloseLoginProgress();
    e->accept();
    // The main window gone, the program ends: no other window may hold the loop (they go with it).
    QCoreApplication::quit();
}

void CMainFrame::keyPressEvent(QKeyEvent* e)
{
    // Control with Tab or the arrows walks the tab order: forward to the first window, back to the last.
    if (e->modifiers() & Qt::ControlModifier) {
        const bool shift = e->modifiers() & Qt::ShiftModifier;
        const int k = e->key();
        if ((k == Qt::Key_Tab && !shift) || k == Qt::Key_Right) {
            m_Global.Frames().ActivateFirstWindow(0, false);
            e->accept();
            return;
        }
        if (k == Qt::Key_Backtab || (k == Qt::Key_Tab && shift) || k == Qt::Key_Left) {
            m_Global.Frames().ActivateLastWindow();
            e->accept();
            return;
        }
    }
    CBaseFrame::keyPressEvent(e);
}

void CMainFrame::SetPane(int pane, int state, int& shown)
{
    if (state == shown)
        return;
    shown = state;
    // The connection icon with its text colour: green, olive or dark red.
    m_pStatusBar->SetPaneIcon(pane, QIcon(QString(":/images/%1.png").arg(PaneIcon(state))));
    m_pStatusBar->SetTextColor(pane, PaneColor(state));
    m_pStatusBar->SetPaneText(pane, QString());
    m_pStatusBar->repaint();
}

void CMainFrame::UpdateStatusPanes()
{
    const int order = static_cast<int>(OrderPaneLook(m_nSessionState));
    int up = 0;
    for (const auto& q : m_Global.QuoteSockets()) {
        // A quote connection is up once connected; only the order connection goes on to Ok.
        const SocketStates st = q->GetState();
        up += st == SocketStates::Connected || st == SocketStates::Ok;
    }
    // In eSignal mode the feed bridge brings every quote and no quote server is connected: the pane
    // shows whether the bridge's connection is there.
    const int quote = m_Global.m_Settings.ESignalQuotes
                          ? static_cast<int>(m_Global.Peers().ESignalSocket() ? PaneLook::Connected : PaneLook::Offline)
                          : static_cast<int>(QuotePaneLook(static_cast<int>(m_Global.QuoteSockets().size()), up));
    SetPane(kPaneOrder, order, m_nOrderPane);
    SetPane(kPaneQuote, quote, m_nQuotePane);
}

int CMainFrame::GetFreeLinkGroup()
{
    std::set<int> reserved, used;
    for (const auto& [group, value] : m_ReservedLinkGroups)
        reserved.insert(group);
    for (const IShellFrame* f : m_Global.m_FrameList)
        used.insert(f->GetLinkGroup());
    m_nCurrentLinkGroup = FreeLinkGroup(reserved, used, m_nCurrentLinkGroup);
    return m_nCurrentLinkGroup;
}

std::string CMainFrame::GetReservedLinkGroupsText() const
{
    std::string text;
    for (const auto& [group, value] : m_ReservedLinkGroups)
        text += std::to_string(group) + " ";
    return text;
}

CDataSocket* CMainFrame::FindClientSocket(int threadId) const
{
    for (const auto& c : m_Global.ClientSockets())
        if (c->ThreadId == threadId)
            return c.get();
    return nullptr;
}

bool CMainFrame::SendStationConfig(CDataSocket* connection) const
{
    CBaseCache* cache = m_Global.ClientCache();
    if (!connection || !cache)
        return false;
    CStationConfigMsg cfg;
    cache->FillStationConfigMsg(cfg);
    cfg.Station = m_Global.m_strTraderId;
    return connection->Send(cfg, false);
}

bool CMainFrame::StartRttPing()
{
    std::vector<std::string> addresses;
    if (CDataSocket* order = m_Global.GetOrderSocket(); order && order->State == SocketStates::Ok)
        addresses.push_back(order->PeerHostIp.empty() ? order->PeerIp : order->PeerHostIp);
    for (const auto& q : m_Global.QuoteSockets())
        addresses.push_back(q->m_ServerIp);
    return m_pRtt->Start(addresses);
}

void CMainFrame::SendRttResults()
{
    CGeneralMsg msg;
    msg.Action = kRttResultCode;
    for (const auto& [address, text] : m_pRtt->Results()) {
        msg.Value = text;
        CDataSocket* order = m_Global.GetOrderSocket();
        if (order && (order->PeerHostIp.empty() ? order->PeerIp : order->PeerHostIp) == address) {
            m_Global.SendToServer(msg);
            continue;
        }
        // A quote connection that closed since the probe is skipped.
        for (const auto& q : m_Global.QuoteSockets())
            if (q->m_ServerIp == address) {
                q->Send(msg);
                break;
            }
    }
}

std::unique_ptr<CDataSocket> CMainFrame::RemoveClientSocket(CDataSocket* connection,
                                                            std::vector<std::unique_ptr<CDataSocket>>& list)
{
    const auto it = std::find_if(list.begin(), list.end(), [connection](const auto& c) { return c.get() == connection; });
    if (it == list.end())
        return nullptr;
    std::unique_ptr<CDataSocket> taken = std::move(*it);
    list.erase(it);
    return taken;
}

void PumpMessages()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}
