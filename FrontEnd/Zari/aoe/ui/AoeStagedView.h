// CAoeStagedView: the staged pane: the grid of staged parent orders with the cells the strategy
// rules open, the buy and sell totals, the row menu, the drop of staged desk orders and the send.
#pragma once
#include "FrontEnd/Zari/aoe/model/AoeStagedList.h"
#include "FrontEnd/Zari/aoe/ui/AoeGridColumns.h"

#include <QWidget>

#include <set>
#include <string>
#include <utility>
#include <vector>

class CAoeFrame;
class COrderMsg;
class QLabel;
class QMenu;
class QMimeData;
class QTableWidget;
class QTableWidgetItem;

class CAoeStagedView : public QWidget {
    Q_OBJECT
public:
    enum : unsigned {
        ID_CREATE = 1169, ID_IMPORT = 33095, ID_EDIT_SEND = 33171, ID_SEND = 1002, ID_DELETE_CHECKED = 1092,
        ID_DELETE_ALL = 1093, ID_UNCHECK_ALL = 1119, ID_CHECK_ALL = 1120, ID_SAVE_LIST = 33117
    };

    explicit CAoeStagedView(CAoeFrame& frame, QWidget* parent = nullptr);

    tvl::aoe::CAoeStagedList& List() { return m_list; }
    QTableWidget* Grid() const { return m_pGrid; }
    QLabel* BuyTotal() const { return m_pBuy; }
    QLabel* SellTotal() const { return m_pSell; }
    QMenu* ShownRowMenu() const { return m_pRowMenu; }
    tvl::aoe::CAoeDefaults Defaults;
    bool KeepAcrossDays = false;
    bool GtcRule = false;                 // the settings sheet's time-in-force flag; no key keeps it
    std::string TemplatePath;
    tvl::aoe::CAoeDefaults LastImport;    // the parameters of the last import, not the defaults
    // Reads the import file of the settings into rows (template mode: each line spread over the
    // template); false when it could not be opened or a line failed (the earlier rows stay).
    bool ImportFile(bool templateMode);

    // The grid's columns in display order with their widths (0: hidden); rows are kept.
    void ApplyColumns(const std::vector<std::pair<int, int>>& layout);
    std::vector<std::pair<int, int>> GetColumns() const;
    int GridColumnOf(int logical) const { return m_columns.GridColumnOf(logical); }
    int LogicalOf(int gridColumn) const { return m_columns.TypeOf(gridColumn); }

    void LoadList();
    bool SaveList(const std::string& path, int listTotal);
    // A drop of the desk's staged orders; false when it was refused (nothing was added).
    bool DropDeskOrders(const QMimeData& data);
    void OnOrderReply(const COrderMsg& order);
    void RefillDestinations();
    void RunCommand(unsigned id);
    bool IsCommandEnabled(unsigned id) const;
    // Sends the checked rows from the last up; a row leaves only when the gate sent its order.
    // The number of rows that stayed.
    int SendChecked(bool ask);
    // Shows the row menu at a data row (as a right click there does).
    void ShowRowMenu(int row, const QPoint& global);
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool SendRow(int row);
    void CreateRows();
    void Import();
    void ShowRow(int r);
    void UpdateTotals();
    void OnItemChanged(QTableWidgetItem* item);
    void SortBy(int gridColumn);
    // The list again in the order of the sorted column, if any.
    void Resort();
    std::string T(unsigned id) const;
    CAoeFrame& m_frame;
    tvl::aoe::CAoeStagedList m_list;
    CAoeGridColumns m_columns;           // the logical id of each grid column
    QTableWidget* m_pGrid = nullptr;
    QLabel* m_pBuy = nullptr;
    QLabel* m_pSell = nullptr;
    QMenu* m_pRowMenu = nullptr;
    std::string m_error;
    bool m_bFilling = false;
};
