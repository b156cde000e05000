// Reading and writing the window's section, and the small list rules of its dialogs.
#include "FrontEnd/Zari/news/tas/TasSettingsFile.h"

#include "platform/core/Profile.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tvl::tas {

namespace {

// Moves a TasSettings value to and from one section of a settings file and holds the parsing and
// list rules that the dialogs and the frame share. Loading and saving must agree on key names and
// text forms, so each Format function here has a Parse function that reads its output back. Where
// a key is missing, loading falls back to a default, so a partly filled section still gives
// complete settings. The caller picks the file, normally through TasSettingsFileFor.
int Int(const std::string& sec, const char* key, int def, const std::string& file)
{
    return GetPrivateProfileInt(sec.c_str(), key, def, file.c_str());
}
std::string Text(const std::string& sec, const char* key, const std::string& def, const std::string& file)
{
    return GetPrivateProfileString(sec.c_str(), key, def.c_str(), file.c_str());
}
void Write(const std::string& sec, const char* key, const std::string& value, const std::string& file)
{
    WritePrivateProfileString(sec.c_str(), key, value.c_str(), file.c_str());
}
void WriteInt(const std::string& sec, const char* key, int value, const std::string& file)
{
    Write(sec, key, std::to_string(value), file);
}

// Pairs a key with a pointer to the member it fills, so a colour added to the table below is both
// loaded and saved.
struct ColourKey {
    const char* Key;
    std::uint32_t TasSettings::*Field;
};
const ColourKey kColours[] = {
    {"SkinBackColor", &TasSettings::BackColor},     {"SkinAtBidColor", &TasSettings::AtBidColor},
    {"SkinBelowBidColor", &TasSettings::BelowBidColor}, {"SkinAtAskColor", &TasSettings::AtAskColor},
    {"SkinOverAskColor", &TasSettings::OverAskColor}, {"SkinMidMktColor", &TasSettings::MidMktColor},
    {"SkinBBOColor", &TasSettings::BBOColor},       {"SkinOtherColor", &TasSettings::OtherColor},
    {"SkinIrregTradeColor", &TasSettings::IrregTradeColor}, {"SkinGridColor", &TasSettings::GridColor},
};

// Packs two colours as six decimal channels, red first because it is the low byte: Rgb(64, 255,
// 64) and Rgb(255, 72, 72) give "64,255,64,255,72,72".
std::string FormatPair(std::uint32_t a, std::uint32_t b)
{
    char text[80];
    std::snprintf(text, sizeof text, "%u,%u,%u,%u,%u,%u", a & 255, (a >> 8) & 255, (a >> 16) & 255, b & 255,
                  (b >> 8) & 255, (b >> 16) & 255);
    return text;
}
void ParsePair(const std::string& text, std::uint32_t& a, std::uint32_t& b)
{
    int v[6];
    // Both colours change only when six numbers were read; shorter or malformed text leaves a and
    // b as they were. The mask keeps a channel to eight bits, so 300 becomes 44 and cannot spill
    // into its neighbour.
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6) {
        a = Rgb(v[0] & 255, v[1] & 255, v[2] & 255);
        b = Rgb(v[3] & 255, v[4] & 255, v[5] & 255);
    }
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// The text is looked for anywhere in the name: "TimeAndSales-0" counts as a template,
// "TimeAndSales-10" does not, since a digit stands between dash and zero.
bool IsTemplateSection(const std::string& section) { return section.find("-0") != std::string::npos; }

std::string TasSettingsFileFor(const std::string& section, const std::string& windowFile)
{
    return IsTemplateSection(section) ? std::string(".\\$TvlDef.ini") : windowFile;
}

std::string FormatColour(std::uint32_t c)
{
    char text[40];
    std::snprintf(text, sizeof text, "%u %u %u", c & 255, (c >> 8) & 255, (c >> 16) & 255);
    return text;
}

std::uint32_t ParseColour(const std::string& text, std::uint32_t def)
{
    int r, g, b;
    // Text without three numbers yields def. LoadTasSettings passes the member's present value
    // there, so an unreadable colour changes nothing.
    if (std::sscanf(text.c_str(), "%d %d %d", &r, &g, &b) != 3)
        return def;
    return Rgb(r & 255, g & 255, b & 255);
}

std::string FormatIntList(const std::vector<int>& list)
{
    std::string out;
    for (int v : list)
        out += std::to_string(v) + ",";
    return out;
}

std::vector<int> ParseIntList(const std::string& text)
{
    std::vector<int> out;
    std::stringstream in(text);
    std::string piece;
    // Blank pieces are skipped, so the comma that FormatIntList leaves at the end adds no false
    // zero: "5,,7," gives 5 and 7. A piece without leading digits still counts and becomes 0.
    while (std::getline(in, piece, ','))
        if (!Trim(piece).empty())
            out.push_back(std::atoi(piece.c_str()));
    return out;
}

void LoadTasSettings(TasSettings& s, const std::string& sec, const std::string& file)
{
    s.ShowHeader = Int(sec, "ShowHeader", 1, file) != 0;
    s.ShowScroll = Int(sec, "ShowScroll", 1, file) != 0;
    s.UseExceptions = Int(sec, "UseExceptions", 0, file) != 0;
    s.Mode = Int(sec, "Mode", 2, file);
    s.Market = Int(sec, "Market", 0, file);
    s.FilterSize = Int(sec, "FilterSize", 0, file);
    s.GridLines = Int(sec, "GridLines", 0, file) != 0;
    for (const ColourKey& k : kColours)
        s.*k.Field = ParseColour(Text(sec, k.Key, "", file), s.*k.Field);
    // The pair is kept as text because it is also the default for the neutral pair below. A
    // section with only SkinTickColors therefore gives zero-plus ticks the up colour and
    // zero-minus ticks the down colour.
    const std::string ticks = Text(sec, "SkinTickColors", FormatPair(Rgb(64, 255, 64), Rgb(255, 72, 72)), file).substr(0, 255);
    ParsePair(ticks, s.UpTickColor, s.DownTickColor);
    ParsePair(Text(sec, "SkinNeutralTickColors", ticks, file), s.ZeroPlusTickColor, s.ZeroMinusTickColor);
    s.MarketList = Text(sec, "MarketList", "", file).substr(0, 255);
    s.ExceptionList = ParseIntList(Text(sec, "ExceptionList", "", file));
    s.SetTasBits(Int(sec, "TasSettings", 0, file));
    s.ShowSymbol = Int(sec, "ShowSymbol", 1, file) != 0;
    s.Font = Text(sec, "SkinFont", "", file);
    // Columns restart from the defaults before the two lists are laid over them. A list that ends
    // early stops its loop, and the remaining columns keep their default type or width.
    s.Columns = TasSettings::DefaultColumns();
    std::stringstream ids(Text(sec, "Columns", "", file)), widths(Text(sec, "ColWidths", "", file));
    for (auto& c : s.Columns)
        if (!(ids >> c.Type))
            break;
    for (auto& c : s.Columns)
        if (!(widths >> c.Width))
            break;
}

void SaveTasSettings(const TasSettings& s, const std::string& sec, const std::string& file,
                     const std::string& controlBars, const std::string& symbol)
{
    Write(sec, "ControlBars", controlBars, file);
    WriteInt(sec, "ShowSymbol", s.ShowSymbol, file);
    WriteInt(sec, "ShowHeader", s.ShowHeader, file);
    WriteInt(sec, "ShowScroll", s.ShowScroll, file);
    WriteInt(sec, "UseExceptions", s.UseExceptions, file);
    WriteInt(sec, "Mode", s.Mode, file);
    WriteInt(sec, "Market", s.Market, file);
    WriteInt(sec, "FilterSize", s.FilterSize, file);
    for (const ColourKey& k : kColours)
        Write(sec, k.Key, FormatColour(s.*k.Field), file);
    Write(sec, "SkinTickColors", FormatPair(s.UpTickColor, s.DownTickColor), file);
    Write(sec, "SkinNeutralTickColors", FormatPair(s.ZeroPlusTickColor, s.ZeroMinusTickColor), file);
    Write(sec, "MarketList", s.MarketList, file);
    WriteInt(sec, "GridLines", s.GridLines, file);
    // An empty symbol leaves the stored key untouched here; CTasFrame::SaveSettings removes it for
    // sections that are not templates.
    if (!symbol.empty())
        Write(sec, "Symbol", symbol, file);
    Write(sec, "ExceptionList", FormatIntList(s.ExceptionList), file);
    WriteInt(sec, "TasSettings", s.TasBits(), file);
    if (!s.Font.empty())
        Write(sec, "SkinFont", s.Font, file);
    std::string ids, widths;
    for (const auto& c : s.Columns) {
        ids += (ids.empty() ? "" : " ") + std::to_string(c.Type);
        widths += (widths.empty() ? "" : " ") + std::to_string(c.Width);
    }
    Write(sec, "Columns", ids, file);
    Write(sec, "ColWidths", widths, file);
    // A null value deletes the key. ControlBars replaces these older keys, and
    // CTasFrame::ReadWindowKeys looks at ShowTitle, ShowMenu and ShowStatus only when ControlBars
    // is empty.
    for (const char* old : {"ShowTitle", "ShowMenu", "ShowTool", "ShowStatus"})
        WritePrivateProfileString(sec.c_str(), old, nullptr, file.c_str());
}

std::string FormatSymbolList(const std::vector<std::string>& symbols)
{
    std::string out;
    for (const auto& s : symbols)
        out += s + ",";
    return out;
}

std::vector<std::string> ParseSymbolList(const std::string& text, std::size_t limit, bool& overflow)
{
    std::vector<std::string> out;
    overflow = false;
    std::string rest = text.substr(0, 8192);
    // An empty piece ends the reading, since a comma at position 0 stops the loop: "AA,,BB," gives
    // just AA. The limit is tested before a piece is taken, so overflow needs a further complete
    // piece; with limit 2, "A,B," fits and "A,B,C," overflows.
    for (std::size_t comma = rest.find(','); comma != std::string::npos && comma != 0; comma = rest.find(',')) {
        if (out.size() >= limit) {
            overflow = true;
            break;
        }
        out.push_back(rest.substr(0, comma));
        rest = rest.substr(comma + 1);
    }
    return out;
}

// The first character of an entry is its key: SortedMarketList and CTasMarketsDlg both match on
// it, so a new entry must start with a letter of its own.
const std::vector<std::string>& MarketCentreEntries()
{
    static const std::vector<std::string> kEntries = {
        "A - (AMEX)",        "B - (NASDAQ OMX BX)", "C - (NAT'L STOCK EXCH)", "D - (FINRA)",
        "E - (MARKET IND)",  "H - (GEM)",           "I - (ISE)",              "J - (EDGA)",
        "K - (EDGX)",        "M - (CHX / MIAX)",    "N - (NYSE EURONEXT)",    "P - (NYSE ARCA)",
        "Q - (NASDAQ LISTED)", "S - (MPRL)",        "T - (NASDAQ OTC)",       "U - (OTCBB)",
        "V - (IEX)",         "W - (CBOE)",          "X - (NASDAQ OMX PHLX)",  "Y - (BYX)",
        "Z - (BATS)",
    };
    return kEntries;
}

std::string SortedMarketList(const std::string& letters)
{
    std::string out;
    // Walking the table, not the input, puts the letters in order and drops repeats: "QAQ" becomes
    // "AQ". The match is case-sensitive.
    for (const auto& e : MarketCentreEntries())
        if (letters.find(e[0]) != std::string::npos)
            out += e[0];
    return out;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool ListHolds(const std::vector<std::string>& lines, const std::string& text)
{
    const std::string t = Lower(text);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return Lower(l) == t; });
}

bool AddException(std::vector<std::string>& entries, std::vector<int>& list, const std::string& typed, bool& duplicate)
{
    duplicate = false;
    const std::string t = Trim(typed);
    if (t.empty())
        return false;
    // The comparison is on text, not value, so "5" and "05" both get in and the list then holds 5
    // twice.
    if (ListHolds(entries, t)) {
        duplicate = true;
        return false;
    }
    list.push_back(std::atoi(t.c_str()));
    entries.push_back(t);
    return true;
}

void RemoveException(std::vector<std::string>& entries, std::vector<int>& list, std::size_t index)
{
    if (index >= entries.size())
        return;
    const int value = std::atoi(entries[index].c_str());
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
    // Looks the value up instead of using index, because equal values can put the two vectors out
    // of step: removing "05" from entries 5, 7, 05 leaves the values as 7, 5. Just one occurrence
    // goes, so another entry with the same number keeps its condition.
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end())
        list.erase(it);
}

} // namespace tvl::tas
