// Reading and writing the keys of an "OrderEntry-%d" section. Numbers go through to_chars and
// from_chars, which never look at the process locale, so no locale is switched.
#include "FrontEnd/Zari/level1/core/L1WindowSettings.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "FrontEnd/Zari/level1/core/L1ProfileKeys.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Profile.h"

namespace {

// Moves one window's settings between CL1WindowSettings and its profile section. LoadL1Settings
// first copies global defaults by the reset flags, then reads the section over them, and mostly
// keeps the value already in the struct where a key is missing or malformed. WriteL1Settings
// stores the order defaults in packed, comma-separated keys and, in a full save, deletes the
// single keys listed here. Section "OrderEntry-0" is the template, filled from "OrderEntry-1" and
// by SaveL1WindowPos. Column widths use 0 for hidden throughout.
constexpr const char* kObsoleteKeys[] = {"ShowTitle", "ShowMenu", "ShowTool", "ShowStatus", "QtyToOpen",
    "QtyToClose", "QtyToInc", "QtyIsClose", "BuyStp", "SellStp", "PriceAsNum", "FlatPrice", "BuyInc", "SellInc",
    "BuyPrice", "SellPrice", "ListAcct", "ListDest", "ListTif", "OtcAcct", "OtcDest", "OtcTif", "Tif"};
constexpr std::size_t kMaxPriceText = 24;

// Empty fields are kept so that the positions hold: "a,,b" gives three fields, and an empty text
// gives one empty field.
std::vector<std::string> SplitOn(const std::string& text, char sep)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = text.find(sep, start);
        out.push_back(tvlgui::Trim(text.substr(start, p == std::string::npos ? std::string::npos : p - start)));
        if (p == std::string::npos)
            return out;
        start = p + 1;
    }
}

// Succeeds only when the whole text is a number. "12x" fails and leaves out untouched, which is
// how callers keep their defaults.
template <class T>
bool ParseWhole(const std::string& t, T& out)
{
    if (t.empty())
        return false;
    T v{};
    const char* b = t.data();
    // from_chars accepts no leading plus sign, so one is skipped here; a lone "+" still fails.
    if (*b == '+')
        ++b;
    const auto r = std::from_chars(b, t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size())
        return false;
    out = v;
    return true;
}

void SetInt(const std::string& t, int& out) { ParseWhole(t, out); }
void SetBool(const std::string& t, bool& out)
{
    int v = 0;
    if (ParseWhole(t, v))
        out = v != 0;
}
void SetText(const std::string& t, std::string& out) { out = t.substr(0, kMaxPriceText); }

std::string Read(const CL1WindowSettings& s, const char* key, const std::string& def, const char* file)
{
    return GetPrivateProfileString(s.Section.c_str(), key, def.c_str(), file);
}
int ReadInt(const CL1WindowSettings& s, const char* key, int def, const char* file)
{
    return GetPrivateProfileInt(s.Section.c_str(), key, def, file);
}
void Write(const std::string& section, const char* key, const std::string& value, const char* file)
{
    // An empty value is passed as null, which deletes the key instead of storing an empty one.
    WritePrivateProfileString(section.c_str(), key, value.empty() ? nullptr : value.c_str(), file);
}
void WriteInt(const std::string& section, const char* key, int v, const char* file)
{
    Write(section, key, std::to_string(v), file);
}

// Reads the form WriteL1Settings gives DefListed and DefOtc: " x, x, x, ABC" yields "ABC", and
// fewer than four fields yield an empty text.
std::string FourthField(const std::string& text)
{
    const auto f = SplitOn(text, ',');
    return f.size() >= 4 ? f[3].substr(0, kMaxPriceText) : std::string();
}

std::string JoinInts(const int* v, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? " " : "") + std::to_string(v[i]);
    return out;
}

// Blank-separated integers, at most max; answers how many were read (stops at the first bad one).
int ReadInts(const std::string& text, int* out, int max)
{
    int n = 0;
    std::size_t i = 0;
    while (n < max) {
        while (i < text.size() && text[i] == ' ')
            ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ')
            ++j;
        // The end of the text also stops here, as j then equals i. The slot of a bad number keeps
        // what it held.
        if (j == i || !ParseWhole(text.substr(i, j - i), out[n]))
            break;
        ++n;
        i = j;
    }
    return n;
}

} // namespace

