// The algo window's row behind the quote strip: pushed ticks fill the newest-first colour
// histories, the marks become state icons in their places, and icon clicks act on those places.
#include "FrontEnd/Zari/algo/window/AlgoQuoteRow.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quotelists/SwRow.h"

#include <gtest/gtest.h>

namespace {

TEST(AlgoQuoteRowTicks, PushesFeedTheirOwnHistoryNewestFirst)
{
    CSwRow row;
    CQuoteInfo q;
    q.LastTick = 'U';
    q.BidTick = 'D';
    q.AskTick = '+';
    AlgoTickPush p = AlgoPushRowTicks(row, q, 0x01, 0);
    EXPECT_TRUE(p.Last);
    EXPECT_FALSE(p.Bid || p.Ask);
    EXPECT_EQ(row.LastTicks[0], CSwRow::GetTickColor('U'));
    EXPECT_EQ(row.BidTicks[0], 0u) << "a last trade fed the bid history";
    // A bid size alone pushes the bid's tick; an ask change the ask's.
    p = AlgoPushRowTicks(row, q, 0x04, 0x02);
    EXPECT_TRUE(p.Bid && p.Ask && !p.Last);
    EXPECT_EQ(row.BidTicks[0], CSwRow::GetTickColor('D'));
    EXPECT_EQ(row.AskTicks[0], CSwRow::GetTickColor('+'));
    q.LastTick = 'D';
    for (int i = 0; i < 10; ++i)
        AlgoPushRowTicks(row, q, 0x01, 0);
    EXPECT_EQ(row.LastTicks[9], CSwRow::GetTickColor('D')) << "the first up-tick did not fall out after ten more";
}

TEST(AlgoQuoteRowIcons, MarksShowInOrderAndClicksActOnTheirPlaces)
{
    CSwRow row;
    row.News = true;
    row.Alert = true;
    row.BuySellInd = 2;
    row.DayInd = 5;  // no icon for 5: takes no place
    row.EventKind = 5;
    row.OpeningInd = 3;
    const std::vector<AlgoIcon> icons = AlgoRowIcons(row);
    ASSERT_EQ(icons.size(), 5u);
    const AlgoIconKind kinds[] = {AlgoIconKind::News, AlgoIconKind::Alert, AlgoIconKind::Side, AlgoIconKind::TickAlert,
                                  AlgoIconKind::Opening};
    for (std::size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(icons[i].Kind, kinds[i]) << i;
    EXPECT_EQ(icons[2].Value, 2);

    // The alert's place is the second while the news shows, the first once the news was read.
    EXPECT_EQ(AlgoClickIcons(row, kAlgoIconPitch + 3), AlgoIconAction::Alert);
    EXPECT_FALSE(row.Alert);
    EXPECT_TRUE(row.News);
    EXPECT_EQ(AlgoClickIcons(row, 3), AlgoIconAction::News);
    EXPECT_FALSE(row.News);
    // Anywhere else the marks turn to "seen" and the imbalances open.
    EXPECT_EQ(AlgoClickIcons(row, 3), AlgoIconAction::Imbalances);
    EXPECT_EQ(row.BuySellInd, 7u);
    EXPECT_EQ(row.DayInd, 7u);
    EXPECT_EQ(row.EventKind, 7u);
    EXPECT_EQ(row.OpeningInd, 3u);
    CSwRow plain;
    EXPECT_EQ(AlgoClickIcons(plain, 3), AlgoIconAction::None);
    EXPECT_TRUE(AlgoRowIcons(plain).empty());
}

TEST(AlgoQuoteRowLineMarks, TheFirstAskedMarkTheRowCarriesPaintsTheLine)
{
    struct Case {
        const char* name;
        unsigned side, day, opening;
        bool opened;
        AlgoLineMarks on;
        std::optional<std::uint32_t> back;
    };
    AlgoLineMarks all{true, true, true, true, true};
    AlgoLineMarks dayOnly;
    dayOnly.BuyDay = dayOnly.SellDay = true;
    const Case cases[] = {
        {"bought", 1, 1, 1, false, all, 0x0080FF},
        {"sold", 2, 0, 0, false, all, 0xFF0000},
        {"an opening indication before the open", 0, 2, 1, false, all, 0xFFFF00},
        {"no indication once open: sold today", 0, 2, 1, true, all, 0xFF00FF},
        {"bought, not asked for: bought today", 1, 1, 0, false, dayOnly, 0x0000FF},
        {"a seen mark (7) paints nothing", 7, 7, 0, false, all, std::nullopt},
        {"nothing asked for", 1, 1, 1, false, AlgoLineMarks{}, std::nullopt},
    };
    for (const Case& c : cases) {
        CSwRow row;
        row.BuySellInd = c.side;
        row.DayInd = c.day;
        row.OpeningInd = c.opening;
        const std::optional<AlgoLineColours> got = AlgoLineMarkColours(row, c.on, c.opened);
        ASSERT_EQ(got.has_value(), c.back.has_value()) << c.name;
        if (got) {
            EXPECT_EQ(got->Back, *c.back) << c.name;
        }
    }
}

} // namespace
