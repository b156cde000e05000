// The spread pane's grids: spread rows with their order fields and live prices, legs grids over
// the legs rows, the flip button, expanding by the node column and the symbol filter.
#include "FrontEnd/Zari/optchain/ui/OcSpreadView.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/optchain/OcCellText.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadEdits.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadPricing.h"
#include "FrontEnd/Zari/optchain/ui/OcChoiceDelegate.h"
#include "gui/grid/GridCellDrawn.h"
#include "FrontEnd/Zari/optchain/ui/OcGrid.h"
#include "FrontEnd/Zari/optchain/ui/OcServices.h"
#include "gui/controls/ColumnFit.h"
#include "platform/ui/CtrlId.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tvl::optchain {

namespace {
// The P/L graph of a spread's legs row: the shared grid cell's schematic shape for its type and
// side, painted over the widget.
class COcPnlGraph : public QWidget {
public:
    // The shape and the drawing belong to the shared grid cell; this widget holds one and lends it
    // a painter. The class has no Q_OBJECT macro, which is why FillSpreadRow() finds it again with
    // dynamic_cast and not qobject_cast.
    COcPnlGraph(int type, bool put, QWidget* parent) : QWidget(parent)
    {
        setObjectName("OcPnlGraph");
        m_Cell.m_nSpreadType = type;
        m_Cell.m_bPut = put;
    }
    int Type() const { return m_Cell.m_nSpreadType; }
    void Set(int type, bool put)
    {
        // Each refresh calls this for each spread, so an unchanged shape returns before asking for
        // a repaint.
        if (type == m_Cell.m_nSpreadType && put == m_Cell.m_bPut)
            return;
        m_Cell.m_nSpreadType = type;
        m_Cell.m_bPut = put;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_Cell.Draw(&p, 0, 0, rect());
    }

private:
    CGridCellPnlGraph m_Cell;
};

// Headings, text numbers, default widths and the column numbers used below all share one index, so
// a column is added or moved in all of them together.
const char* const kMainHeads[14] = {"", "Name", "Under", "Side", "Qty", "Price", "Qualifier",
                                    "Stop", "Bid/Ask", "Mid", "Dest", "Account", "TIF", "P/L Graph"};
// A 0 means the heading has no entry in the text table and the literal above is shown as it
// stands.
const int kMainRes[14] = {0, 2792, 0, 2723, 2724, 2781, 2782, 4993, 7406, 6065, 2728, 2729, 2739, 0};
const char* const kLegHeads[9] = {"Side", "Open/Close", "Ratio", "Expiry", "Strike", "Call/Put", "Bid", "Ask", ""};
// The last column has neither number nor heading: it is the filler that stretches over the rest of
// the row.
const int kLegRes[9] = {2723, 6415, 3822, 3829, 3831, 7407, 2836, 2837, 0};

// The grids' default widths, as the settings have them before the trader changes one.
const int kMainWidths[14] = {17, 160, 60, 40, 60, 84, 84, 84, 120, 80, 80, 80, 60, 120};
const int kLegWidths[9] = {80, 80, 60, 100, 60, 80, 60, 80, 80};

// A shown column still at its default width grows to hold its heading as the header lays it out
// (the defaults were made for the English words); a width the trader chose stays as it is.
void FitDefaultWidths(QTableWidget* g, const int* defaults, int count)
{
    // Bounded by both counts, because the legs grids pass 8 for a table of 9 columns: the
    // stretched last one has no width of its own.
    for (int c = 0; c < count && c < g->columnCount(); ++c) {
        const int w = g->columnWidth(c);
        // Hidden columns, columns moved off their default and columns without a heading are left
        // alone. With a default of 84 and a heading that needs 97, a column at 84 becomes 97,
        // while one at 90 stays at 90.
        if (w <= 0 || w != defaults[c] || g->model()->headerData(c, Qt::Horizontal).toString().isEmpty())
            continue;
        if (const int fit = tvlgui::HeadingFit(g, c); fit > w)
            g->setColumnWidth(c, fit);
    }
}

// The width a column is saved at: what the trader left, except that a column still at its default,
// grown only to hold its heading in this language, saves the default (another language fits anew).
int SavedWidth(const QTableWidget* g, int c, int setting, int def)
{
    // Take a default of 84 and a heading that needs 97. If the setting is 84 and the column stands
    // at 97, 84 is saved; if it stands at 110, 110 is saved. If the setting already was 97, it
    // counts as chosen and 97 is saved.
    const int w = g->columnWidth(c);
    if (setting == def && w > def && w == tvlgui::HeadingFit(g, c))
        return def;
    return w;
}

const char* SideEnglish(int id)
{
    // An unknown id gives an empty text, not null, so the result can go straight to ResText().
    return id == kBuyText ? "Buy" : id == kSellText ? "Sell" : id == kShortText ? "Short" : "";
}

// The flags leave out editing, which a new table item would otherwise allow. Cells are read-only
// until the fill code adds Qt::ItemIsEditable where the spread's rules permit it.
QTableWidgetItem* Item(const QString& text, Colour fore = Rgb(230, 230, 230), Colour back = Rgb(24, 24, 24))
{
    auto* i = new QTableWidgetItem(text);
    i->setForeground(ToQColor(fore));
    i->setBackground(ToQColor(back));
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

void DarkGrid(QTableWidget* g)
{
    g->setStyleSheet("QTableWidget { background: rgb(24,24,24); gridline-color: rgb(45,45,45); color: rgb(230,230,230); }"
                     "QHeaderView::section { background: rgb(24,24,24); color: rgb(230,230,230); border: 1px solid rgb(45,45,45); }");
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Both kinds of grid turn their edit triggers on again afterwards, so this function has to be
    // called before they do.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setWordWrap(false);
}
} // namespace

// Spread i takes two rows of the main table: 2i for the order fields and 2i + 1 for the legs, over
// which its own legs grid is laid. Rows 6 and 7 thus both belong to spread 3, and the code below
// goes from row to spread with row / 2 and tells the two apart with row % 2.
COcSpreadView::COcSpreadView(COcSpreadModel& model, COcSettings& settings, IOcServices& services, QWidget* parent)
    : QWidget(parent), m_Model(model), m_Settings(settings), m_Services(services)
{
    setObjectName("OcSpreadView");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    m_pFilter = new QCheckBox(QString::fromStdString(services.ResText(62958, "This symbol only")), this);
    SetCtrlId(m_pFilter, IDC_FILTER);
    m_pFilter->setChecked(settings.FilterBySym);
    m_pSend = new QPushButton(QString::fromStdString(services.ResText(62959, "Send")), this);
    SetCtrlId(m_pSend, IDC_SEND);
    m_pSave = new QPushButton(QString::fromStdString(services.ResText(63908, "Save List...")), this);
    SetCtrlId(m_pSave, IDC_SECOND);
    bar->addWidget(m_pFilter);
    bar->addStretch(1);
    bar->addWidget(m_pSave);
    bar->addWidget(m_pSend);
    lay->addLayout(bar);
    m_pGrid = new QTableWidget(0, 14, this);
    m_pGrid->setObjectName("OcSpreadGrid");
    SetCtrlId(m_pGrid, IDC_GRID);
    DarkGrid(m_pGrid);
    // The table's default row height is the unit for the other heights here: both headings, the
    // legs rows and the heights asked from the model.
    m_nRowHeight = m_pGrid->verticalHeader()->defaultSectionSize();
    QStringList heads;
    for (int c = 0; c < 14; ++c)
        heads << (kMainRes[c] ? QString::fromStdString(services.ResText(kMainRes[c], kMainHeads[c])) : QString::fromLatin1(kMainHeads[c]));
    m_pGrid->setHorizontalHeaderLabels(heads);
    // Integer arithmetic: a row height of 30 gives a heading of 43.
    m_pGrid->horizontalHeader()->setFixedHeight(m_nRowHeight * 144 / 100);
    // The saved list may be shorter than 14 entries; a column without a saved width starts at 60.
    for (int c = 0; c < 14; ++c)
        m_pGrid->setColumnWidth(c, c < static_cast<int>(settings.SpreadWidths.size()) ? settings.SpreadWidths[static_cast<std::size_t>(c)] : 60);
    // A width of 0 hides the graph column. This comes before the fitting below, which passes over
    // columns of width 0 and so does not bring it back.
    if (!settings.PnlGraph)
        m_pGrid->setColumnWidth(13, 0);
    FitDefaultWidths(m_pGrid, kMainWidths, 14);
    lay->addWidget(m_pGrid, 1);
    // Connected after the box got its saved state, so setting that state does not run the filter.
    // A later toggle filters by the symbol last given to ApplySymbolFilter().
    connect(m_pFilter, &QCheckBox::toggled, this, [this](bool on) {
        m_Settings.FilterBySym = on;
        ApplySymbolFilter(m_strChainSymbol);
    });
    connect(m_pGrid, &QTableWidget::cellClicked, this, &COcSpreadView::OnCellClicked);
    connect(m_pSend, &QPushButton::clicked, this, &COcSpreadView::sendClicked);
    connect(m_pSave, &QPushButton::clicked, this, &COcSpreadView::saveClicked);
    // DarkGrid() switched editing off. With the triggers back, the item flags set in
    // FillSpreadRow() decide which cells open an editor.
    m_pGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    auto* delegate = new COcChoiceDelegate([this](const QModelIndex& index, bool& typed) {
        return SpreadChoicesAt(index.column(), typed);
    }, m_pGrid);
    m_pGrid->setItemDelegate(delegate);
    // Queued, so that the refresh runs from the event loop after the delegate has finished closing
    // its editor. Refresh() replaces the table's items and waits as long as Editing() finds an
    // editor open.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, &COcSpreadView::RefreshWhenPending, Qt::QueuedConnection);
    connect(m_pGrid, &QTableWidget::itemChanged, this, &COcSpreadView::OnItemChanged);
    m_pGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // Below the last spread the menu still comes, for the commands that need no spread.
        const int row = m_pGrid->rowAt(p.y());
        // Both rows of a spread give the same index: rows 4 and 5 are spread 2.
        const int spread = row < 0 || row / 2 >= m_Model.Count() ? -1 : row / 2;
        // The selection is settled before the signal goes out, so a handler that asks
        // FocusedSpread() or SelectedSpreads() gets the spread under the cursor, or none.
        if (spread >= 0)
            FocusSpread(spread);
        else
            m_pGrid->setCurrentCell(-1, -1);
        emit contextMenuAt(spread, -1, m_pGrid->viewport()->mapToGlobal(p));
    });
    // The viewport's own scroll moves its children after this signal: place them once it has.
    auto later = [this] { QTimer::singleShot(0, this, [this] { PlaceLegGrids(); }); };
    connect(m_pGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, later);
    connect(m_pGrid->horizontalScrollBar(), &QScrollBar::valueChanged, this, later);
    // The legs grids reach from the left edge of column 1 to the left edge of column 13, so a
    // resized column can move either edge.
    connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceLegGrids(); });
    m_pGrid->viewport()->installEventFilter(this);
    setAcceptDrops(true);
}

