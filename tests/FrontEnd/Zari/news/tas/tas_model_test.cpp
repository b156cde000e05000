// The time and sales rules without a window: filters, ticks, best bid and offer completion, row
// texts and colours, recycling, the list mode's market suffixes, requests, history paging, settings.
#include "FrontEnd/Zari/news/tas/TasMessages.h"
#include "FrontEnd/Zari/news/tas/TasPrintModel.h"
#include "FrontEnd/Zari/news/tas/TasSettingsFile.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Profile.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tvl::tas;

namespace {

// Feeds hand-built prints and quotes straight into the print model and checks the rows, colours,
// requests and settings that come out. Trade and Quote make the messages, AddQuote tells by its
// result whether one became a row, and Top flushes the pending rows before it reads the front one.
// Tests on the fixture each start with a fresh model, but within a test the tick state and the
// best bid and offer carry over from message to message, so the order of the calls is part of what
// is tested. Requests, the settings file and the dialog rules are free functions and need no
// model.
ITasContext g_TasPlainContext;

// Only the last-price flag is set, so the model takes the message as a print. The defaults give a
// regular print (condition 0) on centre N, and the fixed time 093001 is what the row tests expect
// to read as 09:30:01.
TasPrint Trade(double price, int size, char exch = 'N', int condition = 0)
{
    TasPrint p;
    p.Symbol = "IBM";
    p.LastExch = exch;
    p.LastPrice = price;
    p.LastSize = size;
    p.Valid = kValidLast;
    p.TradeCondition = condition;
    p.UpdateTime = "093001";
    return p;
}

// An exchange code of 0 leaves that side's flag out, which is how the tests make one-sided quotes:
// ('N', 9.95, 200, 0, 0, -1, 'B') carries the bid flag alone, and its ask price of 0 and size of
// -1 are not marked valid.
TasPrint Quote(char bidExch, double bid, int bidSize, char askExch, double ask, int askSize, char bbo = 0)
{
    TasPrint p;
    p.Symbol = "IBM";
    p.BidExch = bidExch;
    p.AskExch = askExch;
    p.BidPrice = bid;
    p.AskPrice = ask;
    p.BidSize = bidSize;
    p.AskSize = askSize;
    p.Valid = (bidExch ? kValidBid : 0u) | (askExch ? kValidAsk : 0u);
    p.Bbo = bbo;
    return p;
}

struct TasModelFixture : ::testing::Test {
    CTasPrintModel model{g_TasPlainContext};
    void SetUp() override
    {
        // The middle value is the window's market suffix; '*' ties the window to no single centre,
        // so tests that need one centre set Window again.
        model.Window = {"IBM", '*', "IBM"};
        // The empty start rows must exist before the first message: the recycling test counts 150
        // of them in the free list.
        model.PreallocateRows();
    }
    // Call this only after a message has been accepted, since front() on an empty list is
    // undefined. The front row is the newest one only while NewestAtBottom is off. The pointer
    // leads to a pooled row, which a later print may take over.
    const CTasRow* Top()
    {
        model.FlushRows();
        return model.ShownRows().front();
    }
};

} // namespace

