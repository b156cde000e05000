// Combo boxes whose drop-down list is built when it is first wanted. Under the skin's style sheet a
// combo box's list is a styled pop-up window of about a hundred kilobytes, and most are never opened.
#pragma once

class QComboBox;
class QLineEdit;

namespace tvlgui {

// Whether the box's drop-down list has been built (asking the box for its view builds it).
bool HasPopupList(const QComboBox* box);

// Makes the box editable or not, as QComboBox::setEditable does; making it editable gives it a line
// edit without building its drop-down list first.
void SetComboEditable(QComboBox* box, bool editable = true);

// Makes the box editable with edit (which it takes), as setEditable(true) does with an edit of its
// own, without building its drop-down list.
void SetComboLineEdit(QComboBox* box, QLineEdit* edit);

// From now on a combo box that has never been shown and has no list yet takes a change of style
// without building its list: it would otherwise build it at every style change, which every move of a
// box into another parent under a style sheet is. Its size is worked out again at its first show.
void DeferComboPopupLists();

} // namespace tvlgui
