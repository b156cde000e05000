// The quote drain's gathering: a wake-up within the gathering time after the queue was emptied
// waits out the rest of it; the first wake-up, and any after the time, drain at once.
#include "FrontEnd/Zari/shell/DrainPacing.h"

#include <gtest/gtest.h>

namespace {

using tvl::shell::CDrainPacing;
using tvl::shell::kDrainGatherNs;

TEST(DrainPacing, WaitsOnlyForTheRestOfTheGatheringTimeAfterTheQueueWasEmptied)
{
    CDrainPacing pacing;
    EXPECT_EQ(pacing.WaitBeforeDrain(5'000'000'000), 0); // never emptied yet
    pacing.OnEmptied(5'000'000'000);
    const struct {
        std::int64_t sinceEmptied, wait;
    } cases[] = {
        {0, kDrainGatherNs},
        {1'000'000, kDrainGatherNs - 1'000'000},
        {kDrainGatherNs - 1, 1},
        {kDrainGatherNs, 0},
        {kDrainGatherNs * 50, 0},
        {-1, 0}, // a clock that went back does not hold the queue
    };
    for (const auto& c : cases)
        EXPECT_EQ(pacing.WaitBeforeDrain(5'000'000'000 + c.sinceEmptied), c.wait) << c.sinceEmptied;
}

} // namespace
