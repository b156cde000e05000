// A window's saved place: the frame's corner with the inner size, so that the decorations a window
// manager adds never creep into the next start's place or size.
#include "FrontEnd/Zari/frames/WindowPlace.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>

namespace tvl::frames {

WindowPlace SavedPlace(int frameX, int frameY, int innerWidth, int innerHeight)
{
    return {frameX, frameY, frameX + innerWidth, frameY + innerHeight};
}

std::string FormatWindowPos(const WindowPlace& p)
{
    return std::to_string(p.left) + " " + std::to_string(p.top) + " " + std::to_string(p.right) + " " +
           std::to_string(p.bottom);
}

std::optional<WindowPlace> ParseWindowPos(const std::string& text)
{
    WindowPlace p;
    if (text.size() >= 80 ||
        std::sscanf(text.c_str(), "%d %d %d %d", &p.left, &p.top, &p.right, &p.bottom) != 4 ||
        p.right <= p.left || p.bottom <= p.top)
        return std::nullopt;
    return p;
}

WindowPlace KeepTitleBarOnScreen(const WindowPlace& place, const std::vector<WindowPlace>& screens, int titleHeight)
{
    // A grip of the title bar, twice as wide as it is high or the whole bar when narrower.
    const int grip = std::min(place.Width(), 2 * titleHeight);
    long best = LONG_MAX;
    int moveX = 0, moveY = 0;
    for (const WindowPlace& s : screens) {
        int dx = 0, dy = 0;
        if (place.left > s.right - grip)
            dx = s.right - grip - place.left;
        else if (place.right < s.left + grip)
            dx = s.left + grip - place.right;
        if (place.top < s.top)
            dy = s.top - place.top;
        else if (place.top > s.bottom - titleHeight)
            dy = std::max(s.top, s.bottom - titleHeight) - place.top;
        const long cost = std::labs(dx) + std::labs(dy);
        if (cost < best) {
            best = cost;
            moveX = dx;
            moveY = dy;
        }
    }
    return {place.left + moveX, place.top + moveY, place.right + moveX, place.bottom + moveY};
}

} // namespace tvl::frames
