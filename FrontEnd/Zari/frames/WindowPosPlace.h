// A window put where its section's "WindowPos" text keeps it: four numbers with right above left and
// bottom above top; a window whose section keeps no such place gets its default size instead.
#pragma once
#include <string>

class CBaseFrame;

namespace tvl::frames {

// moveToo as PlaceWindow's: false keeps the place the window system gave and takes the size alone.
void PlaceByWindowPos(CBaseFrame& window, const std::string& pos, bool moveToo, int width, int height);

} // namespace tvl::frames
