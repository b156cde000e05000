// The options risk window's widgets: table models over the rows and the totals row, the cell
// colours and hedge check boxes, header sorting, and clicks that set the hedge marks.
#include "FrontEnd/Zari/positions/optionsrisk/RiskWindow.h"

#include "FrontEnd/Zari/positions/optionsrisk/RiskRowDrag.h"

#include "FrontEnd/Zari/dialogs/DialogKit.h"
#include "gui/controls/ColumnFit.h"
#include "gui/controls/HeaderCtrl.h"
#include "platform/ui/CtrlId.h"
#include "gui/controls/SortArrow.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using tvl::dialogs::Q;
using tvl::dialogs::ResText;

namespace tvl::positions {

// Any value not named here, plain text included, gets the text colour.
QColor RiskColours::Of(RiskColour c) const
{
    switch (c) {
    case RiskColour::Long: return longC;
    case RiskColour::Short: return shortC;
    case RiskColour::Positive: return positive;
    case RiskColour::Negative: return negative;
    default: return text;
    }
}

RiskColours RiskColours::FromSettings(const std::array<std::uint32_t, 9>& c)
{
    // The settings pack red in the lowest byte, then green, then blue; the top byte is ignored.
    // For example 0x00FFB858 gives red 88, green 184, blue 255.
    auto q = [&](std::size_t i) { return QColor(int(c[i] & 255), int((c[i] >> 8) & 255), int((c[i] >> 16) & 255)); };
    RiskColours r;
    r.first = q(0);
    r.second = q(1);
    r.grid = q(2);
    r.text = q(3);
    r.positive = q(4);
    r.negative = q(5);
    r.longC = q(6);
    r.shortC = q(7);
    r.total = q(8);
    return r;
}

namespace {

// The drop mark of a row drag: a line in the text colour with its blue turned over, along the
// row's top, or along its bottom after the last row.
void PaintDropMark(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index, const QColor& text)
{
    const int mark = index.data(kDropMarkRole).toInt();
    if (mark == 0)
        return;
    // With the default text colour 230, 230, 230 the line is 230, 230, 25, a yellow that stands
    // out from the text.
    const QColor c(text.red(), text.green(), 255 - text.blue());
    const int y = mark == 2 ? option.rect.bottom() : option.rect.top();
    // The painter is shared with the cells drawn after this one, so the pen must not stay changed.
    p->save();
    p->setPen(QPen(c, 2));
    p->drawLine(option.rect.left(), y, option.rect.right(), y);
    p->restore();
}

// The list's cells: the usual drawing, then the drop mark.
class CRiskCellDelegate : public QStyledItemDelegate {
public:
    CRiskCellDelegate(const RiskColours& colours, QObject* parent) : QStyledItemDelegate(parent), m_colours(colours) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        PaintDropMark(p, option, index, m_colours.text);
    }

protected:
    // A reference to the window's colours, not a copy. ApplyLook assigns new values to the same
    // object, so the delegates paint with them without being told, and the window's member must
    // outlive them.
    const RiskColours& m_colours;
};

// The hedge marks: a box of its own, grey on any background, ticked in the text colour.
class CHedgeBoxDelegate : public CRiskCellDelegate {
public:
    using CRiskCellDelegate::CRiskCellDelegate;
    // Does not call the base class's painting, so nothing of the style's own check box or text
    // appears. The drop mark comes last, or the filled background would cover it.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        PaintBox(p, option, index);
        PaintDropMark(p, option, index, m_colours.text);
    }

private:
    void PaintBox(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        // Nothing else paints this cell's background, so it is filled here: first the row's colour
        // from the model, then the highlight over it if the row is selected.
        const QVariant back = index.data(Qt::BackgroundRole);
        p->fillRect(option.rect, back.canConvert<QColor>() ? back.value<QColor>() : option.palette.base().color());
        if ((option.state & QStyle::State_Selected) != 0)
            p->fillRect(option.rect, option.palette.highlight());
        // The model returns no state for a row that has no hedge mark of its own. Such a cell
        // keeps its background and gets no box.
        const QVariant state = index.data(Qt::CheckStateRole);
        if (!state.isValid())
            return;
        // The box leaves 6 pixels of the row's height free and stays between 6 and 13 pixels: a 17
        // pixel row gives 11, a 30 pixel row 13, an 8 pixel row 6.
        const int side = std::max(6, std::min(option.rect.height() - 6, 13));
        const QRect box(option.rect.left() + 4, option.rect.top() + (option.rect.height() - side) / 2, side, side);
        // Greyed where the trader may not set marks (a manager's window, no hedge permission).
        const bool greyed = index.data(kGreyedRole).toBool();
        p->save();
        p->fillRect(box, greyed ? QColor(45, 45, 45) : QColor(60, 60, 60));
        p->setPen(greyed ? QColor(90, 90, 90) : QColor(150, 150, 150));
        // drawRect with a one pixel pen reaches one pixel further right and down than the
        // rectangle, so it is made smaller to stay on the filled box.
        p->drawRect(box.adjusted(0, 0, -1, -1));
        if (state.toInt() == Qt::Checked) {
            const QVariant fore = index.data(Qt::ForegroundRole);
            const QColor tick = greyed ? QColor(110, 110, 110)
                                : fore.canConvert<QColor>() ? fore.value<QColor>() : QColor(230, 230, 230);
            p->setPen(QPen(tick, 2));
            // Two strokes meet at the bottom of the tick. In a 13 pixel box starting at 0, 0 they
            // run from 3, 6 to 6, 9 and on to 10, 3.
            p->drawLine(box.left() + 3, box.center().y(), box.center().x(), box.bottom() - 3);
            p->drawLine(box.center().x(), box.bottom() - 3, box.right() - 2, box.top() + 3);
        }
        p->restore();
    }
};

} // namespace

