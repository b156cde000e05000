// Helpers the login dialogs share: a warning box by resource ids that leaves the focus on a
// field, bold and icon statics, OK and Cancel buttons with their control ids, and the program's own
// login picture.
#pragma once
#include <QPixmap>
#include <QString>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace tvl::login {

// The login dialogs' own labels and buttons in the language table.
constexpr unsigned kIdsTraderIdLabel = 61710, kIdsPasswordLabel = 61711, kIdsReplaceLogin = 61712,
                   kIdsLoginButton = 61713, kIdsCancel = 61714, kIdsOk = 61715, kIdsShowLog = 61716,
                   kIdsRetryHint = 61717, kIdsNewPasswordLabel = 61718, kIdsConfirmLabel = 61719,
                   kIdsOldPasswordLabel = 64420;

// The warning box owned by the dialog, then the focus on the field.
void WarnAndFocus(QDialog* dialog, unsigned textId, unsigned captionId, QWidget* focus);
// The label's own face in bold.
void MakeBold(QLabel* label);
// A static that shows the system's warning icon.
QLabel* NewWarningIcon(QWidget* parent, int ctrlId);
// Appends a right-aligned row of OK (id 1, returned for the caller to connect) and Cancel (id 2,
// which rejects).
QPushButton* AddOkCancel(QDialog* dialog, QBoxLayout* layout);
// The language table's text of a string id.
QString ResText(unsigned id);
// Bitmap 30002: the program's own picture for the login dialog.
QPixmap LoginPicture();

} // namespace tvl::login
