// The page models without widgets: the leave checks in their order, the Defaults buttons with what they
// keep, the enabling rules, the price-type items by the login's flags, and the options choices.
#include "FrontEnd/Zari/settings/SheetTransfer.h"
#include "FrontEnd/Zari/settings/sheet/GsGeneralModel.h"
#include "FrontEnd/Zari/settings/sheet/GsNotifModel.h"
#include "FrontEnd/Zari/settings/sheet/GsQuotesModel.h"
#include "FrontEnd/Zari/settings/sheet/OoeMiscModel.h"
#include "FrontEnd/Zari/settings/sheet/PriceTypesModel.h"
#include "platform/ui/ResourceText.h"
#include "tests/FrontEnd/Zari/settings/sheet/SheetFixture.h"

namespace {

using namespace tvl::sheet;
using tvl::settings::SheetPage;
using sheettest::SheetTest;

// Each test sets or fills a model's values, then asks Validate, SetDefaults or an enabling query
// and compares the answer. Values are addressed by section and key, the pairs that FillPage loads
// from the fixture's settings. The result of Validate counts as false when the page may be left;
// otherwise it carries the message, the caption and the control to focus. A choice of -1 means
// that nothing is selected, while 0 is a list's first item.
TEST_F(SheetTest, GeneralLeaveChecksInTheirOrder)
{
    CGsGeneralModel m;
    tvl::settings::FillPage(settings, SheetPage::General, m.values);
    // The loaded values must pass first, or the rows below could report a problem that was there
    // already.
    ASSERT_FALSE(m.Validate());
    // Each row breaks one more value; the first failing check in the page's order is reported.
    struct Row {
        const char* what;
        void (*breakIt)(CGsGeneralModel&);
        // A text id of 0 goes with a message in fixedText; the rows with an id expect an empty
        // text.
        int text, focus;
        const char* fixedText;
    } rows[] = {
        {"delimiter '='", [](CGsGeneralModel& g) { g.values.Set("General", "Delimiter", std::string("=")); }, 0, 1339,
         "Delimiter cannot be '~' or '='."},
        {"no delimiter", [](CGsGeneralModel& g) { g.values.Set("General", "Delimiter", std::string()); }, 0, 1339,
         "Please enter a delimiter."},
        {"exit condition", [](CGsGeneralModel& g) {
             // The switch is set together with the missing choice, so the row does not depend on
             // what the settings hold for ExitConfirm.
             g.values.Set("General", "ExitConfirm", true);
             g.values.Set("General", "ExitCfrmCond", -1);
         }, 3631, 2270, ""},
        {"unreal price", [](CGsGeneralModel& g) { g.SetUnrealPriceIndex(-1); }, 3630, 1060, ""},
        {"unreal options", [](CGsGeneralModel& g) { g.values.Set("General", "UnrealOpt", -1); }, 3629, 1062, ""},
        {"daily pnl", [](CGsGeneralModel& g) { g.values.Set("General", "OppDailyPnl", -1); }, 3628, 2111, ""},
        {"precision", [](CGsGeneralModel& g) { g.values.Set("General", "AvgPricePrec", std::string()); }, 3627, 1265, ""},
        {"oe window", [](CGsGeneralModel& g) { g.values.Set("General", "OeWnd", -1); }, 3626, 1264, ""},
        {"row hilite", [](CGsGeneralModel& g) { g.values.Set("General", "RowHilite", -1); }, 3625, 1263, ""},
        {"click drag", [](CGsGeneralModel& g) { g.values.Set("General", "ClickDrag", -1); }, 3624, 1262, ""},
        {"layout", [](CGsGeneralModel& g) { g.useStartingLayout = true; }, 3622, 1071, ""},
    };
    // The model is not repaired between rows, so the damage adds up and the rows run from the last
    // check to the first. In the layout row nine other values are still wrong, yet 3622 must be
    // reported. A new check needs its row at the matching place in this reversed order.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        r.breakIt(m);
        const PageCheck c = m.Validate();
        EXPECT_EQ(c.textId, r.text);
        EXPECT_EQ(c.text, r.fixedText);
        EXPECT_EQ(c.focusCtrl, r.focus);
        EXPECT_EQ(c.captionId, 3623);
    }
    // A fresh model is needed because m still holds all the broken values.
    CGsGeneralModel ok;
    tvl::settings::FillPage(settings, SheetPage::General, ok.values);
    for (const char* d : {" ", "x", ";"}) {
        ok.values.Set("General", "Delimiter", std::string(d));
        EXPECT_FALSE(ok.Validate()) << d;
    }
}

