// The stock watch window's settings: every key of its window section, the shared [StockWatch-Prop]
// properties of $TvlDef.ini, the column order and widths, and the highlight-symbol set.
#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace tvl::quotelists {

inline constexpr int kSwColumns = 62;     // 0-60 data columns, 61 the filler
inline constexpr int kSwDataColumns = 61;
inline constexpr const char* kSwDefaultFont = "Microsoft Sans Serif,8,0,0,0,0,0,0,0,1,3,2,1,34";
inline constexpr const char* kSwPropSection = "StockWatch-Prop";
inline constexpr const char* kSwDefIni = ".\\$TvlDef.ini";
inline constexpr const char* kSwValuesIni = ".\\$TvlValues.ini";

// Colours are 0x00BBGGRR.
constexpr std::uint32_t SwRgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
// "R G B" (each cut to 8 bits); an empty or short text reads as 0.
std::uint32_t SwReadColour(const std::string& text);
std::string SwColourText(std::uint32_t c);

struct CSwSettings {
    int Theme = 100;
    std::uint32_t FirstColor = SwRgb(24, 24, 24), SecondColor = SwRgb(12, 12, 12), GridColor = SwRgb(45, 45, 45),
                  TextColor = SwRgb(230, 230, 230), PosColor = SwRgb(64, 255, 64), NegColor = SwRgb(255, 72, 72),
                  HighColor = SwRgb(255, 255, 64), LowColor = SwRgb(88, 184, 254);
    bool GridLines = true;
    // The top ten window's cells: its columns 17 (last trade) and 18 (the row's own last tick)
    // stand where the stock watch shows the imbalance and the average volume. Never saved.
    bool TopTenCells = false;
    std::uint32_t AlertColorBg = SwRgb(255, 104, 32), AlertColorTxt = SwRgb(255, 255, 255),
                  BuyColor = SwRgb(0, 128, 255), SellColor = SwRgb(255, 0, 0), DayBuyColor = SwRgb(0, 0, 255),
                  DaySellColor = SwRgb(255, 0, 255), OpenBuyColor = SwRgb(0, 128, 255),
                  OpenSellColor = SwRgb(255, 0, 0), OpgIndColor = SwRgb(255, 255, 0);
    bool HiliteSymbol = false, HiliteLast = false, HiliteBidAsk = true, HiliteHiLow = false, FiniteHilite = false,
         HiliteAll = true;
    int HiliteDuration = 0, HiliteType = 3, Hilite = 3, BasedOn = 3, SortInterval = -1, DoubleClkAct = 1;
    bool HiliteAlerts = false;
    int AlertDuration = 5;
    bool HiliteBuy = false, HiliteSell = false, HiliteOpgInd = false, HiliteBuyDay = false, HiliteSellDay = false,
         HiliteOpenBuy = false, HiliteOpenSell = false, OpgBidAsk = false, ColDblClk = false;
    std::string LocalPrec;
    int PriceDecimals = 2;
    std::string StockFile;
    std::set<std::string> HiliteSyms;
    std::string SkinFont = kSwDefaultFont;
    std::uint32_t PosValueColor = SwRgb(88, 184, 254); // signed cells above 0
    std::array<int, kSwColumns> Columns{}; // display position -> column id
    std::array<int, kSwColumns> ColWidths{}; // per column id; 0 hides, -1 unset (the column's default)
    int OeDlgX = -1, OeDlgY = -1;
    // The frame's keys.
    int LinkGroup = 0, SnapGroup = 0, SnapSide = 0;
    bool Tabstop = false, Topmost = false, SnapParent = false;
    bool ShowTitle = true, ShowMenu = true, ShowStatus = false, ShowHeader = true;

    CSwSettings();

    // The window section (full) or only the price decimals; a template section ("-0") without
    // market-watch mode skips the frame keys. `appPrecision` is [General] Precision.
    void Load(const std::string& file, const std::string& section, bool full, bool marketWatch, int appPrecision);
    void Save(const std::string& file, const std::string& section) const;
    // [StockWatch-Prop] read over the current values (an absent key keeps its value).
    void ApplyShared(const std::string& defFile, int appPrecision);
    // [StockWatch-Prop] rewritten from `next`: every key, or only those differing from this.
    void WriteShared(const std::string& defFile, const CSwSettings& next, bool changedOnly) const;
    // "ControlBars", or the four old keys when it is empty.
    void LoadControlBars(const std::string& file, const std::string& section);

    void ComputeDecimals(int appPrecision);
    // Hilite type 1, finite marks off or every symbol marked: the set is not used.
    bool UsesHiliteSyms() const { return HiliteType != 1 && FiniteHilite && !HiliteAll; }
    // Whether a symbol takes finite change marks.
    bool TakesMarks(const std::string& symbolKey) const
    {
        return HiliteType != 1 && FiniteHilite && (HiliteAll || HiliteSyms.count(symbolKey) != 0);
    }
    int ColumnWidth(int id) const;
    static int DefaultWidth(int id);
};

// "Columns" read into the order array: missing positions take their own number, and any list that
// does not name each of 0-61 once is repaired to a permutation (repeats and gaps are replaced by the
// ids not yet named, in order), so no column is lost or shown twice.
void SwReadColumnOrder(const std::string& text, std::array<int, kSwColumns>& order);
// "ColWidths" over the array from the start (up to 62 values); false when the text holds none.
bool SwReadWidths(const std::string& text, std::array<int, kSwColumns>& widths);
// "HiliteSyms": each text before a comma (the text after the last comma is ignored).
std::set<std::string> SwParseHiliteSyms(const std::string& text);
std::string SwHiliteSymsText(const std::set<std::string>& syms);

// "Face,points,bold,italic,..." as the settings keep a font; false for a malformed text.
struct SwFontSpec {
    std::string Face;
    int Points = 8;
    bool Bold = false, Italic = false;
};
bool SwParseFont(const std::string& text, SwFontSpec& out);

} // namespace tvl::quotelists
