// Puts the common dialogs behind the window layer's dialog factories: the execution report popup
// and the add-to-group dialog. The shell calls this once at start with the main window's
// link-group list; Remove puts back what was there before.
#pragma once
#include <functional>
#include <string>

namespace tvl::dialogs {

void InstallDialogFactories(std::function<std::string()> linkGroupList);
void RemoveDialogFactories();

} // namespace tvl::dialogs
