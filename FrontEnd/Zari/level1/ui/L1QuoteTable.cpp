// The Level 1 quote bar's table: columns, widths and order in a header the trader moves and sizes,
// its cells set from the bar's model and painted by the table itself where they look as the view's.
#include "FrontEnd/Zari/level1/ui/L1QuoteTable.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <array>
#include <memory>

#include "FrontEnd/Zari/level1/ui/L1QuoteCellPaint.h"
#include "gui/format/ResText.h"
#include "gui/payload/DragAndDropInfo.h"

using namespace l1bar;

namespace {
const int kHeaderIds[kL1QuoteColumns] = {2619, 2834, 2835, 7333, 7334, 2609, 2838, 2839, 2840, 2841, 2842, 2843, 2623,
                                         2741, 2844, 2845, 2612, 2846, 2847, 0,    2849, 2850, 2851, 2852, 2853, 2854};
const char* const kHeaderEnglish[kL1QuoteColumns] = {"Symbol", "Last", "Change", "Bid", "Ask", "Size", "High", "Low",
    "Volume", "%Chg", "Open", "LastSz", "Icons", "Time", "Ticks", "Ticks2", "Close", "Last Trade", "Prev Trade",
    "Spread", "ChgOpen", "%ChgOpen", "Price 1", "Price 2", "BidSz", "AskSz"};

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

// Draws the icons, tick strips and frames of the bar's last repaint over the default cells.
class CL1QuoteTableDelegate : public QStyledItemDelegate {
public:
    explicit CL1QuoteTableDelegate(CL1QuoteTable* bar) : QStyledItemDelegate(bar), m_bar(bar) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int column = index.column();
        const QColor back = index.data(Qt::BackgroundRole).value<QBrush>().color();
        if (KindOf(m_bar->Model(), column) != CellKind::Text)
            DrawOwnCell(*p, m_bar->Model(), column, option.rect, back);
        else if (!DrawOneLineCell(*p, option, index, back))
            QStyledItemDelegate::paint(p, option, index);
        DrawFrames(*p, m_bar->Model(), column, option.rect);
    }

private:
    CL1QuoteTable* m_bar;
};

} // namespace

QString L1QuoteColumnTitle(int column)
{
    if (column < 0 || column >= kL1QuoteColumns)
        return QString();
    return QString::fromStdString(kHeaderIds[column] ? GuiResText(kHeaderIds[column], kHeaderEnglish[column]) : "Spread");
}

CL1QuoteTable::CL1QuoteTable(const CL1QuoteBarModel* barModel, QWidget* parent)
    : QTableWidget(1, kL1ListColumns, parent), m_pModel(barModel)
{
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalHeader()->setSectionsMovable(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // The one-row list is a single stop of the window's tab chain: Tab goes on to the next field.
    setTabKeyNavigation(false);
    setStyleSheet("QTableWidget { background: rgb(24,24,24); color: rgb(230,230,230); gridline-color: rgb(45,45,45); }");
    // The list draws all of its viewport (paintEvent), so a quote's cells are drawn without the
    // window, the bar and the viewport first drawing their grounds under them.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    QStringList titles;
    for (int c = 0; c < kL1ListColumns; ++c)
        titles << L1QuoteColumnTitle(c);
    setHorizontalHeaderLabels(titles);
    for (int c = 0; c < kL1ListColumns; ++c) {
        auto* it = new CL1CellItem;
        m_Align[static_cast<std::size_t>(c)] = CellAlignment(c);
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
    m_nBarHeight = height();
    connect(this, &QTableWidget::cellClicked, this, [this](int, int c) {
        if (c == 12) {
            const int x = m_nPressX - columnViewportPosition(12) - 1;
            emit iconSlotPicked(x < 0 ? 0 : x / 14);
        }
        emit cellPicked(c);
    });
    auto* delegate = new CL1QuoteTableDelegate(this);
    m_pDelegate = delegate;
    setItemDelegate(delegate);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (!m_bSizing)
            m_bSharedWidths = false, m_bTraderSized = true; // the trader's own widths stay
    });
}

bool CL1QuoteTable::PaintsItself() const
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
bool CL1QuoteTable::PaintCells(QPainter& p, const QRegion& region)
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
        if (KindOf(*m_pModel, int(c)) != CellKind::Text)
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
        const QColor back = Q(m_pModel->Cells[c].Colours.Back);
        if (KindOf(*m_pModel, column) != CellKind::Text)
            DrawOwnCell(p, *m_pModel, column, r, back);
        else
            DrawOneLine(p, r, r.adjusted(margin, 0, -margin, 0), Qt::LeftToRight, m_Align[c], m_Cells[c].shown, textFont,
                        fm, Q(m_pModel->Cells[c].Colours.Text), back, measured[c]);
        DrawFrames(p, *m_pModel, column, r);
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

