// The position column catalogue: one declaration per column, walked by the text, value, colour,
// total and comparison functions.
#include "FrontEnd/Zari/positions/core/PosColumns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/core/QuotePriceDecimals.h"

namespace tvl::positions {
namespace {

// Bits for a column's needs field, joined with | and tested in NeedsMet. A cell stays blank unless
// each of its set bits is met. Q alone asks just for a quote record, and L, B, E, O, OE and NE
// bring that same null test with them. A, SB, SS and QK are tested without reading the quote
// record.
enum Need : unsigned {
    Q = 1, L = 2, B = 4, E = 8, O = 16, OE = 32, A = 64, QK = 128, SB = 256, SS = 512, NE = 1024,
};
// Selects the branch of Format that turns a value or text into the cell string. Empty and
// Composite produce no string there; the text for the composite column comes from
// CompositeSizeText instead.
enum class Fmt {
    Text, Qty, QtyP, Cur, Num, Avg, QuoteDiff, Size, Vol, Pct, Fix2, Fix3, Fix4, Ratio, Exp, Last, Date, Strike,
    Char, Instr, Empty, Composite,
};
// Sign rules of the text colour.
enum class Rule { None, LongShortByPosition, LongShortOwn, PosNeg, PosNegQuote };

using Num = double (*)(const CPosRow&);
using Str = const std::string& (*)(const CPosRow&);

// One catalogue entry. A column sets either value or text, and the two Empty columns and the
// Composite one set neither, so callers test the pointer before calling it. titleId is not read
// when literal is set. quoteColumn must be true where value reads the quote record, because
// CellValue relies on it to avoid a null Quote.
struct Column {
    int id;
    int titleId;
    const char* literal;
    char align;
    Fmt fmt;
    unsigned needs;
    Num value;  // numeric columns
    Str text;   // text columns
    Rule rule;
    bool quoteColumn;  // its value comes from the quote record
};

// A lasting empty string for functions that return a reference: a quote text without a quote
// record, and CellString without a text, both hand this out instead of a temporary.
const std::string kEmpty;
const CPositionItemEx& P(const CPosRow& r) { return *r.Pos; }
// Dereferences without a test, as P does for the position record. Callers have to establish that
// Quote is set first, through NeedsMet or a check of their own.
const CQuoteInfo& Qt(const CPosRow& r) { return *r.Quote; }

// Makes a lambda without captures, which converts to the plain function pointer the table stores.
// Numbers and character codes alike become double, so a 'P' travels as 80.0 and Format casts it
// back to the letter.
#define NUMF(expr) [](const CPosRow& r) -> double { return static_cast<double>(expr); }
// The result is a reference, so expr has to name a string that outlives the call, such as a member
// of the row or kEmpty. A temporary would leave the caller with a dangling reference.
#define STRF(expr) [](const CPosRow& r) -> const std::string& { return expr; }

// The position of an entry must equal its id, since Find indexes the array with the id directly
// and kFallbackTitles follows the same order. A new column therefore goes at the end, together
// with a larger kColumnCount and a fallback title. The table is built on the first call and shared
// afterwards.
const std::array<Column, kColumnCount>& Catalogue() {
    static const std::array<Column, kColumnCount> table = {{
        {0, 2619, nullptr, 'L', Fmt::Text, 0, nullptr, STRF(P(r).Sym), Rule::LongShortByPosition, false},
        {1, 2729, nullptr, 'L', Fmt::Text, 0, nullptr, STRF(P(r).Acct), Rule::LongShortByPosition, false},
        {2, 6423, nullptr, 'R', Fmt::Qty, 0, NUMF(P(r).SharesBot), nullptr, Rule::None, false},
        {3, 6424, nullptr, 'R', Fmt::Qty, 0, NUMF(P(r).SharesSld), nullptr, Rule::None, false},
        {4, 6269, nullptr, 'R', Fmt::QtyP, 0, NUMF(P(r).Position), nullptr, Rule::LongShortByPosition, false},
        {5, 6282, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).OpenProfit), nullptr, Rule::PosNeg, false},
        {6, 3842, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).Real), nullptr, Rule::PosNeg, false},
        {7, 6425, nullptr, 'R', Fmt::Qty, 0, NUMF(P(r).Tickets), nullptr, Rule::None, false},
        {8, 2772, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).DollarsBot), nullptr, Rule::None, false},
        {9, 2773, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).DollarsSld), nullptr, Rule::None, false},
        {10, 4531, nullptr, 'R', Fmt::QtyP, 0, NUMF(P(r).OpeningPosition), nullptr, Rule::LongShortOwn, false},
        {11, 6283, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).TotalProfit), nullptr, Rule::PosNeg, false},
        {12, 2834, nullptr, 'R', Fmt::Last, Q | L, NUMF(Qt(r).LastPrice), nullptr, Rule::None, true},
        {13, 6426, nullptr, 'R', Fmt::QuoteDiff, Q | L, NUMF(Qt(r).LastPrice - P(r).ClosePrice), nullptr,
         Rule::PosNegQuote, true},
        {14, 2731, nullptr, 'L', Fmt::Text, A, nullptr, STRF(r.GroupId), Rule::None, false},
        {15, 6427, nullptr, 'R', Fmt::Num, 0, NUMF(P(r).ClosePrice), nullptr, Rule::None, false},
        {16, 6428, nullptr, 'R', Fmt::Avg, 0, NUMF(P(r).AvgCost), nullptr, Rule::None, false},
        {17, 6429, nullptr, 'R', Fmt::Qty, 0, NUMF(P(r).SharesSldLong), nullptr, Rule::None, false},
        {18, 6430, nullptr, 'R', Fmt::Qty, 0, NUMF(P(r).SharesSldShort), nullptr, Rule::None, false},
        {19, 6431, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).DollarsSldLong), nullptr, Rule::None, false},
        {20, 6432, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).DollarsSldShort), nullptr, Rule::None, false},
        {21, 6433, nullptr, 'R', Fmt::Avg, 0, NUMF(P(r).AvgBuy), nullptr, Rule::None, false},
        {22, 6434, nullptr, 'R', Fmt::Avg, 0, NUMF(P(r).AvgSell), nullptr, Rule::None, false},
        {23, 6435, nullptr, 'R', Fmt::Avg, 0, NUMF(P(r).AvgLongSell), nullptr, Rule::None, false},
        {24, 6436, nullptr, 'R', Fmt::Avg, 0, NUMF(P(r).AvgShortSell), nullptr, Rule::None, false},
        {25, 7335, nullptr, 'R', Fmt::Qty, 0, NUMF(P(r).SharesTraded), nullptr, Rule::None, false},
        {26, 6438, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).Fees), nullptr, Rule::None, false},
        {27, 6439, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).NetTotalProfit), nullptr, Rule::PosNeg, false},
        {28, 6092, nullptr, 'R', Fmt::Qty, 0, NUMF(P(r).Locate), nullptr, Rule::None, false},
        {29, 6440, nullptr, 'R', Fmt::Empty, 0, nullptr, nullptr, Rule::None, false},
        {30, 6441, nullptr, 'R', Fmt::Empty, 0, nullptr, nullptr, Rule::None, false},
        {31, 6442, nullptr, 'R', Fmt::Fix4, 0, NUMF(P(r).GainPerShare), nullptr, Rule::PosNeg, false},
        {32, 6443, nullptr, 'R', Fmt::QtyP, 0, NUMF(P(r).DayNet), nullptr, Rule::LongShortOwn, false},
        {33, 6444, nullptr, 'R', Fmt::Ratio, 0, NUMF(P(r).Weights.Weight()), nullptr, Rule::None, false},
        {34, 6445, nullptr, 'R', Fmt::Exp, 0, NUMF(P(r).CostValue), nullptr, Rule::PosNeg, false},
        {35, 6446, nullptr, 'R', Fmt::Exp, 0, NUMF(P(r).DayCostValue), nullptr, Rule::PosNeg, false},
        {36, 2835, nullptr, 'R', Fmt::QuoteDiff, Q | L, NUMF(Qt(r).NetChange), nullptr, Rule::PosNegQuote, true},
        {37, 6699, nullptr, 'R', Fmt::Num, Q | L, NUMF(Qt(r).ClosePrice), nullptr, Rule::None, true},
        {38, 7411, nullptr, 'L', Fmt::Text, 0, nullptr, STRF(r.Reserved), Rule::None, false},
        {39, 6447, nullptr, 'R', Fmt::Num, 0, NUMF(P(r).ChangePerShare), nullptr, Rule::None, false},
        {40, 7333, nullptr, 'R', Fmt::Num, Q | B, NUMF(Qt(r).BidPrice), nullptr, Rule::None, true},
        {41, 7334, nullptr, 'R', Fmt::Num, Q | B, NUMF(Qt(r).AskPrice), nullptr, Rule::None, true},
        {42, 2609, nullptr, 'C', Fmt::Composite, Q | B | QK, nullptr, nullptr, Rule::None, false},
        {43, 2853, nullptr, 'R', Fmt::Size, Q | B, NUMF(Qt(r).BidSize), nullptr, Rule::None, true},
        {44, 2854, nullptr, 'R', Fmt::Size, Q | B, NUMF(Qt(r).AskSize), nullptr, Rule::None, true},
        {45, 2843, nullptr, 'R', Fmt::Size, Q | L, NUMF(Qt(r).LastSize), nullptr, Rule::None, true},
        {46, 6700, nullptr, 'R', Fmt::Num, Q | L, NUMF(Qt(r).OpenPrice), nullptr, Rule::None, true},
        {47, 2838, nullptr, 'R', Fmt::Num, Q | L, NUMF(Qt(r).HighPrice), nullptr, Rule::None, true},
        {48, 2839, nullptr, 'R', Fmt::Num, Q | L, NUMF(Qt(r).LowPrice), nullptr, Rule::None, true},
        {49, 2840, nullptr, 'R', Fmt::Vol, Q | L, NUMF(Qt(r).CumVolume), nullptr, Rule::None, true},
        {50, 2849, nullptr, 'R', Fmt::QuoteDiff, Q | L, NUMF(Qt(r).ChgOpen), nullptr, Rule::PosNegQuote, true},
        {51, 0, "VWAP", 'R', Fmt::Num, Q | L, NUMF(Qt(r).Vwap), nullptr, Rule::None, true},
        {52, 6448, nullptr, 'R', Fmt::Num, SB, NUMF(P(r).BuyGain), nullptr, Rule::None, false},
        {53, 6449, nullptr, 'R', Fmt::Num, SS, NUMF(P(r).SellGain), nullptr, Rule::None, false},
        {54, 6450, nullptr, 'R', Fmt::Num, 0, NUMF(P(r).PercentChange), nullptr, Rule::None, false},
        {55, 6325, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).DayProfit), nullptr, Rule::PosNeg, false},
        {56, 6451, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).MarketValue), nullptr, Rule::None, false},
        {57, 3829, nullptr, 'L', Fmt::Date, Q | E | NE, nullptr, STRF(r.Quote ? Qt(r).Maturity : kEmpty), Rule::None,
         false},
        {58, 3830, nullptr, 'L', Fmt::Text, Q | E, nullptr, STRF(r.Quote ? Qt(r).Underlying() : kEmpty), Rule::None,
         false},
        {59, 3831, nullptr, 'R', Fmt::Strike, Q | E | O, NUMF(Qt(r).StrikePrice), nullptr, Rule::None, true},
        {60, 3832, nullptr, 'C', Fmt::Char, Q | E | O, NUMF(Qt(r).PutCall), nullptr, Rule::None, true},
        {61, 4593, nullptr, 'L', Fmt::Instr, 0, NUMF(P(r).Instrument), nullptr, Rule::None, false},
        {62, 6452, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).MarginUsed), nullptr, Rule::None, false},
        {63, 2841, nullptr, 'R', Fmt::Pct, Q | L, NUMF(Qt(r).NetChangePct), nullptr, Rule::PosNegQuote, true},
        {64, 3918, nullptr, 'L', Fmt::Text, Q, nullptr, STRF(r.Quote ? Qt(r).Description : kEmpty), Rule::None,
         false},
        {65, 6453, nullptr, 'R', Fmt::Num, Q | L, NUMF(Qt(r)._52WeekHigh), nullptr, Rule::None, true},
        {66, 6454, nullptr, 'R', Fmt::Num, Q | L, NUMF(Qt(r)._52WeekLow), nullptr, Rule::None, true},
        {67, 6455, nullptr, 'R', Fmt::Pct, 0, NUMF(P(r).PercentOfTotal), nullptr, Rule::None, false},
        {68, 2796, nullptr, 'R', Fmt::Fix3, Q | E | OE, NUMF(Qt(r).Delta), nullptr, Rule::None, true},
        {69, 6270, nullptr, 'R', Fmt::Fix3, Q | E | O, NUMF(Qt(r).Gamma), nullptr, Rule::None, true},
        {70, 6271, nullptr, 'R', Fmt::Fix3, Q | E | O, NUMF(Qt(r).Theta), nullptr, Rule::None, true},
        {71, 6272, nullptr, 'R', Fmt::Fix3, Q | E | O, NUMF(Qt(r).Vega), nullptr, Rule::None, true},
        {72, 6273, nullptr, 'R', Fmt::Fix3, Q | E | O, NUMF(Qt(r).Rho), nullptr, Rule::None, true},
        {73, 6274, nullptr, 'R', Fmt::Fix3, Q | E | O, NUMF(Qt(r).TheoValue), nullptr, Rule::None, true},
        {74, 6275, nullptr, 'R', Fmt::Fix2, Q | E | O, NUMF(Qt(r).ImpliedVol), nullptr, Rule::None, true},
        {75, 6276, nullptr, 'R', Fmt::Cur, Q | E | OE, NUMF(P(r).DeltaExposure), nullptr, Rule::LongShortOwn, false},
        {76, 7411, nullptr, 'R', Fmt::Num, 0, NUMF(P(r).MarkToMkt), nullptr, Rule::None, false},
        {77, 6277, nullptr, 'R', Fmt::Cur, Q | E | OE, NUMF(P(r).GammaExposure), nullptr, Rule::LongShortOwn, false},
        {78, 3563, nullptr, 'L', Fmt::Text, 0, nullptr, STRF(r.TradeNote), Rule::None, false},
        {79, 6456, nullptr, 'L', Fmt::Text, 0, nullptr, STRF(r.Description), Rule::None, false},
        {80, 6098, nullptr, 'L', Fmt::Text, A, nullptr, STRF(P(r).LocateBroker), Rule::None, false},
        {81, 6278, nullptr, 'R', Fmt::Cur, Q | E | OE, NUMF(P(r).ThetaExposure), nullptr, Rule::LongShortOwn, false},
        {82, 6457, nullptr, 'R', Fmt::Cur, Q | E | OE, NUMF(P(r).DeltaDollars), nullptr, Rule::PosNeg, false},
        {83, 6458, nullptr, 'R', Fmt::Cur, Q | E | OE, NUMF(P(r).Weights.DeltaWeight()), nullptr, Rule::None, false},
        {84, 6459, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).RealOwn), nullptr, Rule::PosNeg, false},
        {85, 6460, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).OpenProfitOwn), nullptr, Rule::PosNeg, false},
        {86, 6461, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).TotalProfitOwn), nullptr, Rule::PosNeg, false},
        {87, 6462, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).NetProfitOwn), nullptr, Rule::PosNeg, false},
        {88, 6463, nullptr, 'R', Fmt::Cur, 0, NUMF(P(r).MarginOwn), nullptr, Rule::None, false},
        {89, 7080, nullptr, 'L', Fmt::Text, A, nullptr, STRF(r.BoGroupId), Rule::None, false},
    }};
    return table;
}
#undef NUMF
#undef STRF

