// Columns, widths and order of the quote bar and its repaint from the quote row.
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <array>
#include <memory>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"
#include "gui/controls/TextLines.h"
#include "gui/format/ResText.h"
#include "gui/payload/DragAndDropInfo.h"

namespace {
const int kHeaderIds[kL1QuoteColumns] = {2619, 2834, 2835, 7333, 7334, 2609, 2838, 2839, 2840, 2841, 2842, 2843, 2623,
                                         2741, 2844, 2845, 2612, 2846, 2847, 0,    2849, 2850, 2851, 2852, 2853, 2854};
const char* const kHeaderEnglish[kL1QuoteColumns] = {"Symbol", "Last", "Change", "Bid", "Ask", "Size", "High", "Low",
    "Volume", "%Chg", "Open", "LastSz", "Icons", "Time", "Ticks", "Ticks2", "Close", "Last Trade", "Prev Trade",
    "Spread", "ChgOpen", "%ChgOpen", "Price 1", "Price 2", "BidSz", "AskSz"};
QColor Q(L1Rgb c) { return QColor(c.r, c.g, c.b); }
const QColor kBarGround(24, 24, 24);  // the list's background in its style sheet

// A quote cell's item: its text and its two colours are set together and the view is told once,
// not once for each (every changed cell of every window at every slow tick). What another hand
// sets through the item's own calls is kept and told as before.
class CL1CellItem : public QTableWidgetItem {
public:
    QVariant data(int role) const override {
        if (const int i = Slot(role); i >= 0 && kept_[static_cast<std::size_t>(i)].isValid())
            return kept_[static_cast<std::size_t>(i)];
        return QTableWidgetItem::data(role);
    }
    void setData(int role, const QVariant& value) override {
        const int i = Slot(role);
        if (i < 0) {
            QTableWidgetItem::setData(role, value);
            return;
        }
        if (kept_[static_cast<std::size_t>(i)] == value)
            return;
        kept_[static_cast<std::size_t>(i)] = value;
        Tell();
    }
    // Any of the three left null stays as it is.
    void SetLook(const QString* text, const QColor* fore, const QColor* back) {
        if (text != nullptr)
            kept_[0] = *text;
        if (fore != nullptr)
            kept_[1] = QBrush(*fore);
        if (back != nullptr)
            kept_[2] = QBrush(*back);
        if (text != nullptr || fore != nullptr || back != nullptr)
            Tell();
    }

private:
    static constexpr int kChangeRole = Qt::UserRole + 0x4C31;  // a count that tells the view of a change
    static int Slot(int role) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return 0;
        case Qt::ForegroundRole: return 1;
        case Qt::BackgroundRole: return 2;
        default: return -1;
        }
    }
    void Tell() { QTableWidgetItem::setData(kChangeRole, ++changes_); }
    std::array<QVariant, 3> kept_;
    qulonglong changes_ = 0;
};

// A tick cell: up green, down red, none dark.
// A tick history entry is a colour (0x00BBGGRR); 0 leaves the segment unmarked.
QColor TickColour(unsigned colour)
{
    if (colour == 0)
        return QColor(60, 60, 60);
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// The icon of column 12: a small filled square with its letter.
void DrawIcon(QPainter& p, const QRect& r, L1Icon icon)
{
    struct Look {
        QColor back;
        char letter;
    };
    Look look{QColor(128, 128, 128), '?'};
    switch (icon) {
    case L1Icon::News: look = {QColor(255, 255, 255), 'N'}; break;
    case L1Icon::Alert: look = {QColor(255, 104, 32), 'A'}; break;
    case L1Icon::Imbalance1: look = {QColor(0, 128, 255), 'B'}; break;
    case L1Icon::Imbalance2: look = {QColor(255, 0, 0), 'S'}; break;
    case L1Icon::Imbalance3: look = {QColor(160, 160, 160), 'I'}; break;
    case L1Icon::Imbalance7: look = {QColor(96, 96, 96), 'S'}; break;
    case L1Icon::Day1: look = {QColor(0, 0, 255), 'D'}; break;
    case L1Icon::Day2: look = {QColor(255, 0, 255), 'D'}; break;
    case L1Icon::Day3: look = {QColor(160, 160, 160), 'D'}; break;
    case L1Icon::Day7: look = {QColor(96, 96, 96), 'D'}; break;
    case L1Icon::Third1: look = {QColor(0, 160, 160), 'T'}; break;
    case L1Icon::Third3: look = {QColor(160, 160, 0), 'T'}; break;
    case L1Icon::Third7: look = {QColor(96, 96, 96), 'T'}; break;
    case L1Icon::Opening1: look = {QColor(255, 255, 0), 'O'}; break;
    case L1Icon::Opening3: look = {QColor(200, 200, 0), 'O'}; break;
    }
    p.fillRect(r, look.back);
    p.setPen(look.back.lightness() > 140 ? Qt::black : Qt::white);
    QFont f = p.font();
    f.setPixelSize(std::max(8, r.height() - 3));
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, QString(QChar(look.letter)));
}

