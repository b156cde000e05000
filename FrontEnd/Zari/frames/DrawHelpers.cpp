// The framed colour cell.
#include "FrontEnd/Zari/frames/DrawHelpers.h"

#include "FrontEnd/Zari/frames/ReportRules.h"

#include <QColor>
#include <QPainter>
#include <QRect>

namespace tvl::frames {

namespace {
// Red sits in the low byte: 0x00102030 gives red 48, green 32, blue 16, and the top byte is
// ignored.
QColor FromRef(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
} // namespace

void DrawCellFrame(QPainter* p, const QRect& rect, std::uint32_t fill, std::uint8_t red, std::uint8_t green,
                   std::uint8_t blue)
{
    if (!p)
        return;
    const CellFrameColours c = CellFrameFor(fill, red, green, blue);
    p->fillRect(rect, FromRef(fill));
    // Saved so the caller's pen survives the two set below.
    p->save();
    p->setPen(FromRef(c.TopLeft));
    p->drawLine(rect.topLeft(), rect.topRight());
    p->drawLine(rect.topLeft(), rect.bottomLeft());
    // Drawn second, so the bottom-left and top-right corners, shared by both pairs of lines, end
    // in this colour.
    p->setPen(FromRef(c.BottomRight));
    p->drawLine(rect.bottomLeft(), rect.bottomRight());
    p->drawLine(rect.topRight(), rect.bottomRight());
    p->restore();
}

} // namespace tvl::frames