// Ids outside 0 to 89 give null, so -1 and 90 are both refused before the cast to an unsigned
// index. Callers use the null result as their range check.
const Column* Find(int id) { return id >= 0 && id < kColumnCount ? &Catalogue()[static_cast<std::size_t>(id)] : nullptr; }

// Titles shown when the language library holds no text for a column's id.
const char* const kFallbackTitles[kColumnCount] = {
    "Symbol",
    "Account",
    "Bought",
    "Sold",
    "Position",
    "Unrealized",
    "Realized",
    "Tickets",
    "$ Bought",
    "$ Sold",
    "Opening Pos",
    "Total P&L",
    "Last",
    "Chg Close",
    "Acct Group",
    "Close",
    "Avg Price",
    "Sold Long",
    "Sold Short",
    "$ Sold Long",
    "$ Sold Short",
    "Avg Buy",
    "Avg Sell",
    "Avg Sell Long",
    "Avg Sell Short",
    "Volume",
    "Fees",
    "Net P&L",
    "Locate",
    "",
    "",
    "Unit P&L",
    "Day Net",
    "Exp Ratio",
    "Exposure",
    "Day Exposure",
    "Change",
    "Prev Close",
    "Reserved",
    "From Extreme",
    "Bid",
    "Ask",
    "Size",
    "Bid Size",
    "Ask Size",
    "Last Size",
    "Open",
    "High",
    "Low",
    "Quote Volume",
    "Chg Open",
    "VWAP",
    "Buy VWAP Diff",
    "Sell VWAP Diff",
    "% From Cost",
    "Day P&L",
    "Market Value",
    "Maturity",
    "Underlying",
    "Strike",
    "P/C",
    "Instrument",
    "Margin Used",
    "% Change",
    "Description",
    "52W High",
    "52W Low",
    "Portfolio %",
    "Delta",
    "Gamma",
    "Theta",
    "Vega",
    "Rho",
    "Theo Price",
    "Impl Vol",
    "Delta Exp",
    "Mark To Mkt",
    "Gamma Exp",
    "Trade Note",
    "Acct Description",
    "Locate Broker",
    "Theta Exp",
    "Delta $",
    "Delta $ Ratio",
    "Native Realized",
    "Native Unrealized",
    "Native Total P&L",
    "Native Net P&L",
    "Native Margin",
    "BO Group"};

