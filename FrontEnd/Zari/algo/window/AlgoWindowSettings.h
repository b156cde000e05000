// The "AlgoOE-%d" section of an algo order window: bars, columns, order defaults, link and snap keys
// and place; "AlgoOE-0" is the template of new windows and is never written from "AlgoOE-1".
#pragma once
#include <array>
#include <string>

struct CAlgoDefaults {
    std::string Dest, Strategy, Price, Acct, Tif;
    int Qty = 0;
};

struct CAlgoControlBars {
    bool Caption = true, Menu = true, HotkeyBar = false, DeskLink = false;
};

struct CAlgoWindowSettings {
    static constexpr int kColumns = 27;   // column ids 0-26; 26 of them are stored
    static constexpr int kStored = 26;
    std::string Section = "AlgoOE-0";
    CAlgoControlBars Bars;
    bool ShowQuote = true;
    std::array<int, kColumns> Order{}, Widths{};
    int OrderCount = 0, WidthCount = 0;
    CAlgoDefaults Defaults;
    std::string Symbol;
    int LinkGroup = 0, FocusWnd = 0, Tabstop = 0, Topmost = 0, SnapParent = 0, SnapGroup = 0, SnapSide = 0;
    bool WindowPosSaved = false;
    int WindowPosCount = 0;
    std::array<int, 4> WindowPos{};

    bool IsTemplate() const { return Section == "AlgoOE-0"; }
};

std::string AlgoSectionName(int number);
// "%d,%d,%d,%d,%d": caption, menu, hotkey bar, unused, desk link; missing values are 0. A window
// always starts without its desk link, whatever the text says.
CAlgoControlBars ParseAlgoControlBars(const std::string& text);
std::string FormatAlgoControlBars(const CAlgoControlBars& bars, bool deskBarShown);
// Up to 27 integers separated by commas; answers how many were read.
int ParseAlgoIntList(const std::string& text, std::array<int, CAlgoWindowSettings::kColumns>& into);
// A short or missing column order takes the natural order from where it ends (entries n to 25).
void PadAlgoColumnOrder(std::array<int, CAlgoWindowSettings::kColumns>& order, int count);
std::string FormatAlgoIntList(const std::array<int, CAlgoWindowSettings::kColumns>& values);

// Reads the section; link and snap keys only from a numbered window's own section.
void LoadAlgoSettings(CAlgoWindowSettings& s, const char* file, bool full);
// The section a save goes to: none in change-order mode, none when a template save comes from
// "AlgoOE-1"; else the template or the own section.
std::string AlgoWriteTarget(const std::string& ownSection, bool toTemplate, bool changeOrderMode);
// Writes the defaults, bars, symbol and columns (and link keys outside the template) to the target.
void WriteAlgoSettings(const CAlgoWindowSettings& s, const std::string& target, const char* file, bool deskBarShown);
// "WindowPos" to the own section and the template (not from "AlgoOE-1"), "WindowPosSaved" to the own.
void WriteAlgoWindowPos(const std::string& ownSection, const char* file, int left, int top, int right, int bottom);

// The caption: "[sym-acct] desc" with SymOnLeft, else "desc [sym-acct]", and " - (n)" for a link group.
std::string BuildAlgoCaption(const std::string& symbol, const std::string& description, const std::string& acct,
                             bool acctInTitle, bool symOnLeft, int linkGroup);
