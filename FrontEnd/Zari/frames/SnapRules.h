// Window snapping: which side of a snap parent a moved window docks to, where it then stands, and
// the lowest free snap group. Screen rectangles with exclusive right and bottom edges.
#pragma once
#include <vector>

namespace tvl::frames {

struct SnapRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct SnapPoint {
    int x = 0, y = 0;
};

enum SnapSide { SnapNone = 0, SnapAbove = 1, SnapLeft = 2, SnapRight = 4, SnapBelow = 8 };

constexpr int kSnapDistance = 16;
constexpr int kMaxSnapGroup = 999;

// The side a window with rectangle `r` docks to on a parent with rectangle `q`, or SnapNone. The
// first edge pair within the distance decides; when its extents do not overlap nothing docks.
int SnapSideFor(const SnapRect& r, const SnapRect& q);
// Where a window of the given size stands when docked on `side` of `q`; false for SnapNone.
bool SnapPosition(int side, int width, int height, const SnapRect& q, SnapPoint& out);
// The smallest group from 1 to 999 not among `used`; 0 when all are taken.
int FreeSnapGroup(const std::vector<int>& used);

} // namespace tvl::frames
