// The new spread's dialog: name (50 characters at most), option legs and the stock leg, checked on
// OK by the dialog's rules; the caption is the name and " SPREAD".
#include "FrontEnd/Zari/optchain/ui/OcCustomSpreadDlg.h"

#include "FrontEnd/Zari/optchain/spreads/OcCustomSpreadRules.h"
#include "platform/ui/CtrlId.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tvl::optchain {

// Asks for a new spread's name and leg make-up and closes with OK only when CheckCustomSpread
// finds nothing wrong. The constructor fills the fields from its arguments, and the caller reads
// them back through Name, OptionLegs and StockLeg. Only a custom spread may change its legs; for
// other types the two leg fields are disabled but still return the values passed in. The text
// callback is used while the dialog is built and must therefore be set, whereas the warning
// callback may be empty.
COcCustomSpreadDlg::COcCustomSpreadDlg(const std::string& typeName, int optionLegs, bool stockLeg, bool custom,
                                       char separator, TextFn text, std::function<void(const std::string&)> warn,
                                       QWidget* parent)
    : QDialog(parent), m_cSeparator(separator), m_Text(std::move(text)), m_Warn(std::move(warn))
{
    setObjectName("OcCustomSpreadDlg");
    SetCtrlId(this, IDD);
    setWindowTitle(QString::fromStdString(spreads::CustomSpreadCaption(typeName)));
    auto* form = new QFormLayout;
    m_pName = new QLineEdit(QString::fromStdString(typeName), this);
    m_pName->setMaxLength(spreads::kMaxSpreadNameChars);
    SetCtrlId(m_pName, IDC_NAME);
    // The count is checked on OK, so the box lets a wrong one be typed.
    m_pLegs = new QSpinBox(this);
    m_pLegs->setRange(0, 99);
    m_pLegs->setValue(optionLegs);
    SetCtrlId(m_pLegs, IDC_LEGS);
    m_pStock = new QCheckBox(QString::fromStdString(m_Text(63906, "Include stock leg")), this);
    m_pStock->setChecked(stockLeg);
    SetCtrlId(m_pStock, IDC_STOCK);
    m_pLegs->setEnabled(custom);
    m_pStock->setEnabled(custom);
    form->addRow(QString::fromStdString(m_Text(63905, "Spread name")), m_pName);
    form->addRow(QString::fromStdString(m_Text(63907, "Option legs")), m_pLegs);
    form->addRow(QString(), m_pStock);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), 1);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &COcCustomSpreadDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addWidget(buttons);
    // With the whole name selected, the first key typed replaces the suggestion.
    m_pName->selectAll();
    m_pName->setFocus();
}

// Trimmed here, so the check and the caller see the same name, and one made only of blanks counts
// as empty.
std::string COcCustomSpreadDlg::Name() const { return m_pName->text().trimmed().toStdString(); }
int COcCustomSpreadDlg::OptionLegs() const { return m_pLegs->value(); }
bool COcCustomSpreadDlg::StockLeg() const { return m_pStock->isChecked(); }

void COcCustomSpreadDlg::accept()
{
    // Takes over a number still being typed, so that the check sees what the box shows.
    m_pLegs->interpretText();
    const spreads::CustomSpreadCheck c = spreads::CheckCustomSpread(Name(), OptionLegs(), m_cSeparator);
    if (c.Field != spreads::CustomSpreadField::None) {
        if (m_Warn)
            m_Warn(m_Text(c.TextId, c.English));
        // Puts the cursor where the correction is needed; a refusal that isn't about the name goes
        // to the leg count.
        QWidget* focus = c.Field == spreads::CustomSpreadField::Name ? static_cast<QWidget*>(m_pName) : m_pLegs;
        focus->setFocus();
        // Returning without calling QDialog::accept keeps the dialog open with the entries as they
        // are.
        return;
    }
    QDialog::accept();
}

} // namespace tvl::optchain
