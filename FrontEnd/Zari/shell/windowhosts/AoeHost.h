// The advanced order entry window as the running program hosts it: the strategy destinations,
// accounts, the order gate, quotes and order updates for the window, and the desk's drag.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

namespace tvl::windowhosts {

// The factory of kind 137.
CBaseFrame* CreateLiveAoe(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
