// Docking sides, docked positions and free snap groups.
#include "FrontEnd/Zari/frames/SnapRules.h"

#include <cstdlib>
#include <set>

namespace tvl::frames {

namespace {
// Works out docking from edge distances and picks free group numbers, keeping no state.
// SnapSideFor gives the side and SnapPosition turns it into a top left corner.
bool Near(int a, int b) { return std::abs(a - b) <= kSnapDistance; }
// Touching extents count as overlapping.
bool Overlap(int a0, int a1, int b0, int b1) { return a0 <= b1 && b0 <= a1; }
} // namespace

int SnapSideFor(const SnapRect& r, const SnapRect& q)
{
    const bool vertical = Overlap(r.top, r.bottom, q.top, q.bottom);
    const bool horizontal = Overlap(r.left, r.right, q.left, q.right);
    // With r.right 195 and q.left 200 this pair decides, even if the answer is SnapNone; later
    // pairs are then not tried.
    if (Near(r.right, q.left))
        return vertical ? SnapLeft : SnapNone;
    if (Near(r.left, q.right))
        return vertical ? SnapRight : SnapNone;
    if (Near(r.bottom, q.top))
        return horizontal ? SnapAbove : SnapNone;
    if (Near(r.top, q.bottom))
        return horizontal ? SnapBelow : SnapNone;
    return SnapNone;
}

bool SnapPosition(int side, int width, int height, const SnapRect& q, SnapPoint& out)
{
    switch (side) {
    // For q.top 100 and height 50, y is 52 and the bottom 102, a 2 pixel overlap.
    case SnapAbove: out = {q.left, q.top - height + 2}; return true;
    case SnapLeft: out = {q.left - width - 1, q.top}; return true;
    case SnapRight: out = {q.right + 1, q.top}; return true;
    case SnapBelow: out = {q.left, q.bottom - 2}; return true;
    default: return false;
    }
}

int FreeSnapGroup(const std::vector<int>& used)
{
    // The set absorbs duplicates and any order in `used`.
    const std::set<int> taken(used.begin(), used.end());
    for (int g = 1; g <= kMaxSnapGroup; ++g)
        if (!taken.count(g))
            return g;
    return 0;
}

} // namespace tvl::frames
