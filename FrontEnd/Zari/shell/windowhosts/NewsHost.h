// The news window in the running program: its factory (kind 120) and the shell's side of its
// services (the "-NEWS-" registration, the news service, the company name, links).
#pragma once

namespace tvl::windowhosts {

void RegisterNewsHost();

} // namespace tvl::windowhosts
