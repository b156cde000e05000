// CDeskDisplayDlg: the desk's display settings: the columns each pane shows, the stage pane's
// staging defaults, the desk's order checks and the double-click action of a desk order.
#pragma once
#include "FrontEnd/Zari/desk/model/DeskLayout.h"
#include "FrontEnd/Zari/desk/ui/DeskServices.h"

#include <QDialog>

#include <string>

class CDeskFrame;
class QCheckBox;
class QComboBox;
class QListWidget;

class CDeskDisplayDlg : public QDialog {
    Q_OBJECT
public:
    explicit CDeskDisplayDlg(CDeskFrame& frame, QWidget* parent = nullptr);

    tvl::desk::DeskLayout OrderCols, StageCols;
    std::string Acct, Dest, Tif, Price;
    bool NoForward = false;
    CDeskServices::DeskChecks Checks;
    int DoubleClkAct = -1;

    void ShowValues();
    QListWidget* OrderList() const { return m_pOrderCols; }
    QListWidget* StageList() const { return m_pStageCols; }
    // The list buttons: 1120 ticks every order column, 1119 unticks all but the first; 1121 and
    // 1122 do the same for the stage columns, leaving the first two.
    void RunListButton(unsigned id);
    void accept() override;

private:
    CDeskFrame& m_frame;
    QListWidget* m_pOrderCols = nullptr;
    QListWidget* m_pStageCols = nullptr;
    QComboBox* m_pAcct = nullptr;
    QComboBox* m_pDest = nullptr;
    QComboBox* m_pTif = nullptr;
    QComboBox* m_pPrice = nullptr;
    QCheckBox* m_pNoForward = nullptr;
    QCheckBox* m_pEnforceQty = nullptr;
    QCheckBox* m_pEnforcePrice = nullptr;
    QCheckBox* m_pShowOrders = nullptr;
    QCheckBox* m_pL2ShowOrders = nullptr;
    QComboBox* m_pDragQty = nullptr;
    QComboBox* m_pDoubleClick = nullptr;
};
