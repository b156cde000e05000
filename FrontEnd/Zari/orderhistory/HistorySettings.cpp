// Reading and writing of the order history's settings section.
#include "FrontEnd/Zari/orderhistory/HistorySettings.h"

#include "platform/core/Profile.h"

#include <cstdio>

namespace tvl::orderhistory {

namespace {

// Reads and writes a log window's settings as keys of one section in a profile file. The section
// name, the name of the sort key and some defaults come from the LogSection member, so that must
// be set before any load or save. Load takes the bars from ControlBars or else from the older
// single keys, which Save deletes once it has written ControlBars. The layout keys are read by a
// separate call, but Save writes them whenever the section keeps them.
int Width(const char* sec, const std::string& file, const char* key, int def)
{
    // The default stands in for a stored 0 or negative width as well as for a missing key:
    // TimeWidth=0 loads as 120 in the order history and as 70 in the activity log.
    const int w = GetPrivateProfileInt(sec, key, def, file.c_str());
    return w > 0 ? w : def;
}

void WriteInt(const char* sec, const std::string& file, const char* key, int value)
{
    WritePrivateProfileString(sec, key, std::to_string(value).c_str(), file.c_str());
}

} // namespace

LogSection ActLogSection(bool notification)
{
    // Starts from the order history's values and replaces those that differ, so a field added to
    // LogSection takes its default here unless it is set below.
    LogSection s;
    s.name = notification ? "NotifLog-0" : "ActivityLog-0";
    s.sortKey = "AllSort";
    s.timeWidth = 70;
    s.layoutKeys = true;
    s.menuDefault = true;
    return s;
}

void HistorySettings::LoadLayoutKeys(const std::string& file)
{
    const char* sec = section.name.c_str();
    const char* f = file.c_str();
    topmost = GetPrivateProfileInt(sec, "Topmost", 0, f);
    tabstop = GetPrivateProfileInt(sec, "Tabstop", 0, f);
    snapParent = GetPrivateProfileInt(sec, "SnapParent", 0, f);
    snapGroup = GetPrivateProfileInt(sec, "SnapGroup", 0, f);
    snapSide = GetPrivateProfileInt(sec, "SnapSide", 0, f);
}

void HistorySettings::Load(const std::string& file, bool originAllowed)
{
    const char* sec = section.name.c_str();
    const char* f = file.c_str();
    theme = GetPrivateProfileInt(sec, "SkinTheme", 0, f);
    sortKey = GetPrivateProfileInt(sec, section.sortKey, 1, f);
    timeWidth = Width(sec, file, "TimeWidth", section.timeWidth);
    msgWidth = Width(sec, file, "MsgWidth", 400);
    stationWidth = Width(sec, file, "StationWidth", 70);
    hostWidth = Width(sec, file, "HostWidth", 70);
    ipWidth = Width(sec, file, "IpWidth", 70);
    originColumns = originAllowed && GetPrivateProfileInt(sec, "OrigCols", 0, f) != 0;
    const std::string bar = GetPrivateProfileString(sec, "ControlBars", "", f);
    // These values stand for numbers the text lacks: "1,1" gives title and menu on and status off.
    // One readable number is enough for the older keys to be ignored.
    int v[4] = {1, 0, 0, 0};
    if (!bar.empty() && std::sscanf(bar.c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]) >= 1) {
        // The third number is read but not used, and Save writes it as 0; the status bar is the
        // fourth. "1,0,1,1" means title on, menu off, status on.
        bars = {v[0] != 0, v[1] != 0, v[3] != 0};
    } else {
        bars.title = GetPrivateProfileInt(sec, "ShowTitle", 1, f) != 0;
        bars.menu = GetPrivateProfileInt(sec, "ShowMenu", section.menuDefault ? 1 : 0, f) != 0;
        bars.status = GetPrivateProfileInt(sec, "ShowStatus", 0, f) != 0;
    }
    font = GetPrivateProfileString(sec, "SkinFont", "", f);
    // Cleared first, so that loading again from a file without a usable position does not keep the
    // earlier one.
    windowPos.reset();
    HistoryRect r;
    const std::string pos = GetPrivateProfileString(sec, "WindowPos", "", f);
    // All four numbers are needed: "10 20 300 400" is taken, while "10 20 300" leaves the position
    // empty.
    if (std::sscanf(pos.c_str(), "%d %d %d %d", &r.left, &r.top, &r.right, &r.bottom) == 4)
        windowPos = r;
}

void HistorySettings::Save(const std::string& file, bool originAllowed) const
{
    const char* sec = section.name.c_str();
    const char* f = file.c_str();
    char bar[64];
    std::snprintf(bar, sizeof bar, "%d,%d,0,%d", bars.title ? 1 : 0, bars.menu ? 1 : 0, bars.status ? 1 : 0);
    WritePrivateProfileString(sec, "ControlBars", bar, f);
    WriteInt(sec, file, "SkinTheme", theme);
    WriteInt(sec, file, section.sortKey, sortKey);
    if (section.layoutKeys) {
        WriteInt(sec, file, "Topmost", topmost);
        WriteInt(sec, file, "Tabstop", tabstop);
        WriteInt(sec, file, "SnapParent", snapParent);
        WriteInt(sec, file, "SnapGroup", snapGroup);
        WriteInt(sec, file, "SnapSide", snapSide);
    }
    // Without a position nothing is written and a WindowPos already in the file stays.
    if (windowPos) {
        // Four 32-bit numbers of at most 11 characters, three spaces and the ending zero need 48,
        // so the text is not cut.
        char pos[64];
        std::snprintf(pos, sizeof pos, "%d %d %d %d", windowPos->left, windowPos->top, windowPos->right,
                      windowPos->bottom);
        WritePrivateProfileString(sec, "WindowPos", pos, f);
    }
    WriteInt(sec, file, "TimeWidth", timeWidth);
    WriteInt(sec, file, "MsgWidth", msgWidth);
    if (originAllowed) {
        // While the origin columns are hidden their stored widths are left alone, but OrigCols is
        // still written as 0.
        if (originColumns) {
            WriteInt(sec, file, "StationWidth", stationWidth);
            WriteInt(sec, file, "HostWidth", hostWidth);
            WriteInt(sec, file, "IpWidth", ipWidth);
        }
        WriteInt(sec, file, "OrigCols", originColumns ? 1 : 0);
    }
    if (!font.empty())
        WritePrivateProfileString(sec, "SkinFont", font.c_str(), f);
    // A null value deletes the key. ShowTool goes too, although Load does not read it.
    for (const char* old : {"ShowTitle", "ShowMenu", "ShowTool", "ShowStatus"})
        WritePrivateProfileString(sec, old, nullptr, f);
}

} // namespace tvl::orderhistory
