// Ending a session as a trader does, from Zari's own start-up against the test server program on
// 127.0.0.1: Log Off stays logged off until Login is chosen (which asks for the password), after which
// the toolbar works as after the first login, File > Exit closes every window, the alerts window
// too, without the trader closing anything by hand, and Cancel on the logged-off box ends the program.
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/login/LoginDlg.h"
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "FrontEnd/Zari/login/LoginRejectDlg.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/ExitAnswerer.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::OpenFrameOf;
using tvltest::PumpLive;

constexpr int kMainToolbarId = 0xE800;
constexpr unsigned kLogin = 32771, kLogOff = 33360, kExit = 57665, kAlerts = 32842, kLevelOne = 32775;

struct SessionEnd : tvltest::LiveZariTest {};

// The windows that keep a symbol in their section: the command that opens one with none, the section.
struct SymbolWindow {
    unsigned command;
    const char* section;
};
constexpr SymbolWindow kSymbolWindows[] = {
    {32797, "LevelTwo-1"}, {32845, "MiniOe-1"}, {32931, "Dome-1"}, {32844, "FunData-1"},
    {33109, "AlgoOE-1"},   {33167, "OptionsChain-1"}, {33169, "OptionsOe-1"}};

// The last layout held other windows, on their symbols, in the sections this session saves into.
struct StaleSymbols : tvltest::LiveZariTest {
    void SetUp() override
    {
        needsCache = true;
        std::string last;
        for (const SymbolWindow& w : kSymbolWindows)
            last += std::string("[") + w.section + "]\nSymbol=IBM\n";
        dir.write("$TvlLast.ini", last);
        LiveZariTest::SetUp();
    }
};

// Zari started with a wrong password, not logged in.
struct PromptEnd : tvltest::UnstartedZariTest {};

} // namespace

// The login watchdog ticks every 6 s; after Log Off it must not log in again on its own.
TEST_F(SessionEnd, LogOffStaysLoggedOffUntilLoginIsChosen)
{
    ASSERT_TRUE(global.IsLoggedIn());
    ASSERT_TRUE(ClickMenuCommand(frame, kLogOff));
    ASSERT_FALSE(global.IsLoggedIn());
    EXPECT_FALSE(PumpLive([&] { return global.IsLoggedIn() || global.GetOrderSocket() != nullptr; }, 8000))
        << "Zari logged in again by itself after Log Off";
    if (CLoginProgressDlg* progress = global.LoginProgress())
        tvltest::SaveScreenshot(progress, "session_logged_off");
    // Login asks for the password again: the trader types it.
    QTimer password;
    QObject::connect(&password, &QTimer::timeout, [] {
        if (auto* login = qobject_cast<CLoginDlg*>(QApplication::activeModalWidget()); login && login->isVisible()) {
            tvltest::TypeInto(FindCtrl(login, CLoginDlg::kIdcPassword), "demo");
            QTest::mouseClick(FindCtrlAs<QAbstractButton>(login, CLoginDlg::kIdcLogin), Qt::LeftButton);
        }
    });
    password.start(30);
    ASSERT_TRUE(ClickMenuCommand(frame, kLogin));
    if (!global.IsLoggedIn() && global.m_bWaitingForQuoteServers)
        frame->OnTimer(tvl::shell::kTimerQuotes); // the wait for the quote servers ends
    EXPECT_TRUE(PumpLive([&] { return global.IsLoggedIn(); }, 15000)) << "Login did not log in again";
    // The toolbar's window buttons work and look as after the first login (none greyed out).
    QToolBar* bar = nullptr;
    for (QToolBar* b : frame->findChildren<QToolBar*>())
        if (b->property("ctrlId").toInt() == kMainToolbarId)
            bar = b;
    ASSERT_NE(bar, nullptr);
    QStringList grey;
    EXPECT_TRUE(PumpLive([&] {
        grey.clear();
        for (QAction* a : bar->actions())
            if (!a->isSeparator() && a->isVisible() && !a->isEnabled())
                grey << a->text();
        return grey.isEmpty();
    }, 5000)) << "greyed after Log Off and Login: " << grey.join(", ").toStdString();
    frame->raise();
    tvltest::SaveScreenshot(frame, "session_toolbar_after_relogin");
    // A click on the Level 1 button opens the window.
    QAction* levelOne = frame->CommandAction(kLevelOne);
    ASSERT_NE(levelOne, nullptr);
    QWidget* button = bar->widgetForAction(levelOne);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(PumpLive([&] { return OpenFrameOf<CLevelOneFrame>(global) != nullptr; }, 5000))
        << "the Level 1 button did nothing after the new login";
}

TEST_F(SessionEnd, FileExitClosesEveryWindowTheAlertsWindowToo)
{
    ASSERT_TRUE(ClickMenuCommand(frame, kAlerts));
    QPointer<CAlertsFrame> alerts;
    ASSERT_TRUE(PumpLive([&] { return (alerts = OpenFrameOf<CAlertsFrame>(global)) != nullptr; }));
    ASSERT_TRUE(ClickMenuCommand(frame, kLevelOne));
    QPointer<CLevelOneFrame> l1 = OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_FALSE(l1.isNull());
    // The exit question: Yes.
    int asked = 0;
    QTimer yes;
    QObject::connect(&yes, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* button = modal ? FindCtrlAs<QAbstractButton>(modal, IDYES) : nullptr) {
            ++asked;
            tvltest::SaveScreenshot(modal, "session_exit_question");
            QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    yes.start(50);
    ASSERT_TRUE(ClickMenuCommand(frame, kExit));
    EXPECT_TRUE(PumpLive([&] { return !frame->isVisible(); }, 10000)) << "the main window stayed open";
    EXPECT_TRUE(PumpLive([&] { return l1.isNull() || !l1->isVisible(); }, 5000)) << "Level 1 stayed open";
    EXPECT_TRUE(PumpLive([&] { return alerts.isNull() || !alerts->isVisible(); }, 5000))
        << "the alerts window stayed open after File > Exit";
    EXPECT_LE(asked, 1) << "the exit question came back";
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && qobject_cast<QMainWindow*>(w)) << w->windowTitle().toStdString() << " is still open";
}

