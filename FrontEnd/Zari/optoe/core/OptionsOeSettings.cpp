// Reading and writing the options window's section. Flag lists count every nonzero value as 1 and a
// value the text does not supply as 0; a short scheme keeps the colours it does not name.
#include "FrontEnd/Zari/optoe/core/OptionsOeSettings.h"

#include "platform/core/Format.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace tvl::optoe {

// Turns the options window's settings into text and back through an IOptionsOeProfile, and derives
// the level colours and the price precision from them. The constructor sets working defaults, Load
// overlays them with what the profile holds, and LoadColumnSets does the same for the column sets,
// which Load does not touch. Save writes both groups, so LoadColumnSets has to run before Save if
// stored columns are to survive. The nine schemes share one index order across kSchemeKeys,
// kDefaultSchemes and SchemeOfTheme, so a change of order in one must be made in the others.
const std::array<const char*, kSchemeCount> kSchemeKeys{"ClassicColors", "SoftColors",   "DarkColors",
                                                       "OceanColors",   "StormColors",  "FogColors",
                                                       "CopperColors",  "GoldColors",   "LavaColors"};

namespace {
// Each row holds six level backgrounds and then the text colour at index 6, where LevelColours
// looks for it. The constructor copies these rows into Schemes, so on a fresh object a colour that
// a stored scheme leaves out keeps its value from here.
constexpr std::array<std::array<std::uint32_t, 7>, kSchemeCount> kDefaultSchemes{{
    {65535, 65280, 16776960, 255, 16744448, 12583104, 0},
    {6356991, 6356832, 16777088, 6316287, 16744576, 16736511, 0},
    {32896, 32768, 8421376, 128, 8388608, 8388736, 16777215},
    {16777215, 15592924, 14408631, 13224338, 12105840, 10921555, 0},
    {16777215, 15985118, 15192252, 14399641, 13607544, 12749142, 0},
    {16777215, 15461355, 14145495, 12829635, 11513775, 10197915, 0},
    {16777215, 14608363, 12438999, 10335940, 8166575, 6260124, 0},
    {11599871, 65535, 59110, 52685, 46260, 39835, 0},
    {16777215, 14013951, 11250687, 8487423, 5724159, 255, 0},
}};
// Scheme index of each theme 1, 2 and 4 to 10 (theme 0 custom, 3 fixed).
int SchemeOfTheme(int theme)
{
    // Theme numbers do not follow the scheme order: theme 10 gives index 4, theme 5 gives index 5.
    // Themes 0 and 3 own no scheme and would fall through to Soft, so LevelColours and SlotOfEntry
    // handle them separately.
    switch (theme) {
    case 1: return 0;  // Classic
    case 2: return 2;  // Dark
    case 5: return 5;  // Fog
    case 6: return 3;  // Ocean
    case 7: return 7;  // Gold
    case 8: return 6;  // Copper
    case 9: return 8;  // Lava
    case 10: return 4; // Storm
    default: return 1; // Soft: 4 and anything outside 0 to 10
    }
}
} // namespace

int ThemeScheme(int theme) { return SchemeOfTheme(theme); }
const std::array<std::array<std::uint32_t, 7>, kSchemeCount>& BuiltInSchemes() { return kDefaultSchemes; }

namespace {
// Red sits in the low byte: Rgb(0, 0, 255) is 255 << 16, or 16711680. The parts are not masked
// here, so each must lie in 0 to 255 or it spills into its neighbour; ParseColor masks before
// calling.
constexpr std::uint32_t Rgb(int r, int g, int b) { return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16); }

std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == sep) {
            out.push_back(cur);
            cur.clear();
        } else
            cur.push_back(c);
    }
    // The last piece has no separator after it, so it is added here. The result is therefore never
    // empty: "" gives one empty string, and "a," gives "a" and "", which is why several callers
    // test the pieces for emptiness.
    out.push_back(cur);
    return out;
}

template <std::size_t N>
void ParseFlags(const std::string& text, std::array<bool, N>& flags)
{
    // Empty text leaves the flags as they were, so an absent key keeps the defaults instead of
    // turning everything off.
    if (text.empty())
        return;
    const auto parts = Split(text, ',');
    // Seven flags read from "1,0,2" become 1,0,1,0,0,0,0; pieces past N are ignored.
    for (std::size_t i = 0; i < N; ++i)
        flags[i] = i < parts.size() && std::atoi(parts[i].c_str()) != 0;
}

