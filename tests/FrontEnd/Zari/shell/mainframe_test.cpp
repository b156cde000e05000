// The main window on the offscreen platform: bounded queue drain with re-posting, messages of gone
// connections, the timers and what they call, the keep-alive verdicts, the automatic shutdown, the
// two-step close with its confirmation, window position and a screenshot.
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "FrontEnd/Zari/comms/DataSocket.h"
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "FrontEnd/Zari/login/PasswordDlg.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/shell/mainframe/AutomationRelay.h"
#include "FrontEnd/Zari/shell/mainframe/MainCommands.h"
#include "FrontEnd/Zari/shell/windows/LayoutsBar.h"
#include "gui/controls/StatusBar.h"
#include "resources/images/ImageList.h"
#include "gui/skin/Skin.h"
#include "gui/skin/StyleSheet.h"
#include "platform/core/Clock.h"
#include "platform/core/NamedMutex.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowMessage.h"
#include "tests/FrontEnd/Zari/shell/ExitAnswerer.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <sys/socket.h>
#include <unistd.h>
#include <list>
#include <gtest/gtest.h>

using namespace tvl::shell;

namespace {

struct FakeDispatch : IMsgDispatch {
    int Cs = 0, Qcs = 0;
    void ProcessCsMsg(CBaseMsg&, CDataSocket*) override { ++Cs; }
    void ProcessQcsMsg(CBaseMsg&, CSocketThread*) override { ++Qcs; }
};

struct FakeSession : ISessionControl {
    int Logins = 0;
    std::vector<std::pair<int, std::string>> Disconnects;
    void OnConnected(void*, int) override {}
    void OnSocketClosed(void*) override {}
    void Disconnect(int code, const std::string& text) override { Disconnects.emplace_back(code, text); }
    void StartLoginProcess() override { ++Logins; }
    void DropQuoteConnection(void*) override {}
    void ProveQuoteConnections(const std::string&) override {}
};

struct FakeCache : IShellCache {
    int Orders = 0, Positions = 0;
    int Seconds = 0, MinuteCalls = 0, FiveMinuteCalls = 0, SymInfoLoads = 0;
    void OneSecond() override { ++Seconds; }
    void OneMinute() override { ++MinuteCalls; }
    void FiveMinutes() override { ++FiveMinuteCalls; }
    void LoadSymInfo() override { ++SymInfoLoads; }
    int CountOpenOrders() const override { return Orders; }
    int CountOpenPositions() const override { return Positions; }
    int PositionRequests = 0, ListRequests = 0;
    bool Complete = false;
    void RequestPositions() override { ++PositionRequests; }
    void RequestWantedLists() override { ++ListRequests; }
    bool LoginDataComplete() const override { return Complete; }
};

struct FakeFrame : IShellFrame {
    std::vector<int> Periods;
    int SavedAs = -1;
    bool Closed = false;
    FakeFrame(int kind, unsigned flags)
    {
        SetWindowKind(kind);
        m_nTimerFlags = flags;
    }
    void OnTimer1s() override { Periods.push_back(1); }
    void OnTimer2s() override { Periods.push_back(2); }
    void OnTimer5s() override { Periods.push_back(5); }
    void OnTimer10s() override { Periods.push_back(10); }
    void OnTimer15s() override { Periods.push_back(15); }
    void OnTimer20s() override { Periods.push_back(20); }
    void OnTimer30s() override { Periods.push_back(30); }
    void OnTimer60s() override { Periods.push_back(60); }
    void OnTimer300s() override { Periods.push_back(300); }
    void SaveAndClose(int n) override { SavedAs = n; }
    void CloseWindow() override { Closed = true; }
    // What the window's ticks do, and its paints.
    std::function<void()> FastTick, SlowTick;
    int Paints = 0;
    void OnFastTick() override { if (FastTick) FastTick(); }
    void OnSlowTick() override { if (SlowTick) SlowTick(); }
    void paintEvent(QPaintEvent* e) override
    {
        ++Paints;
        IShellFrame::paintEvent(e);
    }
};

std::time_t TodayAt(int h, int m, int s)
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

const char* kLast = ".\\$TvlLast.ini";

struct MainFrameFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    MessageBoxAnswerer answers{IDYES};
    tvltest::ExitAnswerer exits{IDYES};
    FakeDispatch dispatch;
    FakeSession session;
    FakeCache cache;
    CGlobal global;
    std::list<FakeFrame> frames; // outlive the main window, which closes them when it goes
    std::unique_ptr<CMainFrame> frame;

    FakeFrame& AddFrame(int kind, unsigned flags)
    {
        FakeFrame& f = frames.emplace_back(kind, flags);
        global.m_FrameList.push_back(&f);
        return f;
    }

    void SetUp() override
    {
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        global.m_strAppTitle = LoadResString(3248);
        global.m_pDispatch = &dispatch;
        global.m_pSession = &session;
        global.m_pCache = &cache;
    }
    void TearDown() override { frame.reset(); }
    void Make() { frame = std::make_unique<CMainFrame>(global); }
    // Delivers what was posted to the window, round after round (each round may post again).
    void Pump(int rounds = 5)
    {
        for (int i = 0; i < rounds; ++i)
            QCoreApplication::sendPostedEvents();
    }
    std::string Last(const char* key) { return GetPrivateProfileString("Zari", key, "", kLast); }
    // The automatic shutdown on, its time today at 17:00, the clock at `now`.
    void ArmAutoShutdownAt17(tvl::FakeClock& clock, std::time_t now)
    {
        clock.SetWall(now);
        global.m_Settings.AutoExit = true;
        global.m_Settings.ExitTime = TodayAt(17, 0, 0);
    }
};

} // namespace

TEST_F(MainFrameFixture, DrainTakesAtMost1001PairsAndRepostsForTheRest)
{
    Make();
    global.QuoteSockets().push_back(std::make_unique<CSocketThread>(frame.get(), global.RecvQueue()));
    CSocketThread* quote = global.QuoteSockets().front().get();
    for (int i = 0; i < 1002; ++i)
        global.QueueMsg({std::make_unique<CBaseMsg>(), quote});
    frame->OnSocketMessage(reinterpret_cast<WPARAM>(quote), 0);
    EXPECT_EQ(dispatch.Qcs, 1001);
    EXPECT_EQ(global.RecvQueue().Count(), 1u);
    Pump(1);
    EXPECT_EQ(dispatch.Qcs, 1002);
    EXPECT_EQ(global.RecvQueue().Count(), 0u);

    // The watchdog re-posts a queue whose wake-up was lost, but only while a quote connection exists.
    global.QueueMsg({std::make_unique<CBaseMsg>(), quote});
    frame->OnTimer(kTimerQueue);
    Pump(1);
    EXPECT_EQ(dispatch.Qcs, 1003);
    global.QuoteSockets().clear();
    global.QueueMsg({std::make_unique<CBaseMsg>(), nullptr});
    frame->OnTimer(kTimerQueue);
    Pump(1);
    EXPECT_EQ(dispatch.Qcs, 1003);
    EXPECT_EQ(global.RecvQueue().Count(), 1u); // deleted with the global object
}

