// Sheetcast's window over a scripted spreadsheet and a scripted workstation on a private bus: the
// quote's fields and caller key on the quote object, Start and Stop, a refusal in the list and the
// error log, Exit's question, the settings saved at close, and the workstation's shutdown.
#include "addons/Sheetcast/ui/frmMain.h"

#include "addons/Sheetcast/link/BusQuoteSink.h"
#include "platform/ui/MessageBoxAnswerer.h"
#include "tests/addons/Sheetcast/ScriptedSheet.h"
#include "tests/addons/support/ScriptedZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tvl::sheetcast;
using tvltest::PumpUntil;

// Named: the unity build includes this file, where an unnamed namespace gives the fixture no linkage.
namespace sheetcast_window_test {

// These tests run Sheetcast's real window between two fakes. A cell set in the scripted sheet is
// picked up by the window's pump, goes through BusQuoteSink over the bus, and ends as a line in
// the scripted workstation's list of calls, which the tests read back. SetUp fills row 2 and
// starts the window, so one send is already on its way when a test body begins. Several tests
// therefore wait for that first send before they change how the workstation answers, and count
// later sends from it.
struct SheetcastWindow : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::ScriptedZari zari;
    // Borrowed: SetUp moves the owning pointer into the window's constructor, so a test may use
    // this one while the window still holds the sheet.
    tvltest::ScriptedSheet* sheet = nullptr;
    // Declared last, so it is destroyed first, while the scripted workstation and the work folder
    // still exist.
    std::unique_ptr<frmMain> w;

