// CDeskOrderView: the desk's order pane: the client orders routed to the desk with their staged
// and working quantities and live quotes; from a row the trader stages, takes and quick-fills.
#pragma once
#include "FrontEnd/Zari/desk/model/DeskDragText.h"
#include "FrontEnd/Zari/desk/model/DeskHeadingSort.h"
#include "FrontEnd/Zari/desk/model/DeskLayout.h"
#include "FrontEnd/Zari/desk/model/DeskOrderFilter.h"
#include "FrontEnd/Zari/desk/model/DeskOrderList.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <set>
#include <string>

class CDeskFilterOwner;
class CDeskFrame;
class CDeskHeaderMenu;
class QComboBox;
class QMenu;
class QTableWidget;

class CDeskOrderView : public QWidget {
    Q_OBJECT
public:
    enum : unsigned {
        ID_STAGE = 57671, ID_QUICK_FILL = 57673, ID_LEVEL1 = 57674, ID_LEVEL2 = 57675, ID_DOLLAR = 57676,
        ID_HISTORY = 33116, ID_FILTER_CELL = 33245, ID_LINK = 32904,
        // The column filter's commands (heading menu).
        ID_FILTER_EDIT = 32846, ID_FILTER_REMOVE = 32847, ID_FILTER_CLEAR = 33177, ID_FILTER_OPEN = 33182,
        ID_FILTER_SAVE = 33183, ID_FILTER_SAVE_AS = 33184
    };

    explicit CDeskOrderView(CDeskFrame& frame, QWidget* parent = nullptr);
    ~CDeskOrderView() override;

    QTableWidget* Grid() const { return m_pGrid; }
    QComboBox* ViewSelector() const { return m_pView; }
    const tvl::desk::CDeskOrderList& List() const { return m_list; }
    QMenu* ShownRowMenu() const { return m_pRowMenu; }
    tvl::desk::CDeskOrderFilter& Filter() { return *m_filter; }
    CDeskFilterOwner& FilterOwner() { return *m_filterOwner; }
    CDeskHeaderMenu* HeaderMenu() const { return m_pHeaderMenu; }

    void Reload();
    void OnOrderUpdate(int recordId, char instrument);
    void OnQuote(const std::string& sym);
    void RefreshDirtyRows();
    // Sorts by the heading the trader clicked last (nothing before a click).
    void Sort();
    void RefreshStagedQty();
    // The working quantity of the client order the stage's orders came from.
    void RefreshWorkingQty(int recordId);
    tvl::desk::DeskLayout GetColumns() const;
    void ApplyColumns(const tvl::desk::DeskLayout& layout);
    bool IsCommandEnabled(unsigned id) const;
    void RunCommand(unsigned id);
    const COrderUpdateItem* FocusedOrder() const;
    // A Level 1 or Level 2 window for the focused desk order, which the desk then takes.
    void OpenOrderWindow(bool levelOne);
    void SetLinkSymbol();
    // The frame's double-click action (1 to 8) on the focused desk order.
    void RunDoubleClick(int action);
    // The desk drag text of the selected shown orders, from the top.
    std::string DragText() const;
    // The stage pane's order defaults the dragged records carry.
    tvl::desk::DeskDragDefaults DragDefaults;

    // Kept in the window's section.
    bool ViewAllDesk = false;
    int Splits = 1, QtyPct = 100;
    bool UsePct = false, RoundUp = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Redraw();
    void FillRow(int gridRow, const COrderUpdateItem& o, int shownIndex);
    void ShowRowMenu(const QPoint& global);
    void StageOrders();
    void QuickFill();
    void Take(const COrderUpdateItem& o);
    tvl::desk::DeskCellContext Context() const;

    CDeskFrame& m_frame;
    tvl::desk::CDeskOrderList m_list;
    QTableWidget* m_pGrid = nullptr;
    QComboBox* m_pView = nullptr;
    QMenu* m_pRowMenu = nullptr;
    tvl::desk::DeskFilterContext FilterContext() const;
    bool Passes(const COrderUpdateItem& o) const;

    std::unique_ptr<CDeskFilterOwner> m_filterOwner;
    std::unique_ptr<tvl::desk::CDeskOrderFilter> m_filter;
    CDeskHeaderMenu* m_pHeaderMenu = nullptr;
    // The data cell of the last right-click (filter on cell), -1 for none.
    int m_clickedRow = -1, m_clickedCol = -1;
    std::set<std::string> m_requested;
    // The list's own sort, which the heading's arrow shows.
    tvl::desk::DeskHeadingSort m_sort;
};
