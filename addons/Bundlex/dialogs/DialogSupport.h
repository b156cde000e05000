// What Bundlex's dialog windows share: the place beside their opener, one window of a kind, the
// symbol box's case rule, and the texts between std::string and QString.
#pragma once
#include "addons/Bundlex/dialogs/BasketEditors.h"

#include <QObject>
#include <QString>

#include <string>

class QDialog;
class QLineEdit;
class QWidget;

namespace tvl::bundlex {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// 100 window units right of and below the opener's top-left corner.
void PlaceBesideOpener(QWidget* dialog, QWidget* opener);
// A fixed-size tool window without a task-bar entry.
void MakeToolWindow(QDialog* dialog);
// The opener's open dialog of that object name, or null.
QDialog* OpenDialogOf(QWidget* opener, const char* objectName);
// Letters typed into the box become capitals, small letters while Shift, Ctrl or Alt is held.
void MakeSymbolBox(QLineEdit* box);
// The refusal's box; its answer.
int Tell(QWidget* owner, const EditorStop& stop);

} // namespace tvl::bundlex
