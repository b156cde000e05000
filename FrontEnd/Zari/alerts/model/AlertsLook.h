// The alerts window's look as its settings file keeps it: the list's colour schemes, colours, grid,
// columns and font, the log pane's and each log dialog's keys, and the frame's own keys. No Qt.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tvl::alerts {

using Colour = std::uint32_t;  // 0x00BBGGRR, as the settings files keep colours
constexpr Colour Rgb(int r, int g, int b) {
    return static_cast<Colour>(r & 0xFF) | static_cast<Colour>(g & 0xFF) << 8 | static_cast<Colour>(b & 0xFF) << 16;
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>(c >> 16 & 0xFF); }

inline constexpr const char* kAlertsSection = "Alerts-0";
inline constexpr const char* kLogDefaultsSection = "AlertLog-0";

// One entry of the scheme list: its name (a resource id), the index stored for it and its colours
// for odd rows, even rows, the grid and the text.
struct AlertScheme {
    int NameId;
    int Index;
    Colour Odd, Even, Grid, Text;
};
inline constexpr int kDefaultScheme = 100;
inline constexpr int kCustomScheme = 10;
// The thirteen entries in list order; the custom entry (last) leaves the colours as they are.
const std::vector<AlertScheme>& AlertSchemes();
// The list position of a stored index; an index of no entry gives the default entry's position.
int SchemePosOfIndex(int index);

// A font as a "SkinFont" key keeps it: face, points, bold, italic and ten further numbers.
struct AlertFont {
    std::string Face;
    int Points = 8;
    bool Bold = false;
    bool Italic = false;
    // Nothing unless the text gives all fourteen fields with a face and a positive size.
    static std::optional<AlertFont> Parse(const std::string& text);
    std::string Text() const;
    bool operator==(const AlertFont&) const = default;
};
std::optional<AlertFont> ReadAlertFont(const std::string& section, const std::string& file);
void WriteAlertFont(const std::string& section, const std::string& file, const AlertFont& font);

struct ScreenRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
// "%d %d %d %d"; nothing unless four numbers are there.
std::optional<ScreenRect> ParseRect(const std::string& text);
std::string RectText(const ScreenRect& r);

// The alert list's keys in "Alerts-0".
struct AlertListLook {
    static constexpr int kColumns = 6;  // five columns and the filler
    static constexpr std::array<int, kColumns> kDefaultWidths = {18, 60, 300, 100, 100, 70};
    int Theme = kDefaultScheme;
    Colour Back = Rgb(12, 12, 12);
    Colour BackTwo = Rgb(24, 24, 24);
    Colour Text = Rgb(230, 230, 230);
    Colour Grid = Rgb(45, 45, 45);
    bool GridLines = true;
    std::array<int, kColumns> Widths = kDefaultWidths;
    std::array<int, kColumns> Order = {0, 1, 2, 3, 4, 5};  // display order; the filler stays last
    void Load(const std::string& file);
    void Save(const std::string& file) const;
};

// The log pane's keys in "Alerts-0".
struct AlertLogLook {
    static constexpr int kColumns = 5;  // time, symbol, message, values and the filler
    // The values ("L 183.3400, C 0.0000") need more than the 100 pixels they once had.
    static constexpr std::array<int, kColumns> kDefaultWidths = {60, 60, 200, 180, 70};
    Colour Back = Rgb(24, 24, 24);
    Colour Text = Rgb(230, 230, 230);
    bool NewAtBottom = false;
    std::array<int, kColumns> Widths = kDefaultWidths;
    std::array<int, kColumns> Order = {0, 1, 2, 3, 4};
    void Load(const std::string& file);
    void Save(const std::string& file) const;
};

// A log dialog's keys in its "AlertLog-%d" section ("AlertLog-0" holds the defaults).
struct AlertLogDlgLook {
    static constexpr int kColumns = 4;  // time, symbol, values and the filler
    // Wide enough for a firing's values within the dialog's first 300 pixels.
    static constexpr std::array<int, kColumns> kDefaultWidths = {60, 60, 170, 70};
    Colour Back = Rgb(24, 24, 24);
    Colour Text = Rgb(230, 230, 230);
    std::optional<ScreenRect> Pos;
    bool Centre = false;  // no place stored, or the defaults section: the dialog opens centred
    std::optional<AlertFont> Font;  // none: the alert list's font
    std::array<int, kColumns> Widths = kDefaultWidths;
    std::array<int, kColumns> Order = {0, 1, 2, 3};
    void Load(const std::string& section, const std::string& file);
    // "AlertID" is written except into the defaults section.
    void Save(const std::string& section, const std::string& file, int alertId) const;
};

// The frame's own keys in "Alerts-0".
struct AlertsFrameKeys {
    std::optional<ScreenRect> WindowPos;
    bool Title = true, Menu = true, Status = false;
    int AlertsSize[2] = {500, 100};
    int LogSize[2] = {500, 200};
    bool Tabstop = false, Topmost = false, SnapParent = false;
    int SnapGroup = 0, SnapSide = 0;
    int LogDlgs = 0;
    std::optional<AlertFont> Font;
    void Load(const std::string& file);
    // Writes the bars, options, font and place (place only when given) and drops the old bar keys.
    void Save(const std::string& file, bool withPlace) const;
};

// The settings dialog's column ticks: an unticked column gets width 0, a ticked one at width 0
// comes back at 70.
void ApplyColumnFlags(int* widths, const bool* shown, int count);

// The "AlertID" of section "AlertLog-n", or -1.
int SavedLogDialogAlert(const std::string& file, int n);
std::string LogDialogSection(int n);

} // namespace tvl::alerts
