// Reading and writing the keys of "MiniOe-%d" with their formats, defaults and template rules.
#include "FrontEnd/Zari/level1/mini/core/MoeWindowSettings.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "FrontEnd/Zari/level1/core/L1ProfileKeys.h"
#include "gui/format/NumberFormat.h"
#include "platform/core/Profile.h"

namespace {
// Longest order keyword that ParseMoeDefPrices takes from a DefPrices field; the rest of a longer
// word is cut off.
constexpr std::size_t kMaxKeyword = 15;

// Keeps empty fields, so positions stay fixed: "a,,b" gives three parts, and an empty text gives
// one empty part.
std::vector<std::string> Split(const std::string& t, char sep)
{
    std::vector<std::string> out;
    std::size_t b = 0;
    while (true) {
        const std::size_t e = t.find(sep, b);
        out.push_back(t.substr(b, e == std::string::npos ? std::string::npos : e - b));
        if (e == std::string::npos)
            return out;
        b = e + 1;
    }
}

// Reads a leading number and ignores what follows it, so "12x" gives 12. On no digits or an
// overflow it answers false and leaves out as it was, which lets callers preload their defaults.
bool ToInt(const std::string& raw, int& out)
{
    const std::string t = tvlgui::Trim(raw);
    int v = 0;
    const char* b = t.data();
    if (b != t.data() + t.size() && *b == '+')
        ++b;
    const auto r = std::from_chars(b, t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr == b)
        return false;
    out = v;
    return true;
}

// The decimal sign is a point whatever the system locale; out is untouched on failure.
bool ToDouble(const std::string& raw, double& out)
{
    const std::string t = tvlgui::Trim(raw);
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr == t.data())
        return false;
    out = v;
    return true;
}

// Integers separated by commas, read until the first that does not parse; answers how many.
int ReadInts(const std::string& text, int* out, int max, char sep)
{
    // The bound is tested before the parse, so out[max] is never written. "10,x,30" answers 1 and
    // leaves the second and third entries as the caller set them. With a blank as separator, two
    // blanks in a row end the reading too.
    int n = 0;
    for (const std::string& f : Split(text, sep)) {
        if (n >= max || !ToInt(f, out[n]))
            break;
        ++n;
    }
    return n;
}

std::string Read(const std::string& section, const char* key, const char* def, const char* file)
{
    return GetPrivateProfileString(section.c_str(), key, def, file);
}
int ReadInt(const std::string& section, const char* key, int def, const char* file)
{
    return GetPrivateProfileInt(section.c_str(), key, def, file);
}
void Write(const std::string& section, const char* key, const std::string& v, const char* file)
{
    WritePrivateProfileString(section.c_str(), key, v.c_str(), file);
}
void WriteInt(const std::string& section, const char* key, int v, const char* file)
{
    Write(section, key, std::to_string(v), file);
}
std::string Rgb(std::uint32_t c)
{
    return std::to_string((c >> 16) & 0xFF) + "," + std::to_string((c >> 8) & 0xFF) + "," + std::to_string(c & 0xFF);
}

// The three colour pairs of the skin, with the defaults a new window starts from.
struct SkinKey {
    // The member pointer lets loading and writing run over one table, so a new colour pair needs
    // only a row here.
    const char* Key;
    CMoeColours CMoeWindowSettings::*Member;
    const char* Default;
};
constexpr SkinKey kSkinKeys[] = {
    {"SkinSymColor", &CMoeWindowSettings::Sym, "24,24,24,230,230,230"},
    {"SkinAcctDestColor", &CMoeWindowSettings::AcctDest, "24,24,24,230,230,230"},
    {"SkinQuotesColor", &CMoeWindowSettings::Quotes, "45,45,45,230,230,230"},
};
} // namespace

