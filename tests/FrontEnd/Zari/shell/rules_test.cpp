// The window-free rules of the main window: tick counters, the windows' periodic calls, the
// keep-alive verdict, the automatic-shutdown window, exit confirmation, exit numbering, link groups.
#include "FrontEnd/Zari/shell/ExitRules.h"
#include "FrontEnd/Zari/shell/TickCounters.h"

#include <gtest/gtest.h>

using namespace tvl::shell;

// Pins down the main window's rules with fixed numbers, needing no window, clock or socket.
// CTickCounters carries state from call to call, so its tests build fresh counters and the
// sequence of calls matters. The remaining rules are plain functions that get their whole input as
// arguments, so their cases can be read in any order. Many expectations come in pairs around a
// limit, to fix whether the limit itself belongs to the rule.
TEST(TickRules, FastTicksCountToEightWithSlowTicksAndPositionRefresh)
{
    CTickCounters c;
    std::vector<int> counters, slow, refresh;
    for (int i = 0; i < 16; ++i) {
        // The drain message raises the counter first, so the zero read after the fast tick shows
        // that the tick resets it.
        EXPECT_FALSE(c.OnDrainMessage());
        FastTick t = c.OnFastTick(true);
        EXPECT_EQ(c.DrainCounter(), 0);
        counters.push_back(t.Counter);
        if (t.SlowTick) slow.push_back(i);
        if (t.RefreshPositions) refresh.push_back(t.Counter);
    }
    EXPECT_EQ(counters, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}));
    // Slow ticks fall on the odd counter values: i = 0 has counter 1, i = 2 has 3, and i = 8 is
    // back at 1.
    EXPECT_EQ(slow, (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14}));
    EXPECT_EQ(refresh, (std::vector<int>{4, 8, 4, 8}));
    EXPECT_FALSE(CTickCounters().OnFastTick(false).RefreshPositions);
}

TEST(TickRules, DrainBurstTriggersTheFastWorkAfterAThousand)
{
    CTickCounters c;
    // No fast tick may come between these calls, since it would reset the count. The limit itself
    // still returns false; only the message after it returns true.
    for (int i = 0; i < kMaxDrainsPerTick; ++i)
        ASSERT_FALSE(c.OnDrainMessage());
    EXPECT_TRUE(c.OnDrainMessage());
}

TEST(TickRules, SecondCounterWrapsAt300)
{
    CTickCounters c;
    int fiveMinutes = 0, minutes = 0, refresh = 0;
    SecondTick t;
    // One call more than a full cycle: the last call must read second 1 again. It also checks the
    // refresh rule, since refreshing on odd seconds would give 151 instead of 150.
    for (int i = 0; i < 301; ++i) {
        t = c.OnSecondTick(false);
        fiveMinutes += t.FiveMinutes;
        minutes += t.OneMinute;
        refresh += t.RefreshPositions;
    }
    EXPECT_EQ(t.Second, 1);
    EXPECT_EQ(fiveMinutes, 1);
    EXPECT_EQ(minutes, 5);
    EXPECT_EQ(refresh, 150);
}

TEST(TickRules, WindowTimerPeriods)
{
    EXPECT_EQ(FrameTimerPeriods(kTimer1s | kTimer300s, 1), std::vector<int>{1});
    EXPECT_EQ(FrameTimerPeriods(kTimer1s | kTimer300s, 300), (std::vector<int>{1, 300}));
    // 0x3FE sets bits 1 to 9, one for each of the nine periods. At second 60 the period 300 is
    // left out, because 60 is not a multiple of it.
    EXPECT_EQ(FrameTimerPeriods(0x3FE, 60), (std::vector<int>{1, 2, 5, 10, 15, 20, 30, 60}));
    EXPECT_EQ(FrameTimerPeriods(0x3FE, 300), (std::vector<int>{1, 2, 5, 10, 15, 20, 30, 60, 300}));
    EXPECT_TRUE(FrameTimerPeriods(kTimer300s, 600 % 300 + 1).empty());
    EXPECT_TRUE(FrameTimerPeriods(0, 60).empty());
}

