// The options window's settings section: bars, exchanges, highlights, the theme with its nine
// stored colour schemes, the grid font, column sets, defaults, precision, hotkey buttons and greeks.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOeExchanges.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::optoe {

// The window's section of its settings file; text values go through the language mapping of the
// application's settings texts.
class IOptionsOeProfile {
public:
    virtual ~IOptionsOeProfile() = default;
    // The stored value, or def when the key is absent.
    virtual std::string Read(const char* key, const char* def) const = 0;
    virtual void Write(const char* key, const std::string& value) = 0;
};

struct HkButton {
    int Cmd = 0;
    std::uint32_t Face = 0, Text = 0;
};

struct ColumnEntry {
    int Id = 0;
    int Width = 0;
};

constexpr int kSchemeCount = 9;
// The scheme keys in the order they are read and written.
extern const std::array<const char*, kSchemeCount> kSchemeKeys;

// The scheme index of a theme (1, 2 and 4 to 10; Soft for any other) and the schemes' built-in
// colours (six level backgrounds, then the text).
int ThemeScheme(int theme);
const std::array<std::array<std::uint32_t, 7>, kSchemeCount>& BuiltInSchemes();

struct GridFont {
    std::string Face = "Microsoft Sans Serif";
    int Points = 8;
    bool Bold = false, Italic = false;
    std::array<int, 10> Rest{0, 0, 0, 0, 0, 1, 3, 2, 1, 34};
};
// Fourteen comma-separated fields with a face and a positive size; false leaves font unchanged.
bool ParseGridFont(const std::string& text, GridFont& font);
std::string GridFontText(const GridFont& font);

class COptionsOeSettings {
public:
    COptionsOeSettings();

    // Bars 1 to 9 at indices 0 to 8.
    std::array<bool, 9> Bars{true, true, true, false, true, false, false, true, false};
    ExchangeFlags Exchanges{};
    std::array<bool, 7> Hilite{true, true, true, false, false, true, false};
    int LinkGroup = 0, FocusWnd = 0, Tabstop = 0, Topmost = 0, SnapParent = 0, SnapGroup = 0, SnapSide = 0;
    std::vector<std::string> SpecEcns;
    int Theme = 4;
    std::array<std::uint32_t, 6> Custom{};
    std::uint32_t CustomText = 0;
    std::uint32_t SpecEcnBk = 0, SpecEcnText = 0;
    std::array<std::array<std::uint32_t, 7>, kSchemeCount> Schemes{};
    bool NoChain = false, ShowSeconds = false, HiliteSpecEcn = false, ToolTips = false, ShowHeader = false;
    int AutosizeCols = 1;
    bool ShowScroll = false;
    bool Under = true;
    std::string DefAcct = "*", DefDest = "*", Decimal;
    std::array<HkButton, 24> HkButtons{};
    int HkButtonRows = 1;
    std::array<int, 7> Greeks{1, 2, 3, 4, 5, 0, 0};
    GridFont Font;
    std::vector<ColumnEntry> BidCols, AskCols, ExchCols;
    std::string Symbol, ContractSymbol;

    // Derived from "Decimal": 2 to 6 decimals and 10 to that power.
    int Decimals = 2;
    double PriceFactor = 100;

    // Reads every key; the frame-only keys only for a numbered section.
    void Load(const IOptionsOeProfile& p, bool templateSection, bool managerMode, int globalPrecision);
    void LoadColumnSets(const IOptionsOeProfile& p);
    void Save(IOptionsOeProfile& p, bool templateSection) const;
    void ApplyDecimal(int globalPrecision);
    // The six level backgrounds and text colours of the theme.
    void LevelColours(std::uint32_t back[6], std::uint32_t text[6]) const;
    static void ParseHkButtons(const std::string& text, std::array<HkButton, 24>& out);
    static std::string HkButtonsText(const std::array<HkButton, 24>& buttons);
};

// "%d %d %d" (red green blue) of a COLORREF and back; a text that is not three numbers keeps def.
std::string ColorText(std::uint32_t c);
std::uint32_t ParseColor(const std::string& text, std::uint32_t def);

} // namespace tvl::optoe
