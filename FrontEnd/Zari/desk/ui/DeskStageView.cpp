// The stage pane: its 22 columns, the staged and live rows with their marks, edits in place on
// every selected row, the sends, replaces, cancels and deletions, totals, filter and drag.
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"
#include "FrontEnd/Zari/desk/ui/DeskHeadingFit.h"

#include "FrontEnd/Zari/staging/DeskStageDrag.h"
#include "FrontEnd/Zari/cache/DeskStageOrder.h"
#include "FrontEnd/Zari/desk/model/DeskSplit.h"
#include "FrontEnd/Zari/desk/model/DeskStageSend.h"
#include "FrontEnd/Zari/desk/model/DeskStaging.h"
#include "FrontEnd/Zari/desk/ui/DeskFilterOwner.h"
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"
#include "FrontEnd/Zari/desk/ui/DeskHeaderMenu.h"
#include "FrontEnd/Zari/desk/ui/DeskOrderView.h"
#include "gui/controls/SortArrow.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace tvl::desk;

namespace {

// RestripeRows knows a marked cell by these exact colours. A stripe equal to kChanged or
// kStatusGrey would be taken for a mark and no longer repainted.
const QColor kChanged(64, 64, 0);
const QColor kStatusGrey(128, 128, 128);
const QColor kOdd(24, 24, 24), kEven(12, 12, 12);

// The buy test comes first; 'P' and 'S' are then red, and the codes left over magenta.
QColor SideColour(char side)
{
    if (IsBuySide(side))
        return QColor(88, 184, 254);
    if (side == 'P' || side == 'S')
        return QColor(255, 72, 72);
    return QColor(255, 80, 255);
}

// The lowest byte is red: 0x00804020 gives red 32, green 64 and blue 128.
QColor FromBgr(unsigned c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace

// Builds the boxes, totals and grid first, then the filter objects and heading menu, which work on
// the finished grid. The pane starts without rows; Reload fills it.
CDeskStageView::CDeskStageView(CDeskFrame& frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    CDeskServices& s = m_frame.Services();
    auto text = [&s](unsigned id) { return QString::fromStdString(s.Text ? s.Text(id) : std::string()); };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    m_pShowStaged = new QCheckBox(text(63805), this);
    m_pShowWorking = new QCheckBox(text(63806), this);
    m_pShowDone = new QCheckBox(text(63807), this);
    for (auto [box, id] : {std::pair{m_pShowStaged, 1831}, {m_pShowWorking, 1620}, {m_pShowDone, 1621}}) {
        box->setProperty("ctrlId", id);
        box->setChecked(true);
        bar->addWidget(box);
        // clicked reports the user's clicks but not setChecked, so SetShowStates can change the
        // boxes without a rebuild for each one.
        connect(box, &QCheckBox::clicked, this, [this] { Reload(); });
    }
    bar->addStretch(1);
    m_pBuyTotal = new QLabel("0", this);
    m_pBuyTotal->setProperty("ctrlId", 1188);
    m_pSellTotal = new QLabel("0", this);
    m_pSellTotal->setProperty("ctrlId", 1189);
    // The same colours as SideColour gives: #58b8fe is 88, 184, 254 and #ff4848 is 255, 72, 72.
    for (auto [label, colour] : {std::pair{m_pBuyTotal, "#58b8fe"}, {m_pSellTotal, "#ff4848"}}) {
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(80);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setStyleSheet(QString("QLabel { color: %1; padding: 0 4px; }").arg(colour));
        bar->addWidget(label);
    }
    layout->addLayout(bar);

    m_pGrid = new QTableWidget(0, kStageColumns, this);
    m_pGrid->setObjectName("deskStageGrid");
    m_pGrid->setProperty("ctrlId", 1174);
    m_pGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_pGrid->verticalHeader()->hide();
    m_pGrid->setStyleSheet("QTableWidget { background: #050505; color: #e0e0e0; gridline-color: #303030; }");
    for (int id = 0; id < kStageColumns; ++id)
        m_pGrid->setHorizontalHeaderItem(id, new QTableWidgetItem(text(StageColumn(id).Heading)));
    // A moved heading changes only its visual place. Cells are still addressed by logical column,
    // which is the column id used throughout this class.
    m_pGrid->horizontalHeader()->setSectionsMovable(true);
    m_pGrid->horizontalHeader()->setSectionsClickable(true);
    layout->addWidget(m_pGrid, 1);
    ApplyColumns(DefaultStageLayout());
    // Mouse and context menu events of an item view arrive at its viewport, so a filter on the
    // grid itself would miss them.
    m_pGrid->viewport()->installEventFilter(this);
    // This also reports texts set by code. The filling methods therefore block the grid's signals,
    // or each fill would be taken for an edit by the user.
    connect(m_pGrid, &QTableWidget::itemChanged, this, &CDeskStageView::OnCellChanged);
    // The direction is the list's own: the header has already turned its order over by the time
    // the click is reported.
    connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int id) {
        m_sort.Click(id);
        tvlgui::ShowSortArrow(m_pGrid->horizontalHeader(), id, m_sort.Ascending);
        m_pGrid->horizontalHeader()->setSortIndicatorShown(true);
        Sort();
    });

    // FilterHost is dereferenced here, so it must be set, unlike the service functions that are
    // tested before use. The owner comes before the filter and the heading menu because both take
    // a reference to it.
    m_filterOwner = std::make_unique<CDeskFilterOwner>(*m_pGrid, *s.FilterHost);
    m_filterOwner->Rebuild = [this] { Reload(); };
    m_filter = std::make_unique<CDeskStageFilter>(*m_filterOwner);
    m_pHeaderMenu = CDeskHeaderMenu::ForFilteredPane(
        m_frame, *m_pGrid->horizontalHeader(), *m_filterOwner, [this](unsigned id) { return IsCommandEnabled(id); },
        [this](unsigned id) { RunCommand(id); });
}

// Defined here because a unique_ptr needs the complete type of what it destroys.
CDeskStageView::~CDeskStageView() = default;

// Collects the service functions the model code needs to turn a record into cell texts and back.
// It is built afresh by each caller, so a changed decimals setting takes effect at the next fill.
DeskStageContext CDeskStageView::Context() const
{
    CDeskServices& s = m_frame.Services();
    DeskStageContext c;
    c.Text = s.Text;
    c.StatusText = s.StatusText;
    c.PriceDescription = s.PriceDescription;
    c.PriceDecimals = s.PriceDecimals ? s.PriceDecimals() : 2;
    return c;
}

QCheckBox* CDeskStageView::ShowBox(unsigned id) const
{
    return id == ID_SHOW_STAGED ? m_pShowStaged : id == ID_SHOW_WORKING ? m_pShowWorking : id == ID_SHOW_DONE ? m_pShowDone : nullptr;
}

// Changes the boxes only. Rows already in the grid keep their visibility until ShouldShow is asked
// again, for instance by Reload.
void CDeskStageView::SetShowStates(bool staged, bool working, bool done)
{
    m_pShowStaged->setChecked(staged);
    m_pShowWorking->setChecked(working);
    m_pShowDone->setChecked(done);
}

