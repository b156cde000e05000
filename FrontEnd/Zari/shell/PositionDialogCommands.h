// The position window's dialog commands as the running program runs them: installed once with the
// main window, over the global object's order connection, settings store and cache.
#pragma once
#include "FrontEnd/Zari/shell/Global.h"

namespace tvl::shell {

void InstallPositionDialogCommands(CGlobal& global);
void RemovePositionDialogCommands();

} // namespace tvl::shell
