// The rules of the ladder settings dialog on plain values: the theme list and its schemes, the
// default quantity text, the checks made on OK, the column list's result and the folder the
// sound-file choice starts in.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/ladder/model/DomeLayout.h"

namespace tvl::ladder {

// The theme list in its order: text id and theme number.
struct ThemeEntry {
    int textId;
    int theme;
};
inline constexpr std::array<ThemeEntry, 11> kThemeList{{{3488, 1}, {3489, 4}, {3490, 2}, {3491, 3}, {3492, 6}, {2685, 10},
                                                        {3493, 5}, {3494, 8}, {3495, 7}, {2689, 9}, {2692, 0}}};
// The fixed scheme has no colours to edit.
inline constexpr int kFixedTheme = 3;
// The list index of a theme number; a number outside 0-10 selects theme 4.
int ThemeListIndex(int theme);
// The theme number of a list text; a text that matches none gives 4.
int ThemeOfListText(const std::string& text, const std::function<std::string(int)>& load);
// The stored colours of a theme's scheme (none for the fixed scheme), and its defaults (the
// custom scheme takes the soft defaults with a black text).
ColourScheme* SchemeOfTheme(DomeSchemes& schemes, int theme);
ColourScheme SchemeDefaults(int theme);

// The part of a sound file path after its last separator.
std::string SoundFileName(const std::string& path);
// The default quantity box's text as a number; a text that is no number gives 0.
int DefaultQuantityFromText(const std::string& text);

inline constexpr std::array<int, 6> kPresetEditIds{1236, 1237, 1239, 1240, 1241, 1242};
struct SettingsFailure {
    int textId;
    int captionId;
    int controlId;
};
// The OK checks in order: a negative preset (4661), then the trade sound without a file (4663).
std::optional<SettingsFailure> CheckLadderSettings(const std::array<int, 6>& presets, bool tradeSound,
                                                   const std::string& soundFile);

// One entry of the column list, in the order the trader left them.
struct ColumnEntry {
    int kind;
    bool checked;
};
// The new columns: an unchecked entry gets width 0, a checked one its current width, or 50 when
// that is 0 or less.
std::vector<DomeColumn> ColumnsFromList(const std::vector<ColumnEntry>& entries, const std::vector<DomeColumn>& current);
// The columns that cannot be switched off (heading texts 2836, 2837 and the price heading 2781).
bool IsForcedColumnText(const std::string& text, const std::function<std::string(int)>& load);

// The folder the sound-file choice opens in: the first "sounds" folder of the data directories
// (a colon-separated list, the system's default when empty) that exists, else home.
std::string SoundStartFolder(const std::string& dataDirs, const std::string& home,
                             const std::function<bool(const std::string&)>& isDir);

} // namespace tvl::ladder
