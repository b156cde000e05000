// CLoginDlg: asks for the trader id and password (and whether to replace a login elsewhere) before
// the workstation connects; both are kept trimmed, and neither may be empty.
#pragma once
#include <QDialog>
#include <QPixmap>
#include <string>

class CTvlEdit;
class QCheckBox;

class CLoginDlg : public QDialog {
    Q_OBJECT
public:
    // The trader id in use is filled in read-only; when there is none the field is editable.
    CLoginDlg(const std::string& appTitle, const std::string& traderId, QWidget* parent = nullptr);

    // Control ids.
    static constexpr int kIdcTraderId = 1000, kIdcPassword = 1001, kIdcLogin = 1002, kIdcReplace = 1612,
                         kIdcPicture = 1021;

    std::string TraderId() const { return m_strTraderId; }
    std::string Password() const { return m_strPassword; }
    // Zeroes the typed password wherever the dialog holds it (its copy, the field, the field's
    // undo record) once the caller has taken it.
    void WipePassword();
    bool ReplaceLogin() const { return m_bReplaceLogin; }

    // The login button: refuses an empty trader id or password with a warning and keeps the dialog.
    void OnLogin();

private:
    CTvlEdit* m_pTraderId;
    CTvlEdit* m_pPassword;
    QCheckBox* m_pReplace;
    std::string m_strTraderId;
    std::string m_strPassword;
    bool m_bReplaceLogin = false;
    // The picture shown (the language library supplies none, so the program's own).
    QPixmap m_Picture;
};
