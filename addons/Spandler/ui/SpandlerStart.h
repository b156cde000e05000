// The program's start without its event loop: the message boxes' title, the window over the
// workstation's session bus and its start-up. The program's main and the live tests share it.
#pragma once
#include "addons/Spandler/ui/frmMain.h"

#include <memory>

namespace tvl::spandler {

// The shown main window, or null when its start-up failed (its error box said why).
std::unique_ptr<frmMain> StartSpandler(std::unique_ptr<ZariObjects> zari = nullptr);

} // namespace tvl::spandler
