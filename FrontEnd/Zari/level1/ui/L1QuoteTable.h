// The table of the Level 1 quote bar, built at the trader's first reach of the bar: one row of 26
// quote columns and a filler, cells set from the bar's model; a click on a cell hands it on.
#pragma once
#include <QTableWidget>

#include <array>
#include <string>

#include "FrontEnd/Zari/level1/core/L1QuoteBarModel.h"

class QPainter;

// A column's title in the bar's header (the filler's is empty).
QString L1QuoteColumnTitle(int column);

class CL1QuoteTable : public QTableWidget {
    Q_OBJECT
public:
    // The model is the bar's: the texts, colours, icons, frames and ticks the table shows.
    explicit CL1QuoteTable(const CL1QuoteBarModel* model, QWidget* parent = nullptr);
    const CL1QuoteBarModel& Model() const { return *m_pModel; }
    void SetModel(const CL1QuoteBarModel* model) { m_pModel = model; }
    // Order and widths from the settings; a window without saved widths shares the bar among
    // its first nine columns, again whenever the bar's width changes until the trader sizes one.
    void SetupColumns(const CL1WindowSettings& settings);
    // The shown columns back at their default widths, whatever was saved.
    void ResetColumnWidths();
    // Saved order and widths of the 26 quote columns into the settings.
    void SaveColumnState(CL1WindowSettings& settings) const;
    // The cells the model's last repaint changed set on their items; the icons, tick strips and
    // frames are drawn over the cells.
    void Show(const CL1QuoteBarChanges& changes);
    // The columns' hidden marks, widths and order as the model holds them, and the width rules.
    void TakeColumns(const CL1QuoteBarModel& model);
    void TakeWidthRules(bool sharedWidths, bool traderSized);
    // The bar's height as the table sets it when made: its header and its row.
    int BarHeight() const { return m_nBarHeight; }
    // A cell's style options as the table's paint gives them (for a cell drawn by the style).
    void CellOption(QStyleOptionViewItem* option) const { initViewItemOption(option); }

    // The symbol a drag carries ("1=" symbol "~" in the drag-and-drop encoding).
    static QString DragText(const std::string& symbol);

    // The table paints its cells itself from what its repaint set, where they look as the view would
    // draw them; off, the view paints them (what the table's own paint is held to).
    bool OwnPaint = true;
    // Whether the cells' next paint is the table's own: not while a cell was set by another hand, the
    // table is dragged from or selects, or the list is laid out in a way its paint does not follow.
    bool PaintsItself() const;
    bool LastPaintOwn = false;  // whether the cells' last paint was the table's own

signals:
    void cellPicked(int column);
    // A press in column 12: the 14-pixel slot from its left edge (0 the first).
    void iconSlotPicked(int slot);

protected:
    void startDrag(Qt::DropActions actions) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void ShareWidth();
    bool PaintCells(QPainter& p, const QRegion& region);
    const CL1QuoteBarModel* m_pModel;
    bool m_bSetting = false;      // the repaint is setting the items
    const QAbstractItemDelegate* m_pDelegate = nullptr;  // the table's own
    bool m_bSharedWidths = false; // the first nine columns follow the bar's width
    bool m_bSizing = false;       // the table itself is setting widths
    bool m_bTraderSized = false;  // the trader dragged a column's edge
    int m_nPressX = 0; // where the last press fell, in the list's viewport
    int m_nBarHeight = 0;
    // What the last repaint set on each cell's item.
    struct Cell {
        const QTableWidgetItem* item = nullptr;
        QString shown;  // the text as the item holds it
    };
    std::array<Cell, kL1ListColumns> m_Cells{};
    std::array<Qt::Alignment, kL1ListColumns> m_Align{};
};
