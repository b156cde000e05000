// The quote bar's colour rules over the quote row and the quote record.
#include "FrontEnd/Zari/quoterow/model/L1QuoteHilite.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwCells.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quoterow/model/SwSettings.h"
#include "platform/core/Profile.h"

namespace {

// Picks the text and back colours, the frames and the icons of one quote row from its marks, its
// tick directions and the highlight settings. L1QuoteCellColours starts from default colours, lets
// the alert and indication marks override them, then applies the row rule for HiliteType 2 or the
// cell rule for HiliteType 3. L1QuoteFrames repeats the tests on the same counters and switches,
// so a rule changed in one place usually needs its match in the other. L1HiliteTick runs down the
// counters both of them read. Helpers use row.Quote unchecked, so the two public callers test it
// first.
constexpr L1Rgb kText{230, 230, 230}, kUp{64, 255, 64}, kDown{255, 72, 72}, kNewHigh{255, 255, 0},
    kNewLow{0, 128, 255}, kAlertBack{255, 104, 32}, kBuyImb{0, 128, 255}, kSellImb{255, 0, 0}, kBuyDay{0, 0, 255},
    kSellDay{255, 0, 255}, kOpgInd{255, 255, 0}, kWhite{255, 255, 255}, kBlack{0, 0, 0}, kNoOpen{230, 230, 25},
    kFrameDown{255, 0, 0}, kFrameUp{0, 255, 0};

// A 'U' or 'D' mark or tick in the cell by the Hilite style; anything else leaves it.
void ApplyTick(CL1CellColours& c, char tick, int hilite)
{
    // Hilite 1 gives a dark fill that L1QuoteFrames surrounds with a bright frame, 3 recolours the
    // text alone and keeps the back, and other values fill the whole cell.
    if (tick == 'D') {
        if (hilite == 1)
            c = {kWhite, {64, 0, 0}};
        else if (hilite == 3)
            c.Text = kDown;
        else
            c = {kWhite, {255, 0, 0}};
    } else if (tick == 'U') {
        if (hilite == 1)
            c = {kWhite, {0, 64, 0}};
        else if (hilite == 3)
            c.Text = kUp;
        else
            c = {kBlack, {0, 255, 0}};
    }
}

void MarkText(CL1CellColours& c, char mark)
{
    if (mark == 'U')
        c.Text = kUp;
    else if (mark == 'D')
        c.Text = kDown;
}

bool NoOpen(const CSwRow& row) { return row.Quote->OpenPrice <= 0.0; }

// The counter rule: with FiniteHilite a highlight lasts while its counter runs.
bool Counting(const CSwRow& row, const CL1HiliteSettings& s, CSwRow::Mark k)
{
    // With FiniteHilite off a counter of 0 still passes, so the mark stays. With it on, a counter
    // of 2 passes at 2 and at 1, and fails once L1HiliteTick has brought it to 0.
    return !s.FiniteHilite || row.Marks[k] >= 1;
}

// The mark BasedOn names: the quote's last tick (under the counter rule), the net-change mark or
// the change-since-open mark; 0 for none.
char BasedOnMark(const CSwRow& row, const CL1HiliteSettings& s)
{
    switch (s.BasedOn) {
    // The counter applies to the last tick alone; the two change marks below show for as long as
    // the row holds them.
    case 2: return s.FiniteHilite && row.Marks[CSwRow::kLast] <= 0 ? 0 : row.Quote->LastTick;
    case 3: return row.ChangeDir;
    case 22: return row.OpenChangeDir;
    default: return 0;
    }
}

void RowRule(CL1CellColours& c, const CSwRow& row, const CL1HiliteSettings& s)
{
    if (s.HiliteHiLow) {
        const int high = row.Marks[CSwRow::kHigh], low = row.Marks[CSwRow::kLow];
        // Equal counters, both 0 included, end the rule here: the cell keeps its colours and
        // BasedOn is not tried. With high 5 and low 2 the row is marked as a new high.
        if (high == low)
            return;
        const L1Rgb colour = high > low ? kNewHigh : kNewLow;
        // The cells stay white on black in this style, because the high or low colour goes into
        // the frame round the row.
        if (s.Hilite == 1)
            c = {kWhite, kBlack};
        else if (s.Hilite == 3)
            c.Text = colour;
        else
            c.Back = colour;
        return;
    }
    // Tested before the tick, so a quote with no open price keeps this text colour even while its
    // last-tick counter runs. CellRule has the opposite order.
    if (s.BasedOn == 2 && NoOpen(row)) {
        c.Text = kNoOpen;
        return;
    }
    ApplyTick(c, BasedOnMark(row, s), s.Hilite);
}

void CellRule(CL1CellColours& c, const CSwRow& row, int column, const CL1HiliteSettings& s)
{
    switch (column) {
    case 1:
    case 17:
    case 18:
        // A running highlight wins over the no-open colour, which shows when HiliteLast is off or
        // the counter has run out. Column 18 follows the tick before the last one.
        if (s.HiliteLast && Counting(row, s, CSwRow::kLast))
            ApplyTick(c, column == 18 ? row.PrevLastTick : row.Quote->LastTick, s.Hilite);
        else if (NoOpen(row))
            c.Text = kNoOpen;
        break;
    case 3:
    case 4:
        if (s.HiliteBidAsk && Counting(row, s, column == 3 ? CSwRow::kBid : CSwRow::kAsk))
            ApplyTick(c, column == 3 ? row.Quote->BidTick : row.Quote->AskTick, s.Hilite);
        break;
    case 6:
        // The counter must be running even when FiniteHilite is off; without this test each row
        // would be marked as at its high all the time.
        if (s.HiliteHiLow && row.Marks[CSwRow::kHigh] >= 1)
            ApplyTick(c, 'U', s.Hilite);
        break;
    case 7:
        if (s.HiliteHiLow && row.Marks[CSwRow::kLow] >= 1)
            ApplyTick(c, 'D', s.Hilite);
        break;
    default: break;
    }
}

// The stock watch's own settings for the quote bar's flags (its default colours). One per thread,
// reused: a cell's colours are asked for at every repaint, and only these flags ever differ.
const tvl::quotelists::CSwSettings& SwFlags(const CL1HiliteSettings& s)
{
    // The object keeps the values of the previous call, so each flag that may differ has to be set
    // again here. HiliteOpenBuy and HiliteOpenSell are not set and stay at their defaults. The
    // next call on the same thread overwrites what the returned reference shows.
    thread_local tvl::quotelists::CSwSettings w;
    w.HiliteAlerts = s.HiliteAlerts;
    w.HiliteBuy = s.HiliteBuy;
    w.HiliteSell = s.HiliteSell;
    w.HiliteOpgInd = s.HiliteOpgInd;
    w.HiliteBuyDay = s.HiliteBuyDay;
    w.HiliteSellDay = s.HiliteSellDay;
    return w;
}

// Red is in the low byte: 0x0080FF gives r 255, g 128, b 0.
L1Rgb Rgb(std::uint32_t c) { return {std::uint8_t(c & 0xFF), std::uint8_t((c >> 8) & 0xFF), std::uint8_t((c >> 16) & 0xFF)}; }

// The first row mark that holds, if any: the quote list's own precedence of alerts and indications.
bool RowMark(CL1CellColours& c, const CSwRow& row, const CL1HiliteSettings& s)
{
    tvl::quotelists::SwColours w;
    if (!tvl::quotelists::SwRowRuleColours(row, SwFlags(s), w))
        return false;
    c = {Rgb(w.Text), Rgb(w.Back)};
    return true;
}

} // namespace

