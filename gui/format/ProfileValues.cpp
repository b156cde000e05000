// Typed INI values over the platform's profile functions. Numbers are written and read without
// the process locale, so "." is always the decimal point whatever the user's settings.
#include "gui/format/ProfileValues.h"

#include "gui/format/NumberFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"

#include <string>
#include <vector>

namespace tvlgui {

namespace {
std::vector<int> Numbers(const char* text, char sep, size_t want)
{
    std::vector<int> out(want, 0);
    std::string_view s(text ? text : "");
    for (size_t i = 0; i < want && !s.empty(); ++i) {
        out[i] = tvl::Atoi(s);
        const size_t p = s.find(sep);
        if (p == std::string_view::npos)
            break;
        s.remove_prefix(p + 1);
    }
    return out;
}

std::uint32_t Pack(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r & 0xFF) | (static_cast<std::uint32_t>(g & 0xFF) << 8) |
           (static_cast<std::uint32_t>(b & 0xFF) << 16);
}

std::string RgbText(std::uint32_t c, const char* sep)
{
    return Format("%d%s%d%s%d", static_cast<int>(c & 0xFF), sep, static_cast<int>((c >> 8) & 0xFF), sep,
                  static_cast<int>((c >> 16) & 0xFF));
}
} // namespace

} // namespace tvlgui

bool GetPrivateProfileBool(const char* section, const char* key, int def, const char* file)
{
    return GetPrivateProfileInt(section, key, def, file) != 0;
}

bool WritePrivateProfileIntGui(const char* section, const char* key, int value, const char* file)
{
    return WritePrivateProfileString(section, key, Format("%d", value).c_str(), file);
}

double GetPrivateProfileDouble(const char* section, const char* key, const char* def, char* buffer,
                               std::uint32_t size, const char* file)
{
    if (!buffer || size == 0)
        return tvl::Atof(GetPrivateProfileString(section, key, def ? def : "", file));
    GetPrivateProfileString(section, key, def, buffer, size, file);
    return tvl::Atof(buffer);
}

double GetPrivateProfileDouble(const char* section, const char* key, double def, char* buffer,
                               std::uint32_t size, const char* file)
{
    const std::string defText = DoubleToString(def, false);
    return GetPrivateProfileDouble(section, key, defText.c_str(), buffer, size, file);
}

bool WritePrivateProfileDouble(const char* section, const char* key, double value, const char* file)
{
    return WritePrivateProfileString(section, key, DoubleToString(value, false).c_str(), file);
}

std::uint32_t GetPrivateProfileColor(const char* section, const char* key, const char* def, char* buffer,
                                     std::uint32_t size, const char* file)
{
    std::string text;
    if (buffer && size > 0) {
        GetPrivateProfileString(section, key, def, buffer, size, file);
        text = buffer;
    } else {
        text = GetPrivateProfileString(section, key, def ? def : "", file);
    }
    // Components are separated by blanks; read each number in turn.
    std::string_view s(text);
    int c[3] = {0, 0, 0};
    for (int& v : c) {
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        if (s.empty())
            break;
        v = tvl::Atoi(s);
        const size_t p = s.find(' ');
        s = p == std::string_view::npos ? std::string_view() : s.substr(p);
    }
    return tvlgui::Pack(c[0], c[1], c[2]);
}

std::uint32_t GetPrivateProfileColor(const char* section, const char* key, std::uint32_t def, const char* file)
{
    char buffer[256];
    const std::string defText = tvlgui::RgbText(def, " ");
    return GetPrivateProfileColor(section, key, defText.c_str(), buffer, sizeof buffer, file);
}

bool WritePrivateProfileColor(const char* section, const char* key, std::uint32_t color, const char* file)
{
    return WritePrivateProfileString(section, key, tvlgui::RgbText(color, " ").c_str(), file);
}

void GetPrivateProfileColorPair(const char* section, const char* key, const char* def, char* buffer,
                                std::uint32_t size, const char* file, std::uint32_t& first, std::uint32_t& second)
{
    std::string text;
    if (buffer && size > 0) {
        GetPrivateProfileString(section, key, def, buffer, size, file);
        text = buffer;
    } else {
        text = GetPrivateProfileString(section, key, def ? def : "", file);
    }
    const auto n = tvlgui::Numbers(text.c_str(), ',', 6);
    first = tvlgui::Pack(n[0], n[1], n[2]);
    second = tvlgui::Pack(n[3], n[4], n[5]);
}

bool WritePrivateProfileColorPair(const char* section, const char* key, std::uint32_t first, std::uint32_t second,
                                  const char* file)
{
    const std::string text = tvlgui::RgbText(first, ",") + "," + tvlgui::RgbText(second, ",");
    return WritePrivateProfileString(section, key, text.c_str(), file);
}
