// Widget pieces the position dialogs build the same way: the OK/Cancel row with its control ids,
// a right-aligned button row, blank number edits read as 0, and a refusal that moves the focus back.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>

class QDialog;
class QDialogButtonBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;

namespace tvl::positions {

// OK (IDOK) and Cancel wired to the dialog's accept and reject; Cancel carries IDCANCEL when asked.
QDialogButtonBox* OkCancelBox(QDialog* dlg, bool cancelId = true);

// A row of buttons pushed to the right, in the order given.
QHBoxLayout* RightAligned(std::initializer_list<QWidget*> buttons);

// Writes "0" into each edit left empty, so a blank number reads as zero.
void ZeroIfEmpty(std::initializer_list<QLineEdit*> edits);

// Runs a position window's top dialog modally: through the installed runner when the program has
// one (it disables every other window meanwhile), else on its own. True when it ended with OK.
bool RunPosDialog(QDialog& dlg);
// Installs the runner (it returns IDOK for OK); an empty one puts back the plain modal run.
void SetPosDialogRunner(std::function<int(QDialog&)> runner);

// Shows the warning, then moves the focus to the control with the id (none for 0 or no such control).
void WarnAndFocus(QWidget* dlg, const std::string& text, const std::string& caption, int focusId);

} // namespace tvl::positions
