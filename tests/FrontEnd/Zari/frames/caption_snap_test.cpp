// Caption decoration and snapping rules, without windows.
#include "FrontEnd/Zari/frames/CaptionRules.h"
#include "FrontEnd/Zari/frames/SnapRules.h"

#include <gtest/gtest.h>

using namespace tvl::frames;

namespace {
CaptionParts Parts(int group, std::string trader = {}, bool test = false, bool demo = false)
{
    CaptionParts p;
    p.LinkGroup = group;
    p.TraderName = std::move(trader);
    p.TestPrefix = "TEST ";
    p.TestMode = test;
    p.DemoPrefix = "DEMO ";
    p.DemoMode = demo;
    return p;
}
} // namespace

TEST(CaptionRules, DecoratesInOrderAndIsIdempotent)
{
    struct Case {
        std::string title;
        CaptionParts parts;
        std::string expected;
    } cases[] = {
        {"IBM", Parts(0), "IBM"},
        {"IBM", Parts(3), "IBM - (3)"},
        {"IBM - (3)", Parts(12), "IBM - (12)"},
        {"IBM - (3)", Parts(0), "IBM"},
        {"Level 1 - (A) quote", Parts(0), "Level 1"},
        {"IBM", Parts(5, "jsmith", true, true), "DEMO TEST jsmith - IBM - (5)"},
        {"DEMO TEST jsmith - IBM - (5)", Parts(5, "jsmith", false, false), "jsmith - IBM - (5)"},
        {"jsmith - IBM - (5)", Parts(5), "jsmith - IBM - (5)"}, // no trader name: " - " stays
        {"IBM", Parts(0, "", true, false), "TEST IBM"},
    };
    for (const Case& c : cases) {
        const std::string once = BuildCaption(c.title, c.parts);
        EXPECT_EQ(once, c.expected) << c.title;
        EXPECT_EQ(BuildCaption(once, c.parts), once) << c.title;
    }
}

TEST(CaptionRules, TheTitleBarNamesTheWindowKind)
{
    struct Case {
        std::string title, kind, expected;
    } cases[] = {
        {"demo", "Order Maintenance", "demo - Order Maintenance"},
        {"demo - IBM - (3)", "Level 1", "demo - IBM - Level 1 - (3)"},
        {"All Symbols", "News", "All Symbols - News"},
        {"demo - ", "Clock", "demo - Clock"}, // a trader name before an empty title
        {"", "Clock", "Clock"},
        {" - (4)", "Chart", "Chart - (4)"},
        {"demo - Activity Log", "Activity Log", "demo - Activity Log"}, // already named
        {"demo", "", "demo"},                                            // a kind without a name
        {"Price (A)", "Level 2", "Price (A) - Level 2"},                 // a bracket that is no link group
        {" []", "Level 1", "Level 1"},                                   // no symbol yet
        {" - 1 Min []", "StockChart", "1 Min - StockChart"},
        {"demo - [IBM] IBM Corp", "Level 1", "demo - [IBM] IBM Corp - Level 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownCaption(c.title, c.kind), c.expected) << c.title;
}

TEST(SnapRules, EdgesWithinSixteenPixelsDockWhenExtentsOverlap)
{
    const SnapRect parent{500, 300, 800, 600};
    struct Case {
        SnapRect moved;
        int side;
    } cases[] = {
        {{184, 320, 484, 500}, SnapLeft},    // right edge 16 px left of the parent's left edge
        {{183, 320, 483, 500}, SnapNone},    // 17 px
        {{200, 100, 516, 600}, SnapLeft},    // overlapping by 16 px still counts as near
        {{816, 320, 1000, 500}, SnapRight},
        {{520, 100, 700, 290}, SnapAbove},
        {{520, 610, 700, 700}, SnapBelow},
        {{200, 600, 500, 700}, SnapLeft},    // touching corners overlap
        // Right edge near the parent's left edge but entirely above it: the first near pair decides,
        // even though the bottom edge is near the parent's top edge.
        {{190, 100, 495, 290}, SnapNone},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnapSideFor(c.moved, parent), c.side) << c.moved.left << "," << c.moved.top;
}

TEST(SnapRules, DockedPositionsKeepTheSizeAndLeaveTheGaps)
{
    const SnapRect q{500, 300, 800, 600};
    SnapPoint p;
    ASSERT_TRUE(SnapPosition(SnapLeft, 300, 180, q, p));
    EXPECT_EQ(p.x, 199); // right edge at 499: a 1-pixel gap
    EXPECT_EQ(p.y, 300);
    ASSERT_TRUE(SnapPosition(SnapRight, 300, 180, q, p));
    EXPECT_EQ(p.x, 801);
    ASSERT_TRUE(SnapPosition(SnapAbove, 300, 180, q, p));
    EXPECT_EQ(p.y, 300 - 180 + 2);
    ASSERT_TRUE(SnapPosition(SnapBelow, 300, 180, q, p));
    EXPECT_EQ(p.y, 598);
    EXPECT_FALSE(SnapPosition(SnapNone, 300, 180, q, p));
}

TEST(SnapRules, FreeGroupIsTheLowestUnusedAndZeroWhenAllAreTaken)
{
    EXPECT_EQ(FreeSnapGroup({}), 1);
    EXPECT_EQ(FreeSnapGroup({0, 1, 2, 4}), 3);
    std::vector<int> all;
    for (int g = 1; g <= 999; ++g)
        all.push_back(g);
    EXPECT_EQ(FreeSnapGroup(all), 0);
    all.erase(all.begin() + 499);
    EXPECT_EQ(FreeSnapGroup(all), 500);
}
