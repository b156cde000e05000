// The desktop session ends (SIGTERM) while a trader has a window's settings or list dialog open,
// from Zari's own start-up against the test server program on 127.0.0.1: the dialog is ended, the
// window goes only after the dialog's loop has returned, and Zari ends its main loop with 0, the
// server having heard the logout and the layout holding the window.
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/StockWatchSteps.h"
#include "tests/support/Screenshot.h"

#include "platform/core/Profile.h"
#include "platform/core/ProfileBatch.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchFrame.h"
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalLoops.h"
#include "platform/ui/WindowMessage.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using tvltest::PumpLive;

struct DialogCase {
    const char* name;
    int kind;           // the window's kind; 0: the main window's own dialog
    unsigned open;      // the main menu command that opens the window
    unsigned dialog;    // the command of the window's menu bar (or the main menu) that runs the dialog
    bool posted = false; // a command the program posts itself (no menu holds it)
};

// One window of each kind whose dialogs run under the window, and the trader profile that the
// window list runs for the main window.
const DialogCase kCases[] = {
    {"news_settings", 120, 32836, 32783},
    {"alerts_add", 123, 32842, 32791},
    {"feeds_manage", 152, 33369, 40001},
    {"news_service_settings", 159, 33395, 40007},
    {"time_and_sales_settings", 105, 32808, 32787},
    {"algo_settings", 163, 33109, 33113},
    {"imbalance_filter", 158, 33471, 32919},
    {"basket_settings", 132, 33239, 33241},
    {"trader_profile", 0, 0, 33443},
    // The form the program runs itself when the profile is incomplete: it refuses Esc and Cancel.
    {"required_trader_profile", 0, 0, 33442, true},
};

std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Zari logged in, the server noting what it hears.
struct QuitSession : tvltest::LiveZariTest {
    std::string requests;
    QuitSession()
    {
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
    }
    bool ServerHeardLogout() const
    {
        const std::string r = FileText(requests);
        return r.rfind("4 ", 0) == 0 || r.find("\n4 ") != std::string::npos;
    }
};

struct QuitUnderDialog : QuitSession, ::testing::WithParamInterface<DialogCase> {
    QMainWindow* OpenWindow(const DialogCase& c)
    {
        if (c.kind == 0)
            return frame;
        if (!tvltest::ClickMenuCommand(frame, c.open))
            return nullptr;
        CBaseFrame* w = nullptr;
        PumpLive([&] {
            for (CBaseFrame* f : global.m_FrameList)
                if (f->GetWindowKind() == c.kind)
                    w = f;
            return w != nullptr;
        }, 10000);
        if (w)
            (void)QTest::qWaitForWindowExposed(w);
        return w;
    }
};

// Twenty windows restored from the layout at login.
constexpr const char* kTwentyWindows =
    "101 101 101 101 101 102 102 102 102 102 104 104 104 104 104 105 105 105 105 105";

struct QuitWithWindows : QuitSession {
    QuitWithWindows() { dir.write("$TvlLast.ini", std::string("[Zari]\nOpenApps=") + kTwentyWindows + "\n"); }
};

} // namespace

// The signal's exit writes every window back, each settings file once, and the server hears the logout.
TEST_F(QuitWithWindows, TwentyWindowsAreSavedWholeInOneWriteOfTheLayout)
{
    ASSERT_TRUE(PumpLive([&] { return global.m_FrameList.size() == 20; }, 30000))
        << global.m_FrameList.size() << " windows restored";
    // The file as the exit must leave it comes from the exit alone.
    dir.write("$TvlLast.ini", "[Zari]\nOpenApps=\n");
    WritePrivateProfileString(nullptr, nullptr, nullptr, ".\\$TvlLast.ini");
    const std::uint64_t writes = tvl::ProfileFileWriteCount();
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    tvl::ui::ForgetEndedLoops();
    const int loop = QApplication::exec();
    const std::uint64_t exitWrites = tvl::ProfileFileWriteCount() - writes;
    const int rc = app.ExitInstance(loop);
    frame = nullptr;
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(PumpLive([&] { return ServerHeardLogout(); }, 5000)) << FileText(requests);
    // The settings files the windows and the main window write: a handful, not one per key.
    RecordProperty("settings_file_writes", static_cast<int>(exitWrites));
    EXPECT_LE(exitWrites, 5u) << "settings files rewritten by the exit";
    const std::string layout = dir.read("$TvlLast.ini");
    EXPECT_NE(layout.find(std::string("OpenApps=") + kTwentyWindows), std::string::npos) << layout;
    for (const char* kind : {"OrderEntry", "LevelTwo", "StockWatch", "TimeAndSales"})
        for (int n = 1; n <= 5; ++n)
            EXPECT_NE(layout.find("[" + std::string(kind) + "-" + std::to_string(n) + "]"), std::string::npos)
                << kind << "-" << n << " is missing from the layout";
}

