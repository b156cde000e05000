// The algo quote strip as a one-row table with a movable header; cells are recoloured by their
// ticks as the window's highlight settings ask.
#include "FrontEnd/Zari/algo/ui/AlgoQuoteBar.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "gui/format/ResText.h"
#include "gui/payload/DragAndDropInfo.h"
#include "platform/ui/CtrlId.h"

#include <QDrag>
#include <QHBoxLayout>
#include <QMimeData>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

using namespace tvl::algo;

namespace {
// The one-line list, whose line drags the window's symbol to other windows.
class CAlgoQuoteList final : public QTableWidget {
public:
    CAlgoQuoteList(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}
    std::function<QString()> DragText;
    std::function<void(int x)> Pressed;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // The press position goes out before the base class sees the press, so the x is already
        // stored when the table later reports the cell click. It is in viewport coordinates, the
        // same as the item rectangles it is compared with.
        if (Pressed)
            Pressed(e->position().toPoint().x());
        QTableWidget::mousePressEvent(e);
    }
    void startDrag(Qt::DropActions) override
    {
        // Replaces the table's own item drag with plain text from the DragText callback. With no
        // callback, or an empty text because no symbol is shown, no drag begins. The QDrag takes
        // ownership of the mime data, and it is created only after the empty check so nothing has
        // to be freed on that path.
        const QString text = DragText ? DragText() : QString();
        if (text.isEmpty())
            return;
        auto* mime = new QMimeData;
        mime->setText(text);
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->exec(Qt::CopyAction);
    }
};
// Red sits in the lowest byte, and the top byte is ignored: 0x00FF8000 gives red 0, green 128,
// blue 255.
QColor FromBgr(std::uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// A 13 by 13 state icon: a filled square in the mark's colour with its letter.
void DrawAlgoIcon(QPainter& p, const QRect& r, const AlgoIcon& icon)
{
    // A kind that the switch does not handle keeps these values and shows as a grey box with a
    // question mark.
    QColor back(128, 128, 128);
    char letter = '?';
    switch (icon.Kind) {
    case AlgoIconKind::News: back = QColor(255, 255, 255), letter = 'N'; break;
    case AlgoIconKind::Alert: back = QColor(255, 104, 32), letter = 'A'; break;
    case AlgoIconKind::Side:
        // Value 1 gives a blue B, 2 a red S, and every other value a grey I.
        letter = icon.Value == 1 ? 'B' : icon.Value == 2 ? 'S' : 'I';
        back = icon.Value == 1 ? QColor(0, 128, 255) : icon.Value == 2 ? QColor(255, 0, 0) : QColor(128, 128, 128);
        break;
    case AlgoIconKind::Day:
        letter = 'D';
        back = icon.Value == 1 ? QColor(0, 0, 255) : icon.Value == 2 ? QColor(255, 0, 255) : QColor(128, 128, 128);
        break;
    case AlgoIconKind::TickAlert: back = icon.Value == 7 ? QColor(96, 96, 96) : QColor(0, 160, 160), letter = 'T'; break;
    case AlgoIconKind::Opening: back = icon.Value == 1 ? QColor(255, 255, 0) : QColor(160, 160, 0), letter = 'O'; break;
    }
    p.fillRect(r, back);
    // An edge keeps the icon apart from a line painted in the same colour.
    p.setPen(QColor(230, 230, 230));
    // A one-pixel outline drawn by QPainter reaches one pixel past the rectangle's width and
    // height, so the rectangle is shrunk by one to keep the edge inside the icon.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    // Lightness is the mean of the largest and smallest colour channel. The alert orange (255,
    // 104, 32) gives about 143 and gets a black letter; the blue (0, 128, 255) gives about 127 and
    // gets a white one.
    p.setPen(back.lightness() > 140 ? Qt::black : Qt::white);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QString(QChar(letter)));
}
} // namespace

