// Sheetcast from its own start-up against Zari and TvlTestServer started as programs and a headless
// Calc the test starts: the workbook's rows reach the test's own quote object in Zari, a typed cell
// follows, a Calc that dies or stops answering turns the indicator red and is attached again; Zari's
// exit ends Sheetcast. A step that stalls ends the test with its name and the window thread's stack.
#include "addons/Sheetcast/ui/SheetcastStart.h"

#include "addons/Sheetcast/calc/CalcSheetSource.h"
#include "addons/Sheetcast/link/BusQuoteSink.h"
#include "addons/Sheetcast/ui/frmSettings.h"
#include "platform/automation/MarketProxies.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/Sheetcast/HeadlessCalc.h"
#include "tests/addons/support/BoxAtZariExit.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/addons/support/StepWatchdog.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tvl::sheetcast;
using tvltest::PumpUntil;

namespace {

// Locks of this test's programs in a folder of its own, so parallel tests never share them.
void PrivateRuntimeDir(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    ::chmod(dir.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir.string()));
}

std::string ListText(const QListWidget* list) {
    std::string t;
    for (int i = 0; i < list->count(); ++i)
        t += list->item(i)->text().toStdString() + "\n";
    return t;
}

bool ListHas(const QListWidget* list, const QString& needle) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().endsWith(needle))
            return true;
    return false;
}

Light LightOf(const QFrame* shape) { return static_cast<Light>(shape->property("light").toInt()); }

// Well inside ctest's 400 s: the longest step (Calc's first start in a new profile) takes about 30 s.
constexpr std::chrono::seconds kStepLimit{150};

const std::vector<std::vector<std::string>> kQuoteRows = {
    {"Symbol", "Bid Size", "Bid Price", "Ask Price", "Ask Size", "Last Price", "Default Qty", "Default Acct", "Default Dest"},
    {"SHCQ", "100", "12.34", "12.4", "200", "12.37", "300", "DEMO-MARGIN", "NSDQ"},
};

} // namespace

