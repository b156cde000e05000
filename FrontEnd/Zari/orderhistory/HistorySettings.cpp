// Reading and writing of the order history's settings section.
#include "FrontEnd/Zari/orderhistory/HistorySettings.h"

#include "platform/core/Profile.h"

#include <cstdio>

namespace tvl::orderhistory {

namespace {

int Width(const std::string& file, const char* key, int def)
{
    const int w = GetPrivateProfileInt(kSection, key, def, file.c_str());
    return w > 0 ? w : def;
}

void WriteInt(const std::string& file, const char* key, int value)
{
    WritePrivateProfileString(kSection, key, std::to_string(value).c_str(), file.c_str());
}

} // namespace

void HistorySettings::Load(const std::string& file, bool originAllowed)
{
    const char* f = file.c_str();
    theme = GetPrivateProfileInt(kSection, "SkinTheme", 0, f);
    sortKey = GetPrivateProfileInt(kSection, "Sort", 1, f);
    timeWidth = Width(file, "TimeWidth", 120);
    msgWidth = Width(file, "MsgWidth", 400);
    stationWidth = Width(file, "StationWidth", 70);
    hostWidth = Width(file, "HostWidth", 70);
    ipWidth = Width(file, "IpWidth", 70);
    originColumns = originAllowed && GetPrivateProfileInt(kSection, "OrigCols", 0, f) != 0;
    const std::string bar = GetPrivateProfileString(kSection, "ControlBars", "", f);
    int v[4] = {1, 0, 0, 0};
    if (!bar.empty() && std::sscanf(bar.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]) >= 1) {
        bars = {v[0] != 0, v[1] != 0, v[3] != 0};
    } else {
        bars.title = GetPrivateProfileInt(kSection, "ShowTitle", 1, f) != 0;
        bars.menu = GetPrivateProfileInt(kSection, "ShowMenu", 0, f) != 0;
        bars.status = GetPrivateProfileInt(kSection, "ShowStatus", 0, f) != 0;
    }
    font = GetPrivateProfileString(kSection, "SkinFont", "", f);
    windowPos.reset();
    HistoryRect r;
    const std::string pos = GetPrivateProfileString(kSection, "WindowPos", "", f);
    if (std::sscanf(pos.c_str(), "%d %d %d %d", &r.left, &r.top, &r.right, &r.bottom) == 4)
        windowPos = r;
}

void HistorySettings::Save(const std::string& file, bool originAllowed) const
{
    const char* f = file.c_str();
    char bar[64];
    std::snprintf(bar, sizeof bar, "%d,%d,0,%d", bars.title ? 1 : 0, bars.menu ? 1 : 0, bars.status ? 1 : 0);
    WritePrivateProfileString(kSection, "ControlBars", bar, f);
    WriteInt(file, "SkinTheme", theme);
    WriteInt(file, "Sort", sortKey);
    if (windowPos) {
        char pos[64];
        std::snprintf(pos, sizeof pos, "%d %d %d %d", windowPos->left, windowPos->top, windowPos->right,
                      windowPos->bottom);
        WritePrivateProfileString(kSection, "WindowPos", pos, f);
    }
    WriteInt(file, "TimeWidth", timeWidth);
    WriteInt(file, "MsgWidth", msgWidth);
    if (originAllowed) {
        if (originColumns) {
            WriteInt(file, "StationWidth", stationWidth);
            WriteInt(file, "HostWidth", hostWidth);
            WriteInt(file, "IpWidth", ipWidth);
        }
        WriteInt(file, "OrigCols", originColumns ? 1 : 0);
    }
    if (!font.empty())
        WritePrivateProfileString(kSection, "SkinFont", font.c_str(), f);
    for (const char* old : {"ShowTitle", "ShowMenu", "ShowTool", "ShowStatus"})
        WritePrivateProfileString(kSection, old, nullptr, f);
}

} // namespace tvl::orderhistory
