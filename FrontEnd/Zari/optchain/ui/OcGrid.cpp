// The chain window's painted grid: row places by their heights, the heading row, scrolling and
// the clicks that the view turns into calls on its rules.
#include "FrontEnd/Zari/optchain/ui/OcGrid.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <cstdlib>

namespace tvl::optchain {

// Paints a scrolling table whose row count, row heights and cell contents come from callbacks, and
// turns mouse events into signals. Row 0 is the fixed heading and data rows start at 1. Relayout
// adds up the heights into m_Tops, measured from the top of the content, and painting, hit tests
// and scrolling all build on those places. It therefore has to run again whenever rows are added,
// removed, shown, hidden or resized. Horizontal places are worked out from the column widths on
// each call.
QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

COcGrid::COcGrid(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the background itself, so Qt needn't do it first.
    viewport()->setAutoFillBackground(false);
}

// The three lists go by the same column position. Where the later two are shorter, painting falls
// back to an empty heading and right alignment.
void COcGrid::SetColumns(std::vector<OcColumn> columns, std::vector<QString> headings, std::vector<int> alignments)
{
    m_Columns = std::move(columns);
    m_Headings = std::move(headings);
    m_Align = std::move(alignments);
    // A shown column is never narrower than its heading as painted (3 pixels each side): a width
    // saved or defaulted for a smaller font would cut the heading off.
    const QFontMetrics metrics(viewport()->font());
    // A width of 0 means hidden and stays so. Otherwise the 7 is the two 3-pixel margins and one
    // to spare: a heading of 50 pixels needs a column of at least 57.
    for (std::size_t c = 0; c < m_Columns.size() && c < m_Headings.size(); ++c)
        if (m_Columns[c].Width > 0)
            m_Columns[c].Width = std::max(m_Columns[c].Width, metrics.horizontalAdvance(m_Headings[c]) + 7);
    Relayout();
}

int COcGrid::ColumnIndex(int id) const
{
    for (std::size_t i = 0; i < m_Columns.size(); ++i)
        if (m_Columns[i].Id == id)
            return static_cast<int>(i);
    return -1;
}

void COcGrid::SetColours(Colour back, Colour lines, bool gridLines, Colour headBack, Colour headText)
{
    m_Back = back;
    m_Lines = lines;
    m_bLines = gridLines;
    m_HeadBack = headBack;
    m_HeadText = headText;
    viewport()->update();
}

void COcGrid::Relayout()
{
    const int n = rowCount ? rowCount() : 1;
    // Slot 0 belongs to the heading and is there even without rows, so a size of 1 means no data
    // rows. Heights of 20, 0 and 20 give tops 0, 20 and 20 and a content height of 40.
    m_Tops.assign(static_cast<std::size_t>(n > 0 ? n : 1), 0);
    int y = 0;
    for (int r = 1; r < n; ++r) {
        m_Tops[static_cast<std::size_t>(r)] = y;
        y += rowHeight ? rowHeight(r) : 0;
    }
    m_nContentHeight = y;
    UpdateBars();
    viewport()->update();
}

// Converts to viewport coordinates: heading 20, content top 40 and scroll position 30 give 30. A
// row scrolled far up also comes out negative, and callers treat that like the -1 of an unknown
// row.
int COcGrid::RowTop(int row) const
{
    if (row < 1 || row >= static_cast<int>(m_Tops.size()))
        return -1;
    return m_nHeading + m_Tops[static_cast<std::size_t>(row)] - verticalScrollBar()->value();
}

void COcGrid::UpdateBars()
{
    int width = 0;
    for (const OcColumn& c : m_Columns)
        width += std::max(0, c.Width);
    const QSize vp = viewport()->size();
    // The heading takes its height from the visible page. With content 500, viewport 300 and
    // heading 20 the bar runs to 220; content that fits gives 0.
    verticalScrollBar()->setRange(0, std::max(0, m_nContentHeight - (vp.height() - m_nHeading)));
    verticalScrollBar()->setPageStep(std::max(1, vp.height() - m_nHeading));
    horizontalScrollBar()->setRange(0, std::max(0, width - vp.width()));
    horizontalScrollBar()->setPageStep(std::max(1, vp.width()));
}

// The heading follows the horizontal scrolling but not the vertical. A column past the last gets
// width 0; a negative one must not be passed.
QRect COcGrid::CellRect(int row, int column) const
{
    int x = -horizontalScrollBar()->value();
    for (int c = 0; c < column && c < static_cast<int>(m_Columns.size()); ++c)
        x += std::max(0, m_Columns[static_cast<std::size_t>(c)].Width);
    const int w = column < static_cast<int>(m_Columns.size()) ? std::max(0, m_Columns[static_cast<std::size_t>(column)].Width) : 0;
    if (row == 0)
        return QRect(x, 0, w, m_nHeading);
    const int top = RowTop(row);
    const int h = rowHeight ? rowHeight(row) : 0;
    return top < 0 ? QRect() : QRect(x, top, w, h);
}

int COcGrid::RowAt(int y) const
{
    if (y < m_nHeading)
        return 0;
    const int cy = y - m_nHeading + verticalScrollBar()->value();
    for (int r = 1; r < static_cast<int>(m_Tops.size()); ++r) {
        const int h = rowHeight ? rowHeight(r) : 0;
        // A hidden row shares its top with the next one, so it is left out by its height. The
        // lower edge belongs to the following row.
        if (h > 0 && cy >= m_Tops[static_cast<std::size_t>(r)] && cy < m_Tops[static_cast<std::size_t>(r)] + h)
            return r;
    }
    return -1;
}

int COcGrid::ColumnAt(int x) const
{
    int left = -horizontalScrollBar()->value();
    for (std::size_t c = 0; c < m_Columns.size(); ++c) {
        const int w = std::max(0, m_Columns[c].Width);
        if (x >= left && x < left + w)
            return static_cast<int>(c);
        left += w;
    }
    return -1;
}

// Scrolls no further than needed: up until the row's top shows, or down until its bottom does.
// With a page of 280, a 20-pixel row at 300 moves the bar from 0 to 40.
void COcGrid::EnsureVisible(int row)
{
    if (row < 1 || row >= static_cast<int>(m_Tops.size()))
        return;
    const int top = m_Tops[static_cast<std::size_t>(row)];
    const int h = rowHeight ? rowHeight(row) : 0;
    const int page = viewport()->height() - m_nHeading;
    QScrollBar* v = verticalScrollBar();
    if (top < v->value())
        v->setValue(top);
    else if (top + h > v->value() + page)
        v->setValue(top + h - page);
}

void COcGrid::RedrawRow(int row)
{
    const int top = RowTop(row);
    const int h = rowHeight ? rowHeight(row) : 0;
    if (top >= 0 && h > 0)
        viewport()->update(QRect(0, top, viewport()->width(), h + 1));
}

void COcGrid::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    p.fillRect(e->rect(), ToQColor(m_Back));
    const int rows = static_cast<int>(m_Tops.size());
    const int bottom = e->rect().bottom();
    for (int r = 1; r < rows; ++r) {
        const int h = rowHeight ? rowHeight(r) : 0;
        if (h <= 0)
            continue;
        const int top = RowTop(r);
        if (top + h < m_nHeading || top + h < e->rect().top())
            continue;
        // Tops never decrease from row to row, so no later row can reach the area being painted.
        if (top > bottom)
            break;
        for (int c = 0; c < static_cast<int>(m_Columns.size()); ++c) {
            const QRect cell = CellRect(r, c);
            if (cell.width() <= 0 || !cell.intersects(e->rect()))
                continue;
            p.save();
            // Keeps a half-scrolled cell from painting over the heading. The restore below lifts
            // this clip and undoes whatever drawCell changed on the painter.
            p.setClipRect(cell.intersected(QRect(0, m_nHeading, viewport()->width(), viewport()->height())));
            if (drawCell)
                drawCell(p, cell, r, c);
            p.restore();
            if (m_bLines) {
                p.setPen(ToQColor(m_Lines));
                // Each cell draws only its right and bottom edge, so neighbours share a single
                // line.
                p.drawLine(cell.topRight(), cell.bottomRight());
                p.drawLine(cell.bottomLeft(), cell.bottomRight());
            }
        }
    }
    // The heading row stays in place over the scrolled rows.
    for (int c = 0; c < static_cast<int>(m_Columns.size()); ++c) {
        const QRect cell = CellRect(0, c);
        if (cell.width() <= 0)
            continue;
        p.fillRect(cell, ToQColor(m_HeadBack));
        p.setPen(ToQColor(m_Lines));
        p.drawRect(cell.adjusted(0, 0, -1, -1));
        p.setPen(ToQColor(m_HeadText));
        const int align = c < static_cast<int>(m_Align.size()) ? m_Align[static_cast<std::size_t>(c)] : int(Qt::AlignRight);
        // A heading wider than its column keeps its start and ends in "…", whatever its alignment.
        const QRect text = cell.adjusted(3, 0, -3, 0);
        const QString heading = c < static_cast<int>(m_Headings.size()) ? m_Headings[static_cast<std::size_t>(c)] : QString();
        p.drawText(text, align | Qt::AlignVCenter | Qt::TextSingleLine,
                   p.fontMetrics().elidedText(heading, Qt::ElideRight, text.width()));
    }
}

