// The "OrderEntry-%d" section of a Level 1 window: every key with its format and default, the
// template rules (number 0 holds no per-window keys), the migration of the old key set, and the
// reset of per-window order defaults from the global ones by a flag word.
#pragma once
#include <array>
#include <string>

#include "FrontEnd/Zari/level1/core/L1OrderOptions.h"

constexpr int kL1QuoteColumns = 26;
constexpr int kL1ListColumns = 27; // the 26 quote columns and a filler

struct CL1WindowSettings {
    std::string Section = "OrderEntry-0";
    bool OpenEx = false, UpdatePrice = false;
    std::array<int, kL1ListColumns> Columns{};
    std::array<int, kL1ListColumns> ColWidths{};
    int LinkGroup = 0, FocusWnd = 0, Tabstop = 0, Topmost = 0, QuickOeMode = 0;
    int SnapParent = 0, SnapGroup = 0, SnapSide = 0;
    bool HasRqDlgPos = false;
    int RqDlgPos[2] = {0, 0};
    std::array<int, 4> ControlBars{1, 1, 0, 1};
    bool ShowQuote = true;
    std::string Symbol;
    int WindowPosCount = 0; // 4 full rectangle, 2 (or 3) only left and top
    int WindowPos[4] = {0, 0, 0, 0};
    bool WindowPosSaved = false;
    CL1OrderOptions Defaults;

    CL1WindowSettings();
    bool IsTemplate() const { return Section.find("-0") != std::string::npos; }
};

// Replaces the window defaults chosen by the flag bits with the global ones.
void ApplyL1ResetFlags(CL1OrderOptions& window, const CL1OrderOptions& global, unsigned flags);

// Reads the section of s.Section from file. Missing keys keep the current values; a malformed
// list keeps the fields that do not parse.
void LoadL1Settings(CL1WindowSettings& s, const char* file, bool readSection, unsigned resetFlags,
                    const CL1OrderOptions& global);

// Writes to the own section, or with toTemplate to "OrderEntry-0" but only from "OrderEntry-1".
// Answers whether anything was written.
bool WriteL1Settings(const CL1WindowSettings& s, const char* file, bool toTemplate, bool onlyDefaults);
// WindowPos into the own section and the template, WindowPosSaved 1 into the own section.
void SaveL1WindowPos(const CL1WindowSettings& s, const char* file);

// The reset flag word of a settings-changed notice: its leading decimal digits, 0 without any.
unsigned ParseL1ResetFlags(const char* text);
// The widths of the nine columns a window without saved widths shows, sharing the list's inner
// width in ninths (W) with small offsets and the remainder on the ninth; they add up to the width.
std::array<int, 9> L1DefaultColumnWidths(int innerWidth);
// The column chooser's result: unchecked columns hidden, checked hidden ones shown at 70.
void ApplyL1ColumnChoice(CL1WindowSettings& s, const bool (&checked)[kL1QuoteColumns]);

// DefPrices in the "C" form whatever the process locale: " %s, %s, %s,%.6lf,%.6lf,%d,%d,%d".
std::string FormatL1DefPrices(const CL1OrderOptions& o);
void ParseL1DefPrices(const std::string& text, CL1OrderOptions& o);
