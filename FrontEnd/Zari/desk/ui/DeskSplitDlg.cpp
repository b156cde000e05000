// The split dialog: its two modes, the batch id, and the checks of OK.
#include "FrontEnd/Zari/desk/ui/DeskSplitDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

// Asks how orders are to be staged, by pieces or by percentage, and hands the answer back through
// public fields. The caller sets those fields and BatchInUse, then calls ShowValues to load the
// widgets; the constructor checks neither radio button. The buttons share a parent and so exclude
// each other, and each toggle enables only the spin box of the chosen mode. accept writes the
// fields back after its last check, so a refused or cancelled dialog leaves them as the caller set
// them.
CDeskSplitDlg::CDeskSplitDlg(CDeskServices& services, QWidget* parent) : QDialog(parent), m_services(services)
{
    auto text = [this](unsigned id) { return QString::fromStdString(m_services.Text ? m_services.Text(id) : std::string()); };
    setWindowTitle(text(4981));
    auto* form = new QFormLayout(this);
    m_pByPieces = new QRadioButton(text(62611), this);
    m_pPieces = new QSpinBox(this);
    m_pPieces->setRange(0, 9999);   // 0 reaches OK, which says why it is refused
    form->addRow(m_pByPieces, m_pPieces);
    m_pByPct = new QRadioButton(text(62612), this);
    m_pPct = new QSpinBox(this);
    // The range is wider than what OK takes, so 0 or 150 can be typed and accept can say why it is
    // refused.
    m_pPct->setRange(0, 999);
    m_pPct->setSuffix(" %");
    form->addRow(m_pByPct, m_pPct);
    m_pRound = new QCheckBox(text(62609), this);
    form->addRow(m_pRound);
    m_pName = new QLineEdit(this);
    m_pName->setMaxLength(50);
    // "~" and "|" would end the batch id's field in the desk file and the drag text.
    m_pName->setValidator(new QRegularExpressionValidator(QRegularExpression("[^~|]*"), m_pName));
    form->addRow(text(62610), m_pName);
    auto enable = [this] {
        m_pPieces->setEnabled(m_pByPieces->isChecked());
        m_pPct->setEnabled(m_pByPct->isChecked());
    };
    connect(m_pByPieces, &QRadioButton::toggled, this, enable);
    connect(m_pByPct, &QRadioButton::toggled, this, enable);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Call it after setting the public fields: later changes to them do not reach the widgets by
// themselves.
void CDeskSplitDlg::ShowValues()
{
    m_pPieces->setValue(Splits);
    m_pPct->setValue(QtyPct);
    (UsePct ? m_pByPct : m_pByPieces)->setChecked(true);
    m_pPieces->setEnabled(!UsePct);
    m_pPct->setEnabled(UsePct);
    m_pRound->setChecked(RoundUp);
    m_pName->setText(QString::fromStdString(Name));
}

void CDeskSplitDlg::accept()
{
    const int splits = m_pPieces->value();
    const int pct = m_pPct->value();
    // Shows the message if it can and puts the focus on the wrong field. It returns nothing, so
    // accept can leave with it in one statement.
    auto refuse = [this](unsigned textId, QWidget* focus) {
        if (m_services.Warn && m_services.Text)
            m_services.Warn(m_services.Text(textId), 4981);
        focus->setFocus();
    };
    // Both values are checked whichever mode is chosen.
    if (splits < 1)
        return refuse(4980, m_pPieces);
    if (pct < 1 || pct > 100)
        return refuse(4982, m_pPct);
    const std::string name = m_pName->text().trimmed().toStdString();
    // A batch id in use needs a Yes to go on. Without an Ask service this counts as No, and the
    // dialog stays open.
    if (BatchInUse && BatchInUse(name) &&
        (!m_services.Ask || !m_services.Ask(m_services.Text ? m_services.Text(4983) : std::string(), 4981, true))) {
        m_pName->setFocus();
        return;
    }
    Splits = splits;
    QtyPct = pct;
    UsePct = m_pByPct->isChecked();
    RoundUp = m_pRound->isChecked();
    Name = m_pName->text().trimmed().toStdString();
    QDialog::accept();
}