TEST_F(MainFrameFixture, AWakeUpRightAfterTheQueueWasEmptiedDrainsOnceTheGatheringTimeIsOver)
{
    Make();
    global.QuoteSockets().push_back(std::make_unique<CSocketThread>(frame.get(), global.RecvQueue()));
    CSocketThread* quote = global.QuoteSockets().front().get();
    global.QueueMsg({std::make_unique<CBaseMsg>(), quote});
    frame->OnSocketMessage(reinterpret_cast<WPARAM>(quote), 0);
    ASSERT_EQ(dispatch.Qcs, 1); // the first wake-up drains at once, emptying the queue

    // The connection's next wake-ups wait; the pairs are kept in order and none is left behind.
    global.QueueMsg({std::make_unique<CBaseMsg>(), quote});
    frame->OnSocketMessage(reinterpret_cast<WPARAM>(quote), 0);
    global.QueueMsg({std::make_unique<CBaseMsg>(), quote});
    frame->OnSocketMessage(reinterpret_cast<WPARAM>(quote), 0);
    EXPECT_EQ(dispatch.Qcs, 1);
    EXPECT_EQ(global.RecvQueue().Count(), 2u);
    QElapsedTimer waited;
    waited.start();
    while (dispatch.Qcs < 3 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(dispatch.Qcs, 3);
    EXPECT_EQ(global.RecvQueue().Count(), 0u);
}

// A tick's windows take their turns: each draws what reached the queue before its turn (not only
// before the tick) and is painted at once, before the next window's turn.
TEST_F(MainFrameFixture, EachWindowOfATickDrawsWhatArrivedBeforeItsTurnAndIsPaintedAtOnce)
{
    Make();
    global.QuoteSockets().push_back(std::make_unique<CSocketThread>(frame.get(), global.RecvQueue()));
    CSocketThread* quote = global.QuoteSockets().front().get();
    FakeFrame& first = AddFrame(129, 0);
    FakeFrame& second = AddFrame(129, 0);
    FakeFrame& slow = AddFrame(1, 0);
    FakeFrame& closing = AddFrame(1, 0);
    for (FakeFrame* f : {&first, &second, &slow, &closing}) {
        f->resize(120, 60);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    }
    global.m_FastTickList = {&first, &second};
    global.m_SlowTickList = {&slow, &closing};
    QCoreApplication::processEvents();
    for (FakeFrame* f : {&first, &second, &slow, &closing})
        f->Paints = 0;

    global.QueueMsg({std::make_unique<CBaseMsg>(), quote}); // waiting when the tick starts
    std::vector<std::string> seen;
    first.FastTick = [&] {
        seen.push_back("first " + std::to_string(dispatch.Qcs));
        first.update();
        global.QueueMsg({std::make_unique<CBaseMsg>(), quote}); // arrives during the first's turn
    };
    second.FastTick = [&] {
        seen.push_back("second " + std::to_string(dispatch.Qcs) + " first painted " +
                       std::to_string(first.Paints));
        second.update();
    };
    slow.SlowTick = [&] {
        seen.push_back("slow " + std::to_string(dispatch.Qcs));
        // A window that leaves the list before its turn is skipped.
        global.m_SlowTickList.pop_back();
    };
    closing.SlowTick = [&] { seen.push_back("closing"); };
    frame->OnTimer(kTimerFast); // a slow tick as well
    frame->OnTimer(kTimerFast);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "second 2 first painted 1", "slow 2", "first 2",
                                               "second 3 first painted 2"}));
    EXPECT_EQ(second.Paints, 2);
    EXPECT_EQ(global.RecvQueue().Count(), 0u);
}

TEST_F(MainFrameFixture, MessageOfAGoneConnectionIsDeletedUnseen)
{
    Make();
    auto socket = std::make_unique<CDataSocket>(frame.get());
    CDataSocket* raw = socket.get();
    global.AddClientSocket(std::move(socket));
    frame->OnSocketMessage(reinterpret_cast<WPARAM>(raw), reinterpret_cast<LPARAM>(new CBaseMsg));
    EXPECT_EQ(dispatch.Cs, 1);
    global.ClientSockets().clear();
    EXPECT_FALSE(global.IsLiveDataSocket(raw));
    frame->OnSocketMessage(reinterpret_cast<WPARAM>(raw), reinterpret_cast<LPARAM>(new CBaseMsg));
    EXPECT_EQ(dispatch.Cs, 1); // and the sanitizer sees no leak
}

TEST(GlobalSockets, AConnectionDeletedAfterTheGlobalObjectLeavesItAlone)
{
    // A connection handed on and deleted later by its event loop outlives the object that watched it.
    auto global = std::make_unique<CGlobal>();
    global->SetOrderSocket(std::make_unique<CDataSocket>(nullptr));
    std::unique_ptr<CDataSocket> socket = global->TakeOrderSocket();
    ASSERT_TRUE(global->IsLiveDataSocket(socket.get()));
    global.reset();
    socket.reset(); // the sanitizer sees no write into the freed object
}

TEST_F(MainFrameFixture, StartUpOpensTheLogLogsInAndStartsTheTimers)
{
    global.m_CmdInfo.m_strLabel = "Desk 4";
    global.m_strCommandLine = "Zari /Password:********";
    Make();
    frame->show();
    frame->StartUp();
    EXPECT_EQ(frame->windowTitle().toStdString(), "Desk 4 - " + global.m_strAppTitle);
    EXPECT_EQ(session.Logins, 1);
    EXPECT_EQ(cache.SymInfoLoads, 1);
    for (unsigned id : {kTimerFast, kTimerSecond, kTimerQueue, kTimerKeepAlive})
        EXPECT_TRUE(HasTimer(frame.get(), id)) << id;
    EXPECT_FALSE(HasTimer(frame.get(), kTimerLogin));
    EXPECT_TRUE(global.Log().IsOpen());
    EXPECT_NE(dir.read("$TvlLog.txt").size(), 0u);
    EXPECT_EQ(frame->OrderPaneState(), 0);
    EXPECT_EQ(frame->QuotePaneState(), 0);
    const auto shot = tvltest::SaveScreenshot(frame.get(), "shell_main_window");
    EXPECT_FALSE(shot.empty());
}

