// Cell texts, colour precedence, style-1 frames and alert icons of the stock watch rows.
#include "FrontEnd/Zari/quoterow/model/SwCells.h"

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/cache/PositionItemEx.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "gui/format/DateFormat.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Format.h"

#include <cstdlib>

namespace tvl::quotelists {

namespace {

// Turns a stock watch or top-ten row into what is drawn: cell text, alignment, colours, frames and
// icon numbers, each worked out afresh from the row and the settings. SwCellColours layers its
// rules, from the row's alerts and indications through the whole-row marks of HiliteType 2 to the
// signed values and the cell marks of HiliteType 3. SwTickFrames adds the bright frames that go
// with the dark fills of Hilite 1. TopTenCells changes the meaning of columns 17 and 18, so text,
// colour and frame code must agree on it. Text rows and spread rows may come without a quote.
constexpr std::uint32_t kWhite = SwRgb(255, 255, 255), kBlack = 0;
constexpr std::uint32_t kDarkGreen = SwRgb(0, 64, 0), kDarkRed = SwRgb(64, 0, 0);
constexpr std::uint32_t kGreen = SwRgb(0, 255, 0), kRed = SwRgb(255, 0, 0);

std::string Price(const CQuoteInfo& q, double v, const CSwSettings& s)
{
    // Zero and negative prices give an empty cell, so callers need no test of their own for a
    // price that is not set.
    if (v <= 0)
        return {};
    return QuoteToString(v, false, QuotePriceDecimals(q.PriceDisplay, s.PriceDecimals), 0, false, false);
}

std::string Fixed(double v, int n) { return Format("%.*f", n, v); }

void TickColours(char dir, const CSwSettings& s, SwColours& c)
{
    // Any direction other than 'U' or 'D', such as the 0 from BasedOnDir, leaves the colours
    // alone. Hilite 1 and 2 replace text and back, while other values change the text and keep the
    // row's back.
    if (dir == 'U') {
        if (s.Hilite == 1)
            c = {kWhite, kDarkGreen};
        else if (s.Hilite == 2)
            c = {kBlack, kGreen};
        else
            c.Text = s.PosColor;
    } else if (dir == 'D') {
        if (s.Hilite == 1)
            c = {kWhite, kDarkRed};
        else if (s.Hilite == 2)
            c = {kWhite, kRed};
        else
            c.Text = s.NegColor;
    }
}

bool NoTrade(const CSwRow& r) { return r.Quote && r.Quote->LastPrice <= 0; }

// A last price not yet of today: the stock watch asks for a trade, the top ten for an open price.
bool NotYetTraded(const CSwRow& r, const CSwSettings& s)
{
    return r.Quote && (s.TopTenCells ? r.Quote->OpenPrice <= 0 : r.Quote->LastPrice <= 0);
}

// The direction a whole-row mark follows. `invert` (the colours, not the frames) also takes the
// rule of a row not yet traded: no direction, and the text's blue inverted.
char BasedOnDir(const CSwRow& r, const CSwSettings& s, bool* invert)
{
    switch (s.BasedOn) {
    case 2:
        // Checked before the counter, so an untraded row is shown inverted even while its
        // last-price counter runs. SwTickFrames passes a null pointer and goes straight on to the
        // tick.
        if (invert && NotYetTraded(r, s)) {
            *invert = true;
            return 0;
        }
        if (s.FiniteHilite && r.Marks[CSwRow::kLast] <= 0)
            return 0;
        return r.Quote ? r.Quote->LastTick : 0;
    case 3: return r.ChangeDir;
    case 22: return r.OpenChangeDir;
    default: return 0;
    }
}

void Signed(double v, const CSwSettings& s, SwColours& c, bool positiveValue)
{
    // Zero keeps the colour the cell already has. The flag chooses between two positive colours;
    // negative values share one.
    if (v > 0)
        c.Text = positiveValue ? s.PosValueColor : s.PosColor;
    else if (v < 0)
        c.Text = s.NegColor;
}

} // namespace

SwAlign SwCellAlign(int column)
{
    switch (column) {
    case 0: case 12: case 14: case 15: case 35: case 57: case 59: return SwAlign::Left;
    case 6: return SwAlign::Centre;
    default: return SwAlign::Right;
    }
}

std::string SwCellText(const CSwRow& r, int column, const CSwSettings& s, const SwCellFormat& f)
{
    if (column == 0)
        return r.Symbol;
    if (r.TextRow)
        return {};
    // A spread row fills just the last and change columns besides its symbol.
    if (r.SpreadRow)
        return column == 1 ? r.GetText(CSwRow::tLast) : column == 2 ? r.GetText(CSwRow::tChange) : std::string();
    using T = CSwRow::Text;
    auto text = [&](T t) { return r.GetText(t); };
    // Must come before the switch, where column 18 would give the average volume, and before the
    // later one, where column 17 would give the imbalance.
    if (s.TopTenCells && (column == 17 || column == 18))
        return column == 17 ? text(CSwRow::tLastTrade) : std::string();
    // These texts are held by the row itself, so they can be returned before the quote is looked
    // at.
    switch (column) {
    case 1: return text(CSwRow::tLast);
    case 2: return text(CSwRow::tChange);
    case 3: return text(CSwRow::tChangePct);
    case 7: return text(CSwRow::tVolume);
    case 8: return text(CSwRow::tHigh);
    case 9: return text(CSwRow::tLow);
    case 10: return text(CSwRow::tOpen);
    case 11: return text(CSwRow::tLastSize);
    case 16: return text(CSwRow::tClose);
    case 18: return text(CSwRow::tAvgVolume);
    case 20: return text(CSwRow::tChgOpen);
    case 21: return text(CSwRow::tChgOpenPct);
    case 32: return text(CSwRow::tExtra1);
    case 33: return text(CSwRow::tExtra2);
    case 34: return text(CSwRow::tExtra3);
    case 50: return text(CSwRow::tChgHigh);
    case 51: return text(CSwRow::tChgHighPct);
    case 52: return text(CSwRow::tChgLow);
    case 53: return text(CSwRow::tChgLowPct);
    case 54: return text(CSwRow::tGap);
    case 55: return text(CSwRow::tGapPct);
    default: break;
    }
    const CQuoteInfo* q = r.Quote;
    // The columns below read the quote directly and stay blank without one.
    if (!q)
        return {};
    switch (column) {
    case 4:
    case 5: {
        const bool bid = column == 4;
        // Before the first trade the indicator values can stand in for bid and ask. A value of 0
        // falls through to the ordinary price. SwCellColours inverts the text under the same
        // conditions, so the two tests must change together.
        if (s.OpgBidAsk && q->LastPrice <= 0 && r.Mdx) {
            const double v = bid ? r.Mdx->IndicatorHigh() : r.Mdx->IndicatorLow();
            if (v != 0)
                return Price(*q, v, s);
        }
        return r.Permitted2 ? Price(*q, bid ? q->BidPrice : q->AskPrice, s) : std::string();
    }
    case 13: {
        if (!r.Permitted)
            return {};
        // The quote's "hhmmss" (or a full time stamp) as a time of day; any other text as it came.
        const std::string t = ToTimeDisplayGui(q->UpdateTime);
        return t.empty() ? q->UpdateTime : t;
    }
    // The sign is dropped from the text; SwCellColours tells the side by the colour.
    case 17: return r.Mdx && r.Mdx->Imbalance() ? FormatQty(std::abs(r.Mdx->Imbalance()), true, false) : std::string();
    case 19: return r.Permitted2 && q->Spread != 0 ? Price(*q, q->Spread, s) : std::string();
    case 22: return r.Mdx && r.Mdx->IndicatorHigh() ? Price(*q, r.Mdx->IndicatorHigh(), s) : std::string();
    case 23: return r.Mdx && r.Mdx->IndicatorLow() ? Price(*q, r.Mdx->IndicatorLow(), s) : std::string();
    // A size of 0 is still formatted; a negative one leaves the cell blank.
    case 24: return r.Permitted2 && q->BidSize >= 0 ? ConvertSize(q->BidSize, f.SizeHundreds, false) : std::string();
    case 25: return r.Permitted2 && q->AskSize >= 0 ? ConvertSize(q->AskSize, f.SizeHundreds, false) : std::string();
    case 26: return r.Position ? FormatInteger(r.Position->Position) : std::string();
    case 27: return r.Position ? FormatCurrency(r.Position->OpenProfit, false, f.MoneyDecimals) : std::string();
    case 28: return r.Position ? FormatCurrency(r.Position->TotalProfit, false, f.MoneyDecimals) : std::string();
    case 29: return r.Position ? FormatCurrency(r.Position->DayProfit, false, f.MoneyDecimals) : std::string();
    // Without a position this column reads 0.0000, while columns 26 to 29 stay blank.
    case 30: return Fixed(r.Position ? r.Position->AvgCost : 0.0, 4);
    case 31: return r.Permitted && q->Vwap > 0 ? Price(*q, q->Vwap, s) : std::string();
    case 35: return r.Permitted ? q->CompanyName : std::string();
    case 36: return r.Permitted ? Fixed(r.RangePos, 2) : std::string();
    case 37: return r.Permitted ? Price(*q, q->_52WeekHigh, s) : std::string();
    case 38: return r.Permitted ? Price(*q, q->_52WeekLow, s) : std::string();
    case 39: return r.Mdx && r.Mdx->ReferencePrice() ? Price(*q, r.Mdx->ReferencePrice(), s) : std::string();
    case 40: return r.Mdx && r.Mdx->ClearingPrice() ? Price(*q, r.Mdx->ClearingPrice(), s) : std::string();
    case 41: case 42: case 43: case 44: case 45: case 46: case 47: {
        if (!r.Permitted || q->Instrument != 'O')
            return {};
        // The array follows the order of columns 41 to 47, so column 44 reads v[3], Vega. Column
        // 47 is shown as a percentage: 0.25 becomes 25.00. Adding or moving a column means
        // changing the case list and the array together.
        const double v[] = {q->Delta, q->Gamma, q->Theta, q->Vega, q->Rho, q->TheoValue, q->ImpliedVol};
        return column == 47 ? Fixed(v[6] * 100.0, 2) : Fixed(v[column - 41], 3);
    }
    case 48: case 49: case 56: {
        if (!r.Permitted || (q->Instrument != 'O' && q->Instrument != 'E'))
            return {};
        // An option or equity without a position shows zero here, as 0.00 or 0 by MoneyDecimals.
        if (!r.Position)
            return Fixed(0.0, f.MoneyDecimals ? 2 : 0);
        const double v = column == 48 ? r.Position->DeltaDollars : column == 49 ? r.Position->PositionValue
                                                                                : r.Position->DeltaExposure;
        return FormatCurrency(v, false, f.MoneyDecimals);
    }
    case 57: return r.Permitted ? q->Description : std::string();
    case 58: return r.Permitted2 && q->Mid > 0 ? Price(*q, q->Mid, s) : std::string();
    case 59: {
        if (!r.Permitted)
            return {};
        // "YYYYMMDD..." in the application's date order; a shorter or other text as it came.
        const std::string d = q->ExDivDate.size() >= 8 ? ToDateDisplayGui(q->ExDivDate.substr(0, 8)) : std::string();
        return d.empty() ? q->ExDivDate : d;
    }
    case 60: return r.Permitted && q->TradedValue > 0 ? FormatCurrency(q->TradedValue, false, false) : std::string();
    default: return {};
    }
}

bool SwRowRuleColours(const CSwRow& r, const CSwSettings& s, SwColours& c)
{
    // The first rule that holds wins, so a running alert hides a buy or sell indication. When none
    // holds, c is left untouched and the caller goes on with its own colours.
    if (s.HiliteAlerts && r.Marks[CSwRow::kAlert] > 0)
        c = {s.AlertColorTxt, s.AlertColorBg};
    else if (s.HiliteBuy && r.BuySellInd == 1)
        c = {kWhite, s.BuyColor};
    else if (s.HiliteSell && r.BuySellInd == 2)
        c = {kWhite, s.SellColor};
    else if (s.HiliteOpgInd && r.OpeningInd != 0 && NoTrade(r))
        c = {kBlack, s.OpgIndColor};
    else if (s.HiliteBuyDay && r.DayInd == 1)
        c = {kWhite, s.DayBuyColor};
    else if (s.HiliteSellDay && r.DayInd == 2)
        c = {kWhite, s.DaySellColor};
    else if (s.HiliteOpenBuy && r.OpenSide == 1)
        c = {kWhite, s.OpenBuyColor};
    else if (s.HiliteOpenSell && r.OpenSide == 2)
        c = {kWhite, s.OpenSellColor};
    else
        return false;
    return true;
}

void SwRowMarkColours(const CSwRow& r, const CSwSettings& s, SwColours& c)
{
    if (r.TextRow)
        return;
    const int high = r.Marks[CSwRow::kHigh], low = r.Marks[CSwRow::kLow];
    // The larger counter decides: high 4 and low 1 mark a high. Equal counters, both 0 included,
    // fall through to the BasedOn direction instead of ending the rule.
    if (s.HiliteHiLow && high != low) {
        const bool isHigh = high > low;
        if (s.Hilite == 1)
            c = {kWhite, kBlack};
        else if (s.Hilite == 3)
            c.Text = isHigh ? s.HighColor : s.LowColor;
        else if (s.Hilite == 2)
            c.Back = isHigh ? s.HighColor : s.LowColor;
        return;
    }
    bool invert = false;
    const char dir = BasedOnDir(r, s, &invert);
    // An inverted row has direction 0, so TickColours then adds nothing to it.
    if (invert)
        c.Text = SwInvertBlue(c.Text);
    TickColours(dir, s, c);
}

SwColours SwCellColours(const CSwRow& r, int column, std::uint32_t rowBack, const CSwSettings& s)
{
    SwColours c{s.TextColor, rowBack};
    // From here on a missing quote means a text row or a spread row. Text rows leave a few lines
    // below, so the later cases must rule out spread rows before they use r.Quote.
    if (!r.Quote && !r.TextRow && !r.SpreadRow)
        return c;
    // The order matters, as SwRowRuleColours writes into c: columns 14, 15 and 61 must be ruled
    // out before the call. Column 12 takes the colours but does not return, so a whole-row mark
    // can still be laid over them.
    if (column != 14 && column != 15 && column != 61 && !r.TextRow && SwRowRuleColours(r, s, c) && column != 12)
        return c;
    if (r.TextRow)
        return column == 0 ? SwColours{SwInvertBlue(s.TextColor), rowBack} : c;
    // An option whose expiry is not valid has its symbol in black on orange. An alert or
    // indication colour has already returned by now and so takes precedence.
    if (column == 0 && r.Quote && r.Quote->Instrument == 'O' && !r.SpreadRow && !r.Quote->ExpiryValid)
        c = {kBlack, SwRgb(255, 128, 0)};
    if (column == 61)
        return c;
    // Whole-row marking ends here, so the signed colours below apply to the other highlight types.
    if (s.HiliteType == 2) {
        SwRowMarkColours(r, s, c);
        return c;
    }
    // The change columns and the signed values take their colours whatever else is marked.
    switch (column) {
    case 2:
    case 3:
        // With neither direction set, the text keeps the colour it came with.
        c.Text = r.ChangeDir == 'D' ? s.NegColor : r.ChangeDir == 'U' ? s.PosColor : c.Text;
        return c;
    case 20:
    case 21:
        c.Text = r.OpenChangeDir == 'D' ? s.NegColor : r.OpenChangeDir == 'U' ? s.PosColor : c.Text;
        return c;
    default: break;
    }
    // The top ten skips this block; its column 17 shows the last trade, not the imbalance, and is
    // coloured by tick further down.
    if (!s.TopTenCells) {
        switch (column) {
        case 17:
            if (r.Mdx)
                Signed(r.Mdx->Imbalance(), s, c, true);
            return c;
        case 26:
            if (r.Position)
                Signed(r.Position->Position, s, c, true);
            return c;
        case 48: case 49: case 56:
            if (r.Position)
                Signed(column == 48 ? r.Position->DeltaDollars : column == 49 ? r.Position->PositionValue
                                                                              : r.Position->DeltaExposure,
                       s, c, true);
            return c;
        case 27: case 28: case 29: case 30:
            if (r.Position)
                Signed(column == 27 ? r.Position->OpenProfit : column == 28 ? r.Position->TotalProfit
                                   : column == 29 ? r.Position->DayProfit : r.Position->AvgCost,
                       s, c, false);
            return c;
        // A spread row can reach this without a quote; 0 then leaves the text colour as it is.
        case 54: Signed(r.Quote ? r.Quote->Gap : 0, s, c, false); return c;
        case 55: Signed(r.Quote ? r.Quote->GapPct : 0, s, c, false); return c;
        default: break;
        }
    }
    // With HiliteType 1, for example, a cell has at most the row-rule and signed colours and no
    // tick marks.
    if (s.HiliteType != 3)
        return c;
    const bool finite = s.FiniteHilite;
    switch (column) {
    case 0:
        if (s.HiliteSymbol)
            c.Text = r.ChangeDir == 'D' ? s.NegColor : r.ChangeDir == 'U' ? s.PosColor : c.Text;
        break;
    case 1:
        // This leaves before r.Quote is used, since a spread row may have none.
        if (r.SpreadRow)
            break;
        // The tick shows while HiliteLast is on and, with FiniteHilite, the counter is above 0.
        // Otherwise a price not yet of today is set apart by its inverted text.
        if (!s.HiliteLast || (finite && r.Marks[CSwRow::kLast] <= 0)) {
            if (NotYetTraded(r, s))
                c.Text = SwInvertBlue(c.Text);
        } else
            TickColours(r.Quote->LastTick, s, c);
        break;
    case 17:
    case 18:
        if (!s.TopTenCells || r.SpreadRow)
            break;
        if (!s.HiliteLast || (finite && r.Marks[CSwRow::kLast] <= 0)) {
            // Column 18 has no inverted form, as that state concerns the last trade in column 17.
            if (column == 17 && NotYetTraded(r, s))
                c.Text = SwInvertBlue(c.Text);
        } else
            TickColours(column == 17 ? r.Quote->LastTick : r.PrevLastTick, s, c);
        break;
    case 4:
    case 5: {
        if (r.SpreadRow)
            break;
        const bool bid = column == 4;
        if (!s.HiliteBidAsk || (finite && r.Marks[bid ? CSwRow::kBid : CSwRow::kAsk] <= 0)) {
            // True when SwCellText puts an indicator value in this cell, so that it can be told
            // from a real bid or ask.
            if (s.OpgBidAsk && NoTrade(r) && r.Mdx && (bid ? r.Mdx->IndicatorHigh() : r.Mdx->IndicatorLow()) != 0)
                c.Text = SwInvertBlue(c.Text);
        } else
            TickColours(bid ? r.Quote->BidTick : r.Quote->AskTick, s, c);
        break;
    }
    case 8:
    case 9: {
        const bool high = column == 8;
        // The counter has to run even when FiniteHilite is off, otherwise each high and low would
        // stay marked.
        if (r.SpreadRow || !s.HiliteHiLow || r.Marks[high ? CSwRow::kHigh : CSwRow::kLow] <= 0)
            break;
        if (s.Hilite == 1)
            c = {kWhite, high ? kDarkGreen : kDarkRed};
        else if (s.Hilite == 3)
            c.Text = high ? s.PosColor : s.NegColor;
        else if (s.Hilite == 2)
            c = high ? SwColours{kBlack, kGreen} : SwColours{kWhite, kRed};
        break;
    }
    default: break;
    }
    return c;
}

int SwTickFrames(const CSwRow& r, const CSwSettings& s, SwFrame out[8])
{
    int n = 0;
    // The check on r.Quote here lets the rest of the method use it freely, spread rows included.
    if (s.Hilite != 1 || !r.Quote || r.TextRow)
        return 0;
    // Adds nothing for other directions. At most seven frames can be added, for columns 1, 17, 18,
    // 4, 5, 8 and 9, which fits the caller's array of eight; a further frame rule has to keep
    // within that.
    auto byDir = [&](int column, char dir) {
        if (dir == 'U')
            out[n++] = {column, kGreen};
        else if (dir == 'D')
            out[n++] = {column, kRed};
    };
    const bool finite = s.FiniteHilite;
    if (s.HiliteType == 2) {
        const int high = r.Marks[CSwRow::kHigh], low = r.Marks[CSwRow::kLow];
        // A high or low frame replaces the BasedOn frame, in the same order as SwRowMarkColours.
        // Column -1 stands for the whole row.
        if (s.HiliteHiLow && high != low) {
            out[n++] = {-1, high > low ? s.HighColor : s.LowColor};
            return n;
        }
        byDir(-1, BasedOnDir(r, s, nullptr));
        return n;
    }
    if (s.HiliteType != 3)
        return 0;
    // Same condition as for column 1 in SwCellColours, so the frame and the dark fill end
    // together.
    if (s.HiliteLast && (!finite || r.Marks[CSwRow::kLast] > 0)) {
        byDir(1, r.Quote->LastTick);
        if (s.TopTenCells && !r.SpreadRow) {
            byDir(17, r.Quote->LastTick);
            byDir(18, r.PrevLastTick);
        }
    }
    // Spread rows get no more than the frame of column 1.
    if (r.SpreadRow)
        return n;
    if (s.HiliteBidAsk) {
        if (!finite || r.Marks[CSwRow::kBid] > 0)
            byDir(4, r.Quote->BidTick);
        if (!finite || r.Marks[CSwRow::kAsk] > 0)
            byDir(5, r.Quote->AskTick);
    }
    if (s.HiliteHiLow) {
        if (r.Marks[CSwRow::kHigh] > 0)
            out[n++] = {8, kGreen};
        if (r.Marks[CSwRow::kLow] > 0)
            out[n++] = {9, kRed};
    }
    return n;
}

int SwAlertIcons(const CSwRow& r, int out[7], bool topTen)
{
    int n = 0;
    if (!r.IsHilited())
        return 0;
    // Code 7 has one icon for all three indications, while codes 1 to 3 have their own. Other
    // values, 0 included, add nothing.
    auto pick = [&](unsigned v, int a, int b, int c) {
        if (v == 1)
            out[n++] = a;
        else if (v == 2)
            out[n++] = b;
        else if (v == 3)
            out[n++] = c;
        else if (v == 7)
            out[n++] = 272;
    };
    // The order of these tests is the order of the icons in the array. Each group adds one at
    // most, seven in all, which just fills out; an eighth group would need a larger array.
    if (r.News)
        out[n++] = 275;
    if (r.Alert)
        out[n++] = 264;
    pick(r.BuySellInd, 271, 274, 263);
    pick(r.DayInd, 291, 292, 293);
    // The top ten draws no opening-imbalance side and no substitute-price mark.
    if (!topTen)
        pick(r.OpenSide, 591, 592, 593);
    // The alternative price and the event share one place, so a positive AltLastPrice hides the
    // event's icon. For the top ten the first test fails and the event kind decides.
    if (!topTen && r.Quote && r.Quote->AltLastPrice > 0)
        out[n++] = 268;
    else if (r.EventKind == 1)
        out[n++] = 266;
    else if (r.EventKind == 2 || r.EventKind == 5)
        out[n++] = 268;
    else if (r.EventKind == 3)
        out[n++] = 280;
    else if (r.EventKind == 7)
        out[n++] = 270;
    if (r.OpeningInd == 1)
        out[n++] = 277;
    else if (r.OpeningInd == 3)
        out[n++] = 278;
    // Just the first n entries are written; the caller must not read beyond them.
    return n;
}

} // namespace tvl::quotelists
