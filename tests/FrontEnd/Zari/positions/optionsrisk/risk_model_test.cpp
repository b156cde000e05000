// Tests of the options risk rules: one row per underlying and account, money texts without cents,
// colours, a missing quote, the comparator, totals with include-hidden, and the hedge marks.
#include "FrontEnd/Zari/positions/optionsrisk/RiskModel.h"

#include <gtest/gtest.h>

using namespace tvl::positions;

namespace {

// Makes one position record. The caller owns it and the model is given a plain pointer, so the
// record has to live as long as the model reads its row.
std::unique_ptr<CItemInfo> Group(const std::string& und, const std::string& acct, int net, double delta,
                                 double gamma = 0, double real = 0)
{
    auto g = std::make_unique<CItemInfo>();
    g->Underlying = und;
    g->Acct = acct;
    g->NetShares = net;
    g->DeltaExposure = delta;
    g->GammaExposure = gamma;
    g->Realised = real;
    return g;
}

// Holds three groups: a long one, a short one and a flat one. Their deltas are -12.6, 40 and 0 and
// their realised amounts 150, -20 and 0; the expected sort orders and totals follow from these.
// The groups are declared before the model and so outlive it.
struct Risk : ::testing::Test {
    std::vector<std::unique_ptr<CItemInfo>> groups;
    CRiskModel m;
    std::vector<CItemInfo*> hedged;
    int broadcasts = 0;
    Risk()
    {
        groups.push_back(Group("IBM", "A1", 300, -12.6, 0.04, 150));
        groups.push_back(Group("IBM", "A2", -100, 40, 0, -20));
        groups.push_back(Group("MSFT", "A1", 0, 0));
        m.findQuote = [](const std::string& u) -> std::optional<RiskQuote> {
            if (u == "IBM")
                return RiskQuote{true, 0.2534, 101.5, -1.25, 'D', 14};
            if (u == "EUR")  // a currency pair: its price format carries five decimals
                return RiskQuote{true, 0.1, 1.08765, 0.00123, 'U', 15};
            // MSFT ends up here, which gives the tests a row that has a group but no quote.
            return std::nullopt;
        };
        m.hedgeNow = [this](CItemInfo& g) { hedged.push_back(&g); };
        m.broadcast = [this] { ++broadcasts; };
        m.hedgePermitted = true;
        Load();
    }
    // Rows are keyed by underlying and account, as in "IBM-A1", and the tests find them by that
    // key. A test that adds a group calls this again to get its row.
    void Load()
    {
        std::vector<std::pair<std::string, CItemInfo*>> map;
        for (auto& g : groups)
            map.emplace_back(g->Underlying + "-" + g->Acct, g.get());
        m.LoadPositions(map);
    }
};

TEST_F(Risk, RowsTextsAndColours)
{
    ASSERT_EQ(m.List().size(), 3u) << "two accounts of one underlying are two rows";
    RiskRow& ibm = *m.Find("IBM-A1");
    EXPECT_EQ(m.GetColumnText(ibm, 0), "IBM");
    EXPECT_EQ(m.GetColumnText(ibm, 1), "A1");
    EXPECT_EQ(m.GetColumnText(ibm, 2), "(13)") << "no cents: -12.6 rounds into parentheses";
    EXPECT_EQ(m.GetColumnText(ibm, 9), "0") << "gamma 0.04 without cents";
    EXPECT_EQ(m.GetColumnText(ibm, 7), "25.34");
    EXPECT_EQ(m.GetColumnText(ibm, 11), "101.50") << "the trader's price decimals";
    EXPECT_EQ(m.GetColumnText(ibm, 12), "-1.25");
    m.display.tickArrows = true;
    // The quote's down tick 'D' turns into a leading minus and a space, which is not the sign of
    // the price.
    EXPECT_EQ(m.GetColumnText(ibm, 11), "- 101.50");
    m.display.priceDecimals = 3;
    EXPECT_EQ(m.GetColumnText(ibm, 11), "- 101.500");
    // Tick arrows are still on here, but the change column takes no prefix: the minus is the sign
    // of -1.25.
    EXPECT_EQ(m.GetColumnText(ibm, 12), "-1.250");
    m.display.priceDecimals = 2;
    m.display.showCents = true;
    EXPECT_EQ(m.GetColumnText(ibm, 2), "(12.60)");

    // Colours are decided per column: the same row is Long in column 0 and Short in column 2,
    // where the delta is -12.6.
    EXPECT_EQ(m.CellColour(ibm, 0), RiskColour::Long);
    EXPECT_EQ(m.CellColour(ibm, 2), RiskColour::Short) << "delta by sign: long or short colour";
    EXPECT_EQ(m.CellColour(ibm, 3), RiskColour::Positive);
    EXPECT_EQ(m.CellColour(ibm, 12), RiskColour::Negative);
    m.display.wholeRow = true;
    m.display.wholeRowRule = 1;
    // The same cell was Positive a moment ago for its realised 150. With the whole-row rule on,
    // the down tick overrides the cell's own value.
    EXPECT_EQ(m.CellColour(ibm, 3), RiskColour::Negative) << "whole row by the down tick";

    RiskRow& msft = *m.Find("MSFT-A1");
    EXPECT_EQ(m.GetColumnText(msft, 7), "") << "no quote record: empty";
    EXPECT_EQ(m.CompareRows(msft, ibm, 7, true), 0) << "and equal to every row";
    EXPECT_EQ(m.CellColour(msft, 0), RiskColour::Text);
}

// Two columns of one row use different decimals: the change 0.00123 keeps the five of its quote,
// while 1.08765 is rounded to the two of the display settings.
TEST_F(Risk, TheUnderlyingsChangeTakesItsQuotesOwnDecimals)
{
    groups.push_back(Group("EUR", "A1", 1000, 0));
    Load();
    RiskRow& eur = *m.Find("EUR-A1");
    EXPECT_EQ(m.GetColumnText(eur, 12), "0.00123");
    EXPECT_EQ(m.GetColumnText(eur, 11), "1.09") << "the last price in the trader's decimals";
}

TEST_F(Risk, SortAndTotals)
{
    // Ascending by delta gives -12.6, 0, 40.
    m.SortRows(2, true);
    ASSERT_EQ(m.List().size(), 3u);
    EXPECT_EQ(m.List()[0]->key, "IBM-A1");
    EXPECT_EQ(m.List()[2]->key, "IBM-A2");
    // Choosing the column that already sorts turns the direction round, so 40 now comes first.
    m.SortByColumn(2);
    EXPECT_FALSE(m.SortAscending());
    EXPECT_EQ(m.List()[0]->key, "IBM-A2");
    m.SortRows(1, true);
    // Only the last place is checked, because the two A1 rows tie on account.
    EXPECT_EQ(m.List()[2]->key, "IBM-A2");

    m.ComputeTotals();
    // -12.6 + 40 + 0 = 27.4, and for the realised column 150 - 20 + 0 = 130.
    EXPECT_DOUBLE_EQ(m.Totals().DeltaExposure, 27.4);
    EXPECT_EQ(m.GetTotalText(3), "130");
    EXPECT_EQ(m.GetTotalText(0), "");
    m.display.totalCols = {2};
    EXPECT_EQ(m.GetTotalText(3), "") << "only the totalled columns";

    // Hidden rows count in the totals with include-hidden only when flat.
    m.Find("IBM-A2")->hidden = true;
    m.Find("MSFT-A1")->hidden = true;
    // The flat hidden row gets an amount of its own so that it shows in the sum: 150 + 7 = 157.
    // Had the hidden short row counted as well, the total would be 137.
    groups[2]->Realised = 7;
    m.display.includeHidden = true;
    // The totals are read below without another ComputeTotals call, so rebuilding the list has to
    // bring them up to date.
    m.RebuildList();
    EXPECT_EQ(m.List().size(), 1u);
    EXPECT_DOUBLE_EQ(m.Totals().Realised, 157);
    EXPECT_EQ(m.GroupCount(), 3u) << "the count holds hidden rows too";
}

TEST_F(Risk, HedgeMarks)
{
    RiskRow& ibm = *m.Find("IBM-A1");
    // The fixture permits hedging, so manager mode alone causes this refusal; the next step swaps
    // the two to test the permission by itself.
    m.managerMode = true;
    EXPECT_FALSE(m.ClickHedge(ibm));
    m.managerMode = false;
    m.hedgePermitted = false;
    EXPECT_FALSE(m.ClickHedge(ibm));
    EXPECT_FALSE(ibm.group->AutoHedge);
    EXPECT_TRUE(hedged.empty());
    EXPECT_EQ(broadcasts, 0);

    m.hedgePermitted = true;
    EXPECT_TRUE(m.ClickHedge(ibm));
    EXPECT_TRUE(ibm.group->AutoHedge);
    ASSERT_EQ(hedged.size(), 1u) << "a new mark hedges at once";
    EXPECT_EQ(broadcasts, 1);
    EXPECT_TRUE(m.ClickHedge(ibm));
    EXPECT_EQ(hedged.size(), 1u) << "clearing sends nothing";

    // IBM-A1 was unmarked just before, so all three rows are newly marked: 1 earlier hedge + 3 =
    // 4.
    EXPECT_TRUE(m.ClickTotalsHedge());
    for (const RiskRow* r : m.List())
        EXPECT_TRUE(r->group->AutoHedge);
    EXPECT_EQ(hedged.size(), 4u);
    // With every row already marked, the same click clears them all.
    EXPECT_TRUE(m.ClickTotalsHedge());
    for (const RiskRow* r : m.List())
        EXPECT_FALSE(r->group->AutoHedge);
}

// Detaching keeps the rows and their keys but drops their records, so a row can still be found and
// drawn. A new record under an old key then takes that row's place, leaving three rows and not
// four.
TEST_F(Risk, ReplacedAndDetachedRows)
{
    m.DetachGroups();
    EXPECT_EQ(m.GetColumnText(*m.Find("IBM-A1"), 0), "") << "a detached row shows empty cells";
    auto fresh = Group("IBM", "A1", 10, 1);
    m.AddGroupRow("IBM-A1", fresh.get());
    EXPECT_EQ(m.List().size(), 3u) << "the replaced row left the list";
    EXPECT_EQ(m.GetColumnText(*m.Find("IBM-A1"), 0), "IBM");
}

TEST(RiskCommands, IdleCommandsAreDisabled)
{
    for (int id : {33121, 33122, 33124, 33126, 33128, 33173, 33188, 33191, 33196, 33200})
        EXPECT_FALSE(CRiskModel::IsCommandEnabled(id)) << id;
    // One enabled id is checked too; otherwise a function that refused everything would pass.
    EXPECT_TRUE(CRiskModel::IsCommandEnabled(33202));
}

} // namespace
