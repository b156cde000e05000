// CEditPasswordDlg: the trader changes the password of the current login. With the station's strict
// password permission the new one must pass the password rule; without it, it must only avoid the
// message separators (the server applies its own policy).
#pragma once
#include <QDialog>
#include <string>

class CStationCfg;
class CTvlEdit;
class QLabel;

class CEditPasswordDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdcHint = 2315;
    // The station permission that switches the strict password rule on.
    static constexpr int kStrictRulePermission = 49;
    static bool StrictRuleOf(const CStationCfg& station);

    CEditPasswordDlg(const std::string& currentPassword, bool strictRule, QWidget* parent = nullptr);

    void OnOK();
    const std::string& NewPassword() const { return m_strNewPassword; }

private:
    CTvlEdit* m_pOld;
    CTvlEdit* m_pNew;
    CTvlEdit* m_pConfirm;
    QLabel* m_pHint;
    std::string m_strCurrent;
    bool m_bStrict;
    std::string m_strNewPassword;
};
