// The quote pump on a scripted spreadsheet and quote object: what a poll sends for each kind of
// change, what it leaves, the faults of either side and the report lines they give.
#include "addons/Sheetcast/core/DeadlineSheet.h"
#include "addons/Sheetcast/core/QuotePump.h"

#include "tests/addons/Sheetcast/ScriptedSheet.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace tvl::sheetcast;

namespace {

// Handed to the pump when it is built. The tests check that it travels with a quote and that the
// report lines of a refusal do not contain it.
constexpr const char* kPumpKey = "7C4E29B1";

// The order of the members matters: logPath is made from dir, and pump is built from all the
// others, so it comes last and is destroyed first.
struct PumpFixture : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::ScriptedSheet sheet;
    tvltest::RecordingSink sink;
    tvltest::FixedClock clock;
    std::string logPath = (dir.path() / "ShcErrorLog.txt").string();
    QuotePump pump{sheet, sink, clock, logPath, kPumpKey};

    // Without an argument the settings are ShcSettings' defaults, under which a poll reads rows 2
    // to 101.
    void StartPump(ShcSettings s = {}) { ASSERT_TRUE(pump.Startup(s)); }
    // A copy, so a test can index it and keep it while the pump goes on reporting.
    std::vector<std::string> Lines() const { return {pump.Messages().begin(), pump.Messages().end()}; }
};

TEST_F(PumpFixture, ATypedRowIsSentOnceOnTheNextPoll) {
    StartPump();
    EXPECT_TRUE(pump.Running());
    EXPECT_TRUE(pump.Connected());
    EXPECT_EQ(pump.Workbook(), "quotes.ods");
    EXPECT_EQ(pump.ExcelLight(), Light::Green);
    EXPECT_EQ(pump.QuotesLight(), Light::Green);
    sheet.Set(2, 0, SheetCell::Str("XYZ"));
    sheet.Set(2, 1, SheetCell::Num(100));
    sheet.Set(2, 2, SheetCell::Num(10.5));
    pump.CheckForExcelChanges();
    EXPECT_EQ(sheet.lastRows, std::make_pair(2, 101));
    ASSERT_EQ(sink.sent.size(), 1u);
    // Only the three typed columns are set in the expected row; the comparison thus also checks
    // that the untouched ones arrive as QuoteRow's defaults.
    QuoteRow want;
    want.symbol = "XYZ";
    want.bidSize = 100;
    want.bidPrice = 10.5;
    EXPECT_EQ(sink.sent[0].row, want);
    EXPECT_EQ(sink.sent[0].key, kPumpKey);
    // The cells are as they were, so this poll must find no difference from what the first one
    // took.
    pump.CheckForExcelChanges();
    EXPECT_EQ(sink.sent.size(), 1u) << "an unchanged row went again";
    EXPECT_TRUE(pump.Messages().empty());
}

