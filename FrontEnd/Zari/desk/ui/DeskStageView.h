// CDeskStageView: the desk's stage pane: the staged desk orders the trader cut from desk orders and
// edits in place, and the live orders sent on from the stage, which the trader replaces or cancels.
#pragma once
#include "FrontEnd/Zari/desk/model/DeskHeadingSort.h"
#include "FrontEnd/Zari/desk/model/DeskLayout.h"
#include "FrontEnd/Zari/desk/model/DeskStageActions.h"
#include "FrontEnd/Zari/desk/model/DeskStageFilter.h"

#include <QPoint>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CDeskFilterOwner;
class CDeskFrame;
class CDeskHeaderMenu;
class QCheckBox;
class QLabel;
class QMenu;
class QMimeData;
class QTableWidget;
class QTableWidgetItem;

class CDeskStageView : public QWidget {
    Q_OBJECT
public:
    enum : unsigned {
        ID_SEND = 1002, ID_DELETE = 1092, ID_DELETE_ALL = 1093, ID_CANCEL_SELECTED = 33114, ID_HISTORY = 33116,
        ID_SELECT_ALL = 33163, ID_CLEAR_SELECTION = 33168, ID_EDIT_CELL = 33207, ID_SELECT_BATCH = 33209,
        ID_FILTER_CELL = 33245, ID_FILTER_EDIT = 32846, ID_FILTER_REMOVE = 32847, ID_FILTER_CLEAR = 33177,
        ID_FILTER_OPEN = 33182, ID_FILTER_SAVE = 33183, ID_FILTER_SAVE_AS = 33184,
        ID_SHOW_STAGED = 1831, ID_SHOW_WORKING = 1620, ID_SHOW_DONE = 1621
    };

    explicit CDeskStageView(CDeskFrame& frame, QWidget* parent = nullptr);
    ~CDeskStageView() override;

    QTableWidget* Grid() const { return m_pGrid; }
    QMenu* ShownRowMenu() const { return m_pRowMenu; }
    QCheckBox* ShowBox(unsigned id) const;
    QLabel* BuyTotal() const { return m_pBuyTotal; }
    QLabel* SellTotal() const { return m_pSellTotal; }
    tvl::desk::CDeskStageFilter& Filter() { return *m_filter; }
    CDeskHeaderMenu* HeaderMenu() const { return m_pHeaderMenu; }
    tvl::desk::DeskStageContext Context() const;

    // Rows follow the cache: every staged order, then (once the order list is in) every live one.
    void Reload();
    void AddStageOrderRow(CDeskStageOrder& s);
    void UpdateStageOrderRow(CDeskStageOrder& s);
    void RemoveStageOrderRow(CDeskStageOrder& s);
    void OnLiveOrderUpdate(int recordId, char instrument, char action);
    void OnOrderReply(const COrderMsg& reply);
    void OnOrderId(int recordId);
    // Puts pieces of a client order on the stage (pieces below 1: one piece of percent).
    void StageClientOrder(const COrderUpdateItem& client, int pieces, int percent, bool roundUp, const std::string& batch);
    void RestripeRows();
    void UpdateTotals();
    void Sort();

    bool IsCommandEnabled(unsigned id) const;
    void RunCommand(unsigned id);
    // Sends the selected rows: staged orders as new orders, edited working live orders as replaces.
    // A staged row leaves the stage only when the gate sent its order. The number not sent.
    int SendSelected();
    int CancelSelected();
    // The cancels the gate sent for the working live orders of a class; nothing is reported.
    int CancelByClass(unsigned command);
    int DeleteSelectedStageOrders();

    // The staged row of a stage id, the live row of a record id; -1 for none.
    int RowOfStage(int stageId) const;
    int RowOfLive(int recordId) const;
    int StageIdAt(int row) const;
    // The record (staged) or order (live) of a row; null for the other kind.
    CDeskStageOrder* StagedAt(int row) const;
    const COrderUpdateItem* LiveAt(int row) const;
    QMimeData* DragMimeData() const;
    int DeleteStageOrders(const std::vector<int>& stageIds);
    bool BatchIdInUse(const std::string& batch) const;

    // The staging defaults (the settings' texts) and the three row check boxes.
    std::string DefaultAcct, DefaultDest = "<Use Global Default>", DefaultTif, DefaultPrice;
    bool DefaultNoForward = false;
    void SetShowStates(bool staged, bool working, bool done);
    void ShowStates(bool& staged, bool& working, bool& done) const;
    tvl::desk::DeskLayout GetColumns() const;
    void ApplyColumns(const tvl::desk::DeskLayout& layout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        bool Live = false;
        int StageId = 0;
        int RecordId = 0;
        char Instrument = 'E';
        bool Marked = false;                  // deleted once the send is over
        std::map<int, std::string> Edits{};   // a live row's typed cells (the replace)
    };
    // The ids of the given rows, and the row that holds an id now (-1 when it left or is marked).
    std::vector<Row> KeysOf(const std::vector<int>& rows) const;
    int RowOfKey(const Row& key) const;
    int InsertRow(const Row& r);
    void FillStageRow(int row, CDeskStageOrder& s);
    void FillLiveRow(int row, const COrderUpdateItem& o);
    void ApplyPriceRule(int row, bool open);
    void SetCell(int row, int id, const std::string& text, bool editable);
    bool ShouldShow(int row) const;
    void ApplyVisibility(int row);
    void DeleteRow(int row);
    void OnCellChanged(QTableWidgetItem* item);
    void ShowRowMenu(const QPoint& global);
    std::vector<int> SelectedRows() const;   // shown selected data rows, from the last up
    std::string FocusedBatch() const;
    // NotSent: the row's own checks refused it; GateRefused: handed to the gate, which said no.
    enum class RowSend { NotSent, GateRefused, Sent };
    RowSend SendRow(int row);

    CDeskFrame& m_frame;
    QTableWidget* m_pGrid = nullptr;
    QCheckBox* m_pShowStaged = nullptr;
    QCheckBox* m_pShowWorking = nullptr;
    QCheckBox* m_pShowDone = nullptr;
    QLabel* m_pBuyTotal = nullptr;
    QLabel* m_pSellTotal = nullptr;
    QMenu* m_pRowMenu = nullptr;
    std::unique_ptr<CDeskFilterOwner> m_filterOwner;
    std::unique_ptr<tvl::desk::CDeskStageFilter> m_filter;
    CDeskHeaderMenu* m_pHeaderMenu = nullptr;
    std::vector<Row> m_rows;
    std::vector<std::pair<int, char>> m_pendingLive;
    int m_clickedRow = -1, m_clickedCol = -1;
    bool m_bFilling = false;
    bool m_bSending = false;
    QPoint m_pressAt{-1, -1};
    // The list's own sort, which the heading's arrow shows.
    tvl::desk::DeskHeadingSort m_sort;
};
