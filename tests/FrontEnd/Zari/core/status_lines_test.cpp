// The order windows' status-bar rule: which log lines, order updates and trades become the status
// message, and in which colour.
#include "FrontEnd/Zari/core/StatusLines.h"

#include <gtest/gtest.h>

using namespace tvl::core;

namespace {
constexpr std::uint32_t kText = 0x123456; // the skin's window-text colour
constexpr TradeColours kColours{0x000001, 0x000002, 0x000003};
} // namespace

TEST(StatusLines, LogLinesNameTheSymbolBetweenBlanksAndHiddenStatesStayOff)
{
    const std::string series = "IBM 260116C00185000";
    struct Case {
        std::string symbol, text;
        char state;
        bool alert;
        std::optional<StatusLine> shown;
    } const cases[] = {
        {"MSFT", "Order MSFT 100 filled", 'R', false, StatusLine{"Order MSFT 100 filled", kText}},
        {"MSFT", "Order MSFT 100 filled", 'R', true, StatusLine{"Order MSFT 100 filled", kLogAlertColour}},
        {"MSFT", "Order MSFT 100 filled", 'C', false, std::nullopt},  // 'C': not to be shown
        {"MSFT", "Order MSFTX 100 filled", 'R', false, std::nullopt}, // another symbol that begins alike
        {"MSFT", "MSFT filled", 'R', false, std::nullopt},            // no blank before it
        {"", "Order  100", 'R', false, std::nullopt},                 // a window without a symbol
        {series, "Sent " + series + " 1 @ 3.50", 'O', false, StatusLine{"Sent " + series + " 1 @ 3.50", kText}},
        {series, "Sent IBM 1", 'O', false, std::nullopt},             // the underlying is not the series
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogStatusLine(c.symbol, c.text, c.state, c.alert, kText), c.shown) << c.text << " " << c.state;
    EXPECT_EQ(kLogAlertColour, 0x0062C4u) << "RGB 196, 98, 0";
}

TEST(StatusLines, ANewTradeTakesItsSidesColourAndOrdersTheTextColour)
{
    struct Case {
        char kind, side;
        std::uint32_t colour;
    } const cases[] = {
        {'N', 'B', kColours.buy},  {'N', 'M', kColours.buy},       {'N', 'S', kColours.sell}, {'N', 'P', kColours.sell},
        {'N', 'T', kColours.shortSale}, {'N', 'E', kColours.shortSale}, {'N', 'X', kText},   {'X', 'B', kText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TradeStatusLine("Bought 100", 'T', c.kind, c.side, kColours, kText), (StatusLine{"Bought 100", c.colour}))
            << c.kind << c.side;
    EXPECT_EQ(TradeStatusLine("", 'T', 'N', 'B', kColours, kText), std::nullopt);
    EXPECT_EQ(TradeStatusLine("Bought 100", 'C', 'N', 'B', kColours, kText), std::nullopt);
    EXPECT_EQ(OrderStatusLine("Accepted", 'R', kText), (StatusLine{"Accepted", kText}));
    EXPECT_EQ(OrderStatusLine("", 'R', kText), std::nullopt);
    EXPECT_EQ(OrderStatusLine("Accepted", 'C', kText), std::nullopt);
}

// The not-live line comes when the link drops and goes with the next fresh quote, unless another
// line has taken its place meanwhile; a fresh quote while live clears nothing.
TEST(StatusLines, TheNotLiveLineGoesWithTheNextFreshQuoteOnlyWhileItIsShown)
{
    CQuoteLiveness live;
    EXPECT_TRUE(live.Live());
    EXPECT_FALSE(live.FreshQuote(kQuotesNotLiveText)) << "live all along";
    const StatusLine line = live.LinkDropped();
    EXPECT_EQ(line, (StatusLine{kQuotesNotLiveText, 0x0000FF}));
    EXPECT_FALSE(live.Live());
    EXPECT_TRUE(live.FreshQuote(line.text));
    EXPECT_TRUE(live.Live());
    live.LinkDropped();
    EXPECT_FALSE(live.FreshQuote("Order MSFT 100 filled")) << "an order's line came meanwhile and stays";
    EXPECT_TRUE(live.Live());
}