// A cell's text laid out once on one line (SharedTextLine): its width decides where it stands and
// whether it fits, and its glyphs are drawn from it (measuring and then drawing the text shaped it
// twice); none for a text with a space or control character at an end, or a line break or tab
// anywhere, which the painter measures apart.
std::shared_ptr<const CTextLine> LaidOut(const QString& text, const QFont& font, const QPaintDevice* device,
                                         Qt::LayoutDirection direction, int dpi)
{
    if (text.isEmpty() || text.contains(QChar::LineFeed) || text.contains(QChar::Tabulation) ||
        text.contains(QChar::CarriageReturn) || text.contains(QChar::LineSeparator) || text.front().isSpace() ||
        text.back().isSpace() || text.front().category() == QChar::Other_Control ||
        text.back().category() == QChar::Other_Control)
        return nullptr;
    return SharedTextLine(text, font, const_cast<QPaintDevice*>(device), direction, dpi);
}

// Whether a text cell is drawn as one line here, and with which kept layout: not for a text the view
// would wrap or cut, nor for the focused cell; the style draws those. The layout is held: the kept
// layouts may start again while later cells are measured.
struct COneLine {
    bool drawn = false;
    std::shared_ptr<const CTextLine> line;
    qreal width = 0;
};
// dpi: the painter's device's, when the caller has it at hand (0: asked of the device).
COneLine MeasureOneLine(QPainter& p, const QString& text, const QFont& font, const QFontMetricsF& fm, int room, bool focus,
                        int dpi = 0)
{
    std::shared_ptr<const CTextLine> line = focus ? nullptr : LaidOut(text, font, p.device(), p.layoutDirection(), dpi);
    const qreal width = line != nullptr ? line->width : fm.horizontalAdvance(text);
    if (focus || text.contains(QChar::LineFeed) || text.contains(QChar::Tabulation) || width > room)
        return {};
    return {true, std::move(line), width};
}

// A text cell that fits on one line, as the item view draws it (its background, then its text inside
// the style's text margin), without the style's layout passes that every quote would pay for.
void DrawOneLine(QPainter& p, const QRect& rect, const QRect& textRect, Qt::LayoutDirection direction, Qt::Alignment alignment,
                 const QString& text, const QFont& font, const QFontMetricsF& fm, const QColor& fore, const QColor& back,
                 const COneLine& measured)
{
    p.fillRect(rect, back);
    if (text.isEmpty())
        return;
    // Placed as the style places a one-line layout: the line spans the text rectangle and the text
    // sits at its alignment inside it; the line's rounded height is centred as the cell asks.
    const auto align = QStyle::visualAlignment(direction, alignment);
    qreal x = textRect.left();
    if (align & Qt::AlignRight)
        x += textRect.width() - measured.width;
    else if (align & Qt::AlignHCenter)
        x += (textRect.width() - measured.width) / 2;
    const QSize lineSize(textRect.width(), qRound(fm.ascent() + fm.descent()));
    const QRect at = QStyle::alignedRect(direction, align, lineSize, textRect);
    p.setFont(font);
    p.setPen(fore);
    if (measured.line == nullptr) {
        p.drawText(QPointF(x, at.top() + fm.ascent()), text);
        return;
    }
    // The line's top stands its ascent above the baseline the painter's own text would sit on.
    measured.line->Draw(p, QPointF(x, at.top() + fm.ascent() - measured.line->ascent));
}

// The style's text margin inside a cell.
int TextMargin(const QWidget* w)
{
    const QStyle* style = w ? w->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
}

