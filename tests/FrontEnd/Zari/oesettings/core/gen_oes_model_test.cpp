// The general order-entry page's rules: quantities to close and add as stored and shown, the
// checks on leaving, the pre-market copy-down, stop codes by station and the write-back.
#include "FrontEnd/Zari/oesettings/core/GenOesModel.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/oesettings/core/FixtureTexts.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

#include <gtest/gtest.h>

namespace {

// Takes the general order-entry page's model through its cycle without a window: load from the
// global settings, change what the page would change, validate, and save back. The fixture fills
// the settings with values that pass every check, so a test breaks only what it is about. Validate
// does more than check, since it also completes empty pre-market prices, so it belongs before
// SaveTo. A failure converts to true and carries the ids of the text, the caption and the control
// to focus.
class GenOesModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The texts come first because the model compares and builds words such as "(Ask)" and
        // "Unlimited" from the language table.
        hktest::InstallFixtureTexts();
        s.QtyToOpen = 500;
        // The sign carries the unit: a negative number means shares, so -1000 loads as 1000 with
        // unit 1, while a positive 30 loads as 30 with unit 0.
        s.QtyToClose = -1000;
        // An increment of -1 is shown as "Unlimited".
        s.QtyToInc = -1;
        s.FlatPrice = "Flat";
        s.BuyPrice = "(Ask)";
        s.SellPrice = "(Bid)";
        s.BuyInc = 0.05;
        s.SellInc = -0.05;
        s.AcctByPos = -1;
        s.TrailAmt = 1;
        s.PriceDef = true;
    }
    // Members are built in the order declared and destroyed in reverse, so the temporary directory
    // is there before the settings and outlives them.
    tvltest::TempWorkDir dir;
    tvltest::FakeSettingsHost host;
    CGlobalSettings s{host};
    CGenOesModel m;
};

TEST_F(GenOesModelTest, QuantityToCloseByUnit)
{
    m.LoadFrom(s);
    EXPECT_EQ(m.QtyToClose, 1000);
    EXPECT_EQ(m.Unit, 1);
    EXPECT_EQ(m.IncText, "Unlimited");
    // The price text joins base and signed offset and drops the zero before the point: 0.05 shows
    // as "+ .05" and -0.05 as "- .05".
    EXPECT_EQ(m.Price[0].text, "(Ask) + .05");
    EXPECT_EQ(m.Price[1].text, "(Bid) - .05");
    EXPECT_FALSE(m.Validate());
    EXPECT_EQ(m.QtyToInc, -1);

    s.QtyToClose = 30;
    s.QtyToInc = 200;
    m.LoadFrom(s);
    EXPECT_EQ(m.QtyToClose, 30);
    EXPECT_EQ(m.Unit, 0);
    EXPECT_EQ(m.IncText, "200");
    // In unit 0 a quantity of 150 is too much, although 1000 passed above in unit 1.
    m.QtyToClose = 150;
    EXPECT_EQ(m.Validate().textId, 2827);
    EXPECT_EQ(m.Validate().focusCtrl, 1246);
}