void CDeskStageView::ShowStates(bool& staged, bool& working, bool& done) const
{
    staged = m_pShowStaged->isChecked();
    working = m_pShowWorking->isChecked();
    done = m_pShowDone->isChecked();
}

// Lists the columns from left to right as shown. A hidden column is written with width 0, which
// ApplyColumns reads back as hidden.
DeskLayout CDeskStageView::GetColumns() const
{
    DeskLayout l;
    const QHeaderView* h = m_pGrid->horizontalHeader();
    for (int visual = 0; visual < kStageColumns; ++visual) {
        const int id = h->logicalIndex(visual);
        l.push_back({id, m_pGrid->isColumnHidden(id) ? 0 : m_pGrid->columnWidth(id)});
    }
    return l;
}

// Takes a saved layout through ReadLayout, with the default layout to fall back on, then sets
// order, visibility and width from the result.
void CDeskStageView::ApplyColumns(const DeskLayout& layout)
{
    QHeaderView* h = m_pGrid->horizontalHeader();
    const DeskLayout full = ReadLayout(LayoutIds(layout), LayoutWidths(layout), DefaultStageLayout());
    const QSignalBlocker block(h);
    for (int visual = 0; visual < static_cast<int>(full.size()); ++visual) {
        const int id = full[visual].Id;
        // Places are filled from the left, so a column comes from further right and those already
        // placed stay put. Going from 0, 1, 2 to 0, 2, 1 moves column 2 to place 1, which pushes
        // column 1 to place 2.
        h->moveSection(h->visualIndex(id), visual);
        // The first column is the row's hidden mark, never shown.
        const int w = id == 0 ? 0 : full[visual].Width;
        m_pGrid->setColumnHidden(id, w <= 0);
        if (w > 0)
            m_pGrid->setColumnWidth(id, DeskFittedWidth(*m_pGrid, id, w));
    }
}

// Returns 0 for a live row and for an index out of range, so callers can pass the -1 of a failed
// search.
int CDeskStageView::StageIdAt(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rows.size()) && !m_rows[row].Live ? m_rows[row].StageId : 0;
}

// Looks the record up in the cache by its id at each call. Rows keep no record pointers, because a
// removal frees the record; the result is null once the order is gone, even while its row is still
// in the grid.
CDeskStageOrder* CDeskStageView::StagedAt(int row) const
{
    const int id = StageIdAt(row);
    if (id <= 0)
        return nullptr;
    CDeskServices& s = m_frame.Services();
    for (CDeskStageOrder* o : s.StagedOrders ? s.StagedOrders() : std::vector<CDeskStageOrder*>{})
        if (o->StageId == id)
            return o;
    return nullptr;
}

// Null for a staged row, an index out of range, or an order the cache no longer has. Callers use
// this together with StagedAt to tell the two kinds of row apart.
const COrderUpdateItem* CDeskStageView::LiveAt(int row) const
{
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || !m_rows[row].Live)
        return nullptr;
    CDeskServices& s = m_frame.Services();
    // Rows hold record ids: a rebuilt cache gives them their records again.
    return s.FindOrder ? s.FindOrder(m_rows[row].RecordId, m_rows[row].Instrument) : nullptr;
}

// Also finds a row marked for removal during a send, which RowOfKey skips.
int CDeskStageView::RowOfStage(int stageId) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (!m_rows[i].Live && m_rows[i].StageId == stageId)
            return static_cast<int>(i);
    return -1;
}

int CDeskStageView::RowOfLive(int recordId) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].Live && m_rows[i].RecordId == recordId)
            return static_cast<int>(i);
    return -1;
}

// Copies the rows' identities, which stay valid while a message box runs and rows are moved, added
// or deleted. Indexes out of range are dropped.
std::vector<CDeskStageView::Row> CDeskStageView::KeysOf(const std::vector<int>& rows) const
{
    std::vector<Row> keys;
    for (int row : rows)
        if (row >= 0 && row < static_cast<int>(m_rows.size()))
            keys.push_back(m_rows[row]);
    return keys;
}

// Finds where a row taken by KeysOf stands now. Staged rows match by stage id, live rows by record
// id and instrument together. Marked rows are passed over, so an order already removed in a send
// is not handled twice.
int CDeskStageView::RowOfKey(const Row& key) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        if (r.Live == key.Live && !r.Marked &&
            (key.Live ? r.RecordId == key.RecordId && r.Instrument == key.Instrument : r.StageId == key.StageId))
            return static_cast<int>(i);
    }
    return -1;
}

