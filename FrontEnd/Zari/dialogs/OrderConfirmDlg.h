// COrderConfirmDlg: the question whether to send an order, with the order in one bold line, its
// approximate value below and the information icon; OK sends, anything else does not.
#pragma once
#include "FrontEnd/Zari/dialogs/OrderLines.h"

#include <QDialog>

class COrderMsg;
class QLabel;
namespace tvl::frames {
class CFrameList;
}

namespace tvl::dialogs {

class COrderConfirmDlg : public QDialog {
    Q_OBJECT
public:
    // The order's ApproxPrice is written when the dialog is built, whatever the answer.
    COrderConfirmDlg(COrderMsg* order, QWidget* parent, const std::string& extra,
                     const QuotePriceFn& quotePrice = {});

    QString OrderLineText() const;
    QString ValueLineText() const;
    double OrderValue() const { return m_dOrderValue; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    COrderMsg* m_pOrder;
    std::string m_strExtra;
    double m_dOrderValue = 0.0;
    QLabel* m_pOrderLine = nullptr;
    QLabel* m_pValueLine = nullptr;
};

// What the order windows call before they hand an order to the gate: true only on OK.
bool ConfirmOrder(tvl::frames::CFrameList* frames, COrderMsg& order, QWidget* parent,
                  const std::string& extra = {}, const QuotePriceFn& quotePrice = {});

} // namespace tvl::dialogs
