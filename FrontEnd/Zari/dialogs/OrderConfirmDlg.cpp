// The order confirmation dialog.
#include "FrontEnd/Zari/dialogs/OrderConfirmDlg.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "FrontEnd/Zari/dialogs/ModalRun.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tvl::dialogs {

// Asks the user to confirm one order and turns the answer into a bool. ConfirmOrder builds the
// dialog on the stack, and its constructor composes both text lines through the functions of
// OrderLines, so they are complete before RunModal shows it. The dialog keeps a plain pointer to
// the caller's order, which therefore has to outlive it.
inline constexpr unsigned kIdsOrderValue = 3685;

COrderConfirmDlg::COrderConfirmDlg(COrderMsg* order, QWidget* parent, const std::string& extra,
                                   const QuotePriceFn& quotePrice)
    : QDialog(parent), m_pOrder(order), m_strExtra(extra)
{
    // The number of the resource text with the format of the value line.
    setProperty("templateId", 146);
    auto* grid = new QGridLayout(this);
    grid->addWidget(IconLabel(this, 1088, QStyle::SP_MessageBoxInformation), 0, 0, 2, 1);
    m_pOrderLine = TextLabel(this, 1051);
    MakeBold(m_pOrderLine);
    // Wrapping is off so the order stays on a single line and the dialog widens instead.
    m_pOrderLine->setWordWrap(false);
    m_pValueLine = TextLabel(this, 1210);
    m_pValueLine->setWordWrap(false);
    grid->addWidget(m_pOrderLine, 0, 1);
    grid->addWidget(m_pValueLine, 1, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    SetCtrlId(buttons->button(QDialogButtonBox::Ok), IDOK);
    SetCtrlId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 2, 0, 1, 2);

    m_pOrderLine->setText(Q(ConfirmOrderLine(m_pOrder, m_strExtra)));
    // The value is worked out once, here. A null order leaves it at 0.0, and the order line is
    // then empty.
    if (m_pOrder && m_dOrderValue <= 0.0)
        m_dOrderValue = ComputeOrderValue(*m_pOrder, quotePrice);
    m_pValueLine->setText(Q(OrderValueLine(m_dOrderValue, ResTextStd(kIdsOrderValue))));
}

void COrderConfirmDlg::showEvent(QShowEvent* e)
{
    // Placing happens on show, when the layout already holds the final texts.
    CentreOver(this, OwnerOf(this));
    QDialog::showEvent(e);
}

QString COrderConfirmDlg::OrderLineText() const
{
    return m_pOrderLine->text();
}

QString COrderConfirmDlg::ValueLineText() const
{
    return m_pValueLine->text();
}

// The order is taken by non-const reference because building the dialog updates its ApproxPrice,
// even if the user then cancels.
bool ConfirmOrder(tvl::frames::CFrameList* frames, COrderMsg& order, QWidget* parent, const std::string& extra,
                  const QuotePriceFn& quotePrice)
{
    COrderConfirmDlg dlg(&order, parent, extra, quotePrice);
    return RunModal(frames, &dlg) == IDOK;
}

} // namespace tvl::dialogs
