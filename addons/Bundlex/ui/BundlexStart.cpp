// Without a seam given, the window talks to the workstation on the session bus.
#include "addons/Bundlex/ui/BundlexStart.h"

#include "addons/Bundlex/link/BusZariLink.h"
#include "platform/ui/MessageBox.h"

namespace tvl::bundlex {

std::unique_ptr<frmMain> StartBundlex(std::unique_ptr<ZariLink> zari) {
    SetMessageBoxDefaultCaption("Bundlex");
    if (!zari)
        zari = std::make_unique<BusZariLink>();
    auto window = std::make_unique<frmMain>(std::move(zari));
    if (!window->Startup())
        return nullptr;
    window->show();
    return window;
}

} // namespace tvl::bundlex