// Both references are kept, so the risk model and the colours must live longer than this table
// model. The flag totals decides for good whether it serves the list or the single totals row.
CRiskTableModel::CRiskTableModel(CRiskModel& model, const RiskColours& colours, bool totals, QObject* parent)
    : QAbstractTableModel(parent), m_model(model), m_colours(colours), m_bTotals(totals)
{
}

int CRiskTableModel::rowCount(const QModelIndex&) const
{
    return m_bTotals ? 1 : static_cast<int>(m_model.List().size());
}

// Gives null for the totals bar and for a row out of range, including the -1 of an invalid index.
// Refresh and the click handler count on that and pass row numbers unchecked.
RiskRow* CRiskTableModel::RowAt(int row) const
{
    if (m_bTotals || row < 0 || row >= static_cast<int>(m_model.List().size()))
        return nullptr;
    return m_model.List()[row];
}

QVariant CRiskTableModel::data(const QModelIndex& index, int role) const
{
    const int col = index.column();
    // Answered before the filler column is turned away, so that the drop line runs on across the
    // filler to the window's edge.
    if (role == kDropMarkRole)
        return !m_bTotals && index.row() == m_dropRow ? (m_dropAfter ? 2 : 1) : 0;
    if (col < 0 || col >= kRiskColumns)
        return {};  // the filler
    // Depends on the column and the model only, so the list's boxes and the one in the totals bar
    // go grey together.
    if (role == kGreyedRole)
        return col == kHedgeColumn && !m_model.HedgeEnabled();
    const RiskColumn& c = kRiskColumnTable[static_cast<std::size_t>(col)];
    if (role == Qt::TextAlignmentRole)
        return int((c.leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    if (m_bTotals) {
        if (role == Qt::DisplayRole)
            return Q(m_model.GetTotalText(col));
        if (role == Qt::BackgroundRole)
            return m_colours.total;
        if (role == Qt::ForegroundRole)
            return m_colours.text;
        // Unlike a list row, the totals row has a box in every case; the model's TotalsMark
        // decides whether it is ticked.
        if (role == Qt::CheckStateRole && col == kHedgeColumn)
            return m_model.TotalsMark() ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    RiskRow* row = RowAt(index.row());
    if (!row)
        return {};
    switch (role) {
    case Qt::DisplayRole: return Q(m_model.GetColumnText(*row, col));
    case Qt::ForegroundRole: return m_colours.Of(m_model.CellColour(*row, col));
    // The stripes follow the position on screen and not the row's data, so they still alternate
    // after a sort.
    case Qt::BackgroundRole: return index.row() % 2 ? m_colours.second : m_colours.first;
    case Qt::CheckStateRole:
        // Only a row with a label shows the mark of its group. The empty answer for the others is
        // what makes CHedgeBoxDelegate leave out the box.
        if (col == kHedgeColumn && row->HasLabel())
            return row->group->AutoHedge ? Qt::Checked : Qt::Unchecked;
        return {};
    default: return {};
    }
}

QVariant CRiskTableModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o != Qt::Horizontal || section < 0 || section >= kRiskColumns)
        return {};
    if (role == Qt::DisplayRole) {
        // A heading set through setHeaderData wins over the title from the resources, and stays in
        // force through Reset.
        if (auto it = m_headings.find(section); it != m_headings.end())
            return it->second;
        return ResText(static_cast<unsigned>(kRiskColumnTable[section].titleId));
    }
    if (role == Qt::TextAlignmentRole)
        return int((kRiskColumnTable[section].leftAligned ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return {};
}

// Accepts the display role only. Qt's base declaration defaults to the edit role, so a call
// through a base pointer has to name Qt::DisplayRole or it gets false.
bool CRiskTableModel::setHeaderData(int section, Qt::Orientation o, const QVariant& value, int role)
{
    if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kRiskColumns)
        return false;
    m_headings[section] = value.toString();
    emit headerDataChanged(o, section, section);
    return true;
}

// Rows can be dragged only while dragText is set, and the totals row never can.
Qt::ItemFlags CRiskTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    return m_bTotals || !dragText ? f : f | Qt::ItemIsDragEnabled;
}

QStringList CRiskTableModel::mimeTypes() const { return {QStringLiteral("text/plain")}; }

// The indexes are ignored, as dragText itself decides what is carried. With a null result Qt's
// view starts no drag; otherwise the caller owns the object.
QMimeData* CRiskTableModel::mimeData(const QModelIndexList&) const
{
    const std::string text = dragText ? dragText() : std::string();
    if (text.empty())
        return nullptr;
    auto* mime = new QMimeData;
    mime->setText(QString::fromStdString(text));
    return mime;
}

void CRiskTableModel::SetDropMark(int row, bool after)
{
    if (row == m_dropRow && after == m_dropAfter)
        return;
    // Both the row that loses the mark and the one that gets it must repaint: moving from row 3 to
    // 5 signals both. A row of -1, meaning no mark, is skipped. The range ends at kRiskColumns,
    // the filler, so the whole line is redrawn.
    const int old = m_dropRow;
    m_dropRow = row;
    m_dropAfter = after;
    for (int r : {old, row})
        if (r >= 0 && r < rowCount())
            emit dataChanged(index(r, 0), index(r, kRiskColumns), {kDropMarkRole});
}

// A model reset makes the attached views drop their selection and current row, which is why
// Refresh notes them first and puts them back.
void CRiskTableModel::Reset()
{
    beginResetModel();
    endResetModel();
}

COptionsRiskWnd::COptionsRiskWnd(CRiskModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    SetCtrlId(this, 145);
    m_rows = new CRiskTableModel(model, m_colours, false, this);
    m_sum = new CRiskTableModel(model, m_colours, true, this);
    m_totals = new QTableView(this);
    SetCtrlId(m_totals, 501);
    m_totals->setModel(m_sum);
    m_totals->horizontalHeader()->hide();
    m_totals->verticalHeader()->hide();
    m_totals->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar holds a single row, so its height is one row and 4 pixels more.
    m_totals->setFixedHeight(m_totals->verticalHeader()->defaultSectionSize() + 4);
    m_list = new QTableView(this);
    SetCtrlId(m_list, 59648);
    // The header has to be in place before the settings and connections below, because
    // horizontalHeader() returns whichever header is installed at the time of the call.
    m_header = new CTvlHeaderCtrl(m_list);
    m_list->setHorizontalHeader(m_header);
    m_list->setModel(m_rows);
    // A view does not take ownership of its delegates, so each gets the view as parent to be
    // deleted with it. A delegate set for a column goes before the general one, which is how the
    // hedge column gets its boxes.
    m_list->setItemDelegate(new CRiskCellDelegate(m_colours, m_list));
    m_list->setItemDelegateForColumn(kHedgeColumn, new CHedgeBoxDelegate(m_colours, m_list));
    m_totals->setItemDelegateForColumn(kHedgeColumn, new CHedgeBoxDelegate(m_colours, m_totals));
    m_drag = new CRiskRowDrag(m_list, m_rows);
    m_list->verticalHeader()->hide();
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setShowGrid(false);
    m_list->horizontalHeader()->setSectionsMovable(true);
    m_list->horizontalHeader()->setSortIndicatorShown(true);
    // The id of a table entry serves as its column number. Both tables get their width here
    // because the connection that copies later resizes is made only afterwards.
    for (const RiskColumn& c : kRiskColumnTable) {
        // Hidden by default in the settings; the window shows all columns until its settings page
        // chooses, wide enough for the whole heading.
        const int w = FittingWidth(c.id);
        m_list->setColumnWidth(c.id, w);
        m_totals->setColumnWidth(c.id, w);
    }
    connect(m_list->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int i, int, int w) { m_totals->setColumnWidth(i, w); });
    // A divider dragged or double-clicked leaves the filler column to take up the rest of the width.
    connect(m_header, &CTvlHeaderCtrl::columnsResized, m_header, &CTvlHeaderCtrl::ResizeLastColumn);
    // The model sorts first, since SortAscending must give the new direction for the arrow. Only
    // the list is reset, as the order of the rows does not touch the totals.
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        m_model.SortByColumn(section);
        tvlgui::ShowSortArrow(m_list->horizontalHeader(), section, m_model.SortAscending());
        m_rows->Reset();
    });
    // A column dragged to a new place in the list moves in the totals bar too.
    connect(m_list->horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int from, int to) { m_totals->horizontalHeader()->moveSection(from, to); });
    // The totals bar scrolls sideways with the list, so its cells stay under their headings.
    connect(m_list->horizontalScrollBar(), &QScrollBar::valueChanged, m_totals->horizontalScrollBar(),
            &QScrollBar::setValue);
    // The two tables may have different visible widths, for instance when the list shows a
    // vertical scroll bar, so the totals bar takes over the list's range. The range goes first
    // because setValue cuts its argument to the range in force.
    connect(m_list->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this](int lo, int hi) {
        m_totals->horizontalScrollBar()->setRange(lo, hi);
        m_totals->horizontalScrollBar()->setValue(m_list->horizontalScrollBar()->value());
    });
    connect(m_list, &QTableView::clicked, this, &COptionsRiskWnd::OnListClicked);
    connect(m_totals, &QTableView::clicked, this, &COptionsRiskWnd::OnTotalsClicked);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_totals);
    layout->addWidget(m_list);
    // The first showing sorts by account, ascending.
    m_model.SortRows(1, true);
    tvlgui::ShowSortArrow(m_list->horizontalHeader(), 1, true);
    resize(760, 260);
    Refresh();
}

