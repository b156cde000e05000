// The saved place of a window read from its "WindowPos" text, or its default size.
#include "FrontEnd/Zari/frames/WindowPosPlace.h"

#include "FrontEnd/Zari/frames/BaseFrame.h"

#include <cstdio>

namespace tvl::frames {

void PlaceByWindowPos(CBaseFrame& window, const std::string& pos, bool moveToo, int width, int height)
{
    int l, t, r, b;
    if (std::sscanf(pos.c_str(), "%d %d %d %d", &l, &t, &r, &b) == 4 && r > l && b > t)
        window.PlaceWindow({l, t, r, b}, moveToo);
    else
        window.resize(width, height);
}

} // namespace tvl::frames
