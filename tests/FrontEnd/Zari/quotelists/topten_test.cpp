// The top-ten lists without a window: keys, titles and objects of the fifteen lists, and the
// re-ranking of twenty rows (moves keep a row's texts, new symbols take freed rows).
#include "FrontEnd/Zari/quotelists/TopTen.h"

#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quoterow/model/SwCells.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::quotelists;

struct RankHost : IStockWatchHost {
    void RequestQuote(CQuoteRqstMsg&, bool) override {}
};

struct TopTenTest : ::testing::Test {
    RankHost host;
    CSwSettings s;
    CSwList list{host, s};
    CTopTenRanking ranking{list};
    TopTenTest()
    {
        for (int i = 0; i < kTopTenRows; ++i)
            list.InsertBlankRow(-1);
    }
    std::vector<std::string> RowSymbols() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.Count(); ++i)
            out.push_back(list.Row(i)->SymbolKey);
        return out;
    }
};

std::vector<std::string> Syms(int n, const char* prefix = "S")
{
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(prefix + std::to_string(i));
    return out;
}

} // namespace

TEST(TopTenKeys, KeysTitlesAndObjects)
{
    const std::string names[5] = {"Most Active", "Net Up", "Net Down", "Pct Up", "Pct Down"};
    struct Case {
        int kind, market;
        const char* key;
        const char* title;
        const char* object;
    } cases[] = {
        {0, 7, ">ACT", "(US Most Active)", "-QUOTES-"},
        {2, 3, ">NCDTE", "(CANADA Net Down)", "-QUOTES.TO-"},
        {4, 1, ">PCDBR", "(BRAZIL Pct Down)", "-QUOTES.BR-"},
        {1, -1, "", "Net Up", "-QUOTES-"},
        {7, 7, "", "(US )", "-QUOTES-"},
    };
    for (const Case& c : cases) {
        const TopTenList l = BuildListKey(c.kind, c.market, names);
        EXPECT_EQ(l.Key, c.key) << c.kind << "/" << c.market;
        EXPECT_EQ(l.Title, c.title);
        EXPECT_EQ(TopTenObject(l.Key), c.object);
    }
    EXPECT_EQ(TopTenMarketOfName("CANADA"), 3);
    EXPECT_EQ(TopTenMarketOfName(""), -1);
}

TEST_F(TopTenTest, ReplyFillsRowsInRankOrderOnceEach)
{
    std::vector<std::string> reply = Syms(25);
    reply.insert(reply.begin() + 1, "S0"); // a symbol twice takes one row
    const auto subscribe = ranking.OnReply(reply);
    ASSERT_EQ(subscribe.size(), 20u);
    EXPECT_EQ(subscribe.front(), "S0");
    EXPECT_EQ(subscribe[1], "S1");
    EXPECT_EQ(RowSymbols(), subscribe);
}

TEST_F(TopTenTest, ReRankingMovesRowsAndSubscribesOnlyNewSymbols)
{
    ranking.OnReply({"A", "B", "C", "D"});
    list.Row(2)->SetText(CSwRow::tLast, "12.00"); // C's row has its quote texts
    // Only a new order: nothing subscribed or cancelled, C keeps its texts at its new place.
    auto c = ranking.OnUpdate({"C", "A", "B", "D"});
    EXPECT_TRUE(c.Subscribe.empty());
    EXPECT_TRUE(c.Cancel.empty());
    EXPECT_EQ(RowSymbols()[0], "C");
    EXPECT_EQ(list.Row(0)->GetText(CSwRow::tLast), "12.00");
    EXPECT_EQ(list.Row(0)->RowIndex, 0);
    // One new symbol: exactly the dropped one cancelled and the new one subscribed, its row empty.
    list.Row(1)->SetText(CSwRow::tLast, "9.00"); // A, about to leave
    c = ranking.OnUpdate({"C", "E", "B", "D"});
    EXPECT_EQ(c.Cancel, std::vector<std::string>{"A"});
    EXPECT_EQ(c.Subscribe, std::vector<std::string>{"E"});
    EXPECT_EQ(RowSymbols()[1], "E");
    EXPECT_TRUE(list.Row(1)->GetText(CSwRow::tLast).empty()) << "a new symbol's row starts empty";
    // The new symbol arrives where a still-listed symbol sits: a freed row further down moves up.
    c = ranking.OnUpdate({"C", "F", "E", "D"});
    EXPECT_EQ(c.Cancel, std::vector<std::string>{"B"});
    const std::vector<std::string> rows = RowSymbols();
    EXPECT_EQ((std::vector<std::string>(rows.begin(), rows.begin() + 4)), (std::vector<std::string>{"C", "F", "E", "D"}));
    for (int i = 0; i < list.Count(); ++i)
        EXPECT_EQ(list.Row(i)->RowIndex, i);
}