// A last price of 0 or below counts as no trade price, which blanks the L columns and switches off
// the colours that depend on it.
bool HasLast(const CQuoteInfo& q) { return q.LastPrice > 0.0; }
// Here 0 does count as data, unlike in HasLast, and one side is enough: a bid of -1 with an ask of
// 10.5 passes, while -1 on both sides fails.
bool HasBidAsk(const CQuoteInfo& q) { return q.BidPrice >= 0.0 || q.AskPrice >= 0.0; }

// Decides whether a cell shows anything. It has to pass before a column's value or text is read
// for display, because the quote columns dereference Quote without a check. SB and SS read the
// position record, so the row must have one for those columns.
bool NeedsMet(const CPosRow& r, const Column& c, const ColumnOptions& opt) {
    const unsigned n = c.needs;
    if ((n & A) && !opt.accountDetail)
        return false;
    if ((n & SB) && P(r).SharesBot < 1)
        return false;
    if ((n & SS) && P(r).SharesSld < 1)
        return false;
    // The key is tested separately from the record, so a row that has a quote record but an empty
    // key still leaves the composite column blank.
    if ((n & QK) && r.QuoteKey.empty())
        return false;
    // Any bit that reads the quote enters this block, where the null test comes before the first
    // use of q. A new quote bit must be added to this mask, or its condition would not be tested
    // for a column that sets it alone.
    if (n & (Q | L | B | E | O | OE | NE)) {
        if (r.Quote == nullptr)
            return false;
        const CQuoteInfo& q = *r.Quote;
        if ((n & L) && !HasLast(q))
            return false;
        if ((n & B) && !HasBidAsk(q))
            return false;
        if ((n & E) && !q.Permitted)
            return false;
        if ((n & O) && q.Instrument != 'O')
            return false;
        // The wider form of O: both 'O' and 'E' pass. Delta and the exposure columns use it and so
        // also show for 'E' rows, while Gamma and Theta are limited to 'O'.
        if ((n & OE) && q.Instrument != 'O' && q.Instrument != 'E')
            return false;
        // Calls the column's own text function, which is why it stands after the null test of
        // Quote. Maturity is the column that uses it, so an empty maturity does not reach the date
        // formatter.
        if ((n & NE) && c.text != nullptr && c.text(r).empty())
            return false;
    }
    return true;
}

