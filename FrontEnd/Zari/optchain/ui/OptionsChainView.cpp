// The chain view's widgets: the symbol bar and tabs, the two painted grids with their columns,
// colours and font, and the clicks that expand and collapse expiries.
#include "FrontEnd/Zari/optchain/ui/OptionsChainView.h"

#include "FrontEnd/Zari/optchain/OcChainLinks.h"
#include "FrontEnd/Zari/optchain/OcColumnMove.h"
#include "FrontEnd/Zari/optchain/ui/OcGrid.h"
#include "FrontEnd/Zari/optchain/ui/OcServices.h"
#include "FrontEnd/Zari/optchain/ui/OcSettingsPages.h"
#include "FrontEnd/Zari/optchain/ui/OcSymbolEntryKeys.h"
#include "FrontEnd/Zari/quoterow/ui/SwSettingsSheet.h"
#include "platform/ui/CtrlId.h"

#include "gui/controls/EditCombos.h"

#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tvl::optchain {

namespace {
// A column heading: the resource id of its text and the English wording handed to ResText along
// with it.
struct Heading {
    int res;
    const char* english;
};
// The position in this table is the column id, and the settings hold columns by id. Moving or
// inserting an entry would put wrong headings over existing columns. Put columns use the same
// entries, with kPutIdBase taken off first.
constexpr Heading kSideHeadings[kSideColumns] = {
    {2619, "Symbol"}, {2834, "Last"},   {2843, "Size"},     {2853, "BidSz"},  {7333, "Bid"},    {7334, "Ask"},
    {2854, "AskSz"},  {2840, "Volume"}, {6266, "OpenInt"},  {6267, "BEx"},    {6268, "AEx"},    {6269, "Pos"},
    {2796, "Delta"},  {6270, "Gamma"},  {6271, "Theta"},    {6272, "Vega"},   {6273, "Rho"},    {6274, "Theo"},
    {6275, "IV%"},    {6264, "Vol%"},   {6276, "PosDelta"}, {64750, "Close"}, {2835, "Change"}, {2838, "High"},
    {2839, "Low"},    {6279, "UVol%"},  {6277, "PosGamma"}, {6280, "Shares"}, {6281, "Mult"},   {6278, "PosTheta"},
};
// Indexed directly by the quote line's column id, so the order is as binding as in the table
// above.
constexpr Heading kL1Headings[kL1Columns] = {
    {2834, "Last"},     {2843, "Size"},     {2835, "Change"},   {7333, "Bid"},     {7334, "Ask"},      {2853, "BidSz"},
    {2854, "AskSz"},    {2838, "High"},     {2839, "Low"},      {2840, "Volume"},  {6269, "Pos"},      {3842, "Real P/L"},
    {6282, "Unreal P/L"}, {6283, "Total P/L"}, {6284, "Div 1"}, {6285, "Div 2"},   {6286, "Div 3"},    {6287, "Div 4"},
    {6280, "Shares"},   {6276, "PosDelta"}, {6277, "PosGamma"}, {6278, "PosTheta"},
};

int SideAlign(int id)
{
    // Put ids are brought down to the call range first, so both sides align alike. Id 0 (Symbol)
    // goes left, 9 and 10 (BEx and AEx) are centred, the rest go right.
    id %= kPutIdBase;
    return id == 0 ? int(Qt::AlignLeft) : id == 9 || id == 10 ? int(Qt::AlignHCenter) : int(Qt::AlignRight);
}
} // namespace

