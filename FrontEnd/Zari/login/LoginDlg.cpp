// The login dialog: the picture, the trader id (editable only when none is in use yet) and the
// checks of the login button, trader id first, then the password, each trimmed.
#include "FrontEnd/Zari/login/LoginDlg.h"

#include "FrontEnd/Zari/login/DialogParts.h"
#include "FrontEnd/Zari/login/PasswordRules.h"
#include "platform/core/ResFormat.h"
#include "platform/core/SecretWipe.h"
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

#include <openssl/crypto.h>

namespace {

constexpr unsigned kIdsCaption = 3657, kIdsNoTraderId = 3658, kIdsLoginCaption = 3659, kIdsNoPassword = 3660;

std::string Trimmed(const QString& text) { return tvl::login::TrimText(text.toStdString()); }

// The typed password as UTF-8, trimmed, each copy made on the way zeroed.
std::string TypedSecret(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    std::string raw(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    OPENSSL_cleanse(utf8.data(), static_cast<std::size_t>(utf8.size()));
    std::string trimmed = tvl::login::TrimText(raw);
    tvl::WipeSecret(raw);
    return trimmed;
}

} // namespace

CLoginDlg::CLoginDlg(const std::string& appTitle, const std::string& traderId, QWidget* parent)
    : QDialog(parent), m_pTraderId(new CTvlEdit(this)), m_pPassword(new CTvlEdit(this)),
      m_pReplace(new QCheckBox(tvl::login::ResText(tvl::login::kIdsReplaceLogin), this))
{
    setWindowTitle(QString::fromStdString(tvl::FormatResText(LoadResString(kIdsCaption), {appTitle})));
    SetCtrlId(m_pTraderId, kIdcTraderId);
    SetCtrlId(m_pPassword, kIdcPassword);
    SetCtrlId(m_pReplace, kIdcReplace);
    m_pPassword->setEchoMode(QLineEdit::Password);
    auto* picture = new QLabel(this);
    SetCtrlId(picture, kIdcPicture);
    m_Picture = tvl::login::LoginPicture();
    picture->setPixmap(m_Picture);

    const QString id = QString::fromStdString(traderId).trimmed();
    m_pTraderId->setText(id);
    m_pTraderId->setReadOnly(!id.isEmpty());

    auto* login = new QPushButton(tvl::login::ResText(tvl::login::kIdsLoginButton), this);
    SetCtrlId(login, kIdcLogin);
    login->setDefault(true);
    auto* cancel = new QPushButton(tvl::login::ResText(tvl::login::kIdsCancel), this);
    SetCtrlId(cancel, 2); // IDCANCEL
    connect(login, &QPushButton::clicked, this, &CLoginDlg::OnLogin);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tvl::login::ResText(tvl::login::kIdsTraderIdLabel), m_pTraderId);
    form->addRow(tvl::login::ResText(tvl::login::kIdsPasswordLabel), m_pPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(login);
    buttons->addWidget(cancel);
    auto* fields = new QVBoxLayout;
    fields->addLayout(form);
    fields->addWidget(m_pReplace);
    fields->addStretch();
    fields->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(fields);

    if (id.isEmpty())
        m_pTraderId->setFocus();
    else
        m_pPassword->setFocus();
}

void CLoginDlg::OnLogin()
{
    const std::string id = Trimmed(m_pTraderId->text());
    if (id.empty()) {
        XMessageBox(this, LoadResString(kIdsNoTraderId), LoadResString(kIdsLoginCaption), MB_OK | MB_ICONWARNING);
        m_pTraderId->setFocus();
        return;
    }
    std::string password = TypedSecret(m_pPassword->text());
    if (password.empty()) {
        XMessageBox(this, LoadResString(kIdsNoPassword), LoadResString(kIdsLoginCaption), MB_OK | MB_ICONWARNING);
        m_pPassword->setFocus();
        return;
    }
    m_strTraderId = id;
    m_strPassword = std::move(password);
    tvl::WipeSecret(password);
    m_bReplaceLogin = m_pReplace->isChecked();
    accept();
}

void CLoginDlg::WipePassword()
{
    tvl::WipeSecret(m_strPassword);
    QString typed = m_pPassword->text();
    const qsizetype n = typed.size();
    // Emptying the field empties its undo record, which kept one entry per typed character in a
    // buffer it keeps: as many fillers are typed over those entries, then the field is emptied again.
    m_pPassword->setText(QString());
    m_pPassword->insert(QString(n, QLatin1Char('*')));
    m_pPassword->setText(QString());
    // The field's text buffer is now this copy's alone: zeroed in place, no copy made.
    if (n > 0)
        OPENSSL_cleanse(typed.data(), static_cast<std::size_t>(n) * sizeof(QChar));
}
