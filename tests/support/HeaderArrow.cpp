// The arrow's rows of ink widen towards its base: wider at the bottom is an arrow pointing up.
// Rows and columns that cross the whole strip are the section's border lines and are left out.
#include "tests/support/HeaderArrow.h"

#include <QHeaderView>
#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace tvltest {

int DrawnSortArrow(QHeaderView* header, int section)
{
    const QImage img = header->grab().toImage();
    return DrawnSortArrow(img, QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section), img.height()));
}

int DrawnSortArrow(const QImage& shot, const QRect& cell)
{
    const QImage img = shot.copy(QRect(0, cell.top(), shot.width(), cell.height()));
    const int right = cell.x() + cell.width();
    const int left = std::max(0, right - 22);
    const int end = std::min(img.width(), right - 2);
    if (end - left < 8)
        return 0;
    std::map<int, int> shades;
    for (int y = 0; y < img.height(); ++y)
        for (int x = left; x < end; ++x)
            ++shades[qGray(img.pixel(x, y))];
    int face = 0, most = 0;
    for (const auto& [gray, n] : shades)
        if (n > most)
            most = n, face = gray;
    // Ink: what differs from the face, even a dark arrow on a dark face.
    const int w = end - left, h = img.height();
    std::vector<char> mask(static_cast<std::size_t>(w * h));
    std::vector<int> perRow(static_cast<std::size_t>(h)), perColumn(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::abs(qGray(img.pixel(left + x, y)) - face) > 12) {
                mask[static_cast<std::size_t>(y * w + x)] = 1;
                ++perRow[static_cast<std::size_t>(y)];
                ++perColumn[static_cast<std::size_t>(x)];
            }
    // The arrow is the rightmost run of inked columns: the heading's text, when it reaches this
    // far, stands apart from it to its left.
    auto inked = [&](int x) {
        if (perColumn[static_cast<std::size_t>(x)] >= h * 7 / 10)
            return false; // a border line down the section
        for (int y = 0; y < h; ++y)
            if (mask[static_cast<std::size_t>(y * w + x)] && perRow[static_cast<std::size_t>(y)] < w * 7 / 10)
                return true;
        return false;
    };
    int b = w - 1;
    while (b >= 0 && !inked(b))
        --b;
    int a = b;
    while (a > 0 && inked(a - 1))
        --a;
    std::vector<int> ink;
    for (int y = 0; y < h && b >= 0; ++y) {
        if (perRow[static_cast<std::size_t>(y)] >= w * 7 / 10)
            continue; // a border line across the section
        int n = 0;
        for (int x = a; x <= b; ++x)
            n += mask[static_cast<std::size_t>(y * w + x)];
        if (n > 0)
            ink.push_back(n);
    }
    if (ink.size() < 2 || ink.front() == ink.back())
        return 0;
    return ink.front() < ink.back() ? 1 : -1;
}

} // namespace tvltest
