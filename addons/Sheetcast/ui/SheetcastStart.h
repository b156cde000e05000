// The program's start without its event loop: the named lock that tells the workstation Sheetcast
// runs, the message boxes' title, and the window over the spreadsheet's pipe and the session bus.
// The program's main and the live tests share it.
#pragma once
#include "addons/Sheetcast/ui/frmMain.h"

#include "platform/core/NamedMutex.h"

#include <memory>

namespace tvl::sheetcast {

// The lock the workstation looks for before it starts Sheetcast.
inline constexpr const char* kSheetcastLockName = "Tarvelle Sheetcast";

struct RunningSheetcast {
    std::unique_ptr<NamedMutex> lock;
    std::unique_ptr<frmMain> window;
};

// The shown and started window holding the lock; none (after saying so) when another Sheetcast
// holds it.
RunningSheetcast StartSheetcast();

} // namespace tvl::sheetcast
