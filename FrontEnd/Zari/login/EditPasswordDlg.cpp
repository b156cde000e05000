// The change-password dialog of the main window.
#include "FrontEnd/Zari/login/EditPasswordDlg.h"

#include "FrontEnd/Zari/cache/StationCfg.h"
#include "FrontEnd/Zari/login/DialogParts.h"
#include "FrontEnd/Zari/login/PasswordRules.h"
#include "gui/controls/TvlEdit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tvl::login;

// Lets the trader replace the current password, with the strict rule read from a station
// permission by StrictRuleOf and handed to the constructor by the caller. OK passes the three
// typed texts, the current password and the strict flag to CheckEditPassword; a refusal warns and
// keeps the dialog open. The new password can be read through NewPassword once the dialog was
// accepted, and is empty before that.
bool CEditPasswordDlg::StrictRuleOf(const CStationCfg& station)
{
    bool allowed = false, allowedDisplay = false;
    station.IsPermitted(kStrictRulePermission, allowed, allowedDisplay);
    return allowed;
}

CEditPasswordDlg::CEditPasswordDlg(const std::string& currentPassword, bool strictRule, QWidget* parent)
    : QDialog(parent), m_pOld(new CTvlEdit(this)), m_pNew(new CTvlEdit(this)), m_pConfirm(new CTvlEdit(this)),
      m_pHint(new QLabel(this)), m_strCurrent(currentPassword), m_bStrict(strictRule)
{
    setWindowTitle(QString::fromStdString(LoadResString(3666)));
    SetCtrlId(m_pOld, kIdcOldPassword);
    SetCtrlId(m_pNew, kIdcNewPassword);
    SetCtrlId(m_pConfirm, kIdcConfirm);
    SetCtrlId(m_pHint, kIdcHint);
    for (CTvlEdit* e : {m_pOld, m_pNew, m_pConfirm})
        e->setEchoMode(QLineEdit::Password);
    // The hint states the rule in the words of its warning.
    m_pHint->setText(QString::fromStdString(LoadResString(3668)));
    m_pHint->setWordWrap(true);

    auto* form = new QFormLayout;
    // The box of the password in use says so beside the new one and its confirmation.
    form->addRow(tvl::login::ResText(tvl::login::kIdsOldPasswordLabel), m_pOld);
    form->addRow(tvl::login::ResText(tvl::login::kIdsNewPasswordLabel), m_pNew);
    form->addRow(tvl::login::ResText(tvl::login::kIdsConfirmLabel), m_pConfirm);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pHint);
    // Connected to OnOK rather than accept, so the dialog cannot be accepted by this button
    // without the check.
    connect(AddOkCancel(this, layout), &QPushButton::clicked, this, &CEditPasswordDlg::OnOK);
    // The text is set either way, but without the strict rule the hint would state a demand that
    // is not made.
    m_pHint->setVisible(m_bStrict);
    m_pOld->setFocus();
}

void CEditPasswordDlg::OnOK()
{
    const std::string pw = m_pNew->text().toStdString();
    const PasswordVerdict v = CheckEditPassword(m_pOld->text().toStdString(), m_strCurrent, pw,
                                                m_pConfirm->text().toStdString(), m_bStrict);
    if (!v.ok()) {
        // The verdict names the field by control id; an id other than the old or confirmation box
        // falls to the new password box.
        CTvlEdit* focus = v.focus == kIdcOldPassword ? m_pOld : v.focus == kIdcConfirm ? m_pConfirm : m_pNew;
        WarnAndFocus(this, v.text, v.caption, focus);
        return;
    }
    // Stored before accept(), so the value is ready when the caller learns of the result.
    m_strNewPassword = TrimText(pw);
    accept();
}