// Puts the row at the top of both m_rows and the grid; the two must stay index for index alike,
// since every lookup goes from a grid row to m_rows. All cells are created here because the
// filling code uses them without creating any.
int CDeskStageView::InsertRow(const Row& r)
{
    const QSignalBlocker block(m_pGrid);
    m_rows.insert(m_rows.begin(), r);
    m_pGrid->insertRow(0);
    for (int id = 0; id < kStageColumns; ++id) {
        auto* it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        it->setTextAlignment((StageColumn(id).Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        m_pGrid->setItem(0, id, it);
    }
    return 0;
}

// Does not block signals itself: the caller must, or OnCellChanged would run for the text and
// again for the flags.
void CDeskStageView::SetCell(int row, int id, const std::string& text, bool editable)
{
    QTableWidgetItem* it = m_pGrid->item(row, id);
    if (!it)
        return;
    it->setText(QString::fromStdString(text));
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable)
        f |= Qt::ItemIsEditable;
    it->setFlags(f);
}

// The price text decides whether the type cell (7) is open, and the type text whether the second
// price cell (8) is. A closed cell is also emptied. The type must be settled first, because
// clearing it can close the second price as well. The caller has to block the grid's signals.
void CDeskStageView::ApplyPriceRule(int row, bool open)
{
    const DeskStageContext c = Context();
    QTableWidgetItem* price = m_pGrid->item(row, 4);
    QTableWidgetItem* type = m_pGrid->item(row, 7);
    QTableWidgetItem* second = m_pGrid->item(row, 8);
    if (!price || !type || !second)
        return;
    const bool typeOpen = open && PriceTypeCellOpen(price->text().toStdString());
    if (!PriceTypeCellOpen(price->text().toStdString()))
        type->setText({});
    SetCell(row, 7, type->text().toStdString(), typeOpen);
    const bool secondOpen = open && SecondPriceCellOpen(type->text().toStdString(), c);
    if (!SecondPriceCellOpen(type->text().toStdString(), c))
        second->setText({});
    SetCell(row, 8, second->text().toStdString(), secondOpen);
}

// Redraws a staged row wholly from its record, so a refused edit is undone simply by calling this.
// The record's desk fields are brought up to date first, since the cell texts are read after that.
void CDeskStageView::FillStageRow(int row, CDeskStageOrder& s)
{
    const DeskStageContext c = Context();
    FillDeskFields(s, c);
    const QSignalBlocker block(m_pGrid);
    // Columns 17, 19 and 20 take input only if the trader may enter locates and the side is 'T' or
    // 'E'. This replaces the column's own ReadOnly setting.
    const bool locates = m_frame.Services().LocateOption && (StagedSide(s) == 'T' || StagedSide(s) == 'E');
    for (int id = 0; id < kStageColumns; ++id) {
        bool editable = !StageColumn(id).ReadOnly;
        if (id == 17 || id == 19 || id == 20)
            editable = locates;
        SetCell(row, id, id == 0 ? std::string() : StageCellText(s, id, c), editable);
    }
    ApplyPriceRule(row, true);
    // A first stripe by grid row; RestripeRows later counts only the shown rows.
    const QColor stripe = row % 2 == 0 ? kOdd : kEven;
    for (int id = 0; id < kStageColumns; ++id) {
        QTableWidgetItem* it = m_pGrid->item(row, id);
        it->setForeground(QColor(0xE0, 0xE0, 0xE0));
        it->setBackground(StageCellChanged(s, id) ? kChanged : stripe);
    }
    // These colours come after the loop, which has just given every cell the plain ones.
    m_pGrid->item(row, 1)->setForeground(SideColour(StagedSide(s)));
    m_pGrid->item(row, 13)->setBackground(kStatusGrey);
    m_pGrid->item(row, 13)->setForeground(QColor(24, 24, 24));
}

// Draws the order's own values, with the trader's typed but unsent texts laid over them while the
// order still has leaves. An update arriving in the middle of an edit thus does not wipe what was
// typed.
void CDeskStageView::FillLiveRow(int row, const COrderUpdateItem& o)
{
    const DeskStageContext c = Context();
    const QSignalBlocker block(m_pGrid);
    const bool working = o.LvsQty > 0;
    const std::map<int, std::string>& edits = m_rows[row].Edits;
    const QColor stripe = row % 2 == 0 ? kOdd : kEven;
    for (int id = 0; id < kStageColumns; ++id) {
        const auto typed = edits.find(id);
        const std::string text = id == 0 ? std::string()
                                 : working && typed != edits.end() ? typed->second
                                                                    : LiveCellText(o, id, c);
        SetCell(row, id, text, working && IsLiveEditable(id));
        QTableWidgetItem* it = m_pGrid->item(row, id);
        it->setForeground(QColor(0xE0, 0xE0, 0xE0));
        // A typed text that equals the order's own value gets no mark: only a real difference
        // counts as a change.
        it->setBackground(working && typed != edits.end() && LiveCellChanged(o, id, typed->second, c) ? kChanged : stripe);
    }
    // With no leaves the cells are closed and show the order as it is, so the rule must not empty
    // any of them.
    if (working)
        ApplyPriceRule(row, true);
    m_pGrid->item(row, 1)->setForeground(SideColour(o.Side));
    if (m_frame.Services().StatusColour)
        m_pGrid->item(row, 13)->setForeground(FromBgr(m_frame.Services().StatusColour(o)));
}

// A row needs both its box ticked and the filter passed. Leaves decide the box of a live row: 100
// left asks the working box, 0 left the done box. A row whose record is gone is not shown.
bool CDeskStageView::ShouldShow(int row) const
{
    const DeskStageContext c = Context();
    if (!m_rows[row].Live) {
        CDeskStageOrder* s = StagedAt(row);
        return s && m_pShowStaged->isChecked() && m_filter->MatchesRow(*s, c);
    }
    const COrderUpdateItem* o = LiveAt(row);
    if (!o)
        return false;
    const bool box = o->LvsQty > 0 ? m_pShowWorking->isChecked() : m_pShowDone->isChecked();
    return box && m_filter->MatchesOrderRow(*o, c);
}

// Does something only when the visibility really changes, because restriping walks every shown
// cell.
void CDeskStageView::ApplyVisibility(int row)
{
    const bool hide = !ShouldShow(row);
    if (m_pGrid->isRowHidden(row) != hide) {
        m_pGrid->setRowHidden(row, hide);
        RestripeRows();
        if (hide)
            UpdateTotals();
    }
}

// Throws the rows away and builds them again from the cache. Typed cells of live rows are lost
// here, as each row starts with empty Edits; edits of staged rows survive, being kept in their
// records.
void CDeskStageView::Reload()
{
    if (m_bSending)
        return;   // rows change once the send is over
    CDeskServices& s = m_frame.Services();
    {
        const QSignalBlocker block(m_pGrid);
        m_pGrid->setRowCount(0);
    }
    m_rows.clear();
    m_filter->ResetHeaders();
    m_filter->ShowConditions();
    for (CDeskStageOrder* o : s.StagedOrders ? s.StagedOrders() : std::vector<CDeskStageOrder*>{}) {
        // Each row goes in at the top, so the rows stand in the reverse of the cache's order, live
        // ones above staged ones, until Sort runs.
        const int row = InsertRow(Row{false, o->StageId, 0, o->Instrument, false, {}});
        FillStageRow(row, *o);
        m_pGrid->setRowHidden(row, !ShouldShow(row));
    }
    std::vector<std::string> symbols;
    if (s.Orders)
        for (const COrderUpdateItem* o : s.Orders())
            if (o && (o->OrderFlags & kFromStageFlag) != 0) {
                const int row = InsertRow(Row{true, 0, o->RecordId, o->Instrument, false, {}});
                FillLiveRow(row, *o);
                m_pGrid->setRowHidden(row, !ShouldShow(row));
                // Finished orders ask for no quote, and a symbol is asked for once: three working
                // orders in one symbol make one request.
                if (o->LvsQty > 0 && std::find(symbols.begin(), symbols.end(), o->Sym) == symbols.end()) {
                    symbols.push_back(o->Sym);
                    if (s.RequestQuote)
                        s.RequestQuote(&m_frame, o->Sym, o->Instrument, true);
                }
            }
    Sort();
    UpdateTotals();
}

// An id already in the grid is updated instead, so a repeated notice adds no second row. The pair
// with UpdateStageOrderRow cannot call each other endlessly, as each hands over only in the case
// the other handles itself.
void CDeskStageView::AddStageOrderRow(CDeskStageOrder& s)
{
    if (RowOfStage(s.StageId) >= 0)
        return UpdateStageOrderRow(s);
    const int row = InsertRow(Row{false, s.StageId, 0, s.Instrument, false, {}});
    FillStageRow(row, s);
    m_pGrid->setRowHidden(row, !ShouldShow(row));
}

void CDeskStageView::UpdateStageOrderRow(CDeskStageOrder& s)
{
    const int row = RowOfStage(s.StageId);
    if (row < 0)
        return AddStageOrderRow(s);
    FillStageRow(row, s);
    // An edit can move the row into or out of the filter, so its visibility is tested again.
    ApplyVisibility(row);
}

// During a send the row is only marked. SendSelected deletes the marked rows once its loop is
// over.
void CDeskStageView::RemoveStageOrderRow(CDeskStageOrder& s)
{
    const int row = RowOfStage(s.StageId);
    if (row < 0)
        return;
    if (m_bSending)
        m_rows[row].Marked = true;
    else
        DeleteRow(row);
}

// Removes the row from the grid and from m_rows together to keep their indexes alike. Rows below
// move up by one, so a loop that deletes must run from the bottom.
void CDeskStageView::DeleteRow(int row)
{
    const QSignalBlocker block(m_pGrid);
    m_pGrid->removeRow(row);
    m_rows.erase(m_rows.begin() + row);
}

// Brings one live row in line with the cache: removed on 'D' or when the order is gone, redrawn
// when it has a row, added otherwise. While a send runs, removals are marked and new rows put off,
// but existing rows are still redrawn.
void CDeskStageView::OnLiveOrderUpdate(int recordId, char instrument, char action)
{
    CDeskServices& s = m_frame.Services();
    const COrderUpdateItem* o = s.FindOrder ? s.FindOrder(recordId, instrument) : nullptr;
    const int row = RowOfLive(recordId);
    if (action == 'D' || !o) {
        if (row >= 0) {
            if (m_bSending)
                m_rows[row].Marked = true;
            else
                DeleteRow(row);
            RestripeRows();
        }
    } else if (row >= 0) {
        // With nothing left to execute there is nothing to replace, so the typed texts are
        // dropped.
        if (o->LvsQty <= 0)
            m_rows[row].Edits.clear();
        FillLiveRow(row, *o);
        m_pGrid->setRowHidden(row, !ShouldShow(row));
        RestripeRows();
    } else if (m_bSending) {
        // Kept by id and instrument, not by pointer; SendSelected replays the list after its loop
        // and reads the orders from the cache again.
        m_pendingLive.emplace_back(recordId, instrument);
    } else {
        const int at = InsertRow(Row{true, 0, recordId, instrument, false, {}});
        FillLiveRow(at, *o);
        m_pGrid->setRowHidden(at, !ShouldShow(at));
        RestripeRows();
        if (s.RequestQuote)
            s.RequestQuote(&m_frame, o->Sym, o->Instrument, true);
    }
    UpdateTotals();
    // The parent is known only from the order itself, so an order gone from the cache refreshes no
    // working quantity.
    if (o)
        if (CDeskOrderView* orders = m_frame.OrderView())
            orders->RefreshWorkingQty(o->ParentRecordId);
}

// A record without a row gives -1, for which LiveAt returns null, and nothing happens.
void CDeskStageView::OnOrderId(int recordId)
{
    const int row = RowOfLive(recordId);
    if (const COrderUpdateItem* o = LiveAt(row))
        FillLiveRow(row, *o);
}

// RestageRejected decides whether the reply gives a new staged order; null means there is nothing
// to stage again. Desk fields are filled before AddStaged because the record is handed over there
// and may not be touched afterwards.
void CDeskStageView::OnOrderReply(const COrderMsg& reply)
{
    CDeskServices& s = m_frame.Services();
    const bool desk = s.IsDeskDestination && s.IsDeskDestination(reply.Dest, reply.Instrument);
    std::unique_ptr<CDeskStageOrder> again = RestageRejected(reply, desk);
    if (!again || !s.AddStaged)
        return;
    FillDeskFields(*again, Context());
    s.AddStaged(std::move(again));
    Sort();
    UpdateTotals();
}

// Splits a client order into staged pieces, one for each quantity SplitQuantities returns; an
// empty result stages nothing. The pane's defaults and the server time are read once before the
// loop, so all pieces get the same ones.
void CDeskStageView::StageClientOrder(const COrderUpdateItem& client, int pieces, int percent, bool roundUp,
                                      const std::string& batch)
{
    CDeskServices& s = m_frame.Services();
    const DeskStageContext c = Context();
    const DeskStagingDefaults d = StagingDefaultsFrom(DefaultAcct, DefaultDest, DefaultTif, DefaultPrice, DefaultNoForward, c);
    const std::string now = s.ServerNow ? s.ServerNow() : std::string();
    // Takes the HHmmss part of yyyyMMddHHmmss: six characters from index 8. A missing or shorter
    // time gives an empty text.
    const std::string locateTime = now.size() >= 14 ? now.substr(8, 6) : std::string();
    for (int q : SplitQuantities(client.Qty, client.LvsQty, pieces, percent, roundUp)) {
        std::unique_ptr<CDeskStageOrder> o = MakeStagedOrder(client, q, batch, locateTime, true);
        const std::string shellDest = s.DefaultDestination ? s.DefaultDestination(client.Sym, client.Instrument) : std::string();
        // The pane's default destination wins over the shell's. The display value must belong to
        // the one chosen, so it is looked up after this, with -1 when there is none.
        const std::string dest = d.Dest.empty() ? shellDest : d.Dest;
        const int display = s.DestDisplay ? s.DestDisplay(dest, client.Instrument) : -1;
        ApplyStagingDefaults(*o, d, shellDest, display);
        FillDeskFields(*o, c);
        if (s.AddStaged)
            s.AddStaged(std::move(o));
    }
}

// Alternates the stripes over the shown rows only. With rows 0, 1 and 2 and row 1 hidden, row 0
// gets kOdd and row 2 kEven, where plain row numbers would give both the same stripe. Cells marked
// as changed or status grey are left alone.
void CDeskStageView::RestripeRows()
{
    const QSignalBlocker block(m_pGrid);
    int shown = 0;
    for (int row = 0; row < m_pGrid->rowCount(); ++row) {
        if (m_pGrid->isRowHidden(row))
            continue;
        const QColor stripe = shown++ % 2 == 0 ? kOdd : kEven;
        for (int id = 0; id < kStageColumns; ++id)
            if (QTableWidgetItem* it = m_pGrid->item(row, id)) {
                const QColor bg = it->background().color();
                if (bg != kChanged && bg != kStatusGrey)
                    it->setBackground(stripe);
            }
    }
}

// Adds up the quantity cells of the shown rows, so a filter or an unticked box also changes the
// totals. All that is not a buy counts as a sell: two buys of 300 and 200 and a short of 100 show
// 500 and 100.
void CDeskStageView::UpdateTotals()
{
    long long buy = 0, sell = 0;
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        if (m_pGrid->isRowHidden(row))
            continue;
        // The side's code decides, not a letter of its translated text.
        char side = 0;
        if (const CDeskStageOrder* st = StagedAt(row))
            side = StagedSide(*st);
        else if (const COrderUpdateItem* o = LiveAt(row))
            side = o->Side;
        const long long q = m_pGrid->item(row, 2) ? m_pGrid->item(row, 2)->text().toLongLong() : 0;
        (IsBuySide(side) ? buy : sell) += q;
    }
    m_pBuyTotal->setText(QString::fromStdString(FormatQty(buy)));
    m_pSellTotal->setText(QString::fromStdString(FormatQty(sell)));
    // The order pane shows staged quantities too, so it is refreshed with every recount.
    if (CDeskOrderView* orders = m_frame.OrderView())
        orders->RefreshStagedQty();
}

