// The options order-entry window's status line: a new trade in its side's colour, the options
// window's own (blue buys, red sales, purple short sales).
#include "FrontEnd/Zari/optoe/core/OptionsOeStatus.h"

#include <gtest/gtest.h>

using namespace tvl::optoe;

TEST(OoeStatus, ANewTradeTakesTheWindowsSideColour)
{
    constexpr std::uint32_t kText = 0xE6E6E6;
    const struct {
        char side;
        std::uint32_t colour;
    } cases[] = {{'B', 0xFF0000}, {'M', 0xFF0000}, {'S', 0x0000FF}, {'P', 0x0000FF}, {'T', 0x800080}, {'E', 0x800080}};
    for (const auto& c : cases)
        EXPECT_EQ(tvl::core::TradeStatusLine("Bought 1", 'T', 'N', c.side, kOoeTradeColours, kText),
                  (tvl::core::StatusLine{"Bought 1", c.colour}))
            << c.side;
}
