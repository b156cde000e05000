// The market information windows in the running program: the market status window's factory
// (kind 122) and the shell's side of its services (the "-ALERT-" registration, the cache's records).
#pragma once

namespace tvl::windowhosts {

void RegisterMarketInfoHost();

} // namespace tvl::windowhosts
