// The spread pane's rows on three fixture spreads: flips, leg limits, expanding, the symbol filter,
// open/close defaults and which price fields are enabled.
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadEdits.h"
#include "tests/FrontEnd/Zari/optchain/ChainFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace tvl::optchain;

// The tests steer the spread model through these fields: position, account flags, option root and
// decimals. An account missing from the map has flags 0, and an empty root leaves strikes
// unmarked. Leg quote requests are recorded as symbol, @ and source, so a test can check what was
// asked for.
struct FakeSpreadHost : IOcSpreadHost {
    long long qty = 0;
    std::vector<std::string> requested;
    std::map<std::string, int> flags2; // by account
    std::string root;                  // every series' option root
    std::string SeriesRoot(const std::string&) const override { return root; }
    int decimals = 2;
    int PriceDecimals() const override { return decimals; }
    long long PositionQty(const std::string&, const std::string&, char) override { return qty; }
    int AccountFlags2(const std::string& acct) const override
    {
        const auto it = flags2.find(acct);
        return it == flags2.end() ? 0 : it->second;
    }
    void RequestLegQuote(const std::string& s, const std::string& src) override { requested.push_back(s + "@" + src); }
};

struct SpreadRows : ::testing::Test {
    octest::FakeChainHost chain;
    FakeSpreadHost host;
    // The model is built from host, so host has to be declared before it: members are initialised
    // in the order of their declaration.
    COcSpreadModel model{host};
    std::vector<CSwRow> entries;

    void SetUp() override
    {
        // The legs receive pointers into this vector, so it gets its full size once, before the
        // first spread is made; growing it later could move the entries and leave those pointers
        // dangling.
        entries.resize(3);
        const char* syms[] = {"ABC 260220C00045000", "ABC 260220C00050000", "XYZ 260220P00020000"};
        double strikes[] = {45, 50, 20};
        for (int i = 0; i < 3; ++i) {
            chain.AddSeries("20260220", i == 2 ? 'P' : 'C', strikes[i], 1.0, i == 2 ? "XYZ" : "ABC");
            entries[static_cast<std::size_t>(i)].SymbolKey = std::string(syms[i]) + ".O";
            entries[static_cast<std::size_t>(i)].Quote = chain.FindQuote(entries[static_cast<std::size_t>(i)].SymbolKey);
            entries[static_cast<std::size_t>(i)].Quote->SetUnderlying(i == 2 ? "XYZ" : "ABC");
        }
        // A buy vertical on ABC, a sell vertical on ABC, a custom one on XYZ.
        MakeSpread(40913, {0, 1});
        MakeSpread(40924, {0, 1});
        MakeSpread(40936, {2});
    }
    // The order matters: the spread row gives the index, the legs row makes room for the legs, and
    // AddLeg then fills them. Leg 0 buys and later legs sell whatever the type, which the flip and
    // open/close tests rely on.
    int MakeSpread(int type, std::vector<int> legs)
    {
        const int s = model.AddSpreadRow(type);
        model.AddLegsRow(s, static_cast<int>(legs.size()), false, false);
        for (std::size_t i = 0; i < legs.size(); ++i) {
            COcSpreadModel::LegArgs a;
            a.Buy = i == 0;
            a.Entry = &entries[static_cast<std::size_t>(legs[i])];
            a.OpenCloseEditable = true;
            model.AddLeg(s, static_cast<int>(i), a);
        }
        return s;
    }
};

// The strike text is written when the leg is added, so each root is tried on a newly made spread.
// The first spread dates from SetUp, when the root was still empty, and shows the plain strike.
TEST_F(SpreadRows, AdjustedSeriesLegShowsItsRootAfterTheStrikeLikeTheStrikeChoices)
{
    EXPECT_EQ(model.Spread(0).Legs[0].Strike, "45.00");
    host.root = "ABC"; // the underlying's own root: no mark
    EXPECT_EQ(model.Spread(MakeSpread(40913, {0, 1})).Legs[1].Strike, "50.00");
    host.root = "ABC1";
    EXPECT_EQ(model.Spread(MakeSpread(40913, {0, 1})).Legs[0].Strike, "45.00 (ABC1)");
}

TEST_F(SpreadRows, NewLegShowsItsBidAndAskWithTheDefaultDecimals)
{
    // The prices and the decimals have to be set before the spread is made, as the texts are
    // formed while its legs are added. With 4 decimals 1.5 becomes 1.5000.
    entries[0].Quote->BidPrice = 1.2345;
    entries[0].Quote->AskPrice = 1.5;
    host.decimals = 4;
    const COcLeg& l = model.Spread(MakeSpread(40913, {0, 1})).Legs[0];
    EXPECT_EQ(l.BidText, "1.2345");
    EXPECT_EQ(l.AskText, "1.5000");
}

