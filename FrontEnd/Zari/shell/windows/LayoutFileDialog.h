// The file dialog of every layout command (the File menu's open and save-as, the layouts bar's
// add and change): one folder, one file filter and one extension, so that each finds the others' files.
#pragma once
#include <string>

class QWidget;

namespace tvl::windows {

enum class LayoutFileUse { Open, Save };

// Runs the dialog modally over the other windows, starting in ".\Layouts\" (made when a layout is
// saved) or on `initial` when that names a file; the full path chosen, with the layout extension
// added to a bare name, or empty when cancelled.
std::string ChooseLayoutFile(QWidget* parent, LayoutFileUse use, const std::string& initial = {});

} // namespace tvl::windows
