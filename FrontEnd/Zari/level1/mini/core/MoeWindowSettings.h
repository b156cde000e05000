// The "MiniOe-%d" section of a mini order entry window: look, placement, link and snap keys, and
// the order defaults of numbered windows; "MiniOe-0" is the template, written only from
// "MiniOe-1" (and by a window the trader closes).
#pragma once
#include <cstdint>
#include <string>

#include "FrontEnd/Zari/level1/mini/core/MoeOrderModel.h"

struct CMoeColours {
    std::uint32_t Window = 0, Text = 0; // 0xRRGGBB
};

struct CMoeWindowSettings {
    std::string Section = "MiniOe-0";
    int ControlBars[4] = {1, 1, 0, 0};
    bool Commas = false, ToolTips = false;
    CMoeColours Sym{0x181818, 0xE6E6E6}, AcctDest{0x181818, 0xE6E6E6}, Quotes{0x2D2D2D, 0xE6E6E6};
    std::string Symbol;
    int LinkGroup = 0, FocusWnd = 0, Tabstop = 0, Topmost = 0, QuickOeMode = 0;
    int SnapParent = 0, SnapGroup = 0, SnapSide = 0;
    int RqDlgPos[2] = {-1, -1};
    int WindowPosCount = 0;
    int WindowPos[4] = {0, 0, 0, 0};

    bool IsTemplate() const { return Section.find("-0") != std::string::npos; }
};

// The [OES-General] defaults chosen by the flag bits (0x1 QtyToOpen ... 0x10000 SellPricePre).
void ApplyMoeGlobalDefaults(CL1OrderOptions& window, const CL1OrderOptions& global, unsigned flags);

// "%d,%d,%d,%d,%d,%d": red, green, blue of the window colour, then of the text colour. A missing or
// empty text gives black for both; a partial one leaves what it did not reach.
CMoeColours ParseMoeColours(const std::string& text);
std::string FormatMoeColours(const CMoeColours& c);
// DefQuantities: a value without its fourth number keeps the missing quantities and sets QtyIsClose off.
void ParseMoeDefQuantities(const std::string& text, CL1OrderOptions& o);
// DefPrices in the "C" form: " %s, %s, %s,%.6lf,%.6lf"; keywords cut to 15 characters.
std::string FormatMoeDefPrices(const CL1OrderOptions& o);
void ParseMoeDefPrices(const std::string& text, CL1OrderOptions& o);

void LoadMoeSettings(CMoeWindowSettings& s, CMoeOptions& o, const char* file, bool readSection, unsigned flags,
                     const CL1OrderOptions& global);
// Answers whether anything was written (to the template only from "MiniOe-1").
bool WriteMoeSettings(const CMoeWindowSettings& s, const CMoeOptions& o, const char* file, bool toTemplate,
                      bool defaultsOnly, bool hasCaption, bool hasMenu, bool minimisedOrMaximised);
void SaveMoeWindowPos(const CMoeWindowSettings& s, const char* file, bool toTemplate);
