// The fake clock moves only when told, both clocks together; the current clock can be swapped.
#include "platform/core/Clock.h"

#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

TEST(Clock, FakeClockMovesOnlyWhenDriven) {
    tvl::FakeClock fake;
    auto m0 = fake.Monotonic();
    auto w0 = fake.Wall();
    EXPECT_EQ(fake.Monotonic(), m0);
    fake.Advance(1500ms);
    EXPECT_EQ(fake.Monotonic() - m0, 1500ms);
    EXPECT_EQ(fake.Wall() - w0, 1500ms);
    fake.Advance(-10s); // ignored: monotonic time never goes back
    EXPECT_EQ(fake.Monotonic() - m0, 1500ms);

    fake.SetWall(std::time_t(86400));
    EXPECT_EQ(fake.WallTime(), 86400);
    EXPECT_EQ(fake.Monotonic() - m0, 1500ms); // setting the date leaves the monotonic clock
}

TEST(Clock, CurrentClockIsReplaceableAndRestored) {
    tvl::Clock* system = &tvl::CurrentClock();
    {
        tvl::FakeClock fake;
        tvl::ScopedClock use(fake);
        EXPECT_EQ(&tvl::CurrentClock(), &fake);
        std::int64_t before = tvl::CurrentClock().MonotonicMs();
        fake.Advance(250ms);
        EXPECT_EQ(tvl::CurrentClock().MonotonicMs() - before, 250);
    }
    EXPECT_EQ(&tvl::CurrentClock(), system);
}

TEST(Clock, SystemClockMonotonicNeverGoesBack) {
    tvl::SystemClock c;
    auto a = c.Monotonic();
    std::this_thread::sleep_for(2ms);
    EXPECT_GE(c.Monotonic() - a, 2ms);
    EXPECT_NEAR(static_cast<double>(c.WallTime()), static_cast<double>(std::time(nullptr)), 2.0);
}