// Turns an already fetched value into text. The caller passes v, and the Text and Date branches
// ignore it and read the row through c.text. No condition of NeedsMet is repeated here, so the
// caller must have applied it or know that the column does not need it.
std::string Format(const Column& c, const CPosRow& r, double v, const IPosTexts& t, const ColumnOptions& opt) {
    char buf[64];
    switch (c.fmt) {
    case Fmt::Text: return c.text(r);
    // The cast drops any fraction toward zero before the quantity is formatted. Qty and QtyP
    // differ just in the flag passed on.
    case Fmt::Qty: return t.Qty(static_cast<long long>(v), false);
    case Fmt::QtyP: return t.Qty(static_cast<long long>(v), true);
    case Fmt::Cur: return t.Currency(v, t.showCents);
    case Fmt::Num: return t.Number(v);
    case Fmt::Avg: return t.Fixed(v, t.averageDecimals);
    case Fmt::QuoteDiff:
        // A change is shown in the decimals of the quote's own prices (a currency pair's five).
        return t.Quote(v, QuotePriceDecimals(r.Quote != nullptr ? r.Quote->PriceDisplay : 14, t.defaultDecimals));
    case Fmt::Size: return t.Size(static_cast<int>(v));
    case Fmt::Vol: return t.Volume(static_cast<long long>(v));
    case Fmt::Pct: std::snprintf(buf, sizeof buf, "%.2lf", v); return buf;
    // Column 74 holds a fraction and is shown times 100: 0.2534 becomes 25.34. CellValue does not
    // scale it, so sorting and filtering work on 0.2534.
    case Fmt::Fix2: return t.Fixed(c.id == 74 ? v * 100.0 : v, 2);
    case Fmt::Fix3: return t.Fixed(v, 3);
    case Fmt::Fix4: return t.Fixed(v, 4);
    // Exactly 0 is shown as N/A instead of as an amount.
    case Fmt::Ratio: return v == 0.0 ? std::string("N/A") : t.Currency(v, t.showCents);
    // With expAbs set, -500 is shown as 500. CellValue applies the same rule to columns 34 and 35,
    // which keeps text, sort order and colour in agreement.
    case Fmt::Exp: return t.Currency(opt.expAbs ? std::fabs(v) : v, t.showCents);
    case Fmt::Last: {
        std::string s = t.Number(v);
        if (t.tickArrow && r.Quote != nullptr) {
            // Two spellings of each tick direction are accepted, here and in CellColour. With any
            // other tick value the price is shown without a prefix.
            if (r.Quote->LastTick == 'U' || r.Quote->LastTick == '+')
                return "+ " + s;
            if (r.Quote->LastTick == 'D' || r.Quote->LastTick == '-')
                return "- " + s;
        }
        return s;
    }
    case Fmt::Date: return t.Maturity(c.text(r));
    case Fmt::Strike: return t.Double(v);
    // Reverses the widening done by the value function: 67.0 becomes the single letter C.
    case Fmt::Char: return std::string(1, static_cast<char>(v));
    case Fmt::Instr: return t.Instrument(static_cast<char>(v));
    case Fmt::Empty:
    case Fmt::Composite: return {};
    }
    return {};
}

