// The position list: the sort's comparison as a strict weak order, sorting rules, totals, the copy
// and drag texts, separator rows, hiding, the open-positions rule and print paging.
#include <gtest/gtest.h>

#include <random>

#include "FrontEnd/Zari/positions/core/PosListModel.h"
#include "FrontEnd/Zari/positions/core/PosPrint.h"
#include "tests/FrontEnd/Zari/positions/PosFixture.h"

namespace {

using namespace tvl::positions;

// The model reads positions and quotes through references to data and texts, so both are declared
// before it. The tests fill data first and then call SwitchTab, which builds the rows.
struct List : ::testing::Test {
    postest::FakeData data;
    IPosTexts texts;
    CPosListModel model{data, texts};
    void SetUp() override {
        data.Account("A1");
        data.Account("A2");
    }
    // Lists the symbols in display order. It reads Pos without a check, so call it only while
    // every row holds a position; the separator test does so after sorting has removed the
    // separator.
    std::vector<std::string> Symbols() const {
        std::vector<std::string> out;
        for (int i = 0; i < model.ItemCount(); ++i)
            out.push_back(model.Item(i)->Pos->Sym);
        return out;
    }
};

// The standard sort has undefined behaviour when its comparison is not a strict weak order. The
// loops check the three conditions on every triple of rows: no row is before itself, no pair is
// before each other, and both "before" and "equal" carry over from a-b and b-c to a-c.
TEST(Compare, IsAStrictWeakOrderForEveryColumnAndDirection) {
    std::mt19937 rng(7);
    // Five possible values over 24 rows force many ties, and ties are where a faulty comparison
    // usually breaks. The fixed seed repeats the same rows on each run.
    std::uniform_int_distribution<int> small(-2, 2);
    // The rows hold plain pointers into records and quotes, so those two must outlive them.
    // Holding each object by unique_ptr keeps its address fixed while the vectors grow.
    std::vector<std::unique_ptr<CPositionItemEx>> records;
    std::vector<std::unique_ptr<CQuoteInfo>> quotes;
    std::vector<std::unique_ptr<CPosRow>> rows;
    const char* syms[] = {"A", "a", "B", ""};
    for (int i = 0; i < 24; ++i) {
        auto p = std::make_unique<CPositionItemEx>();
        p->Sym = syms[i % 4];
        p->Position = small(rng);
        p->DayNet = small(rng);
        p->Real = small(rng);
        p->CostValue = small(rng);
        auto r = std::make_unique<CPosRow>();
        r->Pos = p.get();
        // Every third row has no quote. If such a row compared equal to two different prices,
        // "equal" would not carry over and the check below would fail.
        if (i % 3 != 0) {
            quotes.push_back(std::make_unique<CQuoteInfo>());
            quotes.back()->LastPrice = small(rng);
            r->Quote = quotes.back().get();
        }
        records.push_back(std::move(p));
        rows.push_back(std::move(r));
    }
    for (int id : {0, 4, 6, 12, 32, 34, 61}) {
        for (bool asc : {true, false}) {
            auto less = [&](const CPosRow* a, const CPosRow* b) { return CompareRows(*a, *b, id, asc, true) < 0; };
            for (auto& a : rows) {
                EXPECT_FALSE(less(a.get(), a.get()));
                for (auto& b : rows) {
                    if (less(a.get(), b.get()))
                        EXPECT_FALSE(less(b.get(), a.get())) << id;
                    for (auto& c : rows) {
                        const bool eqAB = !less(a.get(), b.get()) && !less(b.get(), a.get());
                        const bool eqBC = !less(b.get(), c.get()) && !less(c.get(), b.get());
                        if (eqAB && eqBC)
                            EXPECT_TRUE(!less(a.get(), c.get()) && !less(c.get(), a.get())) << id;
                        if (less(a.get(), b.get()) && less(b.get(), c.get()))
                            EXPECT_TRUE(less(a.get(), c.get())) << id;
                    }
                }
            }
        }
    }
}

TEST_F(List, FlatPositionsGoLastBothWaysAndTextSortsCaseSensitively) {
    data.Position("AAA", "A1", 0);
    data.Position("BBB", "A1", -50);
    data.Position("ccc", "A1", 100);
    data.Position("DDD", "A1", 0);
    model.SwitchTab(0);
    // SortRows takes a list column, which is one more than the field id that CompareRows takes.
    model.SortRows(5, true);  // id 4, Position
    EXPECT_EQ(Symbols(), (std::vector<std::string>{"BBB", "ccc", "AAA", "DDD"}));
    // Reversing the direction swaps -50 and 100 but leaves the flat rows last and in their former
    // order.
    model.SortRows(5, false);
    EXPECT_EQ(Symbols(), (std::vector<std::string>{"ccc", "BBB", "AAA", "DDD"}));
    model.SortRows(1, true);  // id 0, Sym
    // Capitals come before small letters, so DDD precedes ccc. The flat rows AAA and DDD stand by
    // name here: the rule that puts them last does not apply to the symbol column.
    EXPECT_EQ(Symbols(), (std::vector<std::string>{"AAA", "BBB", "DDD", "ccc"}));
}

TEST_F(List, HeaderClicksFlipTheDirectionAndSortingDropsSeparators) {
    data.Position("AAA", "A1", 1);
    data.Position("BBB", "A1", 2);
    model.SwitchTab(0);
    model.SelectOnly(1);
    // The separator goes in above the selected row, so it takes index 1 and BBB moves to index 2.
    ASSERT_TRUE(model.InsertSeparator());
    EXPECT_EQ(model.ItemCount(), 3);
    EXPECT_TRUE(model.Item(1)->IsSeparator());
    model.SortByColumn(1);
    EXPECT_EQ(Symbols(), (std::vector<std::string>{"AAA", "BBB"}));
    // A second click on the same column reverses it; the first one sorted upwards.
    model.SortByColumn(1);
    EXPECT_FALSE(model.SortAscending());
    EXPECT_EQ(Symbols(), (std::vector<std::string>{"BBB", "AAA"}));
    model.SortByColumn(91);  // the filler does not sort
    EXPECT_EQ(model.SortColumn(), 1);
}

TEST_F(List, TotalsWeighUnitPnlByQuantityAndAddHiddenFlatRowsOnlyWhenAsked) {
    auto& a = data.Position("AAA", "A1", 100);
    a.GainPerShare = 1.0;
    a.Real = 10;
    a.CostValue = -1000;
    auto& b = data.Position("BBB", "A1", -300);
    b.GainPerShare = 2.0;
    b.Real = 20;
    b.CostValue = 3000;
    auto& flat = data.Position("CCC", "A1", 0);
    flat.Real = 500;
    // These settings precede SwitchTab so that the first build already leaves out the flat CCC and
    // computes the totals.
    model.Settings().PosOnly = true;
    model.Settings().TotalRowPos = 0;
    model.SwitchTab(0);
    EXPECT_EQ(model.ItemCount(), 2);
    const CPositionItemEx& t = *model.TotalsRow().Pos;
    EXPECT_EQ(t.Position, -200);
    // The position total is signed, but the weights are absolute quantities: (100 + 600) / 400 =
    // 1.75. Signed weights would give (100 - 600) / -200 = 2.5.
    EXPECT_DOUBLE_EQ(t.GainPerShare, (100 * 1.0 + 300 * 2.0) / 400);
    EXPECT_DOUBLE_EQ(t.CostValue, 4000);  // absolute values
    EXPECT_DOUBLE_EQ(t.Real, 30);
    model.Settings().IncHidden = true;
    // A changed setting shows only after the totals are computed again. CCC then adds its 500 to
    // Real but leaves the average alone, as its quantity is 0.
    model.ComputeTotals();
    EXPECT_DOUBLE_EQ(model.TotalsRow().Pos->Real, 530);
    EXPECT_DOUBLE_EQ(model.TotalsRow().Pos->GainPerShare, 1.75);

    model.Settings().TotalRowPos = -1;
    model.Settings().TotalStatus = false;
    // With both the totals row and the totals status off there is nothing to compute for, which
    // the false result reports.
    EXPECT_FALSE(model.ComputeTotals());
}

// The totals' averages are prices per unit: a row whose dollars carry its contract multiplier
// counts its contracts in units of that multiplier; equities divide by their shares as they did.
TEST_F(List, TotalsAveragesAreUnitPricesOverContractsOfAMultiplier) {
    struct Case {
        const char* name;
        char instrument;
        double multiplier;
        int bot, sld;
        double dollarsBot, dollarsSld, cost;
        double avgBuy, avgSell, avgCost;
    };
    // The future costs 7043 / (1 * 50) = 140.86, the option 600 / (2 * 100) = 3 and the short
    // 15000 / (2 * 50) = 150. The flat row has no quantity to divide by and gives 0.
    const Case cases[] = {
        {"equity", 'E', 1, 100, 0, 2500, 0, -2500, 25, 0, 25},
        {"future", 'F', 50, 1, 0, 7043, 0, -7043, 140.86, 0, 140.86},
        {"option", 'O', 100, 2, 0, 600, 0, -600, 3, 0, 3},
        {"short", 'F', 50, 0, 2, 0, 15000, 15000, 0, 150, 150},
        {"flat", 'O', 100, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    model.Settings().TotalRowPos = 0;
    std::vector<std::unique_ptr<CPositionItemEx>> earlier;  // the rows still point at them until the switch
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must be alone in the totals, so the previous position leaves the data before
        // the next is added.
        for (auto& gone : data.positions)
            earlier.push_back(std::move(gone));
        data.positions.clear();
        auto& p = data.Position(c.name, "A1", c.bot - c.sld, c.instrument);
        p.SharesBot = c.bot;
        // All sales are entered as short sales too, which is why the short average is expected to
        // equal the selling average.
        p.SharesSld = p.SharesSldShort = c.sld;
        p.DollarsBot = c.dollarsBot;
        p.DollarsSld = p.DollarsSldShort = c.dollarsSld;
        p.PositionCost = c.cost;
        p.AmountMultiplier = c.multiplier;
        model.SwitchTab(0);
        const CPositionItemEx& t = *model.TotalsRow().Pos;
        EXPECT_NEAR(t.AvgBuy, c.avgBuy, 1e-9);
        EXPECT_NEAR(t.AvgSell, c.avgSell, 1e-9);
        EXPECT_NEAR(t.AvgShortSell, c.avgSell, 1e-9);
        EXPECT_NEAR(t.AvgCost, c.avgCost, 1e-9);
        EXPECT_NEAR(t.DollarsBot, c.dollarsBot, 1e-9) << "the money is summed as it stands";
    }
}

TEST_F(List, CopyTextHasHeaderTotalsAndSelectedRowsWithoutATrailingBreak) {
    data.Position("AAA", "A1", 100);
    data.Position("BBB", "A2", -5);
    model.Settings().TotalRowPos = 1;
    // Field 4 is the one totalled column, so the totals line is blank under symbol and account and
    // shows 100 - 5 = 95.
    model.Settings().TotalCols[0] = 4;
    model.SwitchTab(0);
    // Without a selection the text is empty, with not even the header.
    EXPECT_EQ(model.CopySelectionText({0, 1, 4}), "");
    model.SelectAll();
    EXPECT_EQ(model.CopySelectionText({0, 1, 4}),
              "Symbol\tAccount\tPosition\r\n\t\t95\r\nAAA\tA1\t100\r\nBBB\tA2\t(5)");
}

TEST_F(List, DragTextCodesQuoteKeyUnderlyingAndAccount) {
    data.Position("AAA", "A1", 100);
    data.Quote("AAA");
    data.Position("NOQ", "A1", 100);
    model.SwitchTab(0);
    model.SelectAll();
    const std::string text = model.BuildDragText();
    EXPECT_NE(text.find("1=AAA~"), std::string::npos);
    EXPECT_NE(text.find("2=AAA~"), std::string::npos);
    EXPECT_NE(text.find("3=A1~"), std::string::npos);
    // A row without a quote is left out of the drag text even though it is selected.
    EXPECT_EQ(text.find("NOQ"), std::string::npos);
}

TEST_F(List, DraggedRowMovesAndKeepsTheSelection) {
    for (const char* s : {"AAA", "BBB", "CCC"})
        data.Position(s, "A1", 1);
    model.SwitchTab(0);
    // The target is counted before the row is taken out: 3 means behind the last of three rows,
    // and the moved row ends at index 2.
    EXPECT_TRUE(model.DropDraggedRow(0, 3));
    EXPECT_EQ(Symbols(), (std::vector<std::string>{"BBB", "CCC", "AAA"}));
    EXPECT_TRUE(model.IsSelected(2));
    // Dropping a row on itself moves nothing and returns false.
    EXPECT_FALSE(model.DropDraggedRow(1, 1));
    EXPECT_TRUE(model.DropDraggedRow(2, 0));
    EXPECT_EQ(Symbols(), (std::vector<std::string>{"AAA", "BBB", "CCC"}));
}

TEST_F(List, HidingShowingAndOpenPositionsOnly) {
    // The reference stays valid when BBB is added because the data holds each position by its own
    // pointer.
    auto& a = data.Position("AAA", "A1", 100);
    data.Position("BBB", "A1", 100);
    model.SwitchTab(0);
    model.SelectOnly(0);
    model.HideSelected();
    EXPECT_EQ(Symbols(), std::vector<std::string>{"BBB"});
    model.ShowHidden();
    EXPECT_EQ(model.ItemCount(), 2);
    EXPECT_EQ(model.HiddenCount(), 0u);
    // The spreads tab and back forgets what was hidden: the row is shown again.
    model.SelectOnly(0);
    model.HideSelected();
    model.SwitchTab(1);
    model.SwitchTab(0);
    EXPECT_EQ(model.HiddenCount(), 0u);
    EXPECT_EQ(model.ItemCount(), 2);

    model.Settings().PosOnly = true;
    a.Position = 0;
    a.Changed = true;
    // UpdateRows applies the open-positions rule to the current values: at 0 the row leaves the
    // list, and at 5 it comes back.
    model.UpdateRows(false);
    EXPECT_EQ(Symbols(), std::vector<std::string>{"BBB"});
    a.Position = 5;
    model.UpdateRows(false);
    EXPECT_EQ(model.ItemCount(), 2);
}

TEST_F(List, QuotesQueueOnlyTheirSymbolsItems) {
    data.Position("AAA", "A1", 1);
    data.Position("AAA", "A2", 1);
    data.Position("BBB", "A1", 1);
    model.SwitchTab(0);
    model.MarkSymbolChanged("AAA", 'E');
    // Both accounts' rows of AAA are queued and BBB is not. Taking the queue also empties it.
    EXPECT_EQ(model.TakeRepaintQueue().size(), 2u);
    EXPECT_TRUE(model.TakeRepaintQueue().empty());
}

TEST(Print, PagesHoldTheTotalsLineAndEveryRowOnce) {
    // 10 lines per page: 21 lines of height 1 less the 11 of the header.
    PsPrintPlan p = PlanPsPrint(21, 1, 10, true, 40, 4);
    // Ten rows and the totals line make 11 lines, hence two pages. The first holds the totals and
    // nine rows, the second the row with index 9: pages count from 1, rows from 0.
    EXPECT_EQ(p.linesPerPage, 10);
    EXPECT_EQ(p.pages, 2);
    EXPECT_EQ(PsPageRows(p, 1).size(), 9u);
    EXPECT_EQ(PsPageRows(p, 2), std::vector<int>{9});
    // The scale is the width 40 over the sample's 4.
    EXPECT_EQ(p.scale, 10);
    p = PlanPsPrint(21, 1, 11, false, 40, 4);
    EXPECT_EQ(p.pages, 2);
    // Without the totals line the first page holds ten rows, so the eleventh, index 10, goes to
    // the second.
    EXPECT_EQ(PsPageRows(p, 2), std::vector<int>{10});
    // A zero line height, a tiny page and an empty sample text divide by nothing.
    p = PlanPsPrint(5, 0, 3, false, 40, 0);
    // A height of 5 does not even cover the header, yet a page takes at least one line, so three
    // rows need three pages. A sample width of 0 gives scale 1.
    EXPECT_EQ(p.linesPerPage, 1);
    EXPECT_EQ(p.scale, 1);
    EXPECT_EQ(p.pages, 3);
}

} // namespace
