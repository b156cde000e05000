// Reading and writing of a utility window's frame keys.
#include "FrontEnd/Zari/utilityframe/FrameKeys.h"

#include "platform/core/Profile.h"

#include <cstdio>

namespace tvl::maintenance {

namespace {
// Moves a window's frame state between a FrameKeys struct and one section of a settings file.
// Loading prefers the combined bar key and falls back to the older single keys; the save methods
// each write their own group, so a caller can store the bars, the place or the layout separately.
// The old bar keys must be dropped after the combined key is written, since until then they hold
// the bar state.
int Int(const std::string& section, const char* key, int def, const std::string& file) {
    return GetPrivateProfileInt(section.c_str(), key, def, file.c_str());
}
void Put(const std::string& section, const char* key, const std::string& value, const std::string& file) {
    WritePrivateProfileString(section.c_str(), key, value.c_str(), file.c_str());
}
} // namespace

void FrameKeys::LoadFrameKeys(const std::string& section, const std::string& file, bool layoutKeys) {
    const std::string bars = GetPrivateProfileString(section.c_str(), "ControlBars", "", file.c_str());
    // Presets for numbers missing from a short key: "0" alone turns the title off and leaves the
    // menu on and the status bar off. The third number is read to reach the fourth and is not
    // used.
    int v[4] = {1, 1, 0, 0};
    if (!bars.empty() && std::sscanf(bars.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]) >= 1) {
        title = v[0] != 0, menu = v[1] != 0, status = v[3] != 0;
    } else {
        title = Int(section, "ShowTitle", 1, file) != 0;
        menu = Int(section, "ShowMenu", 1, file) != 0;
        status = Int(section, "ShowStatus", 0, file) != 0;
    }
    // Cleared first, so a key that is missing, incomplete or without a positive width and height
    // leaves no place rather than the previous one.
    windowPos.reset();
    FrameRect r;
    if (std::sscanf(GetPrivateProfileString(section.c_str(), "WindowPos", "", file.c_str()).c_str(), "%d %d %d %d",
                    &r.left, &r.top, &r.right, &r.bottom) == 4 &&
        r.right > r.left && r.bottom > r.top)
        windowPos = r;
    if (layoutKeys) {
        topmost = Int(section, "Topmost", 0, file);
        tabstop = Int(section, "Tabstop", 0, file);
        snapParent = Int(section, "SnapParent", 0, file);
        snapGroup = Int(section, "SnapGroup", 0, file);
        snapSide = Int(section, "SnapSide", 0, file);
    }
}

void FrameKeys::SaveBars(const std::string& section, const std::string& file) const {
    char bars[32];
    std::snprintf(bars, sizeof bars, "%d,%d,0,%d", title ? 1 : 0, menu ? 1 : 0, status ? 1 : 0);
    Put(section, "ControlBars", bars, file);
}

void FrameKeys::SaveLayoutKeys(const std::string& section, const std::string& file) const {
    Put(section, "Topmost", std::to_string(topmost), file);
    Put(section, "Tabstop", std::to_string(tabstop), file);
    Put(section, "SnapParent", std::to_string(snapParent), file);
    Put(section, "SnapGroup", std::to_string(snapGroup), file);
    Put(section, "SnapSide", std::to_string(snapSide), file);
}

void FrameKeys::SavePlace(const std::string& section, const std::string& file) const {
    if (!windowPos)
        return;
    char pos[64];
    std::snprintf(pos, sizeof pos, "%d %d %d %d", windowPos->left, windowPos->top, windowPos->right, windowPos->bottom);
    Put(section, "WindowPos", pos, file);
}

void FrameKeys::DropOldBarKeys(const std::string& section, const std::string& file) {
    // A null value deletes the key. ShowTool goes too, although loading does not read it.
    for (const char* old : {"ShowTitle", "ShowMenu", "ShowTool", "ShowStatus"})
        WritePrivateProfileString(section.c_str(), old, nullptr, file.c_str());
}

} // namespace tvl::maintenance