TEST_F(MainFrameFixture, KeepAliveMarksSilenceAndTimesOut)
{
    tvl::FakeClock clock;
    tvl::ScopedClock scoped(clock);
    clock.SetWall(1'800'000'000);
    Make();
    global.SetOrderSocket(std::make_unique<CDataSocket>(frame.get()));
    CDataSocket* order = global.GetOrderSocket();
    frame->m_nSessionState = 1;
    order->LastRecvTime = 1'800'000'000 - 30;
    frame->OnTimer(kTimerKeepAlive);
    EXPECT_EQ(frame->m_nSessionState, 1);
    EXPECT_EQ(frame->OrderPaneState(), 1);
    order->LastRecvTime = 1'800'000'000 - 41;
    frame->OnTimer(kTimerKeepAlive);
    EXPECT_EQ(frame->m_nSessionState, 2);
    EXPECT_EQ(frame->OrderPaneState(), 2);
    EXPECT_TRUE(session.Disconnects.empty());
    order->LastRecvTime = 1'800'000'000 - 241;
    frame->OnTimer(kTimerKeepAlive);
    ASSERT_EQ(session.Disconnects.size(), 1u);
    EXPECT_EQ(session.Disconnects[0], std::make_pair(12, std::string("Connection timed out.")));
}

TEST_F(MainFrameFixture, SecondTimerCallsCacheAndWindowsInOrder)
{
    Make();
    FakeFrame& level2 = AddFrame(129, kTimer1s | kTimer300s);
    for (int i = 0; i < 300; ++i)
        frame->OnTimer(kTimerSecond);
    EXPECT_EQ(cache.Seconds, 300);
    EXPECT_EQ(cache.MinuteCalls, 5);
    EXPECT_EQ(cache.FiveMinuteCalls, 1);
    ASSERT_EQ(level2.Periods.size(), 301u);
    EXPECT_EQ(level2.Periods[299], 1);
    EXPECT_EQ(level2.Periods[300], 300);
}

TEST_F(MainFrameFixture, ConfirmationFollowsTheSettingsAndTheExitWorkRunsOnce)
{
    global.m_Settings.ExitConfirm = 1;
    global.m_Settings.ExitCfrmCond = 1;
    cache.Orders = 1;
    Make();
    FakeFrame& a = AddFrame(129, 0);
    FakeFrame& b = AddFrame(101, 0);
    FakeFrame& c = AddFrame(129, 0);
    frame->show();
    exits.Queue(IDNO);
    EXPECT_FALSE(frame->close());
    ASSERT_EQ(exits.Count(), 1u);
    EXPECT_NE(exits.LastText().find("Open orders: 1."), std::string::npos) << exits.LastText();
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(Last("OpenApps"), "");

    EXPECT_FALSE(frame->close()); // Yes: exit work, the posted exit command closes for good
    EXPECT_EQ(exits.Count(), 2u);
    EXPECT_EQ(Last("OpenApps"), "129 101 129");
    EXPECT_EQ(a.SavedAs, 1);
    EXPECT_EQ(b.SavedAs, 1);
    EXPECT_EQ(c.SavedAs, 2);
    EXPECT_EQ(Last("WindowPosSaved"), "1");
    Pump();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(exits.Count(), 2u);
    EXPECT_TRUE(global.m_bShuttingDown);
}

TEST_F(MainFrameFixture, NoOpenOrdersClosesWithoutAsking)
{
    global.m_Settings.ExitCfrmCond = 1;
    Make();
    frame->show();
    frame->close();
    Pump();
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_EQ(exits.Count(), 0u);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrameFixture, ShutdownMessageExitsWithoutConfirmationButWithTheExitWork)
{
    Make();
    AddFrame(163, 0);
    frame->show();
    ASSERT_NE(global.m_nShutdownMsg, 0u);
    SendMessage(frame.get(), global.m_nShutdownMsg);
    Pump();
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_EQ(Last("OpenApps"), "163");
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrameFixture, AutomaticShutdownAsksOnceThenExits)
{
    tvl::FakeClock clock;
    tvl::ScopedClock scoped(clock);
    ArmAutoShutdownAt17(clock, TodayAt(16, 59, 30));
    Make();
    frame->show();
    answers.SetDefault(IDNO);
    for (int i = 0; i < 29; ++i)
        frame->OnTimer(kTimerSecond);
    EXPECT_EQ(answers.Count(), 0u);
    frame->OnTimer(kTimerSecond);
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.Boxes()[0].caption, "Auto Shutdown");
    EXPECT_EQ(answers.Boxes()[0].style & MB_TYPEMASK, MB_YESNO);
    EXPECT_TRUE(HasTimer(frame.get(), kTimerAutoExit));
    EXPECT_TRUE(frame->isEnabled());
    for (int i = 0; i < 60; ++i)
        frame->OnTimer(kTimerSecond);
    EXPECT_EQ(answers.Count(), 1u); // asked once per run
    frame->OnTimer(kTimerAutoExit);
    EXPECT_FALSE(HasTimer(frame.get(), kTimerAutoExit));
    Pump();
    EXPECT_EQ(answers.Count(), 1u); // no exit confirmation
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(MainFrameFixture, AutomaticShutdownQuestionHoldsTheWindowsDisabledAndLeavesAnOpenProgressInCharge)
{
    tvl::FakeClock clock;
    tvl::ScopedClock scoped(clock);
    ArmAutoShutdownAt17(clock, TodayAt(16, 59, 30));
    Make();
    frame->show();
    std::vector<bool> enabledWhileAsked;
    MessageBoxHook previous = SetMessageBoxHook([&](const MessageBoxRequest&) {
        enabledWhileAsked.push_back(frame->isEnabled());
        return IDYES;
    });
    // A login progress is open: it holds the windows disabled, and the question must not enable them.
    global.ShowLoginProgress("Logging in");
    ASSERT_NE(global.LoginProgress(), nullptr);
    for (int i = 0; i < 30; ++i)
        frame->OnTimer(kTimerSecond);
    SetMessageBoxHook(std::move(previous));
    ASSERT_EQ(enabledWhileAsked.size(), 1u);
    EXPECT_FALSE(enabledWhileAsked[0]);
    EXPECT_FALSE(frame->isEnabled());
    EXPECT_TRUE(global.LoginProgress()->isEnabled());
    global.EndLoginProgress();
    EXPECT_TRUE(frame->isEnabled());
}

TEST_F(MainFrameFixture, CancelledAutomaticShutdownStaysDisarmed)
{
    tvl::FakeClock clock;
    tvl::ScopedClock scoped(clock);
    ArmAutoShutdownAt17(clock, TodayAt(17, 0, 40));
    global.m_Settings.ExitConfirm = 0;
    Make();
    frame->show();
    for (int i = 0; i < 30; ++i)
        frame->OnTimer(kTimerSecond);
    ASSERT_EQ(answers.Count(), 1u);
    frame->OnTimer(kTimerAutoExit);
    Pump();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(frame->m_bAutoShutdownArmed);
}

TEST_F(MainFrameFixture, WindowPositionRoundTripsAndAMaximizedCloseKeepsIt)
{
    dir.write("$TvlLast.ini", "[Zari]\nWindowPos=100 50 900 400\n");
    global.m_Settings.ExitConfirm = 0;
    Make();
    EXPECT_EQ(frame->width(), 800);
    EXPECT_EQ(frame->height(), 350);
    frame->show();
    frame->SaveWindowPos();
    EXPECT_EQ(Last("WindowPos"), "100 50 900 400");
    frame->showMaximized();
    WritePrivateProfileString("Zari", "WindowPos", "1 2 3 4", kLast);
    frame->close();
    Pump();
    EXPECT_EQ(Last("WindowPos"), "1 2 3 4");
}

TEST_F(MainFrameFixture, FreeLinkGroupSkipsReservedAndUsedGroups)
{
    Make();
    frame->m_ReservedLinkGroups = {{1, 0}, {3, 0}};
    FakeFrame linked(101, 0);
    linked.m_nLinkGroup = 2;
    global.m_FrameList = {&linked};
    EXPECT_EQ(frame->GetFreeLinkGroup(), 4);
    EXPECT_EQ(frame->GetReservedLinkGroupsText(), "1 3 ");
    global.m_FrameList.clear();
}

TEST_F(MainFrameFixture, DestructionClosesWindowsDropsConnectionsAndLogsShutdown)
{
    Make();
    FakeFrame& quotes = AddFrame(126, 0);
    global.AddClientSocket(std::make_unique<CDataSocket>(frame.get()));
    global.SetOrderSocket(std::make_unique<CDataSocket>(frame.get()));
    frame->StartUp();
    frame.reset();
    EXPECT_TRUE(quotes.Closed);
    EXPECT_TRUE(global.ClientSockets().empty());
    EXPECT_EQ(global.GetOrderSocket(), nullptr);
    EXPECT_EQ(global.m_pMainWnd, nullptr);
    const std::string log = dir.read("$TvlLog.txt");
    EXPECT_NE(log.find(tvl::cache::Utf8ToUtf16Le("] Shutdown\r\n")), std::string::npos);
}

// Quote connections are up once connected (only the order connection goes on to Ok): five of them
// make the pane green, one still pending keeps it olive.
TEST_F(MainFrameFixture, QuotePaneTurnsGreenWithEveryQuoteServerConnected)
{
    Make();
    for (int i = 0; i < 5; ++i) {
        global.QuoteSockets().push_back(std::make_unique<CSocketThread>(frame.get(), global.RecvQueue()));
        global.QuoteSockets().back()->SetState(SocketStates::Connected);
    }
    frame->UpdateStatusPanes();
    EXPECT_EQ(frame->QuotePaneState(), 1);
    EXPECT_TRUE(global.AllQuoteServersConnected());
    global.QuoteSockets().back()->SetState(SocketStates::ConnectPending);
    frame->UpdateStatusPanes();
    EXPECT_EQ(frame->QuotePaneState(), 2);
}

// The "M" pane of the main window is its new-mail indicator: it follows the blink of new mail as the
// other windows' panes do, and a double click on it opens the messenger.
TEST_F(MainFrameFixture, MailPaneFollowsTheBlinkAndADoubleClickOpensTheMessenger)
{
    Make();
    CTvlStatusBar* bar = frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    global.Frames().m_bBlinkPhase = true;
    global.Frames().BroadcastBlink();
    EXPECT_EQ(bar->GetBkgrndColor(2), 0xC67200u);
    EXPECT_EQ(bar->GetPaneText(2), QStringLiteral("M"));
    global.Frames().m_bBlinkPhase = false;
    global.Frames().BroadcastBlink();
    EXPECT_EQ(bar->GetBkgrndColor(2), 0x2D2D2Du);
    EXPECT_TRUE(bar->GetPaneText(2).isEmpty());

    // The command the double click posts to the main window, seen before the window runs it.
    struct CommandWatch : QObject {
        int MailCommands = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == WindowMessageEvent::TypeFor(WM_COMMAND))
                MailCommands += static_cast<const WindowMessageEvent*>(e)->wParam() == 32782;
            return false;
        }
    } watch;
    frame->installEventFilter(&watch);
    frame->show();
    QApplication::processEvents();
    QTest::mouseDClick(bar, Qt::LeftButton, Qt::NoModifier, bar->GetItemRect(2).center());
    Pump();
    frame->removeEventFilter(&watch);
    EXPECT_EQ(watch.MailCommands, 1);
}

