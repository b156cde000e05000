// Sheetcast from its own start-up against Zari and TvlTestServer started as programs and a headless
// Calc the test starts: the workbook's rows reach the test's own quote object in Zari, a typed cell
// follows, a Calc that dies turns the indicator red and a new one is attached again; Zari's exit ends
// Sheetcast.
#include "addons/Sheetcast/ui/SheetcastStart.h"

#include "addons/Sheetcast/link/BusQuoteSink.h"
#include "addons/Sheetcast/ui/frmSettings.h"
#include "platform/automation/MarketProxies.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/Sheetcast/HeadlessCalc.h"
#include "tests/addons/support/BoxAtZariExit.h"
#include "tests/addons/support/LiveWorkstation.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/stat.h>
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

const std::vector<std::vector<std::string>> kQuoteRows = {
    {"Symbol", "Bid Size", "Bid Price", "Ask Price", "Ask Size", "Last Price", "Default Qty", "Default Acct", "Default Dest"},
    {"SHCQ", "100", "12.34", "12.4", "200", "12.37", "300", "DEMO-MARGIN", "NSDQ"},
};

} // namespace

TEST(SheetcastLive, CellsReachZarisQuotesAndANewCalcIsAttachedAgain) {
    if (!tvltest::HeadlessCalcInstalled())
        GTEST_SKIP() << "no headless Calc on this machine (libreoffice-calc-nogui)";
    tvltest::LiveWorkstation live;
    PrivateRuntimeDir(live.dir.path() / "run");
    std::string why;
    ASSERT_TRUE(live.Start(&why)) << why;
    MessageBoxAnswerer answers{IDNO};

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

    RunningSheetcast run = StartSheetcast();
    ASSERT_TRUE(run.window) << answers.LastText();
    frmMain& w = *run.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), "Sheetcast");
    EXPECT_EQ(LightOf(w.shpQuotes), Light::Green) << ListText(w.lbMsg);
    EXPECT_EQ(LightOf(w.shpExcel), Light::Green) << ListText(w.lbMsg);
    EXPECT_EQ(w.lblWB->text(), "quotes.fods");
    // A second start finds the lock held and ends.
    {
        RunningSheetcast second = StartSheetcast();
        EXPECT_FALSE(second.window);
        EXPECT_EQ(answers.LastText(), "Sheetcast is already running.");
    }
    // The row goes once at the first poll; a typed bid follows.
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
    calc.Kill();
    ASSERT_TRUE(PumpUntil([&] { return LightOf(w.shpExcel) == Light::Red; }, 10000)) << ListText(w.lbMsg);
    EXPECT_TRUE(ListHas(w.lbMsg, "*** Connection to Excel has been lost.")) << ListText(w.lbMsg);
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
    EXPECT_TRUE(ListHas(w.lbMsg, "*** There was an error connecting to Excel.")) << ListText(w.lbMsg);
    EXPECT_NE(live.dir.read("Sheetcast.ini").find("Sheet=Prices"), std::string::npos) << live.dir.read("Sheetcast.ini");
    EXPECT_NE(live.dir.read("Sheetcast.ini").find("LastRow=50"), std::string::npos);

    // Zari's exit ends Sheetcast, which saves its settings as it closes.
    ASSERT_TRUE(live.StopZari());
    EXPECT_TRUE(PumpUntil([&] { return w.Pump().ShutDown() && !w.isVisible(); }, 10000)) << "Sheetcast did not end with Zari";
    EXPECT_NE(live.dir.read("Sheetcast.ini").find("Width="), std::string::npos);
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
