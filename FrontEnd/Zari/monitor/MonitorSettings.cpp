// Reading and writing of a monitor window's settings section, walking one key table.
#include "FrontEnd/Zari/monitor/MonitorSettings.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "FrontEnd/Zari/monitor/MonitorModel.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"

namespace tvl::monitor {
namespace {

// Decides which member pointer of a Key is used and how the value is stored: a number, 1 or 0,
// three numbers separated by blanks, or plain text.
enum class Kind { Int, Bool, Color, Text };
// When a key is read and written: always, only outside defaults sections, or never by the walker.
enum class Scope { Always, NotDefaults };

// Just one of the four member pointers is set, the one that matches kind. The load and save loops
// follow it without a null check, so a row must be built with the helper of its type.
struct Key {
    const char* name;
    Kind kind;
    Scope scope;
    int MonitorSettings::*i = nullptr;
    bool MonitorSettings::*b = nullptr;
    Rgb MonitorSettings::*c = nullptr;
    std::string MonitorSettings::*t = nullptr;
};

// The helpers fill Key by position, with nullptr for the slots before their own, so reordering the
// members of Key means changing all four.
constexpr Key I(const char* n, int MonitorSettings::*m, Scope s = Scope::Always) { return {n, Kind::Int, s, m}; }
constexpr Key B(const char* n, bool MonitorSettings::*m, Scope s = Scope::Always) {
    return {n, Kind::Bool, s, nullptr, m};
}
constexpr Key C(const char* n, Rgb MonitorSettings::*m) { return {n, Kind::Color, Scope::Always, nullptr, nullptr, m}; }
constexpr Key T(const char* n, std::string MonitorSettings::*m) {
    return {n, Kind::Text, Scope::Always, nullptr, nullptr, nullptr, m};
}

using S = MonitorSettings;
// Loading and saving both walk this table, so a setting added here is read and written without
// further code. NotDefaults rows stay out of the defaults section, apart from the four instrument
// switches, which saving still writes there.
const Key kKeys[] = {
    I("SkinTheme", &S::SkinTheme), B("SkinGridLines", &S::SkinGridLines), C("PartialColor", &S::PartialColor),
    C("CxlColor", &S::CxlColor), I("StartupTab", &S::StartupTab), B("ColorBySide", &S::ColorBySide),
    B("ColorPartial", &S::ColorPartial), B("AbbrevSide", &S::AbbrevSide), B("RestoreFilter", &S::RestoreFilter),
    B("SameExpFile", &S::SameExpFile), B("TradeSound", &S::TradeSound), B("TradePopup", &S::TradePopup),
    B("TradeBeep", &S::TradeBeep), B("OrangeCxl", &S::OrangeCxl), B("ActionPopup", &S::ActionPopup),
    B("AlwaysHilite", &S::AlwaysHilite), B("Equity", &S::Equity, Scope::NotDefaults),
    B("Options", &S::Options, Scope::NotDefaults), B("Futures", &S::Futures, Scope::NotDefaults),
    B("Forex", &S::Forex, Scope::NotDefaults), T("TradeWav", &S::TradeWav), T("PartialTradeWav", &S::PartialTradeWav),
    T("ExportFile", &S::ExportFile), B("LiveSort", &S::LiveSort), B("SaveSort", &S::SaveSort),
    B("Tabstop", &S::Tabstop, Scope::NotDefaults), B("Topmost", &S::Topmost, Scope::NotDefaults),
    B("SnapParent", &S::SnapParent, Scope::NotDefaults), I("SnapGroup", &S::SnapGroup, Scope::NotDefaults),
    I("SnapSide", &S::SnapSide, Scope::NotDefaults),
};
// The position is the index into SortCodes. There are five of these but only four column layouts,
// so the two sets of keys are walked by separate loops.
const char* const kSortKeys[] = {"AllSort", "OpenSort", "TradeSort", "PriorSort", "PriorOrderSort"};
// Index i means the same list here, in kWidthKeys, in Layouts and in DefaultIds. All four must
// keep the same order, or a list would get the columns of another.
const char* const kColKeys[] = {"AllOrderCols", "OpenOrderCols", "TradeCols", "PriorCols"};
const char* const kWidthKeys[] = {"AllOrderWidths", "OpenOrderWidths", "TradeWidths", "PriorWidths"};
// Every save deletes these keys. ReadControlBars still reads three of them when a section has no
// usable ControlBars value.
const char* const kLegacyKeys[] = {"ShowTitle", "ShowMenu", "ShowTool", "ShowStatus"};

std::string Read(const std::string& section, const char* key, const char* def, const std::string& file) {
    return GetPrivateProfileString(section.c_str(), key, def, file.c_str());
}
// The default is a text no setting is expected to hold. Getting it back means the key is missing,
// which tells a missing key from one stored empty.
bool Has(const std::string& section, const char* key, const std::string& file) {
    return GetPrivateProfileString(section.c_str(), key, "\x01", file.c_str()) != "\x01";
}
void Write(const std::string& section, const char* key, const std::string& value, const std::string& file) {
    WritePrivateProfileString(section.c_str(), key, value.c_str(), file.c_str());
}
std::string ColorText(Rgb c) { return Format("%d %d %d", c.r, c.g, c.b); }

// Reading stops at the first piece that is not a number: "5 7 x 9" gives 5 and 7, and empty text
// gives an empty list.
std::vector<int> Ints(const std::string& text) {
    std::vector<int> out;
    std::istringstream in(text);
    int v = 0;
    while (in >> v)
        out.push_back(v);
    return out;
}

// The result points into the model, so writing through it changes the live layout. The index must
// be 0 to 3; it is not checked.
ColumnLayout* Layouts(CSingleMonitorModel& m, int i) {
    ColumnLayout* all[] = {&m.AllOrderCols, &m.OpenOrderCols, &m.TradeCols, &m.PriorCols};
    return all[i];
}
const char* DefaultIds(int i) {
    static const int lists[] = {kAllOrders, kOpenOrders, kTrades, kPriorTrades};
    return DefaultColumnIds(lists[i]);
}

} // namespace

// Instance 0 names the section that holds the defaults, instance 1 the one section that may be
// saved as defaults.
std::string MonitorSection(int instance) { return Format("SingleMonitor-%d", instance); }
// Numbers are formatted without leading zeros, so "SingleMonitor-10" does not match while
// "SingleMonitor-0" does.
bool IsDefaultsSection(const std::string& section) { return section.find("-0") != std::string::npos; }

// Empty text gives a default-made Rgb, not def. def is returned when fewer than three numbers can
// be read, so "255 128" yields def and not a half-filled colour.
Rgb ParseColor(const std::string& text, Rgb def) {
    if (text.empty())
        return {};
    Rgb c;
    if (std::sscanf(text.c_str(), "%d %d %d", &c.r, &c.g, &c.b) != 3)
        return def;
    return c;
}

// A missing number, switch or colour takes the value of a freshly made MonitorSettings, not the
// one s held before. With a null model only s is filled; otherwise the sort codes and the four
// column layouts are applied to the model too.
void LoadMonitorSettings(MonitorSettings& s, const std::string& section, const std::string& file,
                         CSingleMonitorModel* model) {
    const MonitorSettings defaults;
    const bool defaultsSection = IsDefaultsSection(section);
    for (const Key& k : kKeys) {
        // The skipped members keep what s already holds; they are not reset.
        if (k.scope == Scope::NotDefaults && defaultsSection)
            continue;
        switch (k.kind) {
        case Kind::Int: s.*k.i = GetPrivateProfileInt(section.c_str(), k.name, defaults.*k.i, file.c_str()); break;
        case Kind::Bool:
            s.*k.b = GetPrivateProfileInt(section.c_str(), k.name, defaults.*k.b ? 1 : 0, file.c_str()) != 0;
            break;
        case Kind::Color:
            s.*k.c = ParseColor(Read(section, k.name, ColorText(defaults.*k.c).c_str(), file), defaults.*k.c);
            break;
        // Text settings fall back to empty text, unlike the other kinds, which use the defaults
        // object.
        case Kind::Text: s.*k.t = Read(section, k.name, "", file); break;
        }
    }
    // This must come after the table walk, because SaveSort is itself one of the keys just read.
    // When it is off, the codes in s stay as they were.
    if (s.SaveSort)
        for (std::size_t i = 0; i < 5; ++i)
            s.SortCodes[i] = GetPrivateProfileInt(section.c_str(), kSortKeys[i], 2, file.c_str());
    s.SkinFont = Read(section, "SkinFont", "", file);
    // A missing position, or one with fewer than two numbers, leaves the coordinates in s
    // untouched.
    if (!defaultsSection && Has(section, "OcDlgPos", file)) {
        const std::vector<int> pos = Ints(Read(section, "OcDlgPos", "", file));
        if (pos.size() >= 2) {
            s.OcDlgX = pos[0];
            s.OcDlgY = pos[1];
        }
    }
    s.Bars = ReadControlBars(section, file);
    s.LastFilter = Read(section, "LastFilter", "", file);
    s.StartupFilter = Read(section, "StartupFilter", "", file);
    if (model == nullptr)
        return;
    // Without SaveSort the model keeps its current sorting.
    if (s.SaveSort)
        model->SortCodes = s.SortCodes;
    for (int i = 0; i < 4; ++i) {
        // The default ids step in when the key is missing. Widths have no such default: a missing
        // key gives an empty list.
        const std::vector<int> ids = Ints(Read(section, kColKeys[i], DefaultIds(i), file));
        const std::vector<int> widths = Ints(Read(section, kWidthKeys[i], "", file));
        CSingleMonitorModel::SetLayout(*Layouts(*model, i), ids, widths);
    }
}

// Returns false, with nothing written, when defaults are asked for from a section other than the
// first window's. Saving as defaults writes to "SingleMonitor-0" only and leaves the window's own
// section alone.
bool SaveMonitorSettings(const MonitorSettings& s, const std::string& ownSection, bool asDefaults,
                         const std::string& file, const CSingleMonitorModel* model) {
    if (asDefaults && ownSection != "SingleMonitor-1")
        return false;
    const std::string section = asDefaults ? std::string("SingleMonitor-0") : ownSection;
    const bool defaultsSection = IsDefaultsSection(section);
    Write(section, "ControlBars", ControlBarsText(s.Bars), file);
    // With RestoreFilter off the stored filter is blanked, while s keeps its own copy.
    Write(section, "StartupFilter", s.RestoreFilter ? s.StartupFilter : std::string(), file);
    Write(section, "LastFilter", s.LastFilter, file);
    for (const Key& k : kKeys) {
        // The four instrument switches are written to the defaults section although loading skips
        // them there. A number such as SnapGroup has a null b, which equals none of the four, so
        // it is left out.
        if (k.scope == Scope::NotDefaults && defaultsSection && k.b != &S::Equity && k.b != &S::Options &&
            k.b != &S::Futures && k.b != &S::Forex)
            continue;
        switch (k.kind) {
        case Kind::Int: Write(section, k.name, Format("%d", s.*k.i), file); break;
        case Kind::Bool: Write(section, k.name, s.*k.b ? "1" : "0", file); break;
        case Kind::Color: Write(section, k.name, ColorText(s.*k.c), file); break;
        case Kind::Text: Write(section, k.name, s.*k.t, file); break;
        }
    }
    if (s.SaveSort) {
        // The model's codes win over those in s, since they are the ones the window is using.
        const auto& codes = model != nullptr ? model->SortCodes : s.SortCodes;
        for (std::size_t i = 0; i < 5; ++i)
            Write(section, kSortKeys[i], Format("%d", codes[i]), file);
    }
    if (!defaultsSection)
        Write(section, "OcDlgPos", Format("%d %d", s.OcDlgX, s.OcDlgY), file);
    // An empty font is not written, so a font stored earlier stays in the section.
    if (!s.SkinFont.empty())
        Write(section, "SkinFont", s.SkinFont, file);
    if (model != nullptr) {
        for (int i = 0; i < 4; ++i) {
            // The cast is needed only because Layouts takes a changeable model; nothing is
            // modified here.
            const ColumnLayout& layout = *Layouts(const_cast<CSingleMonitorModel&>(*model), i);
            std::string ids, widths;
            // Entry 0 is never stored, and neither are entries with id -1. Further entries 7, 3
            // and 9 with widths 80, 0 and 60 are written as "7 3 9" and "80 0 60".
            for (std::size_t e = 1; e < layout.size(); ++e) {
                if (layout[e].Id == -1)
                    continue;
                ids += (ids.empty() ? "" : " ") + Format("%d", layout[e].Id);
                // Every listed column keeps its place in the widths, a hidden one as 0, so the
                // widths read back stay with their columns.
                widths += (widths.empty() ? "" : " ") + Format("%d", layout[e].Width > 0 ? layout[e].Width : 0);
            }
            Write(section, kColKeys[i], ids, file);
            Write(section, kWidthKeys[i], widths, file);
        }
    }
    // A null value removes the key. Their content is not lost, as ControlBars was written above
    // and takes precedence when read.
    for (const char* legacy : kLegacyKeys)
        WritePrivateProfileString(section.c_str(), legacy, nullptr, file.c_str());
    return true;
}

// The combined value is used once at least four numbers can be read; otherwise the separate older
// keys decide, each on when missing. "1,0,0,1" gives title and status on, menu and instrument bar
// off.
ControlBars ReadControlBars(const std::string& section, const std::string& file) {
    ControlBars bars;
    const std::string text = Read(section, "ControlBars", "", file);
    int v[5] = {1, 1, 0, 1, 0};
    if (!text.empty() && std::sscanf(text.c_str(), "%d,%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3], &v[4]) >= 4) {
        bars.title = v[0] != 0;
        bars.menu = v[1] != 0;
        bars.status = v[3] != 0;
        // The defaults section never turns the instrument bar on, whatever its fifth number says.
        bars.instrumentBar = !IsDefaultsSection(section) && v[4] != 0;
        return bars;
    }
    bars.title = GetPrivateProfileInt(section.c_str(), "ShowTitle", 1, file.c_str()) != 0;
    bars.menu = GetPrivateProfileInt(section.c_str(), "ShowMenu", 1, file.c_str()) != 0;
    bars.status = GetPrivateProfileInt(section.c_str(), "ShowStatus", 1, file.c_str()) != 0;
    bars.instrumentBar = false;
    return bars;
}

// The third place is a fixed 0 that the reader skips. It has to stay, so that status remains the
// fourth number and the instrument bar the fifth.
std::string ControlBarsText(const ControlBars& b) {
    return Format("%d,%d,0,%d,%d", b.title ? 1 : 0, b.menu ? 1 : 0, b.status ? 1 : 0, b.instrumentBar ? 1 : 0);
}

// Changes s in memory only; the section follows at the next save. Members not named here, such as
// the instrument switches, the filters and the export file, keep their values.
void RestoreGeneralDefaults(MonitorSettings& s, const std::string& defaultFont)
{
    // Grid lines too go off here, although a window without settings starts with them.
    for (bool MonitorSettings::*flag :
         {&MonitorSettings::SkinGridLines, &MonitorSettings::SaveSort, &MonitorSettings::AbbrevSide,
          &MonitorSettings::RestoreFilter, &MonitorSettings::SameExpFile, &MonitorSettings::ColorBySide,
          &MonitorSettings::ColorPartial, &MonitorSettings::TradeSound, &MonitorSettings::TradeBeep,
          &MonitorSettings::TradePopup, &MonitorSettings::LiveSort, &MonitorSettings::OrangeCxl,
          &MonitorSettings::AlwaysHilite})
        s.*flag = false;
    s.ActionPopup = true;
    s.TradeWav.clear();
    s.PartialTradeWav.clear();
    s.StartupTab = 0;
    s.PartialColor = {255, 255, 128};
    s.CxlColor = {255, 128, 0};
    // Without a default font the current one is kept rather than cleared.
    if (!defaultFont.empty())
        s.SkinFont = defaultFont;
    s.SkinTheme = 100;
}

// An empty result means the page is acceptable: trade sounds are off, or both sound files are
// named. Otherwise the second number tells which file is missing, TradeWav first when both are.
GeneralPageCheck CheckGeneralPage(const MonitorSettings& s)
{
    if (!s.TradeSound || (!s.TradeWav.empty() && !s.PartialTradeWav.empty()))
        return {};
    return {4663, s.TradeWav.empty() ? 1068 : 1090};
}

// Expects "face,points,bold,italic". "Arial,10,1,0" fills in Arial and 10, then appends the bold
// text. Text without a comma is taken whole as the face with size 0, and an empty face gives an
// empty description.
std::string SkinFontDescription(const std::string& skinFont, const IMonitorTexts& texts)
{
    const auto comma = skinFont.find(',');
    if (skinFont.empty() || comma == 0)
        return {};
    int points = 0, bold = 0, italic = 0;
    if (comma != std::string::npos)
        std::sscanf(skinFont.c_str() + comma + 1, "%d,%d,%d", &points, &bold, &italic);
    const std::string face = skinFont.substr(0, comma);
    // The face and size text is the library's own format ("%s, %d pt"): only its placeholders are filled.
    std::string out = texts.ResString(2603);
    // Each placeholder is looked for before it is replaced, so a format text that lacks one still
    // works.
    if (const auto s = out.find("%s"); s != std::string::npos)
        out.replace(s, 2, face);
    if (const auto d = out.find("%d"); d != std::string::npos)
        out.replace(d, 2, std::to_string(points));
    if (bold != 0)
        out += texts.ResString(2601);
    if (italic != 0)
        out += texts.ResString(2602);
    return out;
}

// These keys go to the "Allocation" section of the global file, not to a window's own section, so
// all windows using that file share them.
void SaveAllocationKeys(const MonitorAllocationKeys& a, const std::string& globalFile) {
    const char* file = globalFile.c_str();
    auto put = [file](const char* key, const std::string& value) {
        WritePrivateProfileString("Allocation", key, value.c_str(), file);
    };
    put("AllocOldClear", a.OldClear ? "1" : "0");
    put("AllocNewClear", a.NewClear ? "1" : "0");
    put("AllocNonClear", a.NonClear ? "1" : "0");
    put("AllocEnforceTotalQty", a.EnforceTotalQty ? "1" : "0");
    put("AllocAutoBuyToCvr", a.AutoBuyToCvr ? "1" : "0");
    put("Template", a.Template);
}

} // namespace tvl::monitor
