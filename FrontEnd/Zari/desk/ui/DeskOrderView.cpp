// The desk order pane: its rows from the cache, the quote refresh on the window's tick, and the
// row commands that stage, take and quick-fill a desk order.
#include "FrontEnd/Zari/desk/ui/DeskOrderView.h"

#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "FrontEnd/Zari/desk/model/DeskDollarOrder.h"
#include "FrontEnd/Zari/desk/model/DeskDragText.h"
#include "FrontEnd/Zari/desk/model/DeskRequests.h"
#include "FrontEnd/Zari/desk/model/DeskSplit.h"
#include "FrontEnd/Zari/desk/model/DeskStaging.h"
#include "FrontEnd/Zari/desk/ui/DeskFilterOwner.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskHeaderMenu.h"
#include "FrontEnd/Zari/desk/ui/DeskHeadingFit.h"
#include "FrontEnd/Zari/desk/ui/DeskQuickFillDlg.h"
#include "FrontEnd/Zari/desk/ui/DeskSplitDlg.h"
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"

#include "gui/controls/SortArrow.h"
#include "utility/convert/OrderCodes.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Shows the desk orders in a grid whose rows match the rows of m_list one for one, and turns menu
// picks, double clicks and drags into requests. Reload and OnOrderUpdate change the list and
// redraw; OnQuote just marks a symbol, and RefreshDirtyRows repaints the marked rows later. The
// filter hides grid rows instead of removing them, so a row number means the same in both. Menu
// commands pass through RunCommand, which asks IsCommandEnabled first. Most act on the focused
// order, while staging and dragging read the selection.
QColor FromBgr(unsigned c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The grid drags the selected desk orders out as the desk drag text.
class CDeskOrderGrid : public QTableWidget {
public:
    // The callback is kept, not its result, so the text is made from the selection as it stands
    // when a drag starts.
    CDeskOrderGrid(int rows, int cols, std::function<std::string()> dragText, QWidget* parent)
        : QTableWidget(rows, cols, parent), m_dragText(std::move(dragText))
    {
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
    }

protected:
    // The items Qt passes in are ignored, because the callback finds the selected rows itself. Qt
    // starts no drag when this returns null, which is how an empty text cancels it.
    QMimeData* mimeData(const QList<QTableWidgetItem*>&) const override
    {
        const std::string text = m_dragText();
        if (text.empty())
            return nullptr;
        // Qt's drag takes ownership of this object.
        auto* data = new QMimeData;
        data->setText(QString::fromStdString(text));
        return data;
    }

private:
    std::function<std::string()> m_dragText;
};

} // namespace

