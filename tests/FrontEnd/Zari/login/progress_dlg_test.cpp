// The login progress dialog: time-stamped rows, Enter and the close request doing nothing, and
// Escape ending the program through the owner's hooks.
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "gui/format/Separators.h"
#include "platform/core/Clock.h"
#include "platform/ui/CtrlId.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <ctime>
#include <gtest/gtest.h>

namespace {

// Opens the login progress dialog on a fixed clock and counts what reaches its owner through the
// hooks, to pin down the row stamps and the ways the window may end. Enter and the close request
// are tried before Escape, because the dialog is gone after that. Posted deletions are sent by
// hand, as the test body runs no event loop of its own.
struct ProgressDialog : ::testing::Test {
    ProgressDialog()
    {
        // Gives 24 December 2026, 09:05:07 local time: tm_year counts from 1900 and tm_mon from 0.
        // With tm_isdst at -1, mktime works out daylight saving itself.
        std::tm t{};
        t.tm_year = 126;
        t.tm_mon = 11;
        t.tm_mday = 24;
        t.tm_hour = 9;
        t.tm_min = 5;
        t.tm_sec = 7;
        t.tm_isdst = -1;
        clock.SetWall(std::mktime(&t));
    }
    // The dialog has no parent, so it must end through Escape or a delete by the caller. Its hooks
    // capture this and must not run after the fixture is gone.
    CLoginProgressDlg* Make()
    {
        CLoginProgressDlg::Hooks hooks;
        hooks.exit = [this] { ++exits; };
        hooks.destroyed = [this] { ++destroyed; };
        hooks.openFile = [this](const std::string& path) { opened = path; };
        return new CLoginProgressDlg(nullptr, "Login Progress", hooks);
    }
    tvl::FakeClock clock;
    // Declared after clock, so it is destroyed before the clock it refers to.
    tvl::ScopedClock scoped{clock};
    int exits = 0, destroyed = 0;
    std::string opened;
};

TEST_F(ProgressDialog, StepsAreStampedAndOnlyEscapeClosesIt)
{
    // QPointer turns null when the dialog is destroyed, so the test can ask without touching freed
    // memory.
    QPointer<CLoginProgressDlg> dlg = Make();
    dlg->show();
    // The stamp's date in the trader's date order, as every list shows dates.
    const tvlgui::UserSeparators before = tvlgui::GetUserSeparators();
    tvlgui::SetUserSeparators({",", ".", tvlgui::DateOrder::DayMonthYear});
    dlg->AddStep("Connecting to the order server", false);
    tvlgui::SetUserSeparators({",", ".", tvlgui::DateOrder::MonthDayYear});
    dlg->AddStep("Logged in", true);
    tvlgui::SetUserSeparators(before);
    QListWidget* steps = FindCtrlAs<QListWidget>(dlg, CLoginProgressDlg::kIdcSteps);
    ASSERT_EQ(steps->count(), 2);
    EXPECT_EQ(steps->item(0)->text(), "[24/12/26 09:05:07]  Connecting to the order server");
    EXPECT_EQ(steps->item(1)->text(), "[12/24/26 09:05:07]  Logged in");
    EXPECT_TRUE(steps->item(1)->data(Qt::UserRole).toBool());
    EXPECT_EQ(steps->item(1)->foreground().color(), QColor(230, 230, 230));
    EXPECT_EQ(steps->item(0)->foreground().color(), QColor(128, 128, 128));
    EXPECT_FALSE(tvltest::SaveScreenshot(dlg, "login_progress_dialog").empty());

    FindCtrlAs<QPushButton>(dlg, CLoginProgressDlg::kIdcShowLog)->click();
    EXPECT_NE(opened.find("$TvlLog.txt"), std::string::npos);

    QTest::keyClick(dlg, Qt::Key_Return);
    EXPECT_FALSE(dlg->close());
    // Carries out any deletion that Enter or close had queued; otherwise the dialog would still
    // look alive.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_FALSE(dlg->Cancelled());

    QTest::keyClick(dlg, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dlg);  // deleted itself
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ProgressDialog, DestroyedByItsOwnerItEndsNothing)
{
    delete Make();
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(destroyed, 1);
}

} // namespace
