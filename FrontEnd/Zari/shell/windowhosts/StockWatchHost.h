// The stock watch window as the running program hosts it: its quote and spread requests, alert,
// news and position registrations, the cache's records and the windows it opens, over the global object.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

namespace tvl::windowhosts {

// The factory of kinds 104 and 115.
CBaseFrame* CreateLiveStockWatch(CGlobal& global, const tvl::windows::CWindowArgs& args);
// The factory of kind 126, the top-ten window.
CBaseFrame* CreateLiveTopTen(CGlobal& global, const tvl::windows::CWindowArgs& args);
// The factory of kind 125, the fundamental data window (with the opener's symbol, if any).
CBaseFrame* CreateLiveFunData(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
