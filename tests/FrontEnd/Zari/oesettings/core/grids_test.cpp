// The destination grid (hidden 'B' rows, moves over hidden and "*" rows, cell texts and choices)
// and the listing-exchange grid (undeletable rows, duplicates, choices, leaving).
#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/oesettings/core/DestGridModel.h"
#include "FrontEnd/Zari/oesettings/core/ListExchModel.h"
#include "tests/FrontEnd/Zari/oesettings/core/PageTexts.h"

#include <gtest/gtest.h>

namespace {

using oestest::T;

std::unique_ptr<CPropDestItemEx> Dest(const char* name, char instrument, bool inUse = true, char type = 0)
{
    auto d = std::make_unique<CPropDestItemEx>();
    d->Dest = name;
    d->Instrument = instrument;
    d->Switch4 = inUse;
    d->Type = type;
    return d;
}

class GridsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        oestest::InstallPageTexts();
        cache.push_back(Dest("*", 'E'));
        cache.push_back(Dest("ARCA", 'E'));
        cache.push_back(Dest("BOND1", 'B'));
        cache.push_back(Dest("OFF", 'E', false));
        cache.push_back(Dest("NSDQ", 'E'));
        cache.push_back(Dest("CBOE", 'O'));
    }
    DestRecords cache;
};

TEST_F(GridsTest, DestinationRowsVisibilityAndMoves)
{
    CDestGridModel m(cache);
    EXPECT_FALSE(m.Visible(2)); // 'B': never visible, still in the list
    EXPECT_TRUE(m.Visible(3));
    m.Hide = true;
    EXPECT_FALSE(m.Visible(3));
    EXPECT_FALSE(m.Editable(3, 5)); // greyed, read-only
    EXPECT_TRUE(m.Editable(3, 0));
    EXPECT_FALSE(m.CanMoveUp(0)); // "*" never moves
    EXPECT_FALSE(m.CanMoveUp(1)); // only "*" above
    EXPECT_EQ(m.MoveDown(1), 4);  // over the 'B' row and the hidden row
    EXPECT_EQ(m.Record(4).Dest, "ARCA");
    EXPECT_EQ(m.Record(1).Dest, "BOND1");
    EXPECT_EQ(m.MoveUp(4), 3); // back over nothing hidden: NSDQ is right above
    EXPECT_EQ(m.Record(3).Dest, "ARCA");
    const DestRecords out = m.Take();
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(cache[1]->Dest, "ARCA"); // the cache keeps its own records until apply
}

TEST_F(GridsTest, DestinationCellsReadBack)
{
    CDestGridModel m(cache);
    EXPECT_EQ(m.CellText(1, 5), T(3572));
    m.SetCellText(1, 5, "250");
    EXPECT_EQ(m.Record(1).DefMinQty, 250);
    m.SetCellText(1, 5, T(2913));
    EXPECT_EQ(m.Record(1).DefMinQty, -1);
    EXPECT_EQ(m.CellText(1, 5), T(2913));
    EXPECT_EQ(m.CellText(1, 6), T(4449));
    m.SetCellText(1, 8, "Primary");
    EXPECT_EQ(m.Record(1).PegType, 'P');
    m.SetCellText(1, 10, "(Bid) + .05");
    EXPECT_EQ(m.Record(1).PegPriceText, "(Bid)");
    EXPECT_DOUBLE_EQ(m.Record(1).PegPriceOffset, 0.05);
    m.SetCellText(1, 9, "-0.5");
    EXPECT_EQ(m.CellText(1, 9), "-0.5");
    EXPECT_EQ(m.CellText(0, 5), ""); // a "*" row shows columns 1 to 4 only
    m.SetChecked(0, 0, false);
    EXPECT_TRUE(m.Record(0).Switch4);

    const std::vector<CDestGridModel::Account> accts = {{"EQ1", 'E'}, {"OP1", 'O'}};
    EXPECT_EQ(m.Choices(5, 3, accts, 0), (std::vector<std::string>{"EQ1", " ", "*"})); // options take equity accounts
    EXPECT_EQ(m.Choices(0, 3, accts, 0), (std::vector<std::string>{"EQ1", " "}));
    EXPECT_EQ(m.Choices(1, 4, accts, 76), (std::vector<std::string>{" ", "*", "DAY"}));
    EXPECT_EQ(m.Choices(1, 4, accts, 1).size(), 10u);
}

TEST_F(GridsTest, ListingExchangeRows)
{
    ListExchRecords table;
    auto put = [&](const char* exch, char code, const char* dest, const char* cover) {
        auto r = std::make_unique<CListExchInfo>();
        r->ListExch = exch;
        r->Instrument = code;
        r->Dest = dest;
        r->CoverDest = cover;
        const std::string key = r->Key();
        table.Set(key, std::move(r));
    };
    for (char c : {'E', 'F', 'O', 'S'})
        put("*", c, "", "");
    put("N", 'E', "NYSE", "NYSE");
    CListExchModel m(table);
    ASSERT_EQ(m.Rows().size(), 5u);
    EXPECT_EQ(m.Rows()[0].exch, "*");
    EXPECT_FALSE(m.CanDelete(3));
    EXPECT_TRUE(m.CanDelete(4));
    // Sorted by instrument, the N row comes second and a default row fifth: the defaults stay.
    m.Sort(1);
    EXPECT_EQ(m.Rows()[1].exch, "N");
    EXPECT_TRUE(m.CanDelete(1));
    EXPECT_FALSE(m.CanDelete(4));
    m.Sort(0);
    EXPECT_FALSE(m.Editable(0, 0));
    int spread = -1;
    for (int i = 0; i < 4; ++i)
        if (m.Rows()[static_cast<std::size_t>(i)].instrument == "Spread")
            spread = i;
    ASSERT_GE(spread, 0);
    EXPECT_FALSE(m.Editable(spread, 3));
    EXPECT_EQ(m.Choices(spread, cache), (std::vector<std::string>{"CBOE", " "})); // option destinations, no "*"
    EXPECT_EQ(m.Choices(4, cache), (std::vector<std::string>{"ARCA", "OFF", "NSDQ", " ", "*"}));

    EXPECT_TRUE(m.CanAdd());
    m.Add();
    EXPECT_FALSE(m.CanAdd()); // the new row has no name yet
    m.SetExch(5, " n ");
    EXPECT_EQ(m.Rows()[5].exch, " N ");
    EXPECT_TRUE(m.Duplicate(5));
    m.Rows()[5].dest = "ARCA";
    m.Rows()[4].cover = " ";
    ListExchRecords out;
    m.Leave(out);
    ASSERT_EQ(out.size(), 5u); // the first of the two N rows wins
    EXPECT_EQ((*out.Find("N_E"))->Dest, "NYSE");
    EXPECT_EQ((*out.Find("N_E"))->CoverDest, ""); // the blank entry clears the cell
    m.DeleteAll();
    EXPECT_EQ(m.Rows().size(), 4u);
}

} // namespace
