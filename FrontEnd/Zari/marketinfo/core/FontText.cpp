// The font description of the market windows' settings dialogs.
#include "FrontEnd/Zari/marketinfo/core/FontText.h"

#include "FrontEnd/Zari/marketinfo/core/CheckedFormat.h"

#include <cmath>
#include <cstdlib>

namespace tvl::marketinfo {

// Turns a font into the words a settings dialog shows, with a helper that converts pixel heights
// to points.
int PointsOfHeight(int height, int dpi)
{
    if (dpi <= 0)
        return 0;
    const long long scaled = 72LL * height;
    // For -13 pixels at 96 dpi, scaled is -936 and q is 1968 / 192 = 10; the final negation makes
    // it 10 points.
    const long long q = (std::llabs(scaled) * 2 + dpi) / (2LL * dpi); // half away from zero
    return -static_cast<int>(scaled < 0 ? -q : q);
}

std::string FontDescription(const FontFace& font, const std::function<std::string(unsigned)>& text)
{
    if (font.Face.empty())
        return {};
    std::string out = FormatChecked(2603, text(2603), {font.Face, static_cast<double>(font.Points)});
    if (font.Weight == 700)
        out += text(2601);
    if (font.Italic)
        out += text(2602);
    return out;
}

} // namespace tvl::marketinfo