TEST(SheetcastLive, CellsReachZarisQuotesAndANewCalcIsAttachedAgain) {
    if (!tvltest::HeadlessCalcInstalled())
        GTEST_SKIP() << "no headless Calc on this machine (libreoffice-calc-nogui)";
    tvltest::StepWatchdog watchdog(kStepLimit);
    watchdog.Step("Zari and the test server start");
    tvltest::LiveWorkstation live;
    PrivateRuntimeDir(live.dir.path() / "run");
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    MessageBoxAnswerer answers{IDNO};

    watchdog.Step("the first Calc starts and opens the workbook");
    const std::string pipe = "tvl-shc-live-" + std::to_string(::getpid());
    live.dir.write("Sheetcast.ini", "[SHC]\nPipe=" + pipe + "\n");
    tvltest::HeadlessCalc calc(live.dir.path() / "calc1", pipe);
    ASSERT_TRUE(calc.Start(&why)) << why;
    const auto book = live.dir.write("quotes.fods", tvltest::FlatWorkbook("Quotes", kQuoteRows));
    ASSERT_TRUE(calc.Open(book, &why)) << why;

    // The test's own quote object in Zari watches the symbol.
    tvl::automation::TVLQuote watcher(QDBusConnection::sessionBus(), QDBus::BlockWithGui);
    ASSERT_TRUE(watcher.IsValid()) << watcher.LastError().toStdString();
    // The server's own feed of the symbol comes too; the sheet's quotes are told by their prices.
    std::vector<double> bids;
    int fractionSends = 0;
    QObject::connect(&watcher, &tvl::automation::TVLQuote::OnTVLQuoteUpdate,
                     [&](const tvl::automation::structTVLQuoteUpdate& r) {
                         if (r.bstrSymbol != "SHCQ")
                             return;
                         bids.push_back(r.fBidPrice);
                         fractionSends += r.fBidPrice == 12.5 && r.nBidSize == 150;
                     });
    ASSERT_EQ(watcher.RegisterQuote(QStringLiteral("SHCQ"), QStringLiteral("*")), 0);
    auto sawBid = [&](double v) { return std::find(bids.begin(), bids.end(), v) != bids.end(); };

    watchdog.Step("Sheetcast starts and attaches");
    RunningSheetcast run = StartSheetcast();
    ASSERT_TRUE(run.window) << answers.LastText();
    frmMain& w = *run.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "Sheetcast");
    EXPECT_EQ(LightOf(w.shpQuotes), Light::Green) << ListText(w.lbMsg);
    EXPECT_EQ(LightOf(w.shpExcel), Light::Green) << ListText(w.lbMsg);
    EXPECT_EQ(w.lblWB->text(), "quotes.fods");
    EXPECT_EQ(w.Frame3->title(), "Calc") << "the lamp names the spreadsheet it talks to";
    // A second start finds the lock held and ends.
    {
        RunningSheetcast second = StartSheetcast();
        EXPECT_FALSE(second.window);
        EXPECT_EQ(answers.LastText(), "Sheetcast is already running.");
    }
    // The row goes once at the first poll; a typed bid follows.
    watchdog.Step("the sheet's rows reach Zari");
    ASSERT_TRUE(PumpUntil([&] { return sawBid(12.34); }, 15000)) << "the sheet's row did not reach Zari\n" << ListText(w.lbMsg);
    ASSERT_TRUE(calc.SetNumber("Quotes", "C2", 12.5));
    ASSERT_TRUE(PumpUntil([&] { return sawBid(12.5); }, 10000)) << "the typed bid did not reach Zari\n" << ListText(w.lbMsg);
    // A fraction in a size column goes once, not at every poll.
    ASSERT_TRUE(calc.SetNumber("Quotes", "B2", 150.4));
    ASSERT_TRUE(PumpUntil([&] { return fractionSends > 0; }, 10000));
    QTest::qWait(1500);
    EXPECT_EQ(fractionSends, 1) << "a fractional size went at every poll";
    // An error in the symbol column skips its row, reported once.
    ASSERT_TRUE(calc.SetFormula("Quotes", "A2", "=NA()"));
    ASSERT_TRUE(PumpUntil([&] { return ListHas(w.lbMsg, "Row 2 is not read while cell A2 cannot be taken."); }, 5000))
        << ListText(w.lbMsg);
    QTest::qWait(1000);
    EXPECT_EQ(w.lbMsg->count(), 3) << ListText(w.lbMsg);
    ASSERT_TRUE(calc.SetText("Quotes", "A2", "SHCQ"));
    tvltest::SaveScreenshot(&w, "sheetcast_live_running");

    // Calc dies: the link is lost and the indicator turns red; a new Calc is attached within 5 s.
    watchdog.Step("a killed Calc is lost and a new one attached");
    calc.Kill();
    ASSERT_TRUE(PumpUntil([&] { return LightOf(w.shpExcel) == Light::Red; }, 10000)) << ListText(w.lbMsg);
    EXPECT_TRUE(ListHas(w.lbMsg, "*** Connection to Calc has been lost.")) << ListText(w.lbMsg);
    tvltest::SaveScreenshot(&w, "sheetcast_live_lost");
    tvltest::HeadlessCalc calc2(live.dir.path() / "calc2", pipe);
    ASSERT_TRUE(calc2.Start(&why)) << why;
    const auto book2 = live.dir.write("quotes2.fods", tvltest::FlatWorkbook("Quotes", kQuoteRows));
    ASSERT_TRUE(calc2.Open(book2, &why)) << why;
    ASSERT_TRUE(PumpUntil([&] { return LightOf(w.shpExcel) == Light::Green; }, 15000)) << ListText(w.lbMsg);
    EXPECT_EQ(w.lblWB->text(), "quotes2.fods");
    ASSERT_TRUE(calc2.SetNumber("Quotes", "C2", 13.25));
    ASSERT_TRUE(PumpUntil([&] { return sawBid(13.25); }, 10000)) << ListText(w.lbMsg);

    // Settings from the View menu: a sheet the workbook lacks is reported at the reattach.
    watchdog.Step("the settings dialog");
    w.mnuSettings->trigger();
    ASSERT_TRUE(w.settings && PumpUntil([&] { return w.settings->isVisible(); }));
    frmSettings& s = *w.settings;
    EXPECT_EQ(s.tbSheet->text(), "Quotes");
    EXPECT_EQ(s.tbStart->text(), "2");
    EXPECT_EQ(s.tbEnd->text(), "101");
    tvltest::SaveScreenshot(&s, "sheetcast_live_settings");
    s.tbEnd->setText(QStringLiteral("1500"));
    QTest::mouseClick(s.butOK, Qt::LeftButton);
    EXPECT_EQ(answers.LastText(), "The block may have at most 1001 rows.");
    ASSERT_TRUE(w.settings && w.settings->isVisible());
    s.tbEnd->setText(QStringLiteral("50"));
    s.tbSheet->setText(QStringLiteral("Prices"));
    QTest::mouseClick(s.butOK, Qt::LeftButton);
    EXPECT_TRUE(PumpUntil([&] { return !w.settings; }));
    EXPECT_EQ(LightOf(w.shpExcel), Light::Red);
    EXPECT_TRUE(ListHas(w.lbMsg, "*** There was an error connecting to Calc.")) << ListText(w.lbMsg);
    EXPECT_NE(live.dir.read("Sheetcast.ini").find("Sheet=Prices"), std::string::npos) << live.dir.read("Sheetcast.ini");
    EXPECT_NE(live.dir.read("Sheetcast.ini").find("LastRow=50"), std::string::npos);

    // Zari's exit ends Sheetcast, which saves its settings as it closes.
    watchdog.Step("Zari's exit ends Sheetcast");
    ASSERT_TRUE(live.StopZari());
    EXPECT_TRUE(PumpUntil([&] { return w.Pump().ShutDown() && !w.isVisible(); }, 10000)) << "Sheetcast did not end with Zari";
    EXPECT_NE(live.dir.read("Sheetcast.ini").find("Width="), std::string::npos);
}

