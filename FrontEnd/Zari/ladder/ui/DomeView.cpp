// The ladder view: grids over the model, message entry points, quote strip, position bar.
// Handlers change the model and raise the redraw flags; the frame's tick repaints.
#include "FrontEnd/Zari/ladder/ui/DomeView.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

#include "FrontEnd/Zari/ladder/ui/DomeCells.h"
#include "FrontEnd/Zari/ladder/ui/DomeFeed.h"
#include "FrontEnd/Zari/ladder/ui/DomeSound.h"
#include "gui/controls/SteadyBoxLayout.h"
#include "gui/grid/GridCtrl.h"
#include "gui/skin/Skin.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/ValueText.h"
#include "platform/ui/CtrlId.h"

namespace tvl::ladder {
namespace {
// Keeps either one price ladder or a pair of bid and ask grids in step with two models, ladder_
// and book_. Messages are filtered by symbol, change the models and raise flags; replies also
// rebuild rows and scroll at once. Book cells hold no data of their own: they point at lines in
// bidLines_ and askLines_, whose m_pRow borrows a row of the book, so those pointers must be
// cleared whenever the book is emptied. The layout chosen at construction decides which grids
// exist, which is why many methods start with a null or layout test.
constexpr int kSideLines = CDomeBook::kGridLines;
// Ladder cells by column kind.
const CGridCellClass* LadderCellClass(int kind) {
    // Kinds without a case, including the -1 that LadderKindAt() gives for a column out of range,
    // get the quantity cell.
    switch (kind) {
    case kPrice: return RUNTIME_CLASS(CDomePriceCell);
    case kOwnOrders: return RUNTIME_CLASS(CDomeMineCell);
    default: return RUNTIME_CLASS(CDomeQtyCell);
    }
}
// Gives a cell what it draws from. Each cast tests for one class, so a cell takes only the parts
// it has, and a null cell falls through all three. It has to follow each SetCellType() call. The
// row pointer refers into a line vector, so that vector must not be reallocated without binding
// again.
void Bind(CGridCellBase* cell, CDomeView* view, CL2Row* row, bool bid) {
    if (auto* c = dynamic_cast<CDomeCell*>(cell)) {
        c->m_pView = view;
        c->m_pRow = row;
    }
    if (auto* t = dynamic_cast<CDomeTotalCell*>(cell))
        t->m_bBidSide = bid;
    if (auto* m = dynamic_cast<CDomeMineCell*>(cell))
        m->m_pView = view;
}
} // namespace

// The level travels in AuxInt6, the same field OnQuote() reads from a depth quote.
int DomeDepthLevel(const CQuoteItem& item) { return item.AuxInt6; }

// services is kept by reference and must outlive the view. cells_ receives the addresses of the
// models and colours before a grid is set up, and ladderColumns_ is filled first because
// SetUpLadderGrid() builds the grid from it.
CDomeView::CDomeView(IDomeServices& services, bool ladderLayout, QWidget* parent)
    : QWidget(parent), services_(services), ladderLayout_(ladderLayout) {
    colours_.Derive();
    cells_.ladder = &ladder_;
    cells_.book = &book_;
    cells_.colours = &colours_;
    cells_.skinText = GetSkinColor(kColorWindowText);
    cells_.priceHeading = services_.LoadResString(2781);
    ladder_.managerMode = services_.ManagerMode();
    ladderColumns_ = DefaultLadderColumns();
    ApplyTheme(kDefaultTheme, DefaultSchemes());

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(1);
    strip_w_ = new QWidget(this);
    // The strip's figures change at every tick but seldom their sizes: its row is laid out again,
    // and the window's layouts above it, only when a size did change.
    auto* sl = new CSteadyHBoxLayout(strip_w_);
    sl->setContentsMargins(2, 1, 2, 1);
    // Shown bid size, bid, last, ask, ask size from left to right, each boxed in its text's colour
    // as a plain boxed label; a press on the last, bid or ask takes that price into the price entry.
    stripFigures_ = new CFigureStrip({.shared = true, .padX = 1, .padY = 1, .spacing = sl->spacing(), .boxed = true},
                                     strip_w_);
    for (int i : {kStripBidSize, kStripBid, kStripLast, kStripAsk, kStripAskSize})
        stripFigures_->AddCell(StripFigureId(i), 0, Rgb(45, 45, 45), Rgb(230, 230, 230),
                               i == kStripLast || i == kStripBid || i == kStripAsk);
    // The two size figures are added as not pressable, so an id that is neither last nor bid can
    // be taken for the ask. Without a quote the press only moves the focus to the price entry.
    connect(stripFigures_, &CFigureStrip::cellPressed, this, [this](int id) {
        if (const DomeQuote* q = ladder_.Quote()) {
            const double v = id == StripFigureId(kStripLast) ? q->last
                                                             : (id == StripFigureId(kStripBid) ? q->bid : q->ask);
            priceEntry_->setEditText(QString::fromStdString(DoubleToF(v, ladder_.Decimals())));
        }
        priceEntry_->setFocus();
    });
    sl->addWidget(stripFigures_);
    lay->addWidget(strip_w_);

    // The grids stand in a row of the view's own layout.
    auto* gl = new QHBoxLayout;
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(2);
    if (ladderLayout_) {
        ladderGrid_ = new CGridCtrl(0, 0, 1, 0, this);
        ladderGrid_->SetDlgCtrlID(1190);
        SetCtrlId(ladderGrid_, 1190);
        gl->addWidget(ladderGrid_);
        SetUpLadderGrid();
    } else {
        bidGrid_ = new CGridCtrl(0, 0, 1, 0, this);
        askGrid_ = new CGridCtrl(0, 0, 1, 0, this);
        bidGrid_->SetDlgCtrlID(1688);
        askGrid_->SetDlgCtrlID(1689);
        SetCtrlId(bidGrid_, 1688);
        SetCtrlId(askGrid_, 1689);
        gl->addWidget(bidGrid_);
        gl->addWidget(askGrid_);
        SetUpBookGrid(bidGrid_);
        SetUpBookGrid(askGrid_);
        bidGrid_->viewport()->installEventFilter(this);
        askGrid_->viewport()->installEventFilter(this);
        // Both lists scroll together: the ask grid leads.
        connect(askGrid_, &CGridCtrl::PostedToOwner, this, [this](unsigned message, qint64, qint64) {
            if (message == WM_VSCROLL)
                bidGrid_->SetScrollPos32(SB_VERT, askGrid_->GetScrollPos32(SB_VERT));
        });
        ResetSideGrids(true);
    }
    lay->addLayout(gl, 1);
    BuildBar();
    lay->addWidget(bar_);
    lay->addWidget(posBarW_);
    BuildHotkeyButtons();
    lay->addItem(hkPlace_);
    UpdatePositionBar(nullptr);
    ResetQuoteStrip();
    setAcceptDrops(true);
}

// The lines only borrow rows of the book, so they let go of them before the members are destroyed.
CDomeView::~CDomeView() {
    for (auto* lines : {&bidLines_, &askLines_})
        for (CL2Row& l : *lines)
            l.m_pRow = nullptr;
}

// Columns outside the list give -1, which matches no kind, so callers may compare the result
// without testing the index first.
int CDomeView::LadderKindAt(int col) const {
    return col >= 0 && col < static_cast<int>(ladderColumns_.size()) ? ladderColumns_[static_cast<std::size_t>(col)].kind
                                                                     : -1;
}

void CDomeView::SetUpLadderGrid() {
    CGridCtrl* g = ladderGrid_;
    g->SetClientEdge(false);
    g->SetEditable(false);
    g->SetRowResize(false);
    g->SetGridBkColor(colours_.gridBack1);
    g->SetTextBkColor(colours_.gridBack1);
    g->SetTextColor(colours_.gridText);
    g->SetGridLineColor(colours_.gridLines);
    g->SetFixedBkColor(colours_.gridBack1);
    g->SetFixedTextColor(colours_.gridText);
    g->SetColumnDrag(true);
    g->SetHeaderSort(false);
    // A left click: the grid reports the press cell; the release point gives the hit cell.
    g->viewport()->installEventFilter(this);
    g->viewport()->setMouseTracking(true);
    g->SetNotifyHandler([this](NMHDR* n) -> LRESULT {
        if (n != nullptr && n->code == NM_CLICK) {
            // The notification header is the start of a larger NM_GRIDVIEW record for the click
            // codes, so this cast is valid only after the code has been tested.
            const auto* c = reinterpret_cast<NM_GRIDVIEW*>(n);
            // eventFilter() stored the release point before the grid saw that event. A press on
            // row 5 released over row 8 therefore hands both rows to OnLadderClick().
            const CCellID hit = ladderGrid_->GetCellFromPt(lastRelease_);
            OnLadderClick(c->iRow, c->iColumn, hit.row, hit.col);
        } else if (n != nullptr && n->code == NM_RCLICK) {
            const auto* c = reinterpret_cast<NM_GRIDVIEW*>(n);
            ShowPriceMenu(c->iRow, c->iColumn);
        }
        return 0;
    });
    // A dragged column: the old index in the low word, the new one in the high word.
    connect(g, &CGridCtrl::PostedToOwner, this, [this](unsigned message, qint64, qint64 lParam) {
        // Each index takes 16 bits: an lParam of 0x00020005 means that column 5 was dragged to
        // position 2.
        if (message == WM_GRID_COLUMNMOVED)
            OnLadderColumnMoved(static_cast<int>(lParam & 0xFFFF), static_cast<int>((lParam >> 16) & 0xFFFF));
    });
    ApplyLadderColumns(ladderColumns_);
}

// Rebuilds the grid from nothing and ends with a centred ladder, so it also discards the scroll
// position. ladderColumns_ is replaced first, because the cell setup later asks LadderKindAt() for
// the kind of each column.
void CDomeView::ApplyLadderColumns(const std::vector<DomeColumn>& columns) {
    if (ladderGrid_ == nullptr)
        return;
    ladderColumns_ = columns;
    CGridCtrl* g = ladderGrid_;
    g->DeleteAllItems();
    g->SetColumnCount(0);
    g->SetRowCount(1);
    g->SetFixedRowCount(1);
    // Only the heading row is left, so SyncLadderRows() must give a class and a binding to all the
    // price rows again.
    syncedRows_ = 1;
    for (const DomeColumn& c : ladderColumns_) {
        const int col = g->InsertColumn(services_.LoadResString(kLadderHeadingIds[static_cast<std::size_t>(c.kind)]),
                                        DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        g->SetColumnWidth(col, c.width);
    }
    // The heading of the price column is a live cell too, bound to the view but to no book row,
    // since it belongs to neither side.
    const int priceCol = LadderColumn(kPrice);
    if (priceCol >= 0) {
        g->SetCellType(0, priceCol, RUNTIME_CLASS(CDomePriceCell));
        Bind(g->GetCell(0, priceCol), this, nullptr, false);
    }
    ShowHeaders(showHeader);
    const int price = ColumnOfKind(ladderColumns_, kPrice);
    // Automatic fitting is inferred from the width alone: exactly the default means fit, any other
    // value is kept. Emptying fittedPriceText_ below makes FitPriceColumn() measure again even
    // when the price text is unchanged.
    autoPriceWidth_ = price >= 0 && ladderColumns_[static_cast<std::size_t>(price)].width == kLadderDefaultWidths[kPrice];
    fittedPriceText_.clear();
    fittedPriceWidth_ = kLadderDefaultWidths[kPrice];
    FitPriceColumn();
    // New columns show a ladder built again around the last price, as the centre command builds it.
    CentreLadder();
}

// Widths are read from the grid, where a drag may have changed them, and kinds from
// ladderColumns_. The book layout gives an empty list.
std::vector<DomeColumn> CDomeView::CurrentLadderColumns() const {
    std::vector<DomeColumn> cols;
    if (ladderGrid_ == nullptr)
        return cols;
    for (int c = 0; c < ladderGrid_->GetColumnCount(); ++c) {
        int width = ladderGrid_->GetColumnWidth(c);
        // A width the fitting gave is the contract's, not the trader's: it goes on as the default,
        // so the next window fits its own contract again.
        if (LadderKindAt(c) == kPrice && autoPriceWidth_ && width == fittedPriceWidth_)
            width = kLadderDefaultWidths[kPrice];
        cols.push_back({LadderKindAt(c), width});
    }
    return cols;
}

// The list is taken while ladderColumns_ still has the old order; MoveColumn() reorders it and the
// grid is rebuilt from the result. In the book layout the list is empty, so the range test ends
// the call.
void CDomeView::OnLadderColumnMoved(int from, int to) {
    std::vector<DomeColumn> cols = CurrentLadderColumns();
    if (from < 0 || from >= static_cast<int>(cols.size()))
        return;
    MoveColumn(cols, from, to);
    ApplyLadderColumns(cols);
}

// The heading is hidden by a height of 0 and not removed, so data rows start at index 1 either
// way. With data rows 20 pixels high the shown heading gets 1.44 * 20 = 28.8, cut to 28.
void CDomeView::ShowHeaders(bool on) {
    showHeader = on;
    for (CGridCtrl* g : {ladderGrid_, bidGrid_, askGrid_}) {
        if (g == nullptr)
            continue;
        const int base = g->GetRowCount() > 1 ? g->GetRowHeight(1) : g->GetDefCellHeight();
        g->SetRowHeight(0, on ? static_cast<int>(1.44 * base) : 0);
    }
}

// Matches the grid's row count to the model's and sets up only rows not yet prepared. syncedRows_
// counts the prepared ones, heading included: with 40 prepared and 45 wanted, rows 40-44 are done.
// If the model shrinks to 30, the count drops to 30 too, so rows added later are set up afresh.
void CDomeView::SyncLadderRows() {
    if (ladderGrid_ == nullptr)
        return;
    CGridCtrl* g = ladderGrid_;
    const int want = ladder_.RowCount();
    if (g->GetRowCount() != want)
        g->SetRowCount(want);
    if (syncedRows_ > want)
        syncedRows_ = want;
    const int cols = g->GetColumnCount();
    for (int r = syncedRows_; r < want; ++r)
        for (int c = 0; c < cols; ++c) {
            g->SetCellType(r, c, LadderCellClass(LadderKindAt(c)));
            Bind(g->GetCell(r, c), this, nullptr, false);
            if (LadderKindAt(c) == kLastSize)
                g->SetItemFormat(r, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        }
    syncedRows_ = want;
}

// A row cut off at the bottom is not counted: 410 pixels at 20 a row give 20. The division covers
// the whole viewport, heading included; a row height of 0 gives 0.
int CDomeView::VisibleRows() const {
    if (ladderGrid_ == nullptr)
        return 0;
    const int h = ladderGrid_->GetRowCount() > 1 ? ladderGrid_->GetRowHeight(1) : ladderGrid_->GetDefCellHeight();
    return h > 0 ? ladderGrid_->viewport()->height() / h : 0;
}

// Needs the ladder grid, so callers test ladderLayout_ first. A top below 1 names no price row and
// leaves the scroll position alone.
void CDomeView::ScrollToTop(int top) {
    SyncLadderRows();
    if (top < 1 || ladderGrid_->GetRowCount() < 2)
        return;
    // Goes to the last row first because EnsureVisible() scrolls no further than needed: coming
    // from below, the second call stops with top as the first row. Coming from above, it would
    // stop with top at the lower edge.
    ladderGrid_->EnsureVisible(ladderGrid_->GetRowCount() - 1, 0);
    ladderGrid_->EnsureVisible(top, 0);
}

// The model picks the row to stand at the top from the number of visible rows, and ScrollToTop()
// brings the grid's rows up to date before it scrolls there. CentreLadder() takes the same path
// with the model's other centring.
void CDomeView::Recentre() {
    if (!ladderLayout_)
        return;
    ScrollToTop(ladder_.Recentre(VisibleRows()));
    RepaintLadder();
}

void CDomeView::CentreLadder() {
    if (!ladderLayout_)
        return;
    ScrollToTop(ladder_.CentreLadder(VisibleRows()));
    RepaintLadder();
}

// Adds rows to fill the window without scrolling; resizeEvent() calls it so that a taller window
// does not show empty space below the prices.
void CDomeView::FillVisibleRows() {
    if (!ladderLayout_)
        return;
    ladder_.FillVisibleRows(VisibleRows(), showHeader);
    SyncLadderRows();
}

// The ladder grows on demand: once the first price row is at the top, the model is asked for one
// more price above it. If it adds none, the view simply stays at row 1.
void CDomeView::ScrollLadderUp() {
    if (!ladderLayout_ || ladder_.PriceRowCount() == 0)
        return;
    const CCellID first = ladderGrid_->GetTopleftNonFixedCell();
    if (first.row <= 1) {
        if (ladder_.AddRowAbove() > 0)
            SyncLadderRows();
        ladderGrid_->EnsureVisible(1, 0);
    } else {
        ladderGrid_->EnsureVisible(first.row - 1, 0);
    }
    RepaintLadder();
}

void CDomeView::ScrollLadderDown() {
    if (!ladderLayout_ || ladder_.PriceRowCount() == 0)
        return;
    const CCellRange vis = ladderGrid_->GetVisibleNonFixedCellRange();
    const int last = ladder_.RowCount() - 1;
    // The last row is already in view, so the model is asked for another price below. last was
    // taken before that, which is why RowCount() is read again for the scroll.
    if (vis.GetMaxRow() >= last) {
        if (ladder_.AddRowBelow() > 0)
            SyncLadderRows();
        ladderGrid_->EnsureVisible(ladder_.RowCount() - 1, 0);
    } else {
        ladderGrid_->EnsureVisible(vis.GetMaxRow() + 1, 0);
    }
    const CCellID first = ladderGrid_->GetTopleftNonFixedCell();
    ladderGrid_->EnsureVisible(first.row + 1, 0);
    RepaintLadder();
}

void CDomeView::FitPriceColumn() {
    const int col = LadderColumn(kPrice);
    if (ladderGrid_ == nullptr || col < 0)
        return;
    // A width the trader set (the settings or a drag) is kept; the default one fits the contract.
    if (!autoPriceWidth_ || ladderGrid_->GetColumnWidth(col) <= 0)
        return;
    const DomeQuote* q = ladder_.Quote();
    // Without a quote the width is worked out for a price of 0, so the column has a usable width
    // before the first reply.
    const double highest = q != nullptr ? std::max({q->last, q->bid, q->ask}) : 0.0;
    const std::string text =
        WidestPriceText(highest, ladder_.Decimals(), cells_.lastSzDisplay == 1, q != nullptr ? q->lastSize : 0);
    // RepaintLadder() comes through here each time, so the measuring and the width change are
    // skipped while the widest text stays the same.
    if (text == fittedPriceText_)
        return;
    fittedPriceText_ = text;
    QFont bold = ladderGrid_->font();
    bold.setBold(true);
    // The cell's text margins on both sides and the grid line.
    const int needed = QFontMetrics(bold).horizontalAdvance(QString::fromStdString(text)) + 12;
    // The default width is the lower limit: a text of 60 pixels needs 60 + 12 = 72, and the larger
    // of 72 and the default is taken. The result is also kept for CurrentLadderColumns(), which
    // tells a fitted width from one the trader set by it.
    fittedPriceWidth_ = std::max(kLadderDefaultWidths[kPrice], needed);
    ladderGrid_->SetColumnWidth(col, fittedPriceWidth_);
}

void CDomeView::RepaintLadder() {
    if (ladderGrid_ == nullptr)
        return;
    CGridCtrl* g = ladderGrid_;
    // Noted before the fitting and the row sync, so that the test below can see whether either of
    // them changed the grid's shape.
    const int rows = g->GetRowCount(), priceWidth = fittedPriceWidth_;
    FitPriceColumn();
    SyncLadderRows();
    // After a change of rows or width, cells stand elsewhere than when last drawn, so comparing
    // them one by one would leave old pixels behind; the whole viewport is drawn instead. The same
    // goes while the grid's redraw is switched off.
    if (!g->GetRedraw() || g->GetRowCount() != rows || fittedPriceWidth_ != priceWidth) {
        g->viewport()->update();  // the cells; the grid's frame and bars draw themselves
        return;
    }
    // A tick moves a few rows of the ladder: each shown row with a cell that would show other
    // than it was last drawn with is drawn again, the others keep their pixels.
    // Only shown cells are drawn, so only they keep the look they were drawn with.
    const CCellRange shown = g->GetVisibleNonFixedCellRange();
    // Fixed columns count as shown at any scroll position, and columns of width 0 never do.
    auto shownColumn = [&](int c) {
        return g->GetColumnWidth(c) > 0 && (c < g->GetFixedColumnCount() || (c >= shown.GetMinCol() && c <= shown.GetMaxCol()));
    };
    const int cols = g->GetColumnCount();
    auto redrawIfChanged = [&](int r) {
        // One changed cell is enough, since the whole row is redrawn, so the search stops at the
        // first.
        for (int c = 0; c < cols; ++c)
            if (const CGridCellBase* cell = g->GetCell(r, c);
                cell != nullptr && shownColumn(c) && LadderCellChanged(cell, *this, r, c)) {
                const QRect all = g->GetRowVisibleRect(r);
                // The area is widened by a pixel on each side so that the edges shared with the
                // neighbouring rows are drawn again as well.
                if (!all.isEmpty())
                    g->viewport()->update(all.adjusted(-1, -1, 1, 1));
                return;
            }
    };
    for (int r = 0; r < g->GetFixedRowCount() && r < g->GetRowCount(); ++r)
        redrawIfChanged(r);
    // Starts below the fixed rows, which the loop above has dealt with, so the heading is not
    // tested twice.
    for (int r = std::max(shown.GetMinRow(), g->GetFixedRowCount()); r >= 0 && r <= shown.GetMaxRow(); ++r)
        redrawIfChanged(r);
}

void CDomeView::SetUpBookGrid(CGridCtrl* g) {
    g->SetClientEdge(false);
    g->SetEditable(false);
    g->SetRowResize(false);
    g->SetGridBkColor(GetSkinColor(kColorWindow));
    g->SetGridLineColor(colours_.gridLines);
    g->SetFixedBkColor(colours_.gridBack1);
    g->SetFixedTextColor(colours_.gridText);
    g->SetHeaderSort(false);
}

// Replaces all lines of one side; a count of 0 or less means kSideLines. assign() may move the
// vector, so the cells of all rows are bound again here, and no other code may resize it. Grid row
// r shows lines[r - 1], as row 0 is the heading. The new lines are empty until book_.Fill() gives
// them rows.
void CDomeView::AddSideGridLines(CGridCtrl* g, std::vector<CL2Row>& lines, bool bid, int count) {
    const int n = count > 0 ? count : kSideLines;
    lines.assign(static_cast<std::size_t>(n), CL2Row{});
    g->SetRowCount(1 + n);
    for (int r = 1; r <= n; ++r) {
        CL2Row* line = &lines[static_cast<std::size_t>(r - 1)];
        // In the book grids the column index is the column kind, so entry c of this list is the
        // class for column c.
        const CGridCellClass* cls[kBookKinds] = {RUNTIME_CLASS(CDomePriceCell), RUNTIME_CLASS(CDomeQtyCell),
                                                  RUNTIME_CLASS(CDomeTotalCell), RUNTIME_CLASS(CDomeCell),
                                                  RUNTIME_CLASS(CDomeCell)};
        for (int c = 0; c < kBookKinds && c < g->GetColumnCount(); ++c) {
            g->SetCellType(r, c, cls[c]);
            Bind(g->GetCell(r, c), this, line, bid);
            if (c >= kBrokerCode)
                g->SetItemFormat(r, c, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        }
    }
}

// Leaves both grids with a heading row only, so AddSideGridLines() has to follow before a price
// can be shown.
void CDomeView::ApplyBookColumns() {
    for (CGridCtrl* g : {bidGrid_, askGrid_}) {
        if (g == nullptr)
            continue;
        g->DeleteAllItems();
        g->SetColumnCount(0);
        g->SetRowCount(1);
        g->SetFixedRowCount(1);
        for (int k = 0; k < kBookKinds; ++k) {
            const unsigned fmt = (k >= kBrokerCode ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE;
            const int col = g->InsertColumn(services_.LoadResString(kBookHeadingIds[static_cast<std::size_t>(k)]), fmt);
            g->SetColumnWidth(col, (g == bidGrid_ ? bidWidths_ : askWidths_)[static_cast<std::size_t>(k)]);
        }
    }
}

// The order counts: the lines let go of their rows before the book is emptied, the columns exist
// before the lines because the cell setup runs over the present columns, and autosizing comes last
// as it measures the finished grids.
void CDomeView::ResetSideGrids(bool clearBook) {
    if (bidGrid_ == nullptr)
        return;
    for (auto* lines : {&bidLines_, &askLines_})
        for (CL2Row& l : *lines)
            l.m_pRow = nullptr;
    if (clearBook)
        book_.Clear();
    ApplyBookColumns();
    AddSideGridLines(bidGrid_, bidLines_, true);
    AddSideGridLines(askGrid_, askLines_, false);
    ShowHeaders(showHeader);
    AutosizeBookColumns(false);
}

// Refills both sides from the book, or from its aggregation when that is on for a Brazilian
// symbol. The number of lines only grows here: with 30 lines present and 12 rows in the book, 30
// lines stay and the spare ones are empty.
void CDomeView::RefreshSideGrids() {
    if (bidGrid_ == nullptr)
        return;
    const bool agg = brazil_ && aggregate_;
    const bool full = services_.FullBrazil();
    std::array<std::size_t, 2> wants{};  // bid, ask
    for (bool bid : {true, false}) {
        const std::size_t rows = agg ? book_.Aggregate(bid).size() : book_.Side(bid).size();
        wants[bid ? 0 : 1] = std::max(SideGridLines(brazil_, full, rows), (bid ? bidLines_ : askLines_).size());
    }
    // With scroll bars the two lists scroll as one, so the shorter takes empty lines up to the longer.
    if (showScroll)
        wants[0] = wants[1] = std::max(wants[0], wants[1]);
    for (bool bid : {true, false}) {
        std::vector<CL2Row>& lines = bid ? bidLines_ : askLines_;
        const std::size_t want = wants[bid ? 0 : 1];
        // A grid is rebuilt only when it has too few lines; otherwise the bound cells are kept and
        // just refilled. Redraw is off meanwhile so that half-built rows are not painted.
        if (want > lines.size()) {
            CGridCtrl* g = bid ? bidGrid_ : askGrid_;
            g->SetRedraw(false);
            AddSideGridLines(g, lines, bid, static_cast<int>(want));
            g->SetRedraw(true);
        }
        // Has to come after the growth above, which replaces the lines with empty ones.
        book_.Fill(bid, lines, agg);
    }
    bidGrid_->viewport()->update();
    askGrid_->viewport()->update();
}

// Starts from the heading widths, widens them by the text of each row in view, adds padding, and
// lets AutosizeBookWidths() fit the result to the viewport and the broker columns in use. force
// runs it even while autosizeCols is off.
void CDomeView::AutosizeBookColumns(bool force) {
    if (bidGrid_ == nullptr || (!autosizeCols && !force))
        return;
    for (bool bid : {true, false}) {
        CGridCtrl* g = bid ? bidGrid_ : askGrid_;
        const QFontMetrics fm(g->GetGridFont());
        const int pad = 2 * fm.horizontalAdvance(QStringLiteral("  "));
        std::array<int, kBookKinds> widest{};
        for (int k = 0; k < kBookKinds; ++k)
            widest[static_cast<std::size_t>(k)] =
                fm.horizontalAdvance(QString::fromStdString(services_.LoadResString(kBookHeadingIds[static_cast<std::size_t>(k)])));
        // The rows the grid's lines show: the side's list, or its aggregation while that is on.
        const std::vector<CL2Row>& lines = bid ? bidLines_ : askLines_;
        const int rowH = g->GetRowCount() > 1 ? g->GetRowHeight(1) : g->GetDefCellHeight();
        // Only lines that fit the viewport are measured, plus one for a partly shown row: 410 / 20
        // + 1 = 21. The max() keeps a row height of 0 from dividing by zero.
        const std::size_t n = std::min<std::size_t>(lines.size(), static_cast<std::size_t>(g->viewport()->height() / std::max(1, rowH) + 1));
        for (std::size_t i = 0; i < n; ++i) {
            if (lines[i].m_pRow == nullptr)
                continue;
            for (int k = 0; k < kBookKinds; ++k) {
                const auto look = BookCellLook(cells_, lines[i].m_pRow, k, bid);
                const int w = fm.horizontalAdvance(QString::fromStdString(look->text));
                widest[static_cast<std::size_t>(k)] = std::max(widest[static_cast<std::size_t>(k)], w);
            }
        }
        for (int& w : widest)
            w += pad;
        const auto widths = AutosizeBookWidths(widest, g->viewport()->width(), brokerCode, brokerName);
        for (int k = 0; k < kBookKinds && k < g->GetColumnCount(); ++k)
            g->SetColumnWidth(k, widths[static_cast<std::size_t>(k)]);
        g->viewport()->update();
    }
}

// The constructor calls this before the grids exist; the null test then leaves only the book's
// level colours to be set. Nothing is repainted for the new level colours here.
void CDomeView::ApplyTheme(int theme, const DomeSchemes& schemes) {
    const LevelColours lc = ThemeColours(theme, schemes);
    book_.levelBack = lc.back;
    book_.levelText = lc.text;
    for (CGridCtrl* g : {bidGrid_, askGrid_})
        if (g != nullptr)
            g->SetGridBkColor(GetSkinColor(kColorWindow));
}

// Drags from the symbol box and then FilterPointer() may consume the event; what follows only
// looks at it and lets it go on to the grid, which still needs the press and release for its own
// click handling.
bool CDomeView::eventFilter(QObject* watched, QEvent* e) {
    if (symbolBox_ != nullptr && watched == symbolBox_->lineEdit() && FilterSymbolDrag(e))
        return true;
    if (FilterPointer(watched, e))
        return true;
    // Recorded before the grid handles the release, because its click notification reads this
    // point.
    if (ladderGrid_ != nullptr && watched == ladderGrid_->viewport() && e->type() == QEvent::MouseButtonRelease)
        lastRelease_ = static_cast<QMouseEvent*>(e)->position().toPoint();
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // Book layout: a press on a side grid's line takes its price.
        for (CGridCtrl* g : {bidGrid_, askGrid_})
            if (g != nullptr && watched == g->viewport()) {
                const CCellID hit = g->GetCellFromPt(static_cast<QMouseEvent*>(e)->position().toPoint());
                const auto& lines = g == bidGrid_ ? bidLines_ : askLines_;
                // The heading, the space below the lines and lines without a book row give no
                // price, so the price entry keeps its text.
                if (hit.row > 0 && hit.row <= static_cast<int>(lines.size()) && lines[static_cast<std::size_t>(hit.row - 1)].m_pRow != nullptr) {
                    const int d = ladder_.Decimals();
                    const CBidAskRow* r = lines[static_cast<std::size_t>(hit.row - 1)].m_pRow;
                    priceEntry_->setEditText(QString::fromStdString(DoubleToF(FromPriceInt(r->m_nPrice, d), d)));
                    priceEntry_->setFocus();
                }
            }
    }
    return QWidget::eventFilter(watched, e);
}

void CDomeView::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    FillVisibleRows();
    AutosizeBookColumns(false);
}

// ---- messages ---------------------------------------------------------------------------------

void CDomeView::SetSymbol(const std::string& symbol, bool brazil) {
    // Only the message filter and the symbol box change here; prices and rows of the previous
    // symbol stay until ResetForSymbol() clears them.
    symbol_ = symbol;
    brazil_ = brazil;
    ColourSymbolBox();  // the box's text may now be the window's symbol
}

// Empties both models and lets the lines go before anything is redrawn, so no cell draws from a
// row that the book has dropped.
void CDomeView::ResetForSymbol() {
    strip_.prevBidSize = strip_.prevAskSize = 0;
    ladder_.ClearQuote();
    ladder_.ClearLevels();
    ladder_.ClearRows();
    // The window holds the open orders of its own symbol only.
    ladder_.ForgetOwnOrders();
    book_.Clear();
    for (auto* lines : {&bidLines_, &askLines_})
        for (CL2Row& l : *lines)
            l.m_pRow = nullptr;
    RepaintLadder();
    RefreshSideGrids();
}

void IDomeServices::PlayTradeSound(const std::string& file) { PlayTradeWav(file); }

// For a Brazilian symbol the ladder's levels are not taken from depth quotes but replaced, side by
// side, with the first 20 aggregated prices of the book. Other symbols keep the levels set by
// SetLevel() and only have them mapped to rows.
void CDomeView::MapLevels() {
    if (brazil_)
        for (bool bid : {true, false}) {
            const auto& agg = book_.Aggregate(bid);
            std::vector<DomeLevel> levels;
            for (std::size_t i = 0; i < agg.size() && i < 20; ++i)
                levels.push_back(DomeLevel{agg[i]->m_nPrice, agg[i]->m_nSize, 0});
            ladder_.ReplaceLevels(bid, levels);
        }
    ladder_.MapLevelsToRows();
}

// Drops quotes for other symbols and from switched-off book sources, while source 127 passes
// without that test. Type '2' changes one depth level of both models and returns; other types
// update the level-one record field by field.
void CDomeView::OnQuote(const CQuoteMsg& q) {
    if (q.Sym != symbol_)
        return;
    if (q.SourceNo() != 127 && !services_.IsBookSourceEnabled(q.SourceNo()))
        return;
    if (q.QuoteType == '2') {
        const int level = q.AuxInt6;
        const bool bid = (q.PriceFlags & CQuoteMsg::kBid) != 0, ask = (q.PriceFlags & CQuoteMsg::kAsk) != 0;
        if (!ladder_.showBook)
            return;
        if (ladderLayout_) {
            // Called for both sides even when a flag is off, so the model also learns that the
            // level has no price on that side.
            ladder_.SetLevel(true, level, bid, q.BidPrice, q.BidSize);
            ladder_.SetLevel(false, level, ask, q.AskPrice, q.AskSize);
        }
        const int d = ladder_.Decimals();
        book_.OnDepthLevel(true, level, bid, ToPriceInt(q.BidPrice, d), q.BidSize, q.UpdateTime);
        book_.OnDepthLevel(false, level, ask, ToPriceInt(q.AskPrice, d), q.AskSize, q.UpdateTime);
        ladder_.flags.book = true;
        return;
    }
    // A level-one change: the window's copy of the quote record takes it where it stands (a copy of
    // the record and back, its name with it, for every quote would cost more than the change).
    if (ladder_.Quote() == nullptr)
        ladder_.SetQuote(DomeQuote{});
    DomeQuote& cur = *ladder_.MutableQuote();
    // A price counts above 0 and a size from 0 up; other values mean no change. A message with
    // BidPrice 0 and BidSize 300 thus updates the size and keeps the bid. A last marked as a close
    // does not overwrite the last trade.
    if (q.LastPrice > 0 && !q.LastIsClose()) {
        cur.last = q.LastPrice;
        if (q.LastSize >= 0)
            cur.lastSize = q.LastSize;
        cur.lastTick = q.LastTick;
    }
    if (q.BidPrice > 0) {
        cur.bid = q.BidPrice;
        cur.bidTick = q.BidTick;
    }
    if (q.BidSize >= 0)
        cur.bidSize = q.BidSize;
    if (q.AskPrice > 0) {
        cur.ask = q.AskPrice;
        cur.askTick = q.AskTick;
    }
    if (q.AskSize >= 0)
        cur.askSize = q.AskSize;
    if (q.OpenPrice > 0)
        cur.open = q.OpenPrice;
    if (q.CumVolume >= 0)
        cur.volume = q.CumVolume;
    ladder_.flags.quote = true;
    ladder_.flags.book = true;  // the last-trade row moves with the last
}

// Unlike a live depth quote, an item here passes on only the sides it has, as OnQuoteReply() has
// emptied the book beforehand.
void CDomeView::AddLevelsFromItem(const CQuoteItem& item) {
    const int level = DomeDepthLevel(item);
    const bool bid = item.HasPriceFlag(1), ask = item.HasPriceFlag(2);
    if (ladderLayout_) {
        if (bid)
            ladder_.SetLevel(true, level, true, item.BidPrice, item.BidSize);
        if (ask)
            ladder_.SetLevel(false, level, true, item.AskPrice, item.AskSize);
    }
    const int d = ladder_.Decimals();
    if (bid)
        book_.OnDepthLevel(true, level, true, ToPriceInt(item.BidPrice, d), item.BidSize, item.UpdateTime);
    if (ask)
        book_.OnDepthLevel(false, level, true, ToPriceInt(item.AskPrice, d), item.AskSize, item.UpdateTime);
}

// Handles two kinds of reply. A level-one reply replaces the quote record and returns true if it
// is for this symbol; a depth reply refills the levels and the book and returns false in all
// cases. While partial is set, the mapping, redrawing and FinishReply() wait for the reply that
// completes the set.
bool CDomeView::OnQuoteReply(CQuoteRplyMsg& reply, bool partial) {
    CQuoteItem* first = reply.GetFirstQuoteItem();
    const bool depth = reply.Level == 2 || (first != nullptr && first->QuoteType == '2');
    if (!depth) {
        if (reply.RqstId == -3)
            return false;
        if (first != nullptr && first->Sym == symbol_) {
            // Starts from an empty record, so nothing of the earlier quote survives. Missing
            // values become 0: a LastPrice or LastSize of -1 is stored as 0.
            DomeQuote q;
            q.last = first->LastPrice > 0 ? first->LastPrice : 0;
            q.close = first->ClosePrice > 0 ? first->ClosePrice : 0;
            q.bid = first->BidPrice > 0 ? first->BidPrice : 0;
            q.ask = first->AskPrice > 0 ? first->AskPrice : 0;
            q.open = first->OpenPrice > 0 ? first->OpenPrice : 0;
            q.lastSize = std::max(0, first->LastSize);
            q.bidSize = std::max(0, first->BidSize);
            q.askSize = std::max(0, first->AskSize);
            q.lastTick = first->LastTick;
            q.bidTick = first->BidTick;
            q.askTick = first->AskTick;
            q.volume = std::max(0, first->CumVolume);
            q.name = first->CompanyName;
            q.listingExch = first->ListingExch.empty() ? 0 : first->ListingExch[0];
            ladder_.SetQuote(q);
            // What the trader may see of this market: its trades, its book; 127 needs no permission.
            ladder_.showLast = ladder_.showBook = true;
            // Both permissions are granted first and then narrowed by the service. This comes
            // before the strip is updated, and showBook also decides whether later depth replies
            // and updates are taken in.
            if (first->QuoteEntitlement0 != 127)
                services_.QuotePermissions(first->QuoteEntitlement0, ladder_.showLast, ladder_.showBook);
            if (ladderLayout_) {
                ladder_.AddLastPriceRow();
                Recentre();
            }
            UpdateQuoteStrip();
            SetSymbolBoxText(symbol_);
            RunPendingHotkey(false);
        }
        return first != nullptr && first->Sym == symbol_;
    }
    if (first == nullptr || first->Sym != symbol_)
        return false;
    // Cleared before the items are read, as the reply brings a full set; levels it no longer names
    // would otherwise stay on the ladder.
    if (ladderLayout_)
        ladder_.ClearLevels();
    ResetOrClearBookForReply();
    if (ladder_.showBook)
        for (CQuoteItem* it = first; it != nullptr; it = reply.GetNextQuoteItem())
            AddLevelsFromItem(*it);
    if (ladderLayout_) {
        ladder_.LoadOwnOrders();
        if (!partial) {
            MapLevels();
            Recentre();
        }
    } else if (!partial) {
        RefreshSideGrids();
        AutosizeBookColumns(false);
    }
    // A quote without a bid or ask takes the best of the book: the ladder's best level, the book
    // layout's first row of the side.
    if (DomeQuote* q = ladder_.MutableQuote())
        for (bool bid : {true, false}) {
            double& price = bid ? q->bid : q->ask;
            // Only a missing side is filled in, so a real level-one price is never replaced by a
            // book price.
            if (price > 0)
                continue;
            std::optional<PriceInt> best;
            if (ladderLayout_) {
                if (const auto& levels = ladder_.Levels(bid); !levels.empty())
                    best = levels.begin()->second.price;
            } else if (const auto& rows = book_.Side(bid); !rows.empty() && rows.front() != nullptr) {
                best = rows.front()->m_nPrice;
            }
            if (best)
                price = FromPriceInt(*best, ladder_.Decimals());
        }
    if (!partial)
        FinishReply();
    ladder_.flags.book = true;
    return false;
}

// Turns the message into a book entry and leaves the change to book_; the flag set at the end
// brings it to the screen at a later tick.
void CDomeView::OnBookUpdate(const CBookUpdateMsg& m) {
    if (m.Sym != symbol_)
        return;
    if (m.SourceNo() != 127 && !services_.IsBookSourceEnabled(m.SourceNo()))
        return;
    DomeBookEntry e;
    e.action = m.Action;
    e.side = m.Side;
    e.position = m.ExtraNo;
    // A negative price is passed as exactly -1 and not converted, so it stays recognisable as no
    // price whatever the number of decimals.
    e.price = m.Price >= 0 ? ToPriceInt(m.Price, ladder_.Decimals()) : -1;
    e.size = m.Size;
    e.bookKind = m.KeyNo;
    e.time = m.Time;
    e.maker = m.MarketMakerId;
    e.brokerName = services_.BrokerName(symbol_, e.maker);
    // The book is given the entry first, whatever its action; only an 'X' that it answers with
    // true also rebuilds the side grids.
    if (book_.OnBookUpdate(e) && e.action == 'X')
        ResetSideGrids(true);
    ladder_.flags.book = true;
}

// Looks up the names again for rows already in the book, which took theirs when they arrived.
void CDomeView::RefreshBrokerNames() {
    book_.RefreshBrokerNames([this](const std::string& code) { return services_.BrokerName(symbol_, code); });
    ladder_.flags.book = true;
}

void CDomeView::OnBookReply(CBookRplyMsg& reply) {
    if (reply.Sym != symbol_)
        return;
    if (reply.SourceNo() != 127 && !services_.IsBookSourceEnabled(reply.SourceNo()))
        return;
    // The old book goes even when showBook is off, so no rows remain of a market the trader may
    // not see.
    ResetOrClearBookForReply();
    if (ladder_.showBook)
        for (CBookItem* it = reply.GetFirstBookItem(); it != nullptr; it = reply.GetNextBookItem()) {
            DomeBookEntry e;
            e.side = it->Side;
            e.price = it->Price >= 0 ? ToPriceInt(it->Price, ladder_.Decimals()) : -1;
            e.size = it->Size;
            // Rows without a maker of their own take the origin of the whole reply, and the broker
            // name is then looked up from that.
            e.maker = it->MarketMakerId.empty() ? reply.Origin : it->MarketMakerId;
            e.brokerName = services_.BrokerName(symbol_, e.maker);
            e.time = it->Time;
            e.bookKind = 4;
            book_.AddReplyRow(e);
        }
    if (ladderLayout_) {
        ladder_.LoadOwnOrders();
        MapLevels();
        Recentre();
    } else {
        RefreshSideGrids();
        AutosizeBookColumns(false);
    }
    FinishReply();
    ladder_.flags.book = true;
}

// Empties the book in one of two ways before a reply is read. Either the side grids are rebuilt at
// their starting size, which BookReplyResetsGrids() decides from the layout, the market and the
// present line counts, or the lines stay and only lose their rows.
void CDomeView::ResetOrClearBookForReply() {
    if (BookReplyResetsGrids(ladderLayout_, brazil_, services_.FullBrazil(), bidLines_.size(), askLines_.size())) {
        ResetSideGrids(true);
        return;
    }
    book_.Clear();
    for (auto* lines : {&bidLines_, &askLines_})
        for (CL2Row& l : *lines)
            l.m_pRow = nullptr;
}

// Runs once a reply is complete. A hotkey that was waiting for the data goes first, and when it
// has run, the order bar is left as it is.
void CDomeView::FinishReply() {
    if (RunPendingHotkey(true))
        return;
    // SymAcctChg keeps a bar that was filled; one never filled (no time in force yet: a window
    // opened on a symbol, or on none) takes its defaults still, else no click could be sent.
    if (symAcctChg && tif_->currentIndex() >= 0)
        emit accountChanged(account_->currentText());
    else
        PrefillBar(true);
}

} // namespace tvl::ladder
