// Linking: starting and stopping, passing symbols in a group, follow-all, announcing a symbol and
// the next order-entry member.
#include "FrameFixture.h"

#include "platform/ui/Timers.h"

using namespace tvltest;

namespace {
// Group 3 holds an order-entry satellite, a chart satellite and the windows l1, l2 and chart. The
// news window is left out of it, so the tests can tell members from outsiders.
struct LinkingTest : FrameFixture {
    void* oeSatellite = nullptr;
    void* chartSatellite = nullptr;
    TestFrame* l1 = nullptr;
    TestFrame* l2 = nullptr;
    TestFrame* chart = nullptr;
    TestFrame* news = nullptr;

    void SetUp() override
    {
        // 4242 is the satellite's identity, which turns up in the announcements it sends.
        oeSatellite = Satellite(124, 3, false, 4242);
        chartSatellite = Satellite(118, 3);
        l1 = &Open("l1", 101);
        l2 = &Open("l2", 102);
        chart = &Open("chart", 162);
        news = &Open("news", 120);
        for (TestFrame* f : {l1, l2, chart})
            f->SetLinkGroup(3);
        Take();
    }
};
} // namespace

TEST_F(LinkingTest, StartingPutsTheStarterInTheNewGroupAtOnceAndStoppingClearsPending)
{
    // StartLinking takes no window, so this flag is what tells it that news is the starter and
    // gets the free group 8.
    news->m_bLinkPending = true;
    host.m_nFreeGroup = 8;
    frames.StartLinking("MSFT", "");
    EXPECT_TRUE(frames.m_bLinkingMode);
    EXPECT_EQ(news->GetLinkGroup(), 8);
    EXPECT_EQ(l1->GetLinkGroup(), 3);
    EXPECT_EQ(Take(), (Log{"s124:19 8, MSFT, ", "s118:19 8, MSFT, "}));
    EXPECT_TRUE(news->IsCommandEnabled(CBaseFrame::ID_CANCEL_LINKING));
    news->OnFrameCommand(CBaseFrame::ID_CANCEL_LINKING);
    EXPECT_FALSE(frames.m_bLinkingMode);
    EXPECT_FALSE(news->m_bLinkPending);
    EXPECT_EQ(Take(), (Log{"s124:20", "s118:20"}));
}

// The list calls every window except the sender and passes the group number along. That is why
// news logs group 3 without belonging to it; its second call, with -1, is the follow-all one.
TEST_F(LinkingTest, SymbolInAGroupReachesTheOtherWindowsTheSatellitesAndTheFollowAllWindow)
{
    news->OnFrameCommand(CBaseFrame::ID_FOLLOW_ALL);
    frames.BroadcastLinkedSymbol("IBM", "", 3, nullptr, l1, 0, 0.0, 0);
    EXPECT_EQ(Take(), (Log{"event 3 IBM", "s124:21 IBM, ,3", "s118:21 IBM, ,3", "l2:Linked IBM 3",
                           "chart:Linked IBM 3", "news:Linked IBM 3", "news:Linked IBM -1"}));
    // Group 0 reaches only the follow-all window.
    frames.BroadcastLinkedSymbol("IBM", "", 0, nullptr, l1, 0, 0.0, 0);
    EXPECT_EQ(Take(), Log{"news:Linked IBM -1"});
    // A satellite sender is not told its own symbol.
    frames.BroadcastLinkedSymbol("AA", "x", 3, chartSatellite, nullptr, 0, 0.0, 0);
    EXPECT_EQ(Take(), (Log{"event 3 AA", "s124:21 AA, x,3", "l1:Linked AA 3", "l2:Linked AA 3", "chart:Linked AA 3",
                           "news:Linked AA 3", "news:Linked AA -1"}));
}

// The sender l1 is an order-entry window, so satellite 124 and window l2 are skipped while the
// chart and news kinds still hear the symbol. No follow-all window is set here, so no call with -1
// appears.
TEST_F(LinkingTest, DisableSimLinkingKeepsOrderEntryWindowsAndSatellitesApart)
{
    host.m_bDisableSim = true;
    frames.BroadcastLinkedSymbol("IBM", "", 3, nullptr, l1, 0, 0.0, 0);
    EXPECT_EQ(Take(), (Log{"event 3 IBM", "s118:21 IBM, ,3", "chart:Linked IBM 3", "news:Linked IBM 3"}));
}

