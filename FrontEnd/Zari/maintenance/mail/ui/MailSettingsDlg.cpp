// The messenger's options dialog, its controls by the ids the window's code finds them by.
#include "FrontEnd/Zari/maintenance/mail/ui/MailSettingsDlg.h"

#include "gui/controls/ColourButton.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tvl::mail {

CMailSettingsDlg::CMailSettingsDlg(const MailSettings& values, QWidget* parent) : QDialog(parent), m_Values(values)
{
    SetCtrlId(this, 242);
    setWindowTitle(tr("Mail Options"));
    auto* grid = new QGridLayout(this);
    auto box = [&](int id, const QString& text, bool on, int row) {
        auto* b = new QCheckBox(text, this);
        SetCtrlId(b, id);
        b->setChecked(on);
        grid->addWidget(b, row, 0, 1, 2);
        return b;
    };
    m_pClear = box(1009, tr("&Clear the message after sending"), values.clearMsg, 0);
    m_pEnter = box(1010, tr("&Enter sends"), values.enterSends, 1);
    m_pNewLine = box(1012, tr("Message on a &new line"), values.newLine, 2);
    const QString def = QString::fromStdString(::LoadResString(2600));
    auto colour = [&](int id, const QString& text, std::uint32_t value, std::uint32_t fallback, int row) {
        grid->addWidget(new QLabel(text, this), row, 0);
        auto* b = new CColourButton(this, id);
        b->SetColour(value);
        b->SetDefaultColour(fallback);
        b->SetDefaultText(def);
        grid->addWidget(b, row, 1);
        return b;
    };
    const MailSettings d;
    m_pInBack = colour(1013, tr("Inbox background"), values.inBack, d.inBack, 3);
    m_pInText = colour(1014, tr("Inbox text"), values.inText, d.inText, 4);
    m_pOutBack = colour(1015, tr("Outbox background"), values.outBack, d.outBack, 5);
    m_pOutText = colour(1016, tr("Outbox text"), values.outText, d.outText, 6);
    auto* defaults = new QPushButton(tr("D&efaults"), this);
    SetCtrlId(defaults, 1278);
    grid->addWidget(defaults, 7, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    grid->addWidget(buttons, 8, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, [this] { SetDefaults(); });
}

void CMailSettingsDlg::SetDefaults()
{
    MailSettings d;
    m_pClear->setChecked(d.clearMsg);
    m_pEnter->setChecked(d.enterSends);
    m_pNewLine->setChecked(d.newLine);
    m_pInBack->SetColour(d.inBack);
    m_pInText->SetColour(d.inText);
    m_pOutBack->SetColour(d.outBack);
    m_pOutText->SetColour(d.outText);
}

MailSettings CMailSettingsDlg::Values() const
{
    MailSettings v = m_Values;
    v.clearMsg = m_pClear->isChecked();
    v.enterSends = m_pEnter->isChecked();
    v.newLine = m_pNewLine->isChecked();
    v.inBack = m_pInBack->GetColour();
    v.inText = m_pInText->GetColour();
    v.outBack = m_pOutBack->GetColour();
    v.outText = m_pOutText->GetColour();
    return v;
}

} // namespace tvl::mail
