// Keyboard order and link-group rules, without windows.
#include "FrontEnd/Zari/frames/LinkRules.h"
#include "FrontEnd/Zari/frames/TabOrder.h"

#include <gtest/gtest.h>

using namespace tvl::frames;

namespace {
constexpr TabTarget Sat(int i) { return {TabTarget::Satellite, i}; }
constexpr TabTarget Win(int i) { return {TabTarget::Window, i}; }
constexpr TabTarget Main{TabTarget::Main, -1};
constexpr TabTarget Nothing{};

TabOrder Order(std::vector<TabEntry> sats, std::vector<TabEntry> wins)
{
    TabOrder o;
    o.Satellites = std::move(sats);
    o.Windows = std::move(wins);
    return o;
}
} // namespace

TEST(TabOrder, NextWalksSatellitesWindowsThenMainWindow)
{
    const TabOrder o = Order({{118, false}, {119, true}, {120, true}}, {{101, false}, {102, true}});
    struct Case {
        int fromSat, fromWin;
        bool outside;
        int filter;
        bool tabStop;
        TabTarget expected;
    } cases[] = {
        {0, -1, false, 0, false, Sat(2)},  // the DDE program never takes the focus
        {2, -1, false, 0, false, Win(0)},  // from a satellite every window follows
        {-1, 0, false, 0, false, Win(1)},
        {-1, 1, false, 0, false, Main},    // the last window goes to the main window
        {-1, 1, false, 101, false, Win(0)},// with a kind filter the main window is skipped: from the start
        {-1, 0, false, 0, true, Win(1)},   // tab-stop only
        {-1, 1, false, 0, true, Sat(2)},   // main window without tab stop: from the start, tab stops only
        {-1, -1, true, 0, false, Main},    // a start outside the list has no windows after it
    };
    for (const Case& c : cases)
        EXPECT_EQ(o.Next(c.fromSat, c.fromWin, c.outside, c.filter, c.tabStop), c.expected)
            << c.fromSat << "/" << c.fromWin << "/" << c.filter << "/" << c.tabStop;
}

TEST(TabOrder, FirstAndLastSkipTheDdeProgramAndFindNothingWithoutCandidates)
{
    EXPECT_EQ(Order({{119, true}}, {}).First(0, false), Nothing);
    EXPECT_EQ(Order({{119, true}}, {}).Last(), Nothing);
    EXPECT_EQ(Order({{119, true}, {118, false}}, {{101, false}}).First(0, false), Sat(1));
    EXPECT_EQ(Order({{118, false}}, {{101, false}}).First(0, true), Nothing);
    EXPECT_EQ(Order({{118, false}}, {{101, false}, {119, false}}).Last(), Win(0));
    EXPECT_EQ(Order({{118, false}, {119, false}}, {}).Last(), Sat(0));
}

TEST(TabOrder, PrevWalksBackwardsAndEndsAtTheMainWindow)
{
    const TabOrder o = Order({{118, false}, {120, false}}, {{101, false}, {102, false}});
    EXPECT_EQ(o.Prev(-1, 1), Win(0));
    EXPECT_EQ(o.Prev(-1, 0), Sat(1)); // the oldest window continues with the newest satellite
    EXPECT_EQ(o.Prev(0, -1), Main);   // then the main window
    EXPECT_EQ(o.Prev(1, -1), Sat(0));
    EXPECT_EQ(Order({{119, false}}, {}).Prev(-1, -1), Main);
}

TEST(LinkRules, DisableSimLinkingKeepsOrderEntryKindsApart)
{
    // Level 1 sender: a level 2 window is skipped, a chart window is not.
    EXPECT_FALSE(WindowHearsLinkedSymbol(101, 102, true));
    EXPECT_TRUE(WindowHearsLinkedSymbol(101, 162, true));
    EXPECT_TRUE(WindowHearsLinkedSymbol(101, 102, false));
    EXPECT_TRUE(WindowHearsLinkedSymbol(162, 102, true));
    // Satellites: order-entry kinds count as one kind.
    EXPECT_FALSE(SatelliteHearsLinkedSymbol(101, 141, true));
    EXPECT_TRUE(SatelliteHearsLinkedSymbol(101, 118, true));
    EXPECT_FALSE(SatelliteHearsLinkedSymbol(118, 118, true));
    EXPECT_TRUE(SatelliteHearsLinkedSymbol(101, 141, false));
}

TEST(LinkRules, NextLinkedOrderMemberWrapsAndNeedsAnOrderEntryStart)
{
    // Satellites then windows: 0 chart satellite in 3, 1 order-entry satellite in 3, 2 level 1 in 3,
    // 3 level 2 in 4, 4 chart window in 3, 5 ladder in 3.
    const std::vector<LinkEntry> e{{118, 3}, {124, 3}, {101, 3}, {102, 4}, {162, 3}, {135, 3}};
    EXPECT_EQ(FindNextLinkedOrder(e, 3, 1), 2);
    EXPECT_EQ(FindNextLinkedOrder(e, 3, 2), 5);
    EXPECT_EQ(FindNextLinkedOrder(e, 3, 5), 1);  // wraps to the first member
    EXPECT_EQ(FindNextLinkedOrder(e, 3, 3), 5);  // an order-entry start outside the group counts
    EXPECT_EQ(FindNextLinkedOrder(e, 3, 4), -1); // a chart start is never met
    EXPECT_EQ(FindNextLinkedOrder(e, 3, -1), -1);
    EXPECT_EQ(FindNextLinkedOrder(e, 0, 2), -1);
    // A one-member group gives the member itself.
    EXPECT_EQ(FindNextLinkedOrder({{101, 7}, {162, 7}}, 7, 0), 0);
}

TEST(LinkRules, NextMemberOfAGroupIsAnyKindAfterTheStartAndNeverTheStart)
{
    const std::vector<LinkEntry> e{{118, 3}, {124, 3}, {101, 3}, {102, 4}, {162, 3}, {135, 3}};
    EXPECT_EQ(FindNextInGroup(e, 3, 2), 4);  // the chart window counts as a member
    EXPECT_EQ(FindNextInGroup(e, 3, 5), 0);  // wraps to the first satellite
    EXPECT_EQ(FindNextInGroup(e, 4, 3), -1); // alone in its group
    EXPECT_EQ(FindNextInGroup(e, 4, -1), 3); // no start: the first member
    EXPECT_EQ(FindNextInGroup(e, 0, 2), -1);
    EXPECT_EQ(FindNextInGroup({}, 3, -1), -1);
}