// Whichever way the main window goes, its quote workers are stopped and joined first: none is left
// to post to a window that no longer exists.
TEST_F(MainFrameFixture, DestructionStopsTheQuoteWorkersFirst)
{
    Make();
    global.QuoteSockets().push_back(std::make_unique<CSocketThread>(frame.get(), global.RecvQueue()));
    global.QueueMsg({std::make_unique<CBaseMsg>(), global.QuoteSockets().front().get()});
    frame.reset();
    EXPECT_TRUE(global.QuoteSockets().empty());
    EXPECT_EQ(global.RecvQueue().Count(), 0u);
}

TEST_F(MainFrameFixture, SkinnedMainWindowScreenshot)
{
    ApplyTvlGraySkin();
    Make();
    frame->show();
    frame->StartUp();
    EXPECT_FALSE(tvltest::SaveScreenshot(frame.get(), "shell_main_window_skinned").empty());

    // Logged in and ready with its quote server up: green panes, the window commands enabled, and
    // room for the background picture.
    global.QuoteSockets().push_back(std::make_unique<CSocketThread>(frame.get(), global.RecvQueue()));
    global.QuoteSockets().back()->SetState(SocketStates::Connected);
    frame->m_nSessionState = 1;
    frame->m_bSessionReady = true;
    frame->resize(800, 460);
    frame->UpdateCommandStates();
    EXPECT_TRUE(frame->CommandAction(32784)->isEnabled());
    EXPECT_EQ(frame->QuotePaneState(), 1);
    EXPECT_FALSE(tvltest::SaveScreenshot(frame.get(), "shell_main_window_skinned_ready").empty());
    // The classic look: no style sheet.
    qApp->setStyleSheet(QString());
    SetSkinned(false);
    frame->resize(800, 460);
    EXPECT_FALSE(tvltest::SaveScreenshot(frame.get(), "shell_main_window_classic_ready").empty());
}

namespace {

bool OnToolbar(QToolBar* bar, unsigned id)
{
    for (QAction* a : bar->actions())
        if (a->property("ctrlId").toUInt() == id)
            return true;
    return false;
}

bool InMenus(QMenuBar* bar, unsigned id)
{
    std::function<bool(QMenu*)> walk = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->property("ctrlId").toUInt() == id)
                return true;
            if (a->menu() && walk(a->menu()))
                return true;
        }
        return false;
    };
    for (QAction* a : bar->actions())
        if (a->menu() && walk(a->menu()))
            return true;
    return false;
}

} // namespace

