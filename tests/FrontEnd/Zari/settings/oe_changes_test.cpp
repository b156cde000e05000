// The change mask and the summary of the order-entry defaults: one bit and one line per changed
// default, texts compared with their letter case, the ladder quantity only with the futures permission.
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/settings/OeChanges.h"

#include <gtest/gtest.h>

#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

namespace {

using namespace tvl::settings;

// The constructor fills one set of defaults and copies it to the other, so a test changes a single
// field and any difference comes from that field. Resetting now to shown starts the next case.
class OeChanges : public ::testing::Test {
protected:
    OeChanges()
    {
        // These templates are set so that the summary can be compared as a whole; a text left
        // unset appears as R and its number.
        host.texts[3425] = "<";
        host.texts[3426] = ">";
        host.texts[3419] = "[buy %s]";
        host.texts[5703] = "[close %d %s]";
        host.texts[3418] = " stop";
        host.texts[3417] = " server stop";
        shown.QtyToOpen = 1000;
        shown.FlatPrice = "Last";
        shown.QtyToClose = 500;
        shown.CloseNegative = true;
        for (auto& p : shown.Price)
            p = "Bid";
        now = shown;
    }
    tvltest::FakeSettingsHost host;
    CGlobalSettings s{host};
    OeDefaults shown, now;
};

TEST_F(OeChanges, OneChangedDefaultGivesItsBitAndLine)
{
    EXPECT_EQ(GetOeChangeMask(shown, now, true), "");
    EXPECT_EQ(s.DescribeOeChanges(shown, now, true), "");

    now.Stp[0] = 1;
    // The mask is returned as decimal text, and no change gives an empty text, not 0.
    EXPECT_EQ(GetOeChangeMask(shown, now, true), "32");
    EXPECT_EQ(s.DescribeOeChanges(shown, now, true), "<[buy Bid stop]>");

    now = shown;
    // The sign choice shares the bit of the closing quantity. The summary prints 500 without a
    // sign and names the choice through R3510.
    now.CloseNegative = false; // the choice alone
    EXPECT_EQ(OeChangeMask(shown, now, true), kOeQtyToClose);
    EXPECT_EQ(s.DescribeOeChanges(shown, now, true), "<[close 500 R3510]>");
}

TEST_F(OeChanges, TextsCompareWithLetterCaseAndLadderNeedsFutures)
{
    now.FlatPrice = "Last";
    EXPECT_EQ(OeChangeMask(shown, now, true), 0);
    now.FlatPrice = "LAST";
    EXPECT_EQ(OeChangeMask(shown, now, true), kOeFlatPrice);

    now = shown;
    // Without the futures permission the changed quantity is left out of both the mask and the
    // summary.
    now.FoeDefQty = 5;
    EXPECT_EQ(OeChangeMask(shown, now, false), 0);
    EXPECT_EQ(s.DescribeOeChanges(shown, now, false), "");
    EXPECT_EQ(OeChangeMask(shown, now, true), kOeFoeDefQty);

    now = shown;
    // Two changes join their bits; Price[3] is the one behind kOeSellPricePre.
    now.Price[3] = "Ask";
    now.PriceDef = true;
    EXPECT_EQ(OeChangeMask(shown, now, true), kOeSellPricePre | kOePriceDef);
    host.texts[3416] = "[defaults %s]";
    host.texts[6603] = "on";
    host.texts[6604] = "off";
    now = shown;
    now.PriceDef = true; // a flag turned on reads "on"
    EXPECT_EQ(s.DescribeOeChanges(shown, now, true), "<[defaults on]>");
}

TEST_F(OeChanges, PriceTextsShowSignedOffsetsWithoutLeadingZero)
{
    // The third argument picks the ending: 0 none, 1 the first text, 2 the second. An offset as
    // small as 1e-12 counts as zero and is not shown.
    EXPECT_EQ(OePriceText("Bid", 0.05, 0, "S", "T"), "Bid + .05");
    EXPECT_EQ(OePriceText("Bid", -0.25, 2, "S", "T"), "Bid - .25T");
    EXPECT_EQ(OePriceText("Bid", 1.5, 1, "S", "T"), "Bid + 1.5S");
    EXPECT_EQ(OePriceText("Bid", 1e-12, 0, "S", "T"), "Bid");
}

} // namespace
