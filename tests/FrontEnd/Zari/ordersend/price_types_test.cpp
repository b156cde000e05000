// The price types of window labels: a price label and a type label turned into the order's price
// type and prices.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ordersend/PriceTypes.h"
#include "msg/orders/OrderMsg.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"

namespace {

using namespace tvl::ordersend;

TEST(PriceTypes, LabelsByResourceId) {
    tvltest::FakeGateHost host;
    COrderMsg o;
    ApplyPriceType(host, o, {0, "25.5"}, {2712, ""}, 25.4, nullptr);
    EXPECT_EQ(o.PriceType, 8);
    EXPECT_DOUBLE_EQ(o.StpPrice, 25.5);
    EXPECT_DOUBLE_EQ(o.LmtPrice, 25.4);
    ApplyPriceType(host, o, {0, "1.5"}, {2714, ""}, 0.01, nullptr);
    EXPECT_EQ(o.PriceType, 1);
    EXPECT_TRUE(o.OrderFlags & 0x20000);
    EXPECT_DOUBLE_EQ(o.TrailAmt, 1.5);
    ApplyPriceType(host, o, {2817, "res2817"}, {}, 0, nullptr);
    EXPECT_EQ(o.PriceType, 5);
    EXPECT_DOUBLE_EQ(o.LmtPrice, -1.0);
    EXPECT_FALSE(o.OrderFlags & 0x20000);
    ApplyPriceType(host, o, {0, "10.1"}, {0, kPriceType28Label}, 0, nullptr);
    EXPECT_EQ(o.PriceType, 28);
    // The text of a keyword without its id is a price, not the keyword.
    ApplyPriceType(host, o, {0, "res2879"}, {}, 0, nullptr);
    EXPECT_EQ(o.PriceType, 5);

    EXPECT_EQ(PriceTypeFromLabel(host, {0, "res3055 res2834 +5"}), 25);
    EXPECT_EQ(PriceTypeFromLabel(host, {0, "res2834 +5"}), 16);
    EXPECT_EQ(PriceTypeFromLabel(host, {2879, ""}), 1);
    EXPECT_EQ(PriceTypeFromLabel(host, {0, "10.25"}), 5);
}

} // namespace
