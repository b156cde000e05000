// A lower pane of the basket window (sent baskets, or their orders): the mode combo over a dark
// grid of column kinds; the frame decides what each row shows and what a press does.
#pragma once
#include "FrontEnd/Zari/basket/BasketPanes.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QTableWidget;

namespace tvl::basket {

class CBasketPaneView : public QWidget {
    Q_OBJECT
public:
    enum : int { IDC_MODE = 1262, IDC_MID_GRID = 2115, IDC_BOT_GRID = 2116 };

    // bottom: the orders pane (33 kinds, texts 2715-2717), else the baskets pane (18, 2765-2767).
    CBasketPaneView(bool bottom, QWidget* parent);

    void SetMode(int mode);
    void SetColumns(const std::vector<PaneColumn>& columns);
    // The grid's current order and widths, as stored.
    std::vector<PaneColumn> Columns() const;
    // rows data rows; cell(row, kind); the row to highlight or -1.
    void Fill(int rows, const std::function<PaneCell(int, int)>& cell, int selectedRow);
    // The header's arrow on the column of that kind (none for -1).
    void ShowSort(const PaneSortState& sort);
    QTableWidget* Grid() const { return m_pGrid; }
    QComboBox* ModeCombo() const { return m_pMode; }
    int KindAt(int column) const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

signals:
    void modeChosen(int mode);
    void pressed(int row, int kind);
    void activated(int row);
    void menuWanted(const QPoint& global, int row);
    void headerClicked(int kind);
    // A right click on the header row: the window's own menu.
    void headerMenuWanted(const QPoint& global);

private:
    bool m_bBottom;
    QComboBox* m_pMode = nullptr;
    QTableWidget* m_pGrid = nullptr;
    std::vector<PaneColumn> m_Columns;
};

} // namespace tvl::basket