// Any drag that carries text is let in. What the text means is not looked at here; legDropped
// hands it on as it is.
void COcSpreadView::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void COcSpreadView::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasText()) {
        // Naming the copy action tells the source that nothing was moved, so it has no cause to
        // remove what was dragged.
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
}

// A drop on a legs row goes to the leg under the cursor; on a spread row to no leg.
void COcSpreadView::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText())
        return;
    e->setDropAction(Qt::CopyAction);
    e->accept();
    // The event's position is relative to this view, while rowAt() counts from the table's
    // viewport, below the button bar and the heading.
    const QPoint at = m_pGrid->viewport()->mapFrom(this, e->position().toPoint());
    const int row = m_pGrid->rowAt(at.y());
    if (row < 0 || row / 2 >= m_Model.Count())
        return;
    // Stays -1 unless the drop is on a legs row and over a leg. A drop on table row 5 goes to
    // spread 2, and the leg is found by mapping the point once more, into that spread's legs grid.
    int leg = -1;
    if (row % 2 == 1)
        if (QTableWidget* legs = LegsGrid(row / 2))
            leg = legs->rowAt(legs->viewport()->mapFrom(m_pGrid->viewport(), at).y());
    emit legDropped(row / 2, leg, e->mimeData()->text());
}

// The table lays its rows out late (and scrolls its viewport's children itself): before each paint
// the legs grids are put where their rows now are.
bool COcSpreadView::eventFilter(QObject* watched, QEvent* e)
{
    // The event is not swallowed: the table still paints after the grids are placed. This does not
    // feed itself, because PlaceLegGrids() moves a grid only when its place has changed.
    if (watched == m_pGrid->viewport() && e->type() == QEvent::Paint)
        PlaceLegGrids();
    return QWidget::eventFilter(watched, e);
}

