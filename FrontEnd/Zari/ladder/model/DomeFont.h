// The ladder grids' font as the window's settings keep it: "face,points,bold,italic" and ten
// further numbers, and the description the settings dialog shows for it.
#pragma once
#include <array>
#include <optional>
#include <string>

namespace tvl::ladder {

struct DomeFont {
    std::string face;
    int points = 0;
    bool bold = false, italic = false;
    std::array<int, 10> rest{};  // width, escapement and the other stored numbers, kept as read
};

// Fourteen comma-separated fields with a positive size; none otherwise (the application's font
// applies then).
std::optional<DomeFont> ParseSkinFont(const std::string& text);
std::string SkinFontText(const DomeFont& f);
// The face and size by the format (a "%s" and a "%d"), then the bold and the italic words.
std::string FontDescription(const DomeFont& f, const std::string& format, const std::string& bold,
                            const std::string& italic);

} // namespace tvl::ladder
