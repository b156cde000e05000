// The Level 1 window's order settings without a widget: loading, the OK checks in their order,
// what is stored (stop codes, not list positions), the reset and the enabling.
#include "FrontEnd/Zari/level1/core/L1OeSettingsModel.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives the settings model through its whole cycle: LoadFrom copies order options into editable
// fields, Validate reports the first problem as a text id with its control id, and StoreTo writes
// the fields back. This helper builds a model that passes validation, which the check and reset
// tests then alter. The close quantity changes form on the way: options keep one signed number,
// positive for a percentage and negative for a fixed quantity, while the model splits it into
// CloseKind and CloseQty.
CL1OeSettingsModel Loaded()
{
    CL1OrderOptions o;
    o.QtyToOpen = 100;
    o.QtyToClose = 50;
    o.QtyToInc = 100;
    o.FlatPrice = "Flat";
    o.BuyPrice = "(Ask)";
    o.BuyInc = 0.01;
    o.SellPrice = "(Bid)";
    CL1OeSettingsModel m;
    m.LoadFrom(o, false);
    return m;
}

TEST(L1OeSettingsModel, ChecksInOrder)
{
    struct Case {
        const char* name;
        std::function<void(CL1OeSettingsModel&)> change;
        // Both are 0 when the settings pass, as with 1 and 100 percent, the two ends of the
        // allowed range.
        int text, ctrl;
    } cases[] = {
        {"open 0", [](CL1OeSettingsModel& m) { m.OpenQty = 0; }, 2825, 1243},
        {"fixed close 0", [](CL1OeSettingsModel& m) { m.CloseKind = 1; m.CloseQty = 0; }, 2828, 1246},
        {"percent 0", [](CL1OeSettingsModel& m) { m.CloseQty = 0; }, 2827, 1246},
        {"percent 101", [](CL1OeSettingsModel& m) { m.CloseQty = 101; }, 2827, 1246},
        {"percent 100", [](CL1OeSettingsModel& m) { m.CloseQty = 100; }, 0, 0},
        {"percent 1", [](CL1OeSettingsModel& m) { m.CloseQty = 1; }, 0, 0},
        {"add 0", [](CL1OeSettingsModel& m) { m.AddText = "0"; }, 2829, 1245},
        {"add not a number", [](CL1OeSettingsModel& m) { m.AddText = "abc"; }, 2829, 1245},
        {"no action", [](CL1OeSettingsModel& m) { m.ActionText = ""; }, 2830, 1247},
        {"no flat side", [](CL1OeSettingsModel& m) { m.FlatText = " "; }, 2831, 1244},
        {"no buy price", [](CL1OeSettingsModel& m) { m.BuyPriceText = " "; }, 2832, 501},
        {"no sell price", [](CL1OeSettingsModel& m) { m.SellPriceText = ""; }, 2833, 502},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case keeps the single change the only possible reason for the
        // result.
        CL1OeSettingsModel m = Loaded();
        c.change(m);
        const CL1OeSettingsCheck r = m.Validate();
        EXPECT_EQ(r.TextId, c.text);
        EXPECT_EQ(r.CtrlId, c.ctrl);
    }
}

TEST(L1OeSettingsModel, LoadAndStore)
{
    CL1OrderOptions o;
    // Zero is neither a percentage nor a negative fixed quantity. It opens as fixed, so Validate
    // answers 2828 and not the percentage text 2827.
    o.QtyToClose = 0;
    // -1 stands for no limit: it is shown as "Unlimited" and must come back from StoreTo as -1.
    // The negative open quantity below is replaced by 1000.
    o.QtyToInc = -1;
    o.QtyToOpen = -5;
    CL1OeSettingsModel m;
    m.LoadFrom(o, true);
    EXPECT_EQ(m.CloseKind, 1) << "QtyToClose 0 opens as a fixed quantity";
    EXPECT_EQ(m.CloseQty, 0);
    EXPECT_EQ(m.OpenQty, 1000);
    EXPECT_EQ(m.AddText, "Unlimited");
    EXPECT_EQ(m.Validate().TextId, 2828);
    m.CloseQty = 300;
    m.FlatText = "Flat";
    // StoreTo splits this text into the base "(Bid)" and the increment 0.05.
    m.BuyPriceText = "(Bid) + .05";
    m.SellPriceText = "125.5";
    // The entries must be set before StopCodeOf is asked, because the list depends on the market
    // code. Here S-STP moves up to position 1 but keeps stop code 2.
    m.SetStopEntries('L', true);
    EXPECT_EQ(m.StopEntryTexts(), (std::vector<std::string>{"", "S-STP"})) << "no STP with market code L";
    m.BuyStopCode = m.StopCodeOf(1);
    ASSERT_TRUE(m.Validate().Ok());
    CL1OrderOptions out;
    bool update = false;
    m.StoreTo(out, update);
    // A fixed quantity of 300 is stored negated; stored as 300 it would read as a percentage on
    // the next load.
    EXPECT_EQ(out.QtyToClose, -300);
    EXPECT_EQ(out.QtyToInc, -1);
    EXPECT_EQ(out.BuyPrice, "(Bid)");
    EXPECT_DOUBLE_EQ(out.BuyInc, 0.05);
    EXPECT_EQ(out.BuyStp, 2) << "the stop code, not the list position";
    EXPECT_TRUE(update);
}

TEST(L1OeSettingsModel, ResetAndEnabling)
{
    CL1OeSettingsModel m = Loaded();
    // Set only to show that ResetTo clears a field for which the given options supply no value.
    m.ListedBroker = "X";
    CL1OrderOptions g;
    g.QtyToOpen = 500;
    // -200 comes back as CloseKind 1 with CloseQty 200, replacing the 50 percent loaded before.
    g.QtyToClose = -200;
    g.PriceDef = false;
    g.BuyPrice = "MKT";
    m.ResetTo(g);
    EXPECT_EQ(m.OpenQty, 500);
    EXPECT_EQ(m.CloseKind, 1);
    EXPECT_EQ(m.CloseQty, 200);
    EXPECT_EQ(m.DefAcct, "*");
    EXPECT_EQ(m.ListedBroker, "");
    EXPECT_FALSE(m.PriceCombosEnabled());
    EXPECT_FALSE(m.PriceAsNumEnabled());
    EXPECT_FALSE(m.UpdatePriceEnabled());
    m.PriceDef = true;
    // With PriceDef on again, the price text alone decides: a stop needs a formula price with a
    // parenthesis, so "(Ask)" enables it and "MKT" doesn't.
    EXPECT_FALSE(m.StopEnabled(true)) << "MKT has no (";
    m.BuyPriceText = "(Ask)";
    EXPECT_TRUE(m.StopEnabled(true));
    m.PriceAsNum = true;
    EXPECT_TRUE(m.UpdatePriceEnabled());
}

} // namespace