// Cancel on the "Disconnected. Logged out." box ends the program as File > Exit would, without its
// question: every window is saved and closed and the main loop returns. It closed only the main
// window, left the others up with nothing to log in or exit with, and the process ran on.
TEST_F(SessionEnd, CancelOnTheLoggedOffBoxEndsTheProgramWithItsWindowsSaved)
{
    QPointer<CLevelOneFrame> l1 = tvltest::OpenFromMenu<CLevelOneFrame>(frame, global, kLevelOne);
    ASSERT_FALSE(l1.isNull());
    ASSERT_TRUE(ClickMenuCommand(frame, kLogOff));
    QPointer<CLoginProgressDlg> progress = global.LoginProgress();
    ASSERT_FALSE(progress.isNull()) << "Log Off showed no progress box";
    int asked = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* yes = modal ? FindCtrlAs<QAbstractButton>(modal, IDYES) : nullptr) {
            ++asked;
            QTest::mouseClick(yes, Qt::LeftButton);
        }
    });
    watch.start(50);
    QTimer::singleShot(0, progress, [progress] {
        tvltest::SaveScreenshot(progress, "session_logged_off_cancel");
        QTest::mouseClick(FindCtrlAs<QAbstractButton>(progress, IDCANCEL), Qt::LeftButton);
    });
    EXPECT_TRUE(PumpLive([&] { return progress.isNull() && !frame->isVisible(); }, 15000))
        << "the main window stayed open after Cancel";
    // The main loop ends with the last window: none may be left up without the main window.
    EXPECT_TRUE(PumpLive([&] { return l1.isNull() || !l1->isVisible(); }, 5000))
        << "Level 1 stayed open after the main window had gone";
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className() << " \"" << w->windowTitle().toStdString()
                                     << "\" is still up";
    EXPECT_EQ(asked, 0) << "Cancel asked the exit question";
    EXPECT_EQ(GetPrivateProfileString("Zari", "OpenApps", "", ".\\$TvlLast.ini"),
              std::to_string(CLevelOneFrame::kWindowKind))
        << "the session's windows were not saved";
}

// The end asked for by a signal while the login prompt is up (the prompt that comes back after a
// refusal) keeps the last session's windows for the next start, as Cancel there does: the exit's
// work wrote the list of this session's windows, none, over them.
TEST_F(PromptEnd, ASignalAtTheLoginPromptKeepsTheLastSessionsWindows)
{
    dir.write("$TvlLast.ini", "[Zari]\nOpenApps=101 104\n");
    ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    bool signalled = false;
    QTimer prompt;
    QObject::connect(&prompt, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* reject = qobject_cast<CLoginRejectDlg*>(modal)) {
            QTest::mouseClick(FindCtrlAs<QAbstractButton>(reject, IDOK), Qt::LeftButton);
        } else if (qobject_cast<CLoginDlg*>(modal) && !signalled) {
            signalled = true;
            tvltest::SaveScreenshot(modal, "session_prompt_signalled");
            app.MainFrame()->OnAppShutdown(); // what SIGTERM asks of the main window
        }
    });
    prompt.start(30);
    ASSERT_TRUE(app.InitInstance(tvltest::ZariArgs(server, "wrong")));
    frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(PumpLive([&] { return signalled; }, 20000)) << "the login prompt did not come back";
    EXPECT_TRUE(PumpLive([&] { return !frame->isVisible(); }, 15000)) << "the signal did not end Zari";
    EXPECT_FALSE(global.IsLoggedIn());
    EXPECT_EQ(GetPrivateProfileString("Zari", "OpenApps", "", ".\\$TvlLast.ini"), "101 104")
        << "the last session's windows were dropped";
}

// Windows saved at the exit with no symbol keep none of the earlier layout's: each save left the
// section's old symbol in place, and the window came back on another window's symbol.
TEST_F(StaleSymbols, WindowsSavedWithoutASymbolKeepNoneOfAnEarlierLayouts)
{
    for (const SymbolWindow& w : kSymbolWindows) {
        const std::size_t before = global.m_FrameList.size();
        ASSERT_TRUE(ClickMenuCommand(frame, w.command)) << w.section;
        ASSERT_TRUE(PumpLive([&] { return global.m_FrameList.size() > before; }, 5000)) << w.section << " did not open";
        EXPECT_TRUE(global.m_FrameList.back()->LinkSymbol().empty()) << w.section;
    }
    tvltest::ExitAnswerer exits{IDYES};
    ASSERT_TRUE(ClickMenuCommand(frame, kExit));
    ASSERT_TRUE(PumpLive([&] { return !frame->isVisible(); })) << "Zari did not close";
    for (const SymbolWindow& w : kSymbolWindows)
        EXPECT_EQ(GetPrivateProfileString(w.section, "Symbol", "", ".\\$TvlLast.ini"), "")
            << w.section << " kept an earlier window's symbol";
}
