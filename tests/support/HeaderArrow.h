// Reads the sort arrow a header has drawn from its pixels, so a test sees what the trader sees and
// not only the order the header was handed.
#pragma once

class QHeaderView;
class QImage;
class QRect;

namespace tvltest {

// 1 when the arrow drawn at the right of `section` points up, -1 when it points down, 0 when none
// is drawn there. Dark or light headings alike: the arrow is what differs from the section's face.
int DrawnSortArrow(QHeaderView* header, int section);
// The same for a heading `cell` of a picture of a list that draws its own headings.
int DrawnSortArrow(const QImage& shot, const QRect& cell);

} // namespace tvltest
