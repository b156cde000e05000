// The options chain window as the running program hosts it: the cache's quote and position
// records, the symbol forms, permissions and entitlements, and its quote and position requests.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

namespace tvl::windowhosts {

// The factory of kind 139.
CBaseFrame* CreateLiveOptionsChain(CGlobal& global, const tvl::windows::CWindowArgs& args);
void RegisterOptChainHost();

} // namespace tvl::windowhosts