TEST_F(GenOesModelTest, ChecksInTheirOrder)
{
    struct Case {
        const char* what;
        void (*change)(CGenOesModel&);
        int text, caption, focus;
    } cases[] = {
        {"open 0", [](CGenOesModel& x) { x.QtyToOpen = 0; }, 2825, 4532, 1243},
        {"no unit", [](CGenOesModel& x) { x.Unit = -1; }, 4533, 4532, 1254},
        {"0 shares", [](CGenOesModel& x) { x.QtyToClose = 0; }, 2828, 4532, 1246},
        {"increment 0", [](CGenOesModel& x) { x.IncText = "0"; }, 2829, 4532, 1245},
        {"no close text", [](CGenOesModel& x) { x.CloseText.clear(); }, 2830, 4532, 1247},
        {"no flat price", [](CGenOesModel& x) { x.FlatPrice.clear(); }, 2831, 4532, 1244},
        {"no buy price", [](CGenOesModel& x) { x.Price[0].text = "  "; }, 2832, 4532, 501},
        {"no sell price", [](CGenOesModel& x) { x.Price[1].text.clear(); }, 2833, 4532, 502},
        {"no account", [](CGenOesModel& x) { x.AcctByPosOn = true; }, 4534, 4532, 1277},
        {"trail 0", [](CGenOesModel& x) { x.TrailingAllowed = true; x.TrailAmt = 0; }, 3517, 4535, 1359},
        {"inc < 0", [](CGenOesModel& x) { x.TrailingAllowed = true; x.TrailInc = -1; }, 4536, 4535, 1360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading again restores all valid values, so each case fails for its one change and not
        // for one left by the case before.
        m.LoadFrom(s);
        c.change(m);
        const OesCheckFailure f = m.Validate();
        EXPECT_EQ(f.textId, c.text);
        EXPECT_EQ(f.captionId, c.caption);
        EXPECT_EQ(f.focusCtrl, c.focus);
    }
    m.LoadFrom(s);
    m.TrailingAllowed = false;
    m.TrailAmt = 0; // without the entitlement the trailing values are not checked
    EXPECT_FALSE(m.Validate());
}

TEST_F(GenOesModelTest, EmptyPreMarketPricesCopyTheRegularOnes)
{
    s.BuyStp = 1;
    s.SellStp = 2;
    m.LoadFrom(s);
    // Prices 2 and 3 are the pre-market buy and sell; 0 and 1 are the regular ones they copy from.
    m.Price[2].text.clear();
    m.Price[3].text.clear();
    // The copying happens inside Validate, so the checks below depend on this call. The stop codes
    // follow their prices: 1 for buy and 2 for sell.
    ASSERT_FALSE(m.Validate());
    EXPECT_EQ(m.Price[2].base, "(Ask)");
    EXPECT_DOUBLE_EQ(m.Price[2].offset, 0.05);
    EXPECT_EQ(m.Price[3].base, "(Bid)");
    EXPECT_DOUBLE_EQ(m.Price[3].offset, -0.05);
    EXPECT_EQ(m.StopCode[2], 1);
    EXPECT_EQ(m.StopCode[3], 2);
}

TEST_F(GenOesModelTest, StopCodesKeepTheirMeaningOnEveryStation)
{
    // Every entry listed: index and code agree.
    m.SetStopEntries(1, true);
    EXPECT_EQ(m.StopEntryTexts(), (std::vector<std::string>{"", "STP", "S-STP"}));
    EXPECT_EQ(m.StopIndexOf(1), 1);
    // The first argument is the chosen index and the second the code stored so far, which matters
    // only when nothing is chosen.
    EXPECT_EQ(m.StopCodeOf(2, 0), 2);
    // Market code 76 lists no STP: index 1 is the server stop, and a stored STP stays STP.
    m.SetStopEntries(76, true);
    EXPECT_EQ(m.StopEntryTexts(), (std::vector<std::string>{"", "S-STP"}));
    EXPECT_EQ(m.StopIndexOf(2), 1);
    EXPECT_EQ(m.StopIndexOf(1), -1);
    EXPECT_EQ(m.StopCodeOf(1, 1), 2);
    // Index -1 means that the stored stop is not in the list, so code 1 is kept. Index 0 is the
    // blank entry, a real choice, and clears it to 0.
    EXPECT_EQ(m.StopCodeOf(-1, 1), 1);
    EXPECT_EQ(m.StopCodeOf(0, 1), 0);
    // No server stop.
    m.SetStopEntries(1, false);
    EXPECT_EQ(m.StopIndexOf(2), -1);
    EXPECT_EQ(m.StopIndexOf(0), 0);
}

TEST_F(GenOesModelTest, StopCombosFollowRelativePrices)
{
    m.LoadFrom(s);
    // A fixed price such as 10.50 has no base to follow, so its stop box is off, while "(Ask) +
    // .05" keeps the box of price 0 on.
    m.Price[2].text = "10.50";
    EXPECT_TRUE(m.StopComboEnabled(0));
    EXPECT_FALSE(m.StopComboEnabled(2));
    // With PriceDef off even a relative price does not enable its box.
    m.PriceDef = false;
    EXPECT_FALSE(m.StopComboEnabled(0));
}

TEST_F(GenOesModelTest, DefaultsAndWriteBack)
{
    m.LoadFrom(s);
    m.SetDefaults();
    ASSERT_FALSE(m.Validate());
    // The increment was unlimited (-1) in the fixture, so 1000 shows that the defaults replaced
    // it.
    EXPECT_EQ(m.QtyToInc, 1000);
    m.SaveTo(s);
    // Saving turns 1000 shares back into the signed form, both in the settings object and in the
    // ini file read below.
    EXPECT_EQ(s.QtyToClose, -1000);
    EXPECT_EQ(s.BuyPrice, "(Ask)");
    EXPECT_EQ(s.SellPricePre, "(Bid)");
    EXPECT_EQ(s.AcctByPos, -1);
    EXPECT_TRUE(s.TakeJoin);
    EXPECT_EQ(GetPrivateProfileInt("OES-General", "QtyToClose", 0, ".\\$TvlLast.ini"), -1000);
    EXPECT_EQ(GetPrivateProfileInt("OES-General", "QtyToInc", 0, ".\\$TvlLast.ini"), 1000);
    EXPECT_EQ(GetPrivateProfileString("OES-General", "FlatPrice", "", ".\\$TvlLast.ini"), "Flat");
    // The names tell which settings the page changed; FlatPrice is "Flat" both before and after,
    // so it must not be among them.
    const std::vector<std::string> changed = m.ChangedDefaults();
    EXPECT_NE(std::find(changed.begin(), changed.end(), "QtyToOpen"), changed.end());
    EXPECT_NE(std::find(changed.begin(), changed.end(), "BuyPrice"), changed.end());
    EXPECT_EQ(std::find(changed.begin(), changed.end(), "FlatPrice"), changed.end());
}

} // namespace