// Creates the widgets, then connects them, and calls BuildColumns last because that needs both
// grids and the recalculation button to exist. Filling the account box before its signal is
// connected keeps the setup from setting off position refreshes.
COptionsChainView::COptionsChainView(COcChainModel& model, COcSettings& settings, IOcServices& services, QWidget* parent)
    : QWidget(parent), m_Model(model), m_Settings(settings), m_Services(services)
{
    setObjectName("OptionsChainView");
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(1);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 0);
    // The symbol entry types as every symbol field does: letters come in upper case.
    m_pSymbol = new CSymbolCombo(this);
    m_pSymbol->setInsertPolicy(QComboBox::NoInsert);
    m_pSymbol->setMinimumWidth(100);
    SetCtrlId(m_pSymbol, IDC_SYMBOL);
    m_pAccount = new QComboBox(this);
    SetCtrlId(m_pAccount, IDC_ACCOUNT);
    // Every account, then the entry that shows all of them (its data marks it, whatever its text).
    for (const std::string& a : m_Services.Accounts())
        m_pAccount->addItem(QString::fromStdString(a));
    m_pAccount->addItem(QString::fromStdString(m_Services.ResText(6265, "All Accounts")), QStringLiteral("*all"));
    m_pAccount->setCurrentIndex(0);
    // The change signal is not connected yet, so the first account's filter is set by hand. A
    // count of 1 means there is only the "All Accounts" entry, and the model's filter is left as
    // it is.
    if (m_pAccount->count() > 1)
        m_Model.SetAccountFilter(m_pAccount->itemText(0).toStdString());
    m_pSpreadButton = new QToolButton(this);
    m_pSpreadButton->setText(QString::fromStdString(m_Services.ResText(62950, "Spreads")));
    SetCtrlId(m_pSpreadButton, IDC_SPREAD_PANE);
    // Recomputes the option values of the underlying at the current time.
    m_pRecalcButton = new QToolButton(this);
    m_pRecalcButton->setText(QString::fromStdString(m_Services.ResText(64501, "Recalc")));
    m_pRecalcButton->setToolTip(QString::fromStdString(m_Services.ResText(64502, "Recalculate the option values of the underlying")));
    SetCtrlId(m_pRecalcButton, IDC_RECALC);
    bar->addWidget(m_pSymbol);
    bar->addWidget(m_pAccount);
    bar->addWidget(m_pRecalcButton);
    lay->addLayout(bar);
    m_pTabs = new QTabBar(this);
    m_pTabs->setDrawBase(false);
    m_pTabs->setExpanding(false);
    SetCtrlId(m_pTabs, IDC_TABS);
    m_pL1 = new COcGrid(this);
    m_pL1->setObjectName("OcLevel1Grid");
    SetCtrlId(m_pL1, IDC_L1);
    // Two rows are the heading and the single quote line, and BuildColumns sizes the grid to just
    // that. This is why both scroll bars are off and the drawing callback ignores its row.
    m_pL1->rowCount = [] { return 2; };
    m_pL1->rowHeight = [this](int) { return m_nRowHeight; };
    m_pL1->drawCell = [this](QPainter& p, const QRect& r, int, int c) { DrawL1Cell(p, r, c); };
    m_pL1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pL1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The underlying's quote line stands beside the symbol, account and recalculation controls and
    // reaches to the right edge.
    bar->addWidget(m_pL1, 1);
    m_pChain = new COcGrid(this);
    m_pChain->setObjectName("OcChainGrid");
    SetCtrlId(m_pChain, IDC_CHAIN);
    m_pChain->rowCount = [this] { return m_Model.RowCount(); };
    // Rows of a collapsed expiry keep their place with height 0. Grid row numbers therefore stay
    // equal to the model's row indexes, which the drawing, click and drag code rely on.
    m_pChain->rowHeight = [this](int r) { return m_Model.Rows()[static_cast<std::size_t>(r)].Visible ? m_nRowHeight : 0; };
    m_pChain->drawCell = [this](QPainter& p, const QRect& r, int row, int c) { DrawChainCell(p, r, row, c); };
    lay->addWidget(m_pChain, 1);
    // The symbol tabs run along the bottom up to the spread pane's button in the bottom right corner.
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 3, 0, 0);
    bottom->addWidget(m_pTabs, 1);
    bottom->addWidget(m_pSpreadButton, 0, Qt::AlignBottom);
    lay->addLayout(bottom);

    connect(m_pSymbol->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { emit symbolChosen(m_pSymbol->currentText().trimmed()); });
    new COcSymbolEntryKeys(m_pSymbol, m_pSymbol->lineEdit(), [this] {
        const QString typed = m_pSymbol->currentText().trimmed();
        if (!typed.isEmpty())
            emit symbolChosen(typed);
    });
    connect(m_pSymbol, &QComboBox::activated, this, [this](int i) { emit symbolChosen(m_pSymbol->itemText(i)); });
    // Reacts to clicks and not to changes of the current tab. Clicking the tab already shown
    // chooses its symbol again, while the setCurrentIndex calls in AddSymbolTab emit nothing. A
    // click beside the tabs gives -1 and is ignored.
    connect(m_pTabs, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0)
            emit symbolChosen(m_pTabs->tabText(i));
    });
    connect(m_pAccount, &QComboBox::currentIndexChanged, this, [this](int i) {
        const bool all = m_pAccount->itemData(i).toString() == QStringLiteral("*all");
        // An empty filter stands for all accounts. The marker is looked for in the item data, so
        // an account whose name happens to read "All Accounts" still filters by name.
        m_Model.SetAccountFilter(all || i < 0 ? std::string() : m_pAccount->itemText(i).toStdString());
        // Positions held under the former account are dropped before the new ones are read, then
        // both grids are repainted because both have position columns.
        m_Model.ForgetPositions();
        m_Model.RefreshPositions();
        m_pChain->viewport()->update();
        RedrawLevel1();
    });
    connect(m_pSpreadButton, &QToolButton::clicked, this, [this] { emit toggleSpreadPane(); });
    connect(m_pRecalcButton, &QToolButton::clicked, this, [this] { emit commandRequested(IDC_RECALC); });
    connect(m_pChain, &COcGrid::cellClicked, this, &COptionsChainView::OnChainClicked);
    // The double-click action: 1 links the clicked price, 2 the symbol, 3 opens order entry.
    connect(m_pChain, &COcGrid::cellDoubleClicked, this, [this](int, int) {
        // Entry 0 only fills the place, so that settings 1 to 3 index the array directly. Any
        // other setting leaves the double click without effect.
        const unsigned ids[] = {0, 32904, 32853, 33181};
        if (m_Settings.DoubleClkAct >= 1 && m_Settings.DoubleClkAct <= 3)
            emit commandRequested(ids[m_Settings.DoubleClkAct]);
    });
    connect(m_pChain, &COcGrid::dragStarted, this, &COptionsChainView::StartDrag);
    connect(m_pChain, &COcGrid::columnMoved, this, [this](int from, int to) { OnColumnMoved(m_pChain, from, to); });
    connect(m_pL1, &COcGrid::columnMoved, this, [this](int from, int to) { OnColumnMoved(m_pL1, from, to); });
    setAcceptDrops(true);
    BuildColumns();
}

