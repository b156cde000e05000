// Position rows and columns: row keys, a leg recalculated from its fills, a spread from its legs,
// and the column catalogue as data (texts, values, colours, conditions, totals).
#include <gtest/gtest.h>

#include "FrontEnd/Zari/positions/core/PosListModel.h"
#include "tests/FrontEnd/Zari/positions/PosFixture.h"

namespace {

using namespace tvl::positions;

// Members are initialised in the order written, so the model, which is built over data and texts,
// has to stay below them. Both accounts are added before any test switches a tab, because a
// position under an account that data does not know gets no row. Tests fill data first and then
// call SwitchTab, which builds the rows.
struct Rows : ::testing::Test {
    postest::FakeData data;
    IPosTexts texts;
    CPosListModel model{data, texts};
    void SetUp() override {
        data.Account("A1");
        data.Account("A2");
    }
};

TEST_F(Rows, OneRowPerSymbolAccountAndInstrument) {
    data.Position("IBM", "A1", 100);
    data.Position("IBM", "A2", 200);
    data.Position("IBM", "A1", -5, 'O');
    model.SwitchTab(0);
    ASSERT_EQ(model.ItemCount(), 3);
    EXPECT_NE(model.FindRow("IBM-A1-E"), nullptr);
    EXPECT_NE(model.FindRow("IBM-A2-E"), nullptr);
    EXPECT_NE(model.FindRow("IBM-A1-O"), nullptr);
    EXPECT_EQ(model.FindRow("IBM-A1-E")->GroupId, "G1");
    EXPECT_EQ(model.FindRow("IBM-A1-E")->TradeNote, "note IBM");
}

TEST_F(Rows, UpdatesReplaceTheRecordInPlaceAndUnknownAccountsMakeNoRow) {
    data.Position("AAA", "A1", 100);
    data.Position("BBB", "A1", 100);
    model.SwitchTab(0);
    CPosRow* first = model.Item(0);
    // The update arrives as another object with the same symbol and account. The row stays where
    // it is and takes the address of the new record, so a record handed to OnPositionUpdate has to
    // live as long as the row uses it.
    CPositionItemEx fresh = *data.positions[0];
    fresh.Position = 700;
    model.OnPositionUpdate(fresh);
    EXPECT_EQ(model.Item(0), first);
    EXPECT_EQ(first->Pos, &fresh);

    CPositionItemEx stranger;
    stranger.Sym = "ZZZ";
    stranger.Acct = "NOPE";
    model.OnPositionUpdate(stranger);
    EXPECT_EQ(model.ItemCount(), 2);

    // The hook is set after the first updates so that it records the added row alone: one request,
    // under the key CCC.
    std::vector<std::string> asked;
    model.requestQuote = [&](const std::string& key, char) { asked.push_back(key); };
    CPositionItemEx added;
    added.Sym = "CCC";
    added.Acct = "A2";
    added.Position = 1;
    model.OnPositionUpdate(added);
    EXPECT_EQ(model.ItemCount(), 3);
    EXPECT_EQ(asked, std::vector<std::string>{"CCC"});
}

TEST_F(Rows, ALegIsRecalculatedFromItsFills) {
    CPosRow& leg = data.Leg("SPR_O_A1_", "IBM 1", "A1");
    // 300 bought and 100 sold leave 200 held and 400 traded in two tickets. The 100 are sold out
    // of a long position, so they count as sold long and none as sold short.
    leg.Trades = {data.Trade('B', 300, 2.00), data.Trade('S', 100, 2.50)};
    leg.Recalculate(data);
    const CPositionItemEx& p = *leg.Pos;
    EXPECT_EQ(p.Position, 200);
    EXPECT_EQ(p.Tickets, 2);
    EXPECT_EQ(p.SharesTraded, 400);
    EXPECT_DOUBLE_EQ(p.AvgBuy, 2.00);
    EXPECT_DOUBLE_EQ(p.AvgSell, 2.50);
    EXPECT_EQ(p.SharesSldLong, 100);
    EXPECT_EQ(p.TicketsSldLong, 1);
    EXPECT_EQ(p.SharesSldShort, 0);
}

// A leg takes the part of the cached Real that matches its part of the traded shares. It traded 10
// here: against 20 cached shares that gives 50 * 10 / 20 = 25, and against 0 cached shares it
// gives 0 without a division.
TEST_F(Rows, ALegWhoseCachedPositionTradedNothingGetsNoShareOfItsPnl) {
    CPosRow& leg = data.Leg("SPR_O_A1_", "IBM 1", "A1");
    leg.Trades = {data.Trade('B', 10, 1.0)};
    CPositionItemEx& cached = data.Position("IBM 1", "A1", 0, 'O');
    cached.Real = 50;
    cached.SharesTraded = 0;
    leg.Recalculate(data);
    EXPECT_EQ(leg.Pos->Real, 0.0);
    cached.SharesTraded = 20;
    leg.Recalculate(data);
    EXPECT_DOUBLE_EQ(leg.Pos->Real, 25.0);
}

// Order 7 carries a leg ratio of 2 and the first leg holds 10, so the spread counts 10 / 2 = 5.
// Tickets add up to 1 + 1 = 2, and the two averages are checked as a sum, 1.50 + 0.50 = 2.00.
TEST_F(Rows, ASpreadRowSumsItsLegsAndTakesItsQuantityFromTheFirstLegsRatio) {
    data.Order(7, 2);
    CPosRow& a = data.Leg("SPR_O_A1_", "IBM C", "A1");
    a.Trades = {data.Trade('B', 10, 1.50, 7)};
    CPosRow& b = data.Leg("SPR_O_A1_", "IBM P", "A1");
    b.Trades = {data.Trade('S', 10, 0.50, 7)};
    data.spreadSymbols["SPR_O_A1_"] = "IBM SPREAD";
    model.SwitchTab(1);
    ASSERT_EQ(model.ItemCount(), 1);
    const CPosRow& spread = *model.Item(0);
    EXPECT_TRUE(spread.SpreadRow);
    EXPECT_EQ(spread.Pos->Sym, "IBM SPREAD");
    EXPECT_EQ(spread.Pos->Position, 5);
    EXPECT_DOUBLE_EQ(spread.Pos->AvgBuy + spread.Pos->AvgSell, 2.00);
    EXPECT_EQ(spread.Pos->Tickets, 2);

    // A ratio of 0 gives no quantity instead of dividing by zero.
    data.orders[7]->LegRatioQty = 0;
    // Choosing the tab again rebuilds the spread row, which brings in the changed ratio.
    model.SwitchTab(1);
    EXPECT_EQ(model.Item(0)->Pos->Position, 0);
}

// Both legs share one symbol: the open spread shows 1 + 2 = 3 rows but asks for one quote. The
// hook is set after SwitchTab, so it sees what opening alone asks for.
TEST_F(Rows, OpeningASpreadShowsItsLegsAndAskesOneQuotePerSymbol) {
    data.Leg("SPR_O_A1_", "IBM C", "A1");
    data.Leg("SPR_O_A1_", "IBM C", "A1");
    model.SwitchTab(1);
    std::vector<std::string> asked;
    model.requestQuote = [&](const std::string& key, char) { asked.push_back(key); };
    model.ToggleSpread(0);
    EXPECT_EQ(model.ItemCount(), 3);
    EXPECT_EQ(asked.size(), 1u);
    model.ToggleSpread(0);
    EXPECT_EQ(model.ItemCount(), 1);
}

struct Columns : Rows {
    // Builds one position with known figures and returns its row. The quote is made before
    // SwitchTab, so the row already has it when the tests read the change 10.0 - 9.5 = 0.50.
    CPosRow& Row(int pos, char instrument = 'E') {
        CPositionItemEx& p = data.Position("IBM", "A1", pos, instrument);
        p.SharesBot = 1200;
        p.OpenProfit = -12.5;
        p.Real = 30;
        p.Weights = {};
        p.CostValue = -5000;
        p.ClosePrice = 9.5;
        data.Quote("IBM", instrument, 10.0);
        model.SwitchTab(0);
        return *model.Item(0);
    }
};

TEST_F(Columns, CellTextsValuesAndColoursFollowTheCatalogue) {
    const CPosRow& r = Row(-300);
    const ColumnOptions opt;
    struct Case {
        int id;
        std::string text;
        double value;
        PosColour colour;
    } cases[] = {
        {0, "IBM", 0, PosColour::Short},
        {2, "1,200", 1200, PosColour::Text},
        {4, "(300)", -300, PosColour::Short},
        {5, "-12.50", -12.5, PosColour::Negative},
        {6, "30.00", 30, PosColour::Positive},
        {13, "0.50", 0.5, PosColour::Positive},
        {29, "", 0, PosColour::Text},
        {33, "N/A", 0, PosColour::Text},
        {34, "-5,000.00", -5000, PosColour::Negative},
        {42, "", 0, PosColour::Text},
        {69, "", 0, PosColour::Text},   // option only
        {68, "1.000", 1, PosColour::Text},  // delta shows for equities too
        {14, "", 0, PosColour::Text},   // account detail needed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CellText(r, c.id, texts, opt), c.text);
        // The last argument is the absolute exposure switch; false keeps the sign, so id 34 stays
        // at -5000 here and becomes 5000 in the exposure test below.
        EXPECT_DOUBLE_EQ(CellValue(r, c.id, false), c.value);
        EXPECT_EQ(CellColour(r, c.id, opt), c.colour);
    }
    EXPECT_EQ(CompositeSizeText(r, texts), "300x500");
}

TEST_F(Columns, QuoteChangesTakeTheQuotesOwnDecimals) {
    CPosRow& r = Row(100);
    r.Pos->ClosePrice = 1.2;
    CQuoteInfo& q = *const_cast<CQuoteInfo*>(r.Quote);
    q.PriceDisplay = 15;  // five decimals carried by the price format
    q.LastPrice = 1.23456;
    q.NetChange = 0.00123;
    q.ChgOpen = -0.00042;
    const ColumnOptions opt;
    // 1.23456 - 1.2 = 0.03456: the change is shown with all five decimals of the quote, where two
    // would leave 0.03.
    EXPECT_EQ(CellText(r, 13, texts, opt), "0.03456");
    EXPECT_EQ(CellText(r, 36, texts, opt), "0.00123");
    EXPECT_EQ(CellText(r, 50, texts, opt), "-0.00042");
}

TEST_F(Columns, AbsoluteExposureAccountDetailAndSeparators) {
    const CPosRow& r = Row(-300);
    ColumnOptions opt;
    opt.expAbs = true;
    opt.accountDetail = true;
    EXPECT_EQ(CellText(r, 34, texts, opt), "5,000.00");
    EXPECT_DOUBLE_EQ(CellValue(r, 34, true), 5000);
    EXPECT_EQ(CellColour(r, 34, opt), PosColour::Positive);
    EXPECT_EQ(CellText(r, 14, texts, opt), "G1");
    // Without the permission the group is hidden but still sorts by its text.
    EXPECT_EQ(CellString(r, 14), "G1");

    CPosRow separator;
    separator.OwnPosition();
    for (int id = 0; id < kColumnCount; ++id)
        EXPECT_EQ(CellText(separator, id, texts, opt), "") << id;
}

TEST_F(Columns, TotalsShowOnlyTotalledColumnsAndRatioZeroIsNA) {
    CPosRow totals;
    totals.OwnPosition().Position = 50;
    // The list ends at the first -1, so id 5 behind it has no total. Id 0 is listed and still
    // gives an empty text, because being listed is not enough for a column that has no total.
    const std::vector<int> cols = {4, 33, 67, 0, -1, 5};
    EXPECT_EQ(TotalText(totals, 4, texts, {}, cols), "50");
    EXPECT_EQ(TotalText(totals, 33, texts, {}, cols), "N/A");
    EXPECT_EQ(TotalText(totals, 67, texts, {}, cols), "0.00");
    EXPECT_EQ(TotalText(totals, 0, texts, {}, cols), "");  // no total for the symbol
    EXPECT_EQ(TotalText(totals, 5, texts, {}, cols), "");  // after the list's end
}

} // namespace