TEST_F(TasModelFixture, FiltersDecideWhichMessagesBecomeRows)
{
    struct Case {
        const char* what;
        int mode, market;
        std::string list;
        bool sizeFilter, mixed, irregular, exceptions;
        TasPrint msg;
        bool shown;
    };
    // Each line differs from a passing message in the one rule it names. The pairs fix the edges:
    // size 499 falls and 500 passes, and of the lots 50, 100, 150 and 200 only 150 is hidden,
    // being over 100 and not a multiple of it.
    const std::vector<Case> cases = {
        {"market list empty hides a print", 2, 2, "", false, false, false, false, Trade(10, 100), false},
        {"market list empty hides a quote", 1, 2, "", false, false, false, false, Quote('N', 9, 1, 'N', 10, 1), false},
        {"market list holding the centre", 2, 2, "QN", false, false, false, false, Trade(10, 100), true},
        {"size 499 under filter 500", 2, 1, "", true, false, false, false, Trade(10, 499), false},
        {"size 500 passes", 2, 1, "", true, false, false, false, Trade(10, 500), true},
        {"a quote is never hidden by size", 3, 1, "", true, false, false, false, Quote('N', 9, 1, 'N', 10, 1), true},
        {"mixed lot 150 hidden", 2, 1, "", false, true, false, false, Trade(10, 150), false},
        {"odd lot 50 shown", 2, 1, "", false, true, false, false, Trade(10, 50), true},
        {"round lot 100 shown", 2, 1, "", false, true, false, false, Trade(10, 100), true},
        {"round lots 200 shown", 2, 1, "", false, true, false, false, Trade(10, 200), true},
        {"irregular hidden", 2, 1, "", false, false, true, false, Trade(10, 100, 'N', 7), false},
        {"condition F is regular", 2, 1, "", false, false, true, false, Trade(10, 100, 'N', 'F'), true},
        {"irregular kept by the exception list", 2, 1, "", false, false, true, true, Trade(10, 100, 'N', 9), true},
        {"trades only drop quotes", 2, 1, "", false, false, false, false, Quote('N', 9, 1, 'N', 10, 1), false},
        {"quotes only drop trades", 3, 1, "", false, false, false, false, Trade(10, 100), false},
        {"own suffix: another centre dropped", 2, 0, "", false, false, false, false, Trade(10, 100, 'Q'), false},
    };
    for (const Case& c : cases) {
        // The settings start from their defaults in each pass so that no switch leaks in from the
        // case before. The model itself is kept, so accepted rows pile up, which does not matter
        // because only AddQuote's result is checked.
        model.Settings = TasSettings{};
        model.Settings.Mode = c.mode;
        model.Settings.Market = c.market;
        model.Settings.MarketList = c.list;
        model.Settings.SizeFilter = c.sizeFilter;
        // The size is set in every case but counts only with its switch on: the prints of 100 in
        // the other lines pass although they are below 500.
        model.Settings.FilterSize = 500;
        model.Settings.HideMixedLots = c.mixed;
        model.Settings.HideIrregular = c.irregular;
        model.Settings.UseExceptions = c.exceptions;
        // The list holds 9 in every case too, and the switch decides: condition 9 is kept with
        // UseExceptions on, while condition 7 is hidden in the line that has it off.
        model.Settings.ExceptionList = {9};
        // Market 0 goes by the window's own suffix, so that case needs a window on N for its print
        // on Q to be dropped; the others use '*'.
        model.Window = {"IBM", c.market == 0 ? 'N' : '*', "IBM"};
        EXPECT_EQ(model.AddQuote(c.msg), c.shown) << c.what;
    }
}

TEST_F(TasModelFixture, TicksFollowRegularPrintsAndIrregularOnesLeaveTheStateAlone)
{
    model.Settings.Market = 1;
    model.Settings.TickColors = true;
    struct Step {
        double price;
        int condition;
        char tick;
    };
    // The first print compares against 0; an irregular print keeps its server tick and the state.
    const std::vector<Step> steps = {{10, 0, 'U'}, {10, 0, '+'}, {10, 0, '+'}, {9, 0, 'D'}, {12, 7, '?'},
                                     {9, 0, '-'}, {9.5, 0, 'U'}};
    // Traced: 10 against 0 is U, the two repeats are '+', and 9 is D. The irregular 12 leaves the
    // state at 9 after a fall, so the next 9 is '-'; had the 12 counted, that 9 would be another
    // D. Then 9.5 is above 9 and gives U.
    for (const Step& s : steps) {
        TasPrint p = Trade(s.price, 100, 'N', s.condition);
        // The '?' stands in for the tick sent by the server. A regular print must overwrite it,
        // and an irregular one must still carry it in the row.
        p.Tick = '?';
        ASSERT_TRUE(model.AddQuote(p));
        const CTasRow* row = Top();
        EXPECT_EQ(row->Quote.Tick, s.tick) << s.price;
    }
    // Colours: the irregular row is drawn in its colour in every column, '+' in the zero-plus colour.
    model.Settings.ZeroPlusTickColor = Rgb(1, 2, 3);
    // This irregular print also lies between two regular ones at 9.5, so the check after it shows
    // again that it does not disturb the tick state.
    model.AddQuote(Trade(12, 100, 'N', 7));
    const CTasRow* irregular = Top();
    for (int type = 0; type < kColumnCount; ++type)
        EXPECT_EQ(model.CellColor(*irregular, type), model.Settings.IrregTradeColor);
    // The last regular print was 9.5 on an up tick, so the same price again is '+', and the price
    // column takes the colour set above.
    model.AddQuote(Trade(9.5, 100));
    EXPECT_EQ(model.CellColor(*Top(), 2), Rgb(1, 2, 3));
}