// The order of steps matters: headings before column widths, the filter owner before the filter,
// and both before the heading menu that calls into them. The callbacks hold the frame's services
// by reference, so those must outlive the pane. The grid stays empty until the first Reload.
CDeskOrderView::CDeskOrderView(CDeskFrame& frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    CDeskServices& s = m_frame.Services();
    auto text = [&s](unsigned id) { return QString::fromStdString(s.Text ? s.Text(id) : std::string()); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pView = new QComboBox(this);
    // The desk orders with open quantity, then all of them (ViewAllDesk).
    m_pView->addItem(text(4970));
    m_pView->addItem(text(4969));
    layout->addWidget(m_pView);
    m_pGrid = new CDeskOrderGrid(0, tvl::desk::kOrderColumns, [this] { return DragText(); }, this);
    m_pGrid->setObjectName("deskOrderGrid");
    m_pGrid->setProperty("ctrlId", 1237);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setStyleSheet("QTableWidget { background: #050505; color: #e0e0e0; gridline-color: #303030; }");
    for (int id = 0; id < tvl::desk::kOrderColumns; ++id) {
        auto* h = new QTableWidgetItem(QString::fromStdString(
            tvl::desk::CDeskOrderList::Heading(id, [&s](unsigned t) { return s.Text ? s.Text(t) : std::string(); })));
        m_pGrid->setHorizontalHeaderItem(id, h);
    }
    m_pGrid->horizontalHeader()->setSectionsMovable(true);
    // Runs after the headings are set, because the fitted widths are measured from their text.
    ApplyColumns(tvl::desk::DefaultOrderLayout());
    // A click on a heading sorts by it, a second click the other way. The direction is the list's
    // own: the header has already turned its order over by the time the click is reported.
    connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int id) {
        m_sort.Click(id);
        tvlgui::ShowSortArrow(m_pGrid->horizontalHeader(), id, m_sort.Ascending);
        m_pGrid->horizontalHeader()->setSortIndicatorShown(true);
        Sort();
    });
    layout->addWidget(m_pGrid);
    // A table's context menu events arrive at its viewport, so the filter is installed there and
    // not on the grid.
    m_pGrid->viewport()->installEventFilter(this);
    // Connected after the two entries are added: the first addItem moves the current index from -1
    // to 0 and would otherwise trigger a Reload in the middle of construction.
    connect(m_pView, &QComboBox::currentIndexChanged, this, [this](int i) {
        ViewAllDesk = i == 1;
        m_list.ViewAllDesk = ViewAllDesk;
        Reload();
    });
    connect(m_pGrid, &QTableWidget::cellDoubleClicked, this, [this](int, int) {
        RunDoubleClick(m_frame.DoubleClickAction());
    });
    // A missing service makes the test answer false, so no order counts as the desk's; a missing
    // lookup answers null, which the callers test for.
    m_list.IsDeskOrder = [&s](const COrderUpdateItem& o) { return s.IsDeskOrder && s.IsDeskOrder(o); };
    m_list.Find = [&s](int rid, char cls) { return s.FindOrder ? s.FindOrder(rid, cls) : nullptr; };

    // The column filter over the grid's headings; a loaded or saved file names itself in the caption.
    m_filterOwner = std::make_unique<CDeskFilterOwner>(*m_pGrid, *s.FilterHost);
    // A changed filter alters which rows are hidden, not which are in the list, so a redraw is
    // enough and the cache is not read again.
    m_filterOwner->Rebuild = [this] { Redraw(); };
    m_filterOwner->Caption = [this, &s](const std::string& text) { m_frame.SetCaption(s.Trader + text); };
    // The filter is built on the owner, so the owner must exist first. The members are declared in
    // the same order, so the filter is also destroyed first.
    m_filter = std::make_unique<tvl::desk::CDeskOrderFilter>(*m_filterOwner);
    m_pHeaderMenu = CDeskHeaderMenu::ForFilteredPane(
        m_frame, *m_pGrid->horizontalHeader(), *m_filterOwner, [this](unsigned id) { return IsCommandEnabled(id); },
        [this](unsigned id) { RunCommand(id); });
}

// Defined here because the header only forward declares CDeskFilterOwner, and unique_ptr needs the
// complete type to delete it.
CDeskOrderView::~CDeskOrderView() = default;

// Collects the value sources a filter condition may need. The side comes from CellText for column
// 0, the same function that fills that column in the grid.
tvl::desk::DeskFilterContext CDeskOrderView::FilterContext() const
{
    CDeskServices& s = m_frame.Services();
    tvl::desk::DeskFilterContext c;
    c.PriceText = s.PriceText;
    c.StatusText = s.StatusText;
    c.SideText = [](const COrderUpdateItem& o) { return tvl::desk::CDeskOrderList::CellText(o, 0, {}); };
    c.StagedQty = s.StagedQty;
    c.WorkingQty = s.WorkingQty;
    c.Quote = s.QuoteValues;
    return c;
}

// With no conditions each order passes, and the context is not built at all.
bool CDeskOrderView::Passes(const COrderUpdateItem& o) const
{
    return m_filter->Conditions().empty() || m_filter->MatchesRow(o, FilterContext());
}