// Orders the row records by their cell texts, then builds the grid again from them. Rows change
// their index and the grid's selection is lost, so code that goes on afterwards must find its rows
// by key.
void CDeskStageView::Sort()
{
    const int id = m_sort.Column;
    // Without a chosen sort column the rows stay where they are; column 0 is the hidden mark and
    // cannot be sorted by.
    if (id <= 0 || id >= kStageColumns)
        return RestripeRows();
    const bool down = !m_sort.Ascending;
    std::vector<int> order(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    auto textOf = [this, id](int row) { return m_pGrid->item(row, id) ? m_pGrid->item(row, id)->text().toStdString() : std::string(); };
    // Descending order turns the comparison round, not the finished list, so equal cells keep
    // their present order in both directions. The texts are read from the grid, which must not be
    // cleared before this is done.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int r = CompareStageCells(id, textOf(a), textOf(b));
        return down ? r > 0 : r < 0;
    });
    // Rebuilt in the sorted order: the rows keep their records and typed cells.
    std::vector<Row> rows;
    for (int i : order)
        rows.push_back(m_rows[i]);
    {
        const QSignalBlocker block(m_pGrid);
        m_pGrid->setRowCount(0);
    }
    m_rows.clear();
    // Runs backwards because InsertRow adds at the top: for the order A, B, C it inserts C, B and
    // A. A marked row whose record is gone comes back empty and hidden, still marked for deletion.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int row = InsertRow(*it);
        if (CDeskStageOrder* s = StagedAt(row))
            FillStageRow(row, *s);
        else if (const COrderUpdateItem* o = LiveAt(row))
            FillLiveRow(row, *o);
        m_pGrid->setRowHidden(row, !ShouldShow(row));
    }
    RestripeRows();
}

