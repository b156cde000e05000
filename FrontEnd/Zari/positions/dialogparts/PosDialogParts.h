// Widget pieces every position dialog builds the same way: the OK/Cancel row with its control
// ids, empty number edits read as 0, and a refused entry's warning with the focus moved back.
#pragma once
#include <initializer_list>
#include <string>

class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QWidget;

namespace tvl::positions {

// OK (IDOK) and Cancel wired to the dialog's accept and reject; Cancel carries IDCANCEL when asked.
QDialogButtonBox* OkCancelBox(QDialog* dlg, bool cancelId = true);

// Writes "0" into each edit left empty, so a blank number reads as zero.
void ZeroIfEmpty(std::initializer_list<QLineEdit*> edits);

// Shows the warning, then moves the focus to the control with the id (none for 0 or no such control).
void WarnAndFocus(QWidget* dlg, const std::string& text, const std::string& caption, int focusId);

} // namespace tvl::positions