// A text cell from its item's roles; false where the style must draw it.
bool DrawOneLineCell(QPainter& p, const QStyleOptionViewItem& option, const QModelIndex& index, const QColor& back)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const int margin = TextMargin(option.widget);
    const QRect textRect = option.rect.adjusted(margin, 0, -margin, 0);
    const QFontMetricsF fm(option.font);
    const COneLine measured =
        MeasureOneLine(p, text, option.font, fm, textRect.width(), (option.state & QStyle::State_HasFocus) != 0);
    if (!measured.drawn)
        return false;
    DrawOneLine(p, option.rect, textRect, option.direction, Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()), text,
                option.font, fm, index.data(Qt::ForegroundRole).value<QBrush>().color(), back, measured);
    return true;
}

// Whether a cell shows the bar's own drawing (icons, tick strips) rather than its text.
enum class CellKind { Text, Icons, Ticks };
CellKind KindOf(const CL1QuoteBar& bar, int column)
{
    if (column == 12 && !bar.Icons.empty())
        return CellKind::Icons;
    if ((column == 14 || column == 15) && bar.HasSymbol)
        return CellKind::Ticks;
    return CellKind::Text;
}

// The icons or tick strips of a cell from the bar's last repaint.
void DrawOwnCell(QPainter& p, const CL1QuoteBar& bar, int column, const QRect& r, const QColor& back)
{
    if (column == 12) {
        p.fillRect(r, back);
        int x = r.left() + 1;
        for (L1Icon icon : bar.Icons) {
            if (x + 12 > r.right())
                break;
            DrawIcon(p, QRect(x, r.top() + 2, 12, r.height() - 4), icon);
            x += 14;
        }
        return;
    }
    p.fillRect(r, QColor(24, 24, 24));
    const int rows = column == 14 ? 1 : 2;
    const int h = (r.height() - 2) / rows;
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < 10; ++i) {
            const unsigned code = column == 14 ? bar.Ticks[i] : bar.TickRows[row][i];
            const int x0 = r.left() + i * r.width() / 10, x1 = r.left() + (i + 1) * r.width() / 10;
            p.fillRect(QRect(x0 + 1, r.top() + 1 + row * h, x1 - x0 - 1, h - 1), TickColour(code));
        }
}

// The frames of the bar's last repaint over a drawn cell.
void DrawFrames(QPainter& p, const CL1QuoteBar& bar, int column, const QRect& r)
{
    for (const CL1CellFrame& f : bar.Frames) {
        if (f.Column != column && f.Column != -1)
            continue;
        p.setPen(Q(f.Colour));
        if (f.Column == column)
            p.drawRect(r.adjusted(0, 0, -1, -1));
        else // around the whole row: the top and bottom edges of every cell, the ends at the row's ends
            p.drawLine(r.topLeft(), r.topRight()), p.drawLine(r.bottomLeft() - QPoint(0, 1), r.bottomRight() - QPoint(0, 1));
    }
}

// Draws the icons, tick strips and frames of the bar's last repaint over the default cells.
class CL1QuoteBarDelegate : public QStyledItemDelegate {
public:
    explicit CL1QuoteBarDelegate(CL1QuoteBar* bar) : QStyledItemDelegate(bar), m_bar(bar) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int column = index.column();
        const QColor back = index.data(Qt::BackgroundRole).value<QBrush>().color();
        if (KindOf(*m_bar, column) != CellKind::Text)
            DrawOwnCell(*p, *m_bar, column, option.rect, back);
        else if (!DrawOneLineCell(*p, option, index, back))
            QStyledItemDelegate::paint(p, option, index);
        DrawFrames(*p, *m_bar, column, option.rect);
    }

private:
    CL1QuoteBar* m_bar;
};

} // namespace

