// The Level 2 window's order entry as the running program hosts it: the order gate, the accounts,
// destinations, boxes and cancels of its entry bar, the global order-entry options and the hotkey
// table, over the global object.
#pragma once
// The enumeration headers come before any Qt header: their tables use a name Qt defines as a macro.
#include "FrontEnd/Zari/shell/Global.h"

#include "FrontEnd/Zari/level2/ui/LevelTwoFeed.h"

class QObject;

namespace tvl::windowhosts {

// Fills the order-entry members of env (gate, orders, oe, hotkeys) with services of a new object,
// which the window owns once AttachLevelTwoOrders has been called with it, and the settings host
// the window reads its section with.
QObject* FillLevelTwoOrders(CGlobal& global, tvl::level2::CLevelTwoEnv& env);
void AttachLevelTwoOrders(QObject* orders, CBaseFrame* frame);

// The global order-entry options the Level 2 entry reads, from the settings store and the station.
tvl::level2::L2OeGlobals LevelTwoOeGlobals(const CGlobal& global);

} // namespace tvl::windowhosts
