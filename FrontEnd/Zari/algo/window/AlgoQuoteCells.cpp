// Column texts of the algo quote strip: prices through the window's price format, sizes as
// integers, percentages with two decimals ("0.00" without a base price).
#include "FrontEnd/Zari/algo/window/AlgoQuoteCells.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"

#include <cstdio>

namespace tvl::algo {

namespace {
// Gives the heading entry, default width and text of each quote column. The column number is the
// index into kColumns, into the width array and in QuoteCellText's switch, so the three must keep
// the same order. A negative price or size stands for no value and mostly becomes an empty text.
const QuoteColumn kColumns[kQuoteColumns] = {
    {2619, "Symbol", 0},  {2834, "Last", 1},      {2835, "Change", 1},   {7333, "Bid", 1},
    {7334, "Ask", 1},     {2609, "Size", 2},      {2838, "High", 1},     {2839, "Low", 1},
    {2840, "Volume", 1},  {2841, "% Chg", 1},     {2842, "Open", 1},     {2843, "Last Size", 1},
    {2623, "Icons", 0},   {2741, "Time", 1},      {2844, "Ticks", 0},    {2845, "Bid/Ask Ticks", 0},
    {64750, "Close", 1},  {2846, "Last Trade", 1}, {2847, "Own Trade", 1}, {0, "Spread", 1},
    {2849, "Chg Open", 1}, {2850, "% Chg Open", 1}, {2851, "Alert 1", 1}, {2852, "Alert 2", 1},
    {2853, "Bid Size", 1}, {2854, "Ask Size", 1}, {0, "", 0},
};

std::string Pct(double change, double base)
{
    char buf[32];
    // A base of 0 gives "0.00" instead of a division by zero; callers pass 0 for a base price of 0
    // or less.
    std::snprintf(buf, sizeof buf, "%.2lf", base == 0.0 ? 0.0 : change * 100.0 / base);
    return buf;
}

std::string Signed(const QuoteCellFormat& f, double v)
{
    // The format gets the magnitude and the sign is put in front, so -0.25 becomes "-" and the
    // text of 0.25; zero has no sign.
    const std::string s = f.Price ? f.Price(v < 0 ? -v : v) : std::to_string(v);
    return v > 0 ? "+" + s : v < 0 ? "-" + s : s;
}

std::string Size(int n) { return n < 0 ? std::string() : std::to_string(n); }
} // namespace

double DisplayedLast(const CQuoteInfo& q) { return q.AltLastPrice > 0 ? q.AltLastPrice : q.LastPrice; }

// A number outside the table gets the last entry, whose heading is empty.
const QuoteColumn& QuoteColumnOf(int id) { return kColumns[id < 0 || id >= kQuoteColumns ? kQuoteColumns - 1 : id]; }

std::array<int, kQuoteColumns> DefaultQuoteWidths(int clientWidth, int edge)
{
    std::array<int, kQuoteColumns> w{};
    const int room = clientWidth - 2 * edge;
    const int each = room / 6, rest = room % 6;
    // With a client width of 605 and an edge of 2, room is 601, each 100 and rest 1: the six
    // columns get 100, 104, 96, 99, 99 and 101. Column 26 adds its 70 to that, and the others stay
    // at 0.
    w[0] = each;
    w[1] = each + 4;
    w[2] = each - 4;
    w[3] = each - 1;
    w[4] = each - 1;
    w[8] = each + rest;
    w[26] = 70;
    return w;
}

std::string QuoteCellText(const CQuoteInfo& q, int column, bool tradeData, bool quoteData, const QuoteCellFormat& f,
                          const QuoteRowValues& row)
{
    if (q.Sym.empty())
        return {};
    auto price = [&](double v) { return v < 0 ? std::string() : f.Price ? f.Price(v) : std::to_string(v); };
    const bool trade = column == 1 || column == 2 || (column >= 6 && column <= 11) || (column >= 16 && column <= 18) ||
                       column == 20 || column == 21;
    const bool quote = column == 3 || column == 4 || column == 5 || column == 19 || (column >= 22 && column <= 25);
    // Column 13 needs either kind of data, and columns in neither group, such as the symbol, are
    // not held back.
    if ((trade && !tradeData) || (quote && !quoteData) || (column == 13 && !tradeData && !quoteData))
        return {};
    // Changes and percentages use LastPrice even while column 1 shows AltLastPrice.
    const double last = q.LastPrice;
    switch (column) {
    case 0: return q.Sym;
    case 1: {
        std::string s = price(DisplayedLast(q));
        // An up tick with an alternative price reads "+ 10.50*"; an empty price gets neither mark.
        if (f.TickSign && !s.empty() && (q.LastTick == 'U' || q.LastTick == 'D'))
            s = (q.LastTick == 'U' ? "+ " : "- ") + s;
        if (!s.empty() && q.AltLastPrice > 0)
            s += '*';
        return s;
    }
    case 2: return last < 0 || q.ClosePrice < 0 ? std::string() : Signed(f, last - q.ClosePrice);
    case 3: return price(q.BidPrice);
    case 4: return price(q.AskPrice);
    case 5: return Size(q.BidSize) + "x" + Size(q.AskSize);
    case 6: return price(q.HighPrice);
    case 7: return price(q.LowPrice);
    case 8: return Size(q.CumVolume);
    case 9: return Pct(last - q.ClosePrice, q.ClosePrice <= 0 ? 0.0 : q.ClosePrice);
    case 10: return price(q.OpenPrice);
    case 11: return Size(q.LastSize);
    case 13: return q.LastUpdateTime;
    case 16: return price(q.ClosePrice);
    case 17: return Size(q.LastSize) + "  " + price(last);
    case 18: return Size(row.RecordedSize) + "  " + price(row.RecordedPrice);
    // With a bid of 10.02 and an ask of 10.00 the difference is negative, so price leaves the cell
    // empty.
    case 19: return q.BidPrice < 0 || q.AskPrice < 0 ? std::string() : price(q.AskPrice - q.BidPrice);
    case 20: return last < 0 || q.OpenPrice < 0 ? std::string() : Signed(f, last - q.OpenPrice);
    case 21: return Pct(last - q.OpenPrice, q.OpenPrice <= 0 ? 0.0 : q.OpenPrice);
    case 22: return row.AlertPrice1 != 0.0 ? price(row.AlertPrice1) : std::string();
    case 23: return row.AlertPrice2 != 0.0 ? price(row.AlertPrice2) : std::string();
    case 24: return Size(q.BidSize);
    case 25: return Size(q.AskSize);
    default: return {};
    }
}

} // namespace tvl::algo