// Measures the heading as it now reads, with any text set by setHeaderData, so a longer heading
// gives a wider result.
int COptionsRiskWnd::FittingWidth(int column) const
{
    const RiskColumn& c = kRiskColumnTable[static_cast<std::size_t>(column)];
    const QString title = m_rows->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // The heading's text, the sort arrow and the section's margins, as this header paints them and
    // as the style lays them out.
    const int heading = std::max(m_list->horizontalHeader()->fontMetrics().horizontalAdvance(title) + 28,
                                 tvlgui::HeadingFit(m_list, column));
    // A default width of 60 counts as 80, and a column without one as 70; the heading wins if it
    // needs more. With 60 and a heading of 95 the result is 95.
    return std::max(c.defaultWidth > 0 ? c.defaultWidth + 20 : 70, heading);
}

void COptionsRiskWnd::ApplyLook(const std::array<std::uint32_t, 9>& colours, const std::string& font)
{
    // Assigned in place, because both table models and the delegates hold references to this
    // member.
    m_colours = RiskColours::FromSettings(colours);
    QFont f = QWidget::font();
    if (!font.empty())
        f.fromString(QString::fromStdString(font));
    for (QTableView* v : {m_list, m_totals}) {
        QPalette pal = v->palette();
        // The rows paint their own backgrounds; the base stays the application's, so the hedge
        // check boxes keep their contrast on a dark first colour.
        pal.setColor(QPalette::AlternateBase, m_colours.second);
        pal.setColor(QPalette::Text, m_colours.text);
        pal.setColor(QPalette::Mid, m_colours.grid);
        v->setPalette(pal);
        v->setFont(f);
        // A font 15 pixels high gives rows of 19 pixels. The totals bar's fixed height is taken
        // from this further down, 23 in this case, so it must be set after the loop.
        v->verticalHeader()->setDefaultSectionSize(QFontMetrics(f).height() + 4);
    }
    // The empty area below the last row takes the rows' first colour, not the application's base;
    // only the viewport's own palette changes, so the hedge boxes keep the view's contrast.
    QWidget* area = m_list->viewport();
    QPalette areaPal = area->palette();
    areaPal.setColor(QPalette::Base, m_colours.first);
    areaPal.setColor(QPalette::Window, m_colours.first);
    area->setPalette(areaPal);
    area->setAutoFillBackground(true);
    m_list->horizontalHeader()->setFont(f);
    m_totals->setFixedHeight(m_totals->verticalHeader()->defaultSectionSize() + 4);
    // The model resets make both tables ask for their cells again, now in the new colours.
    Refresh();
}

