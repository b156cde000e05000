// The time and sales window in the running program: its factory (kind 105) and the shell's side of
// its services (subscriptions, requests, symbol forms, settings, links and hotkeys).
#pragma once

namespace tvl::windowhosts {

// Registers the window factory of kind 105 (once is enough; later calls replace it).
void RegisterTasHost();

} // namespace tvl::windowhosts
