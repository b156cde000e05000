// Reading and writing of the clock window's settings section.
#include "FrontEnd/Zari/maintenance/clock/ClockSettings.h"

#include "platform/core/Profile.h"

#include <cstdio>

namespace tvl::clock {

namespace {
// Reads the clock's settings from its profile section, with a default for each key it looks up
// here, and writes them back. Flags, numbers and "r g b" colours are converted in both directions,
// while bars, layout and place go through the inherited frame methods. SaveAll starts with
// SaveFrame, so a full save includes the frame's keys.
int Int(const char* key, int def, const std::string& file) { return GetPrivateProfileInt(kClockSection, key, def, file.c_str()); }
void Put(const char* key, int value, const std::string& file)
{
    WritePrivateProfileString(kClockSection, key, std::to_string(value).c_str(), file.c_str());
}
void Put(const char* key, const std::string& value, const std::string& file)
{
    WritePrivateProfileString(kClockSection, key, value.c_str(), file.c_str());
}
} // namespace

bool LocaleUses24Hours(const std::string& timeFormat) { return timeFormat.find('H') != std::string::npos; }

std::uint32_t ParseClockColor(const std::string& text)
{
    unsigned r = 0, g = 0, b = 0;
    // All three numbers are required: "24 24" gives black, not a partly read colour.
    if (std::sscanf(text.c_str(), "%u %u %u", &r, &g, &b) != 3)
        return 0;
    // The mask keeps one channel from spilling into the next; 256 becomes 0.
    return ClockRgb(r & 0xFF, g & 0xFF, b & 0xFF);
}

std::string FormatClockColor(std::uint32_t c)
{
    char text[32];
    // Red sits in the low byte, so 0x00FEB858 is written as "88 184 254", the order
    // ParseClockColor reads.
    std::snprintf(text, sizeof text, "%u %u %u", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return text;
}

void ClockSettings::Load(const std::string& file, bool localeHours24, bool restore)
{
    const char* f = file.c_str();
    digital = Int("Digital", 1, file) != 0;
    showSecs = Int("ShowSecs", 1, file) != 0;
    hours24 = Int("24Hour", localeHours24 ? 1 : 0, file) != 0;
    serverTime = Int("ServerTime", 0, file) != 0;
    backColor = ParseClockColor(GetPrivateProfileString(kClockSection, "SkinBackColor", "24 24 24", f));
    foreColor = ParseClockColor(GetPrivateProfileString(kClockSection, "SkinForeColor", "88 184 254", f));
    fontName = GetPrivateProfileString(kClockSection, "SkinFontName", "Microsoft Sans Serif", f).substr(0, 32);
    fontSize = Int("SkinFontSize", 24, file);
    // The file holds a 0 or 1 flag and memory holds a weight. SaveAll tests for exactly 700, so
    // another weight is saved as not bold.
    fontWeight = Int("SkinFontBold", 0, file) != 0 ? 700 : 400;
    fontItalic = Int("SkinFontItalic", 0, file) != 0;
    LoadFrameKeys(kClockSection, file, restore);
}

void ClockSettings::SaveFrame(const std::string& file) const
{
    SaveBars(kClockSection, file);
    SaveLayoutKeys(kClockSection, file);
    SavePlace(kClockSection, file);
}

void ClockSettings::SaveAll(const std::string& file) const
{
    SaveFrame(file);
    Put("Digital", digital ? 1 : 0, file);
    Put("ShowSecs", showSecs ? 1 : 0, file);
    Put("24Hour", hours24 ? 1 : 0, file);
    Put("ServerTime", serverTime ? 1 : 0, file);
    Put("SkinBackColor", FormatClockColor(backColor), file);
    Put("SkinForeColor", FormatClockColor(foreColor), file);
    Put("SkinFontName", fontName.substr(0, 32), file);
    // The file gets the magnitude: -24 is written as 24.
    Put("SkinFontSize", fontSize < 0 ? -fontSize : fontSize, file);
    Put("SkinFontBold", fontWeight == 700 ? 1 : 0, file);
    Put("SkinFontItalic", fontItalic ? 1 : 0, file);
    DropOldBarKeys(kClockSection, file);
}

} // namespace tvl::clock