TEST_F(PumpFixture, TheChangeRulesPerColumn) {
    // These rows are in the sheet before the pump starts. The first poll sends two of the three:
    // row 2 for its ask price and row 4 for its account.
    sheet.Set(2, 0, SheetCell::Str("ABC"));
    sheet.Set(2, 3, SheetCell::Num(20.25));
    sheet.Set(3, 0, SheetCell::Str("ZERO"));  // nothing but a symbol: not sent at start
    sheet.Set(4, 7, SheetCell::Str("ACC1"));  // an account alone is sent at start
    StartPump();
    pump.CheckForExcelChanges();
    ASSERT_EQ(sink.sent.size(), 2u);
    EXPECT_EQ(sink.sent[0].row.symbol, "ABC");
    EXPECT_EQ(sink.sent[1].row.defaultAcct, "ACC1");

    // The symbol alone sends nothing; it goes with the row's next change.
    sheet.Set(2, 0, SheetCell::Str("ABD"));
    pump.CheckForExcelChanges();
    EXPECT_EQ(sink.sent.size(), 2u);
    // Text in a price column is left alone; numeric text counts as its number.
    sheet.Set(2, 3, SheetCell::Str("n/a"));
    pump.CheckForExcelChanges();
    EXPECT_EQ(sink.sent.size(), 2u);
    // This change carries the earlier ones with it: the quote has the new symbol ABD, and its ask
    // price is still 20.25, the last number taken, although the cell now reads "n/a".
    sheet.Set(2, 5, SheetCell::Str("30.5"));
    pump.CheckForExcelChanges();
    ASSERT_EQ(sink.sent.size(), 3u);
    EXPECT_EQ(sink.sent[2].row.symbol, "ABD");
    EXPECT_EQ(sink.sent[2].row.askPrice, 20.25);
    EXPECT_EQ(sink.sent[2].row.lastPrice, 30.5);
    // A cleared price cell is 0 and sends; a number in a text column goes as its text.
    sheet.Clear(2, 3);
    sheet.Set(2, 8, SheetCell::Num(7));
    pump.CheckForExcelChanges();
    ASSERT_EQ(sink.sent.size(), 4u);
    EXPECT_EQ(sink.sent[3].row.askPrice, 0);
    EXPECT_EQ(sink.sent[3].row.defaultDest, "7");
}

// Sizes go out as whole numbers: 100.4 as 100, 2.5 as 2 and 3.5 as 4. Rounding halves upwards
// would give 3 for the second. The repeated polls check that the cell's 100.4 is not held against
// the sent 100 as a new change each time.
TEST_F(PumpFixture, AFractionalSizeIsSentRoundedAndOnlyOnce) {
    StartPump();
    sheet.Set(2, 0, SheetCell::Str("XYZ"));
    sheet.Set(2, 1, SheetCell::Num(100.4));
    sheet.Set(2, 4, SheetCell::Num(2.5));  // half to even
    sheet.Set(2, 6, SheetCell::Num(3.5));
    for (int i = 0; i < 3; ++i)
        pump.CheckForExcelChanges();
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0].row.bidSize, 100);
    EXPECT_EQ(sink.sent[0].row.askSize, 2);
    EXPECT_EQ(sink.sent[0].row.defaultQty, 4);
}

TEST_F(PumpFixture, AnErrorCellSkipsItsRowOnlyAndIsReportedOncePerChange) {
    StartPump();
    // Four rows with a symbol and a price each; two of them are then spoiled, row 5 in its symbol
    // and row 7 in its size. Rows 4 and 6 lie before and between them and must still go.
    for (int r = 4; r <= 7; ++r) {
        sheet.Set(r, 0, SheetCell::Str("S" + std::to_string(r)));
        sheet.Set(r, 2, SheetCell::Num(r));
    }
    sheet.Set(5, 0, SheetCell::Err("#N/A"));
    sheet.Set(7, 1, SheetCell::Num(5e12));  // a size no whole number holds
    pump.CheckForExcelChanges();
    std::vector<std::string> sent;
    for (const auto& s : sink.sent)
        sent.push_back(s.row.symbol);
    EXPECT_EQ(sent, (std::vector<std::string>{"S4", "S6"}));
    const std::vector<std::string> lines = Lines();
    // Each of the two bad rows gives three lines: the place, the details and the text naming row
    // and cell. Index 5 is therefore the last line of row 7's report.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "09:30:00 Location:CheckForExcelChanges");
    EXPECT_EQ(lines[1], "09:30:00 Details: Err #13 #N/A");
    EXPECT_EQ(lines[2], "09:30:00 *** Row 5 is not read while cell A5 cannot be taken.");
    EXPECT_EQ(lines[5], "09:30:00 *** Row 7 is not read while cell B7 cannot be taken.");
    pump.CheckForExcelChanges();
    EXPECT_EQ(pump.Messages().size(), 6u) << "the same bad cell was reported again";
    EXPECT_TRUE(pump.Connected());
    // Mended, the row goes; broken again, it is reported again.
    sheet.Set(5, 0, SheetCell::Str("S5"));
    pump.CheckForExcelChanges();
    EXPECT_EQ(sink.sent.back().row.symbol, "S5");
    // The row was good in between, so a bad cell in it is news, here in another column. Three more
    // lines make nine, and index 7 is the details line of this third report.
    sheet.Set(5, 8, SheetCell::Err("#DIV/0!"));
    pump.CheckForExcelChanges();
    EXPECT_EQ(pump.Messages().size(), 9u);
    EXPECT_EQ(pump.Messages()[7], "09:30:00 Details: Err #13 #DIV/0!");
}

