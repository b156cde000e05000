// Drawing helpers of the grids: the framed colour cell.
#pragma once
#include <cstdint>

class QPainter;
class QRect;

namespace tvl::frames {

// Fills the rectangle with `fill` (0x00BBGGRR) and draws a 3-D frame on its edge whose colours
// follow the fill (red, green and blue give the bottom-right colour of the other fills).
void DrawCellFrame(QPainter* p, const QRect& rect, std::uint32_t fill, std::uint8_t red, std::uint8_t green,
                   std::uint8_t blue);

} // namespace tvl::frames