// Zero takes neither colour, so a flat position or a zero profit is drawn in the ordinary text
// colour.
PosColour BySign(double v, PosColour up, PosColour down) {
    return v > 0 ? up : v < 0 ? down : PosColour::Text;
}

} // namespace

// Tries three sources in order: the literal title, the language library, then the fallback table.
// Find has already checked the id, so it can index the fallback table directly.
std::string ColumnTitle(int id, const IPosTexts& texts) {
    const Column* c = Find(id);
    if (c == nullptr)
        return {};
    if (c->literal != nullptr)
        return c->literal;
    std::string text = texts.ResString(c->titleId);
    // A result that is empty or begins with '#' counts as a missing text. Columns 29 and 30 have
    // empty fallbacks, so their titles may stay empty.
    if (text.empty() || text[0] == '#')
        text = kFallbackTitles[id];
    return text;
}

// An unknown id is aligned right, the same result as for an 'R' column.
int ColumnAlign(int id) {
    const Column* c = Find(id);
    if (c == nullptr)
        return 2;
    return c->align == 'L' ? 0 : c->align == 'C' ? 1 : 2;
}

int DefaultColumnWidth(int id) { return id >= 0 && id <= 7 ? 60 : 0; }

// Judged by the presence of a text function, not by format or alignment. Maturity therefore counts
// as text, while the left-aligned instrument column, which stores a letter as a number, does not.
bool IsTextColumn(int id) {
    const Column* c = Find(id);
    return c != nullptr && c->text != nullptr;
}

