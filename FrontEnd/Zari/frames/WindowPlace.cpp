// A window's saved place: the frame's corner with the inner size, so that the decorations a window
// manager adds never creep into the next start's place or size.
#include "FrontEnd/Zari/frames/WindowPlace.h"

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

} // namespace tvl::frames
