// The Level 2 status bar's rules: the colours of its trades, the position display, and the marks of
// an easy-to-borrow reply.
#include "FrontEnd/Zari/level2/model/L2Status.h"

#include <gtest/gtest.h>

using namespace tvl::level2;

namespace {
constexpr std::uint32_t kText = 0x123456;  // the skin's window-text colour
}

TEST(L2Status, ANewTradeTakesTheWindowsSideColour)
{
    struct Case {
        char side;
        std::uint32_t colour;
    } const cases[] = {
        {'B', 0xFEB858}, {'M', 0xFEB858}, {'T', 0xFF50FF}, {'E', 0xFF50FF}, {'S', 0x4848FF}, {'P', 0x4848FF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tvl::core::TradeStatusLine("Bought 100", 'T', 'N', c.side, kL2TradeColours, kText),
                  (tvl::core::StatusLine{"Bought 100", c.colour}))
            << c.side;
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

// A field tells what its new text or colours change, so that the bar measures only a new text and
// repaints only a change.
TEST(L2Status, AStatusFieldTellsWhatChanged)
{
    CL2StatusFields fields(0x2D2D2D, 0xE6E6E6);
    using C = CL2StatusFields::Change;
    EXPECT_EQ(fields.At(6), (L2StatusField{"", 0x2D2D2D, 0xE6E6E6}));
    struct Step {
        const char* text;
        std::uint32_t back, fore;
        C change;
    } const steps[] = {
        {"", 0x2D2D2D, 0xE6E6E6, C::None},    {"Long 300", 0x800000, 0xFFFFFF, C::Text},
        {"Long 300", 0x800000, 0xFFFFFF, C::None}, {"Long 300", 0x000080, 0xFFFFFF, C::Colours},
        {"Flat", 0x2D2D2D, 0xE6E6E6, C::Text},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(fields.Set(0, s.text, s.back, s.fore), s.change) << s.text;
        EXPECT_EQ(fields.At(0), (L2StatusField{s.text, s.back, s.fore})) << s.text;
    }
    EXPECT_EQ(fields.At(1).text, "") << "a field's change leaves the others";
    EXPECT_THROW(fields.Set(7, "x", 0, 0), std::out_of_range);
}
