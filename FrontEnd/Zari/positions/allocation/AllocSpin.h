// Small widget pieces of the allocation dialogs: a number field with its up-down buttons (their own
// control id, 0 to 32767 from the middle, a step each press) and drop-downs as wide as their names.
#pragma once
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace tvl::positions {

// The field and its buttons in one row widget (added to the layout in the field's place); step
// gets +1 or -1 for each press.
QWidget* WithSpin(QWidget* parent, QLineEdit* field, int spinId, std::function<void(int)> step);

// Opens the choice's list as wide as its widest entry plus a scroll bar, so long names show whole.
void WidenDropDown(QComboBox* choice);

} // namespace tvl::positions
