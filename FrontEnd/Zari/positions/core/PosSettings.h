// The settings of one position summary window in section "PositionSummary-%d" ("-0" is the
// template for new windows): keys, formats and defaults, the column arrays, the "-0" rules, the
// template pass of window 1, the removed keys, and the allocation keys of the global file.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace tvl::positions {

// Red in the low byte, green, blue.
using Colour = std::uint32_t;
constexpr Colour MakeColour(int r, int g, int b) {
    return static_cast<Colour>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
// "%d %d %d".
std::string ColourText(Colour c);
// A colour text; an empty text gives black, an unreadable one black too.
Colour ParseColour(const std::string& text);

// The frame's values kept in the same section.
struct PsFrameValues {
    int LinkGroup = 0;
    bool Tabstop = false, Topmost = false, SnapParent = false;
    int SnapGroup = 0, SnapSide = 0;
    bool Title = true, Menu = true, Status = true;
    bool Minimised = false, Maximised = false;
    std::string WindowPos;  // "%d %d %d %d"; empty: not written
};

// The allocation settings of the settings store, written to "Allocation" of the global file.
struct PsAllocationValues {
    bool OldClear = false, EnforceTotalQty = false, NewClear = false, NonClear = false, AutoBuyToCvr = false;
    std::string Template;
};

struct PsSettings {
    int SkinTheme = 100;
    // First, second, grid, text, positive, negative, long, short, totals.
    std::array<Colour, 9> Colours = DefaultColours();
    bool SkinGridLines = true;
    int DoubleClkAct = 1;
    int SortInterval = -1;
    bool ColorRow = false;
    int ColorRowBy = 0;
    bool PosOnly = false, IncHidden = false, RestoreFilter = false, TotalStatus = true, OrderConfirm = true;
    bool ColDblClk = false, ExpAbs = false;
    int TotalRowPos = -1;
    std::string SkinFont;  // the settings store's font text; empty: the default list font
    // Column ids in display order (entries 0..90; 90 is the filler), widths by id, totalled ids
    // (-1 ends the list). 92 entries each, -1 where unset.
    std::array<int, 92> Order{}, Widths{}, TotalCols{};
    int OeDlgX = -1, OeDlgY = -1, RqDlgX = -1, RqDlgY = -1;
    std::string StartupFilter, LastFilter;

    PsSettings();
    static std::array<Colour, 9> DefaultColours();
    enum ColourRole { First, Second, Grid, Text, Positive, Negative, Long, Short, Total };
    Colour Get(ColourRole role) const { return Colours[role]; }
};

std::string PsSection(int instance);
// The names of the 29 keys that older versions kept in the section; every save removes them.
const std::array<const char*, 29>& ObsoletePsKeys();
// The nine colour keys in the order of PsSettings::Colours.
const std::array<const char*, 9>& PsColourKeys();

// Reads the window's section (the frame values too, unless it is the template).
void LoadPsSettings(PsSettings& s, PsFrameValues& frame, const std::string& section, const std::string& file);
// Writes the window's settings into section; toTemplate writes only for "PositionSummary-1",
// then into "PositionSummary-0". False when nothing was written. filterFile: the column filter's
// file, stored as StartupFilter while RestoreFilter is on. alloc: the settings store's allocation
// values, written to globalFile; null writes none (so values the window never read are not reset).
bool SavePsSettings(const PsSettings& s, const PsFrameValues& frame, const std::string& section, bool toTemplate,
                    const std::string& file, const std::string& filterFile, const PsAllocationValues* alloc,
                    const std::string& globalFile);

// The blank-separated integer lists of TraderCols, TraderWidths and TotalCols (at most 511
// characters and 92 values are read). Returns the count read.
int ReadIntList(const std::string& text, int* values, int max);
std::string WriteIntList(const int* values, int count, bool skipNegative);

} // namespace tvl::positions
