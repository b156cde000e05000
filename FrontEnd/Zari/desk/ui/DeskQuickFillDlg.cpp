// The quick-fill dialog: its fields from the order and the server time, its checks on OK.
#include "FrontEnd/Zari/desk/ui/DeskQuickFillDlg.h"
#include "gui/skin/ComboPopups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace {
// The one pattern both fills the time field from the server's time and writes the field back in
// accept, so the trade time and the server time reach CheckQuickFill in the same 14-character
// form.
constexpr const char* kStamp = "yyyyMMddHHmmss";
}

// The order is copied into m_order, so accept checks against the state the dialog opened on. The
// services are held by reference and must outlive the dialog.
CDeskQuickFillDlg::CDeskQuickFillDlg(CDeskServices& services, const COrderUpdateItem& order, QWidget* parent)
    : QDialog(parent), m_services(services), m_order(order)
{
    auto text = [this](unsigned id) { return QString::fromStdString(m_services.Text ? m_services.Text(id) : std::string()); };
    // "[", the symbol, then the text that closes the bracket and names the dialog.
    setWindowTitle("[" + QString::fromStdString(order.Sym) + text(3986));
    const std::string now = m_services.ServerNow ? m_services.ServerNow() : std::string();
    // These defaults stay in m_values until an accepted OK. After Cancel, Values() still returns
    // them, so a caller has to look at the dialog's result first.
    m_values = tvl::desk::QuickFillDefaults(order, now);
    auto* form = new QFormLayout(this);
    m_pQty = new QSpinBox(this);
    // The spin box cuts a larger value down to the leaves: with LvsQty 300, a default of 500 would
    // show as 300. The inner max turns negative leaves into the range 0 to 0.
    m_pQty->setRange(0, std::max(0, order.LvsQty));
    m_pQty->setSingleStep(100);
    m_pQty->setValue(m_values.Qty);
    form->addRow(text(2724), m_pQty);
    m_pPrice = new QLineEdit(QString::fromStdString(m_values.Price), this);
    form->addRow(text(2781), m_pPrice);
    m_pTime = new QDateTimeEdit(QDateTime::fromString(QString::fromStdString(now), kStamp), this);
    m_pTime->setDisplayFormat("yyyy-MM-dd HH:mm:ss");
    form->addRow(text(2679), m_pTime);
    m_pBroker = new QLineEdit(this);
    form->addRow(text(2785), m_pBroker);
    m_pContra = new QLineEdit(this);
    form->addRow(text(62605), m_pContra);
    m_pDest = new QComboBox(this);
    tvlgui::SetComboEditable(m_pDest, true);
    if (m_services.Destinations)
        for (const std::string& d : m_services.Destinations())
            m_pDest->addItem(QString::fromStdString(d));
    // An editable combo shows this text even when Destinations does not list it, so the order's
    // own destination is kept.
    m_pDest->setCurrentText(QString::fromStdString(order.Dest));
    form->addRow(text(2728), m_pDest);
    m_pClear = new QCheckBox(text(62606), this);
    m_pClear->setChecked(true);
    m_pBill = new QCheckBox(text(62607), this);
    form->addRow(m_pClear, m_pBill);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so this connection runs the checking override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// Collects the fields into a local v, which replaces m_values only once CheckQuickFill has passed.
// A refused OK leaves the dialog open and Values() unchanged.
void CDeskQuickFillDlg::accept()
{
    tvl::desk::QuickFillValues v;
    v.Qty = m_pQty->value();
    v.Price = m_pPrice->text().trimmed().toStdString();
    v.TradeTime = m_pTime->dateTime().toString(kStamp).toStdString();
    v.ExecBroker = m_pBroker->text().trimmed().toStdString();
    v.Contra = m_pContra->text().trimmed().toStdString();
    v.Dest = m_pDest->currentText().trimmed().toStdString();
    v.Clear = m_pClear->isChecked();
    v.Bill = m_pBill->isChecked();
    // Without a server clock the typed time stands in, so the trade time is compared with itself.
    const std::string now = m_services.ServerNow ? m_services.ServerNow() : v.TradeTime;
    const tvl::desk::QuickFillError e = tvl::desk::CheckQuickFill(m_order, v, now);
    if (e != tvl::desk::QuickFillError::None) {
        if (m_services.Warn && m_services.Text)
            m_services.Warn(m_services.Text(tvl::desk::QuickFillErrorText(e)), 3987);
        // The focus goes to the field at fault; errors other than the quantity and price ones lead
        // to the time field.
        QWidget* focus = e == tvl::desk::QuickFillError::Qty || e == tvl::desk::QuickFillError::OverLeaves
                             ? static_cast<QWidget*>(m_pQty)
                         : e == tvl::desk::QuickFillError::Price || e == tvl::desk::QuickFillError::OverLimit
                             ? static_cast<QWidget*>(m_pPrice)
                             : static_cast<QWidget*>(m_pTime);
        focus->setFocus();
        return;
    }
    m_values = v;
    QDialog::accept();
}
