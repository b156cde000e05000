// CLoginRejectDlg: tells the trader why the order server refused the login; OK tries again, Cancel
// ends the program. Once the failed logins reached the server's maximum only Cancel is left.
#pragma once
#include <QDialog>

class CLoginMsg;
class QLabel;

class CLoginRejectDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdcMainText = 1117, kIdcSecondText = 1265, kIdcIcon = 1088, kIdcRetryHint = 2281,
                         kIdcRetryLine = 1147;

    // The reply is read only while the dialog is built.
    explicit CLoginRejectDlg(const CLoginMsg& reply, QWidget* parent = nullptr);
};