tvl::desk::DeskCellContext CDeskOrderView::Context() const
{
    CDeskServices& s = m_frame.Services();
    tvl::desk::DeskCellContext c;
    c.PriceText = s.PriceText;
    c.StatusText = s.StatusText;
    c.StagedQty = s.StagedQty;
    c.WorkingQty = s.WorkingQty;
    c.QuoteText = s.QuoteText;
    // Two decimals stand in when the service is missing.
    c.PriceDecimals = s.PriceDecimals ? s.PriceDecimals() : 2;
    return c;
}

// Rebuilds the rows from the cache, puts them back in the order of the last clicked heading, asks
// for quotes on symbols not yet requested, and redraws.
void CDeskOrderView::Reload()
{
    CDeskServices& s = m_frame.Services();
    m_list.ViewAllDesk = ViewAllDesk;
    m_list.Reload(s.Orders ? s.Orders() : std::vector<const COrderUpdateItem*>{});
    // The column is negative until a heading is clicked, and the list then keeps the order Reload
    // gave it.
    if (m_sort.Column >= 0)
        m_list.Sort(m_sort.Column, !m_sort.Ascending, Context());
    // The insert succeeds only the first time a symbol is seen, so two orders in one symbol cause
    // one request, and later reloads do not ask again. Nothing takes a symbol out of the set.
    for (const auto& r : m_list.Rows())
        if (const COrderUpdateItem* o = m_list.Find(r.RecordId, r.Instrument); o && m_requested.insert(o->Sym).second &&
                                                                          s.RequestQuote)
            s.RequestQuote(&m_frame, o->Sym, o->Instrument, true);
    Redraw();
}

// Handles a change to one order. An order the cache no longer finds, or an update the list answers
// with false, ends here without a redraw.
void CDeskOrderView::OnOrderUpdate(int recordId, char instrument)
{
    CDeskServices& s = m_frame.Services();
    const COrderUpdateItem* o = s.FindOrder ? s.FindOrder(recordId, instrument) : nullptr;
    if (!o)
        return;
    if (!m_list.Update(*o))
        return;
    if (m_requested.insert(o->Sym).second && s.RequestQuote)
        s.RequestQuote(&m_frame, o->Sym, o->Instrument, true);
    Redraw();
}

void CDeskOrderView::Sort()
{
    if (m_sort.Column < 0)
        return;
    // The list expects the opposite of Ascending as its second argument, hence the negation here
    // and in Reload.
    m_list.Sort(m_sort.Column, !m_sort.Ascending, Context());
    Redraw();
}

// Painting waits for RefreshDirtyRows, so a burst of quotes does not repaint the grid each time.
void CDeskOrderView::OnQuote(const std::string& sym) { m_list.MarkSymbol(sym); }

void CDeskOrderView::RefreshDirtyRows()
{
    const std::vector<int> rows = m_list.TakeDirtyRows();
    if (rows.empty())
        return;
    const tvl::desk::DeskCellContext ctx = Context();
    for (int row : rows) {
        const COrderUpdateItem* o = m_list.OrderAt(row);
        if (!o)
            continue;
        // Only columns from 20 up are rewritten; the lower ones keep what FillRow last put there.
        // The filter is not tested again and no row changes its visibility.
        for (int id = 20; id < tvl::desk::kOrderColumns; ++id)
            if (QTableWidgetItem* it = m_pGrid->item(row, id)) {
                const std::string t = tvl::desk::CDeskOrderList::CellText(*o, id, ctx);
                it->setText(QString::fromStdString(t));
                if (unsigned c = tvl::desk::CDeskOrderList::TextColour(*o, id, t))
                    it->setForeground(FromBgr(c));
            }
    }
}

// No record id is given, so every row is redrawn. That also repeats the filter test, which has the
// staged quantity among its sources.
void CDeskOrderView::RefreshStagedQty() { Redraw(); }

// Rewrites the one cell in column 15 and leaves the rest of the row and the filter alone. A record
// with no order in the list ends at the null test.
void CDeskOrderView::RefreshWorkingQty(int recordId)
{
    const int row = m_list.RowOf(recordId);
    const COrderUpdateItem* o = m_list.OrderAt(row);
    if (!o)
        return;
    if (QTableWidgetItem* it = m_pGrid->item(row, 15))
        it->setText(QString::fromStdString(tvl::desk::CDeskOrderList::CellText(*o, 15, Context())));
}

