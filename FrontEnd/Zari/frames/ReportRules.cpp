// Report popup icons and colours, framed cell colours.
#include "FrontEnd/Zari/frames/ReportRules.h"

namespace tvl::frames {

// Translates report icons and colours by exact match and passes unknown values through unchanged,
// so a colour one step off is not remapped.
int MapReportIcon(int iconId)
{
    if (iconId == 160)
        return 32515;
    if (iconId == 170)
        return 32516;
    return iconId;
}

std::uint32_t MapReportColour(std::uint32_t colour)
{
    if (colour == Rgb(0, 128, 255))
        return Rgb(0, 114, 198);
    if (colour == Rgb(255, 255, 64))
        return Rgb(96, 96, 0);
    return colour;
}

CellFrameColours CellFrameFor(std::uint32_t fill, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // This fill is the darkened blue that MapReportColour produces.
    if (fill == Rgb(0, 114, 198))
        return {Rgb(0, 144, 247), Rgb(0, 144, 247)};
    if (fill == Rgb(255, 0, 0))
        return {Rgb(255, 72, 72), Rgb(255, 72, 72)};
    if (fill == Rgb(192, 192, 0))
        return {Rgb(255, 255, 0), Rgb(255, 255, 0)};
    // The caller's red, green and blue count only here, for the bottom right edge.
    return {Rgb(255, 255, 0), Rgb(red, green, blue)};
}

} // namespace tvl::frames