TEST_F(TasModelFixture, AOneSidedQuoteIsCompletedFromTheBestBidAndOffer)
{
    model.Settings.Mode = 3;
    model.Settings.Market = 2;
    model.Settings.MarketList = "NPQ";
    // The national best offer is Q's; then N alone improves the national best bid.
    model.AddQuote(Quote('P', 9.90, 300, 'Q', 10.10, 500, 'X'));
    // N sends only a bid of 9.95. The ask is filled in from the best offer kept from the message
    // before, Q's 10.10 for 500, so the row reads NxQ and 200x500 and its mark goes from 'B' to
    // 'X', best on both sides. This needs Q in the market list.
    ASSERT_TRUE(model.AddQuote(Quote('N', 9.95, 200, 0, 0, -1, 'B')));
    const CTasRow* row = Top();
    EXPECT_EQ(row->Quote.Bbo, 'X');
    EXPECT_EQ(row->AskText, "10.10");
    EXPECT_EQ(row->MarketText, "NxQ");
    EXPECT_EQ(row->SizesText, "200x500");
    // Column 6 is the bid and column 7 the ask; each is coloured by whether its own side is the
    // national best.
    EXPECT_EQ(model.CellColor(*row, 6), model.Settings.BBOColor);
    EXPECT_EQ(model.CellColor(*row, 7), model.Settings.BBOColor);

    // With Q out of the market list the ask comes from N's own quote and only the bid is coloured.
    model.Settings.MarketList = "NP";
    // This full quote gives the model an ask of N's own, 10.20, to fall back on. Without it the
    // one-sided quote that follows would have no listed centre's ask to take.
    model.AddQuote(Quote('N', 9.94, 100, 'N', 10.20, 100));
    ASSERT_TRUE(model.AddQuote(Quote('N', 9.96, 200, 0, 0, -1, 'B')));
    row = Top();
    EXPECT_EQ(row->Quote.Bbo, 'B');
    EXPECT_EQ(row->AskText, "10.20");
    EXPECT_EQ(model.CellColor(*row, 6), model.Settings.BBOColor);
    EXPECT_EQ(model.CellColor(*row, 7), model.Settings.OtherColor);

    // A centre that is not the national best is drawn entirely in the other colour.
    model.AddQuote(Quote('P', 9.80, 100, 'P', 10.30, 100));
    // P's quote has no best mark (Bbo is 0), so the price, bid and ask columns all lose the
    // highlight.
    row = Top();
    for (int type : {2, 6, 7})
        EXPECT_EQ(model.CellColor(*row, type), model.Settings.OtherColor);
}

TEST_F(TasModelFixture, RowTextsOfInternationalSymbolsAndPrintPositions)
{
    model.Settings.Market = 1;
    model.Window = {"RY.TO", '*', "RY.TO"};
    // With '*' as the exchange the print names no centre, and the market text is taken from the
    // symbol's suffix: RY.TO gives TO.
    TasPrint p = Trade(50.25, 300, '*');
    p.Symbol = "RY.TO";
    p.PrintPosition = '4';
    ASSERT_TRUE(model.AddQuote(p));
    const CTasRow* row = Top();
    EXPECT_EQ(row->MarketText, "TO");
    EXPECT_EQ(row->PriceText, "50.25");
    EXPECT_EQ(row->SizeText, "300");
    EXPECT_EQ(row->TimeText, "09:30:01");
    // Print position '4' colours the size column as a trade at the ask.
    EXPECT_EQ(model.CellColor(*row, 3), model.Settings.AtAskColor);
    // The condition is shown as a number: 'F' is character code 70, hence the text "70" in the
    // row. Position '6' brings the price column back to the other colour.
    p.TradeCondition = 'F';
    p.PrintPosition = '6';
    model.AddQuote(p);
    EXPECT_EQ(Top()->ConditionText, "70");
    EXPECT_EQ(model.CellColor(*Top(), 2), model.Settings.OtherColor);
}