CL1WindowSettings::CL1WindowSettings()
{
    // The first nine columns share the bar (W = 90 on the default width); the others start hidden.
    constexpr int kW = 90;
    // The offsets cancel out, so the nine widths add up to 9 * 90 = 810. L1DefaultColumnWidths
    // uses the same pattern.
    constexpr int kDefault[9] = {kW, kW + 4, kW - 4, kW - 1, kW - 1, kW + 4, kW - 1, kW - 1, kW};
    for (int i = 0; i < kL1ListColumns; ++i) {
        Columns[i] = i;
        ColWidths[i] = i < 9 ? kDefault[i] : 0;
    }
}

void ApplyL1ResetFlags(CL1OrderOptions& w, const CL1OrderOptions& g, unsigned flags)
{
    // The shared function gets the full flags; the three bits tested below are the ones handled
    // here.
    ApplyL1SharedResetFlags(w, g, flags);
    if (flags & 0x20)
        w.BuyStp = g.BuyStp;
    if (flags & 0x40)
        w.SellStp = g.SellStp;
    if (flags & 0x80)
        w.PriceAsNum = g.PriceAsNum;
}

std::string FormatL1DefPrices(const CL1OrderOptions& o)
{
    // Eight fields, which ParseL1DefPrices picks by index, so the order must stay the same in
    // both.
    return " " + o.FlatPrice + ", " + o.BuyPrice + ", " + o.SellPrice + "," + FormatL1Fixed6(o.BuyInc) + "," +
           FormatL1Fixed6(o.SellInc) + "," + std::to_string(o.BuyStp) + "," + std::to_string(o.SellStp) + "," +
           std::to_string(o.PriceAsNum ? 1 : 0);
}

void ParseL1DefPrices(const std::string& text, CL1OrderOptions& o)
{
    const auto f = SplitOn(text, ',');
    // Null for a field the text does not have, so a short text changes only the leading values. An
    // empty price text keeps the current value too.
    auto at = [&](std::size_t i) -> const std::string* { return i < f.size() ? &f[i] : nullptr; };
    if (auto* t = at(0); t && !t->empty())
        SetText(*t, o.FlatPrice);
    if (auto* t = at(1); t && !t->empty())
        SetText(*t, o.BuyPrice);
    if (auto* t = at(2); t && !t->empty())
        SetText(*t, o.SellPrice);
    if (auto* t = at(3))
        ParseWhole(*t, o.BuyInc);
    if (auto* t = at(4))
        ParseWhole(*t, o.SellInc);
    if (auto* t = at(5))
        SetInt(*t, o.BuyStp);
    if (auto* t = at(6))
        SetInt(*t, o.SellStp);
    if (auto* t = at(7))
        SetBool(*t, o.PriceAsNum);
}

