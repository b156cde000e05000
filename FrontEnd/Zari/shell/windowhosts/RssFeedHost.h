// The RSS feed window in the running program: its factory (kind 152) and the shell's side of
// its services (the cache's channel table, the feed file, the network access, the modal loop).
#pragma once

namespace tvl::windowhosts {

void RegisterRssFeedHost();

} // namespace tvl::windowhosts