// Before login only the commands that need no session work; once the session is ready the window
// commands follow; while a layout changes they go quiet again.
TEST_F(MainFrameFixture, CommandStatesFollowLoginLayoutAndReadiness)
{
    Make();
    ASSERT_NE(frame->CommandAction(32784), nullptr);
    EXPECT_FALSE(frame->CommandAction(32784)->isEnabled());
    EXPECT_TRUE(frame->CommandAction(32771)->isEnabled());
    EXPECT_TRUE(frame->CommandAction(32832)->isEnabled());
    EXPECT_FALSE(frame->CommandAction(32826)->isEnabled());

    frame->m_nSessionState = 1;
    frame->UpdateCommandStates();
    EXPECT_FALSE(frame->CommandAction(32784)->isEnabled());
    EXPECT_TRUE(frame->CommandAction(32826)->isEnabled());
    frame->m_bSessionReady = true;
    frame->OnTimer(kTimerBlink); // the state pass also runs on timer 3
    EXPECT_TRUE(frame->CommandAction(32784)->isEnabled());
    EXPECT_TRUE(frame->CommandAction(32830)->isEnabled());

    // A layout change runs its own state pass when it begins and when it ends.
    frame->m_bLayoutBusy = false;
    global.Windows().SetLayoutChangeFlag(true);
    EXPECT_FALSE(frame->CommandAction(32784)->isEnabled());
    EXPECT_FALSE(frame->CommandAction(32830)->isEnabled());
    EXPECT_TRUE(frame->CommandAction(32832)->isEnabled());
    global.Windows().SetLayoutChangeFlag(false);
    EXPECT_TRUE(frame->CommandAction(32784)->isEnabled());

    // A disabled command does nothing even when posted.
    frame->m_nSessionState = 0;
    frame->UpdateCommandStates();
    frame->OnCommand(33346);
    EXPECT_TRUE(frame->m_bCheckMark); // always enabled
    frame->OnCommand(32784);
    EXPECT_TRUE(global.m_FrameList.empty());
}

// The admin menu exists only with the admin switch; the windows menu and both toolbars show what
// the logged-in trader may use, and a second trader's login applies his rights instead.
TEST_F(MainFrameFixture, PermissionsShowAndHideItemsAndASecondTraderReapplies)
{
    Make();
    EXPECT_FALSE(InMenus(frame->menuBar(), 32809));
    EXPECT_FALSE(OnToolbar(frame->MainToolBar(), 33167));
    frame.reset();
    global.m_CmdInfo.m_bAdmin = true;
    Make();
    EXPECT_TRUE(InMenus(frame->menuBar(), 32809));

    // The first login's follow-up fits the menus once; a configuration before that changes nothing.
    global.m_strTraderId = "T1";
    global.m_StationCfg.Features[0] = (1u << 20) | (1u << 12); // options and futures
    frame->m_nSessionState = 1;
    frame->OnStationConfigLoaded();
    EXPECT_EQ(frame->PermissionsTrader(), "");
    frame->ApplyMenuPermissions();
    EXPECT_EQ(frame->PermissionsTrader(), "T1");
    EXPECT_TRUE(OnToolbar(frame->MainToolBar(), 33167));
    EXPECT_TRUE(OnToolbar(frame->SecondToolBar(), 32931));
    EXPECT_TRUE(InMenus(frame->menuBar(), 33167));
    EXPECT_TRUE(InMenus(frame->menuBar(), 32931));

    // A second trader logs in: until his own configuration is in, the state passes keep the menus
    // (they would otherwise show him the first trader's rights); his configuration rebuilds them.
    global.m_strTraderId = "T2";
    frame->UpdateCommandStates();
    EXPECT_EQ(frame->PermissionsTrader(), "T1");
    EXPECT_TRUE(InMenus(frame->menuBar(), 33167));
    global.m_StationCfg.Features[0] = 0;
    frame->OnStationConfigLoaded();
    EXPECT_EQ(frame->PermissionsTrader(), "T2");
    EXPECT_FALSE(OnToolbar(frame->MainToolBar(), 33167));
    EXPECT_FALSE(OnToolbar(frame->MainToolBar(), 32931));
    EXPECT_FALSE(InMenus(frame->menuBar(), 33167));
    EXPECT_FALSE(InMenus(frame->menuBar(), 32931));
    EXPECT_TRUE(InMenus(frame->menuBar(), 32784));
    // The menus of the earlier build do not pile up on the bar.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size(),
              frame->menuBar()->actions().size());
}

// The layouts bar sits on the main window, the second toolbar is a hidden tool window until asked
// for, and every picture the program draws resolves from its resources.
TEST_F(MainFrameFixture, BarsAndPictures)
{
    Make();
    ASSERT_NE(frame->LayoutsBar(), nullptr);
    EXPECT_EQ(frame->LayoutsBar()->property("ctrlId").toInt(), 501);
    EXPECT_FALSE(frame->SecondToolBar()->isVisible());
    frame->show();
    frame->ShowSecondToolbar(true);
    EXPECT_TRUE(frame->SecondToolBar()->isVisible());
    EXPECT_TRUE(frame->SecondToolBar()->isWindow());
    frame->ShowSecondToolbar(false);
    EXPECT_FALSE(frame->SecondToolBar()->isVisible());

    for (int id : tvl::images::ImageIds())
        EXPECT_FALSE(QPixmap(QString(":/images/%1.png").arg(id)).isNull()) << id;
    EXPECT_EQ(QPixmap(":/images/683.png").size(), QSize(31 * 24, 24));
    EXPECT_EQ(QPixmap(":/images/681.png").size(), QSize(792, 348));
}

// The diagnostic report says what the program is doing and never holds the password.
TEST_F(MainFrameFixture, DiagnosticReportGoesOnAndKeepsThePasswordOut)
{
    Make();
    frame->m_strPassword = "s3cret-pw";
    global.m_strTraderId = "T1";
    const std::string name = frame->WriteDiagnosticReport();
    ASSERT_FALSE(name.empty());
    const std::string text = dir.read(name);
    EXPECT_NE(text.find("Trader: T1"), std::string::npos);
    EXPECT_EQ(text.find("s3cret-pw"), std::string::npos);
    EXPECT_TRUE(frame->isEnabled());
}

// Timer 12 ends the futures wait once and asks for the positions; timer 13 asks for the wanted lists
// on every tick; timer 14 runs the session-ready step once, only with the login data complete.
TEST_F(MainFrameFixture, FuturesWaitWantedListsAndFeedReadyTimers)
{
    Make();
    global.Frames().m_nFuturesReplies = 0;
    SetTimer(frame.get(), kTimerFuturesWait, kFuturesWaitMs);
    frame->OnTimer(kTimerFuturesWait);
    EXPECT_EQ(global.Frames().m_nFuturesReplies, -1);
    EXPECT_EQ(cache.PositionRequests, 1);
    EXPECT_FALSE(HasTimer(frame.get(), kTimerFuturesWait));

    frame->OnTimer(kTimerWantedLists);
    frame->OnTimer(kTimerWantedLists);
    EXPECT_EQ(cache.ListRequests, 2);

    frame->OnTimer(kTimerFeedReady);
    EXPECT_FALSE(frame->m_bSessionReady); // data not complete: the step is spent all the same
    cache.Complete = true;
    frame->OnTimer(kTimerFeedReady);
    EXPECT_FALSE(frame->m_bSessionReady);
    frame.reset();
    Make();
    frame->OnTimer(kTimerFeedReady);
    EXPECT_TRUE(frame->m_bSessionReady);
}

