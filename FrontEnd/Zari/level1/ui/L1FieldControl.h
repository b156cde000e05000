// Reading and setting the text of an order form control, be it a combo box or a line edit, the
// same way in the plain and the extended Level 1 form.
#pragma once
#include <string>

class QWidget;

std::string L1ControlText(const QWidget* control);
// A combo box shows the text (an editable one types it, another picks it or its first entry); a
// line edit takes it, selected when the edit has focus.
void SetL1ControlText(QWidget* control, const std::string& text);
// A combo box picks the entry, types it when editable, else picks its first entry; any other
// control takes the text as SetL1ControlText does.
void SelectL1ControlText(QWidget* control, const std::string& text);
// A combo box picks the entry, and an entry it does not list leaves no selection and no text,
// editable or not; any other control takes the text.
void SelectListedL1ControlText(QWidget* control, const std::string& text);
