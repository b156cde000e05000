// Ending a session as a trader does, from Zari's own start-up against the test server program on
// 127.0.0.1: Log Off stays logged off until Login is chosen (which asks for the password), after which
// the toolbar works as after the first login, and File > Exit closes every window, the alerts window
// too, without the trader closing anything by hand.
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/login/LoginDlg.h"
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "platform/ui/CtrlId.h"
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
