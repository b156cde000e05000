// The price ladder as the running program hosts it: its quote, depth and book requests and account
// registrations, the futures contracts, accounts, positions and open orders of the client cache,
// the entry settings of the store, and the order gate, all over the global object.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

namespace tvl::windowhosts {

// The factory of kind 135: the opener's symbol, side, account and quantity start the window.
CBaseFrame* CreateLiveDome(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