void CL1QuoteTable::paintEvent(QPaintEvent* event)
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

bool CL1QuoteTable::viewportEvent(QEvent* event)
{
    const bool handled = QTableWidget::viewportEvent(event);
    // A style's polish may take the mark off.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void CL1QuoteTable::ShareWidth()
{
    const std::array<int, 9> widths = L1DefaultColumnWidths(viewport()->width());
    m_bSizing = true;
    for (int c = 0; c < 9; ++c)
        if (!isColumnHidden(c))
            setColumnWidth(c, widths[c]);
    m_bSizing = false;
}

void CL1QuoteTable::ResetColumnWidths()
{
    ShareWidth();
    m_bSizing = true;
    for (int c = 9; c < kL1QuoteColumns; ++c)
        if (!isColumnHidden(c))
            setColumnWidth(c, 70);
    m_bSizing = false;
}

void CL1QuoteTable::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    if (m_bSharedWidths)
        ShareWidth();
}

void CL1QuoteTable::SetupColumns(const CL1WindowSettings& s)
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

void CL1QuoteTable::SaveColumnState(CL1WindowSettings& s) const
{
    const QHeaderView* h = horizontalHeader();
    for (int visual = 0; visual < kL1ListColumns; ++visual)
        s.Columns[visual] = h->logicalIndex(visual);
    for (int c = 0; c < kL1QuoteColumns; ++c)
        s.ColWidths[c] = isColumnHidden(c) ? 0 : columnWidth(c);
}

void CL1QuoteTable::Show(const CL1QuoteBarChanges& changes)
{
    // Only the bar sets its items: a cell whose text and colours are what it last set is not set
    // again (setting builds a variant and a brush per role to find it unchanged).
    m_bSetting = true;
    for (int c = 0; c < kL1ListColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        QTableWidgetItem* it = item(0, c);
        Cell& last = m_Cells[i];
        const CL1QuoteBarModel::Cell& cell = m_pModel->Cells[i];
        const bool same = last.item == it;
        const QString* newText = nullptr;
        if (c < kL1QuoteColumns && (!same || changes.Texts[i])) {
            last.shown = QString::fromStdString(cell.Text);
            newText = &last.shown;
        }
        const bool recolour = !same || changes.Colours[i];
        const QColor fore = Q(cell.Colours.Text), back = Q(cell.Colours.Back);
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
    if (changes.Frames) {
        viewport()->update();
        return;
    }
    if (changes.Icons)
        viewport()->update(visualRect(model()->index(0, 12)));
    if (changes.Ticks) {
        viewport()->update(visualRect(model()->index(0, 14)));
        viewport()->update(visualRect(model()->index(0, 15)));
    }
}

void CL1QuoteTable::TakeColumns(const CL1QuoteBarModel& m)
{
    m_bSizing = true;
    QHeaderView* h = horizontalHeader();
    for (int c = 0; c < kL1ListColumns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        if (isColumnHidden(c) != m.Hidden[i])
            setColumnHidden(c, m.Hidden[i]);
        if (m.Hidden[i])
            h->resizeSection(c, m.Widths[i]);  // kept for when the column is shown
        else if (columnWidth(c) != m.Widths[i]) {
            setColumnWidth(c, m.Widths[i]);
        }
    }
    for (int visual = 0; visual < kL1ListColumns; ++visual) {
        const int logical = m.Order[static_cast<std::size_t>(visual)];
        if (h->logicalIndex(visual) != logical)
            h->moveSection(h->visualIndex(logical), visual);
    }
    m_bSizing = false;
}

void CL1QuoteTable::TakeWidthRules(bool sharedWidths, bool traderSized)
{
    m_bSharedWidths = sharedWidths;
    m_bTraderSized = traderSized;
}

QString CL1QuoteTable::DragText(const std::string& symbol)
{
    CDragAndDropInfo info;
    info.m_lstFirst.push_back(symbol);
    return QString::fromStdString(info.IncodeFixString());
}

void CL1QuoteTable::startDrag(Qt::DropActions)
{
    if (m_pModel->DragSymbol.empty())
        return;
    auto* mime = new QMimeData;
    mime->setText(DragText(m_pModel->DragSymbol));
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::CopyAction);
}

void CL1QuoteTable::mousePressEvent(QMouseEvent* event)
{
    m_nPressX = event->position().toPoint().x();
    QTableWidget::mousePressEvent(event);
}
