// The prepared-order list window as the running program hosts it: its rules' settings and look-ups
// from the global object, its orders through the order gate, its quotes and registrations.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

namespace tvl::windowhosts {

// The factory of kind 136: Texts[0] the side (empty: restore from the section), Symbols the rows.
CBaseFrame* CreateLiveLoe(CGlobal& global, const tvl::windows::CWindowArgs& args);

} // namespace tvl::windowhosts