QTableWidget* COcSpreadView::LegsGrid(int spread) const
{
    // Grids outnumber the spreads once the list has shrunk, since Refresh() adds grids but does
    // not remove them. A grid returned here can therefore be a hidden one left from a longer list.
    return spread >= 0 && spread < static_cast<int>(m_LegGrids.size()) ? m_LegGrids[static_cast<std::size_t>(spread)] : nullptr;
}

std::vector<int> COcSpreadView::SelectedSpreads() const
{
    std::vector<int> out;
    // Selection goes by whole rows, so one cell of the spread's upper row stands for all of it. A
    // selected legs row does not count. The result is in list order, not in the order of the
    // clicks.
    for (int i = 0; i < m_Model.Count(); ++i)
        if (QTableWidgetItem* it = m_pGrid->item(2 * i, 1); it && it->isSelected())
            out.push_back(i);
    return out;
}

// Replaces all items of both rows, so an item pointer kept from before the call is no longer
// valid. Refresh() calls it with m_bFilling set, so that item changes made here are not taken for
// the trader's edits.
void COcSpreadView::FillSpreadRow(int i)
{
    auto editable = [this, i](int column, QTableWidgetItem* item) {
        if (spreads::SpreadColumnEditable(m_Model.Spreads()[static_cast<std::size_t>(i)], column))
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        return item;
    };
    const COcSpread& s = m_Model.Spreads()[static_cast<std::size_t>(i)];
    const int row = 2 * i; // the table's rows start below its own heading
    const char letter = COcSpreadModel::GetSpreadTypeLetter(s.Type);
    // The node cell shows "-" for legs laid open, "+" for legs folded and nothing for a spread
    // without legs. Its background turns orange while the spread is not complete.
    m_pGrid->setItem(row, 0, Item(s.HasLegs ? (s.Expanded ? "-" : "+") : "", Rgb(230, 230, 230),
                                  s.Complete() ? Rgb(60, 60, 60) : Rgb(255, 128, 0)));
    // A spread without a name shows its type letter and its number of legs: letter X with 2 legs
    // gives "X 2".
    m_pGrid->setItem(row, 1, editable(1, Item(s.Name.empty() ? QString("%1 %2").arg(QChar(letter)).arg(s.Legs.size())
                                                 : QString::fromStdString(s.Name))));
    m_pGrid->setItem(row, 2, Item(QString::fromStdString(s.Underlying)));
    m_pGrid->setItem(row, 3, Item(QString::fromStdString(m_Services.ResText(s.Side, SideEnglish(s.Side))),
                                  s.Side == kBuyText ? Rgb(88, 184, 254) : Rgb(255, 72, 72)));
    m_pGrid->setItem(row, 4, editable(4, Item(QString::number(s.Qty))));
    m_pGrid->setItem(row, 5, editable(5, Item(QString::fromStdString(s.Price))));
    auto* qual = Item(QString::fromStdString(s.Qualifier));
    // No flags at all makes the cell greyed, not selectable and not editable, which is more than
    // leaving out the editable flag. The stop price below is treated the same way.
    if (!s.QualifierEnabled)
        qual->setFlags(Qt::NoItemFlags);
    else
        editable(6, qual);
    m_pGrid->setItem(row, 6, qual);
    auto* stop = Item(QString::fromStdString(s.StopPrice));
    if (!s.StopEnabled)
        stop->setFlags(Qt::NoItemFlags);
    else
        editable(7, stop);
    m_pGrid->setItem(row, 7, stop);
    // The net bid/ask and mid of the legs' quotes in contract units.
    const spreads::SpreadMarket market = spreads::UpdateSpreadMarket(s);
    m_pGrid->setItem(row, 8, Item(QString::fromStdString(market.BidAskText)));
    m_pGrid->setItem(row, 9, Item(QString::fromStdString(market.MidText)));
    m_pGrid->setItem(row, 10, editable(10, Item(QString::fromStdString(s.Dest))));
    m_pGrid->setItem(row, 11, editable(11, Item(QString::fromStdString(s.Account))));
    m_pGrid->setItem(row, 12, editable(12, Item(QString::fromStdString(s.Tif))));
    m_pGrid->setItem(row, 13, Item(QString()));
    // Kept from one refresh to the next, as the graph below: a new button would first show at the
    // viewport's left edge until the table placed it.
    auto* flip = qobject_cast<QPushButton*>(m_pGrid->cellWidget(row, 3));
    // The table owns its cell widgets and deletes them with their rows, so a button found here
    // belongs to this row and can be used again.
    if (!flip) {
        flip = new QPushButton(m_pGrid->viewport());
        flip->setObjectName("OcFlipButton");
        flip->setFocusPolicy(Qt::NoFocus); // the grid keeps the focus (and its scroll place)
        // Capturing the index is enough: the button stays with its row, and the row stands for
        // whichever spread is at index i when it is clicked.
        connect(flip, &QPushButton::clicked, this, [this, i] {
            m_Model.FlipSpread(i);
            Refresh();
        });
        m_pGrid->setCellWidget(row, 3, flip);
    }
    flip->setText(QString::fromStdString(m_Services.ResText(s.Side, SideEnglish(s.Side))));
    // Blank read-only items give the legs row the dark background where the legs grid does not
    // cover it.
    for (int c = 0; c < 14; ++c)
        m_pGrid->setItem(row + 1, c, Item(QString()));
    // The legs row's P/L graph: the shape of the type, from the first leg's call or put.
    const bool put = !s.Legs.empty() && s.Legs.front().Record && s.Legs.front().Record->Quote
                         ? s.Legs.front().Record->Quote->PutCall == 'P'
                         : !s.Legs.empty() && s.Legs.front().CallPut == kPutText;
    // Kept from one refresh to the next: a new widget each time would flicker in its first place.
    if (auto* graph = dynamic_cast<COcPnlGraph*>(m_pGrid->cellWidget(row + 1, 13)))
        graph->Set(s.Type, put);
    else
        m_pGrid->setCellWidget(row + 1, 13, new COcPnlGraph(s.Type, put, m_pGrid->viewport()));
}

