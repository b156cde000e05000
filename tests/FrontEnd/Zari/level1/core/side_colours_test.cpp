// The order forms' side looks without a widget: which look a side text takes and each look's
// ground.
#include "FrontEnd/Zari/level1/core/L1SideColours.h"

#include <gtest/gtest.h>
#include <string>

TEST(L1SideColours, EverySideTextTakesItsLooksGround)
{
    const struct {
        std::string side;
        l1::SideLook look;
        const char* name;
        unsigned ground;
    } cases[] = {{"", l1::SideLook::None, "none", 0x2D2D2D},
                 {"BUY", l1::SideLook::Buy, "buy", 0x000080},
                 {"BUY+", l1::SideLook::Buy, "buy", 0x000080}, // a buy word anywhere is a buy
                 {"SELL", l1::SideLook::Sell, "sell", 0x800000},
                 {"SELL+", l1::SideLook::Sell, "sell", 0x800000},
                 {"SSHRT", l1::SideLook::Sell, "sell", 0x800000}}; // a short sale looks as a sale
    for (const auto& c : cases) {
        EXPECT_EQ(l1::SideLookOf(c.side), c.look) << c.side;
        EXPECT_STREQ(l1::SideLookName(l1::SideLookOf(c.side)), c.name) << c.side;
        EXPECT_EQ(l1::SideGround(l1::SideLookOf(c.side)), c.ground) << c.side;
    }
}
