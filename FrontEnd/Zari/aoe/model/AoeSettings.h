// The advanced order entry window's settings in section "Aoe-0" (placement, pane heights, column
// layouts, the staged view's defaults and options) and the checks of the general settings page.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeColumns.h"
#include "FrontEnd/Zari/aoe/model/AoeStagedList.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tvl::aoe {

inline constexpr const char* kAoeSection = "Aoe-0";
inline constexpr const char* kAoeListFile = ".$TvlAoe.dat";

struct CAoeSettings {
    std::array<int, 4> WindowPos{50, 50, 670, 630};
    bool Caption = true, Menu = true;
    int SliceHeight = 300, StageHeight = 200;
    int SliceWidth = 250, StageWidth = 250;   // kept beside the heights; only the heights are used
    // The staged view's layout: (logical column, width) in display order.
    std::vector<std::pair<int, int>> SliceColumns;
    std::string StageCols, StageWidths;   // the child order view's layout, kept as read
    int Tabstop = 0, Topmost = 0, SnapParent = 0, SnapGroup = 0, SnapSide = 0;
    int Slices = 0, VerifyQty = 1, SaveStage = 0, SplitType = 0, Open = 1, Closed = 1, StrUser = 0;
    std::string Template, ImpFile;
    CAoeDefaults Defaults;
};

// A stored choice word in the display language, or a shown one in the stored (English) language.
using CAoeWordTranslation = std::function<std::string(const std::string&)>;

// Reads the section; the placement and window keys as they stand, the window keys (tab stop,
// topmost, snapping) only with applyWindowKeys. Texts: the default price and aggression words.
// The default price and aggression are choice words kept in English: shown turns them into the
// display language (none: as stored).
CAoeSettings ReadAoeSettings(const std::string& file, bool applyWindowKeys, const std::string& defPrice,
                             const std::string& defAgg, const CAoeWordTranslation& shown = {});
// stored: the default price and aggression back into English (none: as they stand).
void WriteAoeSettings(const std::string& file, const CAoeSettings& s, const CAoeWordTranslation& stored = {});
// The place and the panes' heights alone, as the window leaves its normal state.
void WriteAoeWindowPos(const std::string& file, const CAoeSettings& s);

// The staged layout of the two column keys over the 58 defaults (every column, in id order,
// hidden unless it has a default width).
std::vector<std::pair<int, int>> ParseSliceColumns(const std::string& cols, const std::string& widths);

// The general page's values as typed and the first check they fail: its message text id and the
// control that takes the focus; 0 when they pass.
struct CAoeGeneralValues {
    std::string Display, Slices, Duration, TargetPctVol, Ratio, MinVol, MaxVol;
};
struct CAoePageFailure {
    unsigned Message = 0;
    unsigned Control = 0;
};
CAoePageFailure CheckGeneralPage(const CAoeGeneralValues& v);

// A column list of the display page as it is left: for each entry (column id, ticked) in list
// order, the column and its width: 0 when unticked, else its present width, or 60 when it had none.
std::vector<std::pair<int, int>> ColumnsFromChecks(const std::vector<std::pair<int, bool>>& entries,
                                                   const std::vector<std::pair<int, int>>& present);

} // namespace tvl::aoe