// Lists the selected rows from the bottom up, which is also the order they are sent and cancelled
// in. Hidden rows are left out, so a command touches only rows the trader can see. Column 1 speaks
// for the whole row, since selection goes by rows.
std::vector<int> CDeskStageView::SelectedRows() const
{
    std::vector<int> rows;
    for (int row = m_pGrid->rowCount() - 1; row >= 0; --row)
        if (!m_pGrid->isRowHidden(row) && m_pGrid->item(row, 1) && m_pGrid->item(row, 1)->isSelected())
            rows.push_back(row);
    return rows;
}

// Puts the text typed in one cell into the same column of every selected row. A staged row takes
// it into its record at once; a working live row keeps it in Edits until SendRow sends a replace.
void CDeskStageView::OnCellChanged(QTableWidgetItem* item)
{
    // Stops the method from being entered again by the fills it sets off itself.
    if (m_bFilling || !item)
        return;
    const int id = item->column();
    const int edited = item->row();
    // A copy is needed: refilling the edited row rewrites this item's text while other rows still
    // wait for it.
    const std::string text = item->text().trimmed().toStdString();
    CDeskServices& s = m_frame.Services();
    const DeskStageContext c = Context();
    std::vector<int> rows = SelectedRows();
    // The edited row takes the text even if it is not part of the selection.
    if (std::find(rows.begin(), rows.end(), edited) == rows.end())
        rows.push_back(edited);
    m_bFilling = true;
    for (int row : rows) {
        if (CDeskStageOrder* st = StagedAt(row)) {
            // A text the record cannot keep ("~", "|", an unknown time in force) is refused as typed.
            if (ApplyStageEdit(*st, id, text, c)) {
                // The price comes first: it may empty the type, and the next test reads the type
                // to decide whether the second price stays. The record so follows the same rule as
                // ApplyPriceRule does for the cells.
                if (id == 4 && !PriceTypeCellOpen(text))
                    st->PriceTypeText.clear();
                if ((id == 4 || id == 7) && !SecondPriceCellOpen(st->PriceTypeText, c))
                    st->SecondPrice = 0;
                if (id == 3 || id == 5)
                    st->SetField(34, {});
                if (s.StagedEdited)
                    s.StagedEdited(*st);   // the cache's 'C' fills the row again
                else
                    FillStageRow(row, *st);
            } else {
                FillStageRow(row, *st);
            }
        } else if (const COrderUpdateItem* o = LiveAt(row); o && o->LvsQty >= 1 && IsLiveEditable(id)) {
            // A text with "~" or "|" is not stored, and the refill below brings back the earlier
            // value.
            if (text.find_first_of("~|") == std::string::npos)
                m_rows[row].Edits[id] = text;
            FillLiveRow(row, *o);
            ApplyVisibility(row);
        }
    }
    m_bFilling = false;
    if (id == 2)
        UpdateTotals();
}

// Sends a staged row as a new order, or the shown cells of a live row as a replace. NotSent means
// the order never reached the gate; GateRefused means the gate turned it down and has told the
// trader, which is why SendSelected counts only the first. It does not remove the staged order;
// that is left to the caller.
CDeskStageView::RowSend CDeskStageView::SendRow(int row)
{
    CDeskServices& s = m_frame.Services();
    if (CDeskStageOrder* st = StagedAt(row)) {
        COrderMsg order;
        if (!BuildStagedOrder(*st, order, s.ApplyPriceType) || !s.SendOrder)
            return RowSend::NotSent;
        return s.SendOrder(order, &m_frame) ? RowSend::Sent : RowSend::GateRefused;
    }
    const COrderUpdateItem* o = LiveAt(row);
    if (!o)
        return RowSend::NotSent;
    std::map<int, std::string> cells;
    // Starts at 1 to leave out the hidden mark. The grid's texts already include what was typed.
    for (int id = 1; id < kStageColumns; ++id)
        if (m_pGrid->item(row, id))
            cells[id] = m_pGrid->item(row, id)->text().toStdString();
    COrderMsg replace;
    const bool may = s.MayChangeOrders && s.MayChangeOrders();
    // A quantity at or below what is already executed is refused: it would leave negative leaves.
    const ReplaceError e = BuildReplace(*o, cells, may, s.LocateOption, Context(), replace);
    // Incomplete may pass for now: the price type is applied only below, and IsOrderComplete gives
    // the final word after it. Any other error ends the send here.
    if (e != ReplaceError::None && e != ReplaceError::Incomplete)
        return RowSend::NotSent;
    if (s.ApplyPriceType)
        s.ApplyPriceType(replace, cells[4], cells[7], std::atof(cells[8].c_str()));
    if (!IsOrderComplete(replace) || !s.SendOrder)
        return RowSend::NotSent;
    // Copied before the send, as dialogs of the gate may change both the cache and the rows. The
    // row is then looked up anew by this id.
    const int rid = o->RecordId;
    // A refused replace keeps the typed cells, so the trader can mend them and send again.
    if (!s.SendOrder(replace, &m_frame))
        return RowSend::GateRefused;
    if (const int at = RowOfLive(rid); at >= 0)
        m_rows[at].Edits.clear();
    return RowSend::Sent;
}