// Paints the icon column and the two tick-history columns over the cells' own text.
class CAlgoQuoteDelegate final : public QStyledItemDelegate {
public:
    // The bar is the Qt parent and so deletes the delegate; setting an item delegate on a view
    // does not pass ownership. The delegate reads the bar's private state at each paint, so a
    // change there needs a viewport update to be seen.
    explicit CAlgoQuoteDelegate(CAlgoQuoteBar* bar) : QStyledItemDelegate(bar), m_bar(bar) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int column = index.column();
        const QRect r = option.rect;
        // The brush that ShowQuote stored in the item. The icon branch fills with it itself
        // because it skips the base class painting.
        const QColor back = index.data(Qt::BackgroundRole).value<QBrush>().color();
        // Without icons the cell falls through to the normal painting and shows its own text.
        if (column == 12 && !m_bar->m_Icons.empty()) {
            p->fillRect(r, back);
            int x = r.left() + 1;
            for (const AlgoIcon& icon : m_bar->m_Icons) {
                // Only whole icons are drawn. QRect::right() is left + width - 1, so in a cell 14
                // pixels wide starting at 0, the first icon at x = 1 ends exactly at the limit and
                // is drawn; at 13 pixels wide it is dropped.
                if (x + 13 > r.right() + 1)
                    break;
                DrawAlgoIcon(*p, QRect(x, r.top() + (r.height() - 13) / 2, 13, 13), icon);
                x += kAlgoIconPitch;
            }
            DrawFrames(*p, column, r);
            return;
        }
        if ((column == 14 || column == 15) && m_bar->m_bRowSymbol) {
            p->fillRect(r, QColor(24, 24, 24));
            // Column 15 stacks two bands, bids above asks. The height is divided as an integer, so
            // a 23-pixel cell gives two bands of 11 and leaves the last pixel as background.
            const int bands = column == 14 ? 1 : 2;
            const int h = r.height() / bands;
            for (int band = 0; band < bands; ++band)
                for (int i = 0; i < 10; ++i) {
                    // Zero means an empty box, so a true black cannot be shown in a history.
                    const std::uint32_t c = m_bar->BoxColour(column, band, i);
                    if (!c)
                        continue;
                    // Each edge is computed from the full width rather than by adding a fixed box
                    // width, so rounding does not pile up. At 75 pixels the edges fall at 0, 7,
                    // 15, 22 and so on, and the tenth box ends at exactly 75. The extra pixel in
                    // the fill below leaves a gap between boxes.
                    const int x0 = r.left() + i * r.width() / 10, x1 = r.left() + (i + 1) * r.width() / 10;
                    p->fillRect(QRect(x0 + 1, r.top() + band * h + 1, x1 - x0 - 1, h - 2), FromBgr(c));
                }
            // Frames come after the fills, which would otherwise cover them.
            DrawFrames(*p, column, r);
            return;
        }
        QStyledItemDelegate::paint(p, option, index);
        DrawFrames(*p, column, r);
    }

private:
    // A frame in one colour around the cell, or around the whole line: the top and bottom edges
    // of every cell, the left edge inset 2 pixels in the line's first shown cell and the right
    // edge in its last.
    void DrawFrames(QPainter& p, int column, const QRect& r) const
    {
        // Called once per painted cell, so a frame around the whole line is put together from the
        // pieces each cell draws. The ends are found by display place, not column number, because
        // the trader can move the columns.
        QHeaderView* header = m_bar->m_pList->horizontalHeader();
        for (const CL1CellFrame& f : m_bar->m_Frames) {
            if (f.Column != column && f.Column != -1)
                continue;
            p.setPen(QColor(f.Colour.r, f.Colour.g, f.Colour.b));
            if (f.Column == column) {
                p.drawRect(r.adjusted(0, 0, -1, -1));
                continue;
            }
            const QRect line = r.adjusted(0, 0, 0, -1);
            p.drawLine(line.topLeft(), line.topRight());
            p.drawLine(line.bottomLeft(), line.bottomRight());
            if (header->visualIndex(column) == FirstShown(header))
                p.drawLine(line.topLeft() + QPoint(2, 0), line.bottomLeft() + QPoint(2, 0));
            if (header->visualIndex(column) == LastShown(header))
                p.drawLine(line.topRight(), line.bottomRight());
        }
    }
    static int FirstShown(const QHeaderView* h)
    {
        // Walks display places but asks about logical columns, since the header keeps the hidden
        // state by logical index. The result is a display place, or -1 when every column is
        // hidden.
        for (int v = 0; v < h->count(); ++v)
            if (!h->isSectionHidden(h->logicalIndex(v)))
                return v;
        return -1;
    }
    static int LastShown(const QHeaderView* h)
    {
        for (int v = h->count() - 1; v >= 0; --v)
            if (!h->isSectionHidden(h->logicalIndex(v)))
                return v;
        return -1;
    }

    CAlgoQuoteBar* m_bar;
};

