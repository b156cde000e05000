// The order desk window as the running program hosts it: the cache's desk orders and staged
// orders, the desk destinations, the order connection, quotes and order updates for the window.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

namespace tvl::windowhosts {

// The factory of kind 134.
CBaseFrame* CreateLiveDesk(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
