// Where a window stands as its "WindowPos" key keeps it: the outer frame's top-left corner and the
// inner size. Moving the frame back there and giving the inside that size returns the same window.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace tvl::frames {

// Left and top of the frame; right and bottom are left and top plus the inner width and height.
struct WindowPlace {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const WindowPlace&) const = default;
};

// The place to save from the frame's corner and the inner size.
WindowPlace SavedPlace(int frameX, int frameY, int innerWidth, int innerHeight);

// "left top right bottom".
std::string FormatWindowPos(const WindowPlace& place);

// Four whole numbers with right above left and bottom above top; none for anything else.
std::optional<WindowPlace> ParseWindowPos(const std::string& text);

// The place moved, as little as it takes, so that its title bar (the strip titleHeight high along
// its top) stands on a screen's work area with a grip of it to take: onto the nearest screen, when
// it stands on none (the screens changed since, or it was saved off them). No screens: unmoved.
WindowPlace KeepTitleBarOnScreen(const WindowPlace& place, const std::vector<WindowPlace>& screens, int titleHeight);

} // namespace tvl::frames
