// The book grids: columns by kind, 50 linked rows per grid, colours, and the redraw of every row or
// of the rows whose look changed.
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "FrontEnd/Zari/level2/ui/L2Cells.h"
#include "gui/grid/GridCtrl.h"
#include "gui/skin/Skin.h"
#include "platform/ui/CtrlId.h"

namespace tvl::level2 {
namespace {
// Header text id, alignment, least default width and the widest text a cell of the kind usually
// shows (the default width fits it in the grid's font, so prices and times are not cut off).
struct KindInfo {
    int headerId;
    unsigned format;
    int width;
    const char* widest;
    const CGridCellClass* (*cls)();
};
const KindInfo kKinds[CLevelTwoView::kKindCount] = {
    {0, DT_CENTER, 6, "", [] { return RUNTIME_CLASS(CL2Cell); }},
    {3505, DT_LEFT, 58, "WWWW", [] { return RUNTIME_CLASS(CL2MakerCell); }},
    {0, DT_CENTER, 12, "", [] { return RUNTIME_CLASS(CL2ImageCell); }},
    {2781, DT_RIGHT, 64, "8888.8888", [] { return RUNTIME_CLASS(CL2PriceCell); }},
    {2609, DT_RIGHT, 52, "888,888", [] { return RUNTIME_CLASS(CL2QtyCell); }},
    {2679, DT_RIGHT, 50, "88:88:88", [] { return RUNTIME_CLASS(CL2TimeCell); }},
    {5721, DT_LEFT, 80, "", [] { return RUNTIME_CLASS(CL2BrokerNameCell); }},
};

// The default width of a column: its least width, or its widest text and header with the cell's
// margins when they need more.
int DefaultWidth(const CGridCtrl* grid, const KindInfo& k, const std::string& header) {
    const QFontMetrics metrics(grid->GetGridFont());
    const int margins = 2 * grid->GetDefCellMargin() + 6;
    const int text = std::max(metrics.horizontalAdvance(QString::fromLatin1(k.widest)),
                              metrics.horizontalAdvance(QString::fromStdString(header)));
    return std::max(k.width, text > 0 ? text + margins : 0);
}
// Rows to draw again, joined while they follow one another: each row's cells in view, grown by the
// pixel a cell's redraw takes on each side, overlap the next row's, so a run of rows is the region
// its rows' rectangles make and costs the widget one update instead of one a row.
class CRowInvalidation {
public:
    explicit CRowInvalidation(CGridCtrl* grid) : grid_(grid) {}
    ~CRowInvalidation() { Flush(); }
    void Add(int row) {
        if (row != next_)
            Flush();
        next_ = row + 1;
        run_ |= grid_->GetRowVisibleRect(row);
    }
    void Flush() {
        if (!run_.isEmpty() && grid_->GetRedraw())
            grid_->viewport()->update(run_.adjusted(-1, -1, 1, 1));
        run_ = QRect();
        next_ = -1;
    }

private:
    CGridCtrl* grid_;
    QRect run_;
    int next_ = -1;
};
} // namespace

CLevelTwoView::CLevelTwoView(IL2BookHost& host, QWidget* parent)
    : QWidget(parent), host_(host), book_(settings_, host) {
    CBidAskRow::SetDefaultColors(GetSkinColor(kColorWindow), GetSkinColor(kColorWindowText));
    bidGrid_ = new CGridCtrl(0, 0, 1, 0, this);
    askGrid_ = new CGridCtrl(0, 0, 1, 0, this);
    bidGrid_->SetDlgCtrlID(1688);
    askGrid_->SetDlgCtrlID(1689);
    SetCtrlId(bidGrid_, 1688);
    SetCtrlId(askGrid_, 1689);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    lay->addWidget(bidGrid_);
    lay->addWidget(askGrid_);
    cells_.settings = &settings_;
    cells_.marketText = host_.LoadResString(2879);
    bidGrid_->viewport()->installEventFilter(this);
    askGrid_->viewport()->installEventFilter(this);
}

bool CLevelTwoView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && book_.MovedSinceFill() &&
        (watched == bidGrid_->viewport() || watched == askGrid_->viewport()))
        RedrawRows(false);
    return QWidget::eventFilter(watched, event);
}

