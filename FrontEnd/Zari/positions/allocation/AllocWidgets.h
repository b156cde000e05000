// Small widget pieces of the allocation dialogs: a number field with its up-down buttons (their own
// control id, 0 to 32767 from the middle, a step each press), drop-downs as wide as their names,
// and the template file dialogs.
#pragma once
#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QString;
class QWidget;

namespace tvl::positions {

// A number with up to `most` decimals, trailing zeros (and a bare point) dropped.
QString TrimmedDecimals(double v, int most);

// Opens the choice's list as wide as its widest entry plus a scroll bar, so long names show whole.
void WidenDropDown(QComboBox* choice);

// The "description|pattern|...||" filter form of the texts as the file dialogs take it
// ("description;;description").
std::string FileDialogFilter(const std::string& pairs);
// Asks for a template file to open (it must exist) or to save (with the default extension added
// to a name without one, asking before an existing file is replaced); empty when cancelled.
std::string PickTemplateFile(QWidget* parent, bool open, const std::string& start, const std::string& filter,
                             const std::string& defaultExt);

} // namespace tvl::positions
