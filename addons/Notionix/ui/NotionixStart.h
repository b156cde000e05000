// The program's start without its event loop: the message boxes' title, the window over the
// workstation's session bus and its start-up. The program's main and the live tests share it.
#pragma once
#include "addons/Notionix/ui/frmMain.h"

#include <memory>
#include <string>
#include <vector>

namespace tvl::notionix {

// The shown main window; it stays shown when its start-up stopped (its error box said why).
std::unique_ptr<frmMain> StartNotionix(const std::vector<std::string>& args, std::unique_ptr<NtxZari> zari = nullptr);

} // namespace tvl::notionix