// Refresh() calls this for folded spreads too, so a grid already holds its legs when its row is
// opened.
void COcSpreadView::FillLegsGrid(int i, QTableWidget* legs)
{
    const COcSpread& s = m_Model.Spreads()[static_cast<std::size_t>(i)];
    legs->setRowCount(static_cast<int>(s.Legs.size()));
    for (int r = 0; r < static_cast<int>(s.Legs.size()); ++r) {
        const COcLeg& l = s.Legs[static_cast<std::size_t>(r)];
        const Colour grey = Rgb(96, 96, 96);
        // Grey marks a locked leg. Orange marks an option leg not yet resolved, in the expiry,
        // strike and call/put cells only, with black text to stay readable. A leg that is both
        // locked and unresolved shows black on orange there and grey in its bid and ask.
        const Colour text = l.Locked ? grey : Rgb(230, 230, 230);
        const Colour mark = l.Unresolved && !l.Stock ? Rgb(255, 128, 0) : Rgb(24, 24, 24);
        const Colour markText = l.Unresolved && !l.Stock ? Rgb(0, 0, 0) : text;
        auto editable = [&l](int column, QTableWidgetItem* item) {
            if (spreads::LegColumnEditable(l, column))
                item->setFlags(item->flags() | Qt::ItemIsEditable);
            return item;
        };
        // The side is the one cell with a colour from the leg itself, so a locked leg does not
        // grey it here.
        legs->setItem(r, 0, editable(0, Item(QString::fromStdString(m_Services.ResText(l.Side, SideEnglish(l.Side))), l.SideColour)));
        // An OpenClose of 0 means neither is set and leaves the cell empty; any other value than
        // kOpenText falls back to the English "Close". The call/put cell follows the same pattern.
        legs->setItem(r, 1, editable(1, Item(l.OpenClose ? QString::fromStdString(m_Services.ResText(l.OpenClose, l.OpenClose == kOpenText ? "Open" : "Close")) : QString(), text)));
        auto* ratio = Item(QString::number(l.Ratio), text);
        if (spreads::LegColumnEditable(l, spreads::kLegColRatio))
            ratio->setFlags(ratio->flags() | Qt::ItemIsEditable);
        legs->setItem(r, 2, ratio);
        legs->setItem(r, 3, editable(3, Item(QString::fromStdString(l.Expiry), markText, mark)));
        legs->setItem(r, 4, editable(4, Item(QString::fromStdString(l.Strike), markText, mark)));
        legs->setItem(r, 5, editable(5, Item(l.CallPut ? QString::fromStdString(m_Services.ResText(l.CallPut, l.CallPut == kCallText ? "Call" : "Put")) : QString(), markText, mark)));
        legs->setItem(r, 6, Item(QString::fromStdString(l.BidText), text));
        legs->setItem(r, 7, Item(QString::fromStdString(l.AskText), text));
        legs->setItem(r, 8, Item(QString(), text));
        // This is the same height that Refresh() passes to RowHeights(), whose result sizes the
        // main table's row beneath this grid.
        legs->setRowHeight(r, m_nRowHeight);
    }
    // The scroll bar is hidden, but its position can still move; back at 0, the first leg is at
    // the top.
    legs->verticalScrollBar()->setValue(0);
}