// Returns a reference into the row, its records or kEmpty, so it must not be kept after they
// change or go away. The display conditions are not applied: an account group hidden by
// accountDetail still has its text here and is sorted by it.
const std::string& CellString(const CPosRow& row, int id) {
    const Column* c = Find(id);
    if (c == nullptr || c->text == nullptr || row.Pos == nullptr)
        return kEmpty;
    return c->text(row);
}

std::string CellText(const CPosRow& row, int id, const IPosTexts& texts, const ColumnOptions& opt) {
    const Column* c = Find(id);
    // The order of the tests matters. A separator is turned away before NeedsMet reads the
    // position record, and NeedsMet passes before the value function below reads the quote.
    if (c == nullptr || row.IsSeparator() || !NeedsMet(row, *c, opt))
        return {};
    const double v = c->value != nullptr ? c->value(row) : 0.0;
    return Format(*c, row, v, texts, opt);
}

// Gives the raw number and does not ask NeedsMet, so a cell that shows blank can still have a
// value. A last price of 0, for example, is blank in the list but sorts and filters as 0.
double CellValue(const CPosRow& row, int id, bool expAbs) {
    const Column* c = Find(id);
    if (c == nullptr || row.Pos == nullptr || c->value == nullptr)
        return 0.0;
    // The value functions of these columns dereference Quote, so a row without a quote record has
    // to leave here.
    if (c->quoteColumn && row.Quote == nullptr)
        return 0.0;
    if (id == 13 && row.Quote == nullptr)
        return 0.0;
    // These two hold letters, whose codes have no meaning as amounts. CompareRows reads the
    // letters itself instead of calling this function for them.
    if (id == 60 || id == 61)
        return 0.0;
    const double v = c->value(row);
    return (expAbs && (id == 34 || id == 35)) ? std::fabs(v) : v;
}