QString COptionsChainView::ColumnHeading(int id) const
{
    // The strike column has no entry in the side table, so it is answered before the lookup. For
    // other ids the remainder must lie inside the table, which BuildColumns ensures by filtering
    // ids first.
    if (id == kDescColumnId)
        return QString::fromStdString(m_Services.ResText(3918, "Strike"));
    const Heading& h = kSideHeadings[static_cast<std::size_t>(id % kPutIdBase)];
    return QString::fromStdString(m_Services.ResText(h.res, h.english));
}

// Rebuilds both grids from the settings: font, row height, columns, headings and cell painters.
// Run it after any change to those settings. The painter lists are filled in step with the column
// lists, because DrawChainCell and DrawL1Cell find their painter by grid column index.
void COptionsChainView::BuildColumns()
{
    // The widget's own font is used unless the settings hold a valid skin font. The row height
    // follows from whichever is chosen.
    m_ChainFont = font();
    if (m_Settings.SkinFont.Valid()) {
        m_ChainFont = QFont(QString::fromStdString(m_Settings.SkinFont.Face), m_Settings.SkinFont.Points);
        m_ChainFont.setBold(m_Settings.SkinFont.Bold != 0);
        m_ChainFont.setItalic(m_Settings.SkinFont.Italic != 0);
    }
    m_nRowHeight = QFontMetrics(m_ChainFont).height() + 4;
    std::vector<OcColumn> cols;
    std::vector<QString> heads;
    std::vector<int> aligns;
    m_ChainCells.clear();
    auto side = [&](const std::vector<OcColumn>& list, int lo) {
        for (const OcColumn& c : list) {
            // The range test also guards the heading table: an id that passes gives an index below
            // kSideColumns. For the call side lo is 0, for the put side kPutIdBase.
            if (c.Id < lo || c.Id >= lo + kSideColumns)
                continue; // an id of the other side makes no column
            cols.push_back(c);
            heads.push_back(ColumnHeading(c.Id));
            aligns.push_back(SideAlign(c.Id));
            m_ChainCells.push_back(std::make_unique<COcCpCell>(c.Id));
        }
    };
    side(m_Settings.CallCols, 0);
    // The strike column always goes in between the calls and the puts. A stored width below 1 is
    // replaced by 80, the same value DescWidth falls back to.
    cols.push_back({kDescColumnId, m_Settings.DescWidth < 1 ? 80 : m_Settings.DescWidth});
    heads.push_back(ColumnHeading(kDescColumnId));
    aligns.push_back(int(Qt::AlignLeft));
    m_ChainCells.push_back(std::make_unique<COcCpDescCell>());
    side(m_Settings.PutCols, kPutIdBase);
    // Integer arithmetic, rounded down: a row height of 20 gives a chain heading of 28, and the
    // quote line's heading below gets 25.
    m_pChain->SetHeadingHeight(m_nRowHeight * 144 / 100);
    m_pChain->SetColumns(cols, heads, aligns);

    std::vector<OcColumn> l1;
    std::vector<QString> l1Heads;
    m_L1Cells.clear();
    for (const OcColumn& c : m_Settings.L1Cols) {
        // Ids outside the heading table are dropped from the columns and the painters alike, which
        // keeps the two lists in step.
        if (c.Id < 0 || c.Id >= kL1Columns)
            continue;
        l1.push_back(c);
        const Heading& h = kL1Headings[static_cast<std::size_t>(c.Id)];
        l1Heads.push_back(QString::fromStdString(m_Services.ResText(h.res, h.english)));
        m_L1Cells.emplace_back(c.Id);
    }
    m_pL1->SetHeadingHeight(m_nRowHeight * 125 / 100);
    m_pL1->SetColumns(l1, l1Heads, std::vector<int>(l1.size(), int(Qt::AlignRight)));
    // Room for the heading, one quote line and the frame at top and bottom. With a heading of 25,
    // a row of 20 and a frame of 1 this makes 47.
    m_pL1->setFixedHeight(m_pL1->HeadingHeight() + m_nRowHeight + 2 * m_pL1->frameWidth());
    // The recalculation button is as tall as the quote line beside it.
    m_pRecalcButton->setFixedHeight(m_pL1->maximumHeight());
    ApplyColors();
}

