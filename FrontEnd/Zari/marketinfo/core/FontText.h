// How the market windows' settings dialogs describe a font: the face and the point size through
// text 2603, then text 2601 for a weight of exactly 700 and text 2602 for an italic font. Free of Qt.
#pragma once
#include <functional>
#include <string>

namespace tvl::marketinfo {

struct FontFace {
    std::string Face;
    int Points = 0;
    int Weight = 400;
    bool Italic = false;
};

// The point size of a font height in pixels (negative for a character height) on a device of dpi
// pixels per inch, rounded as the system's MulDiv rounds.
int PointsOfHeight(int height, int dpi);
// Empty for a font without a face.
std::string FontDescription(const FontFace& font, const std::function<std::string(unsigned)>& text);

} // namespace tvl::marketinfo