// Walks the columns as they stand on screen, from the left, so the order of the result is the
// order shown. If id 7 was dragged to the front at width 80, the first entry is {7, 80}. A hidden
// column is written with width 0, which ApplyColumns reads back as hidden.
tvl::desk::DeskLayout CDeskOrderView::GetColumns() const
{
    tvl::desk::DeskLayout l;
    const QHeaderView* h = m_pGrid->horizontalHeader();
    for (int visual = 0; visual < tvl::desk::kOrderColumns; ++visual) {
        const int id = h->logicalIndex(visual);
        l.push_back({id, m_pGrid->isColumnHidden(id) ? 0 : m_pGrid->columnWidth(id)});
    }
    return l;
}

// Columns keep their id as the grid's logical column: a layout only moves and sizes them.
void CDeskOrderView::ApplyColumns(const tvl::desk::DeskLayout& layout)
{
    QHeaderView* h = m_pGrid->horizontalHeader();
    const tvl::desk::DeskLayout full = tvl::desk::ReadLayout(tvl::desk::LayoutIds(layout), tvl::desk::LayoutWidths(layout),
                                                             tvl::desk::DefaultOrderLayout());
    // Keeps the header's listeners from hearing of half-applied moves; the block ends when the
    // method returns.
    const QSignalBlocker block(h);
    for (int visual = 0; visual < static_cast<int>(full.size()); ++visual) {
        const int id = full[visual].Id;
        // Places the columns from left to right and looks up each current position again, since
        // earlier moves shift the others. From 0, 1, 2 to the layout 2, 0, 1, moving id 2 to the
        // front already leaves id 0 at position 1.
        h->moveSection(h->visualIndex(id), visual);
        m_pGrid->setColumnHidden(id, full[visual].Width <= 0);
        // A saved width is a lower bound here: 30 for a heading that needs 52 becomes 52. Hidden
        // columns are not sized.
        if (full[visual].Width > 0)
            m_pGrid->setColumnWidth(id, DeskFittedWidth(*m_pGrid, id, full[visual].Width));
    }
}

// Matches the grid to the list, one grid row for each list row, and decides afresh which rows are
// hidden. A row is hidden when it has no order, when the list marks it so, or when the filter
// rejects it.
void CDeskOrderView::Redraw()
{
    m_pGrid->setRowCount(static_cast<int>(m_list.Rows().size()));
    int shown = 0;
    for (int row = 0; row < static_cast<int>(m_list.Rows().size()); ++row) {
        const COrderUpdateItem* o = m_list.OrderAt(row);
        const bool hidden = !o || m_list.Rows()[row].Hidden || !Passes(*o);
        m_pGrid->setRowHidden(row, hidden);
        if (!o)
            continue;
        // Hidden rows are filled too but do not advance the count. With rows A, B and C and B
        // hidden, A gets index 0 and C gets 1, so C takes the background of the second shown row.
        FillRow(row, *o, hidden ? shown : shown++);
    }
}

void CDeskOrderView::FillRow(int row, const COrderUpdateItem& o, int shownIndex)
{
    const tvl::desk::DeskCellContext ctx = Context();
    // The list's colours hold red in the lowest byte, so 0x0000FF becomes pure red and 0xFF0000
    // pure blue.
    const QColor back = FromBgr(tvl::desk::CDeskOrderList::Background(o, shownIndex));
    for (int id = 0; id < tvl::desk::kOrderColumns; ++id) {
        QTableWidgetItem* it = m_pGrid->item(row, id);
        // Cells are created the first time a row is filled and reused afterwards; the grid owns
        // them.
        if (!it) {
            it = new QTableWidgetItem;
            m_pGrid->setItem(row, id, it);
        }
        const std::string t = tvl::desk::CDeskOrderList::CellText(o, id, ctx);
        it->setText(QString::fromStdString(t));
        it->setData(Qt::UserRole, o.RecordId);
        it->setTextAlignment((tvl::desk::CDeskOrderList::RightAligned(id) ? Qt::AlignRight : Qt::AlignLeft) |
                             Qt::AlignVCenter);
        it->setBackground(back);
        const unsigned c = tvl::desk::CDeskOrderList::TextColour(o, id, t);
        // Zero means no special colour. The grey must be set outright, because a reused cell may
        // still carry the colour of the order shown there before.
        it->setForeground(c ? FromBgr(c) : QColor(0xE0, 0xE0, 0xE0));
    }
}

