// Typed INI values over the platform's profile functions. Numbers are written and read without
// the process locale, so "." is always the decimal point whatever the user's settings.
#include "gui/format/ProfileValues.h"

#include "gui/format/NumberFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"
#include "platform/core/ValueText.h"

#include <string>
#include <vector>

namespace tvlgui {

namespace {
// Reads and writes switches, numbers and colours as INI text through the platform's profile calls.
// The readers taking a typed default first turn it into text and pass it to the text overload, so
// stored values and defaults go through the same parsing. Single colours are blank-separated and
// colour pairs comma-separated, so each writer has to keep to the separator its reader splits on.
// Numbers always returns the wanted count, filled up with zeros, which lets the pair reader index
// all six places without a check.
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

// The key's text (or def); copied into the caller's buffer as well when there is one.
std::string ReadValue(const char* section, const char* key, const char* def, char* buffer, std::uint32_t size,
                      const char* file)
{
    // With a buffer, the result is taken from the buffer itself, so the value parsed later is
    // exactly the text the caller sees.
    if (buffer && size > 0) {
        GetPrivateProfileString(section, key, def, buffer, size, file);
        return buffer;
    }
    return GetPrivateProfileString(section, key, def ? def : "", file);
}
} // namespace

} // namespace tvlgui

bool GetPrivateProfileBool(const char* section, const char* key, int def, const char* file)
{
    // Any stored number other than 0 counts as true, not just 1.
    return GetPrivateProfileInt(section, key, def, file) != 0;
}

bool WritePrivateProfileIntGui(const char* section, const char* key, int value, const char* file)
{
    return WritePrivateProfileString(section, key, Format("%d", value).c_str(), file);
}

double GetPrivateProfileDouble(const char* section, const char* key, const char* def, char* buffer,
                               std::uint32_t size, const char* file)
{
    return tvl::Atof(tvlgui::ReadValue(section, key, def, buffer, size, file));
}

double GetPrivateProfileDouble(const char* section, const char* key, double def, char* buffer,
                               std::uint32_t size, const char* file)
{
    const std::string defText = DoubleToString(def, false);
    // The character pointer selects the overload above; passing def itself would call this one
    // again.
    return GetPrivateProfileDouble(section, key, defText.c_str(), buffer, size, file);
}

bool WritePrivateProfileDouble(const char* section, const char* key, double value, const char* file)
{
    // Stores ten significant digits: 1234567.89123 is written as 1234567.891.
    return WritePrivateProfileString(section, key, DoubleToString(value, false).c_str(), file);
}

std::uint32_t GetPrivateProfileColor(const char* section, const char* key, const char* def, char* buffer,
                                     std::uint32_t size, const char* file)
{
    const std::string text = tvlgui::ReadValue(section, key, def, buffer, size, file);
    // Components are separated by blanks; read each number in turn.
    std::string_view s(text);
    // Components that are not there stay 0, so a text of just "255" gives Rgb(255, 0, 0).
    int c[3] = {0, 0, 0};
    for (int& v : c) {
        // Skipping the whole run of blanks keeps a double blank from counting as an empty
        // component: "10  20 30" reads as 10, 20, 30.
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        if (s.empty())
            break;
        v = tvl::Atoi(s);
        const size_t p = s.find(' ');
        // The rest still begins with the blank that was found; the next pass strips it.
        s = p == std::string_view::npos ? std::string_view() : s.substr(p);
    }
    return tvl::Rgb(c[0], c[1], c[2]);
}

std::uint32_t GetPrivateProfileColor(const char* section, const char* key, std::uint32_t def, const char* file)
{
    char buffer[256];
    // The default has to be in the blank-separated form that the overload below the call splits.
    const std::string defText = tvl::ColorToString(def);
    return GetPrivateProfileColor(section, key, defText.c_str(), buffer, sizeof buffer, file);
}

bool WritePrivateProfileColor(const char* section, const char* key, std::uint32_t color, const char* file)
{
    return WritePrivateProfileString(section, key, tvl::ColorToString(color).c_str(), file);
}

void GetPrivateProfileColorPair(const char* section, const char* key, const char* def, char* buffer,
                                std::uint32_t size, const char* file, std::uint32_t& first, std::uint32_t& second)
{
    const std::string text = tvlgui::ReadValue(section, key, def, buffer, size, file);
    // A short text leaves the later places at 0: "24,24,24" sets first and makes second Rgb(0, 0,
    // 0).
    const auto n = tvlgui::Numbers(text.c_str(), ',', 6);
    first = tvl::Rgb(n[0], n[1], n[2]);
    second = tvl::Rgb(n[3], n[4], n[5]);
}

bool WritePrivateProfileColorPair(const char* section, const char* key, std::uint32_t first, std::uint32_t second,
                                  const char* file)
{
    // The comma is needed inside each colour as well as between the two, because the reader splits
    // all six numbers on that one character.
    const std::string text = tvl::ColorToString(first, ',') + "," + tvl::ColorToString(second, ',');
    return WritePrivateProfileString(section, key, text.c_str(), file);
}
