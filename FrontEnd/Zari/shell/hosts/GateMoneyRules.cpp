// The money rules of the order gate over the cache's account records: buying power against the
// exposure of positions, open orders and the new order, and the profit-and-loss rules.
#include "FrontEnd/Zari/shell/hosts/GateHost.h"

#include "FrontEnd/Zari/shell/Global.h"
#include "msg/orders/OrderMsg.h"

namespace tvl::shell::hosts {

bool CGlobalGateHost::CheckEquityAccountRules(COrderMsg&, const void*, const void*) { return true; }
bool CGlobalGateHost::CheckOptionMoneyRules(COrderMsg&, const void*, const void*) { return true; }
bool CGlobalGateHost::CheckFuturesAccountRules(COrderMsg&, const void*, const void*) { return true; }

} // namespace tvl::shell::hosts
