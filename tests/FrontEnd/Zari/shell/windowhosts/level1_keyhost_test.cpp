// The Level 1 key host: the attribute dialog's one-send values by the order's price type and the
// station's locate feature (nothing once reset), and the destination cycle of key actions 52 and 53.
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

TEST(LevelOneKeyHostAttributes, DialogValuesGoIntoTheNextOrderByPriceType)
{
    CGlobal global;
    tvl::windowhosts::CLevelOneKeyHost keys(global);

    COrderMsg untouched;
    Fill(untouched, 5);
    keys.ApplyPendingAttributes(untouched);
    EXPECT_EQ(untouched.Display, COrderMsg().Display) << "nothing pending, nothing changes";

    keys.SetPendingAttributes(Fields());
    const struct {
        int priceType;
        bool discretion, pegged;
    } cases[] = {
        {5, true, false},   // limit: discretion, no peg
        {1, false, false},  // market: neither
        {15, false, false}, // market-to-limit: neither
        {14, true, true},   // pegged: both, the peg price is its limit
    };
    for (const auto& c : cases) {
        COrderMsg o;
        Fill(o, c.priceType);
        keys.ApplyPendingAttributes(o);
        SCOPED_TRACE(c.priceType);
        EXPECT_EQ(o.Display, 200);
        EXPECT_EQ(o.MinQty, 500) << "all or none: the whole quantity";
        EXPECT_DOUBLE_EQ(o.Discretion, c.discretion ? 0.05 : 0.0);
        EXPECT_DOUBLE_EQ(o.PegDiff, c.pegged ? 0.02 : 0.0);
        EXPECT_DOUBLE_EQ(o.LmtPrice, c.pegged ? 9.95 : 10.0);
        EXPECT_EQ(o.ExecInst, c.pegged ? "G R" : "G") << "the peg letter follows a blank";
        // Without the station's locate feature the locate stays off the order.
        EXPECT_TRUE(o.LocateBroker.empty());
        EXPECT_EQ(o.OrderFlags & 0x2, 0);
    }

    // With the feature the locate goes on, flagged.
    global.m_StationCfg.Features[1] |= 0x40;
    COrderMsg located;
    Fill(located, 5);
    keys.ApplyPendingAttributes(located);
    EXPECT_EQ(located.LocateBroker, "GS");
    EXPECT_EQ(located.LocateQty, 300);
    EXPECT_EQ(located.OrderFlags & 0x2, 0x2);

    // A display of 0 the trader left in the dialog is the order's display.
    tvl::dialogs::OrderAttribFields none = Fields();
    none.DisplayQty = 0;
    keys.SetPendingAttributes(none);
    COrderMsg shown;
    Fill(shown, 5);
    keys.ApplyPendingAttributes(shown);
    EXPECT_EQ(shown.Display, 0);

    // After the send the window resets them: the next order is its own.
    keys.ResetOrderAttributes();
    EXPECT_FALSE(keys.AttributesPending());
    COrderMsg next;
    Fill(next, 5);
    keys.ApplyPendingAttributes(next);
    EXPECT_EQ(next.MinQty, 0);
    EXPECT_TRUE(next.ExecInst.empty());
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