// A flip swaps the type with its counterpart, here 40913 with 40924, and turns the side of the
// spread and of each leg. A type without a counterpart, such as 1, comes back unchanged and has
// the letter ?.
TEST_F(SpreadRows, FlippingTwiceRestoresSideTypeLegsAndColours)
{
    const COcSpread before{model.Spread(0).Type, model.Spread(0).Side};
    const int leg0 = model.Spread(0).Legs[0].Side;
    const Colour c0 = model.Spread(0).Legs[0].SideColour;
    model.FlipSpread(0);
    EXPECT_EQ(model.Spread(0).Type, 40924);
    EXPECT_EQ(model.Spread(0).Side, kSellText);
    EXPECT_EQ(model.Spread(0).Legs[0].Side, kSellText);
    EXPECT_EQ(model.Spread(0).Legs[1].Side, kBuyText);
    model.FlipSpread(0);
    EXPECT_EQ(model.Spread(0).Type, before.Type);
    EXPECT_EQ(model.Spread(0).Side, before.Side);
    EXPECT_EQ(model.Spread(0).Legs[0].Side, leg0);
    EXPECT_EQ(model.Spread(0).Legs[0].SideColour, c0);
    EXPECT_EQ(COcSpreadModel::GetSpreadTypeLetter(40913), 'K');
    EXPECT_EQ(COcSpreadModel::GetSpreadTypeLetter(1), '?');
    EXPECT_EQ(COcSpreadModel::FlipSpreadType(1), 1);
}

// Option legs and the stock leg are counted apart, so a grid with twelve options is full for
// options yet still takes one stock leg. The same entry fills all twelve, which shows that
// repeated series are not refused.
TEST_F(SpreadRows, ALegsGridTakesTwelveOptionLegsAndOneStockLeg)
{
    const int s = model.AddSpreadRow(40936);
    model.AddLegsRow(s, 0, false, false);
    for (int i = 0; i < 12; ++i) {
        ASSERT_TRUE(model.CanAddLeg(s, false)) << i;
        const int leg = model.AddLegRow(s, false, false);
        COcSpreadModel::LegArgs a;
        a.Entry = &entries[0];
        model.AddLeg(s, leg, a);
    }
    EXPECT_FALSE(model.CanAddLeg(s, false));
    EXPECT_TRUE(model.CanAddLeg(s, true));
    const int stock = model.AddLegRow(s, true, true);
    COcSpreadModel::LegArgs a;
    a.Symbol = "ABC";
    model.AddLeg(s, stock, a);
    EXPECT_FALSE(model.CanAddLeg(s, true));
    // A locked stock leg is grey and gets its snapshot asked for.
    EXPECT_EQ(model.Spread(s).Legs.back().SideColour, Rgb(96, 96, 96));
    EXPECT_EQ(host.requested.back(), "ABC@*");
}

// Row 0 is the heading, and each spread then has two rows: its own and its legs grid. The grid is
// one line taller than its leg count, so at height 20 two legs need 60 and one leg 40. A row is
// hidden by height 0 and never removed, so the row numbers stay valid under the filter.
TEST_F(SpreadRows, ExpandCollapseAndTheSymbolFilterSetTheRowHeights)
{
    const int h = 20;
    EXPECT_EQ(model.RowHeights(h), (std::vector<int>{28, 20, 60, 20, 60, 20, 40}));
    model.ToggleLegs(1);
    EXPECT_EQ(model.RowHeights(h)[4], 0);
    model.ApplySymbolFilter("XYZ", true);
    EXPECT_EQ(model.RowHeights(h), (std::vector<int>{28, 0, 0, 0, 0, 20, 40}));
    model.ApplySymbolFilter("", true); // no chain symbol: every spread shows
    // The second spread was collapsed before the filter was applied, and its legs row is still 0
    // after the filter lets it show again.
    EXPECT_EQ(model.RowHeights(h), (std::vector<int>{28, 20, 60, 20, 0, 20, 40}));
    EXPECT_EQ(COcSpreadModel::SpreadOfRow(3), 1);
    EXPECT_EQ(COcSpreadModel::SpreadOfRow(4), 1);
    EXPECT_TRUE(model.UsesSymbol("ABC 260220C00045000.O"));
    EXPECT_FALSE(model.UsesSymbol("ABC 260220P00045000.O"));
}

// Leg 0 buys and leg 1 sells. A buy closes only against a short position and a sell only against a
// long one, so at -5 the buy closes, at 5 the sell does, and with no position both open.
TEST_F(SpreadRows, OpenCloseDefaultsFollowThePosition)
{
    struct Case {
        long long qty;
        int buyLeg, sellLeg;
    };
    for (const Case& c : {Case{0, kOpenText, kOpenText}, Case{-5, kCloseText, kOpenText}, Case{5, kOpenText, kCloseText}}) {
        host.qty = c.qty;
        EXPECT_EQ(model.GetDefaultOpenClose(0, 0, ""), c.buyLeg) << c.qty;
        EXPECT_EQ(model.GetDefaultOpenClose(0, 1, ""), c.sellLeg) << c.qty;
    }
}