    void SetUp() override {
        // The key that the sends are compared with comes from here, so the file is written before
        // the window starts.
        dir.write("$TvlGlobal.ini", "[Automation]\nCallerKey=0A1B2C3D\n");
        std::string why;
        ASSERT_TRUE(zari.Start(&why)) << why;
        auto s = std::make_unique<tvltest::ScriptedSheet>();
        sheet = s.get();
        // Columns count from 0. The expected calls in the first test show the mapping: 0 symbol, 1
        // bid size, 2 bid price, 3 ask price, 8 destination.
        sheet->Set(2, 0, SheetCell::Str("XYZ"));
        sheet->Set(2, 1, SheetCell::Num(100));
        sheet->Set(2, 2, SheetCell::Num(10.5));
        sheet->Set(2, 8, SheetCell::Str("NSDQ"));
        w = std::make_unique<frmMain>(std::move(s), std::make_unique<BusQuoteSink>());
        w->show();
        w->Startup();
    }
    // A recorded call carries its arguments after the name, so "TVLQuote.SendQuote 0A1B2C3D" has
    // to be counted by its beginning. The rfind from position 0 matches at the start of the text
    // and nowhere else.
    std::size_t Count(const std::string& prefix) const {
        return std::count_if(zari.calls.begin(), zari.calls.end(),
                             [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    }
    Light LightOf(const QFrame* f) const { return static_cast<Light>(f->property("light").toInt()); }
};

TEST_F(SheetcastWindow, ARowGoesOutAsTheQuoteObjectsFieldsAndOneSendUnderTheKey) {
    ASSERT_EQ(zari.Objects("TVLQuote").size(), 1u);
    EXPECT_EQ(w->lblWB->text(), "quotes.ods");
    EXPECT_EQ(LightOf(w->shpExcel), Light::Green);
    ASSERT_TRUE(PumpUntil([&] { return zari.Called("TVLQuote.SendQuote 0A1B2C3D"); }, 3000));
    // Cells the row leaves empty still go out, as 0 or as an empty text, so ten field calls come
    // before the send.
    const std::vector<std::string> want = {
        "TVLQuote.Sym XYZ",        "TVLQuote.Exch *",      "TVLQuote.BidPrice 10.5",  "TVLQuote.BidSize 100",
        "TVLQuote.AskPrice 0",     "TVLQuote.AskSize 0",   "TVLQuote.LastPrice 0",    "TVLQuote.DefaultQty 0",
        "TVLQuote.DefaultAcct ",   "TVLQuote.DefaultDest NSDQ", "TVLQuote.SendQuote 0A1B2C3D",
    };
    // The wait above has seen the closing SendQuote, so the whole run of eleven calls is recorded
    // before it is cut out and compared in order.
    const auto from = std::find(zari.calls.begin(), zari.calls.end(), "TVLQuote.Sym XYZ");
    ASSERT_NE(from, zari.calls.end());
    EXPECT_EQ(std::vector<std::string>(from, from + static_cast<long>(want.size())), want);
    // That nothing is sent cannot be waited for, so the test lets the window's timers run for a
    // fixed time and then counts.
    QTest::qWait(600);
    EXPECT_EQ(Count("TVLQuote.SendQuote"), 1u) << "an unchanged row went again";
    tvltest::SaveScreenshot(w.get(), "sheetcast_window");

    // Stop lets the object go and holds the changes; Start makes a new one and sends them.
    QTest::mouseClick(w->cmdStop, Qt::LeftButton);
    EXPECT_EQ(LightOf(w->shpQuotes), Light::Red);
    EXPECT_TRUE(zari.Called("TVLQuote.Destroy"));
    // Changed while stopped: the count has to stay at 1 here and reach 2 after Start, with the new
    // ask price among the calls.
    sheet->Set(2, 3, SheetCell::Num(10.75));
    QTest::qWait(600);
    EXPECT_EQ(Count("TVLQuote.SendQuote"), 1u);
    QTest::mouseClick(w->cmdStart, Qt::LeftButton);
    EXPECT_EQ(LightOf(w->shpQuotes), Light::Green);
    ASSERT_TRUE(PumpUntil([&] { return Count("TVLQuote.SendQuote") == 2; }, 3000));
    EXPECT_TRUE(zari.Called("TVLQuote.AskPrice 10.75"));
}

TEST_F(SheetcastWindow, ARefusalIsListedAndLoggedAndTheKeyNeverShows) {
    ASSERT_TRUE(PumpUntil([&] { return Count("TVLQuote.SendQuote") == 1; }, 3000));
    // Set after the first send was counted, so the refusal falls on the next change, the bid of
    // 11.
    zari.sendQuoteResult = -1;
    sheet->Set(2, 2, SheetCell::Num(11));
    // One refusal makes four list lines. Waiting for all four also makes item 3 valid to read
    // below.
    ASSERT_TRUE(PumpUntil([&] { return w->lbMsg->count() == 4; }, 3000));
    EXPECT_TRUE(w->lbMsg->item(0)->text().endsWith(" Section:110"));
    EXPECT_TRUE(w->lbMsg->item(3)->text().endsWith("*** The was a problem sending an quote (Invalid Key)."));
    const std::string log = dir.read("ShcErrorLog.txt");
    // The log gets one line for each of the four list lines, and the rejected value's line ends in
    // a quotation mark and CR LF.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 4) << log;
    EXPECT_NE(log.find(" Reject value: -1\"\r\n"), std::string::npos) << log;
    for (int i = 0; i < w->lbMsg->count(); ++i)
        EXPECT_FALSE(w->lbMsg->item(i)->text().contains(QStringLiteral("0A1B2C3D")));
    EXPECT_EQ(log.find("0A1B2C3D"), std::string::npos);
}

TEST_F(SheetcastWindow, ExitAsksAndTheCloseSavesTheSettings) {
    // The answerer replies No by itself, so trigger() comes back instead of waiting at the
    // question.
    MessageBoxAnswerer answers{IDNO};
    w->mnuExit->trigger();
    ASSERT_EQ(answers.Count(), 1u);
    EXPECT_EQ(answers.LastText(), "Are you sure you want to exit?");
    EXPECT_EQ(answers.Boxes().back().caption, "Shutdown confirmation");
    EXPECT_TRUE(w->isVisible());
    answers.SetDefault(IDYES);
    w->mnuExit->trigger();
    EXPECT_FALSE(w->isVisible());
    // A hidden window is not enough: the pump has to be ended too, or rows could still be sent.
    EXPECT_TRUE(w->Pump().ShutDown());
    // This test wrote no Sheetcast.ini, so the file and its values come from the close. Rows 2 to
    // 101 inclusive are 100 rows.
    const std::string ini = dir.read("Sheetcast.ini");
    EXPECT_NE(ini.find("Sheet=Quotes"), std::string::npos) << ini;
    EXPECT_NE(ini.find("FirstRow=2"), std::string::npos) << ini;
    EXPECT_NE(ini.find("LastRow=101"), std::string::npos) << ini;
}

TEST_F(SheetcastWindow, TheWorkstationsShutdownEndsTheWindow) {
    zari.SendQuoteShutdown();
    EXPECT_TRUE(PumpUntil([&] { return !w->isVisible(); }, 3000));
    EXPECT_TRUE(w->Pump().ShutDown());
}

TEST_F(SheetcastWindow, TheWorkstationLeavingTheBusEndsTheWindow) {
    // No shutdown event is sent here, so the window has to notice the lost workstation by itself.
    zari.Stop();
    EXPECT_TRUE(PumpUntil([&] { return !w->isVisible(); }, 3000));
}

} // namespace sheetcast_window_test

using namespace sheetcast_window_test;

TEST_F(SheetcastWindow, AShutdownWhileAQuoteWaitsEndsTheWindowAfterTheCallReturns) {
    // The first send is answered late, and the workstation's shutdown comes while it waits: the
    // window's end runs inside the call's loop, and the quote object must outlive the call.
    ASSERT_TRUE(PumpUntil([&] { return Count("TVLQuote.SendQuote") == 1; }, 3000));
    // Set once the first send is counted, so the delay applies to the sends that follow.
    zari.sendQuoteDelayMs = 300;
    zari.whileSendQuote = [this] {
        zari.whileSendQuote = nullptr;
        zari.SendQuoteShutdown();
    };
    // Three rows change together, but the shutdown arrives during the first of their sends. The
    // total must stop at 2: the send from SetUp and that one.
    for (int row = 2; row <= 4; ++row) {
        sheet->Set(row, 0, SheetCell::Str("R" + std::to_string(row)));
        sheet->Set(row, 5, SheetCell::Num(20 + row));
    }
    ASSERT_TRUE(PumpUntil([&] { return !w->isVisible(); }, 5000));
    // Waited for rather than checked at once, because the object may go only after the delayed
    // call has returned.
    EXPECT_TRUE(PumpUntil([&] { return zari.Objects("TVLQuote").empty(); }, 3000)) << "the quote object was kept";
    EXPECT_EQ(Count("TVLQuote.SendQuote"), 2u) << "rows went on after the end";
    for (int i = 0; i < w->lbMsg->count(); ++i)
        EXPECT_EQ(w->lbMsg->item(i)->text().indexOf(QStringLiteral("Err #462")), -1) << "the end was reported as a fault";
}

TEST_F(SheetcastWindow, ALateOrUnansweredQuoteLeavesThePumpRunning) {
    ASSERT_TRUE(PumpUntil([&] { return Count("TVLQuote.SendQuote") == 1; }, 3000));
    zari.sendQuoteDelayMs = 1500;
    sheet->Set(2, 5, SheetCell::Num(42));
    ASSERT_TRUE(PumpUntil([&] { return Count("TVLQuote.SendQuote") == 2; }, 3000));
    // Longer than the 1500 ms delay, so the late answer has arrived when the light is read.
    QTest::qWait(1700);
    EXPECT_EQ(LightOf(w->shpQuotes), Light::Green);
    // A call left unanswered is no sign of Zari gone: reported, and the next change goes.
    zari.sendQuoteDelayMs = 0;
    zari.sendQuoteError = "org.freedesktop.DBus.Error.NoReply";
    sheet->Set(2, 5, SheetCell::Num(43));
    // A call answered with an error is recorded as well, so the failed send is the third.
    ASSERT_TRUE(PumpUntil([&] { return Count("TVLQuote.SendQuote") == 3; }, 3000));
    QTest::qWait(300);
    EXPECT_EQ(LightOf(w->shpQuotes), Light::Green) << "an unanswered quote stopped the quotes";
    EXPECT_FALSE(w->lbMsg->findItems(QStringLiteral("An error occured while sending an quote."), Qt::MatchEndsWith).isEmpty());
    zari.sendQuoteError.clear();
    sheet->Set(2, 5, SheetCell::Num(44));
    EXPECT_TRUE(PumpUntil([&] { return Count("TVLQuote.SendQuote") == 4; }, 3000));
}

TEST_F(SheetcastWindow, StopAndStartWhileAQuoteWaitsKeepTheObjectUntilTheCallReturns) {
    ASSERT_TRUE(PumpUntil([&] { return Count("TVLQuote.SendQuote") == 1; }, 3000));
    zari.sendQuoteDelayMs = 300;
    // Both clicks run inside the waiting call. The hook takes itself off first, so a later send
    // does not repeat them.
    zari.whileSendQuote = [this] {
        zari.whileSendQuote = nullptr;
        w->cmdStop->click();
        w->cmdStart->click(); // refused while the call waits: its object is still in use
    };
    sheet->Set(2, 5, SheetCell::Num(50));
    ASSERT_TRUE(PumpUntil([&] { return Count("TVLQuote.SendQuote") == 2; }, 3000));
    ASSERT_TRUE(PumpUntil([&] { return zari.Objects("TVLQuote").empty(); }, 3000)) << "the stopped object was kept";
    // Still red after the call returned: the refused Start was dropped and not kept for later.
    EXPECT_EQ(LightOf(w->shpQuotes), Light::Red);
    zari.sendQuoteDelayMs = 0;
    // The same button works again now that the old object is gone.
    QTest::mouseClick(w->cmdStart, Qt::LeftButton);
    EXPECT_EQ(LightOf(w->shpQuotes), Light::Green);
    sheet->Set(2, 5, SheetCell::Num(51));
    EXPECT_TRUE(PumpUntil([&] { return Count("TVLQuote.SendQuote") == 3; }, 3000));
}