// The main window's settings go to their files on close; the spreadsheet-link flag says whether its
// program holds its lock; the layouts bar starts hidden unless the setting shows it.
TEST_F(MainFrameFixture, MainWindowSettingsAndTheSpreadsheetLinkFlag)
{
    Make();
    EXPECT_TRUE(frame->LayoutsBar()->parentWidget()->isHidden());
    frame->SaveMainWindowSettings();
    EXPECT_EQ(GetPrivateProfileString("General", "StartDDE", "", ".\\$TvlValues.ini"), "0");
    EXPECT_EQ(Last("ShowTool"), "1");
    EXPECT_EQ(GetPrivateProfileString("Zari", "ShowLayouts", "", ".\\$TvlGlobal.ini"), "0");
    {
        tvl::NamedMutex dde("Tarvelle DDE Server");
        ASSERT_TRUE(dde.TryLock());
        frame->SaveMainWindowSettings();
        EXPECT_EQ(GetPrivateProfileString("General", "StartDDE", "", ".\\$TvlValues.ini"), "1");
    }
    WritePrivateProfileString("Zari", "ShowLayouts", "1", ".\\$TvlGlobal.ini");
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    WritePrivateProfileString("Zari", "Topmost", "1", kLast);
    frame.reset();
    Make();
    EXPECT_FALSE(frame->LayoutsBar()->parentWidget()->isHidden());
    // The saved topmost flag is applied, not only ticked in the window menu.
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST_F(MainFrameFixture, RemoveClientSocketHandsTheConnectionOver)
{
    Make();
    global.AddClientSocket(std::make_unique<CDataSocket>(frame.get()));
    CDataSocket* c = global.ClientSockets().front().get();
    EXPECT_EQ(CMainFrame::RemoveClientSocket(nullptr, global.ClientSockets()), nullptr);
    std::unique_ptr<CDataSocket> taken = CMainFrame::RemoveClientSocket(c, global.ClientSockets());
    EXPECT_EQ(taken.get(), c);
    EXPECT_TRUE(global.ClientSockets().empty());
}

namespace {

// Records what reaches it, in order, as "op:first:second:group-or-id".
struct FakeRelay : tvl::shell::IAutomationRelay {
    void OnLinkSymbol(std::unique_ptr<tvl::shell::AutomationLinkRequest> r) override
    {
        log.push_back("link:" + r->Symbol + ":" + std::to_string(r->LinkGroup));
    }
    void OnRegisterBook(std::unique_ptr<tvl::shell::AutomationKeyRequest> r) override { Key("book+", *r); }
    void OnUnregisterBook(std::unique_ptr<tvl::shell::AutomationKeyRequest> r) override { Key("book-", *r); }
    void OnSendAllPositions() override { log.push_back("positions"); }
    void OnRegisterQuote(std::unique_ptr<tvl::shell::AutomationKeyRequest> r) override { Key("quote+", *r); }
    void OnUnregisterQuote(std::unique_ptr<tvl::shell::AutomationKeyRequest> r) override { Key("quote-", *r); }
    void Key(const char* op, const tvl::shell::AutomationKeyRequest& r)
    {
        log.push_back(std::string(op) + ":" + r.First + ":" + r.Second + ":" + std::to_string(r.Id));
    }
    std::vector<std::string> log;
};

WPARAM KeyRecord(const char* first, const char* second, int id)
{
    return reinterpret_cast<WPARAM>(new tvl::shell::AutomationKeyRequest{first, second, nullptr, id});
}

// The automation objects' posted requests reach the relay in posting order with their records;
// 1130 is nobody's; without a relay the records are freed all the same (the leak check sees it).
TEST_F(MainFrameFixture, AutomationRequestsReachTheRelayWithTheirRecords)
{
    Make();
    FakeRelay relay;
    frame->SetAutomationRelay(&relay);
    PostMessage(frame.get(), 1126, reinterpret_cast<WPARAM>(new tvl::shell::AutomationLinkRequest{3, "IBM"}), 0);
    PostMessage(frame.get(), 1127, KeyRecord("MSFT", "N", 0), 0);
    PostMessage(frame.get(), 1128, KeyRecord("MSFT", "N", 0), 0);
    PostMessage(frame.get(), 1129, 0, 0);
    PostMessage(frame.get(), 1130, 0, 0);
    PostMessage(frame.get(), 1131, KeyRecord("AAPL", "Q", 7), 0);
    PostMessage(frame.get(), 1132, KeyRecord("AAPL", "Q", 7), 0);
    Pump();
    EXPECT_EQ(relay.log, (std::vector<std::string>{"link:IBM:3", "book+:MSFT:N:0", "book-:MSFT:N:0", "positions",
                                                   "quote+:AAPL:Q:7", "quote-:AAPL:Q:7"}));

    frame->SetAutomationRelay(nullptr);
    PostMessage(frame.get(), 1126, reinterpret_cast<WPARAM>(new tvl::shell::AutomationLinkRequest{1, "IBM"}), 0);
    PostMessage(frame.get(), 1131, KeyRecord("AAPL", "Q", 7), 0);
    PostMessage(frame.get(), 1129, 0, 0);
    Pump();
    EXPECT_EQ(relay.log.size(), 6u);
}

} // namespace

TEST_F(MainFrameFixture, StartingLayoutIsAppliedAndTheReplayStartsProgramsThroughTheMainWindow)
{
    dir.write("Layouts/Start.lyt", "[Zari]\nOpenApps=101 119\n");
    ASSERT_TRUE(WritePrivateProfileString("General", "StartingLayout", ".\\Layouts\\Start.lyt", ".\\$TvlValues.ini"));
    Make();
    EXPECT_EQ(Last("OpenApps"), "101 119");
    EXPECT_EQ(global.m_Settings.CurrentLayoutFile, ".\\Layouts\\Start.lyt");

    std::vector<std::string> started;
    global.Peers().m_Start = [&](const tvl::shell::AppStart& s) {
        started.push_back(s.Program);
        return tvl::StartedProcess{4242, {}};
    };
    auto& start = global.Windows().Hooks.StartProgram;
    ASSERT_TRUE(start);
    global.m_StationCfg.Features[0] &= ~0x4u;
    EXPECT_FALSE(start(119)) << "the station does not run the spreadsheet link";
    global.m_StationCfg.Features[0] |= 0x4u;
    EXPECT_TRUE(start(119));
    EXPECT_EQ(started, std::vector<std::string>{"TvlDde"});
    EXPECT_FALSE(start(118)) << "no chart program is installed beside the test";
    EXPECT_FALSE(start(105));
    EXPECT_EQ(started.size(), 1u);
}

// The first login of the process brings the spreadsheet link back when it ran at the last save and
// the station has it; "StartDDE" 0 keeps it off, and a second login starts nothing again.
TEST_F(MainFrameFixture, FirstLoginStartsTheSpreadsheetLinkAsTheLastSaveLeftIt)
{
    Make();
    std::vector<std::string> started;
    global.Peers().m_Start = [&](const tvl::shell::AppStart& s) {
        started.push_back(s.Program);
        return tvl::StartedProcess{4243, {}};
    };
    global.m_StationCfg.Features[0] |= 0x4u;
    struct Case {
        const char* startDde; // null: not saved yet
        bool starts;
    } cases[] = {{"0", false}, {nullptr, true}, {"1", true}};
    for (const Case& c : cases) {
        started.clear();
        WritePrivateProfileString("General", "StartDDE", c.startDde, ".\\$TvlValues.ini");
        global.m_bOpenWindowsRestored = false;
        global.OnSessionReady();
        EXPECT_EQ(started.size(), c.starts ? 1u : 0u) << (c.startDde ? c.startDde : "unset");
    }
    started.clear();
    global.OnSessionReady(); // a second login in this process
    EXPECT_TRUE(started.empty());
}

// [General] BringToFront reaches the windows' activation rule, and an activation from another
// program counts only once the first login's reopening of the saved windows has finished.
TEST_F(MainFrameFixture, BringToFrontAndTheEndOfTheStartUpRestoreReachTheWindows)
{
    Make();
    tvl::frames::IFrameHost& host = global.Frames().Host();
    tvltest::FakeSettingsHost settingsHost;
    CGlobalSettings settings(settingsHost);
    global.AttachSettings(&settings);
    for (bool on : {false, true}) {
        settings.BringToFront = on;
        EXPECT_EQ(host.BringToFront(), on);
    }
    EXPECT_FALSE(host.StartupRestored());
    global.OnSessionReady();
    EXPECT_TRUE(host.StartupRestored());
    global.AttachSettings(nullptr);
}

namespace {
// A window that notes, when it hears of the login, what the login's end had done by then.
struct LoginWitness : FakeFrame {
    CGlobal& global;
    int heard = 0;
    bool progressGoneFirst = false, stillDisabled = false;
    explicit LoginWitness(CGlobal& g) : FakeFrame(101, 0), global(g) {}
    void OnLoggedIn() override
    {
        ++heard;
        progressGoneFirst = global.LoginProgress() == nullptr;
        stillDisabled = !isEnabled();
    }
};
} // namespace

// The login progress holds every window disabled; the session-ready step destroys it first, then
// the windows hear of the login, are enabled again, and the window that was in front comes back.
TEST_F(MainFrameFixture, SessionReadyEndsTheProgressThenTellsEnablesAndBringsBackTheFrontWindow)
{
    Make();
    frame->show();
    global.m_bOpenWindowsRestored = true; // a later login: no saved windows, no profile question
    LoginWitness front(global), other(global);
    for (LoginWitness* w : {&front, &other}) {
        global.m_FrameList.push_back(w);
        w->show();
    }
    front.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&front));

    global.ShowLoginProgress("Login Progress");
    CLoginProgressDlg* progress = global.LoginProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(progress->isEnabled()) << "the trader could not cancel the login";
    for (QWidget* w : std::initializer_list<QWidget*>{frame.get(), &front, &other})
        EXPECT_FALSE(w->isEnabled());
    // A box the login brings up meanwhile is owned by no disabled window, so it can be answered.
    const QWidget* boxOwner = frame.get();
    MessageBoxHook answering = SetMessageBoxHook([&](const MessageBoxRequest& r) {
        boxOwner = r.owner;
        return IDOK;
    });
    global.MessageBox(nullptr, "Access denied", "Zari", tvl::shell::CoreBoxIcon::Exclamation);
    SetMessageBoxHook(std::move(answering));
    EXPECT_EQ(boxOwner, nullptr);
    // The dialog takes the front while the login runs.
    progress->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(progress));
    tvltest::SaveScreenshot(progress, "login_progress_open");

    QPointer<CLoginProgressDlg> gone(progress);
    global.OnSessionReady();
    EXPECT_TRUE(gone.isNull()) << "the progress dialog outlived the login";
    EXPECT_EQ(global.LoginProgress(), nullptr);
    for (LoginWitness* w : {&front, &other}) {
        EXPECT_EQ(w->heard, 1);
        EXPECT_TRUE(w->progressGoneFirst) << "the windows heard of the login before the progress went";
        EXPECT_TRUE(w->stillDisabled) << "the windows were enabled before they heard of the login";
    }
    for (QWidget* w : std::initializer_list<QWidget*>{frame.get(), &front, &other})
        EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&front)) << "the window in front before the login is not in front again";

    // A second login whose front window has gone meanwhile brings the main window forward.
    {
        LoginWitness closing(global);
        global.m_FrameList.push_back(&closing);
        closing.show();
        closing.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&closing));
        global.ShowLoginProgress("Login Progress");
        std::erase(global.m_FrameList, &closing);
    }
    global.OnSessionReady();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    std::erase(global.m_FrameList, &front);
    std::erase(global.m_FrameList, &other);
}

