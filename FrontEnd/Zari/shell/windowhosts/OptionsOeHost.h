// The options order-entry window in the running program: its factory (kind 141) and the shell's
// side of its services (settings texts, quote cache, requests, accounts, destinations, links).
#pragma once

namespace tvl::windowhosts {

// Registers the window factory of kind 141 (once is enough; later calls replace it).
void RegisterOptionsOeHost();

} // namespace tvl::windowhosts