void COcGrid::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // Row places don't depend on the viewport, so only the scroll ranges need renewing.
    UpdateBars();
}

// Repaints everything instead of shifting pixels, which would carry the fixed heading along.
void COcGrid::scrollContentsBy(int, int) { viewport()->update(); }

void COcGrid::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const int row = RowAt(pos.y()), col = ColumnAt(pos.x());
    // An x of -1 means that no left press is waiting to become a drag.
    m_PressAt = e->button() == Qt::LeftButton ? pos : QPoint(-1, -1);
    // The heading row stands in for the caption: the right button moves the window by it.
    if (e->button() == Qt::RightButton && row == 0) {
        m_nDragColumn = col;
        m_Drag.Press(viewport(), e->globalPosition().toPoint());
        return;
    }
    m_nMoveColumn = e->button() == Qt::LeftButton && row == 0 ? col : -1;
    // Sent for every button that gets this far, and for the heading too, as row 0.
    if (row >= 0 && col >= 0)
        emit cellClicked(row, col);
}

void COcGrid::mouseMoveEvent(QMouseEvent* e)
{
    if (m_Drag.Move(e->globalPosition().toPoint()))
        return;
    const QPoint pos = e->position().toPoint();
    if (!(e->buttons() & Qt::LeftButton) || m_PressAt.x() < 0 ||
        (pos - m_PressAt).manhattanLength() < QApplication::startDragDistance())
        return;
    const int row = RowAt(m_PressAt.y()), col = ColumnAt(m_PressAt.x());
    // Cleared before the signal, so one press starts at most one drag. For a press on the heading
    // it also tells mouseReleaseEvent that the pointer has travelled far enough to count as a
    // move.
    m_PressAt = QPoint(-1, -1);
    if (row >= 1 && col >= 0)
        emit dragStarted(row, col);
}

