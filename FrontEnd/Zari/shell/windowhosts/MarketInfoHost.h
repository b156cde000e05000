// The market information windows in the running program: the factories of the market status
// window (kind 122) and the imbalance monitor (kind 158) and the shell's side of their services.
#pragma once

namespace tvl::windowhosts {

void RegisterMarketInfoHost();

} // namespace tvl::windowhosts