CAlgoQuoteBar::CAlgoQuoteBar(QWidget* parent) : QWidget(parent)
{
    SetCtrlId(this, 501);
    auto* list = new CAlgoQuoteList(1, kQuoteColumns, this);
    // Both callbacks capture the bar. The list is the bar's child, so it does not outlive it.
    list->DragText = [this] { return QString::fromStdString(DragText()); };
    list->Pressed = [this](int x) { m_nPressX = x; };
    m_pList = list;
    m_pList->setItemDelegate(new CAlgoQuoteDelegate(this));
    SetCtrlId(m_pList, 1179);
    m_pList->verticalHeader()->hide();
    // Moving a section changes only its display place. The logical column number stays the same,
    // so the cell, paint and click code can keep using fixed numbers such as 12, 14 and 15.
    m_pList->horizontalHeader()->setSectionsMovable(true);
    m_pList->horizontalHeader()->setHighlightSections(false);
    m_pList->horizontalHeader()->setMinimumSectionSize(0);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A pressed cell must be selected for the list to start a drag; the selection is not drawn.
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setDragEnabled(true);
    m_pList->setDragDropMode(QAbstractItemView::DragOnly);
    m_pList->setFocusPolicy(Qt::NoFocus);
    m_pList->setStyleSheet("QTableWidget { background: rgb(24,24,24); color: rgb(230,230,230); gridline-color: rgb(45,45,45); }"
                           "QTableWidget::item:selected { background: transparent; }"
                           "QHeaderView::section { background: rgb(45,45,45); color: rgb(230,230,230); }");
    for (int c = 0; c < kQuoteColumns; ++c) {
        const QuoteColumn& col = QuoteColumnOf(c);
        // A column without a text id uses its English header directly.
        const std::string header = col.TextId ? GuiResText(col.TextId, col.English) : col.English;
        m_pList->setHorizontalHeaderItem(c, new QTableWidgetItem(QString::fromStdString(header)));
        // Every cell gets an item here, and ShowQuote and the colour getters use those items
        // without a null check.
        auto* item = new QTableWidgetItem;
        item->setTextAlignment((col.Align == 1 ? Qt::AlignRight : col.Align == 2 ? Qt::AlignHCenter : Qt::AlignLeft) |
                               Qt::AlignVCenter);
        m_pList->setItem(0, c, item);
    }
    // The height is fixed to the header, one row and 2 pixels, as the strip holds a single line
    // and has no scroll bars.
    const int rowHeight = m_pList->verticalHeader()->defaultSectionSize();
    m_pList->setFixedHeight(m_pList->horizontalHeader()->sizeHint().height() + rowHeight + 2);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pList);
    // The table reports a click on release, after the press position was stored. A press at
    // viewport x 130 in a cell that starts at 100 reports 30. The selection needed to start a drag
    // is dropped here.
    connect(m_pList, &QTableWidget::cellClicked, this, [this](int row, int column) {
        m_pList->clearSelection();
        const int x = m_nPressX - m_pList->visualItemRect(m_pList->item(row, column)).left();
        if (Clicked)
            Clicked(column, x);
    });
}

void CAlgoQuoteBar::BuildColumns(bool useDefaults, bool widthsSaved, const std::array<int, kQuoteColumns>& order,
                                 const std::array<int, kQuoteColumns>& widths)
{
    // A child widget that has not been laid out yet reports a width of 100, so any width up to 100
    // is replaced by 480 before default widths are derived from it.
    const int client = width() > 100 ? width() : 480;
    const std::array<int, kQuoteColumns> w = !useDefaults && widthsSaved ? widths : DefaultQuoteWidths(client, 2);
    QHeaderView* header = m_pList->horizontalHeader();
    for (int c = 0; c < kQuoteColumns; ++c) {
        // When no widths were saved, the last column gets 70 pixels whatever the defaults say.
        const int cw = c == kQuoteColumns - 1 && !widthsSaved ? 70 : w[static_cast<std::size_t>(c)];
        // A width of zero or less means hidden. SaveColumnWidths writes 0 for a hidden column, so
        // the state survives a save and rebuild.
        m_pList->setColumnHidden(c, cw <= 0);
        if (cw > 0)
            m_pList->setColumnWidth(c, cw);
    }
    // The stored order lists, for each display place, the column shown there.
    for (int place = 0; place < kQuoteColumns - 1; ++place) {
        const int column = useDefaults ? place : order[static_cast<std::size_t>(place)];
        if (column < 0 || column >= kQuoteColumns)
            continue;
        header->moveSection(header->visualIndex(column), place);
    }
}

