// Column texts of the quote bar, the title rule and the status bar's position look.
#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"

#include <cstdio>

#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "gui/format/NumberFormat.h"
#include "gui/format/ResText.h"

namespace {

// Turns a quote row into display texts. L1QuoteCellText first checks the permission its column
// needs, then formats the value through the small helpers here, which pass the format's decimals
// and switches on to the shared number functions. An empty text stands for no quote, no permission
// or a column without text. L1Title and L1PositionLook do not use the row: they build the window
// title and the position field from their arguments.
std::string Price(double v, const CL1QuoteFormat& f) { return QuoteToString(v, false, f.PriceDecimals, 0, false, false); }
std::string Change(double v, const CL1QuoteFormat& f)
{
    return f.MinPrecision ? QuoteToString(v, false, f.Precision, 0, false, true)
                          : QuoteToString(v, false, f.Precision, 0, false, false);
}
std::string Size(int v, const CL1QuoteFormat& f) { return ConvertSize(v, f.SizeHundreds, false); }
std::string Pct(double part, double whole)
{
    char buf[64];
    // A zero base gives "0.00" instead of a division by zero; a change of 1.5 on 50 gives "3.00".
    std::snprintf(buf, sizeof buf, "%.2f", whole == 0.0 ? 0.0 : part * 100.0 / whole);
    return buf;
}
// The text's first "%d" becomes the number; the text is never used as a format string, so a
// language file with other conversions cannot read past the argument.
std::string FormatRes(int id, const char* english, int n)
{
    std::string text = GuiResText(id, english);
    // A text without "%d" comes back as it is, without the number.
    if (const std::size_t p = text.find("%d"); p != std::string::npos)
        text.replace(p, 2, std::to_string(n));
    return text;
}

} // namespace

double L1ShownLast(const CSwRow& row)
{
    if (!row.Quote)
        return 0.0;
    return row.Quote->AltLastPrice > 0 ? row.Quote->AltLastPrice : row.Quote->LastPrice;
}

std::string L1QuoteCellText(const CSwRow& row, int col, const CL1QuoteFormat& f)
{
    // Answered before the quote check, so the symbol shows even while the row has no quote.
    if (col == 0)
        return row.Symbol;
    const CQuoteInfo* q = row.Quote;
    if (!q)
        return {};
    // This switch only decides on permission and the next one only formats. A column not listed
    // here reaches the formatting unchecked, so a new column that needs a permission must be added
    // to both.
    switch (col) {
    case 1: case 2: case 6: case 7: case 8: case 9: case 10: case 11: case 16: case 17: case 18: case 20: case 21:
        if (!row.Permitted)
            return {};
        break;
    case 3: case 4: case 5: case 19: case 22: case 23: case 24: case 25:
        if (!row.Permitted2)
            return {};
        break;
    // Either permission is enough for the update time.
    case 13:
        if (!row.Permitted && !row.Permitted2)
            return {};
        break;
    default: break;
    }
    switch (col) {
    case 1: {
        std::string s = Price(L1ShownLast(row), f);
        if (f.ShowLastTick && q->LastTick == 'U')
            s = "+ " + s;
        else if (f.ShowLastTick && q->LastTick == 'D')
            s = "- " + s;
        // The star marks a substitute last price: with the tick sign on, an up tick and a price
        // text of 10.50 this gives "+ 10.50*".
        if (q->AltLastPrice > 0)
            s += "*";
        return s;
    }
    case 2: return Change(q->NetChange, f);
    case 3: return Price(q->BidPrice, f);
    case 4: return Price(q->AskPrice, f);
    case 5: return Size(q->BidSize, f) + "x" + Size(q->AskSize, f);
    case 6: return Price(q->HighPrice, f);
    case 7: return Price(q->LowPrice, f);
    // A negative volume becomes 0 before the cast; -1 would otherwise turn into 4294967295.
    case 8: return FormatVolume(static_cast<std::uint32_t>(q->CumVolume < 0 ? 0 : q->CumVolume), false, 0);
    case 9: return Pct(q->NetChange, q->ClosePrice);
    case 10: return Price(q->OpenPrice, f);
    case 11: return Size(q->LastSize, f);
    case 13: return q->UpdateTime;
    case 16: return Price(q->ClosePrice, f);
    case 17: return ConvertSizeWithS(q->LastSize) + "  " + Price(L1ShownLast(row), f);
    case 18: return ConvertSizeWithS(row.PrevLastSize) + "  " + Price(row.PrevLast, f);
    case 19: return QuoteToString(q->AskPrice - q->BidPrice, false, f.Precision, 0, false, false);
    case 20: return Change(q->ChgOpen, f);
    case 21: return Pct(q->ChgOpen, q->OpenPrice);
    case 22: case 23: {
        // The row's linked market record (the window's copy of the cache's): the imbalance's
        // clearing price and its reference price, as the spread column is written; 0 shows nothing.
        const auto* record = row.Mdx;
        const double v = !record ? 0.0 : col == 22 ? record->ClearingPrice() : record->ReferencePrice();
        return v == 0.0 ? std::string() : QuoteToString(v, false, f.Precision, 0, false, false);
    }
    case 24: return Size(q->BidSize, f);
    case 25: return Size(q->AskSize, f);
    default: return {}; // 12, 14 and 15 are drawn
    }
}

std::string L1Title(const CL1TitleParts& t)
{
    // Each later part goes in front of the title so far, so the result reads Marker1, Marker2,
    // label, title. Symbol ABC, account A1, description Order, label Main and link group 2 give
    // "Main - Order [ABC-A1] - (2)" without markers and with the symbol on the right.
    const std::string acct = t.AcctInTitle && !t.Account.empty() ? "-" + t.Account : std::string();
    std::string title = t.SymOnLeft ? "[" + t.Symbol + acct + "] " + t.Description
                                    : t.Description + " [" + t.Symbol + acct + "]";
    if (t.LinkGroup > 0)
        title += " - (" + std::to_string(t.LinkGroup) + ")";
    if (!t.Label.empty())
        title = t.Label + " - " + title;
    if (t.Marker2)
        title = t.Marker2Text + title;
    if (t.Marker1)
        title = t.Marker1Text + title;
    return title;
}

CL1PositionLook L1PositionLook(int p)
{
    if (p >= 1)
        return {FormatRes(2856, "Long %d", p), 0x000080, 0xFFFFFF, 1};
    if (p < 0)
        return {FormatRes(2857, "Short %d", -p), 0x800000, 0xFFFFFF, -1};
    return {GuiResText(2858, "Flat"), 0x2D2D2D, 0xE6E6E6, 0};
}
