// One of the options window's book grids (bid, ask or by exchange), painted row by row from the
// book: its display rows name book rows by id, so a row cleared away simply shows nothing.
#pragma once
#include "FrontEnd/Zari/optoe/core/OptionsOeBook.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeSettings.h"

#include <QWidget>

class QScrollBar;

#include <functional>
#include <vector>

namespace tvl::optoe {

enum class GridKind { Bid, Ask, Exchange };

// How the grid shows rows: formats and the colour rules the view holds.
struct GridLook {
    std::function<std::string(double)> FormatPrice;
    std::function<std::string(double)> FormatVolume;
    std::string MarketText = "MKT";
    bool ShowSeconds = false;
    bool ShowHeader = false;
    bool HiliteSpecEcn = false;
    bool AutosizeCols = true;
    bool ExchCode = false;  // the exchange column shows the one-letter code instead of the name
    std::uint32_t SpecBack = 0xFF0000, SpecText = 0xE6E6E6;
    std::uint32_t OwnBack = 0x00FFFF, OwnText = 0;
    std::uint32_t Background = 0x181818;
};

class COptionsOeBookGrid : public QWidget {
    Q_OBJECT
public:
    COptionsOeBookGrid(GridKind kind, const COptionsOeBook& book, const GridLook& look, QWidget* parent);

    void SetColumns(const std::vector<ColumnEntry>& set);
    // The display rows: one book row id per grid row (0 for an empty row).
    void SetDisplayRows(std::vector<std::uint32_t> ids);
    const std::vector<std::uint32_t>& DisplayRows() const { return m_Ids; }
    // Every display row points at no row.
    void DetachDisplayRows();
    // The text a cell shows (empty when the row names no book row): what the painting draws.
    std::string CellText(int row, int columnId) const;
    int RowHeight() const;
    // The heading row's height: 0 while the headings are off.
    int HeaderHeight() const;
    // The painted widths of the columns in their order (0 for a hidden one).
    std::vector<int> ColumnWidths() const { return Widths(); }
    GridKind Kind() const { return m_Kind; }
    QSize sizeHint() const override { return {200, 120}; }
    // The vertical scroll bar ("ShowScroll"); it shows while rows lie below the grid's bottom.
    void SetScrollBarShown(bool shown);
    QScrollBar* ScrollBar() const { return m_pScroll; }
    // The first display row drawn at the top.
    int TopRow() const { return m_nTop; }
    void SetTopRow(int row);
    // The book row id under a point of the grid (0 over the header, an empty row or no row).
    std::uint32_t RowIdAt(const QPoint& at) const;
    // The shown columns take their contents' widths once, whatever the automatic sizing says.
    void SizeColumnsToContents();

signals:
    // A left click on a grid row (0 the first data row) in a column (its id; -1 outside them).
    void rowClicked(int row, int columnId);
    void topRowChanged(int row);
    // A column dragged along the header row: its position and the position it was dropped at
    // (0 before the first column, the column count after the last).
    void columnMoved(int from, int to);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::vector<int> Widths(bool force = false) const;
    std::string Header(int columnId) const;
    bool RightAligned(int columnId) const;
    int DataWidth() const;
    void UpdateScrollBar();

    GridKind m_Kind;
    const COptionsOeBook& m_Book;
    const GridLook& m_Look;
    std::vector<ColumnEntry> m_Columns;
    std::vector<std::uint32_t> m_Ids;
    QScrollBar* m_pScroll = nullptr;
    bool m_bScrollShown = false;
    int m_nTop = 0;
    int m_nHeaderPress = -1;  // the column position pressed in the header row
};

} // namespace tvl::optoe
