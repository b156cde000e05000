// Without a seam given, the window talks to the workstation on the session bus.
#include "addons/Spandler/ui/SpandlerStart.h"

#include "addons/Spandler/link/BusZariObjects.h"
#include "platform/ui/MessageBox.h"

namespace tvl::spandler {

std::unique_ptr<frmMain> StartSpandler(std::unique_ptr<ZariObjects> zari) {
    SetMessageBoxDefaultCaption("Spandler");
    if (!zari)
        zari = std::make_unique<BusZariObjects>();
    auto window = std::make_unique<frmMain>(std::move(zari));
    if (!window->Startup())
        return nullptr;
    // A shutdown served while the start-up's calls waited closed a window not shown yet.
    if (!window->ZariGone())
        window->show();
    return window;
}

} // namespace tvl::spandler
