// The Level 2 window's settings: every key of its "LevelTwo-%d" section (and the "LevelTwo-0"
// defaults in ".\$TvlDef.ini"), loaded, derived and saved without Qt, with the older keys migrated.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"

namespace tvl::settings {
class ISettingsHost;
}

namespace tvl::level2 {

inline constexpr const char* kDefaultsIni = ".\\$TvlDef.ini";

// The nine stored colour schemes, in the order of their keys when loading and saving.
enum Scheme { kClassic, kSoft, kDark, kOcean, kStorm, kFog, kCopper, kGold, kLava, kSchemeCount };
extern const char* const kSchemeKeys[kSchemeCount];
extern const std::uint32_t kSchemeDefaults[kSchemeCount][7];

// The sides of the order-entry defaults that a settings change copies from "OES-General".
enum DefaultsMask : int {
    kMaskQtyToOpen = 0x1, kMaskFlatPrice = 0x2, kMaskQtyToInc = 0x4, kMaskQtyToClose = 0x8, kMaskQtyIsClose = 0x10,
    kMaskBuy = 0x20, kMaskSell = 0x40, kMaskPriceAsNum = 0x80, kMaskPriceDef = 0x4000,
};

struct ColorPair {
    std::uint32_t back = 0, text = 0;
    bool operator==(const ColorPair&) const = default;
};

class CLevelTwoSettings {
public:
    // Order-entry defaults.
    int QtyToOpen = 0, QtyToClose = 0, QtyToInc = 0;
    bool QtyIsClose = false;
    std::string FlatPrice, BuyPrice, SellPrice;
    double BuyInc = 0, SellInc = 0;
    int BuyStp = 0, SellStp = 0;
    bool PriceAsNum = false, PriceDef = false;
    std::string DefAcct = "*", DefDest = "*";

    // Display.
    int Mode = 5;  // the frame's book mode; always 5 after a load
    int Theme = 4, EcnHilite = 0, ButtonHilite = 3;
    bool SecondSort = false;
    std::array<std::uint32_t, 6> CustomColors{};  // "FirstColor" .. "SixthColor"
    std::uint32_t TextColor = 0xE6E6E6, GridColor = 0x404040;
    std::uint32_t SpecEcnBk = 0xFF0000, SpecEcnText = 0xE6E6E6;
    std::uint32_t OrderBack = 0x008000, OrderText = 0xE6E6E6;
    std::uint32_t SvrStpBack = 0x008000, StpBack = 0x008000, SvrStpText = 0xE6E6E6, StpText = 0xE6E6E6;
    std::uint32_t Schemes[kSchemeCount][7];
    bool ShowLevel2 = true, ShowSeconds = false, ShowScroll = false, ShowHeader = false, HiliteSpecEcn = false,
         SelectEcns = false, RemoveEcns = false, IncludeOrders = false, HiliteOrders = false, DisplayOrderAcct = false,
         UpdatePrice = false, ToolTips = false, FilterOddLot = false, AutosizeCols = true, GridLines = false,
         FlipColors = false;
    std::vector<std::string> SelectedEcnsList;  // a set kept in insertion order
    std::string Filter;
    std::string LocalPrec;
    bool BookArca = true, BookNyse = true, BookAttn = true, BookAmex = true, BookNoci = true, BookBats = true;
    bool BookFilters = false, EntireBook = true, TotalView = true;
    // Ask size, ask price, last price, bid price, bid size.
    std::array<bool, 5> BboHilite{false, false, false, true, false};
    std::map<std::string, ColorPair> EcnColors;
    std::map<std::string, std::vector<std::string>> SpecEcns;
    tvl::settings::LogFont GridFont;
    bool GridFontRead = false;  // false: the application's default font is used
    std::array<CTvlColumn, 8> BidCols, AskCols;
    std::string Symbol;

    // Instance keys (not in the defaults section).
    int LinkGroup = 0, SnapGroup = 0, SnapSide = 0;
    bool FocusWnd = false, QuickOeMode = false, Tabstop = false, Topmost = false, SnapParent = false,
         LinkTarget = false;
    int RqDlgX = -1, RqDlgY = -1;

    // Frame keys written with the view's settings.
    bool HasCaption = true, HasMenu = true, StatusVisible = true;
    // Level 1, order entry, best bid/offer, open orders, hotkey buttons, extra quote, depth, desk, Canadian.
    std::array<bool, 9> DialogBars{true, true, true, false, false, false, false, false, false};
    bool ThirdRow = false;
    bool HasWindowPos = false;
    int WindowPos[4] = {0, 0, 0, 0};

    // The active maker filter: on, mode 0 shows only the listed makers, 1 hides them.
    bool FilterOn = false;
    int FilterMode = 0;
    std::vector<std::string> ActiveFilter;

    // Derived by Apply.
    int PriceDecimals = 4;
    std::int64_t PriceMultiplier = 10000;  // 10^PriceDecimals
    std::int64_t ConversionFactor = 1;     // 10^(4 - PriceDecimals), 0 above 4
    bool RouteTypeZero = true, RouteTypeOne = false;

    CLevelTwoSettings();

    // The file of a section: ".\$TvlDef.ini" for the defaults section ("-0"), else the current one.
    static std::string FileOf(const std::string& section, const std::string& currentFile);
    static bool IsDefaultsSection(const std::string& section) { return section.find("-0") != std::string::npos; }

    // Copies the masked order-entry defaults of the settings store, reads the section when readFile
    // is set, then derives the computed values.
    void Load(const std::string& section, const std::string& currentFile, bool readFile, int mask,
              const CGlobalSettings& global, const tvl::settings::ISettingsHost& host);
    void CopyGlobalDefaults(int mask, const CGlobalSettings& global);
    void Apply(const CGlobalSettings& global);
    // Writes the whole section, then deletes the keys of older releases.
    void Save(const std::string& section, const std::string& currentFile, CGlobalSettings& global,
              const tvl::settings::ISettingsHost& host, bool writeWindowPos) const;
    // Writes the place alone (WindowPos and WindowPosSaved), as the window leaves its normal state.
    void SaveWindowPos(const std::string& section, const std::string& currentFile) const;
    static void RemoveObsoleteKeys(const std::string& section, const std::string& currentFile);

    // The list keys.
    void LoadEcnColors(const std::string& text);
    std::string EcnColorsText() const;
    // False when the text was of the older form (a plain list, taken under "*").
    bool LoadSpecificEcns(const std::string& text);
    std::string SpecEcnsText() const;
    void LoadSelectedEcns(const std::string& text);
    std::string SelectedEcnsText() const;
    // The active filter from "Filter": the selected list for the no-file name, else the named file
    // in the filter folder; a name that is not a plain file name, or a file that cannot be read,
    // clears the name and switches the filter off.
    void LoadMakerFilter(const tvl::settings::ISettingsHost& host);
    // The path of a filter file named name, or empty when name would leave the filter folder.
    static std::string FilterPath(const std::string& pattern, const std::string& name);
    bool InFilter(const std::string& maker) const;
    // True when the maker filter drops the maker.
    bool FilterDrops(const std::string& maker) const;

    // "DefPrices" in the "C" number format whatever the locale, and its scan.
    std::string DefPricesText() const;
    void ScanDefPrices(const std::string& text);
};

// Sequential "%d" numbers separated by sep, as a scan that stops at the first miss; the count read.
int ScanIntList(const std::string& text, char sep, long long* out, int count);

} // namespace tvl::level2