// The current cell decides, not the selection. Qt reports row -1 when there is no current cell, so
// each caller must be ready for null.
const COrderUpdateItem* CDeskOrderView::FocusedOrder() const { return m_list.OrderAt(m_pGrid->currentRow()); }

// One test serves both to grey out menu items and to guard RunCommand, so the two cannot disagree.
// Heading filter commands look at the clicked column, the cell filter at the last right-clicked
// cell, and the others at the focused order.
bool CDeskOrderView::IsCommandEnabled(unsigned id) const
{
    const COrderUpdateItem* o = FocusedOrder();
    const int heading = m_filterOwner->ClickedColumn;
    switch (id) {
    case ID_FILTER_EDIT: return heading >= 0 && heading < tvl::desk::kOrderColumns;
    case ID_FILTER_REMOVE: return heading >= 0 && m_filter->Conditions().Contains(heading);
    case ID_FILTER_CLEAR: return !m_filter->Conditions().empty();
    case ID_FILTER_OPEN: case ID_FILTER_SAVE: case ID_FILTER_SAVE_AS: return true;
    // Looks at the cell under the last right-click. A click to the right of the last column leaves
    // column -1, which disables the command.
    case ID_FILTER_CELL: return m_list.OrderAt(m_clickedRow) != nullptr && m_clickedCol >= 0 && m_clickedCol < tvl::desk::kOrderColumns;
    // Both commands need a quantity left: an order whose LvsQty is 0 can be neither staged nor
    // quick-filled.
    case ID_STAGE:
    case ID_QUICK_FILL: return o && o->LvsQty > 0;
    // An option order opens the options order window from either command.
    case ID_LEVEL1:
    case ID_LEVEL2: return o && o->LvsQty > 0 && m_frame.Services().OpenOrderWindow != nullptr;
    case ID_LINK: return o && !o->Sym.empty() && m_frame.GetLinkGroup() > 0 && m_frame.Services().LinkSymbol != nullptr;
    case ID_HISTORY: return o != nullptr && m_frame.Services().OpenOrderHistory != nullptr;
    case ID_DOLLAR: return o && tvl::desk::IsDollarOrder(*o) && m_frame.Services().StartDollarOrder != nullptr;
    default: return false;
    }
}

// Tests the command again when it runs, since the order may have changed while a menu was open. An
// id that IsCommandEnabled does not list is refused there.
void CDeskOrderView::RunCommand(unsigned id)
{
    if (!IsCommandEnabled(id))
        return;
    switch (id) {
    case ID_STAGE: StageOrders(); break;
    case ID_QUICK_FILL: QuickFill(); break;
    case ID_LEVEL1: OpenOrderWindow(true); break;
    case ID_LEVEL2: OpenOrderWindow(false); break;
    case ID_LINK: SetLinkSymbol(); break;
    case ID_HISTORY:
        if (const COrderUpdateItem* o = FocusedOrder())
            m_frame.Services().OpenOrderHistory(o->RecordId, o->Instrument);
        break;
    case ID_DOLLAR:
        if (const COrderUpdateItem* o = FocusedOrder())
            m_frame.Services().StartDollarOrder(*o);
        break;
    case ID_FILTER_EDIT: m_filter->EditColumn(); break;
    case ID_FILTER_REMOVE: m_filter->RemoveColumn(); break;
    case ID_FILTER_CLEAR: m_filter->Clear(); break;
    case ID_FILTER_OPEN: m_filter->Open(); break;
    case ID_FILTER_SAVE: m_filter->Save(); break;
    case ID_FILTER_SAVE_AS: m_filter->SaveAs(); break;
    case ID_FILTER_CELL:
        if (const COrderUpdateItem* o = m_list.OrderAt(m_clickedRow)) {
            const QTableWidgetItem* cell = m_pGrid->item(m_clickedRow, m_clickedCol);
            const std::string text = cell ? cell->text().toStdString() : std::string();
            CDeskServices& s = m_frame.Services();
            // The condition is made from the text the cell shows, with the order's time passed
            // beside it.
            m_filter->FilterByCell(m_clickedCol, text, o->OrderTime, s.Text ? s.Text(6603) : std::string());
        }
        break;
    default: break;
    }
}

