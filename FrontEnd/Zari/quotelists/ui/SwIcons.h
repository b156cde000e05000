// The 13 x 13 icons of the quote lists' indicator column, by their image id, as the list and its
// legend draw them.
#pragma once
#include <QRect>

class QPainter;

namespace tvl::quotelists {

void SwDrawIcon(QPainter& p, const QRect& r, int image);

} // namespace tvl::quotelists