// An open editor may be in the main grid or in any legs grid, and a refresh would rebuild both
// kinds, so all of them are asked.
bool COcSpreadView::Editing() const
{
    for (const QTableWidget* g : m_LegGrids)
        if (auto* d = qobject_cast<const COcChoiceDelegate*>(g->itemDelegate()); d && d->Open())
            return true;
    auto* d = qobject_cast<const COcChoiceDelegate*>(m_pGrid->itemDelegate());
    return d && d->Open();
}

void COcSpreadView::Refresh()
{
    // Filling the grids would close the trader's open editor: the refresh waits for it to close.
    if (Editing()) {
        // RefreshWhenPending() picks this up when an editor closes. Several refreshes asked for in
        // the meantime become one.
        m_bRefreshPending = true;
        return;
    }
    m_bRefreshPending = false;
    // The earlier state is put back at the end instead of plain false, so a fill around this call
    // would keep its guard.
    const bool wasFilling = m_bFilling;
    m_bFilling = true;
    m_pGrid->setRowCount(2 * m_Model.Count());
    const std::vector<int> heights = m_Model.RowHeights(m_nRowHeight);
    // Grids are made on demand and then reused. A grid belongs to a position in the list, not to
    // one spread; after the list shrinks, PlaceLegGrids() hides those left over.
    while (static_cast<int>(m_LegGrids.size()) < m_Model.Count()) {
        // As a child of the viewport the grid is clipped to the table's visible area and moves
        // along when the table scrolls.
        auto* legs = new QTableWidget(0, 9, m_pGrid->viewport());
        legs->setObjectName("OcLegsGrid");
        SetCtrlId(legs, 100);
        DarkGrid(legs);
        // What gets selected are spreads, in the main grid; clicks on the legs are passed there by
        // SelectFromLegs().
        legs->setSelectionMode(QAbstractItemView::NoSelection);
        legs->setAutoScroll(false);
        legs->setFocusPolicy(Qt::ClickFocus);
        legs->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        // The handlers keep the grid's pointer and look its position up when they run. The lookup
        // gives -1 for a grid without a spread, which the methods they call turn away.
        auto* legDelegate = new COcChoiceDelegate([this, legs](const QModelIndex& index, bool& typed) {
            return LegChoicesAt(SpreadOfLegsGrid(legs), index.row(), index.column(), typed);
        }, legs);
        legs->setItemDelegate(legDelegate);
        connect(legDelegate, &QAbstractItemDelegate::closeEditor, this, &COcSpreadView::RefreshWhenPending, Qt::QueuedConnection);
        connect(legs, &QTableWidget::itemChanged, this, [this, legs](QTableWidgetItem* it) { OnLegItemChanged(legs, it); });
        // A click on a spread's legs selects the spread: Ctrl toggles it, Shift takes the spreads
        // from the last plain click's to it.
        connect(legs, &QTableWidget::cellClicked, this, [this, legs](int, int) { SelectFromLegs(SpreadOfLegsGrid(legs)); });
        legs->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(legs, &QWidget::customContextMenuRequested, this, [this, legs](const QPoint& p) {
            const int spread = SpreadOfLegsGrid(legs);
            if (spread < 0)
                return;
            FocusSpread(spread);
            // The leg is -1 when the click was below the last one.
            emit contextMenuAt(spread, legs->rowAt(p.y()), legs->viewport()->mapToGlobal(p));
        });
        legs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        legs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QStringList heads;
        for (int c = 0; c < 9; ++c)
            heads << (kLegRes[c] ? QString::fromStdString(m_Services.ResText(kLegRes[c], kLegHeads[c])) : QString());
        legs->setHorizontalHeaderLabels(heads);
        legs->horizontalHeader()->setFixedHeight(m_nRowHeight);
        // Every legs grid shares the first one's widths.
        QTableWidget* first = m_LegGrids.empty() ? nullptr : m_LegGrids.front();
        // Eight of the nine widths are set, as the ninth column stretches. Without a grid to copy
        // from, the widths come from the settings, or 60 where none is saved.
        for (int c = 0; c < 8; ++c)
            legs->setColumnWidth(c, first ? first->columnWidth(c)
                                          : c < static_cast<int>(m_Settings.LegWidths.size()) ? m_Settings.LegWidths[static_cast<std::size_t>(c)] : 60);
        // Later grids copy widths from the first grid, which has been fitted by then, so they need
        // no fitting of their own.
        if (!first)
            FitDefaultWidths(legs, kLegWidths, 8);
        legs->horizontalHeader()->setStretchLastSection(true);
        // A column the trader resized in one spread's legs is that width in every spread's.
        connect(legs->horizontalHeader(), &QHeaderView::sectionResized, this, [this, legs] {
            // CopyLegWidths() resizes columns in the other grids, and those send this same signal.
            // Without the flag each would start a copy of its own.
            if (!m_bCopyingWidths)
                CopyLegWidths(legs);
        });
        m_LegGrids.push_back(legs);
    }
    for (int i = 0; i < m_Model.Count(); ++i) {
        FillSpreadRow(i);
        // The heights begin one entry before the table's first row, so table row r takes entry r +
        // 1: spread 2 has rows 4 and 5 and takes entries 5 and 6.
        m_pGrid->setRowHeight(2 * i, heights[static_cast<std::size_t>(2 * i + 1)]);
        m_pGrid->setRowHeight(2 * i + 1, heights[static_cast<std::size_t>(2 * i + 2)]);
        FillLegsGrid(i, m_LegGrids[static_cast<std::size_t>(i)]);
    }
    m_bFilling = wasFilling;
    PlaceLegGrids();
    // The table settles its rows' places after the heights changed: place the grids again then.
    QTimer::singleShot(0, this, [this] { PlaceLegGrids(); });
}