// Sends the selected rows one by one after a single question and returns how many never reached
// the gate. Refusals by the gate are not in that number. It must allow for rows changing, or the
// whole window going away, while a box is open.
int CDeskStageView::SendSelected()
{
    CDeskServices& s = m_frame.Services();
    const std::vector<int> rows = SelectedRows();
    // Taken by their ids before any box: the question below runs the event loop too.
    const std::vector<Row> keys = KeysOf(rows);
    const QPointer<CDeskStageView> alive(this);
    // Rows whose record is gone are not counted, so the question names only orders that can be
    // sent.
    int count = 0;
    for (int row : rows)
        if (StagedAt(row) || LiveAt(row))
            ++count;
    if (count == 0) {
        if (s.Warn && s.Text)
            s.Warn(s.Text(4691), 307);
        return 0;
    }
    if (s.Ask && s.Text) {
        std::string q = s.Text(4692);
        if (const auto at = q.find("%d"); at != std::string::npos)
            q.replace(at, 2, std::to_string(count));
        if (!s.Ask(q, 4693, false) || !alive)
            return 0;
    }
    // Removals are marked and new live rows wait while the gate's dialogs run, yet a refusal staged
    // again or a re-sort moves rows: each row is found again by its id before it is sent, and a
    // window closed under a box ends the send. Only an order the gate sent leaves the stage (a
    // refused one stays for the trader), and it leaves at once: the removal is the cache's, kept
    // apart from the frame, so a piece sent under a box that closed the window is not staged twice.
    const std::function<void(int)> removeStaged = s.RemoveStaged;
    // Set only after the question, so the early returns above leave it false. From here on Reload
    // does nothing, removals are marked and new live rows wait.
    m_bSending = true;
    int failures = 0;
    for (const Row& key : keys) {
        // Gives -1 when the row is gone or marked; both lookups then return null and the key is
        // skipped.
        const int row = RowOfKey(key);
        if (!StagedAt(row) && !LiveAt(row))
            continue;
        const RowSend sent = SendRow(row);
        // Only a staged order leaves the stage. A live row stays, since a replace does not end its
        // order.
        if (sent == RowSend::Sent && !key.Live && removeStaged)
            removeStaged(key.StageId);
        // The object no longer exists here, so not even m_bSending may be reset.
        if (!alive)
            return failures;
        // A row handed to the gate is not a failure here: the gate reports its own refusals.
        if (sent == RowSend::NotSent)
            ++failures;
    }
    // Must be cleared before the waiting rows are replayed, or OnLiveOrderUpdate would only put
    // them off again.
    m_bSending = false;
    // From the bottom up, so a deletion does not shift the rows still to be tested.
    for (int row = static_cast<int>(m_rows.size()) - 1; row >= 0; --row)
        if (m_rows[row].Marked)
            DeleteRow(row);
    std::vector<std::pair<int, char>> pending;
    // The list is taken out first, so the replay runs over its own copy and leaves the member
    // empty for the next send.
    pending.swap(m_pendingLive);
    for (const auto& [rid, cls] : pending)
        OnLiveOrderUpdate(rid, cls, 'A');
    // Drawn again because sent replaces have had their Edits cleared: the cells go back to the
    // order's values and lose their change marks.
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
        if (const COrderUpdateItem* o = LiveAt(row))
            FillLiveRow(row, *o);
    RestripeRows();
    UpdateTotals();
    if (failures > 0 && s.Warn && s.Text) {
        std::string t = s.Text(4985);
        if (const auto at = t.find("%d"); at != std::string::npos)
            t.replace(at, 2, std::to_string(failures));
        s.Warn(t, 4986);
    }
    return failures;
}

// Cancels the selected live orders and returns how many could not be handed to the gate. With 3
// live and 2 staged rows selected, the question names 3 and the result is at least 2, for the
// staged ones.
int CDeskStageView::CancelSelected()
{
    CDeskServices& s = m_frame.Services();
    const std::vector<int> rows = SelectedRows();
    const std::vector<Row> keys = KeysOf(rows);
    const QPointer<CDeskStageView> alive(this);
    int live = 0;
    for (int row : rows)
        if (LiveAt(row))
            ++live;
    if (live == 0) {
        if (s.Warn && s.Text)
            s.Warn(s.Text(4691), 307);
        return 0;
    }
    if (s.Ask && s.Text) {
        std::string q = s.Text(4741);
        if (const auto at = q.find("%d"); at != std::string::npos)
            q.replace(at, 2, std::to_string(live));
        if (!s.Ask(q, 4990, false) || !alive)
            return 0;
    }
    int failed = 0;
    for (const Row& key : keys) {
        // A selected staged row has no order to cancel: it counts as not cancelled.
        if (!key.Live) {
            ++failed;
            continue;
        }
        // Found again by its order: a box of the gate may have moved or removed rows. A cancel
        // handed to the gate is not counted here: the gate reports its own refusals.
        const COrderUpdateItem* o = LiveAt(RowOfKey(key));
        COrderMsg cancel;
        // An order gone in the meantime or one BuildCancel turns down is not handed on and counts
        // as failed.
        const bool handed = o && BuildCancel(*o, cancel) && s.SendOrder;
        if (handed)
            s.SendOrder(cancel, &m_frame);
        if (!alive)
            return failed;
        if (!handed)
            ++failed;
    }
    RestripeRows();
    UpdateTotals();
    if (failed > 0 && s.Warn && s.Text) {
        std::string t = s.Text(4743);
        if (const auto at = t.find("%d"); at != std::string::npos)
            t.replace(at, 2, std::to_string(failed));
        s.Warn(t, 4991);
    }
    return failed;
}

// Cancels the shown working orders of one class, whatever is selected, and returns the number the
// gate sent. Live rows hidden by the filter or by a box are not cancelled.
int CDeskStageView::CancelByClass(unsigned command)
{
    CDeskServices& s = m_frame.Services();
    const DeskStageContext c = Context();
    // Read before the question, so the batch named in the question is the one cancelled even if
    // the focus moves.
    const std::string batch = command == kCancelBatch ? FocusedBatch() : std::string();
    const std::string label = CancelClassLabel(command, batch, c);
    const QPointer<CDeskStageView> alive(this);
    // The question depends on the trader's setting; with it off the cancels go out at once. Where
    // it is asked, No is the default answer.
    if (s.CancelConfirm && s.CancelConfirm() && (s.AskTitled || s.Ask) && s.Text) {
        auto fill = [&label](std::string t) {
            if (const auto at = t.find("%s"); at != std::string::npos)
                t.replace(at, 2, label);
            return t;
        };
        // The title names the class too, so the trader sees which orders go before answering.
        const bool yes = s.AskTitled ? s.AskTitled(fill(s.Text(4992)), fill(s.Text(2937)), true)
                                     : s.Ask(fill(s.Text(4992)), 0, true);
        if (!yes || !alive)
            return 0;
    }
    // The shown live rows are taken by their orders first: each cancel may open a box of the gate,
    // under which rows come, go and re-sort.
    std::vector<int> shown;
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
        if (!m_pGrid->isRowHidden(row) && m_rows[row].Live)
            shown.push_back(row);
    // The class cancel reports nothing of its own: the gate says why it refused a cancel.
    int sent = 0;
    for (const Row& key : KeysOf(shown)) {
        const COrderUpdateItem* o = LiveAt(RowOfKey(key));
        if (!o || o->LvsQty < 1 || !InCancelClass(command, *o, batch))
            continue;
        // Orders of another trader's station are passed over when the service can tell them apart.
        if (s.IsTraderOrder && !s.IsTraderOrder(o->Station))
            continue;
        COrderMsg cancel;
        const bool ok = BuildCancel(*o, cancel) && s.SendOrder && s.SendOrder(cancel, &m_frame);
        if (!alive)
            return sent;
        if (ok)
            ++sent;
    }
    return sent;
}

