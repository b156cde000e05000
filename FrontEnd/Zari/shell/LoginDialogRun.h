// Runs one of the login's own dialogs (credentials, refusal, new password, server choice), which come
// up while the login progress holds the windows disabled.
#pragma once

#include <QDialog>

// A dialog owned by the disabled main window is disabled with it: it is enabled on its own so the
// trader can answer it.
inline int ExecLoginDialog(QDialog& dlg)
{
    dlg.setEnabled(true);
    return dlg.exec();
}