template <std::size_t N>
std::string FlagsText(const std::array<bool, N>& flags)
{
    std::string out;
    for (std::size_t i = 0; i < N; ++i)
        AppendFormat(out, i ? ",%d" : "%d", flags[i] ? 1 : 0);
    return out;
}

int ReadInt(const IOptionsOeProfile& p, const char* key, int def)
{
    // A key stored with an empty value gives def just like an absent one, while text that does not
    // start with a number gives 0, not def.
    const std::string v = p.Read(key, "");
    return v.empty() ? def : std::atoi(v.c_str());
}

std::vector<int> Numbers(const std::string& text)
{
    std::vector<int> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        out.push_back(std::atoi(word.c_str()));
    return out;
}

void ReadColumns(const IOptionsOeProfile& p, const char* colsKey, const char* widthsKey, std::vector<ColumnEntry>& set)
{
    const auto ids = Numbers(p.Read(colsKey, ""));
    const auto widths = Numbers(p.Read(widthsKey, ""));
    // Ids and widths are paired by position, and the set keeps the size it came with, so surplus
    // numbers are dropped. With six columns and the widths "40 -5", the first gets 40, the second
    // 0, and the other four keep theirs.
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (i < ids.size())
            set[i].Id = ids[i];
        if (i < widths.size())
            set[i].Width = std::max(0, widths[i]);
    }
}

void WriteColumns(IOptionsOeProfile& p, const char* colsKey, const char* widthsKey, const std::vector<ColumnEntry>& set)
{
    std::string ids, widths;
    // Both texts are built in one pass so that the nth width belongs to the nth id, as ReadColumns
    // expects. A width of 0 is written too, since skipping it would shift the widths after it.
    for (const auto& c : set) {
        AppendFormat(ids, ids.empty() ? "%d" : " %d", c.Id);
        AppendFormat(widths, widths.empty() ? "%d" : " %d", c.Width);
    }
    p.Write(colsKey, ids);
    p.Write(widthsKey, widths);
}
} // namespace

