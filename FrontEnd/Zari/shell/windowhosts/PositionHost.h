// The position summary window as the running program hosts it: the cache's positions, the order
// gate, boxes and order-entry defaults over the global object, and the window's registrations.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

namespace tvl::windowhosts {

// The factory of kind 106: the window over the client cache (none without one).
CBaseFrame* CreateLivePositionSummary(CGlobal& global, const tvl::windows::CWindowArgs& args);
// The factory of kind 145: the options risk window over the cache's position groups.
CBaseFrame* CreateLiveOptionsRisk(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
