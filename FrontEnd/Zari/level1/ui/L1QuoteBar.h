// The one-row quote bar of the Level 1 window: 26 quote columns and a filler, texts from the
// Qt-free column rules; a click on the last, bid or ask price hands it to the frame.
#pragma once
#include <QTableWidget>

#include <array>
#include <string>
#include <vector>

#include "FrontEnd/Zari/quoterow/model/L1QuoteHilite.h"
#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "FrontEnd/Zari/level1/core/L1WindowSettings.h"

class CSwRow;
class QPainter;

class CL1QuoteBar : public QTableWidget {
    Q_OBJECT
public:
    explicit CL1QuoteBar(QWidget* parent = nullptr);
    // Order and widths from the settings; a window without saved widths shares the bar among
    // its first nine columns, again whenever the bar's width changes until the trader sizes one.
    void SetupColumns(const CL1WindowSettings& settings);
    // The shown columns back at their default widths, whatever was saved.
    void ResetColumnWidths();
    // Saved order and widths of the 26 quote columns into the settings.
    void SaveColumnState(CL1WindowSettings& settings) const;
    // Texts and colours of the row by the highlight settings; the icons, tick strips and frames
    // are drawn over the cells.
    void Repaint(const CSwRow& row, const CL1QuoteFormat& fmt);
    CL1HiliteSettings Hilite;

    // What the last repaint drew beyond text and colours, for the painter and for tests.
    std::vector<L1Icon> Icons;
    std::vector<CL1CellFrame> Frames;
    std::array<unsigned, 10> Ticks{};
    std::array<std::array<unsigned, 10>, 2> TickRows{};
    bool HasSymbol = false;

    // The symbol a drag carries ("1=" symbol "~" in the drag-and-drop encoding).
    static QString DragText(const std::string& symbol);
    std::string DragSymbol;

    // The bar paints its cells itself from what its repaint set, where they look as the view would
    // draw them; off, the view paints them (what the bar's own paint is held to).
    bool OwnPaint = true;
    // Whether the cells' next paint is the bar's own: not while a cell was set by another hand, the
    // bar is dragged from or selects, or the list is laid out in a way its paint does not follow.
    bool PaintsItself() const;
    bool LastPaintOwn = false;  // whether the cells' last paint was the bar's own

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
    bool m_bSetting = false;      // the repaint is setting the items
    const QAbstractItemDelegate* m_pDelegate = nullptr;  // the bar's own
    bool m_bSharedWidths = false; // the first nine columns follow the bar's width
    bool m_bSizing = false;       // the bar itself is setting widths
    bool m_bTraderSized = false;  // the trader dragged a column's edge
    int m_nPressX = 0; // where the last press fell, in the list's viewport
    // What Repaint last set on each cell's item.
    struct Cell {
        const QTableWidgetItem* item = nullptr;
        std::string text;
        QString shown;  // the text as the item holds it
        CL1CellColours colours;
    };
    std::array<Cell, kL1ListColumns> m_Cells{};
    std::array<Qt::Alignment, kL1ListColumns> m_Align{};
};