TEST_P(QuitUnderDialog, TheDialogEndsTheWindowGoesAfterItAndZariEndsWithItsLogoutAndLayout)
{
    const DialogCase& c = GetParam();
    QMainWindow* window = OpenWindow(c);
    ASSERT_NE(window, nullptr) << "command " << c.open << " opened no window of kind " << c.kind;
    ASSERT_FALSE(ServerHeardLogout());

    // Once the dialog is up: its picture, then the signal the desktop sends as the session ends.
    std::string seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !seen.empty())
            return;
        seen = dialog->metaObject()->className();
        tvltest::SaveScreenshot(dialog, std::string("quit_under_") + c.name);
        ASSERT_EQ(::raise(SIGTERM), 0);
    });
    poll.start();
    // The trader's click runs the dialog's loop; it returns once the exit has ended the dialog.
    bool clicked = false;
    QTimer::singleShot(0, [&] {
        if (c.posted) {
            PostMessage(frame, WM_COMMAND, c.dialog, 0);
            clicked = true;
        } else {
            clicked = tvltest::ClickWindowCommand(window, c.dialog);
        }
    });
    // The main loop as the program runs it, until the exit closes the main window. The menus this
    // test opened while it drove Zari from outside any loop have all returned.
    tvl::ui::ForgetEndedLoops();
    const int loop = QApplication::exec();
    poll.stop();
    const int rc = app.ExitInstance(loop);
    frame = nullptr; // the program has ended: nothing is left for the fixture to close
    EXPECT_TRUE(clicked) << "command " << c.dialog << " is in no menu of the window";
    EXPECT_FALSE(seen.empty()) << "command " << c.dialog << " opened no dialog";
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(PumpLive([&] { return ServerHeardLogout(); }, 5000)) << FileText(requests);
    WritePrivateProfileString(nullptr, nullptr, nullptr, ".\\$TvlLast.ini");
    const std::string openApps = GetPrivateProfileString("Zari", "OpenApps", "", ".\\$TvlLast.ini");
    if (c.kind != 0)
        EXPECT_NE((" " + openApps + " ").find(" " + std::to_string(c.kind) + " "), std::string::npos)
            << "the layout lost the window: OpenApps=" << openApps;
    EXPECT_NE(GetPrivateProfileString("Zari", "WindowPos", "", ".\\$TvlLast.ini"), "");
}

INSTANTIATE_TEST_SUITE_P(Windows, QuitUnderDialog, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DialogCase>& i) { return std::string(i.param.name); });

namespace {

// The main loop as the program runs it until the exit ends it; ExitInstance's code.
int RunToTheEnd(CBaseApp& app, CMainFrame*& frame)
{
    tvl::ui::ForgetEndedLoops();
    const int loop = QApplication::exec();
    const int rc = app.ExitInstance(loop);
    frame = nullptr; // the program has ended: nothing is left for the fixture to close
    return rc;
}

// One stock watch restored from the layout at login.
struct QuitWithStockWatch : QuitSession {
    QuitWithStockWatch() { dir.write("$TvlLast.ini", "[Zari]\nOpenApps=104\n"); }
};

} // namespace

// The trader's exit asks its question; the desktop session ends (SIGTERM) while it is up: the question
// is ended unanswered and the forced exit goes on, with the logout and the layout.
TEST_F(QuitSession, ASignalUnderTheExitsOwnQuestionEndsItAndTheExitRunsToItsEnd)
{
    std::string seen;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* question = qobject_cast<tvl::dialogs::CExitConfirmDlg*>(QApplication::activeModalWidget());
        if (!question || !seen.empty())
            return;
        seen = question->metaObject()->className();
        tvltest::SaveScreenshot(question, "quit_under_exit_question");
        ASSERT_EQ(::raise(SIGTERM), 0);
    });
    poll.start();
    bool clicked = false;
    QTimer::singleShot(0, [&] { clicked = tvltest::ClickMenuCommand(frame, ID_APP_EXIT); });
    const int rc = RunToTheEnd(app, frame);
    poll.stop();
    EXPECT_TRUE(clicked) << "no Exit command in the menus";
    ASSERT_FALSE(seen.empty()) << "the exit asked no question";
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(PumpLive([&] { return ServerHeardLogout(); }, 5000)) << FileText(requests);
    WritePrivateProfileString(nullptr, nullptr, nullptr, ".\\$TvlLast.ini");
    EXPECT_NE(GetPrivateProfileString("Zari", "WindowPos", "", ".\\$TvlLast.ini"), "") << dir.read("$TvlLast.ini");
}

// A stock watch whose list was edited would ask to save it as it closes; the forced exit asks nothing
// (the list is left as a "no" would leave it) and writes the layout with the window.
TEST_F(QuitWithStockWatch, ASignalAsksNoWindowToSaveItsListAndWritesTheLayout)
{
    tvl::quotelists::CStockWatchFrame* sw = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (sw = tvltest::OpenFrameOf<tvl::quotelists::CStockWatchFrame>(global)); }, 20000))
        << "no stock watch restored";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sw));
    ASSERT_TRUE(tvltest::TypeStockWatchSymbol(sw->View(), "MSFT")) << "Enter opened no symbol entry";
    ASSERT_TRUE(PumpLive([&] { return sw->List().Count() > 0 && sw->List().Changed(); }, 5000)) << "the list was not edited";
    // From here on a box would be a real one, up until someone answers it.
    const MessageBoxHook answerer = SetMessageBoxHook({});
    std::string asked;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && asked.empty()) {
            asked = box->text().toStdString();
            tvltest::SaveScreenshot(box, "quit_stock_watch_asked");
        }
    });
    poll.start();
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    const int rc = RunToTheEnd(app, frame);
    poll.stop();
    SetMessageBoxHook(answerer);
    EXPECT_EQ(asked, "") << "the forced exit asked a question";
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(PumpLive([&] { return ServerHeardLogout(); }, 5000)) << FileText(requests);
    WritePrivateProfileString(nullptr, nullptr, nullptr, ".\\$TvlLast.ini");
    EXPECT_EQ(GetPrivateProfileString("Zari", "OpenApps", "", ".\\$TvlLast.ini"), "104") << dir.read("$TvlLast.ini");
    EXPECT_NE(GetPrivateProfileString("StockWatch-1", "WindowPos", "", ".\\$TvlLast.ini"), "") << dir.read("$TvlLast.ini");
}