TEST_F(TasModelFixture, TheHundredAndFiftyFirstPrintRecyclesTheOldestRow)
{
    model.Settings.Market = 1;
    // The sizes run from 100 to 250 and serve as serial numbers, so a row's size tells which print
    // it holds. After 151 prints the shown rows are 250 down to 101, and the print of 100 has
    // given up its row.
    for (int i = 0; i < 151; ++i)
        model.AddQuote(Trade(10 + i * 0.01, 100 + i));
    model.FlushRows();
    const auto rows = model.ShownRows();
    ASSERT_EQ(rows.size(), 150u);
    EXPECT_EQ(rows.front()->Quote.LastSize, 250);
    EXPECT_EQ(rows.back()->Quote.LastSize, 101);
    // The oldest print's row and the 150 empty start rows went to the free list; the next print
    // reuses its newest entry, so the pool does not grow.
    EXPECT_EQ(model.FreeRowCount(), 151u);
    // The row has to be noted before the print is added, because adding takes it from the free
    // list.
    const CTasRow* next = model.NextFreeRow();
    model.AddQuote(Trade(12, 999));
    model.FlushRows();
    EXPECT_EQ(model.ShownRows().front(), next);
    // A copy lists the shown columns, each after a tab but the first grid column's: the hidden
    // symbol column in front leaves the line's leading tab; with it shown the line starts with it.
    auto columns = TasSettings::DefaultColumns();
    // The copy holds one line for each row, ended by CR LF, and the checks cut out the first,
    // which is the print of 999. The default symbol column is hidden.
    std::string copied = model.CopyText({columns.begin(), columns.end()});
    EXPECT_EQ(copied.substr(0, copied.find("\r\n")), "\t09:30:01\t12.00\t999\tN");
    // A width above 0 is what makes a column shown, so this brings the symbol into the copied
    // line.
    columns[0].Width = 60;
    copied = model.CopyText({columns.begin(), columns.end()});
    EXPECT_EQ(copied.substr(0, copied.find("\r\n")), "IBM\t09:30:01\t12.00\t999\tN");
    // Newest at the bottom turns the grid over.
    model.Settings.NewestAtBottom = true;
    // The flush must follow the change of setting, so that the rows are read in the new order: 999
    // was in front and is now last.
    model.FlushRows();
    EXPECT_EQ(model.ShownRows().back()->Quote.LastSize, 999);
}

TEST_F(TasModelFixture, ListModeShowsEachRootOnlyInItsListedMarkets)
{
    model.Settings.MultiSymbol = true;
    model.Settings.Mode = 1;
    // A listed symbol with a suffix admits its root in that market only: IBM.N takes the print on
    // N and refuses the one on Q. Adding plain IBM then lets the same Q print in.
    model.AddSymbol("IBM.N", "IBM.N");
    TasPrint onN = Trade(10, 100, 'N');
    TasPrint onQ = Trade(10, 100, 'Q');
    EXPECT_TRUE(model.AddQuote(onN));
    EXPECT_FALSE(model.AddQuote(onQ));
    model.AddSymbol("IBM", "IBM");
    EXPECT_TRUE(model.AddQuote(onQ));
    EXPECT_EQ((std::vector<std::string>{"IBM.N", "IBM"}), model.ListedSymbols());
    // The first removal returns false while IBM.N is still listed; the second empties the list and
    // returns true.
    EXPECT_FALSE(model.RemoveSymbol("IBM", "IBM"));
    EXPECT_TRUE(model.RemoveSymbol("IBM.N", "IBM.N"));
    // The print differs from the accepted one only in its symbol, which was never listed.
    TasPrint other = onN;
    other.Symbol = "MSFT";
    EXPECT_FALSE(model.AddQuote(other));
}

