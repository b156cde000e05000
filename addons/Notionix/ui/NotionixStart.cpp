// Without a seam given, the window talks to the workstation on the session bus.
#include "addons/Notionix/ui/NotionixStart.h"

#include "addons/Notionix/link/BusNtxZari.h"
#include "platform/ui/MessageBox.h"

namespace tvl::notionix {

std::unique_ptr<frmMain> StartNotionix(const std::vector<std::string>& args, std::unique_ptr<NtxZari> zari) {
    SetMessageBoxDefaultCaption("Notionix");
    if (!zari)
        zari = std::make_unique<BusNtxZari>();
    auto window = std::make_unique<frmMain>(std::move(zari));
    window->show();
    window->Startup(args);
    return window;
}

} // namespace tvl::notionix
