// The ladder settings dialog's rules: themes and schemes, quantities, OK checks, columns and the
// sound folder, kept apart from the widgets so they are tested on values.
#include "FrontEnd/Zari/ladder/model/DomeSettingsRules.h"

#include <cctype>
#include <cstdlib>

namespace tvl::ladder {

// Backs the settings dialog with functions on plain values: theme numbers to list rows and
// schemes, text to quantities, checks, column lists and the sound folder. Resource texts and
// folder tests come in as callbacks, so nothing here touches a widget or the disk directly. Theme
// numbers outside 0 to 10 are treated as 4, the same number an unknown list text gives. Row 1 is
// the answer when the list has no entry for the theme.
int ThemeListIndex(int theme) {
    if (theme < 0 || theme > 10)
        theme = 4;
    for (std::size_t i = 0; i < kThemeList.size(); ++i)
        if (kThemeList[i].theme == theme)
            return static_cast<int>(i);
    return 1;
}

int ThemeOfListText(const std::string& text, const std::function<std::string(int)>& load) {
    // Entries are compared by their loaded text, so if two texts were equal the first in list
    // order would win.
    for (const ThemeEntry& e : kThemeList)
        if (load(e.textId) == text)
            return e.theme;
    return 4;
}

// The pointer leads into s, so edits through it change the caller's schemes and it must not
// outlive them. The fixed theme has no scheme and gives null, which callers must test; a number
// without a case gives soft.
ColourScheme* SchemeOfTheme(DomeSchemes& s, int theme) {
    switch (theme) {
    case 0: return &s.custom;
    case 1: return &s.classic;
    case 2: return &s.dark;
    case 5: return &s.fog;
    case 6: return &s.ocean;
    case 7: return &s.gold;
    case 8: return &s.copper;
    case 9: return &s.lava;
    case 10: return &s.storm;
    case kFixedTheme: return nullptr;
    default: return &s.soft;
    }
}

ColourScheme SchemeDefaults(int theme) {
    DomeSchemes d = DefaultSchemes();
    if (theme == 0) {
        // The custom theme starts from the soft colours with slot 6, the text colour, set to 0,
        // which is black.
        ColourScheme c = d.soft;
        c[6] = 0;
        return c;
    }
    ColourScheme* s = SchemeOfTheme(d, theme);
    // The scheme is copied out because s points into the local d, which ends with this call.
    return s != nullptr ? *s : ColourScheme{};
}

std::string SoundFileName(const std::string& path) {
    // Both separators count, so "snd\a.wav" and "snd/a.wav" give "a.wav"; a path that ends in a
    // separator gives an empty name.
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

int DefaultQuantityFromText(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    const std::string t = text.substr(b, e - b);
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    // When strtol consumes nothing the result is 0, but leading digits count: "12abc" gives 12 and
    // "abc" gives 0.
    return end == t.c_str() ? 0 : static_cast<int>(v);
}

std::optional<SettingsFailure> CheckLadderSettings(const std::array<int, 6>& presets, bool tradeSound,
                                                   const std::string& soundFile) {
    // Zero passes and only negatives fail; the first bad preset is reported with its own edit box.
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (presets[i] < 0)
            return SettingsFailure{4661, 4662, kPresetEditIds[i]};
    if (tradeSound && soundFile.empty())
        return SettingsFailure{4663, 3623, 1068};
    return std::nullopt;
}

std::vector<DomeColumn> ColumnsFromList(const std::vector<ColumnEntry>& entries, const std::vector<DomeColumn>& current) {
    std::vector<DomeColumn> out;
    for (const ColumnEntry& e : entries) {
        int width = 0;
        if (e.checked) {
            const int at = ColumnOfKind(current, e.kind);
            // A checked column keeps its positive width; one that was hidden at width 0 or is new
            // gets 50. Unchecked columns stay in the list at width 0, so their place in the order
            // survives.
            width = at >= 0 && current[static_cast<std::size_t>(at)].width > 0 ? current[static_cast<std::size_t>(at)].width : 50;
        }
        out.push_back({e.kind, width});
    }
    return out;
}

bool IsForcedColumnText(const std::string& text, const std::function<std::string(int)>& load) {
    return text == load(2836) || text == load(2837) || text == load(2781);
}

std::string SoundStartFolder(const std::string& dataDirs, const std::string& home,
                             const std::function<bool(const std::string&)>& isDir) {
    // An empty list takes the XDG default data folders, searched from left to right.
    const std::string dirs = dataDirs.empty() ? std::string("/usr/local/share:/usr/share") : dataDirs;
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t colon = dirs.find(':', start);
        std::string d = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (!d.empty()) {
            // One trailing slash is dropped, so "/usr/share/" and "/usr/share" both lead to
            // "/usr/share/sounds".
            if (d.back() == '/')
                d.pop_back();
            const std::string sounds = d + "/sounds";
            if (isDir(sounds))
                return sounds;
        }
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return home;
}

} // namespace tvl::ladder