TEST(TasRequests, ModeOptionAndHistoryChooseTheRequest)
{
    struct Case {
        char suffix;
        int mode;
        bool history;
        int type;
        char tst;
        int count;
        const char* time;
        char dir;
        const char* object;
        const char* sym;
    };
    const std::vector<Case> cases = {
        {'*', 2, false, 14, 'T', 100, "", 0, "-MDCHARTS-", "IBM@t"},
        {'*', 1, false, 14, 'Q', 1, "", 0, "-MDCHARTS-", "IBM@&"},
        {'*', 3, false, 14, 'Q', 1, "", 0, "-MDCHARTS-", "IBM@&"},
        {'*', 2, true, 96, 'T', 22, "093001", '<', "-MDCHARTS-", "IBM@t"},
        {'*', 3, true, 96, 'B', 22, "093001", '<', "-MDCHARTS-", "IBM@&"},
        {'O', 2, false, 14, 'N', 0, "", 0, "", "IBM@O"},
    };
    for (const Case& c : cases) {
        // The fixed 093000 and 22 matter only to history requests, which ask for 22 records from
        // one second later, 093001. Live requests leave the time empty and use their own counts:
        // 100 for trades only, 1 when quotes are wanted, and 0 for the suffix 'O'.
        PrintRequestArgs a{"IBM", c.suffix, true, c.mode, c.history, "093000", 22};
        auto r = PrintRequest(a);
        EXPECT_EQ(r->MsgType, c.type) << c.mode << c.history;
        EXPECT_EQ(r->TimeSalesType, c.tst);
        EXPECT_EQ(r->RecordCnt, c.count);
        EXPECT_EQ(r->Time, c.time);
        EXPECT_EQ(r->RqstType, c.dir);
        EXPECT_EQ(r->Object, c.object);
        // This one stops the test at once, because the next check reads the first symbol.
        ASSERT_EQ(r->SymList.size(), 1u);
        EXPECT_EQ(r->SymList[0], c.sym);
        EXPECT_TRUE(r->Registering && r->SnapQuote);
    }
    auto d = DescriptionRequest("IBM", "N");
    EXPECT_EQ(d->RqstId, -2);
    EXPECT_EQ(d->Object, "-QUOTES-");
    EXPECT_EQ(d->SymList[0], "IBM@N");
    EXPECT_FALSE(d->Registering) << "the description registers nothing the print subscription could lose";
    // The last second of the day stays where it is and does not wrap to 000000; other times carry
    // into minutes and hours, as 095959 to 100000.
    EXPECT_EQ(NextSecond("235959"), "235959");
    EXPECT_EQ(NextSecond("095959"), "100000");
    auto page = HistoryPageRequest("IBM", 2, "235958", 0, '<', 7, "");
    EXPECT_EQ(page->MsgType, 96);
    EXPECT_EQ(page->RecordCnt, 7);
    EXPECT_EQ(page->SpecialInst, 8);
}

namespace {
// Gives a batch newest first, the order in which the history is stored: (1000, 7) runs from 1000
// down to 994. The id is the same number as text, so batches that overlap repeat ids, which the
// test of the server's repeated prints relies on.
std::vector<TasPrint> TasHistoryItems(int newestSecond, int count)
{
    std::vector<TasPrint> items;
    for (int i = 0; i < count; ++i) {
        TasPrint p = Trade(10, 100);
        p.LongTime = newestSecond - i;
        p.Id = std::to_string(newestSecond - i);
        p.LastTime = "093000";
        items.push_back(p);
    }
    return items;
}
} // namespace

TEST_F(TasModelFixture, HistoryPagesAskForExactlyTheMissingRowsAndStopAtTheEnd)
{
    // The mode is switched on before any history is stored, so the paging calls below work on
    // stored prints and not on live rows.
    model.HistoryMode = true;
    const int page = 5;
    // Seven prints are stored and the page shows the five newest, 1000 to 996, which leaves 995
    // and 994 in reserve.
    ASSERT_TRUE(model.StoreHistory(TasHistoryItems(1000, 7), '<', page));
    model.ShowHistoryPage(page);
    EXPECT_EQ(model.ShownRows().size(), 5u);
    EXPECT_EQ(model.FirstShown()->LongTime, 1000);
    // Two older prints are loaded: the next page needs three more.
    auto ask = model.PageOlder(page, false);
    // The request starts from the oldest loaded print, 994, and not from the oldest shown, 996.
    // Starting at 996 would fetch 995 and 994 a second time.
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->Direction, '<');
    EXPECT_EQ(ask->Count, 3);
    EXPECT_EQ(ask->LongTime, 994);
    EXPECT_EQ(ask->Id, "994");
    // The second argument says that a request is already under way; asking again would bring the
    // same prints twice.
    EXPECT_FALSE(model.PageOlder(page, true)) << "nothing while a request is outstanding";
    // The batch 993 to 991 makes ten prints loaded, so the second page is full: 995 to 991.
    model.StoreHistory(TasHistoryItems(993, 3), '<', 3);
    model.ShowHistoryPage(page);
    EXPECT_EQ(model.FirstShown()->LongTime, 995);
    EXPECT_EQ(model.LastShown()->LongTime, 991);
    // The server has nothing older and repeats its last prints: the page stays where it is.
    ask = model.PageOlder(page, false);
    ASSERT_TRUE(ask);
    // Print 991 is already loaded and is not added again, so the count stays at ten and the page
    // has nowhere older to go.
    model.StoreHistory(TasHistoryItems(991, 1), '<', ask->Count);
    model.ShowHistoryPage(page);
    EXPECT_EQ(model.FirstShown()->LongTime, 995);
    EXPECT_EQ(model.HistoryCount(), 10u);
    // Newer: a whole page of them is loaded, so no request.
    EXPECT_FALSE(model.PageNewer(page, false));
    EXPECT_EQ(model.FirstShown()->LongTime, 1000);
    // The page is now at the newest print, so the request asks for a whole page of five from 1001,
    // one past the newest loaded 1000.
    ask = model.PageNewer(page, false);
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->Direction, '>');
    EXPECT_EQ(ask->LongTime, 1001);
    EXPECT_EQ(ask->Count, 5);
}