// Can be called at any time and as often as needed: it works from the table's present row and
// column places and touches only what differs.
void COcSpreadView::PlaceLegGrids()
{
    for (int i = 0; i < static_cast<int>(m_LegGrids.size()); ++i) {
        QTableWidget* legs = m_LegGrids[static_cast<std::size_t>(i)];
        const int row = 2 * i + 1;
        // After the list has shrunk, a left-over grid has no row in the table. It is treated like
        // a folded row, with height 0.
        const int h = row < m_pGrid->rowCount() ? m_pGrid->rowHeight(row) : 0;
        if (h <= 0 || i >= m_Model.Count()) {
            legs->hide();
            continue;
        }
        // The grid covers columns 1 to 12, leaving the node column and the P/L graph free. At the
        // default widths and not scrolled sideways, it starts at 17 and is 992 wide.
        const int left = m_pGrid->columnViewportPosition(1);
        const int right = m_pGrid->columnViewportPosition(13);
        const QRect place(left, m_pGrid->rowViewportPosition(row), std::max(0, right - left), h);
        // This runs before each paint of the viewport, so setting an unchanged geometry is
        // avoided.
        if (legs->geometry() != place)
            legs->setGeometry(place);
        if (!legs->isVisible())
            legs->show();
    }
}

void COcSpreadView::RefreshWhenPending()
{
    // Editors also close when no refresh was held back; the grids are then left as they are.
    if (m_bRefreshPending)
        Refresh();
}

int COcSpreadView::SpreadOfLegsGrid(const QTableWidget* legs) const
{
    // The search stops at the model's count, so a hidden grid beyond it gives -1 and its signals
    // lead nowhere.
    for (int i = 0; i < static_cast<int>(m_LegGrids.size()) && i < m_Model.Count(); ++i)
        if (m_LegGrids[static_cast<std::size_t>(i)] == legs)
            return i;
    return -1;
}

// An edit is taken by the spread's rules; the grid then shows the model again (the old value when
// the text was refused), once the editor has closed.
std::vector<spreads::Choice> COcSpreadView::SpreadChoicesAt(int column, bool& typed)
{
    typed = false;
    // The lists are fetched anew on each request, so the choices follow what the services permit
    // at that moment.
    m_Choices = m_Services.SpreadCellChoices();
    // Plain texts carry id 0. Qualifiers keep their own ids, which come back through the item's
    // user data in OnItemChanged().
    auto plain = [](const std::vector<std::string>& texts) {
        std::vector<spreads::Choice> out;
        for (const std::string& t : texts)
            out.push_back({0, t});
        return out;
    };
    switch (column) {
    case spreads::kColPrice:
        typed = true; // a number or a keyword with an offset
        return m_Choices.Prices;
    case spreads::kColQualifier: return m_Choices.Qualifiers;
    case spreads::kColDest: return plain(m_Choices.Dests);
    case spreads::kColAccount: return plain(m_Choices.Accounts);
    case spreads::kColTif: return plain(m_Choices.Tifs);
    default: return {};
    }
}

