// Window colours between the settings files' "R G B" texts, 0xBBGGRR values and QColor.
#include "FrontEnd/Zari/frames/ProfileColour.h"

#include "platform/core/Profile.h"

#include <cstdio>

namespace tvl::frames {

// Converts colours between settings text, a packed number with red in the low byte, and QColor.
// The three functions share that byte order, so a text written from a packed colour reads back as
// the same one.
std::uint32_t ReadProfileColour(const std::string& section, const char* key, const char* def, const std::string& file)
{
    int r = 0, g = 0, b = 0;
    const std::string text = GetPrivateProfileString(section.c_str(), key, def, file.c_str());
    // A text such as "10 20" has already set r and g, so the default is read over all three.
    if (std::sscanf(text.c_str(), "%d %d %d", &r, &g, &b) != 3)
        std::sscanf(def, "%d %d %d", &r, &g, &b);
    // Each part is cut to its low byte: 256 becomes 0.
    return static_cast<std::uint32_t>(r & 255) | (static_cast<std::uint32_t>(g & 255) << 8) |
           (static_cast<std::uint32_t>(b & 255) << 16);
}

std::string ProfileColourText(std::uint32_t c)
{
    return std::to_string(c & 255) + " " + std::to_string((c >> 8) & 255) + " " + std::to_string((c >> 16) & 255);
}

QColor ProfileQColor(std::uint32_t c)
{
    return QColor(static_cast<int>(c & 255), static_cast<int>((c >> 8) & 255), static_cast<int>((c >> 16) & 255));
}

} // namespace tvl::frames
