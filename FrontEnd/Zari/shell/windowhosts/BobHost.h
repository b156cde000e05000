// The book of brokers in the running program: its factory (kind 153) over the shell's quote
// sending, the print subscriptions, the cache's broker names and the settings files.
#pragma once

namespace tvl::windowhosts {

void RegisterBobHost();

} // namespace tvl::windowhosts