void COptionsChainView::ApplyColors()
{
    // The heading colours are fixed; background, grid colour and grid lines come from the skin
    // settings and are the same for both grids.
    const Colour headBack = Rgb(48, 48, 48), headText = Rgb(230, 230, 230);
    m_pChain->SetColours(m_Settings.SkinSecondColor, m_Settings.SkinGridColor, m_Settings.SkinGridLines, headBack, headText);
    m_pL1->SetColours(m_Settings.SkinSecondColor, m_Settings.SkinGridColor, m_Settings.SkinGridLines, headBack, headText);
}

void COptionsChainView::Relayout() { m_pChain->Relayout(); }

void COptionsChainView::RedrawRows(const std::vector<int>& rows)
{
    for (int r : rows)
        m_pChain->RedrawRow(r);
}

void COptionsChainView::RedrawLevel1() { m_pL1->viewport()->update(); }

// Gathers what a cell painter needs. It is built anew for each cell drawn, so changed settings or
// number formats show at the next repaint without any further step.
OcDrawContext COptionsChainView::Context() const
{
    OcDrawContext c;
    c.Model = &m_Model;
    c.Format = m_Services.FormatOptions();
    c.Font = m_ChainFont;
    c.InvalidDate = m_Services.ResText(3535, "Invalid date");
    c.NoDividend = m_Services.ResText(3693, "n/a");
    c.Text = m_Settings.SkinTextColor;
    c.Back = m_Settings.SkinSecondColor;
    return c;
}

