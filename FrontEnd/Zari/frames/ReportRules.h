// The execution report popup's icon and colour mapping: two resource icons become the system's
// exclamation and information icons, two colours too light for the popup's background are darkened.
#pragma once
#include <cstdint>

namespace tvl::frames {

constexpr std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

int MapReportIcon(int iconId);
std::uint32_t MapReportColour(std::uint32_t colour);

// The 3-D frame colours of a framed grid cell, chosen by its fill.
struct CellFrameColours {
    std::uint32_t TopLeft;
    std::uint32_t BottomRight;
};
CellFrameColours CellFrameFor(std::uint32_t fill, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

} // namespace tvl::frames
