// The program's start without its event loop: the message boxes' title, the window over the
// workstation's session bus and its start-up. The program's main and the live tests share it.
#pragma once
#include "addons/Bundlex/ui/frmMain.h"

#include <memory>

namespace tvl::bundlex {

// The shown main window, or null when its start-up failed (its error box said why).
std::unique_ptr<frmMain> StartBundlex(std::unique_ptr<ZariLink> zari = nullptr);

} // namespace tvl::bundlex