void COptionsChainView::DrawChainCell(QPainter& p, const QRect& r, int row, int column)
{
    // A column without a painter draws nothing, which also keeps the index below within the list.
    if (column < 0 || column >= static_cast<int>(m_ChainCells.size()))
        return;
    OcDrawContext c = Context();
    const COcCpCell& cell = *m_ChainCells[static_cast<std::size_t>(column)];
    // The cast holds because BuildColumns creates the painter with this id as a COcCpDescCell.
    // This branch comes before the header test since the strike column draws its own content on
    // expiry header rows too. It is also the only one told about the selected row.
    if (cell.ColumnId() == kDescColumnId) {
        c.Selected = row == m_nSelectedRow;
        static_cast<const COcCpDescCell&>(cell).Draw(p, r, row, c);
        return;
    }
    // On an expiry header row the call and put cells are filled with the header colour and no
    // option is drawn.
    if (m_Model.Rows()[static_cast<std::size_t>(row)].Header) {
        p.fillRect(r, ToQColor(m_Settings.SkinDescBack));
        return;
    }
    cell.Draw(p, r, row, c);
}

void COptionsChainView::DrawL1Cell(QPainter& p, const QRect& r, int column)
{
    if (column < 0 || column >= static_cast<int>(m_L1Cells.size()))
        return;
    OcDrawContext c = Context();
    // Context supplies the chain's skin font; the quote line is drawn in the widget's own font
    // instead.
    c.Font = font();
    m_L1Cells[static_cast<std::size_t>(column)].Draw(p, r, c);
}

// Starts a copy drag with the text of the option under the mouse. Row 0, expiry headers, the
// strike column and an option that gives no text start nothing. The column id tells the side:
// below kPutIdBase is the call, otherwise the put.
void COptionsChainView::StartDrag(int row, int column)
{
    if (row < 1 || row >= m_Model.RowCount())
        return;
    const COcChainRow& r = m_Model.Rows()[static_cast<std::size_t>(row)];
    const int id = GetChainColumnId(column);
    if (r.Header || id < 0 || id == kDescColumnId)
        return;
    const std::string text = BuildDragText(id < kPutIdBase ? r.Call : r.Put);
    if (text.empty())
        return;
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    // The drag takes over the mime data, and Qt disposes of the drag object once it ends, so
    // neither is deleted here. exec() does not return until the drop or the cancel.
    auto* drag = new QDrag(m_pChain);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

void COptionsChainView::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void COptionsChainView::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasText()) {
        // Forces a copy whatever the source proposed, so that the source is not led to remove its
        // data after a move.
        e->setDropAction(Qt::CopyAction);
        e->accept();
    }
}

void COptionsChainView::mousePressEvent(QMouseEvent* e)
{
    // The right button arms m_Drag, whose Move and Release are fed by the two handlers below. The
    // press still goes on to QWidget.
    if (e->button() == Qt::RightButton)
        m_Drag.Press(this, e->globalPosition().toPoint());
    QWidget::mousePressEvent(e);
}