TEST_F(TopTenTest, AShorterRankingEmptiesTheRowsPastIt)
{
    ranking.OnReply(Syms(20));
    const auto c = ranking.OnUpdate(Syms(15));
    EXPECT_EQ(c.Cancel.size(), 5u) << "the five dropped symbols' quotes are cancelled";
    EXPECT_EQ(RowSymbols()[14], "S14");
    for (int i = 15; i < 20; ++i)
        EXPECT_TRUE(RowSymbols()[static_cast<std::size_t>(i)].empty()) << i;
    EXPECT_EQ(ranking.Reset().size(), 15u);
    EXPECT_TRUE(RowSymbols().front().empty());
}

TEST(TopTenSettingsRules, ChecksDurationAndDecimals)
{
    struct Case {
        int type, finite, duration, dblClk, message;
    } cases[] = {
        {1, -1, 0, 0, 0},     // no highlighting: the finite choice is not checked
        {3, -1, 0, 0, 6256},  // a highlight without a finite choice
        {2, 1, 0, 0, 6258},   // finite marks need a duration of at least 1
        {2, 1, 1, 0, 0},
        {3, 0, 0, -1, 6259},  // no double-click action
    };
    for (const Case& c : cases)
        EXPECT_EQ(TopTenCheckSettings(c.type, c.finite, c.duration, c.dblClk), c.message) << c.type << c.finite << c.duration;
    EXPECT_EQ(TopTenShownDuration(0), 0);
    EXPECT_EQ(TopTenShownDuration(2), 1) << "1 in the box is stored as 2";
    EXPECT_EQ(TopTenDecimals(3, 2), 5);
    EXPECT_EQ(TopTenDecimals(5, 8), 6) << "never above 6";
    EXPECT_EQ(TopTenDecimals(5, 2), 2);
}

// The top ten's columns 17 and 18: the last-trade text, and a cell coloured by the row's own last
// tick while last highlighting runs; a stock watch keeps its imbalance and average volume there.
TEST(TopTenCells, LastTradeAndTheRowsOwnLastTick)
{
    using namespace tvl::quotelists;
    CQuoteInfo q;
    q.Sym = "IBM";
    q.LastPrice = 101;
    q.LastTick = 'U';
    CSwRow r;
    r.Symbol = r.SymbolKey = "IBM";
    r.Quote = &q;
    r.SetText(CSwRow::tLastTrade, "100  101.00");
    r.PrevLastTick = 'D';
    CSwSettings s;
    s.HiliteType = 3;
    s.Hilite = 3;
    s.HiliteLast = true;
    s.TopTenCells = true;
    EXPECT_EQ(SwCellText(r, 17, s), "100  101.00");
    EXPECT_EQ(SwCellText(r, 18, s), "");
    EXPECT_EQ(SwCellColours(r, 17, s.FirstColor, s).Text, s.PosColor) << "17 by the record's last tick";
    EXPECT_EQ(SwCellColours(r, 18, s.FirstColor, s).Text, s.NegColor) << "18 by the row's own last tick";
    s.FiniteHilite = true; // and no countdown running
    EXPECT_EQ(SwCellColours(r, 18, s.FirstColor, s).Text, s.TextColor);
    s.TopTenCells = false;
    EXPECT_EQ(SwCellText(r, 17, s), "") << "the stock watch's column 17 is the imbalance (none here)";
}