CL1HiliteSettings ReadL1HiliteSettings(const char* file)
{
    // The stock watch template's own reader: the same keys, defaults and file.
    tvl::quotelists::CSwSettings w;
    w.Load(file, "StockWatch-0", true, false, 2);
    // Copied field by field, so a new highlight setting has no effect on the quote bar until it is
    // added here too.
    CL1HiliteSettings s;
    s.HiliteType = w.HiliteType;
    s.Hilite = w.Hilite;
    s.BasedOn = w.BasedOn;
    s.HiliteDuration = w.HiliteDuration;
    s.FiniteHilite = w.FiniteHilite;
    s.HiliteSymbol = w.HiliteSymbol;
    s.HiliteLast = w.HiliteLast;
    s.HiliteBidAsk = w.HiliteBidAsk;
    s.HiliteHiLow = w.HiliteHiLow;
    s.HiliteAlerts = w.HiliteAlerts;
    s.HiliteBuy = w.HiliteBuy;
    s.HiliteSell = w.HiliteSell;
    s.HiliteOpgInd = w.HiliteOpgInd;
    s.HiliteBuyDay = w.HiliteBuyDay;
    s.HiliteSellDay = w.HiliteSellDay;
    return s;
}

CL1CellColours L1QuoteCellColours(const CSwRow& row, int column, const CL1HiliteSettings& s)
{
    CL1CellColours c;
    if (!row.Quote)
        return c;
    const bool drawn = column == 12 || column == 14 || column == 15 || column == 26;
    // RowMark writes into c, so the column tests must come first to keep columns 14, 15 and 26 at
    // the defaults. Column 12 does take the mark's colours and goes on to the switch, which
    // returns them unchanged.
    if (column != 14 && column != 15 && column != 26 && RowMark(c, row, s) && !drawn)
        return c;
    switch (column) {
    case 12:
    case 14:
    case 15: return c;
    case 2:
    case 9:
    case 20:
    case 21:
        // Outside the whole-row style these columns follow the sign of their own change, even with
        // HiliteType 1 and whatever the cell switches say.
        if (s.HiliteType == 2)
            RowRule(c, row, s);
        else
            MarkText(c, column == 2 || column == 9 ? row.ChangeDir : row.OpenChangeDir);
        return c;
    case 0:
        if (s.HiliteType == 2)
            RowRule(c, row, s);
        else if (s.HiliteType == 3 && s.HiliteSymbol)
            MarkText(c, row.ChangeDir);
        return c;
    case 26: return c;
    default:
        if (s.HiliteType == 2)
            RowRule(c, row, s);
        else if (s.HiliteType == 3)
            CellRule(c, row, column, s);
        return c;
    }
}

