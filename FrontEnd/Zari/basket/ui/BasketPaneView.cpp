// The lower panes' widget: combo, grid, header texts by kind, alternating dark rows, and the
// presses, double clicks and right clicks handed to the frame as row and kind.
#include "FrontEnd/Zari/basket/ui/BasketPaneView.h"

#include "gui/controls/ColumnFit.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/ResourceText.h"
#include "gui/controls/SortArrow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tvl::basket {
namespace {

// Shows one lower pane as a grid whose columns are identified by kind, not by position. SetColumns
// lays out the columns and remembers their kinds in m_Columns, Fill asks a callback for each cell
// by row and kind, and Columns reads back the order and widths the user has made. Clicks go the
// other way: the grid's signals are turned into the pane's own, with column numbers mapped through
// KindAt. SetColumns empties the grid, so a Fill has to follow it. This role carries a cell's
// border colour from Fill to the delegate.
constexpr int kBorderRole = Qt::UserRole + 1;

QColor ColourOf(const PaneRgb& c) { return QColor(c.r, c.g, c.b); }

// Draws the cancel cells as a framed button with the "x" a little above the middle; every other
// cell the usual way.
class CCancelButtonDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The border colour doubles as the marker: a cell with a valid value under this role is
        // drawn as a button.
        const QVariant border = index.data(kBorderRole);
        if (!border.isValid()) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        p->save();
        // A one-pixel outline from drawRect reaches one pixel past the rectangle at the right and
        // bottom. In a 60 by 18 cell at 0,0 the frame runs from 1,1 to 58,16, which leaves a
        // one-pixel margin on all four sides.
        const QRect r = option.rect.adjusted(1, 1, -2, -2);
        p->fillRect(r, index.data(Qt::BackgroundRole).value<QBrush>());
        p->setPen(border.value<QColor>());
        p->drawRect(r);
        p->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        p->drawText(option.rect.adjusted(0, -3, 0, -3), Qt::AlignCenter | Qt::TextSingleLine, index.data().toString());
        p->restore();
    }
};

} // namespace

CBasketPaneView::CBasketPaneView(bool bottom, QWidget* parent) : QWidget(parent), m_bBottom(bottom)
{
    setObjectName(bottom ? "basketBotView" : "basketMidView");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(1);
    m_pMode = new QComboBox(this);
    m_pMode->setObjectName("mode");
    SetCtrlId(m_pMode, IDC_MODE);
    // The order of the texts matters: the item at index 0 is mode 1, and so on up to mode 3.
    for (int id : bottom ? std::vector<int>{2715, 2716, 2717} : std::vector<int>{2765, 2766, 2767})
        m_pMode->addItem(QString::fromStdString(LoadResString(static_cast<unsigned>(id))));
    m_pMode->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lay->addWidget(m_pMode, 0, Qt::AlignLeft);
    m_pGrid = new QTableWidget(this);
    m_pGrid->setObjectName("grid");
    SetCtrlId(m_pGrid, bottom ? IDC_BOT_GRID : IDC_MID_GRID);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->setFocusPolicy(Qt::NoFocus);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->verticalHeader()->setDefaultSectionSize(18);
    m_pGrid->horizontalHeader()->setSectionsMovable(true);
    m_pGrid->horizontalHeader()->setSectionsClickable(true);
    // The grid does not take ownership of a delegate set on it, so the grid is also passed as its
    // parent to have it freed.
    m_pGrid->setItemDelegate(new CCancelButtonDelegate(m_pGrid));
    m_pGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pGrid->setStyleSheet("QTableWidget { background: rgb(24,24,24); color: rgb(230,230,230); "
                           "gridline-color: rgb(45,45,45); }");
    lay->addWidget(m_pGrid, 1);
    // Empty settings texts give the grid a first set of columns until the frame calls SetColumns.
    SetColumns(ParsePaneColumns("", "", bottom));

    // activated fires only on a user's choice, so SetMode can change the combo without sending
    // modeChosen back.
    connect(m_pMode, qOverload<int>(&QComboBox::activated), this, [this](int i) { emit modeChosen(i + 1); });
    connect(m_pGrid, &QTableWidget::cellPressed, this, [this](int row, int col) { emit pressed(row, KindAt(col)); });
    // Mouse events of a table arrive at its viewport, so the filter has to sit there and not on
    // the grid.
    m_pGrid->viewport()->installEventFilter(this);
    connect(m_pGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { emit activated(row); });
    // The header reports the logical index, which does not change when a column is dragged, so
    // KindAt still finds the right kind.
    connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int logical) { emit headerClicked(KindAt(logical)); });
    m_pGrid->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pGrid->horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        emit headerMenuWanted(m_pGrid->horizontalHeader()->mapToGlobal(at));
    });
    // The point comes in viewport coordinates. rowAt gives -1 below the last row, so a listener
    // must expect a menu request without a row.
    connect(m_pGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        emit menuWanted(m_pGrid->viewport()->mapToGlobal(at), m_pGrid->rowAt(at.y()));
    });
}

bool CBasketPaneView::eventFilter(QObject* watched, QEvent* e)
{
    // A press off every row clears the pane's pick, as a press on a row makes one.
    if (watched == m_pGrid->viewport() && e->type() == QEvent::MouseButtonPress &&
        !m_pGrid->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint())) {
        m_pGrid->clearSelection();
        emit pressed(-1, -1);
    }
    // The base filter returns false, so the press still reaches the grid after the pick is
    // cleared.
    return QWidget::eventFilter(watched, e);
}