// Cancelled, the progress ends the program without the exit question, and leaves no window disabled.
TEST_F(MainFrameFixture, ACancelledLoginProgressEnablesTheWindowsAndAsksForTheExitUnconfirmed)
{
    Make();
    frame->show();
    global.ShowLoginProgress("Login Progress");
    CLoginProgressDlg* progress = global.LoginProgress();
    ASSERT_NE(progress, nullptr);
    ASSERT_FALSE(frame->isEnabled());
    // Enter and the close request leave it open; Escape cancels.
    QTest::keyClick(progress, Qt::Key_Return);
    progress->close();
    ASSERT_EQ(global.LoginProgress(), progress);
    QPointer<CLoginProgressDlg> gone(progress);
    QTest::keyClick(progress, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }));
    EXPECT_EQ(global.LoginProgress(), nullptr);
    EXPECT_TRUE(frame->isEnabled());
    EXPECT_FALSE(frame->m_bAskExit) << "the exit would ask its question";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frame->isVisible(); })) << "the program did not end";
}

// Close-all tells every satellite but the spreadsheet link not to save, closes every window, and
// waits its half second for the satellites without freezing the window.
TEST_F(MainFrameFixture, CloseAllTellsSatellitesButTheSpreadsheetLinkAndClosesEveryWindow)
{
    Make();
    int chart[2], dde[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, chart), 0);
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, dde), 0);
    for (auto [fd, kind] : {std::pair{chart[0], 118}, std::pair{dde[0], 119}}) {
        auto s = std::make_unique<CDataSocket>(frame.get());
        ASSERT_TRUE(s->AttachAccepted(fd));
        s->State = SocketStates::Ok;
        s->ProcessType = kind;
        global.AddClientSocket(std::move(s));
    }
    FakeFrame& a = AddFrame(101, 0);
    FakeFrame& b = AddFrame(102, 0);

    bool paintedMeanwhile = false;
    QTimer::singleShot(100, frame.get(), [&] { paintedMeanwhile = true; });
    QElapsedTimer t;
    t.start();
    frame->OnCommand(32830);
    EXPECT_GE(t.elapsed(), 500);
    EXPECT_TRUE(paintedMeanwhile); // events ran during the wait
    EXPECT_TRUE(a.Closed);
    EXPECT_TRUE(b.Closed);

    auto received = [](int fd) {
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    };
    EXPECT_NE(received(chart[1]).find("NoSave"), std::string::npos);
    EXPECT_EQ(received(dde[1]), "");
    ::close(chart[1]);
    ::close(dde[1]);
}

