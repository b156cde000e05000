// Puts the common dialogs behind the window layer's dialog factories: the execution report popup
// and the add-to-group dialog. The shell calls this once at start with the main window's
// link-group list; Remove puts back what was there before.
#pragma once
#include <functional>
#include <string>

namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

// The groups the add-to-group dialog offers: the link group of every open window that has one, in
// window-list order, each as the number and one blank.
std::string OpenWindowLinkGroups(tvl::frames::CFrameList& frames);

void InstallDialogFactories(std::function<std::string()> linkGroupList);
void RemoveDialogFactories();

} // namespace tvl::dialogs