CLevelTwoView::~CLevelTwoView() {
    // The grids' cells point into the links; unlink before the links go.
    for (auto* cells : {&bidLinks_, &askLinks_})
        for (auto& l : *cells)
            l.m_pRow = nullptr;
}

int CLevelTwoView::ColumnIndex(const std::vector<int>& kinds, int kind) {
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i] == kind)
            return static_cast<int>(i);
    return -1;
}

int CLevelTwoView::ColumnKindAt(const std::vector<int>& kinds, int col) {
    return col < 0 || static_cast<std::size_t>(col) >= kinds.size() ? -1 : kinds[static_cast<std::size_t>(col)];
}

void CLevelTwoView::SetUpGrid(CGridCtrl* grid, std::vector<int>& kinds, const std::array<CTvlColumn, 8>& cols) {
    grid->SetClientEdge(false);
    grid->SetFixedBkColor(GetSkinColor(kColorWindow));
    grid->SetFixedTextColor(GetSkinColor(kColorWindowText));
    grid->SetEditable(false);
    grid->SetRowResize(false);
    grid->SetColumnCount(0);
    grid->SetRowCount(1);
    kinds.clear();
    for (const CTvlColumn& c : cols)
        if (c.Id >= 0 && c.Id < kKindCount && c.Width > 0 && ColumnIndex(kinds, c.Id) < 0)
            kinds.push_back(c.Id);
    if (kinds.empty())
        kinds = {kMaker, kPrice, kSize, kTime};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const KindInfo& k = kKinds[kinds[i]];
        const std::string header = k.headerId ? host_.LoadResString(k.headerId) : std::string();
        grid->InsertColumn(header, k.format | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
        int width = DefaultWidth(grid, k, header);
        for (const CTvlColumn& c : cols)
            if (c.Id == kinds[i] && c.Width > 0 && c.Width != 50)
                width = c.Width;
        grid->SetColumnWidth(static_cast<int>(i), width);
    }
}

int CLevelTwoView::FittingWidth() const {
    int width = layout() ? layout()->spacing() : 0;
    for (const CGridCtrl* g : {bidGrid_, askGrid_}) {
        for (int c = 0; c < g->GetColumnCount(); ++c)
            width += g->GetColumnWidth(c);
        width += 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width();
    }
    return width;
}

QFont CLevelTwoView::GridFontOf(const tvl::settings::LogFont& lf, int logPixelsY) {
    QFont f(QString::fromStdString(lf.lfFaceName));
    if (lf.lfHeight != 0)
        f.setPointSizeF(std::max(1.0, std::abs(72.0 * lf.lfHeight / std::max(1, logPixelsY))));
    f.setBold(lf.lfWeight >= 700);
    f.setItalic(lf.lfItalic != 0);
    return f;
}

void CLevelTwoView::SetUpGrids() {
    // The window's font (or the sheet's choice) first: the default column widths measure with it.
    if (settings_.GridFontRead)
        for (CGridCtrl* g : {bidGrid_, askGrid_})
            g->SetGridFont(GridFontOf(settings_.GridFont, logicalDpiY()));
    SetUpGrid(bidGrid_, bidKinds_, settings_.BidCols);
    SetUpGrid(askGrid_, askKinds_, settings_.AskCols);
    for (CGridCtrl* g : {bidGrid_, askGrid_})
        g->SetFixedRowCount(settings_.ShowHeader ? 1 : 0);
    ApplyColors();
    RebuildGridRows();
}

