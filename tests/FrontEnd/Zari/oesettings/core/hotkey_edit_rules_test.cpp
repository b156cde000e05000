// OK checks of the order hotkey editor and the action hotkey dialogs, and the rows they build.
#include "FrontEnd/Zari/oesettings/core/HotkeyEditRules.h"
#include "FrontEnd/Zari/oesettings/core/HotkeyList.h"
#include "tests/FrontEnd/Zari/oesettings/core/FixtureTexts.h"

#include <gtest/gtest.h>

namespace {

// Passes filled-in edit data to the hk checks and looks at the failure they return, which tests as
// true when an input is refused and carries a text id or a fixed text. SetUp loads three rows to
// clash with and fills an order edit that passes as it stands, so a test changes just the fields
// it is about. An accepted order edit becomes the row in out.
class HotkeyEditRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hktest::InstallFixtureTexts();
        // Field 2 is the key, 3 the modifiers and 21 the name, so 112, 76 with modifiers 4, 27 and
        // "Sell F1" are taken.
        list.LoadLines({"24=1~1=11000~2=112~13=4~4=2~21=Sell F1~", "24=1~1=11001~2=76~3=4~13=3~4=20~",
                        "24=1~1=11002~2=27~13=3~4=9~"});
        in.side = "BUY";
        in.symbol = "Current";
        in.quantity = "250";
        in.secondQty = "Default";
        in.limitPrice = "(Bid) + .05";
        in.account = in.tif = in.currency = in.destination = "Default";
        in.key = 0x72;
    }
    CHotkeyList list;
    HkOrderEdit in;
    CHotKeyRow out;
};

TEST_F(HotkeyEditRulesTest, BuildsTheRow)
{
    ASSERT_FALSE(hk::CheckOrderEdit(in, list, nullptr, out));
    EXPECT_EQ(out.Action, 1);
    EXPECT_EQ(out.Quantity, 250);
    EXPECT_EQ(out.SecondQty, -2);
    EXPECT_EQ(out.LimitBase, "(Bid)");
    EXPECT_DOUBLE_EQ(out.LimitOffset, 0.05);
    EXPECT_EQ(out.VirtualKey, 0x72);

    in.quantity = "Half Position";
    ASSERT_FALSE(hk::CheckOrderEdit(in, list, nullptr, out));
    EXPECT_EQ(out.Quantity, -4);
    // Close drops the quantity: the text is still "Half Position", yet the row gets 0 and not -4.
    in.side = "Close";
    ASSERT_FALSE(hk::CheckOrderEdit(in, list, nullptr, out));
    EXPECT_EQ(out.Quantity, 0);
    EXPECT_EQ(out.Action, 7);
}