// The shared flag bits go through the Level 1 helper; only the price presets of the two sides are
// copied here.
void ApplyMoeGlobalDefaults(CL1OrderOptions& w, const CL1OrderOptions& g, unsigned flags)
{
    ApplyL1SharedResetFlags(w, g, flags);
    if (flags & 0x8000) {
        w.BuyPricePre = g.BuyPricePre;
        w.BuyIncPre = g.BuyIncPre;
    }
    if (flags & 0x10000) {
        w.SellPricePre = g.SellPricePre;
        w.SellIncPre = g.SellIncPre;
    }
}

CMoeColours ParseMoeColours(const std::string& text)
{
    CMoeColours c;
    // Starts from zeros, so "24,24,24" gives window 0x181818 and text 0x000000. Each number keeps
    // its low byte only: 256 becomes 0.
    int v[6] = {0, 0, 0, 0, 0, 0};
    ReadInts(text, v, 6, ',');
    auto pack = [](int r, int g, int b) {
        return (static_cast<std::uint32_t>(r & 0xFF) << 16) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
               static_cast<std::uint32_t>(b & 0xFF);
    };
    c.Window = pack(v[0], v[1], v[2]);
    c.Text = pack(v[3], v[4], v[5]);
    return c;
}

std::string FormatMoeColours(const CMoeColours& c) { return Rgb(c.Window) + "," + Rgb(c.Text); }

void ParseMoeDefQuantities(const std::string& text, CL1OrderOptions& o)
{
    // Preloaded with the present values, so "100,200" changes the first two quantities and keeps
    // QtyToInc.
    int v[4] = {o.QtyToOpen, o.QtyToClose, o.QtyToInc, o.QtyIsClose ? 1 : 0};
    const int n = ReadInts(text, v, 4, ',');
    o.QtyToOpen = v[0];
    o.QtyToClose = v[1];
    o.QtyToInc = v[2];
    o.QtyIsClose = n >= 4 && v[3] != 0;
}

std::string FormatMoeDefPrices(const CL1OrderOptions& o)
{
    // The blanks after the commas are part of the stored form; ParseMoeDefPrices skips them in
    // front of each keyword.
    return " " + o.FlatPrice + ", " + o.BuyPrice + ", " + o.SellPrice + "," + FormatL1Fixed6(o.BuyInc) + "," + FormatL1Fixed6(o.SellInc);
}

// Stops at the first field it can't read and leaves that field and the later ones as they were.
// For " A, B, C,0.010000,x" the three words and BuyInc are taken and SellInc is kept.
void ParseMoeDefPrices(const std::string& text, CL1OrderOptions& o)
{
    const std::vector<std::string> f = Split(text, ',');
    std::string* words[3] = {&o.FlatPrice, &o.BuyPrice, &o.SellPrice};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i >= f.size())
            return;
        const std::size_t start = f[i].find_first_not_of(" \t");
        if (start == std::string::npos) // "%[^,]" reads nothing
            return;
        *words[i] = f[i].substr(start, kMaxKeyword);
    }
    if (f.size() > 3 && !ToDouble(f[3], o.BuyInc))
        return;
    if (f.size() > 4)
        ToDouble(f[4], o.SellInc);
}