TEST_F(PumpFixture, StopHoldsChangesUntilStart) {
    StartPump();
    pump.Stop();
    EXPECT_EQ(pump.QuotesLight(), Light::Red);
    // Stop lets the quote object go, so Start has to make a new one: the second create counted
    // below, after the one in Startup.
    EXPECT_FALSE(sink.made);
    sheet.Set(2, 0, SheetCell::Str("XYZ"));
    sheet.Set(2, 2, SheetCell::Num(1.25));
    pump.CheckForExcelChanges();
    EXPECT_TRUE(sink.sent.empty());
    ASSERT_TRUE(pump.Start());
    EXPECT_EQ(sink.creates, 2);
    // The row changed while the pump was stopped. The poll made then did not take it as seen, so
    // the first poll after Start still finds the change and sends it.
    pump.CheckForExcelChanges();
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(sink.sent[0].row.bidPrice, 1.25);
}

TEST_F(PumpFixture, ARefusedQuoteIsReportedAndLoggedAndThePumpRunsOn) {
    StartPump();
    // The call itself succeeds and its result says no, which is a different path from a sendFault.
    sink.result = -1;
    sheet.Set(2, 0, SheetCell::Str("XYZ"));
    sheet.Set(2, 2, SheetCell::Num(1));
    pump.CheckForExcelChanges();
    // A different price makes the row changed again, so the second poll sends and is refused too.
    // Two reports of four lines give the eight below.
    sheet.Set(2, 2, SheetCell::Num(2));
    pump.CheckForExcelChanges();
    EXPECT_TRUE(pump.Running());
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "09:30:00 Section:110");
    EXPECT_EQ(lines[1], "09:30:00 Location:SendQuote");
    EXPECT_EQ(lines[2], "09:30:00 Details: Err #0 ");
    // A refusal comes with no error number or description, so the line ends in the space after #0.
    EXPECT_EQ(lines[3], "09:30:00 *** The was a problem sending an quote (Invalid Key).");
    const std::string one = "\"12/29/2026 09:30:00 Error handling reject.\"\r\n"
                            "\"12/29/2026 09:30:00 Reject value: -1\"\r\n"
                            "\"12/29/2026 09:30:00 XYZ\"\r\n"
                            "\"12/29/2026 09:30:00 Section 110.\"\r\n";
    // The log holds the same four lines twice, so the second refusal is appended to the first.
    // Each line is quoted and ends in CR LF.
    EXPECT_EQ(dir.read("ShcErrorLog.txt"), one + one);
    for (const auto& l : lines)
        EXPECT_EQ(l.find(kPumpKey), std::string::npos) << "the caller key was reported";
}

