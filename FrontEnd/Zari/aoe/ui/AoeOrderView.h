// CAoeOrderView: the lower pane: the orders sent from the window (flag 0x4000) followed through
// their updates, their cells edited and sent as changes, cancels, the filter and the order history.
#pragma once
#include <functional>
#include "FrontEnd/Zari/aoe/model/AoeOrderList.h"
#include "FrontEnd/Zari/aoe/ui/AoeGridColumns.h"

#include <QWidget>

#include <string>
#include <utility>
#include <vector>

class CAoeFrame;
class COrderIdMsg;
class COrderUpdateMsg;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;

class CAoeOrderView : public QWidget {
    Q_OBJECT
public:
    enum : unsigned {
        ID_SEND_CHANGES = 1002, ID_CANCEL = 33114, ID_HISTORY = 33116, ID_EDIT_SEND = 33171, ID_UNCHECK_ALL = 1119,
        ID_CHECK_ALL = 1120, ID_SHOW_ALL = 1623, ID_SHOW_OPEN = 1624, ID_SHOW_CLOSED = 1625
    };

    explicit CAoeOrderView(CAoeFrame& frame, QWidget* parent = nullptr);

    tvl::aoe::CAoeOrderList& List() { return m_list; }
    QTableWidget* Grid() const { return m_pGrid; }
    QLabel* BuyTotal() const { return m_pBuy; }
    QLabel* SellTotal() const { return m_pSell; }
    QMenu* ShownRowMenu() const { return m_pRowMenu; }
    const std::string& LastError() const { return m_error; }

    // (column type, width) in display order; width 0 hides the column.
    void ApplyColumns(const std::vector<std::pair<int, int>>& layout);
    std::vector<std::pair<int, int>> GetColumns() const;
    int GridColumnOf(int type) const { return m_columns.GridColumnOf(type); }
    int TypeOf(int gridColumn) const { return m_columns.TypeOf(gridColumn); }
    // The grid column of a staged column's field; -1 when the layout leaves it out.
    int GridColumnOfField(int stagedCol) const;
    void SetFilter(bool open, bool closed);

    void OnOrderUpdate(const COrderUpdateMsg& msg);
    void OnOrderId(const COrderIdMsg& msg);
    // Every row again from the cache (nothing before the equity order list has arrived).
    void Refresh();
    // The cache was rebuilt: the rows keep no order until they are loaded again.
    void ForgetOrders();
    void RunCommand(unsigned id);
    bool IsCommandEnabled(unsigned id) const;
    // The change of a row and the cancel of a row: true when handed to the order gate.
    bool SendRowChange(int row);
    bool CancelRow(int row);
    void ShowRowMenu(int row, const QPoint& global);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowRows();
    void ShowRow(int r);
    void UpdateTotals();
    void UpdateButtons();
    void OnItemChanged(QTableWidgetItem* item);
    void SortBy(int gridColumn);
    // The checked rows, last first, each through act after the question (text id and caption):
    // the failures, or -1 when nothing ran and -2 when the window went meanwhile.
    int ForEachChecked(unsigned question, unsigned caption, const std::function<bool(int)>& act);
    void SendChecked();
    void CancelChecked();
    void EditFocusedRow();
    void EndEdit();
    std::string T(unsigned id) const;
    tvl::aoe::CAoeOrderContext MakeContext() const;
    CAoeFrame& m_frame;
    tvl::aoe::CAoeOrderList m_list;
    CAoeGridColumns m_columns;
    QTableWidget* m_pGrid = nullptr;
    QLabel* m_pBuy = nullptr;
    QLabel* m_pSell = nullptr;
    QRadioButton* m_pRadio[3] = {};
    QMenu* m_pRowMenu = nullptr;
    std::vector<std::pair<unsigned, QPushButton*>> m_buttons;   // the command buttons, by command
    std::string m_error;
    bool m_bFilling = false;
};
