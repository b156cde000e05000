// The login reject dialog: the server's text or its first known reason in bold, and no way back to
// the login once the failed logins reached their maximum.
#include "FrontEnd/Zari/login/LoginRejectDlg.h"

#include "FrontEnd/Zari/login/DialogParts.h"
#include "FrontEnd/Zari/login/RejectText.h"
#include "msg/control/LoginMsg.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Explains a refused login and offers another try only while RejectAllowsRetry permits it. The
// constructor does all the work: it takes what it needs from the reply, builds the full layout,
// and then strips the retry parts if no further try is allowed. The caller reads the answer from
// the dialog result, accepted for OK and rejected for Cancel.
constexpr unsigned kIdsCaption = 3659, kIdsMaxFailed = 3664;
}

CLoginRejectDlg::CLoginRejectDlg(const CLoginMsg& reply, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromStdString(LoadResString(kIdsCaption)));
    const std::string text =
        reply.Text1.empty() ? LoadResString(tvl::login::RejectReasonTextId(reply)) : reply.Text1;
    auto* main = new QLabel(QString::fromStdString(text), this);
    SetCtrlId(main, kIdcMainText);
    tvl::login::MakeBold(main);
    main->setWordWrap(true);
    // Stays empty unless the retry is refused below.
    auto* second = new QLabel(this);
    SetCtrlId(second, kIdcSecondText);
    second->setWordWrap(true);
    auto* hint = new QLabel(tvl::login::ResText(tvl::login::kIdsRetryHint), this);
    SetCtrlId(hint, kIdcRetryHint);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    SetCtrlId(line, kIdcRetryLine);

    auto* texts = new QVBoxLayout;
    texts->addWidget(main);
    texts->addWidget(second);
    auto* top = new QHBoxLayout;
    top->addWidget(tvl::login::NewWarningIcon(this, kIdcIcon), 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addWidget(hint);
    QPushButton* ok = tvl::login::AddOkCancel(this, layout);
    // There is no input to check, so OK accepts directly.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    if (!tvl::login::RejectAllowsRetry(reply)) {
        second->setText(QString::fromStdString(LoadResString(kIdsMaxFailed)));
        hint->hide();
        line->hide();
        // Disabling the button leaves Cancel, or Escape, as the way out, both of which reject.
        ok->setEnabled(false);
        ok->setDefault(false);
    }
}