TEST_F(PumpFixture, TheSpreadsheetsFaultsDuringAPoll) {
    StartPump();
    // Each fault is used up by the poll that follows it, so the three parts of this test do not
    // mix. A busy spreadsheet passes without a report and stays connected.
    sheet.nextReadFault = SheetFault{SheetFault::Kind::Busy, kSheetBusy, "busy"};
    pump.CheckForExcelChanges();
    EXPECT_TRUE(pump.Connected());
    EXPECT_TRUE(pump.Messages().empty());

    sheet.nextReadFault = SheetFault{SheetFault::Kind::Lost, kSheetLost, "the link broke"};
    pump.CheckForExcelChanges();
    EXPECT_FALSE(pump.Connected());
    EXPECT_EQ(pump.ExcelLight(), Light::Red);
    // A lost link turns the lamp red and gives three lines; a read fault carries no Section line,
    // unlike a refused quote.
    ASSERT_EQ(pump.Messages().size(), 3u);
    EXPECT_EQ(pump.Messages()[1], "09:30:00 Details: Err #91 the link broke");
    EXPECT_EQ(pump.Messages()[2], "09:30:00 *** Connection to Calc has been lost.");
    // The attach timer's next tick takes the sheet again.
    pump.ConnectToExcel();
    EXPECT_TRUE(pump.Connected());
    EXPECT_EQ(pump.ExcelLight(), Light::Green);

    // Any other failure also drops the connection, but ends in a different text from the lost
    // link's.
    sheet.nextReadFault = SheetFault{SheetFault::Kind::Failed, kSheetFailed, "odd"};
    pump.CheckForExcelChanges();
    EXPECT_FALSE(pump.Connected());
    EXPECT_EQ(pump.Messages().back(), "09:30:00 *** An error occured while checking for changes.");
}

TEST_F(PumpFixture, AMissingSpreadsheetIsTriedAgainAndItsFailureSaidOnceUntilItChanges) {
    // Startup still succeeds without a spreadsheet. The lamp then stays at Initial; red is what a
    // connection that was lost shows.
    sheet.running = false;
    StartPump();
    EXPECT_FALSE(pump.Connected());
    EXPECT_EQ(pump.ExcelLight(), Light::Initial);
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "09:30:00 Location:ConnectToExcel");
    EXPECT_EQ(lines[2], "09:30:00 *** There was an error connecting to Calc.");
    pump.ConnectToExcel();
    pump.ConnectToExcel();
    EXPECT_EQ(Lines().size(), 3u) << "the same failure said again";
    // One attach came from Startup and two from the calls above. The attempts go on although their
    // failure is no longer reported.
    EXPECT_EQ(sheet.attaches, 3);
    // Another failure is said, once.
    sheet.running = true;
    // The error number stays 1004 and only the description changes, so the number alone cannot
    // decide whether a failure is new.
    sheet.sheets = {"Other"};
    pump.ConnectToExcel();
    pump.ConnectToExcel();
    lines = Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "09:30:00 Details: Err #1004 no such sheet");
    sheet.sheets = {"Quotes"};
    pump.ConnectToExcel();
    EXPECT_TRUE(pump.Connected());
    // Two failed attempts on the wrong sheet and the one that succeeded bring the three to six.
    EXPECT_EQ(sheet.attaches, 6);
    pump.ConnectToExcel();
    EXPECT_EQ(sheet.attaches, 6) << "attached again while connected";
    // Once attached, a later failure of the same kind is news again.
    sheet.sheets = {"Other"};
    // The failure text is the last one that was reported, yet three more lines appear, because an
    // attach succeeded in between.
    pump.ReconnectToExcel();
    EXPECT_EQ(Lines().size(), 9u);
}

TEST_F(PumpFixture, TheWorkstationGoneStopsTheQuotes) {
    StartPump();
    // The fault's 109 comes back as the Section number of the report.
    sink.sendFault = SinkFault{SinkFault::Kind::Gone, 109, 462, "Zari left the bus"};
    sheet.Set(2, 0, SheetCell::Str("XYZ"));
    sheet.Set(2, 2, SheetCell::Num(1));
    // A second changed row, there to show that the poll stops at the first: going on to it would
    // have added a second report to the four lines.
    sheet.Set(3, 2, SheetCell::Num(1));
    pump.CheckForExcelChanges();
    EXPECT_FALSE(pump.Running());
    EXPECT_EQ(pump.QuotesLight(), Light::Red);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u) << "the poll went on after the workstation was gone";
    EXPECT_EQ(lines[0], "09:30:00 Section:109");
    EXPECT_EQ(lines[3], "09:30:00 *** The was a problem sending an quote.");

    // Another failure of a call is reported and the pump runs on.
    sink.sendFault = SinkFault{SinkFault::Kind::Failed, 113, 5, "bad field"};
    ASSERT_TRUE(pump.Start());
    // A new price gives the row something to send, so that the fault is met.
    sheet.Set(2, 2, SheetCell::Num(3));
    pump.CheckForExcelChanges();
    EXPECT_TRUE(pump.Running());
    EXPECT_EQ(pump.Messages().back(), "09:30:00 *** An error occured while sending an quote.");
}