// Open/close is offered only in an account that lets the trader choose it; changing the account, the
// side or the position gives the legs their defaults again.
TEST_F(SpreadRows, AccountEditsFlipsAndPositionsRecheckOpenClose)
{
    // Flag 0x200 is what offers the choice: CASH lacks it, so its legs are not editable and their
    // open/close goes back to 0.
    host.flags2 = {{"CASH", 0x100}, {"MARGIN", 0x200 | 0x1}};
    host.qty = 5;
    auto cells = [this] {
        std::vector<std::pair<bool, int>> out;
        for (const COcLeg& l : model.Spread(0).Legs)
            out.push_back({l.OpenCloseEditable, l.OpenClose});
        return out;
    };
    using Cells = std::vector<std::pair<bool, int>>;
    ASSERT_TRUE(spreads::ApplySpreadEdit(model, 0, spreads::kColAccount, "CASH", ','));
    EXPECT_EQ(cells(), (Cells{{false, 0}, {false, 0}}));
    ASSERT_TRUE(spreads::ApplySpreadEdit(model, 0, spreads::kColAccount, "MARGIN", ','));
    EXPECT_EQ(cells(), (Cells{{true, kOpenText}, {true, kCloseText}})) << "long 5: the sell leg closes";
    model.FlipSpread(0);
    EXPECT_EQ(cells(), (Cells{{true, kCloseText}, {true, kOpenText}}));
    // Changing the host's quantity does not reach the legs by itself. They are checked again only
    // when the model hears of a change in the spread's own account.
    host.qty = -5;
    model.OnAccountChanged("CASH"); // another account's update leaves the spread alone
    EXPECT_EQ(cells(), (Cells{{true, kCloseText}, {true, kOpenText}}));
    model.OnAccountChanged("MARGIN");
    // After the flip leg 0 sells and leg 1 buys, so with a short position of 5 it is now the
    // second leg that closes.
    EXPECT_EQ(cells(), (Cells{{true, kOpenText}, {true, kCloseText}}));
    // The side edited in the leg's cell.
    ASSERT_TRUE(spreads::ApplyLegEdit(model, 0, 0, spreads::kLegColSide, "Buy", kBuyText));
    EXPECT_EQ(cells()[0], (std::pair<bool, int>{true, kCloseText}));
    ASSERT_TRUE(spreads::ApplySpreadEdit(model, 0, spreads::kColAccount, "UNKNOWN", ','));
    EXPECT_EQ(cells(), (Cells{{false, 0}, {false, 0}}));
}

TEST_F(SpreadRows, ALoadedOpenCloseStaysOnlyWithKeepOc)
{
    host.flags2 = {{"MARGIN", 0x200}};
    // The account is set directly and not through an edit, because an edit would give the legs
    // their defaults before the loaded values could be tested.
    model.Spread(0).Account = "MARGIN";
    for (COcLeg& l : model.Spread(0).Legs) {
        l.OpenClose = kCloseText;
        l.OpenCloseGiven = true;
    }
    model.UpdateLoadedOpenClose(true);
    EXPECT_EQ(model.Spread(0).Legs[0].OpenClose, kCloseText);
    model.UpdateLoadedOpenClose(false);
    EXPECT_EQ(model.Spread(0).Legs[0].OpenClose, kOpenText) << "no position: the default";
    EXPECT_EQ(model.Spread(1).Legs[0].OpenClose, 0) << "a spread without an account offers none";
}

// A numeric price enables the qualifier and MKT does not; the stop field also needs the stop limit
// qualifier. Clearing the price empties the qualifier and the stop price as well, so no value
// stays behind in a disabled field.
TEST_F(SpreadRows, ThePriceEnablesTheQualifierAndStopLimitTheStop)
{
    model.SetPrice(0, "MKT");
    EXPECT_FALSE(model.Spread(0).QualifierEnabled);
    model.SetPrice(0, "1.25");
    EXPECT_TRUE(model.Spread(0).QualifierEnabled);
    EXPECT_FALSE(model.Spread(0).StopEnabled);
    model.SetQualifier(0, "Stop Limit", kStopLimitText);
    EXPECT_TRUE(model.Spread(0).StopEnabled);
    model.Spread(0).StopPrice = "1.00";
    model.SetPrice(0, "");
    EXPECT_FALSE(model.Spread(0).QualifierEnabled);
    EXPECT_TRUE(model.Spread(0).Qualifier.empty());
    EXPECT_TRUE(model.Spread(0).StopPrice.empty());
}

} // namespace
