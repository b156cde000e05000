// COcGrid: the painted grid of the options chain window: a heading row and data rows of given
// heights (0 hides a row), columns of given widths, each cell drawn by the window's cell painters.
#pragma once
#include "FrontEnd/Zari/optchain/OcSettings.h"
#include "FrontEnd/Zari/optchain/ui/OcWindowDrag.h"

#include <QAbstractScrollArea>
#include <functional>
#include <vector>

namespace tvl::optchain {

class COcGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit COcGrid(QWidget* parent = nullptr);

    void SetColumns(std::vector<OcColumn> columns, std::vector<QString> headings, std::vector<int> alignments);
    const std::vector<OcColumn>& Columns() const { return m_Columns; }
    const std::vector<QString>& Headings() const { return m_Headings; }
    int ColumnIndex(int id) const;
    int HeadingHeight() const { return m_nHeading; }
    void SetHeadingHeight(int h) { m_nHeading = h; }
    void SetColours(Colour back, Colour lines, bool gridLines, Colour headBack, Colour headText);

    // Data rows 1..count-1 (row 0 is the heading); each row's height, 0 when hidden.
    std::function<int()> rowCount;
    std::function<int(int row)> rowHeight;
    std::function<void(QPainter& p, const QRect& r, int row, int column)> drawCell;

    // Recomputes the rows' places after heights changed; repaints everything.
    void Relayout();
    void RedrawRow(int row);
    // The row and column at a point of the viewport (-1 when none); the rectangle of a cell.
    int RowAt(int y) const;
    int ColumnAt(int x) const;
    QRect CellRect(int row, int column) const;
    // Shows a row (scrolling the grid as needed).
    void EnsureVisible(int row);

signals:
    void cellClicked(int row, int column);
    void cellDoubleClicked(int row, int column);
    // The right button released over a cell, at a global point; on the heading (row 0) only when
    // the press was there and the cursor stayed within 3 pixels (a right-drag moves the window).
    void cellRightClicked(int row, int column, const QPoint& global);
    // The left button moved far enough from its press on a cell to start a drag.
    void dragStarted(int row, int column);
    // A heading dragged with the left button and let go over another place: the column's old index
    // and the index it is put before (the column count past the last).
    void columnMoved(int from, int to);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateBars();
    int RowTop(int row) const;

    std::vector<OcColumn> m_Columns;
    std::vector<QString> m_Headings;
    std::vector<int> m_Align;
    std::vector<int> m_Tops; // content y of each data row's top, by row
    int m_nHeading = 24;
    int m_nContentHeight = 0;
    Colour m_Back = Rgb(24, 24, 24), m_Lines = Rgb(45, 45, 45), m_HeadBack = Rgb(48, 48, 48),
           m_HeadText = Rgb(230, 230, 230);
    bool m_bLines = true;
    QPoint m_PressAt{-1, -1};
    COcWindowDrag m_Drag;
    int m_nDragColumn = -1;
    int m_nMoveColumn = -1; // the heading the left button pressed, while it is down
};

QColor ToQColor(Colour c);

} // namespace tvl::optchain
