// COptionsChainView: the upper pane of the options chain window: the symbol entry, account box and
// symbol tabs, the underlying's level-1 grid and the chain grid, painted from COcChainModel.
#pragma once
#include "FrontEnd/Zari/optchain/OcChainModel.h"
#include "FrontEnd/Zari/optchain/ui/OcCells.h"
#include "FrontEnd/Zari/optchain/ui/OcWindowDrag.h"

#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QTabBar;
class QToolButton;

namespace tvl::optchain {

class COcGrid;
class IOcServices;

class COptionsChainView : public QWidget {
    Q_OBJECT
public:
    enum : int { IDC_SYMBOL = 1008, IDC_ACCOUNT = 1160, IDC_TABS = 1708, IDC_L1 = 1689, IDC_CHAIN = 1690,
                 IDC_SPREAD_PANE = 1023, IDC_RECALC = 1168 };
    COptionsChainView(COcChainModel& model, COcSettings& settings, IOcServices& services, QWidget* parent = nullptr);

    QComboBox* SymbolBox() const { return m_pSymbol; }
    QComboBox* AccountBox() const { return m_pAccount; }
    QTabBar* Tabs() const { return m_pTabs; }
    COcGrid* L1Grid() const { return m_pL1; }
    COcGrid* ChainGrid() const { return m_pChain; }
    QToolButton* SpreadPaneButton() const { return m_pSpreadButton; }

    // Both grids from the settings' column arrays, the font and the colours.
    void BuildColumns();
    void ApplyColors();
    // Row heights changed (expand, collapse, filter, snapshots).
    void Relayout();
    void RedrawRows(const std::vector<int>& rows);
    void RedrawLevel1();
    // The current ids and widths as the grids show them.
    std::vector<OcColumn> GetCallColumns() const;
    std::vector<OcColumn> GetPutColumns() const;
    std::vector<OcColumn> GetL1Columns() const;
    int DescWidth() const;
    int RowHeight() const { return m_nRowHeight; }
    // The chain grid's column id of a grid column, and back (-1 when none).
    int GetChainColumnId(int index) const;
    int GetChainColumnIndex(int id) const;
    // A tab for the loaded underlying; refused with a message when the tab list would no longer
    // fit its settings key.
    bool AddSymbolTab(const std::string& symbol);
    void LoadSymbolTabs();
    // The settings sheet (command 33172); true when confirmed.
    bool OnSettings();
    QString ColumnHeading(int id) const;
    // The option under the focused cell: the call left of the strike column, the put right of it;
    // none on a heading row, on the strike column or before a cell was focused.
    const COcRow* GetFocusedOption() const;
    // The font the chain grid draws with: the saved one, else the window's default.
    const QFont& ChainFont() const { return m_ChainFont; }
    int FocusedRow() const { return m_nSelectedRow; }
    int FocusedColumnId() const { return GetChainColumnId(m_nSelectedColumn); }

signals:
    void symbolChosen(const QString& symbol);
    // A drag text dropped on the view: the symbol to load and the payload's first two values.
    void symbolDropped(const QString& symbol, const QString& first, const QString& second);
    // A command the view's double-click action asks the frame for.
    void commandRequested(unsigned id);
    void toggleSpreadPane();
    void layoutChanged();

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // A right-button drag on the background moves the window.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void StartDrag(int row, int column);
    void DrawChainCell(QPainter& p, const QRect& r, int row, int column);
    void DrawL1Cell(QPainter& p, const QRect& r, int column);
    void OnChainClicked(int row, int column);
    // A heading dragged to a new place: the columns are built again in their new order, each
    // keeping its width.
    void OnColumnMoved(COcGrid* grid, int from, int to);
    OcDrawContext Context() const;

    COcChainModel& m_Model;
    COcSettings& m_Settings;
    IOcServices& m_Services;
    QComboBox* m_pSymbol = nullptr;
    QComboBox* m_pAccount = nullptr;
    QTabBar* m_pTabs = nullptr;
    QToolButton* m_pSpreadButton = nullptr;
    QToolButton* m_pRecalcButton = nullptr;
    COcGrid* m_pL1 = nullptr;
    COcGrid* m_pChain = nullptr;
    std::vector<std::unique_ptr<COcCpCell>> m_ChainCells;
    std::vector<COcL1Cell> m_L1Cells;
    QFont m_ChainFont;
    int m_nRowHeight = 18;
    int m_nSelectedRow = -1;
    int m_nSelectedColumn = -1;
    COcWindowDrag m_Drag;
};

} // namespace tvl::optchain