std::vector<CL1CellFrame> L1QuoteFrames(const CSwRow& row, const CL1HiliteSettings& s)
{
    std::vector<CL1CellFrame> out;
    // Frames belong to Hilite 1 alone; the other styles show the mark through the cell colours.
    if (s.Hilite != 1 || !row.Quote)
        return out;
    auto byTick = [&](int column, char tick) {
        if (tick == 'D')
            out.push_back({column, kFrameDown});
        else if (tick == 'U')
            out.push_back({column, kFrameUp});
    };
    if (s.HiliteType == 2) {
        if (s.HiliteHiLow) {
            const int high = row.Marks[CSwRow::kHigh], low = row.Marks[CSwRow::kLow];
            // Same comparison as in RowRule, so equal counters give neither colour nor frame.
            if (high != low)
                out.push_back({-1, high > low ? kNewHigh : kNewLow});
        } else {
            byTick(-1, BasedOnMark(row, s));
        }
    } else if (s.HiliteType == 3) {
        // One last-price counter governs up to three frames, with column 18 using the earlier
        // tick.
        if (s.HiliteLast && Counting(row, s, CSwRow::kLast)) {
            byTick(1, row.Quote->LastTick);
            byTick(17, row.Quote->LastTick);
            byTick(18, row.PrevLastTick);
        }
        if (s.HiliteBidAsk) {
            if (Counting(row, s, CSwRow::kBid))
                byTick(3, row.Quote->BidTick);
            if (Counting(row, s, CSwRow::kAsk))
                byTick(4, row.Quote->AskTick);
        }
        if (s.HiliteHiLow) {
            if (row.Marks[CSwRow::kHigh] > 0)
                out.push_back({6, kFrameUp});
            if (row.Marks[CSwRow::kLow] > 0)
                out.push_back({7, kFrameDown});
        }
    }
    return out;
}

std::vector<L1Icon> L1RowIcons(const CSwRow& row)
{
    std::vector<L1Icon> out;
    if (!row.IsHilited())
        return out;
    // The push order is the drawing order and leaves no gaps: without news, the alert icon comes
    // first.
    if (row.News)
        out.push_back(L1Icon::News);
    if (row.Alert)
        out.push_back(L1Icon::Alert);
    switch (row.BuySellInd) {
    case 1: out.push_back(L1Icon::Imbalance1); break;
    case 2: out.push_back(L1Icon::Imbalance2); break;
    case 3: out.push_back(L1Icon::Imbalance3); break;
    case 7: out.push_back(L1Icon::Imbalance7); break;
    default: break;
    }
    switch (row.DayInd) {
    case 1: out.push_back(L1Icon::Day1); break;
    case 2: out.push_back(L1Icon::Day2); break;
    case 3: out.push_back(L1Icon::Day3); break;
    case 7: out.push_back(L1Icon::Day7); break;
    default: break;
    }
    switch (row.EventKind) {
    case 1:
    case 2:
    case 5: out.push_back(L1Icon::Third1); break;
    case 3: out.push_back(L1Icon::Third3); break;
    case 7: out.push_back(L1Icon::Third7); break;
    default: break;
    }
    if (row.OpeningInd == 1)
        out.push_back(L1Icon::Opening1);
    else if (row.OpeningInd == 3)
        out.push_back(L1Icon::Opening3);
    return out;
}

bool L1HiliteTick(CSwRow& row, const CL1HiliteSettings& s)
{
    // Nothing is counted when no setting depends on a counter. HiliteHiLow keeps the count going
    // without FiniteHilite, since high and low marks end by their counters in either case.
    if (!s.HiliteAlerts && (s.HiliteType == 1 || (!s.FiniteHilite && !s.HiliteHiLow)))
        return false;
    bool ended = false;
    // Counters stop at 0 and report just the step from 1 to 0, so 2 to 1 asks for no redraw. The
    // loop does not stop at the first one ended, or the remaining counters would fall behind.
    for (int& c : row.Marks)
        if (c > 0 && --c == 0)
            ended = true;
    return ended;
}

L1IconClick L1ClickIconSlot(CSwRow& row, int slot)
{
    if (slot < 0)
        return L1IconClick::None;
    switch (row.ClickIcon(slot)) {
    case CSwRow::IconClick::News: return L1IconClick::News;
    case CSwRow::IconClick::Alert: return L1IconClick::Alerts;
    case CSwRow::IconClick::Indications: return L1IconClick::Imbalance;
    case CSwRow::IconClick::None: break;
    }
    return L1IconClick::None;
}