TEST(TasSettingsFileTest, SectionRoundTripAndListTexts)
{
    // The ini file lives in a temporary directory, so the test starts without saved sections.
    tvltest::TempWorkDir dir;
    const std::string file = (dir.path() / "win.ini").string();
    TasSettings s;
    s.Mode = 1;
    s.Market = 2;
    s.MarketList = "NQ";
    s.ExceptionList = {7, 9};
    s.HideMixedLots = s.NewestAtBottom = true;
    s.BBOColor = Rgb(1, 2, 3);
    s.UpTickColor = Rgb(4, 5, 6);
    s.Columns[0].Width = 70;
    // The later checks read the raw keys as well as the loaded settings, because a round trip
    // alone would not notice a change in the stored format: the exception list ends in a comma,
    // while the best bid and offer colour is separated by blanks.
    SaveTasSettings(s, "TimeAndSales-1", file, "1,1,0,0", "IBM.N");
    EXPECT_EQ(GetPrivateProfileString("TimeAndSales-1", "ExceptionList", "", file.c_str()), "7,9,");
    EXPECT_EQ(GetPrivateProfileString("TimeAndSales-1", "SkinBBOColor", "", file.c_str()), "1 2 3");
    EXPECT_EQ(GetPrivateProfileString("TimeAndSales-1", "SkinNeutralTickColors", "", file.c_str()), "64,255,64,255,72,72");
    // A fresh object holds only defaults, so the changed values found in it below must have come
    // from the file.
    TasSettings back;
    LoadTasSettings(back, "TimeAndSales-1", file);
    EXPECT_EQ(back.Mode, 1);
    EXPECT_EQ(back.MarketList, "NQ");
    EXPECT_EQ(back.ExceptionList, (std::vector<int>{7, 9}));
    EXPECT_TRUE(back.HideMixedLots && back.NewestAtBottom && !back.MultiSymbol);
    EXPECT_EQ(back.BBOColor, Rgb(1, 2, 3));
    EXPECT_EQ(back.UpTickColor, Rgb(4, 5, 6));
    EXPECT_EQ(back.Columns[0].Width, 70);
    // A new window: time, price, size and market columns of 60, trades only, newest on top.
    TasSettings fresh;
    // Nothing was saved under this section, so what is loaded are the defaults.
    LoadTasSettings(fresh, "TimeAndSales-9", file);
    EXPECT_EQ(fresh.Mode, 2);
    EXPECT_FALSE(fresh.NewestAtBottom);
    for (int i = 0; i < kColumnCount; ++i)
        EXPECT_EQ(fresh.Columns[i].Width, i >= 1 && i <= 4 ? 60 : 0) << i;
    EXPECT_EQ(ParseIntList("7,9"), (std::vector<int>{7, 9}));
    // Section 0 is directed to the defaults file, whatever file is passed in.
    EXPECT_EQ(TasSettingsFileFor("TimeAndSales-0", file), ".\\$TvlDef.ini");

    bool overflow = false;
    // A symbol counts only when a comma follows it: DELL at the end is left out here and is found
    // in the next line, where the comma is present. ParseIntList above takes its last number
    // without one.
    EXPECT_EQ(ParseSymbolList("IBM,MSFT,DELL", 100, overflow), (std::vector<std::string>{"IBM", "MSFT"}));
    EXPECT_EQ(ParseSymbolList("IBM,MSFT,DELL,", 100, overflow).size(), 3u);
    std::vector<std::string> many;
    for (int i = 0; i < 101; ++i)
        many.push_back("S" + std::to_string(i));
    // The 101 symbols S0 to S100 exceed the limit of 100, so the list is cut to 100 and the flag
    // is raised.
    EXPECT_EQ(ParseSymbolList(FormatSymbolList(many), 100, overflow).size(), 100u);
    EXPECT_TRUE(overflow);
}

