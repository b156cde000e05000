// The new-password dialog asked for by the server.
#include "FrontEnd/Zari/login/NewPasswordDlg.h"

#include "FrontEnd/Zari/login/DialogParts.h"
#include "FrontEnd/Zari/login/PasswordRules.h"
#include "gui/controls/TvlEdit.h"
#include "msg/control/LoginMsg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace tvl::login;

// Asks for a new password and its confirmation under the text that came with the server's reply.
// The reply is read only here for that text, and no reference to it is kept. OK runs OnOK, which
// accepts only after CheckNewPassword passes both entries, while Cancel rejects through
// AddOkCancel.
CNewPasswordDlg::CNewPasswordDlg(const CLoginMsg& reply, QWidget* parent)
    : QDialog(parent), m_pNew(new CTvlEdit(this)), m_pConfirm(new CTvlEdit(this))
{
    setWindowTitle(QString::fromStdString(LoadResString(3666)));
    auto* text = new QLabel(QString::fromStdString(reply.Text1), this);
    SetCtrlId(text, kIdcText);
    MakeBold(text);
    text->setWordWrap(true);
    SetCtrlId(m_pNew, kIdcNewPassword);
    SetCtrlId(m_pConfirm, kIdcConfirm);
    m_pNew->setEchoMode(QLineEdit::Password);
    m_pConfirm->setEchoMode(QLineEdit::Password);

    auto* top = new QHBoxLayout;
    top->addWidget(NewWarningIcon(this, kIdcIcon), 0, Qt::AlignTop);
    top->addWidget(text, 1);
    auto* form = new QFormLayout;
    form->addRow(tvl::login::ResText(tvl::login::kIdsNewPasswordLabel), m_pNew);
    form->addRow(tvl::login::ResText(tvl::login::kIdsConfirmLabel), m_pConfirm);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(form);
    connect(AddOkCancel(this, layout), &QPushButton::clicked, this, &CNewPasswordDlg::OnOK);
    m_pNew->setFocus();
}

// A failed check warns, puts the focus on the field at fault and leaves the dialog open with the
// entries still in place.
void CNewPasswordDlg::OnOK()
{
    const std::string pw = m_pNew->text().toStdString();
    const PasswordVerdict v = CheckNewPassword(pw, m_pConfirm->text().toStdString());
    if (!v.ok()) {
        // Any focus id other than the confirmation's goes to the new password box.
        WarnAndFocus(this, v.text, v.caption, v.focus == kIdcConfirm ? m_pConfirm : m_pNew);
        return;
    }
    // The trimmed form is what the caller gets, so spaces around the typed password do not become
    // part of it; it is stored before accept() reports success.
    m_strNewPassword = TrimText(pw);
    accept();
}