// The two "(Book)" cases pin the order: both leave the account at Default, but with a strategy set
// 4455 comes before 3544.
TEST_F(HotkeyEditRulesTest, ChecksInTheirOrder)
{
    struct Case {
        const char* what;
        void (*change)(HkOrderEdit&);
        int text;
        const char* fixed;
    } cases[] = {
        {"current price", [](HkOrderEdit& x) { x.limitPrice = "(Current)"; }, 2902, ""},
        {"book with strategy", [](HkOrderEdit& x) { x.destination = "(Book)"; x.strategy = "X"; }, 4455, ""},
        {"book with default account", [](HkOrderEdit& x) { x.destination = "(Book)"; }, 3544, ""},
        {"algo without strategy", [](HkOrderEdit& x) { x.destination = "LIME*"; }, 0, hk::kStrategyRequired},
        {"count 0", [](HkOrderEdit& x) { x.countEnabled = true; x.count = 0; }, 4456, ""},
        {"count 101", [](HkOrderEdit& x) { x.countEnabled = true; x.count = 101; }, 4456, ""},
        {"no key", [](HkOrderEdit& x) { x.key = 0; }, 4643, ""},
        {"key taken", [](HkOrderEdit& x) { x.key = 76; x.modifiers = 4; }, 4458, ""},
        {"name taken", [](HkOrderEdit& x) { x.name = "Sell F1"; }, 4459, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HkOrderEdit e = in;
        c.change(e);
        const HkEditFailure f = hk::CheckOrderEdit(e, list, nullptr, out);
        EXPECT_EQ(f.textId, c.text);
        EXPECT_EQ(f.fixedText, c.fixed);
    }
    // With the Default destination this price was refused with 2902; with SWIPE it passes.
    in.limitPrice = "(Current)";
    in.destination = "SWIPE";
    EXPECT_FALSE(hk::CheckOrderEdit(in, list, nullptr, out));
}

// The row being edited is left out of the taken-name and taken-key checks; with a null row the
// same name gives 4459.
TEST_F(HotkeyEditRulesTest, EditingKeepsItsOwnKeyAndName)
{
    CHotKeyRow& row = list.at(0);
    in.key = 112;
    in.name = "Sell F1";
    CHotKeyRow copy = row;
    EXPECT_FALSE(hk::CheckOrderEdit(in, list, &row, copy));
    EXPECT_EQ(copy.CommandId, 11000);
    EXPECT_EQ(copy.Kind, 4);
}

// The trailing * becomes IsAlgo and is not stored in the destination. The second quantity of 100
// and the step of 0.5 are filled in to show that both are reset to 0.
TEST_F(HotkeyEditRulesTest, AlgoDestinationsStoreTheirMarkAndDropCurrency)
{
    in.destination = "LIME*";
    in.strategy = "vwap";
    in.currency = "USD";
    in.priceStep = "0.5";
    in.secondQty = "100";
    ASSERT_FALSE(hk::CheckOrderEdit(in, list, nullptr, out));
    EXPECT_TRUE(out.IsAlgo);
    EXPECT_EQ(out.Destination, "LIME");
    EXPECT_EQ(out.Strategy, "VWAP");
    EXPECT_EQ(out.Currency, "");
    EXPECT_EQ(out.SecondQty, 0);
    EXPECT_DOUBLE_EQ(out.PriceStep, 0);
    EXPECT_EQ(hk::AlgoStrategies("WEDBUSH").size(), 10u);
    EXPECT_EQ(hk::AlgoStrategies("BAML").front(), "INSTINCT");
    EXPECT_TRUE(hk::AlgoStrategies("ARCA").empty());
}

TEST_F(HotkeyEditRulesTest, ActionDialogChecks)
{
    const CHotKeyRow& action20 = list.at(1);
    EXPECT_EQ(hk::CheckActionEdit(112, 0, "", action20, list, false, -1).textId, 4458);
    EXPECT_FALSE(hk::CheckActionEdit(76, 4, "", action20, list, false, -1)); // its own key again
    EXPECT_FALSE(hk::CheckActionEdit(0, 0, "", action20, list, false, -1));  // no key is allowed
    EXPECT_EQ(hk::CheckActionEdit(76, 4, "Sell F1", action20, list, false, -1).textId, 4459);
    const CHotKeyRow& cancel = list.at(2);
    // 27 is this row's own key, so 4529 is not a clash: it depends on the last two arguments, and
    // 1 in place of -1 lets the key pass.
    EXPECT_EQ(hk::CheckActionEdit(27, 0, "", cancel, list, true, -1).textId, 4529);
    EXPECT_FALSE(hk::CheckActionEdit(27, 0, "", cancel, list, true, 1));
    // The ids keep no fixed offset from the action number: 35 gives 4486, but 50 gives 4500. A
    // note id of 0 means no note.
    EXPECT_EQ(hk::ActionDescriptionId(24), 4653);
    EXPECT_EQ(hk::ActionDescriptionId(35), 4486);
    EXPECT_EQ(hk::ActionDescriptionId(50), 4500);
    EXPECT_EQ(hk::ActionNoteId(53), 4518);
    EXPECT_EQ(hk::ActionNoteId(14), 0);
}

} // namespace
