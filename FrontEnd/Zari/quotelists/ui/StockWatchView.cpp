// The stock watch list's painting (each row composed in a row-sized image, then copied), its header
// of columns by id, selection, keys and the in-place symbol edit.
#include "FrontEnd/Zari/quotelists/ui/StockWatchView.h"

#include "FrontEnd/Zari/quoterow/model/SwCells.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "FrontEnd/Zari/quotelists/ui/SwIcons.h"
#include "gui/controls/HeaderCtrl.h"
#include "gui/controls/TextDrag.h"
#include "gui/skin/Skin.h"

#include <algorithm>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetrics>
#include <QMimeData>
#include <QHeaderView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>

namespace tvl::quotelists {

namespace {

// Draws the rows of a CSwList under a separate header widget and turns mouse, key and drop input
// into selection changes or calls to callbacks that the owner may set. A column's logical index in
// the header is its id: BuildColumns loads order and widths from the settings, painting and hit
// tests read them from the header, and ReadColumnLayout writes them back. PaintRow renders one row
// to an image, which both paintEvent and PrintPages use. The vertical scroll bar counts rows while
// the horizontal one counts pixels. Packed colours hold red in the low byte, so 0x0000FF is red.
QColor Q(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

} // namespace

// The header must exist before ApplyFont runs at the end, because ApplyFont sets the font on it
// too.
CStockWatchView::CStockWatchView(CSwList& list, CSwSettings& settings, QWidget* parent)
    : QAbstractScrollArea(parent), m_List(list), m_S(settings), m_Sel(list)
{
    setObjectName("StockWatchList");
    m_pHeaderModel = new QStandardItemModel(0, kSwColumns, this);
    m_pHeader = new CTvlHeaderCtrl(this);
    m_pHeader->setModel(m_pHeaderModel);
    m_pHeader->setSectionsMovable(true);
    m_pHeader->setSectionsClickable(true);
    m_pHeader->setMinimumSectionSize(1);
    // The last visible section takes the leftover width, which is why ReadColumnLayout keeps the
    // filler column 61 at the end.
    m_pHeader->setStretchLastSection(true);
    m_pHeader->setHighlightSections(false);
    // The header is a plain child of the scroll area, so the top margin keeps the viewport from
    // lying under it. ShowHeader changes the same margin.
    setViewportMargins(0, m_pHeader->sizeHint().height(), 0, 0);
    connect(m_pHeader, &QHeaderView::sectionClicked, this, [this](int logical) {
        if (OnHeaderClicked)
            OnHeaderClicked(logical);
    });
    connect(m_pHeader, &QHeaderView::sectionHandleDoubleClicked, this, [this](int logical) { FitColumn(logical); });
    connect(m_pHeader, &QHeaderView::sectionResized, this, [this] {
        // BuildColumns resizes many sections in a row; the flag holds back a repaint for each of
        // them until the layout is complete.
        if (m_bColumnsReady)
            viewport()->update();
    });
    connect(m_pHeader, &QHeaderView::sectionMoved, this, [this] { viewport()->update(); });
    viewport()->setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    ApplyFont();
}

// Row height comes from the font, so scroll ranges, hit tests and painting all depend on this
// having run.
void CStockWatchView::ApplyFont()
{
    SwFontSpec fs;
    // A font text that cannot be parsed falls back to the default one, so the list still gets a
    // usable face and size.
    if (!SwParseFont(m_S.SkinFont, fs))
        SwParseFont(kSwDefaultFont, fs);
    QFont f(QString::fromStdString(fs.Face), fs.Points);
    f.setBold(fs.Bold);
    f.setItalic(fs.Italic);
    setFont(f);
    m_pHeader->setFont(f);
    m_pHeader->viewport()->setFont(f); // the headings are painted in the list's font
    // Four pixels of air around the text, capped at 64: a font 16 pixels high gives rows of 20.
    m_nRowHeight = std::min(64, QFontMetrics(f).height() + 4);
    viewport()->update();
}

// Loads titles, alignment, order and widths from the settings into the header. The ready flag is
// off meanwhile, so paintEvent draws only the background and no half-built layout shows.
void CStockWatchView::BuildColumns()
{
    m_bColumnsReady = false;
    QStringList titles;
    for (int id = 0; id < kSwColumns; ++id)
        titles << (id < int(m_Titles.size()) ? QString::fromStdString(m_Titles[id]) : QString());
    m_pHeaderModel->setHorizontalHeaderLabels(titles);
    // Each heading is aligned as its column's cells are.
    for (int id = 0; id < kSwColumns; ++id) {
        const SwAlign a = SwCellAlign(id);
        const Qt::Alignment h = a == SwAlign::Centre ? Qt::AlignHCenter : a == SwAlign::Right ? Qt::AlignRight : Qt::AlignLeft;
        m_pHeaderModel->setHeaderData(id, Qt::Horizontal, int(h | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    // Logical index = column id; the visual order follows the order array.
    for (int v = 0; v < kSwColumns; ++v) {
        // Positions left of v are already settled, so each move only shifts sections from v on.
        // With an order starting 3, 0, section 3 moves to place 0 and pushes 0 to place 1, where
        // the next pass finds it in place. This relies on the order array holding each id once.
        const int id = m_S.Columns[v];
        const int from = m_pHeader->visualIndex(id);
        if (from != v)
            m_pHeader->moveSection(from, v);
    }
    for (int id = 0; id < kSwColumns; ++id) {
        int w = m_S.ColumnWidth(id);
        // A width of 0 or less means hidden, and the size is then left alone below, since a hidden
        // section has none to set.
        m_pHeader->setSectionHidden(id, w <= 0);
        // A column at its default width is never narrower than its heading: the default was
        // measured for a smaller font than the list's, and "% Change" came out cut.
        if (w > 0 && w == CSwSettings::DefaultWidth(id))
            w = std::max(w, m_pHeader->fontMetrics().horizontalAdvance(titles[id]) + 14);
        if (w > 0)
            m_pHeader->resizeSection(id, w);
    }
    m_bColumnsReady = true;
    m_pHeader->setGeometry(viewport()->x(), 0, viewport()->width(), m_pHeader->sizeHint().height());
    viewport()->update();
}

// The reverse of BuildColumns: takes the order and widths the trader left in the header back into
// the settings.
void CStockWatchView::ReadColumnLayout()
{
    for (int v = 0; v < kSwColumns; ++v)
        m_S.Columns[v] = m_pHeader->logicalIndex(v);
    // The filler stays last whatever the trader dragged.
    int at = 0;
    // Copies the ids in their visual order but leaves out 61, then puts 61 in the last slot. An
    // order of 5, 61, 2 and so on becomes 5, 2 and so on, with 61 at the end.
    std::array<int, kSwColumns> order{};
    for (int v = 0; v < kSwColumns; ++v)
        if (m_S.Columns[v] != 61)
            order[at++] = m_S.Columns[v];
    order[61] = 61;
    m_S.Columns = order;
    // A hidden column is stored as width 0, the value BuildColumns reads as hidden. Only data
    // columns have a stored width.
    for (int id = 0; id < kSwDataColumns; ++id)
        m_S.ColWidths[id] = m_pHeader->isSectionHidden(id) ? 0 : m_pHeader->sectionSize(id);
}

void CStockWatchView::SetSortMarks(int column, bool ascending, bool autoSort)
{
    // Old automatic marks are cleared first, so at most the new sort column carries one. A
    // negative column leaves the heading without any.
    m_pHeader->ClearAutoSorts();
    m_pHeader->SetSortCol(column);
    m_pHeader->SetSortUp(ascending);
    if (column >= 0)
        m_pHeader->SetAutoSort(column, autoSort);
}

// Left edge in viewport pixels with the horizontal scroll already taken off, or -1 for a hidden
// column. A visible column scrolled out to the left is negative as well.
int CStockWatchView::ColumnX(int id) const
{
    if (m_pHeader->isSectionHidden(id))
        return -1;
    return m_pHeader->sectionViewportPosition(id);
}

QRect CStockWatchView::RowRect(int row) const
{
    // The scroll value is a row number, so it is multiplied by the row height: with rows of 20 and
    // a scroll of 3, row 5 starts at 40.
    const int top = row * m_nRowHeight - verticalScrollBar()->value() * m_nRowHeight;
    return QRect(0, top, viewport()->width(), m_nRowHeight);
}

// The inverse of RowRect: y 45 with rows of 20 and a scroll of 3 is row 5. Space below the last
// row gives -1.
int CStockWatchView::RowAt(const QPoint& p) const
{
    const int row = p.y() / m_nRowHeight + verticalScrollBar()->value();
    return row >= 0 && row < m_List.Count() ? row : -1;
}

void CStockWatchView::Select(int row)
{
    // A row outside the list becomes -1, which clears the selection; Escape and clicks on empty
    // space use this.
    m_Sel.SelectOnly(row >= 0 && row < m_List.Count() ? row : -1);
    viewport()->update();
}

void CStockWatchView::SelectAll()
{
    m_Sel.SelectAll();
    viewport()->update();
}

void CStockWatchView::UpdateScroll()
{
    // Only whole rows count as visible. With 100 rows of 20 pixels in a height of 220, 11 are
    // visible and the range ends at 89, which puts the last row at the bottom.
    const int visible = std::max(1, viewport()->height() / m_nRowHeight);
    verticalScrollBar()->setRange(0, std::max(0, m_List.Count() - visible));
    verticalScrollBar()->setPageStep(visible);
    horizontalScrollBar()->setRange(0, std::max(0, m_pHeader->length() - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
}

void CStockWatchView::RowsChanged()
{
    // The range has to follow the row count before the repaint, as painting starts from the scroll
    // value.
    UpdateScroll();
    viewport()->update();
}

void CStockWatchView::RepaintRows(const std::set<int>& rows)
{
    for (int r : rows)
        viewport()->update(RowRect(r));
}

// Paints in layers: background, cells with their overlays, grid, tick frames, selection frame,
// drop mark. Later layers cover earlier ones, so the order decides what stays visible. The image
// is as wide as the viewport, up to 4000 pixels.
QImage CStockWatchView::PaintRow(int row) const
{
    const CSwRow* r = m_List.Row(row);
    const int width = std::max(1, std::min(4000, viewport()->width()));
    QImage img(width, m_nRowHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setFont(font());
    // The selection shows only in the active window; RowHilite 1 keeps the row's colours and frames it.
    const bool chosen = m_bActive && m_Sel.Contains(row);
    const bool selected = chosen && m_nRowHilite == 0;
    // The look's selection colours: the skin's (white on its selection blue), else the system's.
    const QColor hl = SkinQColor(kColorHighlight);
    const QColor hlText = IsSkinned() ? QColor(Qt::white) : palette().color(QPalette::HighlightedText);
    const std::uint32_t rowBack = row % 2 ? m_S.SecondColor : m_S.FirstColor;
    p.fillRect(0, 0, 2, m_nRowHeight, Q(m_S.FirstColor));
    p.fillRect(2, 0, width - 2, m_nRowHeight, selected ? hl : Q(rowBack));
    // A row the list does not hold still yields an image of the background.
    if (!r)
        return img;
    const SwCellFormat format = m_List.Host().CellFormat();
    // Section positions ignore scrolling, so this offset is added wherever a column's x is needed.
    const int dx = -horizontalScrollBar()->value();
    for (int v = 0; v < kSwColumns; ++v) {
        const int id = m_pHeader->logicalIndex(v);
        if (id < 0 || m_pHeader->isSectionHidden(id))
            continue;
        const int w = m_pHeader->sectionSize(id);
        const int x = m_pHeader->sectionPosition(id) + dx;
        // Cells of 12 pixels or less stay unpainted; the next cell still starts after them.
        if (w <= 12 || id == 61)
            continue;
        const QRect cell(x, 0, w, m_nRowHeight);
        const SwColours c = SwCellColours(*r, id, rowBack, m_S);
        p.fillRect(cell, selected ? hl : Q(c.Back));
        p.setPen(selected ? hlText : Q(c.Text));
        const QString text = QString::fromStdString(SwCellText(*r, id, m_S, format));
        const QRect tr = cell.adjusted(6, 0, -6, 0);
        Qt::Alignment align = Qt::AlignVCenter;
        const SwAlign a = SwCellAlign(id);
        // A right-aligned text wider than its cell is laid out from the left and cut at the end. A
        // cell of 60 leaves 48 for text, so a number 55 wide starts at the left edge and ends in
        // an ellipsis.
        const int textWidth = p.fontMetrics().horizontalAdvance(text);
        if (a == SwAlign::Centre)
            align |= Qt::AlignHCenter;
        else if (a == SwAlign::Right && textWidth <= tr.width())
            align |= Qt::AlignRight;
        else
            align |= Qt::AlignLeft;
        p.drawText(tr, int(align), p.fontMetrics().elidedText(text, Qt::ElideRight, tr.width()));
        // Overlays of the quote rows.
        if (r->TextRow || r->SymbolKey.empty())
            continue;
        if (id == 14 && r->Permitted && !r->SpreadRow) {
            // Ten segments, oldest index to the left; a colour of 0 leaves the cell's background
            // showing. Multiplying before dividing spreads the rounding: at width 65 the segments
            // are 6 wide and start at 1, 7, 13, 20.
            for (int i = 0; i < 10; ++i)
                if (r->LastTicks[i])
                    p.fillRect(QRect(x + 1 + i * (w - 1) / 10, 0, (w - 1) / 10, m_nRowHeight - 1), Q(r->LastTicks[i]));
        } else if (id == 15 && r->Permitted2 && !r->SpreadRow) {
            // The bid ticks fill the upper half and the ask ticks the lower: rows of 20 give two
            // bands of 9 pixels.
            const int h = (m_nRowHeight - 1) / 2;
            for (int i = 0; i < 10; ++i) {
                const QRect seg(x + 1 + i * (w - 1) / 10, 0, (w - 1) / 10, h);
                if (r->BidTicks[i])
                    p.fillRect(seg, Q(r->BidTicks[i]));
                if (r->AskTicks[i])
                    p.fillRect(seg.translated(0, h), Q(r->AskTicks[i]));
            }
        } else if (id == 6 && r->Permitted2 && !r->SpreadRow && r->Quote) {
            // Cell texts 24 and 25 are joined by an "x" that sits on the middle of the column
            // whatever their lengths. With the cell at 100, 80 wide, a first text of 24 and an "x"
            // of 6, drawing starts at 113 and the "x" spans 137 to 143. A long first text is held
            // at the cell's left edge.
            const QString bid = QString::fromStdString(SwCellText(*r, 24, m_S, format));
            const QString both = bid + "x" + QString::fromStdString(SwCellText(*r, 25, m_S, format));
            const int halfX = p.fontMetrics().horizontalAdvance("x") / 2;
            const int x0 = std::max(x, x + w / 2 - p.fontMetrics().horizontalAdvance(bid) - halfX);
            p.drawText(QRect(x0, 0, x + w - x0, m_nRowHeight), Qt::AlignVCenter | Qt::AlignLeft, both);
        } else if (id == 12 && w >= 14) {
            int icons[7];
            const int n = SwAlertIcons(*r, icons, m_S.TopTenCells);
            // Icons of 13 pixels sit 14 apart and one is drawn only when it fits whole: a column
            // 30 wide shows two.
            for (int i = 0, ix = x + 1; i < n && ix + 13 < x + w; ++i, ix += 14)
                SwDrawIcon(p, QRect(ix, (m_nRowHeight - 13) / 2, 13, 13), icons[i]);
        }
    }
    if (m_S.GridLines) {
        p.setPen(Q(m_S.GridColor));
        for (int v = 0; v < kSwColumns; ++v) {
            const int id = m_pHeader->logicalIndex(v);
            if (id >= 0 && !m_pHeader->isSectionHidden(id) && m_pHeader->sectionSize(id) > 0)
                p.drawLine(m_pHeader->sectionPosition(id) + dx, 0, m_pHeader->sectionPosition(id) + dx, m_nRowHeight);
        }
        p.drawLine(0, m_nRowHeight - 1, width, m_nRowHeight - 1);
    }
    // Drawn after the cells and the grid so neither covers them. A negative column means a frame
    // around the whole row, ending just before the filler column 61.
    SwFrame frames[8];
    const int nf = SwTickFrames(*r, m_S, frames);
    for (int i = 0; i < nf; ++i) {
        p.setPen(Q(frames[i].Colour));
        if (frames[i].Column < 0) {
            const int right = m_pHeader->sectionPosition(61) + dx;
            // drawRect's outline reaches one pixel past the given width and height, so height less
            // 1 puts the lower edge on the row's last pixel line.
            p.drawRect(QRect(2, 0, right - 3, m_nRowHeight - 1));
        } else if (!m_pHeader->isSectionHidden(frames[i].Column)) {
            const int fx = m_pHeader->sectionPosition(frames[i].Column) + dx;
            p.drawRect(QRect(fx + 1, 1, m_pHeader->sectionSize(frames[i].Column) - 3, m_nRowHeight - 3));
        }
    }
    // Two nested outlines make a frame two pixels thick and leave the cells' own colours readable.
    if (chosen && m_nRowHilite == 1) {
        const int right = m_pHeader->sectionPosition(61) + dx;
        p.setPen(hl);
        p.drawRect(QRect(2, 0, right - 3, m_nRowHeight - 1));
        p.drawRect(QRect(3, 1, right - 5, m_nRowHeight - 3));
    }
    if (r->DropTarget) {
        p.setPen(Q(SwInvertBlue(m_S.TextColor)));
        // The line runs along the edge where the dragged row would go in: above this row, or below
        // it when it is to become the last.
        const int y = r->DropAfter ? m_nRowHeight - 1 : 0;
        p.drawLine(0, y, width, y);
    }
    return img;
}

// 57609 previews, 57608 prints at once, and other ids ask through the print dialog first, where a
// cancel prints nothing.
void CStockWatchView::RunPrintCommand(unsigned id, QWidget* owner) const
{
    QPrinter printer(QPrinter::HighResolution);
    if (id == 57609) {
        QPrintPreviewDialog preview(&printer, owner);
        // The preview asks for the pages through this signal, possibly several times, so PrintTo
        // keeps no state between calls. The owner is the connection's context object and must not
        // be null.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, owner, [this](QPrinter* p) { PrintTo(*p); });
        preview.exec();
        return;
    }
    if (id != 57608) {
        QPrintDialog dialog(&printer, owner);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    PrintTo(printer);
}

// Returns the number of pages, or 0 when the painter cannot start on the device.
int CStockWatchView::PrintTo(QPagedPaintDevice& device) const
{
    QPainter p;
    if (!p.begin(&device))
        return 0;
    const int pages = PrintPages(p, p.viewport(), [&] { device.newPage(); });
    p.end();
    return pages;
}

// Works on a given painter and page, with the page break left to the caller's function. A page
// count of at least 1 is returned, as an empty list still prints its headings.
int CStockWatchView::PrintPages(QPainter& p, const QRect& page, const std::function<void()>& newPage) const
{
    // The list's own width maps onto the page width; rows keep their proportions.
    const int listWidth = std::max(1, std::min(4000, viewport()->width()));
    // One factor serves widths and heights: a list 1000 wide on a page of 5000 scales by 5, so
    // rows of 20 become 100.
    const double scale = double(page.width()) / listWidth;
    const int rowHeight = std::max(1, int(m_nRowHeight * scale));
    const int headerHeight = rowHeight;
    int pages = 1, y = 0;
    auto header = [&] {
        p.setPen(Qt::black);
        QFont f = font();
        // Sized in the page's own pixels: a point size scaled again by the page overflowed the heading.
        f.setPixelSize(std::max(1, rowHeight * 3 / 5));
        p.setFont(f);
        for (int v = 0; v < kSwColumns; ++v) {
            const int id = m_pHeader->logicalIndex(v);
            if (id < 0 || m_pHeader->isSectionHidden(id) || m_pHeader->sectionSize(id) <= 12)
                continue;
            const QRect cell(int(m_pHeader->sectionPosition(id) * scale), 0, int(m_pHeader->sectionSize(id) * scale), headerHeight);
            p.drawText(cell, Qt::AlignCenter, m_pHeaderModel->headerData(id, Qt::Horizontal).toString());
        }
        // Rows start below the heading; setting y here also restarts the count on a new page.
        y = headerHeight;
    };
    header();
    for (int row = 0; row < m_List.Count(); ++row) {
        // A row is never split. With rows of 100 on a page of 1050, the heading and nine rows end
        // at 1000 and the tenth goes to the next page.
        if (y + rowHeight > page.height()) {
            newPage();
            ++pages;
            header();
        }
        p.drawImage(QRect(0, y, page.width(), rowHeight), PaintRow(row));
        y += rowHeight;
    }
    return pages;
}

void CStockWatchView::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    p.fillRect(e->rect(), Q(m_S.FirstColor));
    if (!m_bColumnsReady)
        return;
    const int first = verticalScrollBar()->value();
    // The extra row covers one cut off at the bottom: a height of 210 with rows of 20 shows ten
    // whole rows and half of another.
    const int visible = viewport()->height() / m_nRowHeight + 1;
    for (int row = first; row < std::min(m_List.Count(), first + visible); ++row) {
        const QRect rr = RowRect(row);
        if (rr.intersects(e->rect()))
            p.drawImage(rr.topLeft(), PaintRow(row));
    }
    // The hint is drawn last, over the rows, and starts one row down.
    if (!m_strHint.isEmpty()) {
        p.setPen(Q(m_S.TextColor));
        p.drawText(viewport()->rect().adjusted(8, m_nRowHeight, -8, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   m_strHint);
    }
}

void CStockWatchView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    // The header is not managed by the scroll area, so its width has to be set by hand on each
    // resize.
    m_pHeader->setGeometry(viewport()->x(), 0, viewport()->width(), m_pHeader->sizeHint().height());
    UpdateScroll();
}

void CStockWatchView::scrollContentsBy(int dx, int dy)
{
    m_pHeader->setOffset(horizontalScrollBar()->value());
    (void)dx;
    (void)dy;
    // The editor sits at a fixed place in the viewport, so after a scroll it would lie over a
    // different row. The edit is dropped instead.
    if (IsEditing())
        CancelEdit();
    viewport()->update();
}

void CStockWatchView::mousePressEvent(QMouseEvent* e)
{
    const int row = RowAt(e->pos());
    // The editor has already lost the focus to this click. The flag tells the delayed check in
    // eventFilter to leave the edit open, and the focus goes back.
    if (IsEditing() && row == m_nEditRow && e->button() == Qt::LeftButton) {
        m_bKeepEdit = true;
        m_pEdit->setFocus();
        return;
    }
    setFocus();
    const bool ctrl = e->modifiers() & Qt::ControlModifier, shift = e->modifiers() & Qt::ShiftModifier;
    // A press on a selected row keeps the selection, so several rows can be dragged out together.
    if (e->button() == Qt::LeftButton && (ctrl || shift))
        m_Sel.Click(row, ctrl, shift);
    else if (!(e->button() == Qt::LeftButton && m_Sel.Contains(row) && m_Sel.Count() > 1))
        m_Sel.SelectOnly(row);
    viewport()->update();
    // Only arms a drag; mouseMoveEvent decides what kind it is once the cursor has moved far
    // enough.
    m_bPressed = e->button() == Qt::LeftButton && row >= 0;
    m_PressPos = e->pos();
}

void CStockWatchView::mouseMoveEvent(QMouseEvent* e)
{
    if (m_bBand) {
        // Band positions count from the top of the list, not the viewport, so the start keeps its
        // row if the list scrolls. At y 30 with a scroll of 3 and rows of 20, that is 90.
        const int y = e->pos().y() + verticalScrollBar()->value() * m_nRowHeight;
        m_Sel.Band(m_nBandStartY, y, m_nRowHeight, RowAt(e->pos()));
        viewport()->update();
        return;
    }
    if (!m_bPressed || (e->pos() - m_PressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    // Once a row move has begun it stays one, even if Alt is released before the button.
    const SwDrag kind = m_bRowDrag ? SwDrag::MoveRow
                                   : SwDragKind(e->modifiers() & Qt::AltModifier, e->modifiers() & Qt::ControlModifier, m_nClickDrag);
    if (kind == SwDrag::RubberBand) {
        m_bPressed = false;
        m_bBand = true;
        m_nBandStartY = m_PressPos.y() + verticalScrollBar()->value() * m_nRowHeight;
        m_Sel.Band(m_nBandStartY, e->pos().y() + verticalScrollBar()->value() * m_nRowHeight, m_nRowHeight, RowAt(e->pos()));
        viewport()->update();
        return;
    }
    if (kind == SwDrag::Nothing) {
        m_bPressed = false;
        return;
    }
    if (kind == SwDrag::MoveRow) {
        // Alt moves the row: the row under the cursor (10 pixels lower) marks the target.
        m_bRowDrag = true;
        int target = RowAt(e->pos() + QPoint(0, 10));
        // The mark on the previous target is removed first, so a single row shows the insertion
        // line.
        if (CSwRow* old = m_List.Row(m_nDropTarget))
            old->DropTarget = old->DropAfter = false;
        // Below the last row the drop goes to the end: the last row is the target, with its line
        // at the bottom.
        if (target < 0 && m_List.Count() > 0) {
            target = m_List.Count() - 1;
            m_List.Row(target)->DropAfter = true;
        }
        if (CSwRow* t = m_List.Row(target))
            t->DropTarget = true;
        m_nDropTarget = target;
        viewport()->update();
        return;
    }
    // Cleared before the drag starts, so further moves do not begin another from the same press.
    m_bPressed = false;
    StartTextDrag(*this, DragPayload ? DragPayload() : std::string());
}

void CStockWatchView::mouseReleaseEvent(QMouseEvent*)
{
    m_bPressed = false;
    m_bBand = false;
    if (!m_bRowDrag)
        return;
    m_bRowDrag = false;
    CSwRow* t = m_List.Row(m_nDropTarget);
    const bool after = t && t->DropAfter;
    if (t)
        t->DropTarget = t->DropAfter = false;
    // The target is an insertion place, so dropping after the last row gives the row count, one
    // past the last index.
    const int to = after ? m_List.Count() : m_nDropTarget;
    const int from = m_Sel.Mark();
    m_nDropTarget = -1;
    // Taking the row out moves later rows up by one. Row 2 dropped at place 5 ends at index 4, and
    // one dropped at place 1 ends at 1.
    if (t && m_List.MoveRowTo(from, to))
        Select(to > from ? to - 1 : to);
    RowsChanged();
}

void CStockWatchView::contextMenuEvent(QContextMenuEvent* e)
{
    // A context menu during a row move abandons it: the marks go, and the later button release
    // finds no drag to finish.
    if (m_bRowDrag) {
        m_bRowDrag = false;
        if (CSwRow* t = m_List.Row(m_nDropTarget))
            t->DropTarget = t->DropAfter = false;
        m_nDropTarget = -1;
    }
    // A right click on a selected row keeps the selection for the menu's commands.
    const int row = RowAt(viewport()->mapFromGlobal(e->globalPos()));
    if (!m_Sel.Contains(row))
        Select(row);
    if (OnContextMenu)
        OnContextMenu(e->globalPos());
}

void CStockWatchView::dragEnterEvent(QDragEnterEvent* e)
{
    // With no AcceptDrop callback set, text is accepted here; dropEvent still needs OnDropText to
    // take it.
    if (e->mimeData()->hasText() && (!AcceptDrop || AcceptDrop()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CStockWatchView::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasText() && (!AcceptDrop || AcceptDrop()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CStockWatchView::dropEvent(QDropEvent* e)
{
    if (e->mimeData()->hasText() && OnDropText && OnDropText(e->mimeData()->text().toStdString()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CStockWatchView::ShowHeader(bool on)
{
    m_pHeader->setVisible(on);
    setViewportMargins(0, on ? m_pHeader->sizeHint().height() : 0, 0, 0);
}

void CStockWatchView::ScrollToRow(int row)
{
    // Scrolls by the least amount that shows the row whole. With 10 rows visible from 0, row 12
    // sets the scroll to 3, showing 3 to 12; a row already in view changes nothing.
    const int visible = std::max(1, viewport()->height() / m_nRowHeight);
    if (row < verticalScrollBar()->value())
        verticalScrollBar()->setValue(row);
    else if (row >= verticalScrollBar()->value() + visible)
        verticalScrollBar()->setValue(row - visible + 1);
}

void CStockWatchView::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int row = RowAt(e->pos());
    // A double click on empty space does what the Insert key does.
    if (row < 0) {
        if (OnInsertKey)
            OnInsertKey();
        return;
    }
    if (OnRowDoubleClicked)
        OnRowDoubleClicked(row, m_pHeader->logicalIndexAt(e->pos().x()));
}

void CStockWatchView::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Insert:
        if (OnInsertKey)
            OnInsertKey();
        return;
    case Qt::Key_Delete:
        if (OnDeleteKey)
            OnDeleteKey();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (OnEnterKey)
            OnEnterKey();
        return;
    case Qt::Key_F2:
        if (Selected() >= 0)
            EditRow(Selected());
        return;
    case Qt::Key_Escape:
        // Escape ends a rubber band and leaves nothing selected.
        if (m_bBand) {
            m_bBand = false;
            Select(-1);
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const int at = m_Sel.Mark();
        // Both ends are held: Up stays on row 0, and Down stays on the last row. With nothing
        // marked Down picks row 0, and in an empty list the result selects nothing.
        const int next = e->key() == Qt::Key_Up ? std::max(0, at - 1) : std::min(m_List.Count() - 1, at < 0 ? 0 : at + 1);
        Select(next);
        return;
    }
    default: break;
    }
    QAbstractScrollArea::keyPressEvent(e);
}

std::string CStockWatchView::CellText(int row, int column) const
{
    const CSwRow* r = m_List.Row(row);
    return r ? SwCellText(*r, column, m_S, m_List.Host().CellFormat()) : std::string();
}

// Measures the text of all rows, not just those in view. The 12 added pixels are the 6 that
// PaintRow leaves free on each side of a cell.
void CStockWatchView::FitColumn(int logical)
{
    int widest = 0;
    const QFontMetrics fm(font());
    for (int i = 0; i < m_List.Count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(QString::fromStdString(CellText(i, logical))));
    m_pHeader->resizeSection(logical, widest + 12);
}

void CStockWatchView::EditRow(int row)
{
    const CSwRow* r = m_List.Row(row);
    if (!r)
        return;
    // One editor is made on first use and then kept for later edits. This object filters its
    // events to see Escape, Return and the loss of focus.
    if (!m_pEdit) {
        m_pEdit = new QLineEdit(viewport());
        m_pEdit->setObjectName("StockWatchSymbolEdit");
        m_pEdit->installEventFilter(this);
    }
    m_nEditRow = row;
    Select(row);
    // ColumnX gives -1 for a hidden column and less than 0 for one scrolled left, so the editor is
    // held at the left edge, at least 60 wide.
    const int x = std::max(0, ColumnX(0));
    const int w = std::max(60, m_pHeader->sectionSize(0));
    m_pEdit->setGeometry(x, RowRect(row).top(), w, m_nRowHeight);
    m_pEdit->setText(QString::fromStdString(r->Symbol));
    m_pEdit->selectAll();
    m_pEdit->show();
    m_pEdit->setFocus();
}

void CStockWatchView::CancelEdit() { EndEdit(true); }

// Every way out of an edit comes through here, and the guard makes a second call harmless, for
// instance when the delayed focus check follows a Return.
void CStockWatchView::EndEdit(bool cancelled)
{
    if (!IsEditing())
        return;
    // Row and text are copied and the editor is put away before the callback, which comes last. A
    // callback that opens another edit therefore does not have it undone here.
    const int row = m_nEditRow;
    const std::string text = m_pEdit->text().toStdString();
    m_pEdit->hide();
    m_nEditRow = -1;
    setFocus();
    if (OnEditEnded)
        OnEditEnded(row, text, cancelled);
}

bool CStockWatchView::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_pEdit) {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            EndEdit(true);
            return true;
        }
        // Return ends the edit here, so the list never sees it as its own Enter.
        if (e->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                                              static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter)) {
            EndEdit(false);
            return true;
        }
        // A click ends the edit once the press is seen: on the edited row itself it goes on.
        if (e->type() == QEvent::FocusOut && IsEditing()) {
            // Losing the focus other than by mouse, as with Tab, ends the edit at once and keeps
            // the text.
            if (static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason) {
                EndEdit(false);
            } else {
                m_bKeepEdit = false;
                // The focus leaves before the press itself arrives, so the decision waits for the
                // next turn of the event loop. By then mousePressEvent has set the flag if the
                // press was on the edited row; otherwise the edit ends with its text kept. Tying
                // the timer to this object drops the check if the view is destroyed first.
                QTimer::singleShot(0, this, [this] {
                    if (IsEditing() && !m_bKeepEdit && !m_pEdit->hasFocus())
                        EndEdit(false);
                    m_bKeepEdit = false;
                });
            }
        }
    }
    return QAbstractScrollArea::eventFilter(o, e);
}

} // namespace tvl::quotelists
