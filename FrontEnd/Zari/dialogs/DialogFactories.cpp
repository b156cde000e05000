// Installation of the dialog factories.
#include "FrontEnd/Zari/dialogs/DialogFactories.h"

#include "FrontEnd/Zari/dialogs/ExeReportDlg.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"

#include <memory>

namespace tvl::dialogs {

namespace {
// The window layer is handed the addresses of these two factories, so they must stay put while
// installed. Holding the struct by unique_ptr lets ownership move without moving them.
struct Installed {
    CExeReportDlgFactory Reports;
    CAddToGroupDlgFactory Groups;
    tvl::frames::IExeReportDlgFactory* PreviousReports = nullptr;
    tvl::frames::IAddToGroupDlgFactory* PreviousGroups = nullptr;
    explicit Installed(std::function<std::string()> list) : Groups(std::move(list)) {}
};
std::unique_ptr<Installed>& Current()
{
    static std::unique_ptr<Installed> current;
    return current;
}
} // namespace

std::string OpenWindowLinkGroups(tvl::frames::CFrameList& frames)
{
    // Link groups 3, 0 and 5 give "3 5 ": zero means no group, and a group shared by two windows
    // appears twice.
    std::string list;
    for (const CBaseFrame* f : frames.Host().OpenFrames())
        if (f && f->GetLinkGroup() > 0)
            list += std::to_string(f->GetLinkGroup()) + " ";
    return list;
}

void InstallDialogFactories(std::function<std::string()> linkGroupList)
{
    // Undoing an earlier installation first keeps its factories from being saved as the previous
    // ones just before they are destroyed.
    RemoveDialogFactories();
    auto installed = std::make_unique<Installed>(std::move(linkGroupList));
    installed->PreviousReports = tvl::frames::SetExeReportDlgFactory(&installed->Reports);
    installed->PreviousGroups = tvl::frames::SetAddToGroupDlgFactory(&installed->Groups);
    Current() = std::move(installed);
}

void RemoveDialogFactories()
{
    if (!Current())
        return;
    // Both pointers go back before the reset, which destroys the factories they replaced.
    tvl::frames::SetExeReportDlgFactory(Current()->PreviousReports);
    tvl::frames::SetAddToGroupDlgFactory(Current()->PreviousGroups);
    Current().reset();
}

} // namespace tvl::dialogs