// Collects ids, not rows, because the rows move as soon as the first order is deleted. Selected
// live rows have the id 0 and are passed over.
int CDeskStageView::DeleteSelectedStageOrders()
{
    std::vector<int> ids;
    for (int row : SelectedRows())
        if (StageIdAt(row) > 0)
            ids.push_back(StageIdAt(row));
    return DeleteStageOrders(ids);
}

// Removes the orders from the cache first and then any rows still left. A removal may already have
// taken its row through RemoveStageOrderRow, so each row is looked up again before it is deleted.
// Ids no longer staged are ignored, and the result counts only real removals.
int CDeskStageView::DeleteStageOrders(const std::vector<int>& stageIds)
{
    CDeskServices& s = m_frame.Services();
    int removed = 0;
    // The ids still staged are taken first: each removal frees its record.
    std::vector<int> present;
    for (const CDeskStageOrder* o : s.StagedOrders ? s.StagedOrders() : std::vector<CDeskStageOrder*>{})
        if (std::find(stageIds.begin(), stageIds.end(), o->StageId) != stageIds.end())
            present.push_back(o->StageId);
    for (int id : present)
        if (s.RemoveStaged) {
            s.RemoveStaged(id);
            ++removed;
        }
    // While a send runs the removals only mark their rows.
    if (!m_bSending)
        for (int id : present)
            if (const int row = RowOfStage(id); row >= 0)
                DeleteRow(row);
    RestripeRows();
    UpdateTotals();
    return removed;
}

// Compares the batch cells of all rows, staged and live, hidden ones included, since a batch can
// be in use without being in view.
bool CDeskStageView::BatchIdInUse(const std::string& batch) const
{
    for (int row = 0; row < m_pGrid->rowCount(); ++row)
        if (m_pGrid->item(row, 12) && m_pGrid->item(row, 12)->text().toStdString() == batch)
            return true;
    return false;
}

// Gives a batch only while the focus is in column 12. The empty result elsewhere is what disables
// the batch commands.
std::string CDeskStageView::FocusedBatch() const
{
    const QTableWidgetItem* it = m_pGrid->currentItem();
    if (!it || it->column() != 12 || it->row() < 0)
        return {};
    return it->text().toStdString();
}

// Decides both how the menus show a command and whether RunCommand carries it out, so a new
// command needs an entry here or it will never run.
bool CDeskStageView::IsCommandEnabled(unsigned id) const
{
    const int heading = m_filterOwner->ClickedColumn;
    const std::vector<int> rows = SelectedRows();
    auto anySelected = [&](bool liveOnly) {
        for (int row : rows)
            if (LiveAt(row) || (!liveOnly && StagedAt(row)))
                return true;
        return false;
    };
    const bool dataRow = !m_rows.empty();
    switch (id) {
    case ID_SEND: case ID_DELETE: return anySelected(false);
    case ID_DELETE_ALL: return dataRow;
    case kCancelAll: case kCancelBuys: case kCancelSells: case kCancelShorts: case kCancelSellsShorts: return dataRow;
    case kCancelBatch: case ID_SELECT_BATCH: return !FocusedBatch().empty();
    case ID_CANCEL_SELECTED: return anySelected(true);
    // Tests the service as well, so RunCommand can call OpenOrderHistory without a check of its
    // own.
    case ID_HISTORY: return LiveAt(m_pGrid->currentRow()) != nullptr && m_frame.Services().OpenOrderHistory != nullptr;
    case ID_SELECT_ALL: case ID_CLEAR_SELECTION: return true;
    case ID_EDIT_CELL: return m_pGrid->currentItem() != nullptr;
    // The clicked cell is remembered from the last context menu, and rows may have gone since, so
    // its row is tested against the present count.
    case ID_FILTER_CELL: return m_clickedRow >= 0 && m_clickedRow < static_cast<int>(m_rows.size()) && m_clickedCol > 0;
    case ID_FILTER_EDIT: return heading > 0 && heading < kStageColumns;
    case ID_FILTER_REMOVE: return heading > 0 && m_filter->Conditions().Contains(heading);
    case ID_FILTER_CLEAR: return !m_filter->Conditions().empty();
    case ID_FILTER_OPEN: case ID_FILTER_SAVE: case ID_FILTER_SAVE_AS: return true;
    default: return false;
    }
}

// Tests the command again because the state may have changed between opening the menu and choosing
// from it.
void CDeskStageView::RunCommand(unsigned id)
{
    if (!IsCommandEnabled(id))
        return;
    CDeskServices& s = m_frame.Services();
    switch (id) {
    case ID_SEND: SendSelected(); break;
    case ID_DELETE: DeleteSelectedStageOrders(); break;
    case ID_DELETE_ALL:
        // Without the means to ask, nothing is deleted. The ids are gathered after the answer, so
        // orders that arrived under the box are included, as are those hidden by the filter.
        if (s.Ask && s.Text && s.Ask(s.Text(4984), 307, false)) {
            std::vector<int> ids;
            for (const CDeskStageOrder* o : s.StagedOrders ? s.StagedOrders() : std::vector<CDeskStageOrder*>{})
                ids.push_back(o->StageId);
            DeleteStageOrders(ids);
        }
        break;
    case kCancelAll: case kCancelBuys: case kCancelSells: case kCancelShorts: case kCancelSellsShorts: case kCancelBatch:
        CancelByClass(id);
        break;
    case ID_CANCEL_SELECTED: CancelSelected(); break;
    case ID_HISTORY:
        if (const COrderUpdateItem* o = LiveAt(m_pGrid->currentRow()))
            s.OpenOrderHistory(o->RecordId, o->Instrument);
        break;
    case ID_SELECT_ALL: m_pGrid->selectAll(); break;
    case ID_CLEAR_SELECTION: m_pGrid->clearSelection(); break;
    case ID_EDIT_CELL: m_pGrid->editItem(m_pGrid->currentItem()); break;
    case ID_SELECT_BATCH: {
        // Read first, because selecting rows below moves the focused cell this text comes from.
        const std::string batch = FocusedBatch();
        m_pGrid->clearSelection();
        for (int row = 0; row < m_pGrid->rowCount(); ++row)
            if (!m_pGrid->isRowHidden(row) && m_pGrid->item(row, 12)->text().toStdString() == batch)
                m_pGrid->selectRow(row);
        break;
    }
    case ID_FILTER_CELL: {
        const QTableWidgetItem* cell = m_pGrid->item(m_clickedRow, m_clickedCol);
        std::string time;
        if (const CDeskStageOrder* st = StagedAt(m_clickedRow)) {
            const std::string* t = st->Field(568);
            time = t ? *t : std::string();
        } else {
            time = "000000";
        }
        m_filter->FilterByCell(m_clickedCol, cell ? cell->text().toStdString() : std::string(), time,
                               s.Text ? s.Text(4987) : std::string());
        break;
    }
    case ID_FILTER_EDIT: m_filter->EditColumn(); break;
    case ID_FILTER_REMOVE: m_filter->RemoveColumn(); break;
    case ID_FILTER_CLEAR: m_filter->Clear(); break;
    case ID_FILTER_OPEN: m_filter->Open(); break;
    case ID_FILTER_SAVE: m_filter->Save(); break;
    case ID_FILTER_SAVE_AS: m_filter->SaveAs(); break;
    default: break;
    }
}

