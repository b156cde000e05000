// The Level 1 key host: the attribute dialog's one-send values as the gate's extras and the
// window's trailing stop (nothing once reset), and the destination cycle of key actions 52 and 53.
#include "FrontEnd/Zari/shell/windowhosts/LevelOneKeyHost.h"

#include "gui/format/CodeText.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "msg/orders/OrderMsg.h"
#include "tests/FrontEnd/Zari/settings/FakeSettingsHost.h"

#include <gtest/gtest.h>

namespace {

void Fill(COrderMsg& o, int priceType)
{
    o.Qty = 500;
    o.PriceType = priceType;
    o.LmtPrice = 10.0;
}

tvl::dialogs::OrderAttribFields Fields()
{
    tvl::dialogs::OrderAttribFields f;
    f.DisplayQty = 200;
    f.MinQty = -1; // all or none
    f.Discretion = 0.05;
    f.PegOffset = 0.02;
    f.PegPrice = 9.95;
    f.PegTypeText = PegTypeToString('R');
    f.LocateBroker = "GS";
    f.LocateQty = 300;
    return f;
}

} // namespace

TEST(LevelOneKeyHostAttributes, DialogValuesBecomeTheGatesExtrasForTheNextSend)
{
    CGlobal global;
    tvl::windowhosts::CLevelOneKeyHost keys(global);
    EXPECT_FALSE(keys.AttributesPending());

    tvl::dialogs::OrderAttribFields f = Fields();
    f.RcvdTimeOn = true;
    f.RcvdTime = 1700000000;
    f.LocateTime = 1700000100;
    keys.SetPendingAttributes(f);
    ASSERT_TRUE(keys.AttributesPending());
    const tvl::ordersend::EntryExtras e = keys.PendingExtras();
    EXPECT_TRUE(e.Present);
    EXPECT_EQ(e.Display, 200);
    EXPECT_EQ(e.MinQty, -1) << "all or none";
    EXPECT_DOUBLE_EQ(e.Discretion, 0.05);
    EXPECT_DOUBLE_EQ(e.PegDiff, 0.02);
    EXPECT_DOUBLE_EQ(e.PegLimit, 9.95);
    EXPECT_EQ(e.PegLetter, 'R');
    EXPECT_EQ(e.LocateBroker, "GS");
    EXPECT_EQ(e.LocateQty, 300);
    EXPECT_EQ(e.LocateTime, 1700000100);
    EXPECT_TRUE(e.RcvdTimePresent);
    EXPECT_EQ(e.RcvdTime, 1700000000);

    // A display of 0 the trader left in the dialog is the order's display.
    f.DisplayQty = 0;
    keys.SetPendingAttributes(f);
    EXPECT_EQ(keys.PendingExtras().Display, 0);

    // The trailing stop stays the window's rule.
    f.AutoTrailingStop = true;
    f.TrailAmt = 0.5;
    keys.SetPendingAttributes(f);
    COrderMsg o;
    Fill(o, 5);
    keys.ApplyWindowAttributes(o);
    EXPECT_EQ(o.OrderFlags & 0x40000, 0x40000);
    EXPECT_DOUBLE_EQ(o.TrailAmt, 0.5);

    keys.ResetOrderAttributes();
    EXPECT_FALSE(keys.AttributesPending());
    COrderMsg next;
    Fill(next, 5);
    keys.ApplyWindowAttributes(next);
    EXPECT_EQ(next.OrderFlags & 0x40000, 0);
}

// Key actions 52 and 53 step through the quick order-entry destinations, wrapping at both ends.
TEST(LevelOneKeyHostDestinations, StepsWrapAndAnUnknownTextStartsAtAnEnd)
{
    CGlobal global;
    tvltest::FakeSettingsHost host;
    CGlobalSettings settings(host);
    global.AttachSettings(&settings);
    tvl::windowhosts::CLevelOneKeyHost keys(global);
    EXPECT_EQ(keys.StepDestination("NSDQ", 1), "") << "no cycle: the window's own list steps";
    EXPECT_FALSE(tvl::windowhosts::LevelOneKeyOptions(settings).DestCycling);

    settings.m_lstQuickOeDests = {"ARCA", "NSDQ", "EDGX"};
    EXPECT_TRUE(tvl::windowhosts::LevelOneKeyOptions(settings).DestCycling);
    const struct {
        const char* from;
        int step;
        const char* to;
    } cases[] = {{"NSDQ", 1, "EDGX"}, {"EDGX", 1, "ARCA"}, {"ARCA", -1, "EDGX"},
                 {"NSDQ", -1, "ARCA"}, {"BATS", 1, "ARCA"}, {"BATS", -1, "EDGX"}};
    for (const auto& c : cases)
        EXPECT_EQ(keys.StepDestination(c.from, c.step), c.to) << c.from << " " << c.step;
    global.AttachSettings(nullptr);
}

#include "FrontEnd/Zari/shell/windowhosts/LevelOneServices.h"

// The Level 1 destination list: the server's destinations, then the equity multi-destination lists
// with the station's extra-destination bit, then SWIPE with the swipe entitlement.
TEST(LevelOneServicesDestinations, ExtraListsAndSwipeFollowTheStationBits)
{
    using List = std::vector<std::string>;
    CGlobal global;
    tvltest::FakeSettingsHost host;
    CGlobalSettings settings(host);
    settings.m_mapMultiLists.Set("[ZED]", List{"EDGX"});
    settings.m_mapMultiLists.Set("[BOTH]", List{"EDGX", "BATS"});
    settings.m_mapOptMultiLists.Set("[OPT]", List{"CBOE"});
    global.AttachSettings(&settings);
    auto services = std::make_shared<tvl::windowhosts::CLevelOneServices>(global);
    const struct {
        unsigned features;
        List names;
    } cases[] = {
        {0, {}},
        {0x1, {"[BOTH]", "[ZED]"}},
        {0x20000, {"SWIPE"}},
        {0x20001, {"[BOTH]", "[ZED]", "SWIPE"}},
    };
    for (const auto& c : cases) {
        global.m_StationCfg.Features[0] = c.features;
        EXPECT_EQ(services->DestinationNames(), c.names) << std::hex << c.features;
    }
    global.AttachSettings(nullptr);
}