void LoadL1Settings(CL1WindowSettings& s, const char* file, bool readSection, unsigned resetFlags,
                    const CL1OrderOptions& global)
{
    // Done before the readSection test, so the global defaults arrive even when the section is not
    // read, and the section's own values win when it is.
    ApplyL1ResetFlags(s.Defaults, global, resetFlags);
    if (!readSection)
        return;
    s.OpenEx = ReadInt(s, "OpenEx", s.OpenEx, file) != 0;
    s.UpdatePrice = ReadInt(s, "UpdatePrice", s.UpdatePrice, file) != 0;
    // Read into a copy, because the stored widths count only once WindowPosSaved is set.
    std::array<int, kL1ListColumns> widths = s.ColWidths;
    ReadInts(Read(s, "ColWidths", "", file), widths.data(), kL1ListColumns);
    std::array<int, kL1ListColumns> order{};
    const int given = ReadInts(Read(s, "Columns", "", file), order.data(), kL1ListColumns);
    // Places without a stored number get their own index. A missing key thus gives the natural
    // order, and the places past kL1QuoteColumns, which WriteL1Settings does not store, are filled
    // here.
    for (int i = given; i < kL1ListColumns; ++i)
        order[i] = i;
    s.Columns = order;
    s.WindowPosSaved = ReadInt(s, "WindowPosSaved", 0, file) != 0;
    if (s.WindowPosSaved)
        s.ColWidths = widths;
    s.ShowQuote = ReadInt(s, "ShowQuote", s.ShowQuote, file) != 0;
    {
        int bars[4] = {s.ControlBars[0], s.ControlBars[1], s.ControlBars[2], s.ControlBars[3]};
        const auto f = SplitOn(Read(s, "ControlBars", "", file), ',');
        for (std::size_t i = 0; i < 4 && i < f.size(); ++i)
            SetInt(f[i], bars[i]);
        s.ControlBars = {bars[0], bars[1], bars[2], bars[3]};
    }
    {
        int pos[4] = {};
        const int n = ReadInts(Read(s, "WindowPos", "", file), pos, 4);
        if (n >= 2) {
            // Three numbers count as two; with fewer than two the earlier position stays.
            s.WindowPosCount = n == 4 ? 4 : 2;
            for (int i = 0; i < s.WindowPosCount; ++i)
                s.WindowPos[i] = pos[i];
        }
    }
    if (s.IsTemplate()) // a new window's symbol is its opener's or none, never the last one saved
        return;
    // A symbol already set in the struct wins over the stored one.
    if (s.Symbol.empty())
        s.Symbol = Read(s, "Symbol", "", file).substr(0, 255);
    ReadL1LinkKeys(s, s.Section, file);
    if (const std::string rq = Read(s, "RqDlgPos", "", file); !rq.empty()) {
        int p[2];
        if (ReadInts(rq, p, 2) == 2) {
            s.RqDlgPos[0] = p[0];
            s.RqDlgPos[1] = p[1];
            s.HasRqDlgPos = true;
        }
    }
    CL1OrderOptions& o = s.Defaults;
    // -99999 stands for a missing key. Without a single QtyToOpen key the packed keys are read,
    // otherwise the single ones.
    if (ReadInt(s, "QtyToOpen", -99999, file) == -99999) {
        const auto q = SplitOn(Read(s, "DefQuantities", "", file), ',');
        int* qs[] = {&o.QtyToOpen, &o.QtyToClose, &o.QtyToInc};
        for (std::size_t i = 0; i < 3 && i < q.size(); ++i)
            SetInt(q[i], *qs[i]);
        if (q.size() >= 4)
            SetBool(q[3], o.QtyIsClose);
        o.DefAcct = Read(s, "DefAcct", o.DefAcct, file);
        o.DefDest = Read(s, "DefDest", o.DefDest, file);
        o.PriceDef = ReadInt(s, "PriceDef", o.PriceDef, file) != 0;
        ParseL1DefPrices(Read(s, "DefPrices", "", file), o);
        // A key that is present replaces the default even when its fourth field is empty; only a
        // missing key keeps it.
        if (const std::string t = Read(s, "DefListed", "", file); !t.empty())
            o.DefListed = FourthField(t);
        if (const std::string t = Read(s, "DefOtc", "", file); !t.empty())
            o.DefOtc = FourthField(t);
    } else {
        o.QtyToOpen = ReadInt(s, "QtyToOpen", o.QtyToOpen, file);
        o.QtyToClose = ReadInt(s, "QtyToClose", o.QtyToClose, file);
        o.QtyToInc = ReadInt(s, "QtyToInc", o.QtyToInc, file);
        o.QtyIsClose = ReadInt(s, "QtyIsClose", o.QtyIsClose, file) != 0;
        o.BuyStp = ReadInt(s, "BuyStp", o.BuyStp, file);
        o.SellStp = ReadInt(s, "SellStp", o.SellStp, file);
        o.PriceAsNum = ReadInt(s, "PriceAsNum", o.PriceAsNum, file) != 0;
        o.FlatPrice = Read(s, "FlatPrice", o.FlatPrice, file).substr(0, kMaxPriceText);
        o.BuyPrice = Read(s, "BuyPrice", o.BuyPrice, file).substr(0, kMaxPriceText);
        o.SellPrice = Read(s, "SellPrice", o.SellPrice, file).substr(0, kMaxPriceText);
        // The branch for single keys reads no PriceDef key and switches the setting on.
        o.PriceDef = true;
    }
}