void CLevelTwoView::AddGridRow(Side s) {
    CGridCtrl* grid = Grid(s);
    auto& links = s == Side::Bid ? bidLinks_ : askLinks_;
    const auto& kinds = s == Side::Bid ? bidKinds_ : askKinds_;
    const int row = grid->InsertRow({});
    links.emplace_back();
    for (std::size_t c = 0; c < kinds.size(); ++c) {
        const int col = static_cast<int>(c);
        grid->SetCellType(row, col, kKinds[kinds[c]].cls());
        grid->SetItemFormat(row, col, kKinds[kinds[c]].format | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
}

void CLevelTwoView::RebuildGridRows() {
    book_.ClearBook();
    for (Side s : {Side::Bid, Side::Ask}) {
        CGridCtrl* grid = Grid(s);
        auto& links = s == Side::Bid ? bidLinks_ : askLinks_;
        grid->SetRowCount(grid->GetFixedRowCount());
        links.clear();
        links.reserve(CL2BookSides::kGridRows);
        for (int i = 0; i < CL2BookSides::kGridRows; ++i)
            AddGridRow(s);
        // The links are in place for good now: give each cell its row's link and the view.
        const int first = grid->GetFixedRowCount();
        for (int r = 0; r < CL2BookSides::kGridRows; ++r)
            for (int c = 0; c < grid->GetColumnCount(); ++c)
                if (auto* cell = dynamic_cast<CL2Cell*>(grid->GetCell(first + r, c))) {
                    cell->m_pL2Row = &links[static_cast<std::size_t>(r)];
                    cell->m_pView = this;
                }
    }
}

void CLevelTwoView::ClearGridRowLinks() {
    for (auto* links : {&bidLinks_, &askLinks_})
        for (auto& l : *links)
            l.m_pRow = nullptr;
}

void CLevelTwoView::ApplyColors() {
    book_.ApplyTheme();
    cells_.ecnPair = book_.EcnPair();
    for (CGridCtrl* g : {bidGrid_, askGrid_}) {
        g->SetGridBkColor(GetSkinColor(kColorWindow));
        g->SetGridLines(settings_.GridLines ? GVL_BOTH : GVL_NONE);
        g->SetGridLineColor(settings_.GridColor);
        g->SetShowScrollBars(settings_.ShowScroll);
    }
}

void CLevelTwoView::FullRedraw() { RedrawRows(true); }

void CLevelTwoView::RedrawChangedRows() { RedrawRows(false); }

void CLevelTwoView::GridLook(Side s, GridShape& out) const {
    const CGridCtrl* g = Grid(s);
    const auto& kinds = s == Side::Bid ? bidKinds_ : askKinds_;
    out.font = g->GetGridFont();
    out.columns.clear();
    for (std::size_t c = 0; c < kinds.size(); ++c)
        out.columns.emplace_back(kinds[c], g->GetColumnWidth(static_cast<int>(c)));
    out.fixedRows = g->GetFixedRowCount();
    out.rows = g->GetRowCount();
}

void CLevelTwoView::RedrawRows(bool all) {
    book_.HideDuplicateExchangeRows();
    for (Side s : {Side::Bid, Side::Ask}) {
        auto& links = s == Side::Bid ? bidLinks_ : askLinks_;
        const auto& kinds = s == Side::Bid ? bidKinds_ : askKinds_;
        ShownLooks& shown = s == Side::Bid ? bidShown_ : askShown_;
        CGridCtrl* grid = Grid(s);
        book_.Fill(s, links);
        GridLook(s, gridScratch_);
        const bool whole = all || !(gridScratch_ == shown.grid) || shown.rows.size() != links.size();
        if (whole) {
            std::swap(shown.grid, gridScratch_);
            shown.rows.resize(links.size());
        }
        // A book change moves the rows below it: each row whose look differs from what it showed is
        // drawn again, the others keep their pixels.
        const int first = grid->GetFixedRowCount();
        CRowInvalidation changed(grid);
        for (std::size_t r = 0; r < links.size(); ++r) {
            scratch_.clear();
            AppendRowLook(scratch_, links[r].m_pRow, kinds, *this);
            if (!whole && scratch_ == shown.rows[r])
                continue;
            shown.rows[r].swap(scratch_);
            if (!whole)
                changed.Add(first + static_cast<int>(r));
        }
        changed.Flush();
        if (whole)
            grid->Refresh();
    }
}

} // namespace tvl::level2