CL1QuoteBar::CL1QuoteBar(QWidget* parent) : QTableWidget(1, kL1ListColumns, parent)
{
    setProperty("ctrlId", 1179);
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionsMovable(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setStyleSheet("QTableWidget { background: rgb(24,24,24); color: rgb(230,230,230); gridline-color: rgb(45,45,45); }");
    // The list draws all of its viewport (paintEvent), so a quote's cells are drawn without the
    // window, the bar and the viewport first drawing their grounds under them.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    QStringList titles;
    for (int c = 0; c < kL1QuoteColumns; ++c)
        titles << QString::fromStdString(kHeaderIds[c] ? GuiResText(kHeaderIds[c], kHeaderEnglish[c]) : "Spread");
    titles << QString();
    setHorizontalHeaderLabels(titles);
    for (int c = 0; c < kL1ListColumns; ++c) {
        auto* it = new CL1CellItem;
        m_Align[static_cast<std::size_t>(c)] = c == 0 || c == 12 || c == 14 || c == 15 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : c == 5                                ? Qt::AlignCenter
                                                                                       : Qt::AlignRight | Qt::AlignVCenter;
        it->setTextAlignment(m_Align[static_cast<std::size_t>(c)]);
        setItem(0, c, it);
    }
    // A cell set by another hand is no longer what the repaint set: it is drawn by the view and set
    // whole at the next repaint.
    connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        if (m_bSetting)
            return;
        for (int c = std::max(0, from.column()); c <= std::min(to.column(), kL1ListColumns - 1); ++c)
            m_Cells[static_cast<std::size_t>(c)].item = nullptr;
    });
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setFixedHeight(horizontalHeader()->sizeHint().height() + rowHeight(0) + 4);
    connect(this, &QTableWidget::cellClicked, this, [this](int, int c) {
        if (c == 12) {
            const int x = m_nPressX - columnViewportPosition(12) - 1;
            emit iconSlotPicked(x < 0 ? 0 : x / 14);
        }
        emit cellPicked(c);
    });
    auto* delegate = new CL1QuoteBarDelegate(this);
    m_pDelegate = delegate;
    setItemDelegate(delegate);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_bSizing)
            m_bSharedWidths = false, m_bTraderSized = true; // the trader's own widths stay
    });
}

bool CL1QuoteBar::PaintsItself() const
{
    if (!OwnPaint || state() != NoState || selectionMode() != NoSelection || selectionModel()->hasSelection() ||
        isRightToLeft() || alternatingRowColors() || gridStyle() != Qt::SolidLine || rowCount() != 1 ||
        columnCount() != kL1ListColumns || itemDelegate() != m_pDelegate || itemDelegateForRow(0) != nullptr)
        return false;
    for (int c = 0; c < kL1ListColumns; ++c)
        if (itemDelegateForColumn(c) != nullptr || columnSpan(0, c) != 1 ||
            m_Cells[static_cast<std::size_t>(c)].item == nullptr || m_Cells[static_cast<std::size_t>(c)].item != item(0, c))
            return false;
    return true;
}

