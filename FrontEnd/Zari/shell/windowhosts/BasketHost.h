// The basket window's factory and its reload with symbols handed over by another window,
// registered with the other windows so the main window's command and the saved windows open it.
#pragma once

namespace tvl::windowhosts {

void RegisterBasketHost();

} // namespace tvl::windowhosts