TEST_F(LinkingTest, AnnouncingASymbolCarriesTheSendersIdentity)
{
    frames.NotifyLinkGroup(nullptr, l1, "IBM");
    const std::string id = std::to_string(l1->GetIdentity());
    EXPECT_EQ(Take(), (Log{"s124:45 " + id + ", IBM", "s118:45 " + id + ", IBM", "l2:Announced IBM",
                           "chart:Announced IBM", "news:Announced IBM"}));
    // Sent by a satellite, the announcement skips that satellite but reaches all windows, l1
    // included. An empty symbol is passed on like any other.
    frames.NotifyLinkGroup(oeSatellite, nullptr, "");
    EXPECT_EQ(Take(), (Log{"s118:45 4242, ", "l1:Announced ", "l2:Announced ", "chart:Announced ", "news:Announced "}));
}

TEST_F(LinkingTest, NextOrderEntryMemberIsASatelliteAWindowOrTheOnlyMemberItself)
{
    auto t = frames.FindNextLinkedOrderWindow(3, oeSatellite, nullptr);
    EXPECT_EQ(t.Window, l1);
    // The search from l2 passes over the chart window, which is no order-entry kind, and wraps
    // around to the satellite.
    t = frames.FindNextLinkedOrderWindow(3, nullptr, l2);
    EXPECT_EQ(t.Satellite, oeSatellite);
    frames.FlashNextLinkedWindow(3, nullptr, l2);
    // A satellite is told by message 50 to flash itself; a window is activated and gets a flash
    // timer, as the ladder shows below.
    EXPECT_EQ(Take(), Log{"s124:50"});

    l2->SetLinkGroup(0);
    TestFrame& ladder = Open("ladder", 135);
    // The ladder is alone in group 9, so the search comes back to the ladder itself.
    ladder.SetLinkGroup(9);
    Take();
    frames.FlashNextLinkedWindow(9, nullptr, &ladder);
    EXPECT_EQ(Take(), Log{"activate ladder"});
    EXPECT_TRUE(HasTimer(&ladder, CBaseFrame::kFlashTimer));
    // Group 0 means not linked, so it has no next member.
    EXPECT_EQ(frames.FindNextLinkedOrderWindow(0, nullptr, &ladder).Window, nullptr);
}

TEST_F(LinkingTest, StartLinkingCommandEndsAnyLinkingAndActivatedWindowsJoinTheNewGroup)
{
    host.m_nFreeGroup = 8;
    EXPECT_TRUE(news->IsCommandEnabled(CBaseFrame::ID_START_LINKING));
    EXPECT_TRUE(news->OnFrameCommand(CBaseFrame::ID_START_LINKING));
    EXPECT_TRUE(frames.m_bLinkingMode);
    EXPECT_EQ(news->GetLinkGroup(), 8);
    Take();
    // The windows the trader activates while linking join group 8; the others keep theirs.
    l2->OnActivate(2, news);
    EXPECT_EQ(l2->GetLinkGroup(), 8);
    EXPECT_EQ(l1->GetLinkGroup(), 3);
    // A second start from another window stops the first linking before it begins anew.
    Take();
    host.m_nFreeGroup = 9;
    chart->OnFrameCommand(CBaseFrame::ID_START_LINKING);
    // The stop message 20 goes to both satellites before the new start message 19. The menu
    // command gives no symbol, hence the empty fields after group 9.
    EXPECT_EQ(Take(), (Log{"s124:20", "s118:20", "s124:19 9, , ", "s118:19 9, , "}));
    EXPECT_EQ(chart->GetLinkGroup(), 9);
    EXPECT_FALSE(news->m_bLinkPending);
    // Once linking is over, activation changes no group.
    chart->OnFrameCommand(CBaseFrame::ID_CANCEL_LINKING);
    l1->OnActivate(2, chart);
    EXPECT_EQ(l1->GetLinkGroup(), 3);
}