void CBasketPaneView::SetMode(int mode)
{
    // A stored mode outside 1 to 3 leaves the combo without a choice and the pane empty.
    m_pMode->setCurrentIndex(mode >= 1 && mode <= 3 ? mode - 1 : -1);
}

void CBasketPaneView::SetColumns(const std::vector<PaneColumn>& columns)
{
    m_Columns = columns;
    // This drops the cells along with the headings but keeps the row count, so the rows are blank
    // until the next Fill creates new items.
    m_pGrid->clear();
    m_pGrid->setColumnCount(static_cast<int>(columns.size()));
    QHeaderView* header = m_pGrid->horizontalHeader();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const BasketPaneColumn& def = m_bBottom ? BotColumn(columns[c].kind) : MidColumn(columns[c].kind);
        auto* item = new QTableWidgetItem(QString::fromStdString(LoadResString(static_cast<unsigned>(def.header))));
        // The heading of kind 28 stays on the left even when its definition says right; Fill
        // aligns the cells by the definition alone.
        item->setTextAlignment(Qt::AlignVCenter | (def.right && columns[c].kind != 28 ? Qt::AlignRight : Qt::AlignLeft));
        m_pGrid->setHorizontalHeaderItem(c, item);
        header->resizeSection(c, columns[c].width);
        // Width 0 means a hidden column. The call is made for shown columns too, since a section
        // hidden by an earlier layout would otherwise stay hidden.
        m_pGrid->setColumnHidden(c, columns[c].width == 0);
    }
    // The stored widths were made for a smaller font: a shown heading is never cut.
    tvlgui::GrowColumnsToFit(m_pGrid, static_cast<int>(columns.size()), false);
}

// Walks the header from left to right as seen. With kinds 5, 7 and 9 and the last column dragged
// to the front, visual 0 is logical 2, and the result is 9, 5, 7. Hidden columns are returned with
// width 0, which SetColumns takes as hidden again.
std::vector<PaneColumn> CBasketPaneView::Columns() const
{
    std::vector<PaneColumn> out;
    const QHeaderView* header = m_pGrid->horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
        const int logical = header->logicalIndex(v);
        if (logical < 0 || logical >= static_cast<int>(m_Columns.size()))
            continue;
        out.push_back({m_Columns[static_cast<std::size_t>(logical)].kind,
                       m_pGrid->isColumnHidden(logical) ? 0 : header->sectionSize(logical)});
    }
    return out;
}

// Takes a logical column and gives -1 for anything outside the current layout, so listeners must
// be ready for a kind of -1.
int CBasketPaneView::KindAt(int column) const
{
    return column >= 0 && column < static_cast<int>(m_Columns.size()) ? m_Columns[static_cast<std::size_t>(column)].kind
                                                                       : -1;
}

void CBasketPaneView::ShowSort(const PaneSortState& sort)
{
    QHeaderView* header = m_pGrid->horizontalHeader();
    for (int c = 0; c < static_cast<int>(m_Columns.size()); ++c)
        if (sort.Kind >= 0 && m_Columns[static_cast<std::size_t>(c)].kind == sort.Kind) {
            tvlgui::ShowSortArrow(header, c, sort.Ascending);
            header->setSortIndicatorShown(true);
            return;
        }
    // Reached when the kind is negative or when no column of the layout has it; an arrow from an
    // earlier sort is then removed.
    header->setSortIndicatorShown(false);
}

// Existing items are reused, so each property must be set or reset on every pass. The callback is
// also asked for hidden columns.
void CBasketPaneView::Fill(int rows, const std::function<PaneCell(int, int)>& cellOf, int selectedRow)
{
    // Painting is held back until the whole grid is filled, so that half-updated rows are not
    // shown.
    m_pGrid->setUpdatesEnabled(false);
    m_pGrid->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const QColor back = (r % 2) == 0 ? QColor(24, 24, 24) : QColor(12, 12, 12);
        for (int c = 0; c < static_cast<int>(m_Columns.size()); ++c) {
            const int kind = m_Columns[static_cast<std::size_t>(c)].kind;
            QTableWidgetItem* item = m_pGrid->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                m_pGrid->setItem(r, c, item);
            }
            const BasketPaneColumn& def = m_bBottom ? BotColumn(kind) : MidColumn(kind);
            const PaneCell cell = cellOf(r, kind);
            item->setText(QString::fromStdString(cell.text));
            item->setTextAlignment(Qt::AlignVCenter | (def.right ? Qt::AlignRight : Qt::AlignLeft));
            item->setBackground(cell.back ? ColourOf(*cell.back) : back);
            // A cell without its own text colour must have the old one erased, or a reused item
            // would keep the colour of the row shown there before. The invalid value brings back
            // the grid's default.
            if (cell.fore)
                item->setForeground(ColourOf(*cell.fore));
            else
                item->setData(Qt::ForegroundRole, QVariant());
            // An empty value is stored on purpose: without it a cell that once held a cancel
            // button would go on being drawn as one.
            item->setData(kBorderRole, cell.border ? QVariant(ColourOf(*cell.border)) : QVariant());
        }
    }
    // The caller's row replaces whatever was highlighted, as rows may have moved. Selecting here
    // does not emit pressed, since that signal comes from mouse presses only.
    if (selectedRow >= 0 && selectedRow < rows)
        m_pGrid->selectRow(selectedRow);
    else
        m_pGrid->clearSelection();
    m_pGrid->setUpdatesEnabled(true);
}

} // namespace tvl::basket