TEST_F(PumpFixture, AStartWithoutTheWorkstationIsReportedByTheStartTable) {
    // Only the quote object fails here. The spreadsheet could be attached, yet the pump ends
    // unconnected with both lamps red.
    sink.createFails = true;
    EXPECT_FALSE(pump.Startup({}));
    EXPECT_FALSE(pump.Running());
    EXPECT_FALSE(pump.Connected());
    EXPECT_EQ(pump.ExcelLight(), Light::Red);
    EXPECT_EQ(pump.QuotesLight(), Light::Red);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "09:30:00 Section:3");
    EXPECT_EQ(lines[1], "09:30:00 Location:Form_Load (frmMain)");
    EXPECT_EQ(lines[2], "09:30:00 Details: Err #429 the workstation is not running");
    EXPECT_EQ(lines[3], "09:30:00 *** Could not establish a connection to Zari");
    // A later Start fails for the same cause but reports it in its own words, not those of
    // Startup.
    EXPECT_FALSE(pump.Start());
    EXPECT_EQ(pump.Messages().back(), "09:30:00 *** Sheetcast could not create Zari's quote object.");
}

TEST_F(PumpFixture, TheReportListKeepsTheLastThousandLines) {
    StartPump();
    // Each report with a section is four lines, so 300 of them make 1200. The list keeps the last
    // 1000; the 200 dropped are 50 whole reports, and the first line left is a Section line.
    for (int i = 0; i < 300; ++i)
        pump.ErrMsg("m" + std::to_string(i), 1, "d", "here", 7);
    EXPECT_EQ(pump.Messages().size(), kMaxMessages);
    EXPECT_EQ(pump.MessagesTotal(), 1200u);
    EXPECT_EQ(pump.Messages().front(), "09:30:00 Section:7");
    EXPECT_EQ(pump.Messages().back(), "09:30:00 *** m299");
}

TEST_F(PumpFixture, ABlockOfMoreThanTheTablesRowsReadsItsFirst1001) {
    ShcSettings s;
    s.firstRow = 10;
    s.lastRow = 5000;
    StartPump(s);
    // Sheet row 1010 is the last one read: a block from row 10 cut to 1001 rows ends at 10 + 1001
    // - 1. In the pump's table it is row 1001.
    sheet.Set(1010, 2, SheetCell::Num(4));
    pump.CheckForExcelChanges();
    EXPECT_EQ(sheet.lastRows, std::make_pair(10, 1010));
    ASSERT_EQ(sink.sent.size(), 1u);
    EXPECT_EQ(pump.Row(1001).bidPrice, 4);
    // New settings keep the table: the same row seen again under a new block is not sent again.
    s.firstRow = 1010;
    s.lastRow = 1010;
    pump.ApplySettings(s);
    pump.CheckForExcelChanges();
    EXPECT_EQ(sink.sent.size(), 2u) << "row 1 of the new block differs from the table's row 1";
    EXPECT_EQ(sheet.attaches, 2);
}

} // namespace

