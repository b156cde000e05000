// The algo window's row behind the quote strip: pushed ticks fill the newest-first colour
// histories, the marks become state icons in their places, and icon clicks act on those places.
#include "FrontEnd/Zari/algo/window/AlgoQuoteRow.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"

#include <gtest/gtest.h>

namespace {

// A quote always carries all three tick characters, so the two change masks passed with it decide
// which history moves. The returned flags name the histories that took a colour, and each history
// keeps its newest colour at index 0.
TEST(AlgoQuoteRowTicks, PushesFeedTheirOwnHistoryNewestFirst)
{
    CSwRow row;
    CQuoteInfo q;
    q.LastTick = 'U';
    q.BidTick = 'D';
    q.AskTick = '+';
    // Bit 0x01 of the first mask is a last trade, so only the last history grows although the bid
    // and ask ticks are set in the quote too.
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
    // The up-tick starts at index 0. Nine pushes would carry it to index 9 and the tenth moves it
    // past that, so index 9 then holds the first of the ten down-ticks.
    for (int i = 0; i < 10; ++i)
        AlgoPushRowTicks(row, q, 0x01, 0);
    EXPECT_EQ(row.LastTicks[9], CSwRow::GetTickColor('D')) << "the first up-tick did not fall out after ten more";
}

// The click handler has to lay out the marks as the icon list does, because a place is only a
// multiple of the pitch and a mark without an icon leaves no gap. Each click changes the row, so
// the later expectations depend on the earlier clicks.
TEST(AlgoQuoteRowIcons, MarksShowInOrderAndClicksActOnTheirPlaces)
{
    CSwRow row;
    row.News = true;
    row.Alert = true;
    row.BuySellInd = 2;
    row.DayInd = 5;  // no icon for 5: takes no place
    row.EventKind = 5;
    row.OpeningInd = 3;
    // Six marks are set but DayInd 5 yields no icon, so five are left and the event icon follows
    // the side icon directly.
    const std::vector<AlgoIcon> icons = AlgoRowIcons(row);
    ASSERT_EQ(icons.size(), 5u);
    const AlgoIconKind kinds[] = {AlgoIconKind::News, AlgoIconKind::Alert, AlgoIconKind::Side, AlgoIconKind::TickAlert,
                                  AlgoIconKind::Opening};
    for (std::size_t i = 0; i < icons.size(); ++i)
        EXPECT_EQ(icons[i].Kind, kinds[i]) << i;
    // The icon carries the mark's own value, here the 2 of BuySellInd.
    EXPECT_EQ(icons[2].Value, 2);

    // The alert's place is the second while the news shows, the first once the news was read.
    EXPECT_EQ(AlgoClickIcons(row, kAlgoIconPitch + 3), AlgoIconAction::Alert);
    EXPECT_FALSE(row.Alert);
    EXPECT_TRUE(row.News);
    EXPECT_EQ(AlgoClickIcons(row, 3), AlgoIconAction::News);
    EXPECT_FALSE(row.News);
    // Anywhere else the marks turn to "seen" and the imbalances open.
    EXPECT_EQ(AlgoClickIcons(row, 3), AlgoIconAction::Imbalances);
    // The day mark turns to 7 as well, although its 5 had no icon. The opening mark keeps its 3,
    // so it stays on the row after the click.
    EXPECT_EQ(row.BuySellInd, 7u);
    EXPECT_EQ(row.DayInd, 7u);
    EXPECT_EQ(row.EventKind, 7u);
    EXPECT_EQ(row.OpeningInd, 3u);
    CSwRow plain;
    EXPECT_EQ(AlgoClickIcons(plain, 3), AlgoIconAction::None);
    EXPECT_TRUE(AlgoRowIcons(plain).empty());
}

// The cases fix the order of precedence: the bought or sold mark first, then an opening indication
// as long as the stock has not opened, then the day's mark. A mark that is not asked for is passed
// over and the next one gets its turn.
TEST(AlgoQuoteRowLineMarks, TheFirstAskedMarkTheRowCarriesPaintsTheLine)
{
    // The fields side, day and opening go into the row's marks, and "on" says which marks may
    // paint. An empty "back" means that the line must get no colour at all.
    struct Case {
        const char* name;
        unsigned side, day, opening;
        bool opened;
        AlgoLineMarks on;
        std::optional<std::uint32_t> back;
    };
    AlgoLineMarks all{true, true, true, true, true};
    // A default AlgoLineMarks asks for nothing, so this one allows the two day marks only. The
    // last case relies on the same default.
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
        // Once both sides agree on having a value, reading c.back below is valid whenever got is
        // set. A mismatch ends the test here, before an empty optional could be read.
        ASSERT_EQ(got.has_value(), c.back.has_value()) << c.name;
        if (got) {
            EXPECT_EQ(got->Back, *c.back) << c.name;
        }
    }
}

