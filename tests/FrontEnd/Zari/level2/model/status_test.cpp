// The Level 2 status bar's rules: which log lines, orders and trades become the status message and
// in which colour, the position display, and the marks of an easy-to-borrow reply.
#include "FrontEnd/Zari/level2/model/L2Status.h"

#include <gtest/gtest.h>

using namespace tvl::level2;

namespace {
constexpr std::uint32_t kText = 0x123456;  // the skin's window-text colour
}

TEST(L2Status, LogLinesNameTheSymbolBetweenBlanksAndHiddenStatesStayOff)
{
    struct Case {
        const char* symbol;
        const char* text;
        char state;
        bool alert;
        std::optional<L2StatusLine> shown;
    } const cases[] = {
        {"MSFT", "Order MSFT 100 filled", 'R', false, L2StatusLine{"Order MSFT 100 filled", kText}},
        {"MSFT", "Order MSFT 100 filled", 'R', true, L2StatusLine{"Order MSFT 100 filled", 0x0062C4}},
        {"MSFT", "Order MSFT 100 filled", 'C', false, std::nullopt},   // 'C': not to be shown
        {"MSFT", "Order MSFTX 100 filled", 'R', false, std::nullopt},  // another symbol that begins alike
        {"MSFT", "MSFT filled", 'R', false, std::nullopt},             // no blank before it
        {"", "Order  100", 'R', false, std::nullopt},                  // a window without a symbol
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogStatusLine(c.symbol, c.text, c.state, c.alert, kText), c.shown) << c.text << " " << c.state;
}

TEST(L2Status, TradesTakeTheColourOfTheirSideOnlyWhenNewAndOrdersTheTextColour)
{
    struct Case {
        char kind, side;
        std::uint32_t colour;
    } const cases[] = {
        {'N', 'B', 0xFEB858}, {'N', 'M', 0xFEB858}, {'N', 'T', 0xFF50FF}, {'N', 'E', 0xFF50FF},
        {'N', 'S', 0x4848FF}, {'N', 'P', 0x4848FF}, {'N', 'X', kText},    {'X', 'B', kText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TradeStatusLine("Bought 100", 'T', c.kind, c.side, kText), (L2StatusLine{"Bought 100", c.colour}))
            << c.kind << c.side;
    EXPECT_EQ(TradeStatusLine("", 'T', 'N', 'B', kText), std::nullopt);
    EXPECT_EQ(TradeStatusLine("Bought 100", 'C', 'N', 'B', kText), std::nullopt);
    EXPECT_EQ(OrderStatusLine("Accepted", 'R', kText), (L2StatusLine{"Accepted", kText}));
    EXPECT_EQ(OrderStatusLine("", 'R', kText), std::nullopt);
    EXPECT_EQ(OrderStatusLine("Accepted", 'C', kText), std::nullopt);
}

TEST(L2Status, PositionLongShortAndFlat)
{
    auto text = [](int id) -> std::string {
        return id == 2856 ? "Long %d" : id == 2857 ? "Short %d" : id == 2858 ? "Flat" : "?";
    };
    EXPECT_EQ(PositionLook(300, text, 1, 2), (L2PositionLook{"Long 300", 0x800000, 0xFFFFFF, 1}));
    EXPECT_EQ(PositionLook(-300, text, 1, 2), (L2PositionLook{"Short 300", 0x000080, 0xFFFFFF, -1}));
    EXPECT_EQ(PositionLook(0, text, 1, 2), (L2PositionLook{"Flat", 1, 2, 0}));
    // A text with a second "%d" or "%s" is shown as it stands, never used as a format.
    EXPECT_EQ(PositionLook(5, [](int) { return std::string("%s %d %d"); }, 1, 2).text, "%s 5 %d");
    EXPECT_EQ(PositionQuantity(100, 300, 500), -100);
}

TEST(L2Status, BorrowReplyMarksForTheWindowsAccountAndRoot)
{
    struct Case {
        const char* reply;
        L2BorrowMarks marks;
    } const cases[] = {
        {"ACC1,MSFT,Y,N", {true, false}},
        {"ACC1,msft,Y,Y", {true, false}},  // ETB ignores the case, the second mark does not
        {"ACC1,MSFT,N,Y", {false, true}},
        {"ACC2,MSFT,Y,Y", {false, true}},  // another account: only the symbol's own mark
        {"ACC1,IBM,Y,Y", {false, false}},
        {"ACC1,MSFT", {false, false}},      // short replies mark nothing
        {"", {false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseBorrowReply(c.reply, "ACC1", "MSFT"), c.marks) << c.reply;
}

TEST(L2Status, NewMessageIndicator)
{
    const L2IndicatorLook on = NewMessageLook(true), off = NewMessageLook(false);
    EXPECT_EQ(on.icon, 2);
    EXPECT_EQ(on.text, "M");
    EXPECT_EQ(on.back, 0xC67200u);  // RGB 0, 114, 198
    EXPECT_EQ(off.icon, 1);
    EXPECT_EQ(off.text, "");
    EXPECT_EQ(off.back, 0x2D2D2Du);
}
