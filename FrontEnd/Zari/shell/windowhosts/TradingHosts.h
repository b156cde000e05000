// The factories of the position window and the price ladder, registered beside the other trading
// windows so the main window's commands and the saved windows open them.
#pragma once

namespace tvl::windowhosts {

// Registers the factories of kinds 106 and 135; calling it again is harmless.
void RegisterTradingHosts();

} // namespace tvl::windowhosts
