// COcSpreadView: the spread pane below the chain: the main grid of spread rows (two rows a spread)
// and each spread's legs grid, a child grid laid over its legs row and placed again on scroll.
#pragma once
#include "FrontEnd/Zari/optchain/OcSpreadModel.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadChoices.h"

#include <QWidget>
#include <vector>

class QCheckBox;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace tvl::optchain {

class IOcServices;

class COcSpreadView : public QWidget {
    Q_OBJECT
public:
    enum : int { IDC_GRID = 1019, IDC_SEND = 1002, IDC_SECOND = 1647, IDC_FILTER = 1025 };
    COcSpreadView(COcSpreadModel& model, COcSettings& settings, IOcServices& services, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return m_pGrid; }
    // The legs grid of a spread (null while it has none).
    QTableWidget* LegsGrid(int spread) const;
    QCheckBox* FilterBox() const { return m_pFilter; }
    // Rebuilds the rows from the model (spreads added, flipped, toggled, filtered).
    void Refresh();
    // True while the trader edits a cell; a refresh meanwhile waits for the editor to close.
    bool Editing() const;
    // Puts every legs grid over its legs row again.
    void PlaceLegGrids();
    void ApplySymbolFilter(const std::string& chainSymbol);
    // The spreads whose rows are selected, from the top.
    std::vector<int> SelectedSpreads() const;
    // The spread of the grid's focus row (its legs row counts as the spread), -1 when none.
    int FocusedSpread() const;
    // Makes a spread the focus and the whole selection; every shown spread the selection.
    void FocusSpread(int spread);
    void SelectAllSpreads();
    // A click on a spread's legs grid, with the keyboard's modifiers.
    void SelectFromLegs(int spread);
    // The default widths of both grids; the P/L graph column shown (120) or hidden (0).
    void ResetColumnWidths(bool pnlShown);
    // One legs grid's column widths given to every other legs grid (the last column fills each).
    void CopyLegWidths(const QTableWidget* from);
    void ShowPnlColumn(bool shown);
    // The main grid's 14 widths as the trader left them, for the window's settings; a hidden P/L
    // graph column keeps the width it is to come back at.
    std::vector<int> GetSpreadColumns() const;
    // The legs grids' widths (the first grid's; the stretched last column keeps its setting), or
    // nothing while no spread has legs.
    std::vector<int> GetLegColumns() const;

signals:
    void sendClicked();
    void saveClicked();
    // A right-click on a spread (leg -1) or on a leg of its legs grid.
    void contextMenuAt(int spread, int leg, const QPoint& global);
    // A leg's expiry, strike or call/put was changed: it is to be resolved again.
    void legEdited(int spread, int leg, int column);
    // A drag text dropped on a spread (leg -1) or on a leg.
    void legDropped(int spread, int leg, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void FillSpreadRow(int spread);
    void FillLegsGrid(int spread, QTableWidget* legs);
    void OnCellClicked(int row, int column);
    void OnItemChanged(QTableWidgetItem* item);
    void RefreshWhenPending();
    void OnLegItemChanged(QTableWidget* legs, QTableWidgetItem* item);
    int SpreadOfLegsGrid(const QTableWidget* legs) const;
    std::vector<spreads::Choice> SpreadChoicesAt(int column, bool& typed);
    std::vector<spreads::Choice> LegChoicesAt(int spread, int leg, int column, bool& typed) const;

    COcSpreadModel& m_Model;
    COcSettings& m_Settings;
    IOcServices& m_Services;
    QTableWidget* m_pGrid = nullptr;
    QCheckBox* m_pFilter = nullptr;
    QPushButton* m_pSend = nullptr;
    QPushButton* m_pSave = nullptr;
    bool m_bFilling = false; // items set by Refresh are no edits
    bool m_bRefreshPending = false;
    bool m_bCopyingWidths = false; // widths set by CopyLegWidths are no trader's resize
    int m_nAnchor = -1; // the spread of the last plain click
    spreads::SpreadChoices m_Choices;
    std::vector<QTableWidget*> m_LegGrids;
    std::string m_strChainSymbol;
    int m_nRowHeight = 20;
};

} // namespace tvl::optchain