void COcGrid::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const int row = RowAt(pos.y()), col = ColumnAt(pos.x());
    if (e->button() == Qt::RightButton && m_Drag.Active()) {
        // Reports the column that was pressed, not the one now under the pointer, since the window
        // may have moved meanwhile.
        if (m_Drag.Release(e->globalPosition().toPoint()) && m_nDragColumn >= 0)
            emit cellRightClicked(0, m_nDragColumn, e->globalPosition().toPoint());
        return;
    }
    if (e->button() == Qt::RightButton && row >= 1 && col >= 0)
        emit cellRightClicked(row, col, e->globalPosition().toPoint());
    if (e->button() == Qt::LeftButton && m_nMoveColumn >= 0) {
        const int from = m_nMoveColumn;
        m_nMoveColumn = -1;
        // A press that never became a drag and ends close to where it began is a plain click on
        // the heading and moves nothing.
        if (std::abs(pos.x() - m_PressAt.x()) < QApplication::startDragDistance() && m_PressAt.x() >= 0)
            return;
        // Let go over a later column puts the dragged one after it, over an earlier one before it;
        // past the last column puts it last.
        const int count = static_cast<int>(m_Columns.size());
        // The target is an insert position counted with the dragged column still in place. Column
        // 1 let go over column 3 gives 4, over column 0 gives 0.
        int to = col;
        if (to < 0)
            to = pos.x() < 0 ? 0 : count;
        else if (to > from)
            ++to;
        // Both values leave the order as it is; from + 1 comes up when the last column is dropped
        // past the end.
        if (to != from && to != from + 1)
            emit columnMoved(from, to);
    }
}

// Qt delivers the second press of a double click here and not to mousePressEvent, so cellClicked
// isn't sent again for it.
void COcGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    const int row = RowAt(pos.y()), col = ColumnAt(pos.x());
    if (row >= 1 && col >= 0)
        emit cellDoubleClicked(row, col);
}

} // namespace tvl::optchain
