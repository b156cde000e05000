// The spread pane's context commands: what the clicked spread and leg enable, the leg limits of
// added legs, deleting a leg of a CUSTOM spread, locking a stock leg, the new-spread dialog's
// checks and the cell edits.
#include "FrontEnd/Zari/optchain/spreads/OcCustomSpreadRules.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadChoices.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadCommands.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadEdits.h"
#include "tests/FrontEnd/Zari/optchain/spreads/SpreadLegs.h"

#include <gtest/gtest.h>

namespace {

using namespace tvl::optchain;
using namespace tvl::optchain::spreads;

// Runs the pane's commands and cell edits directly on a model, without a window. The fixture holds
// two spreads, a CUSTOM one with two calls and stock and a covered call, and the tests compare
// what each of them allows. Commands and edits report through their result whether they were
// taken, and the tests then read the legs and flags in the model. The dialog's checks need no
// model, and the choice lists are built from permits alone.
struct CmdNoPositions : IOcSpreadHost {
    long long PositionQty(const std::string&, const std::string&, char) override { return 0; }
    void RequestLegQuote(const std::string&, const std::string&) override {}
};

struct SpreadCommands : ::testing::Test {
    CmdNoPositions host;
    COcSpreadModel model{host};
    octest::SpreadMaker maker;
    int custom = -1, covered = -1;
    void SetUp() override
    {
        octest::LegSpec call, stock;
        stock.stock = true;
        // In a new model these rows get the indexes 0 and 1, which the click cases below write as
        // plain numbers. Each row is added first and then replaced whole by the made spread.
        custom = model.AddSpreadRow(40936);
        model.Spread(custom) = maker.Make(40936, {call, call, stock});
        covered = model.AddSpreadRow(40908);
        model.Spread(covered) = maker.Make(40908, {call, stock});
    }
};

TEST_F(SpreadCommands, EnablingFollowsTheClickedSpreadAndLeg)
{
    // A click is a spread and a leg, with -1 for no leg; the empty click hits no spread. So {0, 2}
    // is the stock leg of the CUSTOM spread and {1, 1} that of the covered call.
    struct Case {
        unsigned id;
        SpreadClick click;
        std::uint32_t ent;
        bool enabled;
    } cases[] = {
        {ID_SPREAD_LOAD, {}, 0x8000, true},      {ID_SPREAD_SAVE, {}, 0x10000, false},
        {ID_DELETE_SPREAD, {}, 0, false},         {ID_DELETE_SPREAD, {1, -1}, 0, true},
        {ID_ADD_OPTION_LEG, {0, -1}, 0, true},    {ID_ADD_OPTION_LEG, {1, -1}, 0, false}, // not CUSTOM
        {ID_ADD_STOCK_LEG, {0, -1}, 0, false},    // it has its stock leg
        {ID_LOCK_STOCK_LEG, {0, 2}, 0, true},     {ID_LOCK_STOCK_LEG, {0, 0}, 0, false}, // an option leg
        {ID_LOCK_STOCK_LEG, {1, 1}, 0, false},    // a covered call keeps its stock leg
        {ID_DELETE_LEG, {0, 1}, 0, true},         {ID_DELETE_LEG, {1, 0}, 0, false},
        {ID_DELETE_LEG, {0, -1}, 0, false},       {ID_DELETE_ALL, {}, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpreadCommandEnabled(model, c.click, c.ent, c.id), c.enabled)
            << c.id << " spread " << c.click.Spread << " leg " << c.click.Leg;
    // The same empty click enabled this command above, so it depends on there being spreads and
    // not on the click.
    COcSpreadModel empty(host);
    EXPECT_FALSE(SpreadCommandEnabled(empty, {}, 0, ID_DELETE_ALL));
}

TEST_F(SpreadCommands, LegsAreAddedWithinTheLimitsAndOneAlwaysStays)
{
    // Option legs go above the stock leg, up to twelve.
    for (int i = 2; i < kMaxOptionLegs; ++i)
        ASSERT_EQ(AddOptionLeg(model, custom), i);
    // The spread began with two options, so ten adds gave the indexes 2 to 11 and pushed the stock
    // leg from 2 to 12. The thirteenth option is refused with -1.
    EXPECT_EQ(AddOptionLeg(model, custom), -1);
    EXPECT_TRUE(model.Spread(custom).Legs.back().Stock);
    EXPECT_FALSE(SpreadCommandEnabled(model, {custom, -1}, 0, ID_ADD_OPTION_LEG));
    // The spread still has its stock leg, and a second one is refused.
    EXPECT_EQ(AddStockLeg(model, custom, nullptr), -1);

    // Takes the first leg each time, so the stock leg at the end is the one that remains.
    while (model.Spread(custom).Legs.size() > 1)
        ASSERT_TRUE(DeleteLeg(model, custom, 0));
    EXPECT_FALSE(DeleteLeg(model, custom, 0)) << "the last leg stays";
    EXPECT_FALSE(DeleteLeg(model, covered, 0)) << "only CUSTOM spreads lose legs";

    // A stock leg on the chain's underlying takes its row; on another symbol only the symbol.
    const int s = model.AddSpreadRow(40936);
    model.Spread(s) = maker.Make(40936, {octest::LegSpec{}});
    CSwRow under;
    under.Symbol = "XYZ";
    // Which record this is does not matter, because only the pointer is compared.
    under.Quote = &maker.quotes.front();
    ASSERT_EQ(AddStockLeg(model, s, &under), 1);
    EXPECT_EQ(model.Spread(s).Legs[1].Record->Quote, under.Quote);
    // The spread's underlying is still XYZ, so this row no longer belongs to it. The leg must get
    // the key XYZ and no quote, or it would be priced from another symbol.
    under.Symbol = "ABC";
    // Takes off the stock leg just added, since a spread holds only one.
    model.Spread(s).Legs.pop_back();
    ASSERT_EQ(AddStockLeg(model, s, &under), 1);
    EXPECT_EQ(model.Spread(s).Legs[1].Record->Quote, nullptr);
    EXPECT_EQ(model.Spread(s).Legs[1].Record->SymbolKey, "XYZ");

    EXPECT_TRUE(ToggleStockLock(model, s, 1));
    EXPECT_TRUE(model.Spread(s).Legs[1].Locked);
    // Locking also turns the side cell grey. Leg 0 is an option and cannot be locked.
    EXPECT_EQ(model.Spread(s).Legs[1].SideColour, Rgb(96, 96, 96));
    EXPECT_FALSE(ToggleStockLock(model, s, 0));
}

TEST(CustomSpreadDialog, OkChecksTheNameAndTheLegCount)
{
    EXPECT_EQ(CustomSpreadCaption("VERTICAL"), "VERTICAL SPREAD");
    // Leg counts 1 and 12 are the accepted ends, 0 and 13 the first refused ones. "~" is refused
    // in a name as well as the separator, since it ends a saved record.
    struct Case {
        std::string name;
        int legs;
        CustomSpreadField field;
    } cases[] = {
        {"MINE", 1, CustomSpreadField::None}, {"MINE", 12, CustomSpreadField::None},
        {"  ", 2, CustomSpreadField::Name},   {"A,B", 2, CustomSpreadField::Name},
        {"A~B", 2, CustomSpreadField::Name},  {"MINE", 0, CustomSpreadField::Legs},
        {"MINE", 13, CustomSpreadField::Legs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckCustomSpread(c.name, c.legs, ',').Field, c.field) << c.name << " " << c.legs;
    EXPECT_EQ(CheckCustomSpread("", 2, ',').TextId, 63901);
    EXPECT_EQ(CheckCustomSpread("A;B", 2, ',').Field, CustomSpreadField::None) << "only the list's own separator";
}

TEST_F(SpreadCommands, EditsTakeWhatTheFieldCanHold)
{
    // Blanks around the number are dropped, but the rest must be a whole number above zero: "2x"
    // is refused and not read as 2.
    EXPECT_TRUE(ApplySpreadEdit(model, covered, kColQty, " 5 ", ','));
    EXPECT_EQ(model.Spread(covered).Qty, 5);
    for (const char* bad : {"0", "-2", "2x", ""})
        EXPECT_FALSE(ApplySpreadEdit(model, covered, kColQty, bad, ',')) << bad;
    // The refused edits must leave the last good quantity in place.
    EXPECT_EQ(model.Spread(covered).Qty, 5);
    EXPECT_FALSE(ApplySpreadEdit(model, covered, kColName, "A,B", ',')) << "the name could not be saved";
    EXPECT_FALSE(ApplySpreadEdit(model, covered, kColAccount, "A~", ','));
    EXPECT_FALSE(ApplySpreadEdit(model, covered, 8, "1/2", ',')) << "the bid/ask column is the spread's own";

    // A price enables the qualifier; clearing it empties the qualifier again.
    EXPECT_TRUE(ApplySpreadEdit(model, covered, kColPrice, "1.25", ','));
    EXPECT_TRUE(model.Spread(covered).QualifierEnabled);
    EXPECT_FALSE(ApplySpreadEdit(model, covered, kColQualifier, "STOP LMT", ',')) << "qualifiers come from the list";
    // Qualifiers go through their own call, which takes the id along with the text, because the
    // stop depends on the id.
    EXPECT_TRUE(ApplyQualifierEdit(model, covered, "STOP LMT", kStopLimitText));
    EXPECT_TRUE(model.Spread(covered).StopEnabled) << "the stop limit's id, not its text, enables the stop";
    // The id 0 clears the qualifier, so the text "None" itself is not stored, and the stop is
    // turned off with it.
    EXPECT_TRUE(ApplyQualifierEdit(model, covered, "None", 0));
    EXPECT_TRUE(model.Spread(covered).Qualifier.empty());
    EXPECT_FALSE(model.Spread(covered).StopEnabled);
    // Empties the price again for the next check, which needs a spread without one.
    EXPECT_TRUE(ApplySpreadEdit(model, covered, kColPrice, "", ','));
    EXPECT_FALSE(ApplyQualifierEdit(model, covered, "STOP", 2823)) << "no qualifier without a price";

    // Leg 1 is the stock and leg 0 the call, so the same edit is taken on one and refused on the
    // other.
    EXPECT_TRUE(ApplyLegEdit(model, covered, 1, kLegColSide, "Short", kShortText));
    EXPECT_FALSE(ApplyLegEdit(model, covered, 0, kLegColSide, "Short", kShortText)) << "short sales are for stock";
    EXPECT_FALSE(ApplyLegEdit(model, covered, 0, kLegColOpenClose, "Close", kCloseText)) << "the account does not choose";
    // Written directly to undo the short sale above, so the ratio checks start from a plain buy.
    model.Spread(covered).Legs[1].Side = kBuyText;
    EXPECT_TRUE(ApplyLegEdit(model, covered, 1, kLegColRatio, "100"));
    EXPECT_EQ(model.Spread(covered).Legs[1].Ratio, 100);
    EXPECT_FALSE(ApplyLegEdit(model, covered, 1, kLegColRatio, "0"));
    // Set on the leg itself, because the lock command is not enabled for a covered call's stock
    // leg.
    model.Spread(covered).Legs[1].Locked = true;
    EXPECT_FALSE(ApplyLegEdit(model, covered, 1, kLegColSide, "Sell", kSellText)) << "a locked leg keeps its side";
    EXPECT_FALSE(ApplyLegEdit(model, covered, 1, kLegColRatio, "5"));
}

} // namespace

namespace {

TEST(SpreadChoicesTest, ListsFollowThePermitsAndKeepTheirIds)
{
    using namespace tvl::optchain::spreads;
    // The price and stop filters each refuse a single text, and three choices remain in each list.
    // The accounts hold a blank and a duplicate, which must not reach the list; what remains is
    // sorted.
    SpreadPermits p;
    p.PriceListed = [](const std::string& t) { return t != "MOC"; };
    p.StopListed = [](const std::string& t) { return t != "STOP"; };
    p.TifListed = [](const std::string& t) { return t == "DAY" || t == "IOC" || t == "GTC"; };
    p.Accounts = {"B2", "", "A1", "B2"};
    SpreadChoices c = BuildSpreadChoices(p);
    ASSERT_EQ(c.Prices.size(), 3u);
    // The id belongs to its text, so leaving out another entry must not shift it.
    EXPECT_EQ(c.Prices[2].Id, 2879);
    ASSERT_EQ(c.Qualifiers.size(), 3u);
    EXPECT_EQ(c.Qualifiers[0].Id, tvl::optchain::kStopLimitText);
    EXPECT_EQ(c.Qualifiers.back().Text, "None");
    EXPECT_EQ(c.Tifs, (std::vector<std::string>{"DAY", "GTC", "IOC"}));
    EXPECT_EQ(c.Accounts, (std::vector<std::string>{"A1", "B2"}));
    // The other permits stay as they were, so the empty qualifier list and the lone DAY come from
    // this code. The choices do not follow later changes to the permits and have to be built
    // again.
    p.MarketCode = 'L';
    c = BuildSpreadChoices(p);
    EXPECT_TRUE(c.Qualifiers.empty());
    EXPECT_EQ(c.Tifs, std::vector<std::string>{"DAY"});

    // A saved list's qualifier text finds its id again, so its stop price stays enabled.
    CmdNoPositions host;
    tvl::optchain::COcSpreadModel model(host);
    const int s = model.AddSpreadRow(40913);
    // The price comes first, as a qualifier needs one. Qualifier and stop price are then written
    // directly, as plain texts with no id.
    model.SetPrice(s, "1.40");
    model.Spread(s).Qualifier = "STOP LMT";
    model.Spread(s).StopPrice = "1.45";
    // Default permits still offer STOP LMT, so the text is found and gives its id. The stop price
    // set before must come through unchanged.
    ResolveQualifierIds(model, BuildSpreadChoices(SpreadPermits{}));
    EXPECT_EQ(model.Spread(s).QualifierId, tvl::optchain::kStopLimitText);
    EXPECT_TRUE(model.Spread(s).StopEnabled);
    EXPECT_EQ(model.Spread(s).StopPrice, "1.45");
}

} // namespace
