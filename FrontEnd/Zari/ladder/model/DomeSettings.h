// CDomeSettings: the keys of a ladder window's "Dome-%d" section, declared once in a field table
// that both the reader and the writer walk, with the template rules of section "Dome-0".
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/ladder/model/DomeFont.h"
#include "FrontEnd/Zari/ladder/model/DomeLayout.h"

namespace tvl::ladder {

struct HotkeyButton {
    int command = 0;  // 0: no button
    long colour1 = 0, colour2 = 0;
};

struct CDomeSettings {
    DomeColours colours;
    int theme = kDefaultTheme;
    DomeSchemes schemes = DefaultSchemes();
    std::array<bool, 5> bboHilite{};  // ask size, ask, last, bid, bid size
    bool oeBar = true, posBar = true, tradeSound = false, brokerCode = false, brokerName = false;
    bool showHeader = false, showScroll = false, showGrid = false;
    int autosizeCols = 1;
    std::string tradeWavFile;
    std::array<int, 6> presets{100, 50, 20, 10, 5, 1};
    int selectedPreset = 5;
    std::array<HotkeyButton, 24> hotkeys{};  // twelve are read and written
    std::vector<DomeColumn> columns = DefaultLadderColumns();
    // BidWidths and AskWidths: the book grids' five column widths in their fixed order (BidCols and
    // AskCols name that order); the grids' own widths until a section holds them.
    std::array<int, kBookKinds> bidWidths = kBookDefaultWidths, askWidths = kBookDefaultWidths;
    // SkinFont: the grids' font; none (or a text that does not parse) leaves the application's.
    std::optional<DomeFont> font;
    // DefQty: 0 leaves the quantity to the preset or the position; -1 (not read) keeps the window's.
    int defQty = -1;
    // The window keys: read from numbered sections only, written to every section but "Dome-0".
    int linkGroup = 0, snapGroup = 0, snapSide = 0;
    bool focusWnd = false, tabstop = false, topmost = false, snapParent = false;

    // Reads the section (a missing key keeps its default).
    void Load(const std::string& section, const std::string& file);
    // Writes the section; toTemplate writes "Dome-0" and only from the window of "Dome-1".
    // Returns false when nothing was written.
    bool Save(const std::string& section, const std::string& file, bool toTemplate) const;

    // "10,20,30,40,50,2,60": presets 1-5, the selected index, preset 6.
    bool ParseQtyButtons(const std::string& text);
    std::string QtyButtonsText() const;
    // "~%d,%ld,%ld," per button; hotkey ids above 32767 survive.
    void ParseHkButtons(const std::string& text);
    std::string HkButtonsText() const;
};

bool IsTemplateSection(const std::string& section);

} // namespace tvl::ladder