TEST_F(SheetTest, GeneralDefaultsKeepLanguageCountryAndExitTime)
{
    // This model is not filled from the store, so what is found after SetDefaults was either set
    // here or put there by SetDefaults.
    CGsGeneralModel m;
    m.values.Set("General", "Language", 2);
    m.values.Set("General", "CountryCode", std::string("BR"));
    m.values.Set("General", "ExitTime", std::string("153000"));
    // Set to the opposite of its default, so that the reset can be seen.
    m.values.Set("General", "SymOnLeft", true);
    m.startingLayout = "C:\\layouts\\day.lay";
    m.useStartingLayout = true;
    m.SetDefaults();
    EXPECT_EQ(m.values.Int("General", "Language"), 2);
    EXPECT_EQ(m.values.Text("General", "CountryCode"), "BR");
    EXPECT_EQ(m.values.Text("General", "ExitTime"), "153000");
    EXPECT_FALSE(m.values.Bool("General", "SymOnLeft"));
    EXPECT_EQ(m.UnrealPriceIndex(), 1);
    EXPECT_EQ(m.values.Int("General", "UnrealOpt"), 1);
    EXPECT_TRUE(m.values.Bool("General", "ExitConfirm"));
    EXPECT_EQ(m.values.Text("General", "AvgPricePrec"), "4");
    EXPECT_EQ(m.values.Text("General", "Delimiter"), ",");
    // This key lies in another section than the rest of the page, and the reset has to reach it
    // too.
    EXPECT_TRUE(m.values.Bool("Zari", "Decimals"));
    EXPECT_FALSE(m.useStartingLayout);
    EXPECT_TRUE(m.startingLayout.empty());
    EXPECT_TRUE(m.ClosePriceEnabled());
    // The close price choice depends on the unrealized price index: open at the default 1, closed
    // at 0.
    m.SetUnrealPriceIndex(0);
    EXPECT_FALSE(m.ClosePriceEnabled());
    EXPECT_EQ(CGsGeneralModel::FileNamePart("C:\\layouts\\day.lay"), "day.lay");
}

TEST_F(SheetTest, NotificationChecksSkipHiddenDeskAndAccountStatus)
{
    CGsNotifModel m;
    tvl::settings::FillPage(settings, SheetPage::Notif, m.values);
    m.values.Set("General", "DeskSound", true);
    m.values.Set("General", "AcctStatusSound", true); // never checked
    EXPECT_FALSE(m.Validate());                        // the desk controls are hidden
    // Nothing but the visibility changes here, and the same desk sound now raises an objection.
    m.deskVisible = true;
    EXPECT_EQ(m.Validate().textId, 3639);
    // The desk sound is still unmet, so 4663 shows that the trade check comes before it; the mail
    // check below in turn comes before both.
    m.values.Set("General", "TradeSound", true);
    EXPECT_EQ(m.Validate().textId, 4663);
    EXPECT_EQ(m.Validate().focusCtrl, 1068);
    m.values.Set("General", "MailSound", true);
    EXPECT_EQ(m.Validate().textId, 3637);

    // AcctStatusSound is still on from above; with this file name it must come through SetDefaults
    // unchanged.
    m.values.Set("General", "AcctStatusWavFile", std::string("/s/a.wav"));
    m.values.Set("OES-Misc", "AcctStatusBox", true);
    m.SetDefaults();
    EXPECT_FALSE(m.Validate());
    EXPECT_TRUE(m.values.Bool("OES-Misc", "RejectBox"));
    EXPECT_TRUE(m.values.Bool("OES-Misc", "PriceChangeBox"));
    EXPECT_FALSE(m.values.Bool("OES-Misc", "AlertBox"));
    EXPECT_TRUE(m.values.Bool("General", "AcctStatusSound"));
    EXPECT_EQ(m.values.Text("General", "AcctStatusWavFile"), "/s/a.wav");
    // The mail sound's browse button is closed after the reset, while the account status sound
    // that was kept leaves its own open.
    EXPECT_FALSE(m.BrowseEnabled(CGsNotifModel::kMail));
    EXPECT_TRUE(m.BrowseEnabled(CGsNotifModel::kAcctStatus));
}

