// Two Level 1 windows kept across a restart of Zari, one whose quote bar the trader reached and one
// whose bar was never reached: both save and bring back the same columns, and so does the built bar.
#include "FrontEnd/Zari/level1/ui/L1ColumnChooser.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/ExitAnswerer.h"
#include "tests/FrontEnd/Zari/level1/ui/Level1LiveSteps.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

// Names the same file that SetUp writes as Layouts/Day.lyt; the two must be changed together.
constexpr const char* kLayout = ".\\Layouts\\Day.lyt";
constexpr unsigned kExitCommand = 57665;
// The windows are told apart after a restart by these heights alone, so they must stay well
// separated.
constexpr int kTouchedY = 40, kUntouchedY = 420;

// The order of members matters: app is built on global, so global must come first, and it is then
// destroyed last.
struct ZariRun {
    CGlobal global;
    CBaseApp app{global, true};
    CMainFrame* frame = nullptr;
};

// Finds a window again after a restart, when the old pointers are gone. The nearest top edge wins,
// so a small shift does no harm: with windows at 45 and 425, asking for 40 gives the first (5
// against 385). It gives null when there are no windows, and one window can be the answer to two
// heights, which is why the caller checks that its two differ.
CLevelOneFrame* At(CGlobal& global, int y)
{
    CLevelOneFrame* best = nullptr;
    for (CLevelOneFrame* w : tvltest::LevelOnes(global))
        if (!best || std::abs(w->frameGeometry().y() - y) < std::abs(best->frameGeometry().y() - y))
            best = w;
    return best;
}

// The event is delivered before this returns, so the caller can look for the built table at once.
void Reach(CLevelOneFrame* w)
{
    QEvent enter(QEvent::Enter);  // the mouse comes over the bar
    QCoreApplication::sendEvent(w->QuoteBar(), &enter);
}

// The work folder and the server last for the whole test while each start makes its own ZariRun,
// so what one run saves is there for the next.
struct UntouchedBarRestart : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDYES};
    void Start(ZariRun& run) { tvltest::StartLoggedIn(run.app, run.global, server, "demo", true, run.frame); }
    // The asserts here leave only this helper. The caller looks at HasFailure afterwards to stop
    // the loop.
    void Exit(ZariRun& run)
    {
        tvltest::ExitAnswerer exits{IDYES};
        ASSERT_TRUE(ClickMenuCommand(run.frame, kExitCommand));
        // ExitInstance is called only once the main window has gone, so the close is not cut
        // short.
        ASSERT_TRUE(PumpLive([&] { return !run.frame->isVisible(); })) << "Zari did not close";
        run.app.ExitInstance(0);
    }
    void SetUp() override
    {
        // The layout names no open applications, so the first start holds just the windows the
        // test opens. It must be written before the first Start.
        dir.write("Layouts/Day.lyt", "[Zari]\nOpenApps=\n[General]\nSaveExitLayout=1\nExitConfirm=0\n");
        ASSERT_TRUE(WritePrivateProfileString("General", "StartingLayout", kLayout, ".\\$TvlValues.ini"));
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    }
};

} // namespace

// Start 1: both windows on IBM, the same size, the same columns chosen, one bar reached. Start 2:
// both come back with the columns they left with, also once the untouched bar is reached.
TEST_F(UntouchedBarRestart, AnUntouchedBarSavesAndBringsBackItsColumnsAsAReachedOne)
{
    // The reached window's columns at the end of the first start; both windows are held to them in
    // the later starts.
    std::string left;
    // The second start reaches neither bar before it exits, so the third also shows that columns
    // survive a save made with both bars unbuilt.
    for (int start = 0; start <= 2; ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        ZariRun run;
        Start(run);
        // A failed assert inside Start returns only from Start, so it has to be looked for here
        // before frame is used.
        ASSERT_FALSE(HasFatalFailure());
        CGlobal& global = run.global;
        if (start == 0) {
            CLevelOneFrame* touched = tvltest::OpenNewLevelOne(run.frame, global, "IBM");
            ASSERT_NE(touched, nullptr);
            CLevelOneFrame* untouched = tvltest::OpenNewLevelOne(run.frame, global, "IBM");
            ASSERT_NE(untouched, nullptr);
            // The same size for both, so only the height and the reaching of the bar set them
            // apart.
            touched->setGeometry(40, kTouchedY, 760, 200);
            untouched->setGeometry(40, kUntouchedY, 760, 200);
            Reach(touched);
            ASSERT_NE(touched->QuoteBar()->TableIfBuilt(), nullptr);
            for (CLevelOneFrame* w : {touched, untouched})
                tvltest::ChooseColumns(w, {2, 11, 12});
            QTest::qWait(300);
            EXPECT_EQ(tvltest::SavedColumns(untouched), tvltest::SavedColumns(touched));
            left = tvltest::SavedColumns(touched);
            EXPECT_EQ(untouched->QuoteBar()->TableIfBuilt(), nullptr);
        } else {
            // The windows may still be opening when Start returns, and At would give the same one
            // twice if only one were there.
            ASSERT_TRUE(PumpLive([&] { return tvltest::LevelOnes(global).size() == 2; })) << "the layout did not bring both back";
            CLevelOneFrame* touched = At(global, kTouchedY);
            CLevelOneFrame* untouched = At(global, kUntouchedY);
            ASSERT_NE(touched, untouched);
            ASSERT_TRUE(PumpLive([&] { return touched->Row().Quote && untouched->Row().Quote; }, 5000));
            QTest::qWait(300);
            // Coming back from the layout must not build the bar, or the check of an untouched
            // window would be of a built one.
            EXPECT_EQ(untouched->QuoteBar()->TableIfBuilt(), nullptr);
            EXPECT_EQ(tvltest::SavedColumns(touched), left) << "the reached window came back otherwise";
            EXPECT_EQ(tvltest::SavedColumns(untouched), left) << "the untouched window came back otherwise";
            if (start == 1) {
                tvltest::SaveScreenshot(touched, "untouched_bar_restart_touched");
                tvltest::SaveScreenshot(untouched, "untouched_bar_restart_untouched");
            } else {
                // Now the bars are built from restored columns, the one case the second start
                // leaves out.
                Reach(untouched);
                Reach(touched);
                QTest::qWait(300);
                EXPECT_EQ(tvltest::SavedColumns(untouched), left) << "the bar built after the restart shows other columns";
                EXPECT_EQ(tvltest::SavedColumns(touched), left);
            }
        }
        Exit(run);
        // A later start relies on what this one saved, so going on after a failure would only add
        // failures that follow from it.
        if (HasFailure())
            break;
    }
}
