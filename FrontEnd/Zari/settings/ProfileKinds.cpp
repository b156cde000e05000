// Typed reads and writes of settings values; numbers never depend on the process locale because
// they are formatted and parsed by the locale-free helpers of the platform layer.
#include "FrontEnd/Zari/settings/ProfileKinds.h"

#include "FrontEnd/Zari/settings/SettingsHost.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"

#include <vector>

namespace tvl::settings {

// Converts between typed settings values and the texts in the profile files. ReadDouble, ReadColor
// and ReadText take their default as text, so it passes through the same conversion as a stored
// value. WriteDouble and WriteColor use the text forms that the matching readers parse. Only
// ReadText and WriteText need the host, which translates between stored and displayed wording; the
// write functions return the profile function's result.
bool ReadBool(const char* section, const char* key, bool def, const char* file)
{
    return GetPrivateProfileInt(section, key, def ? 1 : 0, file) != 0;
}

double ReadDouble(const char* section, const char* key, const std::string& defText, const char* file)
{
    char buffer[512];
    GetPrivateProfileString(section, key, defText.c_str(), buffer, sizeof buffer, file);
    return tvl::Atof(buffer);
}

std::uint32_t ReadColor(const char* section, const char* key, const std::string& defText, const char* file)
{
    char buffer[512];
    GetPrivateProfileString(section, key, defText.c_str(), buffer, sizeof buffer, file);
    int rgb[3] = {0, 0, 0};
    std::string_view s(buffer);
    for (int i = 0; i < 3; ++i) {
        const auto start = s.find_first_not_of(" \t");
        if (start == std::string_view::npos)
            break;
        s.remove_prefix(start);
        const char c = s.front();
        // Reading stops at the first token that does not begin like a number, and the remaining
        // components stay 0: "10 x 30" gives 10, 0, 0.
        if (c != '-' && c != '+' && (c < '0' || c > '9'))
            break;
        rgb[i] = tvl::Atoi(s);
        const auto end = s.find_first_of(" \t");
        if (end == std::string_view::npos)
            break;
        s.remove_prefix(end);
    }
    return Rgb(rgb[0], rgb[1], rgb[2]);
}

std::string ReadText(const ISettingsHost& host, const char* section, const char* key, const std::string& def,
                     const char* file, std::size_t maxLen)
{
    // The extra byte holds the terminating null.
    std::vector<char> buffer(maxLen + 1);
    GetPrivateProfileString(section, key, def.c_str(), buffer.data(), static_cast<std::uint32_t>(buffer.size()),
                            file);
    // The display text fits the same room as the stored one, cut on a character boundary.
    std::string shown = host.ToDisplayText(buffer.data());
    if (shown.size() > maxLen) {
        std::size_t n = maxLen;
        // shown[n] is the first byte to be dropped. If it is a UTF-8 continuation byte the cut
        // would split a character, so n moves back to that character's first byte.
        while (n > 0 && (static_cast<unsigned char>(shown[n]) & 0xC0) == 0x80)
            --n;
        shown.resize(n);
    }
    return shown;
}

bool WriteText(const ISettingsHost& host, const char* section, const char* key, const char* value, const char* file)
{
    // A null has to arrive as null, because that is what requests the deletion.
    if (value == nullptr || key == nullptr)
        return WritePrivateProfileString(section, key, value, file);
    return WritePrivateProfileString(section, key, host.ToStoredText(value).c_str(), file);
}

bool WriteBool(const char* section, const char* key, bool value, const char* file)
{
    return WritePrivateProfileString(section, key, value ? "1" : "0", file);
}

bool WriteDouble(const char* section, const char* key, double value, const char* file)
{
    return WritePrivateProfileString(section, key, DoubleText(value).c_str(), file);
}

bool WriteColor(const char* section, const char* key, std::uint32_t color, const char* file)
{
    return WritePrivateProfileString(section, key, ColorToString(color).c_str(), file);
}

// Fifteen digits hide binary rounding noise, so 0.1 + 0.2 is stored as "0.3"; a double that needs
// 17 digits can read back slightly different.
std::string DoubleText(double v) { return tvl::DoubleToG(v, 15); }

} // namespace tvl::settings
