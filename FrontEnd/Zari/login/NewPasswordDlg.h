// CNewPasswordDlg: the order server demands a new password before the login goes on; the dialog
// keeps it only when it passes the password rule and matches its confirmation.
#pragma once
#include <QDialog>
#include <string>

class CLoginMsg;
class CTvlEdit;

class CNewPasswordDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdcText = 1117, kIdcIcon = 1088;

    // The reply's Text1 is shown in bold; the reply is read only while the dialog is built.
    explicit CNewPasswordDlg(const CLoginMsg& reply, QWidget* parent = nullptr);

    // OK: warns and stays open on the first input that does not pass.
    void OnOK();
    // The trimmed new password once the dialog ended with OK.
    const std::string& NewPassword() const { return m_strNewPassword; }

private:
    CTvlEdit* m_pNew;
    CTvlEdit* m_pConfirm;
    std::string m_strNewPassword;
};