// The flagged global defaults go in first and the section's own keys after them, so a numbered
// window's saved values win. With readSection false only the flagged defaults change.
void LoadMoeSettings(CMoeWindowSettings& s, CMoeOptions& o, const char* file, bool readSection, unsigned flags,
                     const CL1OrderOptions& global)
{
    ApplyMoeGlobalDefaults(o.Order, global, flags);
    if (!readSection)
        return;
    const std::string& sec = s.Section;
    for (const SkinKey& k : kSkinKeys)
        s.*k.Member = ParseMoeColours(Read(sec, k.Key, k.Default, file));
    s.ToolTips = ReadInt(sec, "ToolTips", 0, file) != 0;
    s.Commas = ReadInt(sec, "Commas", 0, file) != 0;
    o.Commas = s.Commas;
    int bars[4] = {1, 1, 0, 0};
    ReadInts(Read(sec, "ControlBars", "1,1,0,0", file), bars, 4, ',');
    for (int i = 0; i < 4; ++i)
        s.ControlBars[i] = bars[i];
    // The count is kept because the frame places itself only when all four numbers were read.
    s.WindowPosCount = ReadInts(Read(sec, "WindowPos", "", file), s.WindowPos, 4, ' ');
    // The template carries look and placement only, so symbol, links and order defaults are not
    // read from it.
    if (s.IsTemplate())
        return;
    s.Symbol = Read(sec, "Symbol", "", file).substr(0, 255);
    ReadL1LinkKeys(s, sec, file);
    ReadInts(Read(sec, "RqDlgPos", "", file), s.RqDlgPos, 2, ' ');
    // An absent key leaves the defaults already in o.Order standing.
    const std::string q = Read(sec, "DefQuantities", "", file);
    if (!q.empty())
        ParseMoeDefQuantities(q, o.Order);
    o.Order.PriceDef = ReadInt(sec, "PriceDef", o.Order.PriceDef ? 1 : 0, file) != 0;
    const std::string p = Read(sec, "DefPrices", "", file);
    if (!p.empty())
        ParseMoeDefPrices(p, o.Order);
}

bool WriteMoeSettings(const CMoeWindowSettings& s, const CMoeOptions& o, const char* file, bool toTemplate,
                      bool defaultsOnly, bool hasCaption, bool hasMenu, bool minimisedOrMaximised)
{
    // Answers false and writes nothing when a section other than "MiniOe-1" asks to write the
    // template.
    if (toTemplate && s.Section != "MiniOe-1")
        return false;
    const std::string target = toTemplate ? "MiniOe-0" : s.Section;
    // Order defaults, symbol and links go only into numbered sections. This also covers a closing
    // window whose own section has been set to "MiniOe-0".
    const bool numbered = target.find("-0") == std::string::npos;
    const CL1OrderOptions& d = o.Order;
    if (numbered) {
        Write(target, "DefQuantities", FormatL1DefQuantities(d), file);
        Write(target, "DefPrices", FormatMoeDefPrices(d), file);
        WriteInt(target, "PriceDef", d.PriceDef ? 1 : 0, file);
    }
    if (defaultsOnly)
        return true;
    Write(target, "ControlBars", std::string(hasCaption ? "1" : "0") + "," + (hasMenu ? "1" : "0") + ",0,0", file);
    WriteInt(target, "Commas", s.Commas ? 1 : 0, file);
    WriteInt(target, "ToolTips", s.ToolTips ? 1 : 0, file);
    for (const SkinKey& k : kSkinKeys)
        Write(target, k.Key, FormatMoeColours(s.*k.Member), file);
    if (numbered) {
        // No symbol removes the key: the section's earlier symbol would come back in this window.
        WritePrivateProfileString(target.c_str(), "Symbol", s.Symbol.empty() ? nullptr : s.Symbol.c_str(), file);
        WriteL1LinkKeys(s, target, file);
        Write(target, "RqDlgPos", std::to_string(s.RqDlgPos[0]) + " " + std::to_string(s.RqDlgPos[1]), file);
    }
    // A minimised or maximised window has no normal rectangle to store, so the earlier WindowPos
    // stays in the file.
    if (!minimisedOrMaximised)
        SaveMoeWindowPos(s, file, toTemplate);
    // A null value removes the key from the section.
    WritePrivateProfileString(target.c_str(), "InitValues", nullptr, file);
    return true;
}

// Makes no "MiniOe-1" check of its own: with toTemplate set, the placement of whichever window
// calls it goes to the template.
void SaveMoeWindowPos(const CMoeWindowSettings& s, const char* file, bool toTemplate)
{
    const std::string target = toTemplate ? "MiniOe-0" : s.Section;
    Write(target, "WindowPos",
          std::to_string(s.WindowPos[0]) + " " + std::to_string(s.WindowPos[1]) + " " + std::to_string(s.WindowPos[2]) +
              " " + std::to_string(s.WindowPos[3]),
          file);
}