std::vector<spreads::Choice> COcSpreadView::LegChoicesAt(int spread, int leg, int column, bool& typed) const
{
    typed = false;
    // The spread can be -1, straight from SpreadOfLegsGrid(), so both indexes are checked before
    // the model is read.
    if (spread < 0 || spread >= m_Model.Count())
        return {};
    const COcSpread& s = m_Model.Spreads()[static_cast<std::size_t>(spread)];
    if (leg < 0 || leg >= static_cast<int>(s.Legs.size()))
        return {};
    const COcLeg& l = s.Legs[static_cast<std::size_t>(leg)];
    auto text = [this](int id, const char* english) { return spreads::Choice{id, m_Services.ResText(id, english)}; };
    switch (column) {
    case spreads::kLegColSide:
        // Selling short is offered for a stock leg, not for an option leg.
        if (l.Stock)
            return {text(kBuyText, "Buy"), text(kSellText, "Sell"), text(kShortText, "Short")};
        return {text(kBuyText, "Buy"), text(kSellText, "Sell")};
    case spreads::kLegColOpenClose:
        return {text(kOpenText, "Open"), text(kCloseText, "Close")};
    case spreads::kLegColCallPut:
        return {text(kCallText, "Call"), text(kPutText, "Put")};
    case spreads::kLegColExpiry:
    case spreads::kLegColStrike: {
        std::vector<spreads::Choice> out;
        for (const std::string& t : column == spreads::kLegColExpiry ? l.ExpiryChoices : l.StrikeChoices)
            out.push_back({0, t});
        return out;
    }
    default:
        return {};
    }
}

void COcSpreadView::OnItemChanged(QTableWidgetItem* item)
{
    // Lets through only changes on a spread's upper row that did not come from filling the grid;
    // without the first test a refresh would feed its own texts back as edits.
    if (m_bFilling || !item || item->row() % 2 != 0)
        return;
    // The qualifier is the one spread cell whose edit needs the id of the chosen entry as well as
    // its text.
    if (item->column() == spreads::kColQualifier)
        spreads::ApplyQualifierEdit(m_Model, item->row() / 2, item->text().toStdString(), item->data(Qt::UserRole).toInt());
    else
        spreads::ApplySpreadEdit(m_Model, item->row() / 2, item->column(), item->text().toStdString(), m_Services.ListSeparator());
    // Put off to the event loop because Refresh() replaces, and so deletes, the very item whose
    // change is being reported here.
    QTimer::singleShot(0, this, [this] { Refresh(); });
}

void COcSpreadView::OnLegItemChanged(QTableWidget* legs, QTableWidgetItem* item)
{
    if (m_bFilling || !item)
        return;
    const int spread = SpreadOfLegsGrid(legs), leg = item->row(), column = item->column();
    // legEdited goes out only when the rules took the edit and the column is one that resolves the
    // leg. It is posted with copies of the indexes, since the item may be gone by the time the
    // signal is sent.
    if (spreads::ApplyLegEdit(m_Model, spread, leg, column, item->text().toStdString(), item->data(Qt::UserRole).toInt()) &&
        spreads::LegColumnResolves(column))
        QTimer::singleShot(0, this, [this, spread, leg, column] { emit legEdited(spread, leg, column); });
    QTimer::singleShot(0, this, [this] { Refresh(); });
}

int COcSpreadView::FocusedSpread() const
{
    const int row = m_pGrid->currentRow();
    // The current cell may be on either row of the spread. -1 means that there is no current cell
    // or that it lies past the last spread.
    return row < 0 || row / 2 >= m_Model.Count() ? -1 : row / 2;
}

