// The position summary window as the running program hosts it: the cache's positions, the order
// gate, boxes and order-entry defaults over the global object, and the window's registrations.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/hotkeyorders/HotkeyOrderHost.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "FrontEnd/Zari/shell/windows/WindowArgs.h"

#include <functional>

class CHotKeyRow;

namespace tvl::windowhosts {

// The factory of kind 106: the window over the client cache (none without one).
CBaseFrame* CreateLivePositionSummary(CGlobal& global, const tvl::windows::CWindowArgs& args);
// The factory of kind 145: the options risk window over the cache's position groups.
CBaseFrame* CreateLiveOptionsRisk(CGlobal& global, const tvl::windows::CWindowArgs& args);


// The order-entry rules' reach into the program and the order gate, for a window's hotkey orders:
// the position window's services, a child object of the window (both null without a cache), with
// the window's own order of the default account's sources.
struct HotkeyOrderServices {
    tvl::hotkeyorders::IHotkeyOrderHost* host = nullptr;
    tvl::hotkeyorders::IHotkeyOrderGate* gate = nullptr;
};
HotkeyOrderServices CreateHotkeyOrderServices(CGlobal& global, CBaseFrame& window,
                                              tvl::hotkeyorders::AccountOrder accounts);

// The station's hotkey row of a command, copied: the order rules may adjust the row they run
// (repeat count, currency).
std::function<CHotKeyRow*(unsigned)> HotkeyFinder(CHotKeyFilter::TableSource tables);
// The accelerators of both command ranges of the table in force at key time, turned into the
// window's hotkey commands (the second flag: the second range).
void FilterHotkeys(CBaseFrame* window, CHotKeyFilter::TableSource tables, std::function<void(unsigned, bool)> run);

} // namespace tvl::windowhosts
