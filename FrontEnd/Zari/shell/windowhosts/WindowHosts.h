// The factories of the trading windows that the shell hosts (Level 1, Level 2, mini order entry,
// carded trade entry, the order and trade monitor, the prepared-order list), registered once so the main menu opens them.
#pragma once

namespace tvl::windowhosts {

// Registers the factories of kinds 101, 102, 109, 124, 136, 138 and 156; each window reaches the application
// through the process's one global object at the moment it is created. Calling it again is harmless.
void RegisterWindowHosts();

} // namespace tvl::windowhosts
