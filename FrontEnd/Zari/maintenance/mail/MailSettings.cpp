// Reading and writing of the messenger's settings section.
#include "FrontEnd/Zari/maintenance/mail/MailSettings.h"

#include "platform/core/Profile.h"

#include <cstdio>

namespace tvl::mail {

namespace {
int Int(const char* key, int def, const std::string& f) { return GetPrivateProfileInt(kMailSection, key, def, f.c_str()); }
std::string Text(const char* key, const char* def, const std::string& f)
{
    return GetPrivateProfileString(kMailSection, key, def, f.c_str());
}
void Put(const char* key, const std::string& value, const std::string& f)
{
    WritePrivateProfileString(kMailSection, key, value.c_str(), f.c_str());
}
void Put(const char* key, int value, const std::string& f) { Put(key, std::to_string(value), f); }
// Reads "r g b" in decimal. A text without three numbers gives 0, which is black, and not def. The
// masks keep each part within its byte, so 300 becomes 44.
std::uint32_t Colour(const char* key, const char* def, const std::string& f)
{
    unsigned r = 0, g = 0, b = 0;
    if (std::sscanf(Text(key, def, f).c_str(), "%u %u %u", &r, &g, &b) != 3)
        return 0;
    return MailRgb(r & 0xFF, g & 0xFF, b & 0xFF);
}
// The reverse of Colour: red sits in the low byte, so MailRgb(88, 184, 254) is written as "88 184
// 254". Three parts of at most 255 need 12 bytes with the terminator, well within the buffer.
std::string ColourText(std::uint32_t c)
{
    char t[32];
    std::snprintf(t, sizeof t, "%u %u %u", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return t;
}
// Both numbers must be present and positive, otherwise the pair is dropped as a whole: "300 0"
// gives 200 by 150, the initial values of MailSize.
MailSize Size(const char* key, const std::string& f)
{
    MailSize s;
    int w = 0, h = 0;
    if (std::sscanf(Text(key, "200 150", f).c_str(), "%d %d", &w, &h) == 2 && w > 0 && h > 0)
        s = {w, h};
    return s;
}
} // namespace

// The defaults come from the member initialisers of a fresh object. Load repeats the same values
// as its fallbacks, so a changed default has to be changed in both places. Bars, place and pane
// sizes are left alone.
void MailSettings::SetDefaults()
{
    const MailSettings d;
    enterSends = d.enterSends, clearMsg = d.clearMsg, newLine = d.newLine;
    inBack = d.inBack, inText = d.inText, outBack = d.outBack, outText = d.outText;
}

void MailSettings::Load(const std::string& f, bool restore)
{
    LoadFrameKeys(kMailSection, f, restore);
    inBack = Colour("SkinInboxBackColor", "45 45 45", f);
    inText = Colour("SkinInboxTextColor", "88 184 254", f);
    outBack = Colour("SkinOutboxBackColor", "24 24 24", f);
    outText = Colour("SkinOutboxTextColor", "230 230 230", f);
    enterSends = Int("EnterSends", 0, f) != 0;
    clearMsg = Int("ClearMsg", 1, f) != 0;
    newLine = Int("NewLine", 0, f) != 0;
    inBox = Size("InBoxSize", f);
    outBox = Size("OutBoxSize", f);
}

// Writes the frame's part only; options and colours reach the file through SaveAll.
void MailSettings::SaveFrame(const std::string& f) const
{
    SaveBars(kMailSection, f);
    SaveLayoutKeys(kMailSection, f);
    SavePlaceKeys(f);
}

void MailSettings::SavePlaceKeys(const std::string& f) const
{
    // Without a place the pane sizes are not written either, so the file keeps the ones it has.
    if (!windowPos)
        return;
    SavePlace(kMailSection, f);
    Put("InBoxSize", std::to_string(inBox.width) + " " + std::to_string(inBox.height), f);
    Put("OutBoxSize", std::to_string(outBox.width) + " " + std::to_string(outBox.height), f);
}

// The key names must match those in Load, and the flags are stored as 1 or 0 because Load tests
// them against 0.
void MailSettings::SaveAll(const std::string& f) const
{
    SaveFrame(f);
    Put("SkinInboxBackColor", ColourText(inBack), f);
    Put("SkinInboxTextColor", ColourText(inText), f);
    Put("SkinOutboxBackColor", ColourText(outBack), f);
    Put("SkinOutboxTextColor", ColourText(outText), f);
    Put("EnterSends", enterSends ? 1 : 0, f);
    Put("ClearMsg", clearMsg ? 1 : 0, f);
    Put("NewLine", newLine ? 1 : 0, f);
    DropOldBarKeys(kMailSection, f);
}

} // namespace tvl::mail
