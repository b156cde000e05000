// How many pixels two drawings differ by, for tests that compare a widget's own drawing with the
// drawing of a plain widget of the same look.
#pragma once
#include <QImage>

namespace tvltest {

// The count of differing pixels; -1 when the images are not of one size.
inline int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace tvltest