// Colours a cell by its column's rule, unless row colouring is on. In that case the whole row gets
// one colour and the column rules are not consulted.
PosColour CellColour(const CPosRow& row, int id, const ColumnOptions& opt) {
    if (row.Pos == nullptr)
        return PosColour::Text;
    if (opt.colorRow) {
        if (opt.colorRowBy == 0)
            return BySign(P(row).Position, PosColour::Long, PosColour::Short);
        // The tick colours the row just when there is a last price. Without one, with an unknown
        // tick, or with another colorRowBy value, the row falls through to the plain text colour.
        if (opt.colorRowBy == 1 && row.Quote != nullptr && HasLast(*row.Quote)) {
            const char t = row.Quote->LastTick;
            if (t == 'D' || t == '-')
                return PosColour::Negative;
            if (t == 'U' || t == '+')
                return PosColour::Positive;
        }
        return PosColour::Text;
    }
    const Column* c = Find(id);
    if (c == nullptr)
        return PosColour::Text;
    switch (c->rule) {
    case Rule::None: return PosColour::Text;
    case Rule::LongShortByPosition: return BySign(P(row).Position, PosColour::Long, PosColour::Short);
    // Calls the value function directly. That works because the columns with this rule read the
    // position record, which was checked at the top; a quote column given this rule would need a
    // null test here.
    case Rule::LongShortOwn: return BySign(c->value(row), PosColour::Long, PosColour::Short);
    // Goes through CellValue so that expAbs counts: an exposure of -500 shown as 500 also gets the
    // positive colour.
    case Rule::PosNeg: return BySign(CellValue(row, id, opt.expAbs), PosColour::Positive, PosColour::Negative);
    case Rule::PosNegQuote:
        // Without a last price these differences mean nothing. A last price of 0 against a close
        // of 50 would give -50 and a negative colour for a cell whose text is blank.
        if (row.Quote == nullptr || !HasLast(*row.Quote))
            return PosColour::Text;
        return BySign(c->value(row), PosColour::Positive, PosColour::Negative);
    }
    return PosColour::Text;
}

