// Tick histories, icons and icon clicks of the algo window's row; the marks are the row's
// indications (side, day, tick alert and opening), set by market alerts and the market record.
#include "FrontEnd/Zari/algo/window/AlgoQuoteRow.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"

// Carries quote pushes into the row's tick histories and turns the row's marks into icons, click
// results and colours. A push goes through AlgoPushRowTicks, which hands the change signs to
// AlgoSetChangeTicks. AlgoRowIcons and AlgoLineMarkColours read the marks without changing them,
// while AlgoClickIcons may clear them through the row. AlgoQuoteCellColours tries the line marks
// first and then the shared tick rules. The state lives in the row.
AlgoTickPush AlgoPushRowTicks(CSwRow& row, const CQuoteInfo& q, unsigned changed, unsigned sizes)
{
    AlgoTickPush p;
    p.Last = (changed & 0x01) || (sizes & 0x01);
    p.Bid = (changed & 0x02) || (sizes & 0x02);
    p.Ask = (changed & 0x04) || (sizes & 0x04);
    if (p.Last) {
        row.PushLastTick(q.LastTick);
        // A record without a tick is kept as '?', so the stored previous tick is not zero after a
        // push.
        row.PrevLastTick = q.LastTick ? q.LastTick : '?';
    }
    if (changed & 0x01)
        row.PrevLast = q.LastPrice;
    if (sizes & 0x01)
        row.PrevLastSize = q.LastSize;
    // A last trade (0x01) moves both changes, an open alone (0x08) just the change from the open:
    // 0x09 tests for either.
    AlgoSetChangeTicks(row, q, changed & 0x01, changed & 0x09);
    if (p.Bid)
        row.PushBidTick(q.BidTick);
    if (p.Ask)
        row.PushAskTick(q.AskTick);
    return p;
}

std::vector<AlgoIcon> AlgoRowIcons(const CSwRow& row)
{
    std::vector<AlgoIcon> icons;
    if (row.News)
        icons.push_back({AlgoIconKind::News, 0});
    if (row.Alert)
        icons.push_back({AlgoIconKind::Alert, 0});
    // Adds an icon when the value is in the list of shown ones. A DayInd of 5 adds nothing, so the
    // icons after it move one place left.
    auto mark = [&](AlgoIconKind kind, unsigned v, std::initializer_list<unsigned> shown) {
        for (unsigned s : shown)
            if (v == s) {
                icons.push_back({kind, static_cast<int>(v)});
                return;
            }
    };
    mark(AlgoIconKind::Side, row.BuySellInd, {1, 2, 3, 7});
    mark(AlgoIconKind::Day, row.DayInd, {1, 2, 3, 7});
    mark(AlgoIconKind::TickAlert, row.EventKind, {1, 2, 5, 3, 7});
    mark(AlgoIconKind::Opening, row.OpeningInd, {1, 3});
    return icons;
}

AlgoIconAction AlgoClickIcons(CSwRow& row, int x)
{
    // Left of the first icon is no icon: it marks the indications seen as a click past them does.
    switch (row.ClickIcon(x < 0 ? -1 : x / kAlgoIconPitch)) {
    case CSwRow::IconClick::News: return AlgoIconAction::News;
    case CSwRow::IconClick::Alert: return AlgoIconAction::Alert;
    case CSwRow::IconClick::Indications: return AlgoIconAction::Imbalances;
    case CSwRow::IconClick::None: break;
    }
    return AlgoIconAction::None;
}

// The order of the tests is the priority. With Buy and SellDay on, a row with BuySellInd 1 and
// DayInd 2 gets the Buy colours; with Buy off it falls through to SellDay.
std::optional<AlgoLineColours> AlgoLineMarkColours(const CSwRow& row, const AlgoLineMarks& on, bool opened)
{
    constexpr std::uint32_t white = 0xFFFFFF, black = 0x000000;
    if (on.Buy && row.BuySellInd == 1)
        return AlgoLineColours{white, 0x0080FF};
    if (on.Sell && row.BuySellInd == 2)
        return AlgoLineColours{white, 0xFF0000};
    if (on.OpgInd && row.OpeningInd && !opened)
        return AlgoLineColours{black, 0xFFFF00};
    if (on.BuyDay && row.DayInd == 1)
        return AlgoLineColours{white, 0x0000FF};
    if (on.SellDay && row.DayInd == 2)
        return AlgoLineColours{white, 0xFF00FF};
    return std::nullopt;
}

void AlgoSetChangeTicks(CSwRow& row, const CQuoteInfo& q, bool netChange, bool openChange)
{
    auto sign = [](double v) { return v > 0 ? 'U' : v < 0 ? 'D' : '?'; };
    if (netChange)
        row.ChangeDir = sign(q.NetChange);
    if (openChange)
        row.OpenChangeDir = sign(q.ChgOpen);
}

CL1CellColours AlgoQuoteCellColours(const CSwRow& row, int column, const CL1HiliteSettings& s)
{
    // Must stay ahead of the OpenPrice test below, which reads through Quote.
    if (!row.Quote)
        return {};
    if (column != 14 && column != 15 && column != 26) {
        if (s.HiliteAlerts && row.Marks[CSwRow::kAlert] > 0)
            return {{255, 255, 255}, {255, 104, 32}};
        const AlgoLineMarks on{s.HiliteBuy, s.HiliteSell, s.HiliteOpgInd, s.HiliteBuyDay, s.HiliteSellDay};
        if (const auto mark = AlgoLineMarkColours(row, on, row.Quote->OpenPrice > 0)) {
            // Splits 0xRRGGBB into bytes: 0x0080FF becomes 0, 128, 255.
            auto rgb = [](std::uint32_t c) { return L1Rgb{std::uint8_t(c >> 16), std::uint8_t(c >> 8), std::uint8_t(c)}; };
            return {rgb(mark->Text), rgb(mark->Back)};
        }
    }
    // The marks are the strip's own (above); the tick rules are the quote bar's.
    CL1HiliteSettings ticks = s;
    // Cleared on a copy, so the caller's settings keep their marks and the shared rules apply no
    // mark to the columns left out above.
    ticks.HiliteAlerts = ticks.HiliteBuy = ticks.HiliteSell = ticks.HiliteOpgInd = ticks.HiliteBuyDay =
        ticks.HiliteSellDay = false;
    return L1QuoteCellColours(row, column, ticks);
}