TEST_F(SheetTest, QuotesDefaultsAndRules)
{
    CGsQuotesModel m;
    tvl::settings::FillPage(settings, SheetPage::Quotes, m.values);
    // One rate is entered so that a reset of the table would show as a changed size.
    m.rates.Set("202701", 4.5);
    m.values.Set("General", "GreekModel", -1);
    EXPECT_EQ(m.Validate().textId, 3642);
    EXPECT_EQ(m.Validate().focusCtrl, 2108);
    // The argument is the thousands separator: with a point, the default threshold of 1000000
    // becomes 1.000.000.
    m.SetDefaults('.');
    EXPECT_FALSE(m.Validate());
    EXPECT_EQ(m.values.Text("General", "Precision"), "2");
    EXPECT_EQ(m.values.Text("General", "Volatility"), "Implied Volatility");
    EXPECT_EQ(m.values.Text("General", "VolThreshold"), "1.000.000");
    EXPECT_EQ(m.values.Int("General", "BinomSteps"), 30);
    EXPECT_EQ(m.rates.size(), 1u); // the table is not touched
    EXPECT_FALSE(m.StepsEnabled());
    EXPECT_FALSE(m.RatesButtonEnabled());
    // The rates button opens only with server rates off; the defaults had switched them on.
    m.values.Set("General", "ServerIntRates", false);
    EXPECT_TRUE(m.RatesButtonEnabled());
}

TEST_F(SheetTest, PriceTypeItemsFollowTheLoginFlags)
{
    PriceTypeFlags none;
    EXPECT_EQ(CPriceTypesModel::Items(CPriceTypesModel::kPrices, none).size(), 9u);
    EXPECT_EQ(CPriceTypesModel::Items(CPriceTypesModel::kStops, none).size(), 3u);
    EXPECT_EQ(CPriceTypesModel::Items(CPriceTypesModel::kTifs, none).size(), 8u);
    // Both switches and two bits together add two prices (9 to 11) and three stops (3 to 6).
    PriceTypeFlags all{true, true, 0x100 | 0x10000};
    EXPECT_EQ(CPriceTypesModel::Items(CPriceTypesModel::kPrices, all).size(), 11u);
    EXPECT_EQ(CPriceTypesModel::Items(CPriceTypesModel::kStops, all).size(), 6u);
    EXPECT_EQ(CPriceTypesModel::Items(CPriceTypesModel::kTifs, all).back(), LoadResString(5720));
    // Bit 0x100 without the switches adds no stop, so the list stays at 3.
    PriceTypeFlags bitOnly{false, false, 0x100};
    EXPECT_EQ(CPriceTypesModel::Items(CPriceTypesModel::kStops, bitOnly).size(), 3u);

    CPriceTypesModel m;
    m.lists[CPriceTypesModel::kTifs] = {"DAY", "ioc"};
    EXPECT_TRUE(m.IsChecked(CPriceTypesModel::kTifs, "DAY"));
    EXPECT_FALSE(m.IsChecked(CPriceTypesModel::kTifs, "IOC")); // another letter case is not the item
    // Items and checks are parallel lists, and the stored list is rebuilt from them. "ioc" matches
    // no item, so it goes away together with the unchecked "DAY".
    m.SetChecked(CPriceTypesModel::kTifs, {"DAY", "OPG"}, {false, false});
    EXPECT_TRUE(m.lists[CPriceTypesModel::kTifs].empty());
}

TEST_F(SheetTest, OptionsChoicesNameTheFirstListWithoutChoiceAndKeepTheCallersOrder)
{
    COoeMiscModel m;
    // The caller's order differs from the order of selected: in[2] = 0 lands in selected[0] and
    // in[0] = 3 in selected[1].
    const int in[5] = {3, 1, 0, 1, 0}; // first to fifth
    m.SetCallerValues(in);
    EXPECT_EQ(m.selected[0], 0); // list 1456 shows the third value
    EXPECT_EQ(m.selected[1], 3); // list 1451 the first
    EXPECT_FALSE(m.Validate());
    // GetCallerValues has to undo the reordering exactly, so the five values return to their own
    // places.
    int out[5] = {};
    m.GetCallerValues(out);
    EXPECT_TRUE(std::equal(std::begin(in), std::end(in), std::begin(out)));
    // With two lists left without a choice, the lower index in selected is reported: list 1453,
    // not the one at index 4.
    m.selected[2] = -1;
    m.selected[4] = -1;
    EXPECT_EQ(m.Validate().textId, 4568);
    EXPECT_EQ(m.Validate().focusCtrl, 1453);
    EXPECT_EQ(m.Validate().captionId, 4607);
}

} // namespace