void CAlgoQuoteBar::SaveColumnWidths(std::array<int, kQuoteColumns>& order, std::array<int, kQuoteColumns>& widths) const
{
    QHeaderView* header = m_pList->horizontalHeader();
    // The order is indexed by display place and holds columns, while the widths are indexed by
    // column. BuildColumns reads them back the same way.
    for (int place = 0; place < kQuoteColumns; ++place)
        order[static_cast<std::size_t>(place)] = header->logicalIndex(place);
    for (int c = 0; c < kQuoteColumns; ++c)
        widths[static_cast<std::size_t>(c)] = m_pList->isColumnHidden(c) ? 0 : m_pList->columnWidth(c);
}

void CAlgoQuoteBar::ShowQuote(const CSwRow& row, const QuoteCellFormat& f, const CL1HiliteSettings& h,
                              const tvl::algo::QuoteRowValues& values)
{
    // Without a quote the symbol, name, cell texts and frames are all emptied, which also stops
    // drags, but the cell colours are still set from the row.
    const CQuoteInfo* q = row.Quote;
    m_strSymbol = q ? q->Sym : std::string();
    m_strName = q ? q->Description : std::string();
    for (int c = 0; c < kQuoteColumns; ++c) {
        QTableWidgetItem* item = m_pList->item(0, c);
        item->setText(q ? QString::fromStdString(QuoteCellText(*q, c, row.Permitted, row.Permitted2, f, values)) : QString());
        const CL1CellColours colours = AlgoQuoteCellColours(row, c, h);
        item->setForeground(QColor(colours.Text.r, colours.Text.g, colours.Text.b));
        item->setBackground(QColor(colours.Back.r, colours.Back.g, colours.Back.b));
    }
    std::vector<CL1CellFrame> frames = q ? L1QuoteFrames(row, h) : std::vector<CL1CellFrame>{};
    // The frames are not part of the table items, so changing them does not repaint the list by
    // itself. The comparison avoids a full repaint when they are unchanged.
    if (frames != m_Frames) {
        m_Frames = std::move(frames);
        m_pList->viewport()->update();
    }
}

void CAlgoQuoteBar::ShowRow(const CSwRow& row)
{
    // A row that is not highlighted clears the icons, so column 12 goes back to its own text. The
    // tick colours are copied, and the delegate paints later from these copies without needing the
    // row.
    m_Icons = row.IsHilited() ? AlgoRowIcons(row) : std::vector<AlgoIcon>{};
    m_Last = row.LastTicks;
    m_Bid = row.BidTicks;
    m_Ask = row.AskTicks;
    m_bRowSymbol = !row.Symbol.empty() && row.Quote;
    m_pList->viewport()->update();
}

std::uint32_t CAlgoQuoteBar::BoxColour(int column, int band, int i) const
{
    // Any box, band or column outside the histories returns 0, the same value as an empty box, so
    // callers need no range check of their own.
    if (i < 0 || i >= 10)
        return 0;
    const auto at = static_cast<std::size_t>(i);
    if (column == 14)
        return band == 0 ? m_Last[at] : 0;
    if (column == 15)
        return band == 0 ? m_Bid[at] : band == 1 ? m_Ask[at] : 0;
    return 0;
}

// Reads the colours back from the table item, so the answer is what the last ShowQuote stored
// there.
QColor CAlgoQuoteBar::CellColour(int column) const { return m_pList->item(0, column)->foreground().color(); }
QColor CAlgoQuoteBar::CellBackground(int column) const { return m_pList->item(0, column)->background().color(); }

std::string CAlgoQuoteBar::DragText() const
{
    if (m_strSymbol.empty())
        return {};
    CDragAndDropInfo info;
    info.m_lstFirst.push_back(m_strSymbol);
    // The symbol stands in for a missing name, so both lists always get one entry each.
    info.m_lstSecond.push_back(m_strName.empty() ? m_strSymbol : m_strName);
    return info.IncodeFixString();
}

std::string CAlgoQuoteBar::CellText(int column) const
{
    const QTableWidgetItem* item = m_pList->item(0, column);
    return item ? item->text().toStdString() : std::string();
}
