// Ctrl+Tab and Ctrl+Right activate the next window, Ctrl+Shift+Tab and Ctrl+Left the previous one,
// in every window that moves on by these keys; other keys are left to the window.
#pragma once

class CBaseFrame;
class QKeyEvent;

namespace tvl::frames {

// True when the key switched windows (the caller consumes it).
bool SwitchWindowByKey(CBaseFrame& from, const QKeyEvent& e);

} // namespace tvl::frames
