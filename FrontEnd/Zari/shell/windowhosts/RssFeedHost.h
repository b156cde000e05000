// The feed windows in the running program: the factories of the RSS window (kind 152) and the
// news-service window (159), and the shell's side of their services.
#pragma once

namespace tvl::windowhosts {

void RegisterRssFeedHost();

} // namespace tvl::windowhosts
