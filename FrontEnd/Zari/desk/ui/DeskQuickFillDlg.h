// CDeskQuickFillDlg: a fill of one desk order reported by hand: quantity, price, the server's
// trade time, broker, contra, destination, clear and bill; OK only for values the order takes.
#pragma once
#include "FrontEnd/Zari/desk/model/DeskRequests.h"
#include "FrontEnd/Zari/desk/ui/DeskServices.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QSpinBox;

class CDeskQuickFillDlg : public QDialog {
    Q_OBJECT
public:
    CDeskQuickFillDlg(CDeskServices& services, const COrderUpdateItem& order, QWidget* parent = nullptr);

    const tvl::desk::QuickFillValues& Values() const { return m_values; }
    QSpinBox* QtyEdit() const { return m_pQty; }
    QLineEdit* PriceEdit() const { return m_pPrice; }
    QDateTimeEdit* TimeEdit() const { return m_pTime; }
    void accept() override;

private:
    CDeskServices& m_services;
    COrderUpdateItem m_order;   // the order as the dialog opened on it
    tvl::desk::QuickFillValues m_values;
    QSpinBox* m_pQty = nullptr;
    QLineEdit* m_pPrice = nullptr;
    QDateTimeEdit* m_pTime = nullptr;
    QCheckBox* m_pClear = nullptr;
    QCheckBox* m_pBill = nullptr;
    QLineEdit* m_pBroker = nullptr;
    QLineEdit* m_pContra = nullptr;
    QComboBox* m_pDest = nullptr;
};
