// The settings of one options risk window in section "OptionsRisk-%d" ("-0" is the template):
// the keys it shares with the position window, its 13-column arrays, and the template pass.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::positions {

struct OrWindowSettings {
    int SkinTheme = 100;
    // First, second, grid, text, positive, negative, long, short and totals colours (red in the
    // low byte), as the position window keeps them; the list font as the settings store's text.
    std::array<std::uint32_t, 9> Colours{};
    std::string SkinFont;
    bool SkinGridLines = true;
    int DoubleClkAct = 1;
    int SortInterval = -1;
    bool ColorRow = false;
    int ColorRowBy = 0;
    bool IncHidden = false, RestoreFilter = false, TotalStatus = true, OrderConfirm = true, ColDblClk = false;
    int TotalRowPos = -1;
    // Display order (list position -> column id) and widths by column id of the 13 data columns.
    std::array<int, 13> Order{};
    std::array<int, 13> Widths{};
    std::vector<int> TotalCols{2, 3, 4, 5, 6, 9, 10};
    // The frame's keys, kept in numbered sections only (never in the template).
    int LinkGroup = 0;
    bool Tabstop = false, Topmost = false, SnapParent = false;
    int SnapGroup = 0, SnapSide = 0;
    std::string StartupFilter, LastFilter, WindowPos, ControlBars;
    OrWindowSettings();
};

std::string OrSection(int instance);
// Reads the section; a missing key keeps its default, missing TraderCols values their own index.
void LoadOrSettings(OrWindowSettings& s, const std::string& section, const std::string& file);
// Writes the section (and deletes the obsolete keys); toTemplate writes only for "OptionsRisk-1",
// into "OptionsRisk-0". filterFile is kept as StartupFilter while RestoreFilter is on. False when
// nothing was written.
bool SaveOrSettings(const OrWindowSettings& s, const std::string& section, bool toTemplate, const std::string& file,
                    const std::string& filterFile);

} // namespace tvl::positions
