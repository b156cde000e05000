// The utility windows as the running program hosts them: the clock with the server's time offsets
// and the messenger on the order connection.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

namespace tvl::windowhosts {

// The factory of kind 116, the clock.
CBaseFrame* CreateLiveClock(CGlobal& global, const tvl::windows::CWindowArgs& args);
// The factory of kind 108, the messenger.
CBaseFrame* CreateLiveMail(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
