// The options order-entry window's status lines: which log lines, order updates and trades show,
// and in which colour.
#include "FrontEnd/Zari/optoe/core/OptionsOeStatus.h"

#include <gtest/gtest.h>

using namespace tvl::optoe;

namespace {
constexpr std::uint32_t kText = 0xE6E6E6;
}

TEST(OoeStatus, LogLinesNameTheSeriesAndAlertsTakeTheirColour)
{
    const std::string s = "IBM 260116C00185000";
    EXPECT_EQ(OoeLogLine(s, "Sent " + s + " 1 @ 3.50", 'O', false, kText), (OoeStatusLine{"Sent " + s + " 1 @ 3.50", kText}));
    EXPECT_EQ(OoeLogLine(s, "Warn " + s + " x", 'O', true, kText)->colour, kOoeLogAlertColour);
    EXPECT_FALSE(OoeLogLine(s, "Sent " + s + " 1", 'C', false, kText)) << "state C is not shown";
    EXPECT_FALSE(OoeLogLine(s, "Sent IBM 1", 'O', false, kText)) << "another symbol";
    EXPECT_FALSE(OoeLogLine("", "Sent  x", 'O', false, kText)) << "no series";
}

TEST(OoeStatus, ANewTradeTakesItsSidesColour)
{
    const struct {
        char state, kind, side;
        std::optional<std::uint32_t> colour;
    } cases[] = {
        {'T', 'N', 'B', kOoeTradeBuyColour},  {'T', 'N', 'M', kOoeTradeBuyColour},   {'T', 'N', 'S', kOoeTradeSellColour},
        {'T', 'N', 'P', kOoeTradeSellColour}, {'T', 'N', 'T', kOoeTradeShortColour}, {'T', 'N', 'E', kOoeTradeShortColour},
        {'T', 'X', 'B', kText},               {'C', 'N', 'B', std::nullopt},
    };
    for (const auto& c : cases) {
        const auto line = OoeTradeLine("Bought 1", c.state, c.kind, c.side, kText);
        ASSERT_EQ(line.has_value(), c.colour.has_value()) << c.state << c.kind << c.side;
        if (line) {
            EXPECT_EQ(line->colour, *c.colour) << c.state << c.kind << c.side;
        }
    }
    EXPECT_FALSE(OoeTradeLine("", 'T', 'N', 'B', kText));
    EXPECT_FALSE(OoeOrderLine("Open", 'C', kText));
    EXPECT_EQ(OoeOrderLine("Open", 'O', kText)->colour, kText);
}
