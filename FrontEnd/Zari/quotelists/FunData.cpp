// Texts, request, push rows and settings of the fundamental data window.
#include "FrontEnd/Zari/quotelists/FunData.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "gui/format/NumberFormat.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"

#include <sstream>
#include <vector>

namespace tvl::quotelists {

namespace {

// Builds the cell texts of the fundamental data window, fills its quote request, works out which
// rows a push touches, and loads and saves its look. Labels come from id tables and a lookup the
// caller passes in; values come from the quote record, gated by the permissions in FunDataFormat.
// The label tables, FunDataValue and FunDataPushRows share one row numbering, so moving a row
// means changing all of them. CFunDataLook repairs the column order while loading, so Columns ends
// up as a permutation of 0 to 4.
constexpr int kLabels1[kFunRows] = {5013, 5014, 5015, 5020, 5021, 5022, 5023, 4595, 3563, 5025, 0};
// 64750 is the closing price's own word, not the window menus' Close.
constexpr int kLabels3[kFunRows] = {2834, 3524, 2836, 2837, 2609, 2838, 2839, 2842, 64750, 2840, 0};

// Zero and negative prices count as absent and give an empty text.
std::string Price(double v, const FunDataFormat& f)
{
    return v > 0 ? QuoteToString(v, false, f.decimals, 0, false, false) : std::string();
}

std::string Thousands(double v)
{
    // The sign is left off while grouping, so it is not counted as a digit. 1234567 gets its
    // commas at i = 1 and i = 4, where 6 and 3 digits remain.
    std::string digits = Format("%.0f", v < 0 ? -v : v);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return v < 0 ? "-" + out : out;
}

// Reads whitespace-separated numbers up to max and stops at the first text that is not a number:
// "3 1 x 2" gives 3 and 1.
std::vector<int> Ints(const std::string& text, std::size_t max)
{
    std::vector<int> out;
    std::istringstream in(text);
    for (int v; out.size() < max && in >> v;)
        out.push_back(v);
    return out;
}

} // namespace

int FunDataLabelId(int row, int column)
{
    if (row < 0 || row >= kFunRows)
        return 0;
    return column == 1 ? kLabels1[row] : column == 3 ? kLabels3[row] : 0;
}

std::string FunDataLabel(int row, int column, const std::function<std::string(int)>& resText)
{
    // Row 10 has id 0 in both tables, which would give an empty text below, so its literal labels
    // are returned first.
    if (row == 10 && (column == 1 || column == 3))
        return column == 1 ? "IPO" : "VWAP";
    const int id = FunDataLabelId(row, column);
    return id ? resText(id) : std::string();
}

int FunDataFrequencyId(int n)
{
    switch (n) {
    case 0: return 5004;
    case 1: return 5005;
    case 2: return 5006;
    case 3: return 5007;
    case 4: return 5008;
    case 6: return 5009;
    case 12: return 4951;
    case 52: return 4950;
    case 365: return 4949;
    default: return 0;
    }
}

std::string FunDataDate(const std::string& text)
{
    if (text.size() < 8)
        return text;
    // Expects year, month and day in the first eight characters: 20240315 becomes 03/15/2024, and
    // whatever follows them is dropped.
    return text.substr(4, 2) + "/" + text.substr(6, 2) + "/" + text.substr(0, 4);
}

double FunDataChange(const CQuoteInfo& q) { return q.LastPrice - q.ClosePrice; }

std::string FunDataValue(const CQuoteInfo* q, int row, int column, const FunDataFormat& f,
                         const std::function<std::string(int)>& resText)
{
    if (!q)
        return {};
    if (column == 2) {
        // Beta, the dividend rows and the listing exchange are shown without the quote permission;
        // the other rows of this column need it.
        const bool anyway = row >= 3 && row <= 7;
        if (!anyway && !f.permitted)
            return {};
        switch (row) {
        case 0: return Price(q->_52WeekHigh, f);
        case 1: return Price(q->_52WeekLow, f);
        case 2: return Thousands(q->AvgVolume) + resText(3046);
        case 3: return Format("%.3f", q->Beta);
        case 4: return FunDataDate(q->ExDivDate);
        case 5: return Format("%.4f", q->DivAmt);
        case 6: {
            const int id = FunDataFrequencyId(q->DivFreq);
            return id ? resText(id) : std::string();
        }
        case 7: return q->ListingExch;
        case 8: return q->CompanyName;
        case 9: return q->Description;
        case 10: return FunDataDate(q->IpoDate());
        default: return {};
        }
    }
    if (column != 4)
        return {};
    // Bid, ask and their sizes hang on a permission of their own, so they can be blank while the
    // last price shows, or the other way round.
    const bool bidAskRow = row >= 2 && row <= 4;
    if (bidAskRow ? !f.bidAskPermitted : !f.permitted)
        return {};
    switch (row) {
    case 0: {
        std::string s = Price(q->LastPrice, f);
        // The sign is added just to a price that has a text, so an absent price does not leave a
        // lone sign. A tick other than U or D adds nothing.
        if (f.tickSign && !s.empty() && (q->LastTick == 'U' || q->LastTick == 'D'))
            s = (q->LastTick == 'U' ? "+ " : "- ") + s;
        return s;
    }
    case 1: {
        const double change = FunDataChange(*q);
        // A close of 0 would divide by zero, so the percentage is then 0. With a last price of
        // 10.50 and a close of 10.00 the cell shows a change of 0.50 and 5.00%.
        const double pct = q->ClosePrice == 0 ? 0.0 : change * 100.0 / q->ClosePrice;
        return QuoteToString(change, false, f.appDecimals, 0, false, false) + Format(" (%.2lf%%)", pct);
    }
    case 2: return Price(q->BidPrice, f);
    case 3: return Price(q->AskPrice, f);
    // Negative sizes are shown as 0.
    case 4: return ConvertSize(std::max(0, q->BidSize), f.sizeHundreds, false) + "x" +
                   ConvertSize(std::max(0, q->AskSize), f.sizeHundreds, false);
    case 5: return Price(q->HighPrice, f);
    case 6: return Price(q->LowPrice, f);
    case 7: return Price(q->OpenPrice, f);
    case 8: return Price(q->ClosePrice, f);
    case 9: return q->CumVolume > 0 ? Thousands(q->CumVolume) : std::string();
    case 10: return Price(q->Vwap, f);
    default: return {};
    }
}

void FunDataRequest(CQuoteRqstMsg& rqst, const std::string& root, const std::string& cls, bool subscribe,
                    bool specialInstruction)
{
    rqst.Market = '*';
    rqst.Level = 1;
    rqst.TimeSalesType = 'N';
    rqst.RqstFields = -1;
    // Both flags follow subscribe; the rest of the request is the same whether subscribing or not.
    rqst.Registering = subscribe;
    rqst.SnapQuote = subscribe;
    rqst.FundamentalData = 1;
    rqst.SpecialInst = specialInstruction ? 1 : 0;
    rqst.AddSym(root, cls == "*" ? std::string() : cls);
}

// Maps the parts a push carries to the rows that depend on them. Flags 0x03 with a volume of 500
// and no sizes give rows 0, 1, 2, 9 and 10. Row 8, the close, is not among the rows a push can
// select.
std::set<int> FunDataPushRows(unsigned f, int volume, int bidSize, int askSize, bool extendedTrade)
{
    std::set<int> rows;
    // The change in row 1 is computed from the last price, so both rows go together. Flag 0x40
    // counts as a last price just when extended trades are wanted.
    if ((f & 0x01) || (extendedTrade && (f & 0x40)))
        rows.insert({0, 1});
    if (volume > 0)
        rows.insert(9);
    // Row 10 is rebuilt on its own flag and also with each volume, the same condition that
    // rebuilds row 9.
    if ((f & 0x80) || volume > 0)
        rows.insert(10);
    if (f & 0x02)
        rows.insert(2);
    if (f & 0x04)
        rows.insert(3);
    if (bidSize > 0 || askSize > 0)
        rows.insert(4);
    if (f & 0x20)
        rows.insert(6);
    if (f & 0x10)
        rows.insert(5);
    if (f & 0x08)
        rows.insert(7);
    return rows;
}

int CFunDataLook::DefaultWidth(int c)
{
    static constexpr int kWidths[] = {0, 60, 60, 200, 100, 70};
    return c >= 0 && c < 6 ? kWidths[c] : 0;
}

void CFunDataLook::Load(const std::string& file, const std::string& section)
{
    const char* s = section.c_str();
    const char* f = file.c_str();
    auto flag = [&](const char* k, bool d) { return GetPrivateProfileInt(s, k, d ? 1 : 0, f) != 0; };
    // The default \x01 works as a marker: it tells a missing key, which keeps the built-in colour,
    // from a key that is present and goes to SwReadColour.
    auto colour = [&](const char* k, std::uint32_t d) {
        const std::string t = GetPrivateProfileString(s, k, "\x01", f);
        return t == "\x01" ? d : SwReadColour(t);
    };
    // Flag and colour defaults come from a fresh object, not from this one, so loading into a look
    // already in use resets missing keys instead of keeping their old values.
    const CFunDataLook d;
    ShowSymbolBar = flag("ShowSymbolBar", d.ShowSymbolBar);
    ShowHeader = flag("ShowHeader", d.ShowHeader);
    ShowTitle = flag("ShowTitle", d.ShowTitle);
    ShowMenu = flag("ShowMenu", d.ShowMenu);
    ShowStatus = flag("ShowStatus", d.ShowStatus);
    BackColor = colour("SkinBackColor", d.BackColor);
    PosColor = colour("SkinPosTextColor", d.PosColor);
    NegColor = colour("SkinNegTextColor", d.NegColor);
    TextColor = colour("SkinTextColor", d.TextColor);
    ValueColor = colour("SkinValueTextColor", d.ValueColor);
    GridColor = colour("SkinGridColor", d.GridColor);
    GridLines = flag("SkinGridLines", d.GridLines);
    // The order is repaired to a permutation of 0-4, as the stock watch's is.
    const std::vector<int> order = Ints(GetPrivateProfileString(s, "Columns", "0 1 2 3 4", f), 5);
    // Good entries keep their slots, and bad ones are filled afterwards with the lowest unused
    // numbers. "0 3 3 9" first gives slots 0, 3, bad, bad and the default 4, then becomes 0 3 1 2
    // 4. The range tests must come before seen is indexed.
    std::array<bool, 5> seen{};
    std::vector<int> bad;
    for (int i = 0; i < 5; ++i) {
        Columns[i] = i < int(order.size()) ? order[i] : i;
        if (Columns[i] < 0 || Columns[i] > 4 || seen[Columns[i]])
            bad.push_back(i);
        else
            seen[Columns[i]] = true;
    }
    int next = 0;
    for (int i : bad) {
        // This search cannot run past the end: there are as many bad slots as unused numbers.
        while (seen[next])
            ++next;
        Columns[i] = next;
        seen[next] = true;
    }
    // With fewer than five widths the remaining members stay as they are. Width reads a negative
    // entry as the default width.
    const std::vector<int> widths = Ints(GetPrivateProfileString(s, "Widths", "", f), 5);
    for (std::size_t i = 0; i < widths.size(); ++i)
        Widths[i] = widths[i];
    const std::string font = GetPrivateProfileString(s, "SkinFont", kSwDefaultFont, f);
    // The probe is thrown away; it serves just to replace a font text that does not parse with the
    // default.
    SwFontSpec probe;
    Font = SwParseFont(font, probe) ? font : kSwDefaultFont;
    // A section name containing "-0" is taken as the template: the symbol is emptied, and the link
    // group and window flags keep the values they had.
    const bool templ = section.find("-0") != std::string::npos;
    Symbol = templ ? std::string() : GetPrivateProfileString(s, "Symbol", "", f);
    if (!templ) {
        LinkGroup = GetPrivateProfileInt(s, "LinkGroup", 0, f);
        Topmost = flag("Topmost", false);
        Tabstop = flag("Tabstop", false);
    }
}

void CFunDataLook::Save(const std::string& file, const std::string& section, bool asTemplate) const
{
    const std::string target = asTemplate ? std::string("FunData-0") : section;
    // This return comes before the first write, so a template save from another section leaves the
    // file untouched, column keys included.
    if (asTemplate && section != "FunData-1")
        return;
    const char* s = target.c_str();
    const char* f = file.c_str();
    auto put = [&](const char* k, const std::string& v) { WritePrivateProfileString(s, k, v.c_str(), f); };
    auto putInt = [&](const char* k, int v) { put(k, std::to_string(v)); };
    putInt("ShowSymbolBar", ShowSymbolBar);
    putInt("ShowHeader", ShowHeader);
    putInt("ShowTitle", ShowTitle);
    putInt("ShowMenu", ShowMenu);
    putInt("ShowStatus", ShowStatus);
    put("SkinBackColor", SwColourText(BackColor));
    put("SkinPosTextColor", SwColourText(PosColor));
    put("SkinNegTextColor", SwColourText(NegColor));
    put("SkinTextColor", SwColourText(TextColor));
    put("SkinValueTextColor", SwColourText(ValueColor));
    put("SkinGridColor", SwColourText(GridColor));
    putInt("SkinGridLines", GridLines);
    // No symbol removes a window's key: the section's earlier symbol would come back in it.
    if (!Symbol.empty())
        put("Symbol", Symbol);
    else if (!asTemplate)
        WritePrivateProfileString(s, "Symbol", nullptr, f);
    // Columns, widths and the font always go to the window's own section.
    const char* own = section.c_str();
    auto join = [](const std::array<int, 5>& v) {
        std::string out;
        for (int i = 0; i < 5; ++i)
            out += (i ? " " : "") + std::to_string(v[i]);
        return out;
    };
    WritePrivateProfileString(own, "Columns", join(Columns).c_str(), f);
    WritePrivateProfileString(own, "Widths", join(Widths).c_str(), f);
    WritePrivateProfileString(own, "SkinFont", Font.c_str(), f);
    // Link group, Topmost and Tabstop belong to a single window, so the template does not get
    // them; Load skips them by the same "-0" test.
    if (section.find("-0") == std::string::npos && !asTemplate) {
        WritePrivateProfileString(own, "LinkGroup", std::to_string(LinkGroup).c_str(), f);
        WritePrivateProfileString(own, "Topmost", std::to_string(int(Topmost)).c_str(), f);
        WritePrivateProfileString(own, "Tabstop", std::to_string(int(Tabstop)).c_str(), f);
    }
}

} // namespace tvl::quotelists