// The cells of the dirty region drawn from what the last repaint set, in the order and places the
// table view draws them (each cell once, then each dirty rectangle's grid lines); false, and nothing
// drawn, where a cell needs the style (a text it wraps or cuts, the focused cell).
bool CL1QuoteBar::PaintCells(QPainter& p, const QRegion& region)
{
    const QHeaderView* across = horizontalHeader();
    const QHeaderView* down = verticalHeader();
    const int count = across->count();
    if (count != kL1ListColumns || down->count() != 1 || down->isSectionHidden(0))
        return false;
    const bool grid = showGrid();
    const int gridSize = grid ? 1 : 0;
    const int right = across->length() - across->offset() - 1;
    const int bottom = down->length() - down->offset() - 1;
    const int rowY = rowViewportPosition(0);
    const int rowH = rowHeight(0) - gridSize;
    int firstColumn = across->visualIndexAt(0), lastColumn = across->visualIndexAt(across->width());
    if (firstColumn == -1)
        firstColumn = 0;
    if (lastColumn == -1)
        lastColumn = count - 1;

    // Which cells the region asks for, each once, in the order the view walks them.
    struct Dirty {
        QRect area;
        int left, right;
    };
    std::array<Dirty, 16> areas;
    std::size_t nAreas = 0;
    std::array<int, kL1ListColumns> order{};  // logical columns to draw, in drawing order
    int nOrder = 0;
    std::array<bool, kL1ListColumns> taken{};
    for (QRect area : region) {
        area.setBottom(std::min(area.bottom(), bottom));
        area.setRight(std::min(area.right(), right));
        if (!area.isValid())
            continue;
        if (down->visualIndexAt(area.top()) != 0)
            continue;
        if (nAreas == areas.size())
            return false;
        int l = across->visualIndexAt(area.left()), r = across->visualIndexAt(area.right());
        if (l == -1)
            l = 0;
        if (r == -1)
            r = count - 1;
        areas[nAreas++] = {area, l, r};
        for (int v = l; v <= r; ++v) {
            if (v < firstColumn || v > lastColumn || taken[static_cast<std::size_t>(v)])
                continue;
            taken[static_cast<std::size_t>(v)] = true;
            const int c = across->logicalIndex(v);
            if (!across->isSectionHidden(c))
                order[static_cast<std::size_t>(nOrder++)] = c;
        }
    }

    // Every text cell measured before anything is drawn: one the style must draw leaves it all to the view.
    const QFont textFont = font();
    const QFontMetricsF fm(textFont);
    const int margin = TextMargin(this);
    const QModelIndex current = currentIndex();
    const int focusColumn = current.isValid() && (hasFocus() || viewport()->hasFocus()) ? current.column() : -1;
    std::array<COneLine, kL1ListColumns> measured{};
    std::array<QRect, kL1ListColumns> rects{};
    const int dpi = p.device()->logicalDpiY();  // once for the row: asking a widget finds its screen
    for (int i = 0; i < nOrder; ++i) {
        const auto c = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
        rects[c] = QRect(columnViewportPosition(int(c)), rowY, columnWidth(int(c)) - gridSize, rowH);
        if (KindOf(*this, int(c)) != CellKind::Text)
            continue;
        measured[c] =
            MeasureOneLine(p, m_Cells[c].shown, textFont, fm, rects[c].width() - 2 * margin, int(c) == focusColumn, dpi);
        if (!measured[c].drawn)
            return false;
    }

    for (int i = 0; i < nOrder; ++i) {
        const int column = order[static_cast<std::size_t>(i)];
        const auto c = static_cast<std::size_t>(column);
        const QRect& r = rects[c];
        const QColor back = Q(m_Cells[c].colours.Back);
        if (KindOf(*this, column) != CellKind::Text)
            DrawOwnCell(p, *this, column, r, back);
        else
            DrawOneLine(p, r, r.adjusted(margin, 0, -margin, 0), Qt::LeftToRight, m_Align[c], m_Cells[c].shown, textFont,
                        fm, Q(m_Cells[c].colours.Text), back, measured[c]);
        DrawFrames(p, *this, column, r);
    }

    if (grid && nAreas > 0) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        const int gridHint = style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this);
        const QPen old = p.pen();
        p.setPen(QPen(QColor::fromRgba(static_cast<QRgb>(gridHint)), 1, gridStyle()));
        for (std::size_t a = 0; a < nAreas; ++a) {
            const QRect& area = areas[a].area;
            const int lineY = rowY + rowH;
            p.drawLine(QLineF(area.left(), lineY, area.right(), lineY).translated(0.5, 0.5));
            for (int v = areas[a].left; v <= areas[a].right; ++v) {
                const int c = across->logicalIndex(v);
                if (across->isSectionHidden(c))
                    continue;
                const int x = columnViewportPosition(c) + columnWidth(c) - gridSize;
                p.drawLine(QLineF(x, area.top(), x, area.bottom()).translated(0.5, 0.5));
            }
        }
        p.setPen(old);
    }
    return true;
}

void CL1QuoteBar::paintEvent(QPaintEvent* event)
{
    // What no cell covers (past the last column, below the row) takes the list's ground here.
    const QRect cells(-horizontalOffset(), -verticalOffset(), horizontalHeader()->length(), verticalHeader()->length());
    const QRegion rest = event->region() - cells;
    QPainter p(viewport());
    for (const QRect& r : rest)
        p.fillRect(r, kBarGround);
    LastPaintOwn = PaintsItself() && PaintCells(p, event->region());
    if (LastPaintOwn)
        return;
    p.end();
    QTableWidget::paintEvent(event);
}

bool CL1QuoteBar::viewportEvent(QEvent* event)
{
    const bool handled = QTableWidget::viewportEvent(event);
    // A style's polish may take the mark off.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void CL1QuoteBar::ShareWidth()
{
    const std::array<int, 9> widths = L1DefaultColumnWidths(viewport()->width());
    m_bSizing = true;
    for (int c = 0; c < 9; ++c)
        if (!isColumnHidden(c))
            setColumnWidth(c, widths[c]);
    m_bSizing = false;
}

void CL1QuoteBar::ResetColumnWidths()
{
    ShareWidth();
    m_bSizing = true;
    for (int c = 9; c < kL1QuoteColumns; ++c)
        if (!isColumnHidden(c))
            setColumnWidth(c, 70);
    m_bSizing = false;
}

void CL1QuoteBar::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    if (m_bSharedWidths)
        ShareWidth();
}

