// The login dialog's checks: trader id first, then the password, each trimmed.
#include "FrontEnd/Zari/shell/LoginDlg.h"

#include "FrontEnd/Zari/shell/ResFormat.h"
#include "gui/controls/TvlEdit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr unsigned kIdsCaption = 3657, kIdsNoTraderId = 3658, kIdsLoginCaption = 3659, kIdsNoPassword = 3660;

// Strips white space at both ends only, so a text of blanks counts as empty in OnLogin, while
// blanks inside a text stay.
std::string Trimmed(const QString& text) { return text.trimmed().toStdString(); }

} // namespace

// The edits, check box and buttons are created with the dialog as parent, so Qt deletes them along
// with it.
CLoginDlg::CLoginDlg(const std::string& appTitle, const std::string& traderId, QWidget* parent)
    : QDialog(parent), m_pTraderId(new CTvlEdit(this)), m_pPassword(new CTvlEdit(this)),
      m_pReplace(new QCheckBox(QStringLiteral("Replace existing login"), this))
{
    setWindowTitle(QString::fromStdString(tvl::shell::FormatResText(LoadResString(kIdsCaption), {appTitle})));
    SetCtrlId(m_pTraderId, kIdcTraderId);
    SetCtrlId(m_pPassword, kIdcPassword);
    SetCtrlId(m_pReplace, kIdcReplace);
    m_pPassword->setEchoMode(QLineEdit::Password);

    // Trimmed before the test below: an id of blanks counts as none and leaves the field open for
    // typing, while a real id is shown locked.
    const QString id = QString::fromStdString(traderId).trimmed();
    m_pTraderId->setText(id);
    m_pTraderId->setReadOnly(!id.isEmpty());

    auto* login = new QPushButton(QStringLiteral("Login"), this);
    SetCtrlId(login, kIdcLogin);
    // As the default button it also takes Enter pressed in either edit field.
    login->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    SetCtrlId(cancel, 2); // IDCANCEL
    connect(login, &QPushButton::clicked, this, &CLoginDlg::OnLogin);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Trader ID:"), m_pTraderId);
    form->addRow(QStringLiteral("Password:"), m_pPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(login);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_pReplace);
    layout->addLayout(buttons);

    // Focus goes to the first field the trader still has to fill; a given id is read-only, so
    // typing starts at the password.
    if (id.isEmpty())
        m_pTraderId->setFocus();
    else
        m_pPassword->setFocus();
}

// A failed check returns with the dialog still open and the result members untouched; they change
// only when both texts pass.
void CLoginDlg::OnLogin()
{
    const std::string id = Trimmed(m_pTraderId->text());
    if (id.empty()) {
        XMessageBox(this, LoadResString(kIdsNoTraderId), LoadResString(kIdsLoginCaption), MB_OK | MB_ICONWARNING);
        m_pTraderId->setFocus();
        return;
    }
    const std::string password = Trimmed(m_pPassword->text());
    if (password.empty()) {
        XMessageBox(this, LoadResString(kIdsNoPassword), LoadResString(kIdsLoginCaption), MB_OK | MB_ICONWARNING);
        m_pPassword->setFocus();
        return;
    }
    // Stored before accept(), which emits the dialog's signals and ends a running exec(), so
    // whoever reacts to either finds the values in place.
    m_strTraderId = id;
    m_strPassword = password;
    m_bReplaceLogin = m_pReplace->isChecked();
    accept();
}
