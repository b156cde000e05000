// The settings of one monitor window, kept in section "SingleMonitor-%d" of the window-settings
// file ("SingleMonitor-0" holds the defaults for new windows): one table of keys, kinds and
// defaults read and written by one walker, the "-0" rules, the control bars and the legacy keys.
#pragma once
#include <array>
#include <string>

#include "FrontEnd/Zari/monitor/CellColors.h"

namespace tvl::monitor {

class CSingleMonitorModel;
class IMonitorTexts;

// Caption, menu, status bar and instrument bar shown ("%d,%d,%d,%d,%d", the third value unused).
struct ControlBars {
    bool title = true, menu = true, status = true, instrumentBar = false;
};

struct MonitorSettings {
    int SkinTheme = 100;
    bool SkinGridLines = true;
    Rgb PartialColor{255, 255, 128};
    Rgb CxlColor{255, 128, 0};
    int StartupTab = 0;
    bool ColorBySide = false, ColorPartial = false, AbbrevSide = false, RestoreFilter = false, SameExpFile = false;
    bool TradeSound = false, TradePopup = false, TradeBeep = false, OrangeCxl = false;
    bool ActionPopup = true, AlwaysHilite = false;
    bool Equity = true, Options = true, Futures = true, Forex = true;
    std::string TradeWav, PartialTradeWav, ExportFile;
    bool LiveSort = false, SaveSort = false;
    std::array<int, 5> SortCodes{2, 2, 2, 2, 2};  // AllSort, OpenSort, TradeSort, PriorSort, PriorOrderSort
    std::string SkinFont;  // "face,points,bold,italic,..." as the settings store writes fonts; empty: none
    int OcDlgX = -1, OcDlgY = -1;
    bool Tabstop = false, Topmost = false, SnapParent = false;
    int SnapGroup = 0, SnapSide = 0;
    // Written only here, read by the frame.
    ControlBars Bars;
    std::string StartupFilter, LastFilter;
};

// "SingleMonitor-%d".
std::string MonitorSection(int instance);
// A defaults section: its name holds "-0".
bool IsDefaultsSection(const std::string& section);

// Reads every key of the section; instrument flags, the order change dialog's place and the frame
// keys only from a section that is not a defaults section; sort codes only while SaveSort is on.
// With a model, its four column layouts and widths are read too.
void LoadMonitorSettings(MonitorSettings& s, const std::string& section, const std::string& file,
                         CSingleMonitorModel* model = nullptr);
// Writes the keys. asDefaults: only the window whose section is "SingleMonitor-1" writes, into
// "SingleMonitor-0"; false when nothing was written. The legacy ShowTitle, ShowMenu, ShowTool and
// ShowStatus keys are removed.
bool SaveMonitorSettings(const MonitorSettings& s, const std::string& ownSection, bool asDefaults,
                         const std::string& file, const CSingleMonitorModel* model = nullptr);

// The shared allocation choices that every save of the window writes to section "Allocation" of the
// global settings file.
struct MonitorAllocationKeys {
    bool OldClear = false, NewClear = false, NonClear = false, EnforceTotalQty = false, AutoBuyToCvr = false;
    std::string Template;
};
void SaveAllocationKeys(const MonitorAllocationKeys& a, const std::string& globalFile);

// The frame's reading of ControlBars (or, without it, of the legacy keys).
ControlBars ReadControlBars(const std::string& section, const std::string& file);
std::string ControlBarsText(const ControlBars& bars);

// The settings sheet's general page. Restore defaults: every flag off but the action popup, no
// sound files, the all-orders list at start, the default colours and theme, the given font.
void RestoreGeneralDefaults(MonitorSettings& s, const std::string& defaultFont);
// Before the page is left: with the trade sound on both sound files must be chosen. The text and
// the browse button that takes the focus; text 0 passes.
struct GeneralPageCheck {
    int textId = 0;
    int control = 0;
    bool ok() const { return textId == 0; }
};
GeneralPageCheck CheckGeneralPage(const MonitorSettings& s);

// "r g b"; an empty text reads as black, an unreadable one as def.
Rgb ParseColor(const std::string& text, Rgb def);

// The settings sheet's description of the list font ("face,points,bold,italic,..."): the language
// library's face-and-size text, then its bold and italic marks; empty without a font.
std::string SkinFontDescription(const std::string& skinFont, const IMonitorTexts& texts);

} // namespace tvl::monitor
