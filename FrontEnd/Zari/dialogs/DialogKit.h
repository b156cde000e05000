// What every common dialog does alike: user texts by id, a bold copy of a control's font, the
// system icons through the style, the confirmation owner the next notice centres over, and the
// small layout helpers that give controls their ids.
#pragma once
#include <QStyle>
#include <string>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;
class QDialogButtonBox;

namespace tvl::dialogs {

QString ResText(unsigned id);
std::string ResTextStd(unsigned id);
// A window title from the text of the menu entry that opens the window, without its "...".
QString MenuEntryTitle(unsigned id);
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
// A filter list stored as "Name|pattern|Name|pattern||" in the file dialogs' own form ("Name;;Name").
QString FileDialogFilter(const std::string& pairs);
// The path with the default extension (".txt" or "txt") added when its file name has none.
std::string WithExtension(const std::string& path, const std::string& ext);

// Sets weight 700 on a copy of the control's own font.
void MakeBold(QWidget* control);
// A label of the given id showing a system icon (information, warning, question).
QLabel* IconLabel(QWidget* parent, int id, QStyle::StandardPixmap icon);
QLabel* TextLabel(QWidget* parent, int id, const QString& text = {});
QPushButton* Button(QWidget* parent, int id, const QString& text);

// The window the next confirmation centres over: the sending window or a satellite's stand-in.
void SetConfirmOwner(QWidget* owner);
QWidget* ConfirmOwner();
// Moves the dialog to the centre of `over` (the screen's centre when null), after laying it out.
void CentreOver(QDialog* dialog, QWidget* over);

// A dialog run while every window is disabled must not be a child of one of them (it would be
// disabled too): it becomes a window of its own that remembers its owner for placement.
void DetachFromOwner(QDialog* dialog);
// The owner: the parent, or the one remembered when the dialog was detached.
QWidget* OwnerOf(const QDialog* dialog);

// Wraps a colour 0x00BBGGRR.
QColor FromColorRef(std::uint32_t c);

} // namespace tvl::dialogs
