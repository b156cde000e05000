// A grid's cells painted over a ground of one colour, for tests that show which pixels a paint
// leaves to whatever lay beneath (the same picture on two grounds means it leaves none).
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "gui/grid/GridCtrl.h"

namespace tvltest {

// What the grid's paint draws inside clip over an image filled with `beneath`.
inline QImage PaintGridOn(CGridCtrl* grid, QColor beneath, const QRect& clip)
{
    QImage img(grid->viewport()->size(), QImage::Format_RGB32);
    img.fill(beneath);
    QPainter p(&img);
    p.setClipRect(clip);
    grid->OnDraw(&p);
    p.end();
    return img.copy(clip);
}

} // namespace tvltest
