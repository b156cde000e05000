// The staged rows without a grid: list templates rescaled onto a total, the staged list file's
// date line, drops of staged desk orders, re-staged rejects and the side totals.
#include "AoeTestContext.h"
#include "FrontEnd/Zari/aoe/model/AoeStagedList.h"
#include "FrontEnd/Zari/staging/DeskStageDrag.h"
#include "tests/FrontEnd/Zari/staging/DeskLines.h"
#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "msg/orders/OrderMsg.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"
#include "utility/enums/MsgTags.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

using namespace tvl::aoe;

namespace {

// Brings orders into CAoeStagedList by its different ways in (staged orders, list files, dropped
// desk text and rejected messages) and reads the result from its rows, its totals and the returned
// load and drop results. File tests save or write a list first and load it into a second, empty
// one, so the written format and its reading are checked together. The rows are compared by their
// cell texts, which is where upper-casing, price wording and time formats show. Tests share one
// folder under the test framework's temporary directory and keep apart by file name.
std::string ListTmpPath(const char* name)
{
    const auto dir = std::filesystem::path(testing::TempDir()) / "aoe_list_test";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// The destination is lower case on purpose, so that a row showing BAML proves the list changed it.
CStagedOrder ListOrder(const char* side, const char* sym, int qty)
{
    CStagedOrder o;
    o.SideText = side;
    o.Sym = sym;
    o.Qty = qty;
    o.Dest = "baml";
    o.Strategy = "VWAP";
    return o;
}

// Reads the quantities from the cells as shown, in row order. A cell that holds no number counts
// as 0.
std::vector<int> Qtys(const CAoeStagedList& l)
{
    std::vector<int> q;
    for (const CAoeRow& r : l.Rows())
        q.push_back(std::atoi(r.Text[ColQty].c_str()));
    return q;
}

using tvltest::DeskLine;

} // namespace

TEST(AoeList, TemplatesRescaleOntoTheTotalWithTheRoundingOnTheLastRow)
{
    // First case: 50, 30 and 20 percent of 1001 are 500.5, 300.3 and 200.2; the first two round to
    // 501 and 300 and the last row takes the remaining 200. Second case: the shares reach only 90
    // percent, so the last row gets 1000 - 600 = 400 instead of its own 300.
    const struct {
        std::vector<int> shares;
        int total;
        std::vector<int> want;
    } cases[] = {{{50, 30, 20}, 1001, {501, 300, 200}}, {{60, 30}, 1000, {600, 400}}};
    for (const auto& c : cases) {
        CAoeStagedList source(AoeTestContext());
        for (int s : c.shares)
            source.ShowStagedOrder(ListOrder("BUY", "IBM", s));
        const std::string path = ListTmpPath("template.txt");
        // Saving against 100 turns the share counts directly into percentages.
        ASSERT_TRUE(source.SaveList(path, 100));
        CAoeStagedList list(AoeTestContext());
        // The override's texts replace the template's even when they are empty, which is why the
        // destination below is empty and not BAML.
        CStageOverride ov{"SELL", "MSFT", "", "", "", c.total};
        // The override's date never matters: a template saved on any day expands.
        const CAoeLoad load = list.LoadList(path, &ov, false, "19990101");
        EXPECT_EQ(load.Added, static_cast<int>(c.shares.size()));
        EXPECT_EQ(Qtys(list), c.want);
        EXPECT_EQ(list.Rows().front().Text[ColSym], "MSFT");
        EXPECT_EQ(list.Rows().front().Text[ColDest], "");
    }
}

TEST(AoeList, AListOfAnotherDayLoadsOnlyWhenKeptAcrossDays)
{
    const std::string path = ListTmpPath("old.dat");
    // A list file starts with "~" and its date as yyyymmdd, followed by one encoded order per
    // line. The file is written by hand because SaveList would put today's date on it.
    ASSERT_TRUE(tvl::cache::WriteTextLines(path, {"~20000101", ListOrder("BUY", "IBM", 100).Encode()}));
    CAoeStagedList list(AoeTestContext());
    // Without an override the file is loaded as a list, so its date counts. The third argument
    // says whether a list is kept across days.
    const CAoeLoad none = list.LoadList(path, nullptr, false, DateNow());
    EXPECT_TRUE(none.OtherDay);
    EXPECT_TRUE(list.Rows().empty());
    // The refused load left the list empty, so the single row counted here comes from this call.
    const CAoeLoad kept = list.LoadList(path, nullptr, true, DateNow());
    EXPECT_EQ(kept.Added, 1);
    ASSERT_EQ(list.Rows().size(), 1u);
    EXPECT_EQ(list.Rows()[0].Text[ColDest], "BAML"); // shown upper-case
    EXPECT_EQ(kept.Symbols, (std::set<std::string>{"IBM"}));
}

// A list row for the destination the library renames comes back under its new name; others keep theirs.
TEST(AoeList, ALoadedRowTakesTheRenamedDestination)
{
    CStagedOrder renamed = ListOrder("BUY", "IBM", 100);
    // ISLD and INET are texts 4672 and 4673 of the shared context.
    renamed.Dest = "ISLD";
    const std::string path = ListTmpPath("renamed.dat");
    ASSERT_TRUE(
        tvl::cache::WriteTextLines(path, {"~" + DateNow(), renamed.Encode(), ListOrder("SELL", "MSFT", 50).Encode()}));
    CAoeStagedList list(AoeTestContext());
    list.LoadList(path, nullptr, false, DateNow());
    ASSERT_EQ(list.Rows().size(), 2u);
    // Compared as a set, so the order of the two rows plays no part.
    std::set<std::string> dests{list.Rows()[0].Text[ColDest], list.Rows()[1].Text[ColDest]};
    EXPECT_EQ(dests, (std::set<std::string>{"INET", "BAML"}));
}

TEST(AoeList, SavedListReadsBackEveryRowAndLongTexts)
{
    CAoeStagedList list(AoeTestContext());
    CStagedOrder o = ListOrder("BUY", "IBM", 250);
    // Long texts take the line far past 1,024 characters.
    o.PairId = std::string(400, 'P');
    o.LocateBroker = std::string(400, 'L');
    o.EspAoePriceType = std::string(400, 'E');
    list.ShowStagedOrder(o);
    list.ShowStagedOrder(ListOrder("SELL", "MSFT", 750));
    const std::string path = ListTmpPath("today.dat");
    // 1000 is the sum of both quantities, so the first order is saved with 250 / 1000 = 25
    // percent, as read back below.
    ASSERT_TRUE(list.SaveList(path, 1000));
    std::vector<std::string> lines;
    ASSERT_TRUE(tvl::cache::ReadTextLines(path, lines));
    EXPECT_EQ(lines.front(), "~" + DateNow());
    CStagedOrder back;
    EXPECT_GT(lines[1].size(), 1200u);
    back.Decode(lines[1]);
    EXPECT_DOUBLE_EQ(back.ListPct, 25.0);
    CAoeStagedList again(AoeTestContext());
    again.LoadList(path, nullptr, false, DateNow());
    ASSERT_EQ(again.Rows().size(), 2u);
    EXPECT_EQ(again.Rows()[0].Text[ColPairId], std::string(400, 'P'));
    EXPECT_EQ(again.Rows()[0].Text[ColEspPriceType], std::string(400, 'E'));
    // Loaded without an override, the rows keep their saved quantities; the percentages rescale
    // only a template.
    EXPECT_EQ(Qtys(again), (std::vector<int>{250, 750}));
}

TEST(AoeList, DropsTakeMarketAndLimitOrdersOnly)
{
    CAoeDefaults d;
    d.Dest = "BAML";
    d.Strategy = "VWAP";
    d.MaxVol = "20";
    CAoeStagedList list(AoeTestContext());
    // The third argument is the price type: 5 is a limit, 1 is market, and 3 is neither. One such
    // order refuses the whole drop, so the valid IBM line adds no row either.
    const CAoeDrop refused = list.Drop(DeskLine("IBM", 100, 5) + "\n" + DeskLine("MSFT", 200, 3), d);
    EXPECT_TRUE(refused.Refused);
    EXPECT_TRUE(list.Rows().empty());
    // The line break at the end must not count as a third order.
    const CAoeDrop ok = list.Drop(DeskLine("IBM", 100, 5) + "\n" + DeskLine("MSFT", 200, 1, "S") + "\n", d);
    EXPECT_FALSE(ok.Refused);
    ASSERT_EQ(list.Rows().size(), 2u);
    const CAoeRow& first = list.Rows()[0];
    EXPECT_EQ(first.Text[ColSym], "IBM");
    EXPECT_EQ(first.Text[ColDest], "BAML");
    EXPECT_EQ(first.Text[ColStrategy], "VWAP");
    EXPECT_EQ(first.Text[ColPrice], "10.50");
    EXPECT_TRUE(first.Editable[ColMaxVol]);
    EXPECT_EQ(list.Rows()[1].Text[ColPrice], "MKT");
    EXPECT_EQ(ok.Symbols, (std::set<std::string>{"IBM", "MSFT"}));

    // The desk order's risk factor shows as the shell's text for the order's own strategy and
    // destination, not the defaults the row takes.
    std::string asked;
    // Records its arguments in asked, so the test can see which strategy and destination the drop
    // passed on, not just the text it got back.
    const auto risk = [&](const std::string& value, const std::string& strategy, const std::string& dest) {
        asked = value + "/" + strategy + "/" + dest;
        return std::string("High");
    };
    // Desk fields are tag=value pairs that each end in "~", so further ones can be added at the
    // end of a line.
    const std::string urgent = DeskLine("ORCL", 300, 1) + std::to_string(static_cast<int>(MsgTags::RiskFactor)) +
                               "=3~" + std::to_string(static_cast<int>(MsgTags::Strategy)) + "=IS~" +
                               std::to_string(static_cast<int>(MsgTags::Dest)) + "=ALGO1~";
    ASSERT_FALSE(list.Drop(urgent, d, {}, risk).Refused);
    // Dropped orders are added at the bottom, so the newest row is the last.
    EXPECT_EQ(list.Rows().back().Text[ColRisk], "High");
    EXPECT_EQ(asked, "3/IS/ALGO1");
}

// A dropped limit keeps its sub-cent decimals; a dragged record's own price description (its text,
// type text, second price and no-forward flag) comes through the drag's desk fields part.
TEST(AoeList, DropsKeepThePriceTextOfTheDeskRecord)
{
    // Writes a desk line with the price exactly as given, so a lost decimal cannot come from
    // formatting in the test.
    auto line = [](const std::string& price, int type) {
        auto tag = [](MsgTags t, const std::string& v) { return std::to_string(static_cast<int>(t)) + "=" + v + "~"; };
        return tag(MsgTags::Sym, "IBM") + tag(MsgTags::Qty, "100") + tag(MsgTags::Side, "B") +
               tag(MsgTags::PriceType, std::to_string(type)) + tag(MsgTags::LmtPrice, price) + "10000=0~10001=0~10002=1~";
    };
    // At least two decimals are shown and longer ones are kept: 10.5 becomes 10.50 while 10.125
    // stays. A market order shows MKT whatever its price field holds.
    const struct {
        const char* price;
        int type;
        const char* shown;
    } cases[] = {{"0.1234", 5, "0.1234"}, {"10.125", 5, "10.125"}, {"10.5", 5, "10.50"}, {"0", 1, "MKT"}};
    for (const auto& c : cases) {
        CAoeStagedList list(AoeTestContext());
        ASSERT_FALSE(list.Drop(line(c.price, c.type), CAoeDefaults{}).Refused) << c.price;
        EXPECT_EQ(list.Rows().at(0).Text[ColPrice], c.shown) << c.price;
    }

    CDeskStageOrder staged;
    staged.Decode(line("182.5", 6));
    staged.StageId = 7;
    // Differs from the 182.5 in the line, so the cell tells which of the two sources the row used.
    staged.PriceText = "182.4567";
    staged.PriceTypeText = "LMT CLO";
    staged.SecondPrice = 0.0125;
    staged.NoForward = true;
    std::vector<int> ids;
    // The list holds plain pointers to staged, which has to live through both drag calls below.
    const std::vector<const CDeskStageOrder*> dragged{&staged};
    const std::string text = tvl::aoe::DeskStageDragText(dragged, ids);
    CAoeStagedList list(AoeTestContext());
    ASSERT_FALSE(list.Drop(text, CAoeDefaults{}, tvl::aoe::DeskStageDragFields(dragged)).Refused);
    const CAoeRow& row = list.Rows().at(0);
    EXPECT_EQ(row.Text[ColPrice], "182.4567");
    EXPECT_EQ(row.Text[ColPriceType], "LMT CLO");
    EXPECT_TRUE(row.Data.ParentFlag100) << "the record's no-forward flag";
    CDeskStageOrder back;
    back.Decode(text);
    // The index picks the record's entry by its place in the drag. Only index 0 exists for one
    // dragged order, so index 1 below returns false.
    ASSERT_TRUE(tvl::aoe::ApplyDeskStageDragFields(tvl::aoe::DeskStageDragFields(dragged), 0, back));
    EXPECT_DOUBLE_EQ(back.SecondPrice, 0.0125);
    EXPECT_FALSE(tvl::aoe::ApplyDeskStageDragFields("only one part", 0, back)) << "a malformed part is left out";
    EXPECT_FALSE(tvl::aoe::ApplyDeskStageDragFields(tvl::aoe::DeskStageDragFields(dragged), 1, back));
}

TEST(AoeList, TotalsAddBySideCodeAndRejectsComeBackChecked)
{
    CAoeStagedList list(AoeTestContext());
    list.ShowStagedOrder(ListOrder("BUY", "IBM", 100));
    list.ShowStagedOrder(ListOrder("SELL", "IBM", 40));
    list.ShowStagedOrder(ListOrder("SSHRT", "IBM", 7));
    COrderMsg rejected;
    rejected.Side = 'B';
    rejected.Sym = "MSFT";
    rejected.Qty = 300;
    rejected.Dest = "BAML";
    rejected.Strategy = "VWAP";
    rejected.MaxPctVolume = 15;
    // Date and time in one text of 14 digits; the cell shows only the time part, 09:30:00.
    rejected.StartTime = "20261228093000";
    rejected.PriceType = 1;
    const int r = list.ShowRejectedOrder(rejected, "");
    const CAoeRow& row = list.Rows()[static_cast<std::size_t>(r)];
    EXPECT_TRUE(row.Checked);
    EXPECT_EQ(row.Text[ColSide], "BUY");
    EXPECT_EQ(row.Text[ColMaxVol], "15");
    EXPECT_EQ(row.Text[ColStart], "09:30:00");
    EXPECT_EQ(row.Text[ColPrice], "MKT");
    EXPECT_EQ(row.Text[ColTargetVol], "") << "the message's -1 for no target volume was shown";
    // No locate time in the message: the row shows the time it came back, not midnight.
    const std::string now = TimeCellText(ToTimeCTime(DateTimeNow().substr(8)));
    EXPECT_NE(row.Text[ColLocateTime], "00:00:00");
    // The clock is read again after the row was made, so up to two seconds of difference are
    // allowed.
    EXPECT_LE(std::abs(TimeOfCell(row.Text[ColLocateTime]).GetTime() - TimeOfCell(now).GetTime()), 2);
    EXPECT_TRUE(row.Editable[ColMaxVol]);
    const CAoeTotals t = list.Totals();
    // 100 staged and 300 from the reject.
    EXPECT_EQ(t.Buy, 400);
    // A short sale counts as a sell: 40 + 7 = 47.
    EXPECT_EQ(t.Sell, 47);

    // Each price type the window sends comes back under the price words it went with.
    const struct {
        // A price beside a closing word takes two cells: type 6 shows 10.2500 in the price cell
        // and CLO in the price type cell, while type 13 has CLO as its price. Limits from a
        // message show four decimals, unlike the 10.50 of a dropped desk line.
        int type;
        double lmt;
        const char *price, *second;
    } prices[] = {{2, 0, "MKT CLO", ""}, {5, 10.25, "10.2500", ""}, {6, 10.25, "10.2500", "CLO"},
                  {13, 0, "CLO", ""},    {14, 0, "PEG", ""},         {15, 0, "MTL", ""}};
    for (const auto& p : prices) {
        rejected.PriceType = p.type;
        rejected.LmtPrice = p.lmt;
        // Each call adds a row and returns its index, so the row is looked up anew for every price
        // type.
        const CAoeRow& back = list.Rows()[static_cast<std::size_t>(list.ShowRejectedOrder(rejected, ""))];
        EXPECT_EQ(back.Text[ColPrice], p.price) << p.type;
        EXPECT_EQ(back.Text[ColPriceType], p.second) << p.type;
    }
    // The peg cell shows the peg the instructions hold, and nothing for other instructions.
    for (const auto& [inst, peg] : {std::pair{"M", "Mid"}, {"G P", "Peg"}, {"1", ""}}) {
        // Instructions can hold several letters parted by blanks: in "G P" only P names a peg, and
        // "1" names none.
        rejected.ExecInst = inst;
        EXPECT_EQ(list.Rows()[static_cast<std::size_t>(list.ShowRejectedOrder(rejected, ""))].Text[ColPeg], peg) << inst;
    }
}
