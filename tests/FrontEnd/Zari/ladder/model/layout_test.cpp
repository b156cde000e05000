// Layout rules: column drag, book autosize, the book split, theme table and the quote strip and
// position bar values.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/ladder/model/DomeLayout.h"
#include "FrontEnd/Zari/ladder/model/DomeStrip.h"

using namespace tvl::ladder;

TEST(DomeLayout, ADraggedColumnKeepsItsWidthAndABadIndexDoesNothing) {
    auto cols = DefaultLadderColumns();
    MoveColumn(cols, kPrice, 0);
    EXPECT_EQ(cols[0].kind, kPrice);
    EXPECT_EQ(cols[0].width, 60);
    EXPECT_EQ(ColumnOfKind(cols, kBidTotal), 1);
    const auto before = cols;
    MoveColumn(cols, 9, 0);
    EXPECT_EQ(cols.size(), before.size());
    EXPECT_EQ(cols[0].kind, before[0].kind);
}

TEST(DomeLayout, AutosizeGivesTheRestToTheLastSizedColumn) {
    struct Case { int client; bool code, name; std::array<int, 5> want; };
    const std::array<int, 5> measured{80, 60, 60, 70, 90};
    const Case cases[] = {
        {300, true, false, {80, 60, 60, 100, 0}},  // name off: the code column grows by 30
        {400, true, true, {80, 60, 60, 70, 130}},
        {150, false, false, {80, 60, 10, 0, 0}},   // the total column gives back the overshoot
        {100, false, false, {80, 20, 0, 0, 0}},    // the sum passed the width: total gets nothing
        {50, false, false, {50, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AutosizeBookWidths(measured, c.client, c.code, c.name), c.want) << c.client;
}

TEST(DomeLayout, BookGridsSplitAroundHalfAScrollBar) {
    const BookSplit s = SplitBookGrids(402, 0, 16, true);  // w = 400, s = 8
    EXPECT_EQ(s.bidWidth, 191);
    EXPECT_EQ(s.askLeft, 193);
    EXPECT_EQ(s.askWidth, 207);
    EXPECT_EQ(SplitBookGrids(402, 0, 16, false).bidWidth, 199);
}

TEST(DomeLayout, ThemesPickTheirScheme) {
    DomeSchemes s;
    s.soft = ParseScheme("1,2,3,4,5,6,77");
    s.custom = ParseScheme("9,9,9,9,9,9,8");
    EXPECT_EQ(ThemeColours(11, s).back[2], 3u);  // any other value: soft
    EXPECT_EQ(ThemeColours(4, s).text[5], 77u);
    EXPECT_EQ(ThemeColours(0, s).text[0], 8u);
    EXPECT_EQ(ThemeColours(3, s).text[4], Rgb(0, 128, 255));
    DomeColours c;
    c.Derive();
    EXPECT_NE(c.emptyBidBack, c.bidBack);
}

TEST(DomeStrip, LastTextSignAndColours) {
    CQuoteStrip strip;
    StripOptions o;
    o.tickSign = true;
    o.hilite[3] = false;
    DomeQuote q;
    q.last = 101.25;
    q.open = 100;
    q.lastTick = 'U';
    strip.Update(q, true, true, o);
    EXPECT_EQ(strip.labels[kStripLast].text, "+ 101.25");
    EXPECT_EQ(strip.labels[kStripLast].colour, StripColour::Normal);
    q.open = 0;  // no opening price: the no-open colours whatever the highlight says
    strip.Update(q, true, true, o);
    EXPECT_EQ(strip.labels[kStripLast].colour, StripColour::NoOpen);
    q.bidSize = 100;
    strip.Update(q, true, true, o);
    q.bidSize = 80;
    strip.Update(q, true, true, o);
    EXPECT_EQ(strip.labels[kStripBidSize].colour, StripColour::Down);
    strip.Update(q, true, true, o);
    EXPECT_EQ(strip.labels[kStripBidSize].colour, StripColour::Normal);
}

TEST(DomeStrip, PositionBarShowsShortsInBracketsAndIgnoresOtherAccounts) {
    PositionFacts p{"ESZ5", "ACC1", 0, 2, 7, 100.5, 101.0, -12.5};
    PositionBarValues v;
    // The realized result is the money text the window's formatter gives, with the cents choice.
    const MoneyText money = [](double amount, bool cents) { return "money " + std::to_string(amount) + (cents ? " c" : ""); };
    ASSERT_TRUE(FillPositionBar(&p, "ESZ5", "ACC1", 2, true, 0xE6E6E6, money, v));
    EXPECT_EQ(v.position, "(5)");
    EXPECT_EQ(v.positionColour, kSellText);
    EXPECT_EQ(v.realized, "money -12.500000 c");
    EXPECT_EQ(v.avgBuy, "100.50");
    p.sold = 2;
    FillPositionBar(&p, "ESZ5", "ACC1", 2, false, 0xE6E6E6, money, v);
    EXPECT_EQ(v.position, "0");
    EXPECT_EQ(v.positionColour, 0xE6E6E6u);
    EXPECT_EQ(v.realized, "money -12.500000");
    PositionBarValues untouched;
    untouched.position = "keep";
    EXPECT_FALSE(FillPositionBar(&p, "ESZ5", "OTHER", 2, true, 0, money, untouched));
    EXPECT_EQ(untouched.position, "keep");
    FillPositionBar(nullptr, "ESZ5", "ACC1", 2, false, 0, money, v);
    EXPECT_EQ(v.position, "0");
    EXPECT_EQ(v.realized, "0");
}

TEST(DomeLayout, ThePriceColumnIsSizedForTheWidestPriceOfTheContract) {
    struct Case {
        double price;
        int decimals;
        bool lastSize;
        int size;
        const char* text;
    } cases[] = {
        {141.625, 3, false, 0, "8888.888"},       // at least four whole digits
        {141.625, 6, true, 7, "8888.888888 / 8888"},
        {12345.5, 2, false, 0, "88888.88"},       // more when the price has them
        {0, 0, false, 0, "8888"},                 // no quote yet, no decimals
        {4125.25, 2, true, 123456, "8888.88 / 888888"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WidestPriceText(c.price, c.decimals, c.lastSize, c.size), c.text) << c.price;
}