TEST(TasDialogRules, MarketListsSortAndExceptionsRefuseDuplicates)
{
    EXPECT_EQ(SortedMarketList("QN"), "NQ");
    // Characters that are not accepted centres, here '1' and 'F', are dropped along with the
    // sorting.
    EXPECT_EQ(SortedMarketList("NQ1F"), "NQ");
    EXPECT_EQ(MarketCentreEntries().size(), 21u);
    std::vector<std::string> entries;
    std::vector<int> list;
    bool duplicate = false;
    // Blanks around the entry are trimmed before it is stored, so the repeated "12" below is
    // recognised.
    EXPECT_TRUE(AddException(entries, list, "  12 ", duplicate));
    EXPECT_EQ(entries.back(), "12");
    EXPECT_FALSE(AddException(entries, list, "12", duplicate));
    EXPECT_TRUE(duplicate);
    // Duplicates are judged by text and not by number: "012" differs from "12" and is accepted,
    // although both become 12 in the number list.
    EXPECT_TRUE(AddException(entries, list, "012", duplicate));
    EXPECT_EQ(list, (std::vector<int>{12, 12}));
    // The texts and the numbers are parallel lists, and removal goes by index, so one of the two
    // equal numbers stays.
    RemoveException(entries, list, 0);
    EXPECT_EQ(list, (std::vector<int>{12}));
    // Symbols are compared without regard to case.
    EXPECT_TRUE(ListHolds({"IBM.N"}, "ibm.n"));
}

TEST_F(TasModelFixture, BrokerCodesAndTheAlternatePriceReachTheRow)
{
    // A pushed print and a stored record both carry the brokers into columns 9-12.
    CQuoteMsg pushed;
    pushed.Sym = "PETR4.BR";
    pushed.LastExch = '*';
    pushed.LastPrice = 38.5;
    pushed.LastSize = 100;
    pushed.PriceFlags = kValidLast;
    pushed.BidBrokerCode = "8";
    pushed.AskBrokerCode = "45";
    CQuoteItem stored;
    stored.Sym = "PETR4.BR";
    stored.BidExch = '*';
    stored.BidPrice = 38.4;
    stored.BidSize = 200;
    stored.PriceFlags[0] = kValidBid;
    stored.BidBrokerCode = "3";
    stored.AskBrokerCode = "72";
    stored.AltLastPrice = 38.45;
    stored.PriceFlags[1] = 0x80; // the alternate price's flag, bit 15
    model.Settings.Market = 1;
    model.Settings.Mode = 1; // prints and quotes
    model.Window = {"PETR4.BR", '*', "PETR4.BR"};
    // A pushed message is converted by PrintOfQuote and goes in through AddQuote; the stored
    // record below is converted by PrintOfItem and goes in through OnQuoteReply. Both must end in
    // the same row texts.
    ASSERT_TRUE(model.AddQuote(PrintOfQuote(pushed)));
    EXPECT_EQ(Top()->BidBrokerCodeText, "8");
    EXPECT_EQ(Top()->AskBrokerCodeText, "45");
    EXPECT_EQ(Top()->PriceText, "38.50");

    const TasPrint fromRecord = PrintOfItem(stored);
    EXPECT_EQ(fromRecord.BidBrokerCode, "3");
    EXPECT_EQ(fromRecord.AskBrokerCode, "72");
    // The record has no last price of its own, so 38.45 can only come from the alternate price.
    ASSERT_TRUE(model.OnQuoteReply({fromRecord}));
    // The international quote with its alternate price shows as a print at that price.
    EXPECT_EQ(Top()->BidBrokerCodeText, "3");
    EXPECT_EQ(Top()->AskBrokerCodeText, "72");
    EXPECT_EQ(Top()->PriceText, "38.45");
    EXPECT_EQ(Top()->Quote.LastExch, 'B');

    // Without the flag the alternate price is not used.
    stored.PriceFlags[1] = 0;
    // Only the flag has changed: the record still holds 38.45, but the row's price stays empty.
    ASSERT_TRUE(model.OnQuoteReply({PrintOfItem(stored)}));
    EXPECT_EQ(Top()->PriceText, "");
}