namespace {
// A spreadsheet whose calls wait until the test lets them go, as one stopped while holding its pipe.
template <class Pred>
bool WaitFor(Pred pred) {
    // Waits 300 times 10 ms, about 3 s. The condition is asked once more after the loop, so a
    // change during the last sleep still counts.
    for (int i = 0; i < 300 && !pred(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return pred();
}

// Only Read can be held; Attach answers as usual. The test calls Hold from its own thread while
// the Read waits on another.
struct HeldSheet : tvltest::ScriptedSheet {
    std::mutex m;
    std::condition_variable cv;
    bool held = false;
    bool Read(int first, int last, SheetBlock* block, SheetFault* fault) override {
        std::unique_lock<std::mutex> g(m);
        cv.wait(g, [&] { return !held; });
        // The lock guards held alone, so it is given up before the read proper.
        g.unlock();
        return ScriptedSheet::Read(first, last, block, fault);
    }
    void Hold(bool h) {
        // The flag changes under the lock, so a Read that has just tested it and is about to sleep
        // cannot miss the wake-up.
        std::lock_guard<std::mutex> g(m);
        held = h;
        cv.notify_all();
    }
};
} // namespace

TEST(DeadlineSheet, AnOverdueCallIsTheSpreadsheetLostAndItsReturnLetsTheNextAttachRun) {
    auto owned = std::make_unique<HeldSheet>();
    // Taken before the pointer is moved into the DeadlineSheet, as this is the test's only way to
    // reach the spreadsheet afterwards.
    HeldSheet& held = *owned;
    held.Set(2, 0, SheetCell::Str("IBM"));
    DeadlineSheet sheet(std::move(owned), std::chrono::milliseconds(200));
    std::string wb;
    SheetFault fault;
    ASSERT_TRUE(sheet.Attach("Quotes", &wb, &fault));
    EXPECT_EQ(wb, "quotes.ods");
    SheetBlock block;
    ASSERT_TRUE(sheet.Read(2, 3, &block, &fault));
    EXPECT_EQ(block.at(0).at(0).text, "IBM");

    held.Hold(true);
    const auto from = std::chrono::steady_clock::now();
    EXPECT_FALSE(sheet.Read(2, 3, &block, &fault));
    // The deadline is 200 ms; the two seconds leave room for a slow machine and still show that
    // the call did not wait for the held Read, which is let go only further down.
    EXPECT_LT(std::chrono::steady_clock::now() - from, std::chrono::seconds(2));
    EXPECT_EQ(fault.kind, SheetFault::Kind::Lost);
    EXPECT_EQ(fault.description, "the spreadsheet did not answer within 0.2 s");
    EXPECT_TRUE(sheet.Stuck());
    EXPECT_TRUE(DeadlineSheet::AnyStuck());
    // Meanwhile every call fails at once, the release included.
    sheet.Release();
    // Attach is not itself held, so this failure comes from the Read still out. The text differs
    // from that of the call that ran over its time.
    EXPECT_FALSE(sheet.Attach("Quotes", &wb, &fault));
    EXPECT_EQ(fault.description, "the spreadsheet has not answered its last call yet");

    held.Hold(false);
    // Letting the Read go does not clear the state at once: its thread must first wake and finish,
    // so the test waits for it before attaching again.
    ASSERT_TRUE(WaitFor([&] { return !sheet.Stuck(); }));
    EXPECT_FALSE(DeadlineSheet::AnyStuck());
    EXPECT_TRUE(sheet.Attach("Quotes", &wb, &fault));
}

TEST(DeadlineSheet, EndingWhileACallIsOverdueDoesNotWaitForIt) {
    auto owned = std::make_unique<HeldSheet>();
    HeldSheet& held = *owned;
    auto sheet = std::make_unique<DeadlineSheet>(std::move(owned), std::chrono::milliseconds(100));
    held.Hold(true);
    SheetBlock block;
    SheetFault fault;
    EXPECT_FALSE(sheet->Read(2, 3, &block, &fault));
    const auto from = std::chrono::steady_clock::now();
    // The Read is still blocked when its owner goes. The spreadsheet has to outlive the
    // DeadlineSheet until that call returns, and the test relies on this when it uses held below.
    sheet.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - from, std::chrono::seconds(1));
    // The worker ends on its own once the call returns.
    held.Hold(false);
    // AnyStuck needs no object, so it can still be asked after the reset. Waiting here keeps the
    // late call from running on past the end of the test.
    EXPECT_TRUE(WaitFor([] { return !DeadlineSheet::AnyStuck(); }));
}