void COptionsRiskWnd::SetTotalsPlace(int pos)
{
    // The cast holds because the constructor installs a QVBoxLayout; another kind of layout there
    // would need a change here.
    auto* box = static_cast<QVBoxLayout*>(layout());
    // With the bar taken out, the list alone is left at place 0, so inserting at 0 puts the bar
    // above it and at 1 below. For any other position the bar goes back in at the top but is
    // hidden.
    box->removeWidget(m_totals);
    box->insertWidget(pos == 1 ? 1 : 0, m_totals);
    m_totals->setVisible(pos == 0 || pos == 1);
}

void COptionsRiskWnd::Refresh()
{
    // A refresh keeps the trader's selection on the same rows, wherever they now stand.
    std::vector<const RiskRow*> selected;
    // Rows are remembered by pointer, as their numbers may change. The pointers are only compared
    // with the rows of the list below, so one that is no longer there selects nothing.
    const RiskRow* current = nullptr;
    if (QItemSelectionModel* sel = m_list->selectionModel()) {
        for (const QModelIndex& i : sel->selectedRows())
            selected.push_back(m_rows->RowAt(i.row()));
        current = m_rows->RowAt(sel->currentIndex().row());
    }
    // The totals must be ready before the resets, after which the views read them through
    // GetTotalText and TotalsMark.
    m_model.ComputeTotals();
    m_rows->Reset();
    m_sum->Reset();
    QItemSelectionModel* sel = m_list->selectionModel();
    if (sel == nullptr || (selected.empty() && current == nullptr))
        return;
    const auto& list = m_model.List();
    for (int r = 0; r < static_cast<int>(list.size()); ++r) {
        const RiskRow* row = list[static_cast<std::size_t>(r)];
        const QModelIndex at = m_rows->index(r, 0);
        // NoUpdate moves the current row without touching the selection, which the next step
        // restores separately.
        if (row == current)
            sel->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
        // Select adds to what is already selected, so several rows come back one by one; Rows
        // extends each to the full width.
        if (std::find(selected.begin(), selected.end(), row) != selected.end())
            sel->select(at, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void COptionsRiskWnd::OnListClicked(const QModelIndex& index)
{
    if (index.column() != kHedgeColumn)
        return;
    // The checks run from left to right: the row must exist and have a label before ClickHedge is
    // tried. The tables are rebuilt only when it reports true.
    if (RiskRow* row = m_rows->RowAt(index.row()); row && row->HasLabel() && m_model.ClickHedge(*row))
        Refresh();
}

// The totals box goes through the same kind of path as a list box: the model applies the click,
// and a true result refreshes both tables, so the list's marks follow.
void COptionsRiskWnd::OnTotalsClicked(const QModelIndex& index)
{
    if (index.column() == kHedgeColumn && m_model.ClickTotalsHedge())
        Refresh();
}

// The window keeps a reference to the model, which must outlive it. With a null parent the caller
// has to delete the window.
QWidget* CreateOptionsRiskWindow(CRiskModel& model, QWidget* parent) { return new COptionsRiskWnd(model, parent); }

} // namespace tvl::positions