bool WriteL1Settings(const CL1WindowSettings& s, const char* file, bool toTemplate, bool onlyDefaults)
{
    std::string target = s.Section;
    if (toTemplate) {
        // Only "OrderEntry-1" may fill the template; for another section nothing is written and
        // the answer is false.
        if (s.Section != "OrderEntry-1")
            return false;
        target = "OrderEntry-0";
    }
    // Finds "OrderEntry-0" but not "OrderEntry-10", whose text after the dash starts with 1.
    const bool isTemplate = target.find("-0") != std::string::npos;
    const CL1OrderOptions& o = s.Defaults;
    if (!isTemplate) {
        Write(target, "DefQuantities", FormatL1DefQuantities(o), file);
        Write(target, "DefPrices", FormatL1DefPrices(o), file);
        WriteInt(target, "PriceDef", o.PriceDef ? 1 : 0, file);
        Write(target, "DefListed", " x, x, x, " + o.DefListed, file);
        Write(target, "DefOtc", " x, x, x, " + o.DefOtc, file);
    }
    // The order defaults are written by now; for the template, which skips them, a call with
    // onlyDefaults writes nothing.
    if (onlyDefaults)
        return true;
    Write(target, "DefAcct", o.DefAcct, file);
    Write(target, "DefDest", o.DefDest, file);
    if (!isTemplate) {
        WriteL1LinkKeys(s, target, file);
        if (s.HasRqDlgPos)
            Write(s.Section, "RqDlgPos", std::to_string(s.RqDlgPos[0]) + " " + std::to_string(s.RqDlgPos[1]), file);
    }
    WriteInt(target, "OpenEx", s.OpenEx ? 1 : 0, file);
    {
        std::string bars;
        for (int i = 0; i < 4; ++i)
            bars += (i ? "," : "") + std::to_string(s.ControlBars[i]);
        Write(target, "ControlBars", bars, file);
    }
    WriteInt(target, "ShowQuote", s.ShowQuote ? 1 : 0, file);
    WriteInt(target, "UpdatePrice", s.UpdatePrice ? 1 : 0, file);
    // An empty symbol removes the key: left in place, the section's earlier symbol (another
    // window's, when the numbers moved on) would come back in this window at the next start.
    Write(target, "Symbol", s.Symbol, file);
    Write(target, "Columns", JoinInts(s.Columns.data(), kL1QuoteColumns), file);
    Write(target, "ColWidths", JoinInts(s.ColWidths.data(), kL1QuoteColumns), file);
    // QtyToOpen is among these keys. Left in place, it would send the next load to the single
    // keys, past the DefQuantities and DefPrices just written.
    for (const char* k : kObsoleteKeys)
        WritePrivateProfileString(target.c_str(), k, nullptr, file);
    return true;
}

void SaveL1WindowPos(const CL1WindowSettings& s, const char* file)
{
    const std::string rect = JoinInts(s.WindowPos, 4);
    Write(s.Section, "WindowPos", rect, file);
    // The template gets the same position, while the WindowPosSaved mark goes to the window's own
    // section only. That mark makes LoadL1Settings accept the stored ColWidths.
    Write("OrderEntry-0", "WindowPos", rect, file);
    Write(s.Section, "WindowPosSaved", "1", file);
}

unsigned ParseL1ResetFlags(const char* text)
{
    unsigned v = 0;
    // Reads decimal digits up to the first other character; null or no digits give 0. "96" is
    // 0x60, which makes ApplyL1ResetFlags copy BuyStp and SellStp.
    for (const char* p = text; p && *p >= '0' && *p <= '9'; ++p)
        v = v * 10 + static_cast<unsigned>(*p - '0');
    return v;
}

std::array<int, 9> L1DefaultColumnWidths(int innerWidth)
{
    const int w = innerWidth > 9 * 12 ? innerWidth / 9 : 12; // never narrower than a few letters
    const int r = innerWidth > 9 * 12 ? innerWidth % 9 : 0;
    // The offsets cancel out and the last column takes the remainder: an inner width of 1000 gives
    // w = 111 and r = 1, together 1000 again. At 108 or less the sum stays 108.
    return {w, w + 4, w - 4, w - 1, w - 1, w + 4, w - 1, w - 1, w + r};
}

void ApplyL1ColumnChoice(CL1WindowSettings& s, const bool (&checked)[kL1QuoteColumns])
{
    for (int c = 0; c < kL1QuoteColumns; ++c) {
        // A checked column that already has a width keeps it; only a hidden one starts at 70.
        if (!checked[c])
            s.ColWidths[c] = 0;
        else if (s.ColWidths[c] == 0)
            s.ColWidths[c] = 70;
    }
}
