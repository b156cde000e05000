// The options risk window's widgets over CRiskModel: the list as a table view with a delegate
// for colours and the hedge check boxes, the totals bar with its mark-all box, and the window.
#pragma once
#include "FrontEnd/Zari/positions/optionsrisk/RiskModel.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class QTableView;
class CTvlHeaderCtrl;

namespace tvl::positions {
class CRiskRowDrag;
}

namespace tvl::positions {

// The list's colours as the window's settings keep them (the position window's dark defaults
// until the settings are read).
struct RiskColours {
    QColor text{230, 230, 230}, longC{88, 184, 254}, shortC{255, 72, 72}, positive{64, 255, 64},
        negative{255, 72, 72}, total{24, 24, 24}, first{24, 24, 24}, second{12, 12, 12}, grid{45, 45, 45};
    QColor Of(RiskColour c) const;
    // From the nine settings colours: first, second, grid, text, positive, negative, long, short, totals.
    static RiskColours FromSettings(const std::array<std::uint32_t, 9>& c);
};

// A hedge cell's boxes are greyed: the trader may not set marks here.
inline constexpr int kGreyedRole = Qt::UserRole + 1;
// The drop mark of a row drag on a row's cells: 0 none, 1 along the top, 2 along the bottom.
inline constexpr int kDropMarkRole = Qt::UserRole + 2;

// The list's rows (or, for the totals bar, its one totals row) as a Qt table.
class CRiskTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CRiskTableModel(CRiskModel& model, const RiskColours& colours, bool totals, QObject* parent = nullptr);
    int rowCount(const QModelIndex& = {}) const override;
    // The 13 data columns and the empty filler that the header stretches to the window's edge.
    int columnCount(const QModelIndex& = {}) const override { return kRiskColumns + 1; }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    // A column filter rewrites a heading to show its condition.
    bool setHeaderData(int section, Qt::Orientation o, const QVariant& value, int role) override;
    void Reset();
    RiskRow* RowAt(int row) const;
    // Rows dragged out of the list carry this text (none: nothing is dragged).
    std::function<std::string()> dragText;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    // The row a row drag would land on (-1: none), marked on top or, after the last row, below.
    void SetDropMark(int row, bool after);

private:
    std::map<int, QString> m_headings;
    CRiskModel& m_model;
    const RiskColours& m_colours;
    bool m_bTotals;
    int m_dropRow = -1;
    bool m_dropAfter = false;
};

class COptionsRiskWnd : public QWidget {
    Q_OBJECT
public:
    explicit COptionsRiskWnd(CRiskModel& model, QWidget* parent = nullptr);
    // After the cache changed: rows, totals and both lists.
    void Refresh();
    QTableView* List() const { return m_list; }
    QTableView* TotalsBar() const { return m_totals; }
    CTvlHeaderCtrl* Header() const { return m_header; }
    CRiskTableModel* Rows() const { return m_rows; }
    // Alt and a drag of one row moves it inside the list.
    CRiskRowDrag* RowDrag() const { return m_drag; }
    // The totals bar by TotalRowPos: 0 above the list, 1 below it, anything else hidden.
    void SetTotalsPlace(int pos);
    // The settings' colours and list font (empty text: the default font) for the list, its
    // header and the totals bar; row heights follow the font.
    void ApplyLook(const std::array<std::uint32_t, 9>& colours, const std::string& font);
    const RiskColours& Colours() const { return m_colours; }
    // The width that shows a column's heading whole in the header's font.
    int FittingWidth(int column) const;
    void OnListClicked(const QModelIndex& index);
    void OnTotalsClicked(const QModelIndex& index);

private:
    CRiskModel& m_model;
    RiskColours m_colours;
    CRiskTableModel *m_rows, *m_sum;
    QTableView *m_list, *m_totals;
    CTvlHeaderCtrl* m_header;
    CRiskRowDrag* m_drag;
};

// What the shell registers for window type 145.
QWidget* CreateOptionsRiskWindow(CRiskModel& model, QWidget* parent);

} // namespace tvl::positions
