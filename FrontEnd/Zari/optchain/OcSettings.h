// COcSettings: the options chain window's keys of its "OptionsChain-%d" section with their defaults
// and limits, its three column arrays, the chain font as the 14-field "SkinFont" text, and the tabs.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::optchain {

// A colour as the settings keep it: 0x00BBGGRR.
using Colour = std::uint32_t;
constexpr Colour Rgb(int r, int g, int b)
{
    return static_cast<Colour>(r & 255) | (static_cast<Colour>(g & 255) << 8) | (static_cast<Colour>(b & 255) << 16);
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 255); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 255); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 255); }

// A column of a grid: its id and its width in pixels (0: hidden but kept).
struct OcColumn {
    int Id = -1;
    int Width = -1;
    bool operator==(const OcColumn&) const = default;
};

// The chain font as its settings text: face name, points, bold, italic and the ten further fields.
struct OcFont {
    std::string Face;
    int Points = 0;
    int Bold = 0, Italic = 0;
    int Rest[10]{};
    bool Valid() const { return !Face.empty() && Points > 0; }
    std::string ToText() const;
    // False (the font unchanged) for a text with fewer than 14 fields or no size.
    bool FromText(const std::string& text);
};

constexpr int kL1Columns = 22;
constexpr int kSideColumns = 30;
constexpr int kDescColumnId = 99;
constexpr int kPutIdBase = 100;
constexpr std::size_t kSymbolListWriteLimit = 4000;
constexpr std::size_t kSymbolListReadLimit = 4096;

struct COcSettings {
    Colour SkinFirstColor = Rgb(12, 12, 12);
    Colour SkinSecondColor = Rgb(24, 24, 24);
    Colour SkinGridColor = Rgb(45, 45, 45);
    Colour SkinTextColor = Rgb(230, 230, 230);
    Colour SkinDescBack = Rgb(64, 64, 64);
    Colour SkinDescText = Rgb(230, 230, 230);
    Colour SkinPosColor = Rgb(64, 255, 64);
    Colour SkinNegColor = Rgb(255, 72, 72);
    Colour SkinInTheMoneyColor = Rgb(0, 64, 0);
    Colour SkinMonthlyColor = Rgb(32, 32, 255);
    bool SkinGridLines = true;
    bool ShowInTheMoney = false;
    bool ShowMonthly = false;
    bool HiliteLast = false;
    bool HiliteBidAsk = true;
    int Hilite = 3;
    int HiliteDuration = 0;
    bool FiniteHilite = false;
    int DoubleClkAct = 3;
    int Expanded = 1;
    int Strikes = 5;
    bool ShowZeroBids = true;
    bool SortTabs = false;
    bool SymRoot = false;
    bool MiniOptions = true;
    bool JumboOptions = true;
    bool KeepOC = false;
    bool FilterBySym = false;
    bool PnlGraph = true;
    OcFont SkinFont; // invalid: the global default font
    std::vector<OcColumn> L1Cols, CallCols, PutCols;
    int DescWidth = 80;
    std::vector<int> SpreadWidths{17, 160, 60, 40, 60, 84, 84, 84, 120, 80, 80, 80, 60, 120};
    std::vector<int> LegWidths{80, 80, 60, 100, 60, 80, 60, 80, 80};
    std::string Symbol;
    std::vector<std::string> SymbolTabs;
    std::string SpreadList;
    bool ShowCaption = true, ShowMenu = true;
    int LinkGroup = 0, Topmost = 0, Tabstop = 0, SnapParent = 0, SnapGroup = 0, SnapSide = 0;

    COcSettings();
    // The colour of positive position values: blue on black text, else light blue.
    Colour PositionColor() const { return SkinTextColor == 0 ? Rgb(0, 0, 255) : Rgb(88, 184, 254); }

    static std::vector<OcColumn> DefaultL1Columns();
    static std::vector<OcColumn> DefaultCallColumns();
    static std::vector<OcColumn> DefaultPutColumns();

    // Reads the section; a numbered section also gives the window keys, the tabs and the spreads.
    void Load(const std::string& file, const std::string& section);
    // Writes the section; false when the tabs do not fit the key's 4,000 characters (they alone
    // are not written, the saved ones stand), with the length in `tabsLength`.
    bool Save(const std::string& file, const std::string& section, std::size_t* tabsLength = nullptr) const;
    // The tab list as the key holds it: each symbol followed by ",".
    std::string SymbolListText() const;
    // Only symbols followed by "," are read.
    static std::vector<std::string> ParseSymbolList(const std::string& text);
};

// "r g b", and back (missing numbers count as 0; an empty text keeps the default).
std::string ColourText(Colour c);
Colour ParseColour(const std::string& text, Colour def);
// Whether a section is the defaults section (its name contains "-0").
inline bool IsDefaultsSection(const std::string& section) { return section.find("-0") != std::string::npos; }
// Where a save as defaults goes: "OptionsChain-0" from the first window only, else nowhere (empty).
inline std::string DefaultsSectionFor(const std::string& section)
{
    return section == "OptionsChain-1" ? std::string("OptionsChain-0") : std::string();
}

} // namespace tvl::optchain