// Builds the menu anew at each call, so its entries are enabled by the present selection and
// clicked cell; both must be set before this runs.
void CDeskStageView::ShowRowMenu(const QPoint& global)
{
    CDeskServices& s = m_frame.Services();
    auto text = [&s](unsigned id) { return QString::fromStdString(s.Text ? s.Text(id) : std::string()); };
    // popup returns while the menu is still open, so it cannot be deleted at the end of this
    // method. The previous one goes here instead.
    delete m_pRowMenu;
    m_pRowMenu = new QMenu(this);
    auto add = [this, &text](QMenu* menu, unsigned t, unsigned id) {
        QAction* a = menu->addAction(text(t));
        a->setData(id);
        a->setEnabled(IsCommandEnabled(id));
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    };
    add(m_pRowMenu, 4971, ID_SEND);
    add(m_pRowMenu, 4973, ID_DELETE);
    add(m_pRowMenu, 4974, ID_DELETE_ALL);
    m_pRowMenu->addSeparator();
    add(m_pRowMenu, 63800, ID_CANCEL_SELECTED);
    QMenu* classes = m_pRowMenu->addMenu(text(63801));
    add(classes, 63802, kCancelAll);
    add(classes, 2976, kCancelBuys);
    add(classes, 2977, kCancelSells);
    add(classes, 2978, kCancelShorts);
    add(classes, 2979, kCancelSellsShorts);
    add(classes, 63803, kCancelBatch);
    m_pRowMenu->addSeparator();
    add(m_pRowMenu, 63810, ID_EDIT_CELL);
    add(m_pRowMenu, 63804, ID_SELECT_BATCH);
    add(m_pRowMenu, 63811, ID_SELECT_ALL);
    add(m_pRowMenu, 63812, ID_CLEAR_SELECTION);
    m_pRowMenu->addSeparator();
    add(m_pRowMenu, 2750, ID_HISTORY);
    add(m_pRowMenu, 7436, ID_FILTER_CELL);
    m_pRowMenu->popup(global);
}

// Packs the selected, shown staged orders from top to bottom in three forms: plain text, a mark
// with this frame's identity and the ids, and the orders' fields. Live rows are left out. Returns
// null when there is nothing to drag; otherwise the caller owns the result.
QMimeData* CDeskStageView::DragMimeData() const
{
    std::vector<const CDeskStageOrder*> orders;
    for (int row = 0; row < m_pGrid->rowCount(); ++row) {
        const QTableWidgetItem* it = m_pGrid->item(row, 1);
        if (!it || !it->isSelected() || m_pGrid->isRowHidden(row))
            continue;
        if (const CDeskStageOrder* o = StagedAt(row))
            orders.push_back(o);
    }
    std::vector<int> ids;
    const std::string text = tvl::aoe::DeskStageDragText(orders, ids);
    if (ids.empty())
        return nullptr;
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setData(tvl::aoe::kDeskStageMime,
                  QByteArray::fromStdString(tvl::aoe::DeskStageDragMark(m_frame.GetIdentity(), ids)));
    data->setData(tvl::aoe::kDeskStageFieldsMime, QByteArray::fromStdString(tvl::aoe::DeskStageDragFields(orders)));
    return data;
}

// Turns mouse events of the grid into drags and the row menu. What it does not use goes on to the
// grid, so a press still selects rows as usual.
bool CDeskStageView::eventFilter(QObject* watched, QEvent* event)
{
    // A left drag of selected staged rows carries them to the advanced order entry window.
    if (watched == m_pGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        // A negative point means that no drag can start, as after a press of another button.
        m_pressAt = e->button() == Qt::LeftButton ? e->position().toPoint() : QPoint(-1, -1);
    } else if (watched == m_pGrid->viewport() && event->type() == QEvent::MouseMove && m_pressAt.x() >= 0) {
        auto* e = static_cast<QMouseEvent*>(event);
        if ((e->buttons() & Qt::LeftButton) &&
            (e->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
            // The row under the press counts, not the one the mouse has reached. With a start
            // distance of 10, a move from (10, 10) to (16, 15) is 6 + 5 = 11 and begins the drag.
            const int row = m_pGrid->rowAt(m_pressAt.y());
            // Cleared at once, so one press tries to start a drag no more than once.
            m_pressAt = QPoint(-1, -1);
            if (row >= 0 && m_pGrid->item(row, 1) && m_pGrid->item(row, 1)->isSelected())
                if (QMimeData* data = DragMimeData()) {
                    // The drag takes over the data, and Qt deletes the drag object itself after
                    // exec.
                    auto* drag = new QDrag(this);
                    drag->setMimeData(data);
                    drag->exec(Qt::CopyAction);
                    return true;
                }
        }
    }
    if (watched == m_pGrid->viewport() && event->type() == QEvent::ContextMenu) {
        auto* e = static_cast<QContextMenuEvent*>(event);
        const int row = m_pGrid->rowAt(e->pos().y());
        if (row >= 0) {
            // Remembered before the menu is built, because the filter entry is enabled by these
            // two values.
            m_clickedRow = row;
            m_clickedCol = m_pGrid->columnAt(e->pos().x());
            // A click outside the selection moves it to this row. Inside it only the focus moves,
            // with NoUpdate, so the menu works on all the rows selected. max(1, ...) keeps the
            // focus off the hidden column 0 and replaces the -1 that columnAt gives beyond the
            // last column.
            if (!m_pGrid->item(row, 1)->isSelected())
                m_pGrid->setCurrentCell(row, std::max(1, m_clickedCol));
            else
                m_pGrid->setCurrentCell(row, std::max(1, m_clickedCol), QItemSelectionModel::NoUpdate);
            ShowRowMenu(e->globalPos());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