// A Calc stopped while it holds the pipe (SIGSTOP) answers nothing: within the call's deadline the
// indicator turns red and the window stays alive; let go (SIGCONT) it is attached again; stopped
// once more, Zari's exit still ends Sheetcast.
TEST(SheetcastLive, AStoppedCalcIsLostWithinTheDeadlineAndAttachedAgainWhenItGoesOn) {
    if (!tvltest::HeadlessCalcInstalled())
        GTEST_SKIP() << "no headless Calc on this machine (libreoffice-calc-nogui)";
    tvltest::StepWatchdog watchdog(kStepLimit);
    watchdog.Step("Zari and the test server start");
    tvltest::LiveWorkstation live;
    PrivateRuntimeDir(live.dir.path() / "run");
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    MessageBoxAnswerer answers{IDNO};
    watchdog.Step("Calc starts and opens the workbook");
    const std::string pipe = "tvl-shc-stop-" + std::to_string(::getpid());
    live.dir.write("Sheetcast.ini", "[SHC]\nPipe=" + pipe + "\n");
    tvltest::HeadlessCalc calc(live.dir.path() / "calc", pipe);
    ASSERT_TRUE(calc.Start(&why)) << why;
    ASSERT_TRUE(calc.Open(live.dir.write("quotes.fods", tvltest::FlatWorkbook("Quotes", kQuoteRows)), &why)) << why;

    watchdog.Step("Sheetcast starts and attaches");
    RunningSheetcast run = StartSheetcast();
    ASSERT_TRUE(run.window) << answers.LastText();
    frmMain& w = *run.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(PumpUntil([&] { return LightOf(w.shpExcel) == Light::Green; }, 15000)) << ListText(w.lbMsg);

    watchdog.Step("a stopped Calc turns the indicator red");
    ASSERT_TRUE(calc.Pause());
    QElapsedTimer stopped;
    stopped.start();
    ASSERT_TRUE(PumpUntil([&] { return LightOf(w.shpExcel) == Light::Red; }, 12000)) << ListText(w.lbMsg);
    EXPECT_LT(stopped.elapsed(), 9000) << "red only after " << stopped.elapsed() << " ms";
    EXPECT_TRUE(ListHas(w.lbMsg, "*** Connection to Calc has been lost.")) << ListText(w.lbMsg);
    // The window lives: its timers run and a click is served at once.
    QElapsedTimer click;
    click.start();
    QTest::mouseClick(w.cmdStop, Qt::LeftButton);
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    EXPECT_LT(click.elapsed(), 1000);
    const int lines = w.lbMsg->count();
    QTest::qWait(11000); // two attach ticks while Calc stays stopped: said once, not at each
    EXPECT_EQ(LightOf(w.shpExcel), Light::Red);
    EXPECT_LE(w.lbMsg->count(), lines + 3) << ListText(w.lbMsg);
    tvltest::SaveScreenshot(&w, "sheetcast_live_stalled_calc");

    watchdog.Step("Calc goes on and is attached again");
    ASSERT_TRUE(calc.Resume());
    ASSERT_TRUE(PumpUntil([&] { return LightOf(w.shpExcel) == Light::Green; }, 20000)) << ListText(w.lbMsg);
    EXPECT_EQ(w.lblWB->text(), "quotes.fods");

    watchdog.Step("Zari's exit ends Sheetcast beside a stopped Calc");
    ASSERT_TRUE(calc.Pause());
    ASSERT_TRUE(PumpUntil([&] { return LightOf(w.shpExcel) == Light::Red; }, 12000)) << ListText(w.lbMsg);
    ASSERT_TRUE(live.StopZari());
    EXPECT_TRUE(PumpUntil([&] { return w.Pump().ShutDown() && !w.isVisible(); }, 10000)) << "Sheetcast did not end with Zari";
    run.window.reset();
    calc.Resume();
}

