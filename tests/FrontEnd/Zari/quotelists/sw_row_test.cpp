// The quote row: highlight counters counting down, indication codes and the reset.
#include "FrontEnd/Zari/quotelists/SwRow.h"

#include <gtest/gtest.h>

namespace {

TEST(SwRowTest, CountersAndIndications)
{
    CSwRow r;
    EXPECT_FALSE(r.IsHilited());
    r.OnPriceAlert();
    EXPECT_TRUE(r.IsHilited());
    for (int i = 0; i < 5; ++i)
        r.Tick();
    EXPECT_FALSE(r.IsHilited());
    r.ApplyAlert2(2, 0, 0, 0);
    EXPECT_TRUE(r.IsHilited());
    r.Entitled = false;
    r.Clear();
    EXPECT_TRUE(r.Entitled);
    EXPECT_EQ(r.ImbalanceSide, 0);
}

} // namespace