TEST(TickRules, OrderConnectionSilence)
{
    const std::time_t now = 1'000'000;
    EXPECT_EQ(OrderConnectionSilence(now, now - 40), Silence::None);
    // Both limits are exclusive: 40 and 240 seconds still belong to the milder verdict, and one
    // second more changes it.
    EXPECT_EQ(OrderConnectionSilence(now, now - 41), Silence::Silent);
    EXPECT_EQ(OrderConnectionSilence(now, now - 240), Silence::Silent);
    EXPECT_EQ(OrderConnectionSilence(now, now - 241), Silence::TimedOut);
    // A stamp ahead of the clock counts as no silence. Taken as an absolute distance, 500 seconds
    // would be a time-out.
    EXPECT_EQ(OrderConnectionSilence(now, now + 500), Silence::None);
}

// The handshake's deadline counts from the login timer, not from the connect: a slow connect leaves
// it less time, so it still ends before the login is started over and the silent peer is named.
TEST(TickRules, TheHandshakeEndsASecondBeforeTheLoginTimer)
{
    struct Case {
        long long sinceLoginMs;
        int leftMs;
    };
    // The result is 5000 less the elapsed time, held between 0 and 5000: 1500 leaves 3500, 7000
    // gives 0 rather than -2000, and -20 gives 5000 rather than 5020.
    for (const Case c : {Case{0, 5000}, Case{1500, 3500}, Case{4999, 1}, Case{5000, 0}, Case{7000, 0}, Case{-20, 5000}})
        EXPECT_EQ(HandshakeTimeLeftMs(c.sinceLoginMs), c.leftMs) << c.sinceLoginMs;
}

TEST(TickRules, AutoShutdownWindowIsOneMinuteEachSide)
{
    const std::time_t exit = 1'000'000;
    EXPECT_FALSE(AutoShutdownDue(exit, exit - 61));
    EXPECT_TRUE(AutoShutdownDue(exit, exit - 60));
    EXPECT_TRUE(AutoShutdownDue(exit, exit));
    EXPECT_TRUE(AutoShutdownDue(exit, exit + 60));
    EXPECT_FALSE(AutoShutdownDue(exit, exit + 61));
}

TEST(ExitRulesTest, WhenToConfirm)
{
    // Confirm 0 never asks. Otherwise Cond chooses: 0 asks regardless, 1 looks at orders, 2 at
    // positions, 3 at either, and the unknown value 7 does not ask.
    struct Case {
        int Confirm, Cond, Orders, Positions;
        bool Ask;
    } cases[] = {
        {0, 0, 5, 5, false}, {1, 0, 0, 0, true},  {1, 1, 0, 3, false}, {1, 1, 1, 0, true},
        {1, 2, 4, 0, false}, {1, 2, 0, 1, true},  {1, 3, 0, 1, true},  {1, 3, 1, 0, true},
        {1, 3, 0, 0, false}, {1, 7, 9, 9, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShouldConfirmExit(c.Confirm, c.Cond, c.Orders, c.Positions), c.Ask)
            << c.Confirm << " " << c.Cond << " " << c.Orders << " " << c.Positions;
}

TEST(ExitRulesTest, RunningNumbersAndOpenApps)
{
    // Two chart programs and a DDE program; three level 2 windows among others.
    const ExitPlan plan = BuildExitPlan({118, 119, 118}, {129, 130, 129, 101, 129, 109});
    EXPECT_EQ(plan.SatelliteTexts, (std::vector<std::string>{"1", "0", "2"}));
    // 129 counts up 1, 2, 3 over its appearances, but 109 is expected to get 3 although it appears
    // once, so the rule is not a plain count per id.
    EXPECT_EQ(plan.FrameNumbers, (std::vector<int>{1, 1, 2, 1, 3, 3}));
    // Satellites come first, then frames, each in list order with repeats kept; 119 and 109 are
    // left out.
    EXPECT_EQ(plan.OpenApps, "118 118 129 130 129 101 129");
    EXPECT_EQ(BuildExitPlan({}, {}).OpenApps, "");
    EXPECT_EQ(BuildExitPlan({119}, {0, -1}).OpenApps, "");
}

TEST(ExitRulesTest, FreeLinkGroups)
{
    // The lowest number free in both sets wins. When 1 to 999 are all taken, the third argument
    // comes back instead.
    EXPECT_EQ(FreeLinkGroup({1, 2}, {3}, 0), 4);
    EXPECT_EQ(FreeLinkGroup({}, {}, 0), 1);
    std::set<int> all;
    for (int i = 1; i <= 999; ++i)
        all.insert(i);
    EXPECT_EQ(FreeLinkGroup(all, {}, 17), 17);
}