void COptionsChainView::mouseMoveEvent(QMouseEvent* e)
{
    // While m_Drag reports the move as its own, the base class does not see it.
    if (!m_Drag.Move(e->globalPosition().toPoint()))
        QWidget::mouseMoveEvent(e);
}

void COptionsChainView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        m_Drag.Release(e->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(e);
}

void COptionsChainView::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText())
        return;
    std::string first, second;
    // The dropped text may carry two further parts besides the symbol; they travel with the signal
    // and stay empty if DroppedSymbol does not set them.
    const std::string symbol = DroppedSymbol(e->mimeData()->text().toStdString(), &first, &second);
    e->setDropAction(Qt::CopyAction);
    // A text drop is accepted even if no symbol is found in it; in that case no signal follows.
    e->accept();
    if (!symbol.empty())
        emit symbolDropped(QString::fromStdString(symbol), QString::fromStdString(first), QString::fromStdString(second));
}

// Gives the option at the selected cell, taken from the call or put side by column id. The result
// is null with no valid selection, on an expiry header, or in the strike column, so callers must
// test it. The pointer comes from the model's row and is not the caller's to free.
const COcRow* COptionsChainView::GetFocusedOption() const
{
    if (m_nSelectedRow < 1 || m_nSelectedRow >= m_Model.RowCount())
        return nullptr;
    const COcChainRow& r = m_Model.Rows()[static_cast<std::size_t>(m_nSelectedRow)];
    const int id = GetChainColumnId(m_nSelectedColumn);
    if (r.Header || id < 0 || id == kDescColumnId)
        return nullptr;
    return id < kPutIdBase ? r.Call : r.Put;
}

void COptionsChainView::OnChainClicked(int row, int column)
{
    if (row < 1)
        return;
    // The selection is stored before the toggle, so that handlers of layoutChanged already see the
    // new row and column.
    m_nSelectedRow = row;
    m_nSelectedColumn = column;
    const COcChainRow& r = m_Model.Rows()[static_cast<std::size_t>(row)];
    if (r.Header && GetChainColumnId(column) == kDescColumnId) {
        m_Model.ToggleExpiry(row);
        // Expanding or collapsing changes row heights between 0 and full, so the grid has to be
        // laid out again before the signal and the repaint.
        Relayout();
        emit layoutChanged();
    }
    // The whole viewport is repainted because the row that lost the selection changes as well as
    // the one that gained it.
    m_pChain->viewport()->update();
}

void COptionsChainView::OnColumnMoved(COcGrid* grid, int from, int to)
{
    // Works on copies read back from the grids, widths included, so that rebuilding from the
    // settings does not return to older widths. If the move is refused, the copies are dropped and
    // the settings stay as they were.
    std::vector<OcColumn> calls = GetCallColumns(), puts = GetPutColumns(), l1 = GetL1Columns();
    // A chain move is given the strike column's position, since that divides the call columns from
    // the put columns in the grid's numbering.
    const bool moved = grid == m_pL1 ? MoveColumnEntry(l1, from, to)
                                     : MoveChainColumn(calls, puts, m_pChain->ColumnIndex(kDescColumnId), from, to);
    if (!moved)
        return;
    // The strike width must be read from the grid before BuildColumns replaces the columns with
    // those from the settings.
    m_Settings.DescWidth = DescWidth();
    m_Settings.CallCols = std::move(calls);
    m_Settings.PutCols = std::move(puts);
    m_Settings.L1Cols = std::move(l1);
    BuildColumns();
    Relayout();
}

std::vector<OcColumn> COptionsChainView::GetCallColumns() const
{
    std::vector<OcColumn> out;
    for (const OcColumn& c : m_pChain->Columns())
        if (c.Id < kDescColumnId)
            out.push_back(c);
    return out;
}