// Handles a right-click over a row and reports it as consumed. A click below the last row, where
// rowAt gives -1, goes on to the base class, as do other events.
bool CDeskOrderView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pGrid->viewport() && event->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        const int row = m_pGrid->rowAt(e->pos().y());
        if (row >= 0) {
            m_clickedRow = row;
            m_clickedCol = m_pGrid->columnAt(e->pos().x());
            // The focus must move before the menu is built, because its enabled states and its
            // commands read the focused order. With no column under the click, column 0 gets the
            // focus while m_clickedCol stays -1.
            m_pGrid->setCurrentCell(row, std::max(0, m_clickedCol));
            ShowRowMenu(e->globalPos());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CDeskOrderView::ShowRowMenu(const QPoint& global)
{
    CDeskServices& s = m_frame.Services();
    auto text = [&s](unsigned id) { return QString::fromStdString(s.Text ? s.Text(id) : std::string()); };
    // The previous menu lives until the next right-click and is deleted only here; on the first
    // call the pointer is null, which delete accepts.
    delete m_pRowMenu;
    m_pRowMenu = new QMenu(this);
    // Each pair is a text id and a command id; a command id of 0 makes a separator.
    const std::pair<unsigned, unsigned> items[] = {{62600, ID_STAGE}, {62601, ID_QUICK_FILL}, {6490, ID_LEVEL1},
                                                   {6491, ID_LEVEL2}, {0, 0},
                                                   {62602, ID_DOLLAR}, {0, 0},              {2750, ID_HISTORY},
                                                   {0, 0},             {7436, ID_FILTER_CELL}};
    for (const auto& [t, id] : items) {
        if (id == 0) {
            m_pRowMenu->addSeparator();
            continue;
        }
        QAction* a = m_pRowMenu->addAction(text(t));
        a->setData(id);
        a->setEnabled(IsCommandEnabled(id));
        // The id is copied into the lambda, since the loop variable is gone by the time the action
        // fires.
        connect(a, &QAction::triggered, this, [this, id = id] { RunCommand(id); });
    }
    QAction* link = m_pRowMenu->addAction("Set Link Symbol");
    link->setData(static_cast<unsigned>(ID_LINK));
    link->setEnabled(IsCommandEnabled(ID_LINK));
    connect(link, &QAction::triggered, this, [this] { RunCommand(ID_LINK); });
    // popup returns at once, so the menu has to outlive this method, which is why a member holds
    // it.
    m_pRowMenu->popup(global);
}

void CDeskOrderView::OpenOrderWindow(bool levelOne)
{
    CDeskServices& s = m_frame.Services();
    const COrderUpdateItem* o = FocusedOrder();
    if (!o || o->LvsQty <= 0 || !s.OpenOrderWindow)
        return;
    // The stage pane's defaults stand in for the order's own values where they are set.
    CDeskServices::OrderWindowTexts t;
    t.Sym = o->Sym;
    t.Side = tvl::desk::CDeskOrderList::CellText(*o, 0, {});
    t.Acct = DragDefaults.Acct.empty() ? o->Acct : DragDefaults.Acct;
    t.Tif = DragDefaults.Tif.empty() ? TifCodeToString(o->Tif, 0, 0) : DragDefaults.Tif;
    // A default price wins; without one the price text of the order is used, or an empty text when
    // that service is missing too.
    t.Price = DragDefaults.Price.empty() ? (s.DragPriceText ? s.DragPriceText(*o) : std::string()) : DragDefaults.Price;
    // The entry "<Use Global Default>" is a choice and not a destination, so the window receives
    // an empty text for it.
    t.Dest = DragDefaults.Dest == "<Use Global Default>" ? std::string() : DragDefaults.Dest;
    t.Qty = o->LvsQty;
    t.NoForward = DragDefaults.NoForward;
    t.RecordId = o->RecordId;
    t.Instrument = o->Instrument;
    t.DeskRecord = tvl::desk::DeskDragRecord(*o, DragDefaults, s.DragPriceText ? s.DragPriceText(*o) : std::string());
    // The id and class are copied out because opening the window may change the cache, so o is not
    // used after that call. The order is looked up again and taken only if it is still there.
    const int rid = o->RecordId;
    const char cls = o->Instrument;
    s.OpenOrderWindow(levelOne, t);
    // The desk takes the order it opened a window for.
    if (const COrderUpdateItem* again = m_list.Find(rid, cls))
        Take(*again);
}

void CDeskOrderView::SetLinkSymbol()
{
    CDeskServices& s = m_frame.Services();
    const COrderUpdateItem* o = FocusedOrder();
    if (!o || o->Sym.empty() || !s.LinkSymbol)
        return;
    // An order of instrument 'O' is sent with a suffix, so the symbol XYZ goes out as XYZ.O; other
    // symbols go unchanged. The underlying is passed along in both cases.
    s.LinkSymbol(&m_frame, o->Instrument == 'O' ? o->Sym + ".O" : o->Sym, o->Underlying);
}

// Without a focused order nothing happens, even for action 4, which does not read the order. A
// number outside 1 to 8 is ignored.
void CDeskOrderView::RunDoubleClick(int action)
{
    CDeskServices& s = m_frame.Services();
    const COrderUpdateItem* o = FocusedOrder();
    if (!o)
        return;
    switch (action) {
    case 1: RunCommand(ID_STAGE); break;
    case 2: RunCommand(ID_QUICK_FILL); break;
    case 3: SetLinkSymbol(); break;
    case 4:
        if (s.SendEmptyLinkSymbol)
            s.SendEmptyLinkSymbol(&m_frame);
        break;
    case 5: RunCommand(ID_LEVEL1); break;
    case 6: RunCommand(ID_LEVEL2); break;
    case 7:
        // Charts are opened on the underlying for instrument 'O' and on the order's own symbol
        // otherwise.
        if (s.StartChart)
            s.StartChart(o->Instrument == 'O' ? o->Underlying : o->Sym);
        break;
    case 8:
        if (s.OpenStockChart)
            s.OpenStockChart(o->Instrument == 'O' ? o->Underlying : o->Sym);
        break;
    default: break;
    }
}

// Only sends the request and leaves the list as it is; without a send service nothing goes out.
void CDeskOrderView::Take(const COrderUpdateItem& o)
{
    CDeskServices& s = m_frame.Services();
    COrderMaintRqstMsg take = tvl::desk::MakeTakeRequest(o, o.Instrument);
    if (s.SendToServer)
        s.SendToServer(&m_frame, take);
}

// Asks once how to split, then applies the same answer and the same stage name to each chosen
// order. The name is built from the focused order's account.
void CDeskOrderView::StageOrders()
{
    CDeskServices& s = m_frame.Services();
    const COrderUpdateItem* focused = FocusedOrder();
    if (!focused)
        return;
    CDeskSplitDlg dlg(s, this);
    // A batch counts as used if either the stage pane or the service knows it.
    dlg.BatchInUse = [this, &s](const std::string& batch) {
        return m_frame.StageView()->BatchIdInUse(batch) || (s.BatchIdInUse && s.BatchIdInUse(batch));
    };
    dlg.Splits = Splits;
    dlg.QtyPct = QtyPct;
    dlg.UsePct = UsePct;
    dlg.RoundUp = RoundUp;
    dlg.Name = tvl::desk::MakeStageName(s.Trader, focused->Acct, s.ServerNow ? s.ServerNow() : std::string());
    dlg.ShowValues();
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Stored only once the dialog is accepted, so cancelling keeps the earlier choices for next
    // time.
    Splits = dlg.Splits;
    QtyPct = dlg.QtyPct;
    UsePct = dlg.UsePct;
    RoundUp = dlg.RoundUp;
    // Exactly one mode is passed on, and the other value is zero. With UsePct set and QtyPct 25
    // the stage gets 0 pieces and 25 percent; with UsePct off and Splits 4 it gets 4 pieces and 0
    // percent.
    const int pieces = UsePct ? 0 : Splits;
    const int percent = UsePct ? QtyPct : 0;
    // Every selected shown desk order: its pieces go to the stage, and the desk takes it.
    std::vector<std::pair<int, char>> chosen;
    // Gathers ids first and stages afterwards, so changes to the list during staging cannot upset
    // the walk over its rows. Rows that are selected but hidden by the filter are passed over.
    for (int row = 0; row < static_cast<int>(m_list.Rows().size()); ++row)
        if (!m_pGrid->isRowHidden(row) && m_pGrid->item(row, 0) && m_pGrid->item(row, 0)->isSelected())
            chosen.emplace_back(m_list.Rows()[row].RecordId, m_list.Rows()[row].Instrument);
    if (chosen.empty())
        chosen.emplace_back(focused->RecordId, focused->Instrument);
    CDeskStageView* stage = m_frame.StageView();
    for (const auto& [rid, cls] : chosen) {
        const COrderUpdateItem* o = m_list.Find(rid, cls);
        if (!o)
            continue;
        stage->StageClientOrder(*o, pieces, percent, RoundUp, dlg.Name);
        // Looked up again because staging may have changed the cache; an order that is gone by
        // then is staged but not taken.
        if ((o = m_list.Find(rid, cls)) != nullptr)
            Take(*o);
    }
    // Sorting and totals wait until all chosen orders are staged, so they run once and not for
    // each order.
    stage->Sort();
    stage->UpdateTotals();
    Redraw();
}

// Fills the focused order alone, whatever else is selected. Only its id and class are carried past
// the dialog to find it again, and if it has gone no request is sent.
void CDeskOrderView::QuickFill()
{
    CDeskServices& s = m_frame.Services();
    const COrderUpdateItem* o = FocusedOrder();
    if (!o || o->LvsQty <= 0)
        return;
    const int rid = o->RecordId;
    const char cls = o->Instrument;
    CDeskQuickFillDlg dlg(s, *o, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The order may have changed while the dialog was up: the request takes its state of now.
    o = m_list.Find(rid, cls);
    if (!o)
        return;
    CTradeMaintRqstMsg fill = tvl::desk::MakeQuickFillRequest(*o, cls, dlg.Values());
    if (s.SendToServer)
        s.SendToServer(&m_frame, fill);
}

// Joins the records of the selected rows in grid order and adds no separator of its own. An empty
// result makes the grid refuse the drag.
std::string CDeskOrderView::DragText() const
{
    CDeskServices& s = m_frame.Services();
    std::string out;
    for (int row = 0; row < static_cast<int>(m_list.Rows().size()); ++row) {
        // Selection works by whole rows, so the cell in column 0 speaks for its row.
        QTableWidgetItem* it = m_pGrid->item(row, 0);
        if (m_pGrid->isRowHidden(row) || !it || !it->isSelected())
            continue;
        if (const COrderUpdateItem* o = m_list.OrderAt(row))
            out += tvl::desk::DeskDragRecord(*o, DragDefaults, s.DragPriceText ? s.DragPriceText(*o) : std::string());
    }
    return out;
}