// PrevLast and the two direction characters move only on the bits that concern them. '?' is the
// direction of a row that has had no such push yet.
TEST(AlgoQuoteRowTicks, PushesRecordTheLastAndTheChangeTicks)
{
    CSwRow row;
    CQuoteInfo q;
    q.LastPrice = 181.5;
    q.LastSize = 300;
    q.NetChange = -0.5;
    q.ChgOpen = 0.25;
    AlgoPushRowTicks(row, q, 0x02, 0);
    EXPECT_EQ(row.ChangeDir, '?') << "a bid moved the net-change tick";
    EXPECT_EQ(row.PrevLast, 0.0);
    // With this push the net change of -0.5 gives 'D' and the change from the open of 0.25 gives
    // 'U'.
    AlgoPushRowTicks(row, q, 0x01, 0x01);
    EXPECT_EQ(row.PrevLast, 181.5);
    EXPECT_EQ(row.PrevLastSize, 300);
    EXPECT_EQ(row.ChangeDir, 'D');
    EXPECT_EQ(row.OpenChangeDir, 'U');
    q.ChgOpen = -1.0;
    // Bit 0x08 is the open, which alone must refresh the change from the open: it went from 0.25
    // to -1.0, so 'U' becomes 'D'.
    AlgoPushRowTicks(row, q, 0x08, 0);
    EXPECT_EQ(row.OpenChangeDir, 'D') << "a new open left the change-from-open tick";
}

// The strip's cell colours over the highlight settings: the line marks first, then the tick rules.
TEST(AlgoQuoteCellColours, MarksComeFirstAndTheTicksColourByTheSettings)
{
    constexpr L1Rgb text{230, 230, 230}, back{24, 24, 24}, up{64, 255, 64}, down{255, 72, 72}, white{255, 255, 255},
        black{0, 0, 0};
    // The expected colours are written text first, then background.
    struct Case {
        const char* name;
        int type, hilite, basedOn;
        bool symbol, alert, bought;
        int column;
        CL1CellColours want;
    };
    // HiliteType 3 colours each cell by its own tick, 2 the whole line by the BasedOn tick, and 1
    // nothing. Hilite 1 gives a dark background, 2 a bright one and 3 coloured text. BasedOn has
    // its own numbering: 3 is the net change there, while column 3 is the bid.
    const Case cases[] = {
        {"defaults: the bid by its up-tick", 3, 3, 3, false, false, false, 3, {up, back}},
        {"defaults: the change by the net-change tick", 3, 3, 3, false, false, false, 2, {down, back}},
        {"defaults: the change from the open by its own tick", 3, 3, 3, false, false, false, 20, {up, back}},
        {"defaults: the symbol plain", 3, 3, 3, false, false, false, 0, {text, back}},
        {"HiliteSymbol: the symbol by the net-change tick", 3, 3, 3, true, false, false, 0, {down, back}},
        {"Hilite 1: the bid on a dark green", 3, 1, 3, false, false, false, 3, {white, {0, 64, 0}}},
        {"whole line by the net change, bright", 2, 2, 3, false, false, false, 8, {white, {255, 0, 0}}},
        {"whole line by the net change, text", 2, 3, 3, false, false, false, 0, {down, back}},
        {"whole line by the change from the open", 2, 2, 22, false, false, false, 8, {black, {0, 255, 0}}},
        {"whole line, no BasedOn tick", 2, 2, 5, false, false, false, 8, {text, back}},
        {"HiliteType 1 colours nothing", 1, 3, 3, false, false, false, 3, {text, back}},
        {"an alert paints the line", 3, 3, 3, false, true, false, 3, {white, {255, 104, 32}}},
        {"an alert over a bought mark", 3, 3, 3, false, true, true, 1, {white, {255, 104, 32}}},
        {"a bought mark over the tick", 3, 3, 3, false, false, true, 3, {white, {0, 128, 255}}},
        {"no mark over the tick bands", 3, 3, 3, false, true, true, 14, {text, back}},
    };
    CQuoteInfo q;
    q.Sym = "IBM";
    q.LastPrice = 181.0;
    q.OpenPrice = 180.0;
    q.BidTick = 'U';
    for (const Case& c : cases) {
        CSwRow row;
        row.Quote = &q;
        // The net change points down while the bid and the change from the open point up, so the
        // resulting colour shows which tick a cell used.
        row.ChangeDir = 'D';
        row.OpenChangeDir = 'U';
        row.BuySellInd = c.bought ? 1 : 0;
        // The line's alert colour comes from this mark and not from the Alert flag that gives the
        // icon.
        row.Marks[CSwRow::kAlert] = c.alert ? 5 : 0;
        CL1HiliteSettings s;
        s.HiliteType = c.type;
        s.Hilite = c.hilite;
        s.BasedOn = c.basedOn;
        s.HiliteSymbol = c.symbol;
        // Both marks are allowed in every case, so a line stays unpainted only because the row
        // lacks the mark or the column takes none.
        s.HiliteAlerts = s.HiliteBuy = true;
        const CL1CellColours got = AlgoQuoteCellColours(row, c.column, s);
        EXPECT_EQ(got, c.want) << c.name;
    }
    // A row has no quote until one arrives, so the colouring must cope with a null Quote and give
    // the default colours.
    CSwRow empty;
    EXPECT_EQ(AlgoQuoteCellColours(empty, 3, CL1HiliteSettings{}), CL1CellColours{}) << "a row with no quote";
}

} // namespace