std::vector<OcColumn> COptionsChainView::GetPutColumns() const
{
    std::vector<OcColumn> out;
    for (const OcColumn& c : m_pChain->Columns())
        if (c.Id >= kPutIdBase)
            out.push_back(c);
    return out;
}

std::vector<OcColumn> COptionsChainView::GetL1Columns() const { return m_pL1->Columns(); }

int COptionsChainView::DescWidth() const
{
    const int i = m_pChain->ColumnIndex(kDescColumnId);
    return i < 0 ? 80 : m_pChain->Columns()[static_cast<std::size_t>(i)].Width;
}

// Turns a grid position into a column id, or -1 when the position is out of range. StartDrag and
// GetFocusedOption test for a negative id for this reason.
int COptionsChainView::GetChainColumnId(int index) const
{
    const auto& cols = m_pChain->Columns();
    return index < 0 || index >= static_cast<int>(cols.size()) ? -1 : cols[static_cast<std::size_t>(index)].Id;
}

int COptionsChainView::GetChainColumnIndex(int id) const { return m_pChain->ColumnIndex(id); }

// Selects the symbol's tab, adding it first if there is none. True means the tab is there and
// current; false means the list is full, the user has been warned and nothing was added.
bool COptionsChainView::AddSymbolTab(const std::string& symbol)
{
    for (int i = 0; i < m_pTabs->count(); ++i)
        if (m_pTabs->tabText(i).toStdString() == symbol) {
            m_pTabs->setCurrentIndex(i);
            return true;
        }
    // A scratch settings object measures how long the stored symbol list would become with the new
    // entry. Testing it first means the real list never has to be rolled back.
    COcSettings probe;
    probe.SymbolTabs = m_Settings.SymbolTabs;
    probe.SymbolTabs.push_back(symbol);
    if (probe.SymbolListText().size() > kSymbolListWriteLimit) {
        m_Services.Warn(m_Services.ResText(6257, "Options Chain"),
                        m_Services.ResText(62951, "The symbol tabs are full: remove a tab before adding another."));
        return false;
    }
    m_Settings.SymbolTabs.push_back(symbol);
    int at = m_pTabs->count();
    // Finds the first tab whose text is not less than the symbol: with tabs A and C, adding B
    // stops at 1 and inserts between them. The comparison is by character code and counts on the
    // tabs already being in order. Without sorting the tab goes to the end.
    if (m_Settings.SortTabs)
        for (at = 0; at < m_pTabs->count() && m_pTabs->tabText(at).toStdString() < symbol; ++at) {
        }
    m_pTabs->insertTab(at, QString::fromStdString(symbol));
    m_pTabs->setCurrentIndex(at);
    return true;
}

void COptionsChainView::LoadSymbolTabs()
{
    // Removing index 0 until none is left avoids any shifting of indexes. The view emits no
    // symbolChosen for this, as it listens only to tab clicks.
    while (m_pTabs->count())
        m_pTabs->removeTab(0);
    for (const std::string& s : m_Settings.SymbolTabs)
        m_pTabs->addTab(QString::fromStdString(s));
}

bool COptionsChainView::OnSettings()
{
    tvl::quotelists::CSwSettingsSheet sheet(m_Services.ResText(6257, "Options Chain Settings"), this);
    auto* general = new COcGeneralPg(m_Settings, *this, m_Services);
    auto* misc = new COcMiscPg(m_Settings, m_Services);
    sheet.AddPage(general);
    sheet.AddPage(misc);
    // The pages are stored only after the sheet is accepted; a cancelled sheet returns false
    // without a rebuild.
    if (!m_Services.RunSheet(sheet))
        return false;
    // The pages are read while the sheet still exists, and both go into the settings before
    // BuildColumns reads them.
    general->Store(m_Settings);
    misc->Store(m_Settings);
    BuildColumns();
    return true;
}

} // namespace tvl::optchain