void CL1QuoteBar::SetupColumns(const CL1WindowSettings& s)
{
    m_bSizing = true;
    for (int c = 0; c < kL1QuoteColumns; ++c) {
        setColumnHidden(c, s.ColWidths[c] == 0);
        if (s.ColWidths[c] > 0)
            setColumnWidth(c, s.ColWidths[c]);
    }
    QHeaderView* h = horizontalHeader();
    for (int visual = 0; visual < kL1QuoteColumns; ++visual) {
        const int logical = s.Columns[visual];
        if (logical >= 0 && logical < kL1QuoteColumns)
            h->moveSection(h->visualIndex(logical), visual);
    }
    setColumnWidth(kL1QuoteColumns, 70);
    m_bSizing = false;
    m_bSharedWidths = !s.WindowPosSaved && !m_bTraderSized;
    if (m_bSharedWidths)
        ShareWidth();
}

void CL1QuoteBar::SaveColumnState(CL1WindowSettings& s) const
{
    const QHeaderView* h = horizontalHeader();
    for (int visual = 0; visual < kL1ListColumns; ++visual)
        s.Columns[visual] = h->logicalIndex(visual);
    for (int c = 0; c < kL1QuoteColumns; ++c)
        s.ColWidths[c] = isColumnHidden(c) ? 0 : columnWidth(c);
}

void CL1QuoteBar::Repaint(const CSwRow& row, const CL1QuoteFormat& fmt)
{
    DragSymbol = row.Symbol;
    // Only the bar sets its items: a cell whose text and colours are what it last set is not set
    // again (setting builds a variant and a brush per role to find it unchanged).
    m_bSetting = true;
    for (int c = 0; c < kL1ListColumns; ++c) {
        QTableWidgetItem* it = item(0, c);
        Cell& last = m_Cells[static_cast<std::size_t>(c)];
        const bool same = last.item == it;
        const QString* newText = nullptr;
        if (c < kL1QuoteColumns) {
            std::string text = L1QuoteCellText(row, c, fmt);
            if (!same || text != last.text) {
                last.shown = QString::fromStdString(text);
                newText = &last.shown;
                last.text = std::move(text);
            }
        }
        const CL1CellColours colours = L1QuoteCellColours(row, c, Hilite);
        const bool recolour = !same || !(colours == last.colours);
        last.colours = colours;
        const QColor fore = Q(colours.Text), back = Q(colours.Back);
        if (auto* own = dynamic_cast<CL1CellItem*>(it)) {
            own->SetLook(newText, recolour ? &fore : nullptr, recolour ? &back : nullptr);
        } else {  // an item another hand put in
            if (newText != nullptr)
                it->setText(*newText);
            if (recolour) {
                it->setForeground(fore);
                it->setBackground(back);
            }
        }
        last.item = it;
    }
    m_bSetting = false;
    // A cell whose text or colours changed was marked for repainting by its item; what the delegate
    // draws from the bar itself marks only its own cells, so an unchanged cell is not drawn again.
    std::vector<L1Icon> icons = L1RowIcons(row);
    std::vector<CL1CellFrame> frames = L1QuoteFrames(row, Hilite);
    const std::array<std::array<unsigned, 10>, 2> tickRows{row.BidTicks, row.AskTicks};
    const bool hasSymbol = !row.Symbol.empty();
    const bool iconsChanged = icons != Icons;
    const bool ticksChanged = hasSymbol != HasSymbol || Ticks != row.LastTicks || TickRows != tickRows;
    const bool framesChanged = frames != Frames;
    Icons = std::move(icons);
    Frames = std::move(frames);
    HasSymbol = hasSymbol;
    Ticks = row.LastTicks;
    TickRows = tickRows;
    if (framesChanged) {
        viewport()->update();
        return;
    }
    if (iconsChanged)
        viewport()->update(visualRect(model()->index(0, 12)));
    if (ticksChanged) {
        viewport()->update(visualRect(model()->index(0, 14)));
        viewport()->update(visualRect(model()->index(0, 15)));
    }
}

QString CL1QuoteBar::DragText(const std::string& symbol)
{
    CDragAndDropInfo info;
    info.m_lstFirst.push_back(symbol);
    return QString::fromStdString(info.IncodeFixString());
}

void CL1QuoteBar::startDrag(Qt::DropActions)
{
    if (DragSymbol.empty())
        return;
    auto* mime = new QMimeData;
    mime->setText(DragText(DragSymbol));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

void CL1QuoteBar::mousePressEvent(QMouseEvent* event)
{
    m_nPressX = event->position().toPoint().x();
    QTableWidget::mousePressEvent(event);
}
