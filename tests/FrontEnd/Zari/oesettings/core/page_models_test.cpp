// The settings pages' rules over a settings store in a temporary folder: what each page writes,
// its checks on leaving, enabling, defaults, and the values a page never shown writes back.
#include "FrontEnd/Zari/oesettings/core/BasketModel.h"
#include "FrontEnd/Zari/oesettings/core/FoeModel.h"
#include "FrontEnd/Zari/oesettings/core/Increments.h"
#include "FrontEnd/Zari/oesettings/core/KeyboardModels.h"
#include "FrontEnd/Zari/oesettings/core/LevelPageModels.h"
#include "FrontEnd/Zari/oesettings/core/MessagesMiscModels.h"
#include "FrontEnd/Zari/oesettings/core/OptionsOeModel.h"
#include "FrontEnd/Zari/oesettings/core/QuickOeModel.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/oesettings/core/PageTexts.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

#include <clocale>
#include <gtest/gtest.h>

namespace {

using oestest::T;
// Both names are relative, so they resolve inside the temporary working folder that the fixture
// sets up.
constexpr const char* kLast = ".\\$TvlLast.ini";
constexpr const char* kGlobal = ".\\$TvlGlobal.ini";

// Fixture for tests that fill the settings object, load a page model from it, change the model by
// control id and save it back. They then compare both the settings object and the ini files,
// because a save may treat the two differently. The folder is declared first, so it exists before
// the settings are built and outlives them.
class PageModelsTest : public ::testing::Test {
protected:
    void SetUp() override { oestest::InstallPageTexts(); }
    // The "?" default tells a missing key from an empty value: a deleted route reads "?", a
    // cleared destination map reads "".
    std::string Last(const char* sec, const char* key) { return GetPrivateProfileString(sec, key, "?", kLast); }
    tvltest::TempWorkDir dir;
    tvltest::FakeSettingsHost host;
    CGlobalSettings s{host};
};

// A default quantity of 0 appears as text 4602 instead of a number, and the same text typed back
// gives 0 again.
TEST_F(PageModelsTest, FuturesPageQuantityManagerModeAndChecks)
{
    s.FoeDefQty = 0;
    s.DisplayOrders = s.MineCxl = true;
    CFoeModel m;
    m.ManagerMode = true;
    m.LoadFrom(s);
    EXPECT_EQ(m.QtyText(), T(4602));
    // Never shown: the loaded values go back even in manager mode.
    m.SaveTo(s);
    EXPECT_EQ(Last("OES-Foe", "MineCxl"), "1");
    // From here manager mode takes effect: 1575 is disabled and the next save writes 0 for both
    // flags that were loaded as true.
    m.OnShow();
    EXPECT_FALSE(m.Enabled(1575));
    m.SetQtyText(T(4602));
    EXPECT_EQ(m.Int(2262), 0);
    // The blanks around the number are dropped, so the file gets "25".
    m.SetQtyText(" 25 ");
    m.SetInt(1453, -1);
    const OesCheckFailure f = m.Validate();
    EXPECT_EQ(f.textId, 4568);
    EXPECT_EQ(f.captionId, 4573);
    m.SetInt(1453, 0);
    // A check result converts to false when nothing failed, so this line expects a pass: -1 was
    // refused in 1453, but 0 is allowed.
    EXPECT_FALSE(m.Validate());
    m.SaveTo(s);
    EXPECT_EQ(Last("OES-Foe", "DefQty"), "25");
    EXPECT_EQ(Last("OES-Foe", "MineCxl"), "0");
    EXPECT_EQ(Last("OES-Foe", "DisplayOrders"), "0");
    EXPECT_FALSE(s.MineCxl);
    m.SetDefaults();
    EXPECT_EQ(m.QtyText(), "10");
    EXPECT_EQ(m.Int(1451), 3);
}

TEST_F(PageModelsTest, LevelOneTabOrderAndChecks)
{
    CLevelOneModel m;
    m.LoadFrom(s);
    m.TabOrder = taborder::Empty();
    // The pair is a field and its tab stop flag, written as "2_1,". Entries left empty hold -1 and
    // add nothing to the text.
    m.TabOrder[0] = {2, 1};
    m.SaveTo(s);
    EXPECT_EQ(Last("OES-LevelOne", "TabOrder"), "2_1,");
    EXPECT_EQ(s.m_aLevelOneTabOrder[0][0], 2);
    EXPECT_EQ(s.m_aLevelOneTabOrder[1][0], -1);
    m.SetDefaults();
    // A search with rfind limited to position 0 is a "starts with" test, so the rest of the
    // default order is left open.
    EXPECT_EQ(taborder::Format(m.TabOrder).rfind("0_1,1_1,2_1,3_1,4_1,5_1,19_1,20_1,7_1,", 0), 0u);
    m.SetInt(1463, 1);
    // SetInt only stores a value; the effects of a click on other controls are run by OnClick, so
    // tests call both.
    m.OnClick(1463);
    EXPECT_TRUE(m.Check(1464));
    EXPECT_TRUE(m.Enabled(1464));
    m.SetInt(1451, -1);
    const OesCheckFailure f = m.Validate();
    EXPECT_EQ(f.textId, 4567);
    EXPECT_EQ(f.captionId, 4566);
}

TEST_F(PageModelsTest, LevelTwoRouteTypeRoutesAndEnabling)
{
    s.L2RouteType = -1;
    s.m_mapRoutes.Set("ARCA", "NSDQ");
    s.m_mapRoutes.Set("EDGX", "ARCA");
    // The routes go into the file as well as the map, so that the save can be seen to remove the
    // dropped key and keep the other.
    WritePrivateProfileString("OES-Routes", "ARCA", "NSDQ", kLast);
    WritePrivateProfileString("OES-Routes", "EDGX", "ARCA", kLast);
    CLevelTwoModel m;
    m.LoadFrom(s);
    EXPECT_FALSE(m.Check(1481));
    EXPECT_FALSE(m.HasDefaults());
    // Routing is ticked while no route type is chosen, so the check fails and sends the focus to
    // the choice, 1482.
    m.SetInt(1481, 1);
    const OesCheckFailure f = m.Validate();
    EXPECT_EQ(f.textId, 4574);
    EXPECT_EQ(f.focusCtrl, 1482);
    m.SetInt(1482, 1);
    EXPECT_TRUE(m.Enabled(1474));
    m.SetInt(1020, 1); // Level 1 click switches the routing and disable boxes off
    for (int id : {1481, 1482, 1474, 1487, 1488, 1019})
        EXPECT_FALSE(m.Enabled(id)) << id;
    m.Routes.erase(m.Routes.begin()); // as after Delete in the routing dialog and OK
    // With routing unticked the file gets -1, although 1482 still holds 1.
    m.SetInt(1481, 0);
    m.SaveTo(s);
    EXPECT_EQ(Last("OES-LevelTwo", "RouteType"), "-1");
    EXPECT_EQ(Last("OES-Routes", "ARCA"), "?");
    EXPECT_EQ(Last("OES-Routes", "EDGX"), "ARCA");
    EXPECT_EQ(s.m_mapRoutes.Find("ARCA"), nullptr);
    // The after-send dialog's checks and caption.
    m.SetInt(1456, -1);
    // These checks are a separate function over the same model and are called here directly, not
    // through Validate.
    EXPECT_EQ(CheckLevelTwoMisc(m).textId, 4565);
    EXPECT_EQ(CheckLevelTwoMisc(m).captionId, 4573);
}

TEST_F(PageModelsTest, MessagesEnablingKeepsValues)
{
    // The two confirm flags are set opposite ways to show that each governs its own controls: 1423
    // and 1262 are off while 1425 stays on.
    s.PriceWarnConfirm = false;
    s.PriceWarnConfirmOpt = true;
    s.BelowBid = 0.25;
    s.BidUnit = 1;
    CMessagesModel m;
    m.LoadFrom(s);
    EXPECT_FALSE(m.Enabled(1423));
    EXPECT_FALSE(m.Enabled(1262));
    EXPECT_TRUE(m.Enabled(1425));
    // Disabled controls must not lose their values: 0.25 and unit 1 are written back unchanged.
    m.SaveTo(s);
    EXPECT_EQ(Last("OES-Misc", "BelowBid"), "0.25");
    EXPECT_EQ(Last("OES-Misc", "BidUnit"), "1");
}

TEST_F(PageModelsTest, MiscChecksDefaultsAndLists)
{
    s.m_mapSwipeLists.Set("FAST", {"ARCA"});
    s.m_mapMultiLists.Set("[M]", {"NSDQ"});
    CMiscOesModel m;
    m.LoadFrom(s);
    ASSERT_EQ(m.Lists.swipe.size(), 1u);
    // Each bad value is put right before the next is set, so every message id can be tied to one
    // control. The last one, -1 in 1058, is repaired by the defaults.
    m.SetInt(1337, 0);
    EXPECT_EQ(m.Validate().textId, 4581);
    m.SetInt(1337, 5);
    m.SetInt(1363, 0);
    EXPECT_EQ(m.Validate().textId, 4582);
    m.SetInt(1363, 1);
    m.SetInt(1058, -1);
    EXPECT_EQ(m.Validate().textId, 4583);
    m.SetDefaults();
    EXPECT_FALSE(m.Validate());
    EXPECT_TRUE(m.SaveAll(s)); // 0 → 100: the tolerance changed
    // Defaults also drop the lists that were loaded, and the save carries that into both maps.
    EXPECT_TRUE(s.m_mapSwipeLists.empty());
    EXPECT_TRUE(s.m_mapMultiLists.empty());
    EXPECT_EQ(GetPrivateProfileString("OES-MultiLists", "M", "?", kGlobal), "?");
    EXPECT_EQ(Last("OES-General", "SoftLmt"), "10000");
    EXPECT_EQ(Last("OES-LevelTwo", "TextTips"), "1");
}

TEST_F(PageModelsTest, IncrementsInTheCLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // The text is copied at once because a later setlocale call may overwrite the string that the
    // pointer refers to.
    const std::string saved = old ? old : "C";
    // German writes a decimal comma, so formatting or parsing that followed the process locale
    // would give "0,125" or stop reading at the point.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // no effect where the locale is missing
    EXPECT_EQ(incs::PriceIncEntries()[6].text, "0.125 (1/8)");
    EXPECT_DOUBLE_EQ(incs::LeadingNumber(incs::PriceIncEntries()[6].text), 0.125);
    // An increment outside the list has no entry (-1) but still gets a text, so a stored 0.02 can
    // be shown.
    EXPECT_EQ(incs::PriceIncEntryOf(0.02), -1);
    EXPECT_EQ(incs::PriceIncText(0.02), "0.02");
    EXPECT_EQ(incs::PriceIncEntryOf(0.05), 3);
    EXPECT_DOUBLE_EQ(incs::LeadingNumber("abc"), 0);
    const double v[4] = {0.01, 0.125, 0, 1e-9};
    EXPECT_EQ(incs::FormatPriceIncs(v), "0.01,0.125,0,1e-09");
    // The locale belongs to the whole process and would otherwise leak into later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());

    COesKeyboardModel k;
    k.LoadFrom(s);
    struct Case {
        const char* qty;
        // The text for -1 is accepted, while a typed "-1" gives the same number and is refused
        // with 4594. A refused quantity is still stored in the model, as -5 shows.
        int value, text;
    } cases[] = {{"T3576", -1, 0}, {"0", 0, 0}, {"250", 250, 0}, {"-5", -5, 4594}, {"-1", -1, 4594}};
    for (const Case& c : cases) {
        const OesCheckFailure f = k.TakeQtyTexts(c.qty, "1");
        EXPECT_EQ(k.Int(1356), c.value) << c.qty;
        EXPECT_EQ(f.textId, c.text) << c.qty;
    }
    EXPECT_EQ(incs::QtyIncText(-1), "T3576");
    k.SetDefaults();
    k.SaveTo(s);
    EXPECT_EQ(Last("OES-General", "QtyInc"), "100");
    EXPECT_EQ(Last("OES-General", "OptQtyInc"), "1");
    EXPECT_FALSE(k.Enabled(1284));
}

TEST_F(PageModelsTest, QuickKeysWriteTheGlobalFile)
{
    s.m_aPriceIncs[0] = 0.05;
    COesQuickKeysModel q;
    q.LoadFrom(s);
    EXPECT_EQ(q.Shown(0), "0.05");
    EXPECT_EQ(q.Shown(1), ""); // 0 shows empty
    // Only the number in front of the bracket is written, and an empty text becomes 0, which gives
    // "0.05,0.125,0,0".
    q.PriceText[1] = "0.125 (1/8)";
    q.PriceText[2] = "";
    q.Qty[3] = 7;
    q.SaveTo(s);
    EXPECT_EQ(GetPrivateProfileString("OES-QuickKeys", "PriceIncs", "?", kGlobal), "0.05,0.125,0,0");
    EXPECT_EQ(GetPrivateProfileString("OES-QuickKeys", "QtyIncs", "?", kGlobal), "0,0,0,7");
    q.SetDefaults();
    EXPECT_EQ(q.PriceText[0], "0.01");
}

TEST_F(PageModelsTest, QuickOeDestMapOnlyWhenShown)
{
    WritePrivateProfileString("OES-QuickOE", "DestMap", "A_ARCA,N_NSDQ,", kLast);
    // The map is read from the file into the settings first, since the models below take their
    // keys from there.
    s.LoadQuickOeDestMap();
    // OpenFrom is never called on this model, so its save has to leave the stored map alone.
    CQuickOeModel never;
    never.LoadFrom(s);
    never.SaveTo(s);
    EXPECT_EQ(Last("OES-QuickOE", "DestMap"), "A_ARCA,N_NSDQ,");

    CQuickOeModel m;
    m.LoadFrom(s);
    m.OpenFrom(s);
    ASSERT_EQ(m.Keys.rows().size(), 2u);
    // Clearing the keys of an opened page is a real edit: the save writes an empty value and
    // empties the map in the settings.
    m.Keys.Clear();
    m.SetInt(1296, 2);
    EXPECT_EQ(m.UnitLabel1567(), 4618);
    m.SaveTo(s);
    EXPECT_EQ(Last("OES-QuickOE", "DestMap"), "");
    EXPECT_EQ(Last("OES-QuickOE", "QtyUnits"), "2");
    EXPECT_TRUE(s.m_mapQuickOeDests.empty());
}

TEST_F(PageModelsTest, OptionsPageLeaveAndWrite)
{
    s.OoeDefQty = 5;
    s.ButtonHilite = 3;
    s.OoeRouteType = 1;
    s.OpenTas = s.OoeAutoLink = true;
    s.OoeBuyPrice = "(Ask)";
    s.OoeSellPrice = "MKT";
    s.m_mapOoeRoutes.Set("CBOE", "ISE");
    COptionsOeModel m;
    m.LoadFrom(s);
    // The stored highlight 3 is held as 2 in the control, and the save turns it back into 3.
    EXPECT_EQ(m.Int(1994), 2);
    m.SetInt(2168, 0);
    m.OnClick(2168); // unticking time and sales unticks the link
    EXPECT_FALSE(m.Check(1464));
    m.SetInt(1255, 1);
    EXPECT_TRUE(m.Enabled(1258));
    EXPECT_FALSE(m.Enabled(1259)); // no "(" in the sell text
    // Leave takes the quantity, buy and sell texts. Text 4602 ticks the box and keeps the old 5,
    // and "(Ask) + .05" puts its offset 0.05 into 5010.
    EXPECT_FALSE(m.Leave(T(4602), "(Ask) + .05", "(Bid)"));
    EXPECT_TRUE(m.Check(4602));
    EXPECT_EQ(m.Int(2262), 5); // the quantity stays
    EXPECT_DOUBLE_EQ(m.Dbl(5010), 0.05);
    // A typed number unticks 4602, and the empty buy price is refused because price defaults,
    // 1255, are on.
    EXPECT_EQ(m.Leave("200", "", "(Bid)").textId, 2832);
    EXPECT_FALSE(m.Check(4602));
    m.SetInt(1845, 1);
    m.SetInt(1482, -1);
    // Both prices are filled in so that the missing route type is the only thing left to refuse.
    EXPECT_EQ(m.Leave("200", "x", "y").textId, 4574);
    m.SetInt(1845, 0);
    m.SetInt(1482, 1);
    m.SetInt(1255, 0); // without price defaults empty prices pass
    EXPECT_FALSE(m.Leave("200", "", ""));
    m.Routes.clear();
    // With 1845 off the file gets route type -1, but the settings object keeps its 1.
    m.SaveTo(s);
    EXPECT_EQ(Last("OES-Ooe", "RouteType"), "-1");
    EXPECT_EQ(s.OoeRouteType, 1);
    EXPECT_EQ(Last("OES-Ooe", "ButtonHilite"), "3");
    EXPECT_EQ(Last("OES-Ooe", "DefQty"), "200");
    EXPECT_EQ(Last("OES-OoeRoutes", "CBOE"), "?");
    EXPECT_TRUE(s.m_mapOoeRoutes.empty());
}

TEST_F(PageModelsTest, BasketReplacementsAndSwipe)
{
    CBasketModel m;
    m.LoadFrom(s);
    m.SetText(1162, "SWIPE");
    // A price with digits would leave 1139 and 1027 enabled, so it is the SWIPE destination that
    // disables them here.
    m.SetText(1178, "12.5");
    m.SetText(1139, T(2712));
    m.SetText(1027, "11");
    EXPECT_FALSE(m.Enabled(1139));
    EXPECT_FALSE(m.Enabled(1027));
    m.SetText(2125, "");
    m.SetText(1747, "");
    m.SetText(1153, T(2695));
    // Leaving replaces what cannot be stored as typed: the empty 2125 becomes "1.00", the empty
    // 1747 becomes "1", and the choice text in 1153 becomes empty.
    m.Leave();
    EXPECT_EQ(m.Text(1027), "0");
    EXPECT_EQ(m.Text(2125), "1.00");
    EXPECT_EQ(m.Text(1747), "1");
    EXPECT_EQ(m.Text(1153), "");
    m.SetText(1162, "ARCA");
    m.SetText(1178, T(2697));
    EXPECT_FALSE(m.Enabled(1139)); // a price choice without digits or parentheses
    // Both conditions now hold, a destination other than SWIPE and a price with parentheses, so
    // the two controls come back.
    m.SetText(1178, "(Bid)");
    EXPECT_TRUE(m.Enabled(1139));
    EXPECT_TRUE(m.Enabled(1027));
    m.SetText(1160, "GONE"); // an account no longer known is kept
    m.SaveTo(s);
    EXPECT_EQ(Last("OES-Basket", "Acct"), "GONE");
    EXPECT_EQ(Last("OES-Basket", "Mult"), "1.00");
}

} // namespace
