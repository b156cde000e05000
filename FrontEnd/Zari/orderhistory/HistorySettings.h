// The order history windows' shared settings section ("OrderHistory-0"), free of Qt: theme, sort
// direction, column widths, origin columns, bars, font and window place, read and written as the
// windows keep them (the older single bar keys give way to ControlBars).
#pragma once
#include <optional>
#include <string>

namespace tvl::orderhistory {

constexpr const char* kSection = "OrderHistory-0";

struct HistoryBars {
    bool title = true, menu = false, status = false;
};

struct HistoryRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Where the log windows differ in their section.
struct LogSection {
    std::string name = kSection;
    const char* sortKey = "Sort"; // "AllSort" in the activity and notification logs
    int timeWidth = 120;          // default width of the time column
    bool layoutKeys = false;      // Topmost, Tabstop and the snap keys (activity and notification logs)
    bool menuDefault = false;     // the menu bar without ControlBars or ShowMenu
};
LogSection ActLogSection(bool notification);

struct HistorySettings {
    LogSection section;
    int theme = 0;     // 1 light, any other value dark
    int sortKey = 1;   // 1 newest first
    int timeWidth = 120, msgWidth = 400, stationWidth = 70, hostWidth = 70, ipWidth = 70;
    bool originColumns = false; // shown (only where allowed)
    HistoryBars bars;
    std::string font;  // the SkinFont text, empty for the default list font
    std::optional<HistoryRect> windowPos;
    // Read only when opened by a layout restore; written always (where the section keeps them).
    int topmost = 0, tabstop = 0, snapParent = 0, snapGroup = 0, snapSide = 0;

    void LoadLayoutKeys(const std::string& file);

    // originAllowed: station type 'S' or the origin feature bit; otherwise OrigCols is never read.
    void Load(const std::string& file, bool originAllowed);
    // The widths of the origin columns and OrigCols are written only where allowed and (widths) shown.
    void Save(const std::string& file, bool originAllowed) const;
};

} // namespace tvl::orderhistory