// Login and log off, always enabled: log off disconnects with code 99 and its own text.
TEST_F(MainFrameFixture, LoginAndLogOffCommands)
{
    Make();
    frame->OnCommand(32771);
    EXPECT_EQ(session.Logins, 1);
    frame->OnCommand(33360);
    ASSERT_EQ(session.Disconnects.size(), 1u);
    EXPECT_EQ(session.Disconnects[0].first, 99);
    EXPECT_EQ(session.Disconnects[0].second, LoadResString(6641));
}

// The event-log conversion asks for its password; only the right one goes on to the file dialog.
TEST_F(MainFrameFixture, EventLogConversionGoesOnOnlyWithTheRightPassword)
{
    Make();
    frame->show();
    // A coded log in UTF-16 with its byte-order mark.
    std::string coded = "\xFF\xFE";
    for (char ch : std::string("3600,101,a")) {
        coded += ch;
        coded += '\0';
    }
    const std::string log = dir.write("events.txt", coded).string();
    const struct {
        std::string Entry;
        bool FileDialog;
    } cases[] = {{"wrong", false}, {"", false}, {LoadResString(3362), true}};
    for (const auto& c : cases) {
        bool typed = false, fileDialog = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* pw = dynamic_cast<CPasswordDlg*>(modal); pw && !typed) {
                typed = true;
                auto* edit = FindCtrlAs<QLineEdit>(pw, CPasswordDlg::kIdcText);
                ASSERT_NE(edit, nullptr);
                QTest::keyClicks(edit, QString::fromStdString(c.Entry));
                QTest::mouseClick(FindCtrlAs<QPushButton>(pw, IDOK), Qt::LeftButton);
            } else if (auto* fd = dynamic_cast<QFileDialog*>(modal); fd && !fileDialog) {
                fileDialog = true;
                fd->selectFile(QString::fromStdString(log));
                static_cast<QDialog*>(fd)->done(QDialog::Accepted);
            }
        });
        poll.start(20);
        answers.Clear();
        frame->OnCommand(33237);
        poll.stop();
        EXPECT_TRUE(typed) << c.Entry;
        EXPECT_EQ(fileDialog, c.FileDialog) << c.Entry;
        if (!c.FileDialog)
            continue;
        // The converted log is reported with the warning icon, naming the file written.
        const std::vector<MessageBoxRequest> boxes = answers.Boxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].text.find("events_con.txt"), std::string::npos) << boxes[0].text;
        EXPECT_EQ(boxes[0].style & 0xF0u, static_cast<unsigned>(MB_ICONWARNING));
        EXPECT_EQ(boxes[0].caption, LoadResString(3189));
    }
    // The setting holds a digest, never the password itself.
    EXPECT_EQ(dir.read("$TvlGlobal.ini").find(LoadResString(3362)), std::string::npos);
}

// The basket add-on starts like the other local programs, once the session is ready, except in the
// lite mode of kind 'L'.
TEST_F(MainFrameFixture, BasketAddOnStartsOutsideTheLiteModeOfKindL)
{
    Make();
    frame->m_nSessionState = 1;
    frame->m_bSessionReady = true;
    std::vector<std::string> started;
    global.Peers().m_Start = [&](const AppStart& s) {
        started.push_back(s.Program);
        return tvl::StartedProcess{4242, {}};
    };
    const struct {
        std::uint32_t Features3;
        char LiteMode;
        bool Starts;
    } cases[] = {{0, 0, true}, {0x20u | 0x2u, 'X', true}, {0x20u | 0x2u, 'L', false}, {0x20u, 'X', false}};
    for (const auto& c : cases) {
        started.clear();
        global.m_StationCfg.Features[2] = c.Features3;
        global.m_StationCfg.LiteMode = c.LiteMode;
        frame->UpdateCommandStates();
        frame->OnCommand(32876);
        EXPECT_EQ(started, c.Starts ? std::vector<std::string>{LoadResString(3341)} : std::vector<std::string>{})
            << c.Features3 << c.LiteMode;
    }
}

// A book snapshot reaching the main window fills the cache's book of its symbol; other types and a
// program without a cache change nothing.
TEST_F(MainFrameFixture, BookSnapshotsReachTheCachesBooks)
{
    Make();
    CBookRplyMsg snapshot;
    snapshot.MsgType = static_cast<std::int32_t>(MsgTypes::BookSnapUpdateMsg);
    snapshot.Sym = "IBM";
    snapshot.Origin = "ARCA";
    auto* bid = new CBookItem;
    bid->Side = 'B';
    bid->Price = 101.25;
    bid->Size = 300;
    snapshot.AddBookItem(bid);
    frame->OnSubscribedData(&snapshot, nullptr); // no cache yet: nothing happens

    tvltest::FakeCacheHost cacheHost;
    CBaseCache books{cacheHost};
    global.AttachCache(&books);
    CBookRplyMsg other;
    other.Sym = "MSFT";
    frame->OnSubscribedData(&other, nullptr); // a plain book reply is not the main window's
    EXPECT_EQ(books.FindBook("MSFT"), nullptr);
    frame->OnSubscribedData(&snapshot, nullptr);
    ASSERT_NE(books.FindBook("IBM"), nullptr);
    global.AttachCache(nullptr);
}

// New mail: while the main window blinks, every tick of timer 3 flips the phase that the new-mail
// pane follows; stopping the blink (the mail window opened) kills the timer and clears flag and phase.
TEST_F(MainFrameFixture, NewMailBlinksThePaneUntilTheBlinkStops)
{
    Make();
    frame->m_bBlinking = true;
    SetTimer(frame.get(), kTimerBlink, kBlinkMs);
    tvl::frames::CFrameList& list = global.Frames();
    frame->OnTimer(kTimerBlink);
    EXPECT_TRUE(list.m_bBlinkPhase);
    if (frame->StatusBar() && frame->m_nMailPane >= 0)
        EXPECT_EQ(frame->StatusBar()->GetPaneText(frame->m_nMailPane), QStringLiteral("M"));
    frame->OnTimer(kTimerBlink);
    EXPECT_FALSE(list.m_bBlinkPhase);
    frame->OnTimer(kTimerBlink);
    ASSERT_TRUE(list.m_bBlinkPhase);

    list.StopBlink();
    EXPECT_FALSE(list.m_bBlinkPhase);
    EXPECT_FALSE(frame->m_bBlinking);
    EXPECT_FALSE(HasTimer(frame.get(), kTimerBlink));
    if (frame->StatusBar() && frame->m_nMailPane >= 0)
        EXPECT_TRUE(frame->StatusBar()->GetPaneText(frame->m_nMailPane).isEmpty());
}