// Zari's exit ends Sheetcast also while its exit question waits for the trader: the box closes
// with the window (no Calc runs; the window only reports that it cannot attach).
TEST(SheetcastLive, ZarisExitClosesTheExitQuestionLeftOpen) {
    tvltest::LiveWorkstation live;
    PrivateRuntimeDir(live.dir.path() / "run");
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    live.dir.write("Sheetcast.ini", "[SHC]\nPipe=tvl-shc-none-" + std::to_string(::getpid()) + "\n");
    RunningSheetcast run = StartSheetcast();
    ASSERT_TRUE(run.window);
    frmMain& w = *run.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    tvltest::BoxAtZariExit box;
    box.Arm(live);
    w.mnuExit->trigger(); // "Are you sure you want to exit?" waits here
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.title, "Shutdown confirmation");
    ASSERT_TRUE(box.zariStopped) << "Zari did not end on SIGTERM";
    EXPECT_TRUE(box.closedByAddon) << "the question stayed open after Zari ended";
    EXPECT_TRUE(PumpUntil([&] { return w.Pump().ShutDown() && !w.isVisible(); }, 8000));
}

// The pipe's socket folder is shared by every user: only a socket of this user's own is connected to.
TEST(SheetcastPipe, OnlyASocketOfTheUsersOwnIsTaken) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tvl-shc-pipe-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string mine = (dir / "sock").string();
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, mine.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_FALSE(ForeignPipe(mine)) << *ForeignPipe(mine);
    EXPECT_FALSE(ForeignPipe((dir / "none").string())) << "nothing there is left to the connection";
    const auto file = ForeignPipe(dir.string());
    ASSERT_TRUE(file);
    EXPECT_NE(file->find("is no socket"), std::string::npos) << *file;
    // A socket another user bound (the system bus's, say) is refused.
    for (const char* other : {"/run/dbus/system_bus_socket", "/var/run/dbus/system_bus_socket"}) {
        struct stat st {};
        if (::lstat(other, &st) == 0 && S_ISSOCK(st.st_mode) && st.st_uid != ::getuid()) {
            const auto foreign = ForeignPipe(other);
            ASSERT_TRUE(foreign);
            EXPECT_NE(foreign->find("belongs to another user"), std::string::npos) << *foreign;
        }
    }
    EXPECT_EQ(PipeSocketPath("desk"), "/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_desk");
    ::close(fd);
    std::filesystem::remove_all(dir);
}

// The watchdog itself: a step that stands past its limit ends the test with the step's name and the
// window thread's stack, instead of hanging until ctest's time-out.
TEST(StepWatchdogDeathTest, AStalledStepEndsTheTestWithItsNameAndTheStack) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            tvltest::StepWatchdog watchdog(std::chrono::seconds(1));
            watchdog.Step("waiting for a Calc that never answers");
            std::this_thread::sleep_for(std::chrono::seconds(20));
        },
        testing::ExitedWithCode(3), "STALLED: the step \"waiting for a Calc that never answers\"(.|\n)*window thread's stack");
}