// Uses the same three conditions as CompositeSizeText and the same size formatting, so its result
// is the exact beginning of that text, or both are empty. Change the two together.
std::string CompositeBidText(const CPosRow& row, const IPosTexts& texts) {
    if (row.QuoteKey.empty() || row.Quote == nullptr || !HasBidAsk(*row.Quote))
        return {};
    return texts.Size(row.Quote->BidSize);
}

std::string CompositeSizeText(const CPosRow& row, const IPosTexts& texts) {
    if (row.QuoteKey.empty() || row.Quote == nullptr || !HasBidAsk(*row.Quote))
        return {};
    return texts.Size(row.Quote->BidSize) + "x" + texts.Size(row.Quote->AskSize);
}

// The list ends at its first negative entry: with 4, 11, -1, 5 the ids 4 and 11 are totalled and 5
// is not. An empty list totals nothing.
bool IsTotalColumn(int id, const std::vector<int>& totalCols) {
    const std::size_t n = std::min<std::size_t>(totalCols.size(), 91);
    for (std::size_t i = 0; i < n && totalCols[i] >= 0; ++i)
        if (totalCols[i] == id)
            return true;
    return false;
}

// Two gates apply: the id must be in the caller's list and must also be a column that can show a
// total. NeedsMet is not asked, so conditions on instrument or quote do not blank a total.
std::string TotalText(const CPosRow& totals, int id, const IPosTexts& texts, const ColumnOptions& opt,
                      const std::vector<int>& totalCols) {
    if (!IsTotalColumn(id, totalCols) || totals.Pos == nullptr)
        return {};
    // These ids read their values from the position record alone, so the totals row needs no quote
    // record. Adding an id that reads the quote here would dereference a null Quote on a totals
    // row without one.
    const bool formatted = (id >= 2 && id <= 11) || (id >= 16 && id <= 28) || (id >= 31 && id <= 35) || id == 55 ||
                           id == 56 || id == 62 || id == 75 || id == 77 || (id >= 81 && id <= 88);
    const Column* c = Find(id);
    // Column 67 is missing from the ranges above and is formatted here, with the same two decimals
    // as its Pct format.
    if (id == 67) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2lf", c->value(totals));
        return buf;
    }
    // The order guards c: an id outside the catalogue, such as 200, gives a null c but also leaves
    // formatted false, so c is not read.
    if (!formatted || c->value == nullptr)
        return {};
    return Format(*c, totals, c->value(totals), texts, opt);
}

int CompareRows(const CPosRow& a, const CPosRow& b, int id, bool ascending, bool expAbs) {
    if (a.Pos == nullptr || b.Pos == nullptr || id < 0 || id >= kColumnCount)
        return 0;
    const int s = ascending ? 1 : -1;
    if (id == 29 || id == 30 || id == 42)
        return 0;
    if (IsTextColumn(id)) {
        // The size of compare's result is unspecified, so it is reduced to 1, 0 or -1 before the
        // direction is applied. The comparison goes by character code, which puts "B" before "a".
        const int r = CellString(a, id).compare(CellString(b, id));
        return (r > 0 ? 1 : r < 0 ? -1 : 0) * s;
    }
    // Letters are compared by their codes. A row without a quote record counts as 0 for column 60
    // and so comes first when ascending.
    if (id == 60 || id == 61) {
        const int ca = id == 61 ? P(a).Instrument : (a.Quote ? a.Quote->PutCall : 0);
        const int cb = id == 61 ? P(b).Instrument : (b.Quote ? b.Quote->PutCall : 0);
        return ca > cb ? s : ca < cb ? -s : 0;
    }
    const double va = CellValue(a, id, expAbs), vb = CellValue(b, id, expAbs);
    // The result for a flat row is deliberately not multiplied by s. The values 7, 0 and -5 sort
    // to -5, 7, 0 ascending and to 7, -5, 0 descending, so flat rows stay at the bottom either
    // way.
    if (id == 4 || id == 32) {
        const bool za = va == 0.0, zb = vb == 0.0;
        if (za || zb)
            return za == zb ? 0 : za ? 1 : -1;
    }
    return va > vb ? s : va < vb ? -s : 0;
}

} // namespace tvl::positions