std::string ColorText(std::uint32_t c) { return Format("%u %u %u", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

std::uint32_t ParseColor(const std::string& text, std::uint32_t def)
{
    int r = 0, g = 0, b = 0;
    if (std::sscanf(text.c_str(), "%d %d %d", &r, &g, &b) != 3)
        return def;
    // Parts are cut to their low eight bits, not rejected: "256 -1 7" gives red 0, green 255 and
    // blue 7.
    return Rgb(r & 0xFF, g & 0xFF, b & 0xFF);
}

bool ParseGridFont(const std::string& text, GridFont& font)
{
    const auto parts = Split(text, ',');
    // Four leading fields and the ten of Rest make 14. The count must match exactly, so the face
    // name can hold no comma. These tests come before the first assignment, so a refused text
    // cannot leave the font half filled.
    if (parts.size() != 14 || parts[0].empty() || std::atoi(parts[1].c_str()) <= 0)
        return false;
    font.Face = parts[0];
    font.Points = std::atoi(parts[1].c_str());
    font.Bold = std::atoi(parts[2].c_str()) != 0;
    font.Italic = std::atoi(parts[3].c_str()) != 0;
    for (std::size_t i = 0; i < font.Rest.size(); ++i)
        font.Rest[i] = std::atoi(parts[4 + i].c_str());
    return true;
}

std::string GridFontText(const GridFont& f)
{
    std::string out = Format("%s,%d,%d,%d", f.Face.c_str(), f.Points, f.Bold ? 1 : 0, f.Italic ? 1 : 0);
    for (int v : f.Rest)
        AppendFormat(out, ",%d", v);
    return out;
}

COptionsOeSettings::COptionsOeSettings()
{
    // The member initializer leaves the exchanges off; filling them here means an absent
    // "Exchanges" key leaves them on.
    Exchanges.fill(true);
    Custom.fill(Rgb(24, 24, 24));
    CustomText = Rgb(230, 230, 230);
    SpecEcnBk = Rgb(0, 0, 255);
    SpecEcnText = Rgb(230, 230, 230);
    Schemes = kDefaultSchemes;
    // The side grids begin with ids 0 to 6 and the exchange grid with ids 0 to 5, where a width of
    // 0 means the column is not shown. The counts matter because ReadColumns fills existing
    // entries and adds none.
    for (int i = 0; i < 7; ++i)
        BidCols.push_back({i, i <= 2 ? 50 : 0});
    AskCols = BidCols;
    for (int i = 0; i < 6; ++i)
        ExchCols.push_back({i, i <= 4 ? 50 : 0});
}

void COptionsOeSettings::ApplyDecimal(int globalPrecision)
{
    // Empty or non-numeric text yields 0 and so takes the application's precision, which is
    // clamped as well. "" with a global precision of 0 gives 2, "8" gives 6, and "3" gives 3 with
    // a PriceFactor of 1000. Decimal itself stays unchanged, so Save writes the choice and not the
    // derived number.
    int d = std::atoi(Decimal.c_str());
    if (d < 2)
        d = globalPrecision;
    d = std::clamp(d, 2, 6);
    Decimals = d;
    PriceFactor = 1;
    for (int i = 0; i < d; ++i)
        PriceFactor *= 10;
}

void COptionsOeSettings::ParseHkButtons(const std::string& text, std::array<HkButton, 24>& out)
{
    // Clearing first means that buttons the text does not reach end up zero instead of keeping
    // values from an earlier call.
    out.fill(HkButton{});
    std::size_t entry = 0;
    int armed = 0;  // 0 none, 1 the face colour is next, 2 the text colour is next
    for (const std::string& token : Split(text, ',')) {
        if (entry >= out.size())
            break;
        // A command goes into the current entry without advancing; only a text colour moves on to
        // the next. "~5,100,200," fills entry 0 with Cmd 5, Face 100 and Text 200, and the empty
        // piece after the last comma is skipped because armed is 0 again.
        if (!token.empty() && token[0] == '~') {
            out[entry].Cmd = std::atoi(token.c_str() + 1);
            armed = 1;
        } else if (armed == 1) {
            // An empty piece in this position counts as colour 0 and still uses up its place, so
            // "~5,,200" gives Face 0 and Text 200.
            out[entry].Face = static_cast<std::uint32_t>(std::strtoul(token.c_str(), nullptr, 10));
            armed = 2;
        } else if (!token.empty() || armed == 2) {
            // The text colour completes the entry, with or without a command before it.
            out[entry].Text = static_cast<std::uint32_t>(std::strtoul(token.c_str(), nullptr, 10));
            ++entry;
            armed = 0;
        }
    }
}

std::string COptionsOeSettings::HkButtonsText(const std::array<HkButton, 24>& buttons)
{
    std::string out;
    // Unused buttons are written too, as "~0,0,0,", so that each button returns to the same index
    // in ParseHkButtons.
    for (const auto& b : buttons)
        AppendFormat(out, "~%d,%u,%u,", b.Cmd, b.Face, b.Text);
    return out;
}

void COptionsOeSettings::LoadColumnSets(const IOptionsOeProfile& p)
{
    ReadColumns(p, "BidCols", "BidWidths", BidCols);
    ReadColumns(p, "AskCols", "AskWidths", AskCols);
    ReadColumns(p, "ExchCols", "ExchWidths", ExchCols);
}

void COptionsOeSettings::Load(const IOptionsOeProfile& p, bool templateSection, bool managerMode, int globalPrecision)
{
    const std::string bars = p.Read("OptionalBars", "").substr(0, 79);
    ParseFlags(bars, Bars);
    // Stored text can switch on the bar at index 5, and manager mode turns it off again. The bar
    // at index 8 is cleared whatever the text or the earlier value was, so it is off after each
    // Load.
    if (!bars.empty() && managerMode)
        Bars[5] = false;
    Bars[8] = false;
    ParseFlags(p.Read("Exchanges", ""), Exchanges);
    ParseFlags(p.Read("LevelOneHilite", ""), Hilite);
    // A template section leaves these values as they are, and Save skips the same keys for it, so
    // the two lists must stay in step.
    if (!templateSection) {
        LinkGroup = ReadInt(p, "LinkGroup", 0);
        FocusWnd = ReadInt(p, "FocusWnd", 0);
        Tabstop = ReadInt(p, "Tabstop", 0);
        Topmost = ReadInt(p, "Topmost", 0);
        SnapParent = ReadInt(p, "SnapParent", 0);
        SnapGroup = ReadInt(p, "SnapGroup", 0);
        SnapSide = ReadInt(p, "SnapSide", 0);
    }
    // The list is rebuilt from nothing: empty names are dropped and a repeated one keeps its first
    // place, so "A,,B,A" gives A and B. An absent key leaves the list empty.
    SpecEcns.clear();
    for (std::string item : Split(p.Read("SpecEcns", ""), ','))
        if (!item.empty() && std::find(SpecEcns.begin(), SpecEcns.end(), item) == SpecEcns.end())
            SpecEcns.push_back(std::move(item));
    Theme = ReadInt(p, "Theme", 4);
    static constexpr const char* kCustom[] = {"FirstColor", "SecondColor", "ThirdColor",
                                              "FourthColor", "FifthColor", "SixthColor"};
    // An absent key yields the default text, which parses and so replaces the current colour; only
    // stored text that is not three numbers keeps it.
    for (int i = 0; i < 6; ++i)
        Custom[static_cast<std::size_t>(i)] = ParseColor(p.Read(kCustom[i], "24 24 24"), Custom[static_cast<std::size_t>(i)]);
    CustomText = ParseColor(p.Read("TextColor", "230 230 230"), CustomText);
    SpecEcnBk = ParseColor(p.Read("SpecEcnBk", "0 0 255"), SpecEcnBk);
    SpecEcnText = ParseColor(p.Read("SpecEcnText", "230 230 230"), SpecEcnText);
    for (int s = 0; s < kSchemeCount; ++s) {
        const std::string text = p.Read(kSchemeKeys[static_cast<std::size_t>(s)], "");
        if (text.empty())
            continue;
        // "255,,128" sets places 0 and 2 and leaves the other five as they were. The test for an
        // empty piece is needed because strtoul would turn it into 0.
        const auto parts = Split(text, ',');
        for (std::size_t i = 0; i < 7 && i < parts.size(); ++i)
            if (!parts[i].empty())
                Schemes[static_cast<std::size_t>(s)][i] = static_cast<std::uint32_t>(std::strtoul(parts[i].c_str(), nullptr, 10));
    }
    NoChain = ReadInt(p, "NoChain", 0) != 0;
    ShowSeconds = ReadInt(p, "ShowSeconds", 0) != 0;
    HiliteSpecEcn = ReadInt(p, "HiliteSpecEcn", 0) != 0;
    ToolTips = ReadInt(p, "ToolTips", 0) != 0;
    ShowHeader = ReadInt(p, "ShowHeader", 0) != 0;
    AutosizeCols = ReadInt(p, "AutosizeCols", 1);
    ShowScroll = ReadInt(p, "ShowScroll", 0) != 0;
    Under = ReadInt(p, "Under", 1) != 0;
    DefAcct = p.Read("DefAcct", "*");
    DefDest = p.Read("DefDest", "*");
    Decimal = p.Read("Decimal", "");
    // Works from Decimal, so it must come after the read of that key.
    ApplyDecimal(globalPrecision);
    ParseHkButtons(p.Read("HkButtons", ""), HkButtons);
    HkButtonRows = ReadInt(p, "HkButtonRows", 1);
    const std::string greeks = p.Read("Greeks", "1 2 3 4 5");
    // Cleared first so that slots past the end of the stored list are empty. A code outside 1 to 9
    // becomes 0 but still holds its slot: "1 12 3" gives 1, 0, 3, 0, 0, 0, 0.
    Greeks.fill(0);
    const auto codes = Numbers(greeks);
    for (std::size_t i = 0; i < Greeks.size() && i < codes.size(); ++i)
        Greeks[i] = codes[i] >= 1 && codes[i] <= 9 ? codes[i] : 0;
    // Missing or refused font text resets the font to GridFont's defaults, so nothing remains from
    // an earlier Load.
    if (!ParseGridFont(p.Read("SkinFont", ""), Font))
        Font = GridFont{};
    Symbol = p.Read("Symbol", "");
    ContractSymbol = p.Read("ContractSymbol", "");
}

void COptionsOeSettings::Save(IOptionsOeProfile& p, bool templateSection) const
{
    p.Write("OptionalBars", FlagsText(Bars));
    if (!templateSection) {
        p.Write("LinkGroup", std::to_string(LinkGroup));
        p.Write("FocusWnd", std::to_string(FocusWnd));
        p.Write("Tabstop", std::to_string(Tabstop));
        p.Write("Topmost", std::to_string(Topmost));
        p.Write("SnapParent", std::to_string(SnapParent));
        p.Write("SnapGroup", std::to_string(SnapGroup));
        p.Write("SnapSide", std::to_string(SnapSide));
    }
    p.Write("ToolTips", ToolTips ? "1" : "0");
    p.Write("Theme", std::to_string(Theme));
    p.Write("ShowSeconds", ShowSeconds ? "1" : "0");
    p.Write("ShowHeader", ShowHeader ? "1" : "0");
    p.Write("AutosizeCols", std::to_string(AutosizeCols));
    p.Write("ShowScroll", ShowScroll ? "1" : "0");
    p.Write("Under", Under ? "1" : "0");
    p.Write("NoChain", NoChain ? "1" : "0");
    static constexpr const char* kCustom[] = {"FirstColor", "SecondColor", "ThirdColor",
                                              "FourthColor", "FifthColor", "SixthColor"};
    for (int i = 0; i < 6; ++i)
        p.Write(kCustom[i], ColorText(Custom[static_cast<std::size_t>(i)]));
    p.Write("TextColor", ColorText(CustomText));
    // The schemes are written whole, seven colours each, whichever theme is active, so colours
    // edited for another theme are kept.
    for (int s = 0; s < kSchemeCount; ++s) {
        std::string text;
        for (std::uint32_t c : Schemes[static_cast<std::size_t>(s)])
            AppendFormat(text, text.empty() ? "%u" : ",%u", c);
        p.Write(kSchemeKeys[static_cast<std::size_t>(s)], text);
    }
    p.Write("HiliteSpecEcn", HiliteSpecEcn ? "1" : "0");
    p.Write("SpecEcnBk", ColorText(SpecEcnBk));
    p.Write("SpecEcnText", ColorText(SpecEcnText));
    std::string spec;
    for (const auto& s : SpecEcns)
        if (!s.empty())
            spec += (spec.empty() ? "" : ",") + s;
    p.Write("SpecEcns", spec);
    p.Write("Decimal", Decimal);
    p.Write("DefAcct", DefAcct);
    p.Write("DefDest", DefDest);
    // No symbol empties a window's key: the section's earlier symbol would come back in it.
    if (!Symbol.empty() || !templateSection)
        p.Write("Symbol", Symbol);
    if (!ContractSymbol.empty())
        p.Write("ContractSymbol", ContractSymbol);
    p.Write("HkButtons", HkButtonsText(HkButtons));
    p.Write("HkButtonRows", std::to_string(HkButtonRows));
    std::string greeks;
    // Every slot, empty ones too: a field's place follows its slot.
    for (int g : Greeks)
        AppendFormat(greeks, greeks.empty() ? "%d" : " %d", g);
    p.Write("Greeks", greeks);
    p.Write("LevelOneHilite", FlagsText(Hilite));
    p.Write("Exchanges", FlagsText(Exchanges));
    p.Write("SkinFont", GridFontText(Font));
    WriteColumns(p, "BidCols", "BidWidths", BidCols);
    WriteColumns(p, "AskCols", "AskWidths", AskCols);
    WriteColumns(p, "ExchCols", "ExchWidths", ExchCols);
}

void COptionsOeSettings::LevelColours(std::uint32_t back[6], std::uint32_t text[6]) const
{
    if (Theme == 0) {
        for (int i = 0; i < 6; ++i) {
            back[i] = Custom[static_cast<std::size_t>(i)];
            text[i] = CustomText;
        }
        return;
    }
    // Theme 3 ignores the stored colours and has a separate text colour for each level, where the
    // other themes share one.
    if (Theme == 3) {
        static constexpr std::uint32_t kBack[6] = {Rgb(48, 48, 0), Rgb(0, 48, 0), Rgb(0, 48, 48),
                                                   Rgb(48, 0, 0),  Rgb(0, 0, 48), Rgb(48, 0, 48)};
        static constexpr std::uint32_t kText[6] = {Rgb(255, 255, 0), Rgb(0, 255, 0), Rgb(0, 255, 255),
                                                   Rgb(255, 0, 0),   Rgb(0, 128, 255), Rgb(255, 0, 255)};
        for (int i = 0; i < 6; ++i) {
            back[i] = kBack[i];
            text[i] = kText[i];
        }
        return;
    }
    // An out-of-range theme such as 42 still ends in a valid index, because SchemeOfTheme answers
    // 1 for numbers it does not list.
    const auto& s = Schemes[static_cast<std::size_t>(SchemeOfTheme(Theme))];
    for (int i = 0; i < 6; ++i) {
        back[i] = s[static_cast<std::size_t>(i)];
        text[i] = s[6];
    }
}

} // namespace tvl::optoe