void COcSpreadView::FocusSpread(int spread)
{
    if (spread < 0 || spread >= m_Model.Count())
        return;
    m_pGrid->clearSelection();
    // Column 1 is made current, the cell SelectedSpreads() looks at, and the flags extend the
    // selection over the row.
    m_pGrid->setCurrentCell(2 * spread, 1, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void COcSpreadView::SelectFromLegs(int spread)
{
    if (spread < 0 || spread >= m_Model.Count())
        return;
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
    QItemSelectionModel* sel = m_pGrid->selectionModel();
    const QModelIndex index = m_pGrid->model()->index(2 * spread, 0);
    if (mods & Qt::ControlModifier) {
        // The anchor is left where it was, so a later Shift+click still counts from the last plain
        // click.
        sel->select(index, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        return;
    }
    if (mods & Qt::ShiftModifier) {
        // The anchor may be unset, or point past a list that has become shorter; the range then
        // starts and ends at the clicked spread.
        if (m_nAnchor < 0 || m_nAnchor >= m_Model.Count())
            m_nAnchor = spread;
        sel->clearSelection();
        // Works in both directions: with the anchor at 5, a Shift+click on spread 2 takes 2 to 5.
        // Spreads that are not shown or have no legs are passed over.
        for (int i = std::min(m_nAnchor, spread); i <= std::max(m_nAnchor, spread); ++i) {
            const COcSpread& s = m_Model.Spreads()[static_cast<std::size_t>(i)];
            if (s.Shown && s.HasLegs)
                sel->select(m_pGrid->model()->index(2 * i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        return;
    }
    m_nAnchor = spread;
    FocusSpread(spread);
}

void COcSpreadView::SelectAllSpreads()
{
    m_pGrid->clearSelection();
    for (int i = 0; i < m_Model.Count(); ++i) {
        const COcSpread& s = m_Model.Spreads()[static_cast<std::size_t>(i)];
        // The same test as for a Shift range, so a spread hidden by the symbol filter is not
        // selected unseen.
        if (s.Shown && s.HasLegs)
            m_pGrid->selectionModel()->select(m_pGrid->model()->index(2 * i, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void COcSpreadView::ResetColumnWidths(bool pnlShown)
{
    // Sets the defaults first and fits afterwards, as FitDefaultWidths() widens just the columns
    // that stand exactly at their default.
    for (int c = 0; c < 14; ++c)
        m_pGrid->setColumnWidth(c, c == 13 && !pnlShown ? 0 : kMainWidths[c]);
    FitDefaultWidths(m_pGrid, kMainWidths, 14);
    if (!m_LegGrids.empty()) {
        // Holds back the copying while the first grid's columns change one by one; the finished
        // widths then go to the other grids in one pass. Grids made later take them from the first
        // grid.
        m_bCopyingWidths = true;
        for (int c = 0; c < 8; ++c)
            m_LegGrids.front()->setColumnWidth(c, kLegWidths[c]);
        FitDefaultWidths(m_LegGrids.front(), kLegWidths, 8);
        m_bCopyingWidths = false;
        CopyLegWidths(m_LegGrids.front());
    }
    PlaceLegGrids();
}

void COcSpreadView::CopyLegWidths(const QTableWidget* from)
{
    if (!from)
        return;
    // The flag is cleared outright at the end, not put back to its earlier value, so a caller that
    // set it cannot count on it after this call.
    m_bCopyingWidths = true;
    for (QTableWidget* legs : m_LegGrids) {
        if (legs == from)
            continue;
        // The last column stretches over what is left, as in the grid copied from.
        for (int c = 0; c + 1 < from->columnCount() && c < legs->columnCount(); ++c)
            if (legs->columnWidth(c) != from->columnWidth(c))
                legs->setColumnWidth(c, from->columnWidth(c));
        legs->viewport()->update();
    }
    m_bCopyingWidths = false;
}

std::vector<int> COcSpreadView::GetSpreadColumns() const
{
    // Starts from the saved widths so that columns not read from the grid keep theirs: a hidden
    // P/L column is saved at its former width, not at 0. Any other column pulled down to 0 is
    // saved as 0.
    std::vector<int> widths = m_Settings.SpreadWidths;
    widths.resize(14, 60);
    for (int c = 0; c < 14; ++c)
        if (m_pGrid->columnWidth(c) > 0 || c != 13)
            widths[static_cast<std::size_t>(c)] = SavedWidth(m_pGrid, c, widths[static_cast<std::size_t>(c)], kMainWidths[c]);
    return widths;
}

std::vector<int> COcSpreadView::GetLegColumns() const
{
    // Without a legs grid there are no widths to read, and the empty result says so.
    if (m_LegGrids.empty())
        return {};
    std::vector<int> widths = m_Settings.LegWidths;
    // The ninth entry keeps its saved width, or 80 without one: that column stretches, so its
    // width on screen says nothing about the setting.
    widths.resize(9, 80);
    for (int c = 0; c < 8; ++c)
        widths[static_cast<std::size_t>(c)] = SavedWidth(m_LegGrids.front(), c, widths[static_cast<std::size_t>(c)], kLegWidths[c]);
    return widths;
}

void COcSpreadView::ShowPnlColumn(bool shown)
{
    m_pGrid->setColumnWidth(13, shown ? 120 : 0);
    PlaceLegGrids();
}

void COcSpreadView::ApplySymbolFilter(const std::string& chainSymbol)
{
    // Kept for the check box, whose handler applies the filter again without knowing the chain's
    // symbol.
    m_strChainSymbol = chainSymbol;
    m_Model.ApplySymbolFilter(chainSymbol, m_Settings.FilterBySym);
    Refresh();
}

void COcSpreadView::OnCellClicked(int row, int column)
{
    // A plain click on a spread's upper row sets the anchor, as a plain click on its legs does in
    // SelectFromLegs(), so a Shift range can start from either.
    if (row % 2 == 0 && !(QApplication::keyboardModifiers() & (Qt::ControlModifier | Qt::ShiftModifier)))
        m_nAnchor = row / 2; // the anchor of a later Shift+click
    const int spread = row / 2;
    // The node column opens and closes the legs from the upper row only: a click on row 4 toggles
    // spread 2, one on row 5 does nothing. The refresh then applies the new row heights and the
    // changed sign.
    if (column == 0 && row % 2 == 0 && spread < m_Model.Count()) {
        m_Model.ToggleLegs(spread);
        Refresh();
    }
}

} // namespace tvl::optchain
