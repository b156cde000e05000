// The prepared-order list's view: the grid and entry bar over the list's rules, the send and the
// cancel of the last send.
#include "FrontEnd/Zari/desk/loe/ui/LoeView.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeFrame.h"
#include "FrontEnd/Zari/desk/loe/ui/LoeSettingsDlg.h"
#include "FrontEnd/Zari/dialogs/SmallDlgs.h"
#include "gui/controls/EditCombos.h"
#include "gui/controls/FixedCombos.h"
#include "gui/controls/Notify.h"
#include "gui/controls/PriceEdit.h"
#include "gui/controls/PriceSpinCombo.h"
#include "gui/controls/QtyEdit.h"
#include "gui/format/NumberFormat.h"
#include "gui/grid/GridCellTypes.h"
#include "gui/grid/GridCtrl.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace tvl::loe;

namespace {

// Keeps three copies of the prepared orders in step: the entry bar, the rows in m_list and the
// grid. An edit in the bar first pulls ticks and selection from the grid into the rows
// (ReadSelection), then calls a rule of m_list, then draws the rows again (Refresh); m_filling
// stops the window's own writes to the bar from taking that path. SendCheckedRows turns ticked
// rows into orders, AddSentOrder collects their ids in m_sent, and CancelSentOrders queues those
// for a timer that sends one cancel per tick. LoadSettings(true) fills m_state, which SetContents
// reads when it is called with an empty side.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

constexpr COLORREF kOddRow = RGB(255, 255, 255), kEvenRow = RGB(240, 240, 240), kFixedPrice = RGB(255, 255, 128);

// Texts the rows store and the section keeps cannot hold these.
const QRegularExpression kNoSeparators(QStringLiteral("[^|~,]*"));

// Shows text if the list holds exactly that text. Otherwise an editable box shows it as typed,
// while a fixed list ends with nothing selected, so that its currentText() is empty and its index
// is -1. Callers rely on the -1 to choose a fallback.
void SelectText(QComboBox* box, const std::string& text)
{
    const int i = box->findText(Q(text));
    if (i >= 0)
        box->setCurrentIndex(i);
    else if (box->isEditable())
        box->setEditText(Q(text));
    else
        box->setCurrentIndex(-1);
}

} // namespace

// The look-ups are copied into m_list before BuildControls, which reads the texts from
// m_list.Prices. Because they are copies, a later change in m_services has to be copied again, as
// LoadSettings does.
CLoeView::CLoeView(CLoeFrame& frame, std::shared_ptr<CLoeServices> services, QWidget* parent)
    : QWidget(parent), m_frame(frame), m_services(std::move(services))
{
    m_list.Prices = m_services->Prices;
    m_list.Defaults = m_services->Defaults;
    m_list.Lookups = m_services->Lookups;
    BuildControls();
    m_cancelTimer = new QTimer(this);
    // One cancel goes out per 20 ms tick, so 50 orders take about a second.
    m_cancelTimer->setInterval(20);
    connect(m_cancelTimer, &QTimer::timeout, this, &CLoeView::CancelNext);
}

// Creates the widgets, fills the lists, makes the connections and only then applies the columns,
// because ApplyColumns ends in a Refresh that needs the finished grid. The same Fill methods run
// again later to renew the lists.
void CLoeView::BuildControls()
{
    const CLoeTexts& t = m_list.Prices.Texts;
    auto text = [this](unsigned id) { return Q(m_services->Text ? m_services->Text(id) : std::string()); };
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(3);
    m_grid = new CGridCtrl(0, 0, 1, 0, this);
    m_grid->SetDlgCtrlID(1843);
    SetCtrlId(m_grid, 1843);
    m_grid->SetEditable(false);
    m_grid->SetRowResize(false);
    m_grid->SetGridBkColor(RGB(255, 255, 255));
    lay->addWidget(m_grid, 1);

    auto* bar = new QGridLayout;
    bar->setSpacing(2);
    lay->addLayout(bar);
    m_side = new CBuySellCombo(this);
    static_cast<CBuySellCombo*>(m_side)->Fill(true);
    SetCtrlId(m_side, 1153);
    m_qty = new CQtyEdit(this);
    SetCtrlId(m_qty, 1154);
    m_qty->SetMinAmt(0);
    m_qtySpin = MakeUpDown(1155, [this](int dir) { m_qty->IncrementQty(dir, 100, 100); });
    m_priceSpin = new CPriceSpinCombo(this);
    SetCtrlId(m_priceSpin, 1178);
    m_price = m_priceSpin->GetCombo();
    m_price->setInsertPolicy(QComboBox::NoInsert);
    // The validator acts on what is typed; text set by the program does not pass through it.
    m_price->lineEdit()->setValidator(new QRegularExpressionValidator(kNoSeparators, m_price));
    m_type = new CTypeCombo(this);
    SetCtrlId(m_type, 1221);
    m_aux = new CPriceEdit(this);
    SetCtrlId(m_aux, 1209);
    m_aux->SetMinPrice(0);
    m_auxSpin = MakeUpDown(1157, [this](int dir) { m_aux->IncrementPrice(dir, true, false, true); });
    m_tif = new CTifCombo(this);
    SetCtrlId(m_tif, 1217);
    m_dest = new QComboBox(this);
    SetCtrlId(m_dest, 1614);
    m_acct = new QComboBox(this);
    SetCtrlId(m_acct, 1160);
    m_priceLabel = new QLabel(this);
    SetCtrlId(m_priceLabel, 1224);
    m_auxLabel = new QLabel(this);
    SetCtrlId(m_auxLabel, 1228);
    // An edit and its arrows share one cell.
    auto withArrows = [this](QWidget* edit, QWidget* arrows) {
        auto* cell = new QWidget(this);
        auto* row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(edit, 1);
        row->addWidget(arrows);
        return cell;
    };
    auto label = [this, text](unsigned id) { return new QLabel(text(id), this); };
    QWidget* top[] = {label(2620), label(2724), m_priceLabel, label(4637)};
    QWidget* first[] = {m_side, withArrows(m_qty, m_qtySpin), m_priceSpin, m_type};
    QWidget* under[] = {m_auxLabel, label(2739), label(2728), label(2729)};
    QWidget* second[] = {withArrows(m_aux, m_auxSpin), m_tif, m_dest, m_acct};
    // Entries with the same index share a column: for c = 1 the quantity label and edit stand
    // above the time-in-force label and list. Grid rows 0 and 2 take the labels, rows 1 and 3 the
    // fields.
    for (int c = 0; c < 4; ++c) {
        bar->addWidget(top[c], 0, c);
        bar->addWidget(first[c], 1, c);
        bar->addWidget(under[c], 2, c);
        bar->addWidget(second[c], 3, c);
        bar->setColumnStretch(c, 1);
    }

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    lay->addLayout(buttons);
    auto button = [&](int id, unsigned tip, const char* label, bool checkable) {
        auto* b = new QPushButton(QString::fromUtf8(label), this);
        SetCtrlId(b, id);
        b->setCheckable(checkable);
        if (tip)
            b->setToolTip(text(tip));
        b->setFocusPolicy(Qt::StrongFocus);
        // A ticked switch (live prices, Keep) stands out from the plain buttons.
        if (checkable)
            b->setStyleSheet("QPushButton:checked { background-color: rgb(40, 110, 60); color: white; }");
        buttons->addWidget(b);
        return b;
    };
    // The send button shows its side and needs no tip; the two switches start unticked.
    m_send = button(1002, 0, "", false);
    m_reload = button(1168, 5057, "\u21BB", false);
    m_clear = button(1127, 5058, "\u2715", false);
    m_live = button(1618, 5062, "Live", true);
    m_keep = button(1615, 5060, "Keep", true);
    m_cancel = button(1170, 5056, "Cxl", false);

    // The lists are filled before the connections below exist, so this first filling cannot reach
    // the rows.
    FillDestinations();
    FillAccounts();
    FillTifs();
    FillTypes(false);
    FillPrices(false);
    (void)t;

    // What the trader types or steps in an edit reaches the rows; what the window puts there
    // itself (m_filling) does not.
    connect(m_qty, &QLineEdit::textChanged, this, [this](const QString& v) {
        if (m_filling)
            return;
        // Ticks and selection live in the grid until they are read. Without this step the rule
        // would work on an old selection, and Refresh would write the rows' old ticks over the new
        // ones.
        ReadSelection();
        m_list.SetQuantityText(S(v));
        Refresh();
    });
    connect(m_aux, &QLineEdit::textChanged, this, [this](const QString& v) {
        if (m_filling)
            return;
        ReadSelection();
        m_list.SetAuxPrice(tvl::Atof(S(v)));
        Refresh();
    });
    // Typing, a step and a keyword chosen by its letter all re-derive the rows' rules.
    connect(m_price, &CBaseCombo::command, this, [this](int, int code) {
        if (code == TvlNotify::EnChange || code == TvlNotify::CbnSelChange)
            OnPriceText(m_price->currentText());
    });
    connect(m_price, &QComboBox::activated, this, [this](int) { OnPriceText(m_price->currentText()); });
    connect(m_type, &QComboBox::activated, this, [this](int) { OnTypeChanged(); });
    connect(m_side, &QComboBox::activated, this, [this](int) { OnSideChanged(); });
    // QComboBox emits activated for a user's choice and not when the program sets the index, so
    // the lists connected this way need no m_filling check.
    connect(m_dest, &QComboBox::activated, this, [this](int) {
        ReadSelection();
        m_list.SetDestination(S(m_dest->currentText()));
        Refresh();
    });
    connect(m_acct, &QComboBox::activated, this, [this](int) {
        ReadSelection();
        m_list.SetAccount(S(m_acct->currentText()));
        Refresh();
    });
    connect(m_tif, &QComboBox::activated, this, [this](int) {
        ReadSelection();
        m_list.SetTif(S(m_tif->currentText()));
        Refresh();
    });
    connect(m_send, &QPushButton::clicked, this, &CLoeView::SendCheckedRows);
    // Loads the list again from the side and symbols it was last given. With false for replace,
    // those kept values are not rewritten and the focus stays where it is. An empty kept side
    // takes the restoring branch of SetContents instead.
    connect(m_reload, &QPushButton::clicked, this,
            [this] { SetContents(m_list.m_keptSide, m_list.m_keptSymbols, false); });
    connect(m_clear, &QPushButton::clicked, this, [this] {
        m_grid->ResetSelectedRange();
        m_grid->SetFocusCell(-1, -1);
        m_list.ClearSelection();
    });
    // Live uses clicked for its action, which setChecked does not emit, so code that ticks the
    // button must set m_list.Prices.Live itself. The tips use toggled, which follows both the user
    // and the program.
    connect(m_live, &QPushButton::clicked, this, &CLoeView::OnLiveClicked);
    connect(m_keep, &QPushButton::toggled, this, [this, text](bool on) { m_keep->setToolTip(text(on ? 5059 : 5060)); });
    connect(m_live, &QPushButton::toggled, this, [this, text](bool on) { m_live->setToolTip(text(on ? 5061 : 5062)); });
    connect(m_cancel, &QPushButton::clicked, this, &CLoeView::CancelSentOrders);
    m_grid->viewport()->installEventFilter(this);
    // A header dragged to another place: the columns are rebuilt in the new order, rows kept.
    m_grid->SetColumnDrag(true);
    connect(m_grid, &CGridCtrl::PostedToOwner, this, [this](unsigned message, qint64, qint64 lParam) {
        if (message != WM_GRID_COLUMNMOVED)
            return;
        // The low 16 bits hold the old place and the next 16 bits the new one: 0x00030001 moves
        // column 1 to place 3.
        const int from = static_cast<int>(lParam & 0xFFFF), to = static_cast<int>((lParam >> 16) & 0xFFFF);
        if (from < 0 || from >= 4)
            return;
        std::vector<CLoeColumn> order(m_cols.begin(), m_cols.end());
        const CLoeColumn moved = order[static_cast<std::size_t>(from)];
        order.erase(order.begin() + from);
        // The new place counts in the list after the removal. Moving 1 to 3 in A B C D gives A C D
        // first and then A C D B. The min() keeps a larger place at the end, since inserting past
        // the end is undefined.
        order.insert(order.begin() + std::min(to, static_cast<int>(order.size())), moved);
        CLoeColumns cols;
        std::copy(order.begin(), order.end(), cols.begin());
        ApplyColumns(cols);
    });
    ApplyColumns(m_cols);
}

// Builds a pair of arrows that call step with +1 for up and -1 for down, and repeat while held.
// They take no focus, so the edit beside them keeps the caret while the trader steps.
QWidget* CLoeView::MakeUpDown(int id, std::function<void(int)> step)
{
    auto* box = new QWidget(this);
    SetCtrlId(box, id);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    for (auto [arrow, dir] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* b = new QToolButton(box);
        b->setArrowType(arrow);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(16, 11);
        col->addWidget(b);
        // The direction is copied by name because a structured binding cannot be captured directly
        // before C++20.
        connect(b, &QToolButton::clicked, this, [step, d = dir] { step(d); });
    }
    return box;
}

// Rebuilds the type list from the station's present values; keep puts the former choice back by
// its text, since its index may have changed.
void CLoeView::FillTypes(bool keep)
{
    const CLoeServices::Station st = m_services->StationNow ? m_services->StationNow() : CLoeServices::Station{};
    // Smart stops need both switches: with Features 0x10100 and ServerStop off, the list is filled
    // with trails but without smart stops.
    const bool smart = (st.Features & 0x100) != 0 && st.ServerStop;
    const std::string kept = S(m_type->currentText());
    m_filling = true;
    if (st.MarketMode != 'L') {
        m_type->Fill(smart, false, (st.Features & 0x10000) != 0, false);
    } else {
        // That market takes only the smart stop, and no type.
        m_type->clear();
        if (smart)
            m_type->addItem(Q(m_list.Prices.Texts.SmartStop));
        m_type->addItem(Q(m_services->Text ? m_services->Text(2681) : std::string("NONE")));
        m_type->setCurrentIndex(-1);
    }
    if (keep)
        SelectText(m_type, kept);
    m_filling = false;
}

// Starts from the combo's own list, takes out the peg keyword and adds those this window supports.
// The extra keywords depend on the station: 0x20000 brings the current-price one, ClosingPrices
// brings two more. keep saves the typed price through a refill.
void CLoeView::FillPrices(bool keep)
{
    const CLoeServices::Station st = m_services->StationNow ? m_services->StationNow() : CLoeServices::Station{};
    const CLoeTexts& t = m_list.Prices.Texts;
    const QString kept = m_price->currentText();
    m_filling = true;
    m_price->Fill(true, true);
    if (const int peg = m_price->findText(Q(t.Peg)); peg >= 0)
        m_price->removeItem(peg);
    for (int b : {kOpen, kHigh, kLow})
        m_price->addItem(Q(t.Keyword[static_cast<std::size_t>(b)]));
    if (st.Features & 0x20000)
        m_price->addItem(Q(t.Current));
    if (st.ClosingPrices) {
        m_price->addItem(Q(t.Mtl));
        m_price->addItem(Q(t.Clo));
    }
    // The text is written after the index is cleared, because a change of index also changes the
    // text of an editable box.
    m_price->setCurrentIndex(-1);
    m_price->setEditText(keep ? kept : QString());
    m_filling = false;
}

// Market mode 'L' leaves "DAY" as the only entry, so looking for the default text fails there;
// SetContents and ResetFields then fall back to entry 0. In other modes the default text stands
// first.
void CLoeView::FillTifs()
{
    const CLoeServices::Station st = m_services->StationNow ? m_services->StationNow() : CLoeServices::Station{};
    auto* tif = static_cast<CTifCombo*>(m_tif);
    if (st.MarketMode == 'L') {
        tif->clear();
        tif->addItem("DAY");
    } else {
        tif->Fill();
        tif->insertItem(0, Q(m_list.Prices.Texts.Default));
    }
}

// The second price and the edit inside the price box share the same steps. The edits hold their
// own copies, so this has to run again whenever the increments in m_services change.
void CLoeView::ApplyIncrements()
{
    m_qty->SetIncAmt(m_services->QtyInc);
    for (CPriceEdit* e : {m_aux, m_price->GetEdit()}) {
        e->SetIncAmt(m_services->PriceInc);
        e->SetIncAmtLR(m_services->PriceIncLR);
        e->SetShiftIncAmt(m_services->PriceIncShift);
        e->SetShiftIncAmtLR(m_services->PriceIncLRShift);
    }
}

// Renews what depends on the station's values while the trader's type and price are kept.
void CLoeView::OnStationConfig()
{
    RequestQuotes(true);
    // Swipe has to be set before FillDestinations, which decides from it whether to offer "SWIPE".
    // Without a station source the earlier value stands.
    if (m_services->StationNow)
        m_services->Swipe = (m_services->StationNow().Features & 0x20000) != 0;
    FillTypes(true);
    FillPrices(true);
    FillDestinations();
    // Comes last, because refilling can change the selected type, on which the second price's
    // state depends.
    UpdateEnabling();
}

// Lists the program's destinations, then the default text, then "SWIPE" if it is on. A choice that
// the new list lacks leaves the index at -1, and the next call then tries m_wantDest again.
void CLoeView::FillDestinations()
{
    // A list restored before the destinations arrived still shows the one it was saved with.
    const std::string kept = m_dest->currentIndex() >= 0 ? S(m_dest->currentText()) : m_wantDest;
    m_dest->clear();
    if (m_services->Destinations)
        for (const std::string& d : m_services->Destinations())
            m_dest->addItem(Q(d));
    m_dest->addItem(Q(m_list.Prices.Texts.Default));
    if (m_services->Swipe)
        m_dest->addItem("SWIPE");
    if (!kept.empty())
        SelectText(m_dest, kept);
}

// Works like FillDestinations, with m_wantAcct as the fallback. Blank accounts are skipped, so the
// list offers no entry that would look like no account.
void CLoeView::FillAccounts()
{
    const std::string kept = m_acct->currentIndex() >= 0 ? S(m_acct->currentText()) : m_wantAcct;
    m_acct->clear();
    if (m_services->Accounts)
        for (const std::string& a : m_services->Accounts())
            if (!a.empty())
                m_acct->addItem(Q(a));
    m_acct->addItem(Q(m_list.Prices.Texts.Default));
    if (!kept.empty())
        SelectText(m_acct, kept);
}

// Columns can be dragged, so code finds a cell by column id through this place. It gives -1 when
// m_cols lacks the id.
int CLoeView::ColumnIndexOf(int id) const
{
    for (int i = 0; i < 4; ++i)
        if (m_cols[static_cast<std::size_t>(i)].Id == id)
            return i;
    return -1;
}

// Order and ids come from m_cols, widths from the grid, where the trader may have dragged them.
// Places the grid does not have yet keep the stored width.
CLoeColumns CLoeView::GetColumns() const
{
    CLoeColumns out = m_cols;
    for (int i = 0; i < 4 && i < m_grid->GetColumnCount(); ++i)
        out[static_cast<std::size_t>(i)].Width = m_grid->GetColumnWidth(i);
    return out;
}

// Rebuilds the grid's columns from scratch in the given order; the rows in m_list survive and
// Refresh draws them again.
void CLoeView::ApplyColumns(const CLoeColumns& cols)
{
    // Has to precede both the new m_cols and the deletion: the ticks exist in the old cells, and
    // ColumnIndexOf finds them through the old order.
    ReadSelection();
    m_cols = cols;
    m_grid->DeleteAllItems();
    m_grid->SetFixedRowCount(1);
    m_grid->SetRowCount(1);
    m_grid->SetColumnCount(0);
    const unsigned left = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    const unsigned right = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    for (const CLoeColumn& c : m_cols) {
        std::string header;
        unsigned format = left;
        switch (c.Id) {
        case kColSymbol: header = m_services->Text ? m_services->Text(2619) : "Symbol"; format = left | DT_END_ELLIPSIS; break;
        case kColQty: header = m_services->Text ? m_services->Text(2724) : "Quantity"; format = right; break;
        case kColPrice: header = m_services->Text ? m_services->Text(2781) : "Price"; format = right; break;
        default: header = "S"; break;
        }
        const int at = m_grid->InsertColumn(header, format);
        m_grid->SetColumnWidth(at, c.Width);
        // The headings stand out from the rows in the window's own font, bold.
        QFont bold = font();
        bold.setBold(true);
        m_grid->SetItemFont(0, at, &bold);
    }
    // The product is cut to a whole number: a default height of 20 gives 28.8 and so a heading of
    // 28.
    m_grid->SetRowHeight(0, static_cast<int>(m_grid->GetDefCellHeight() * 1.44));
    Refresh();
}

// Writes the rows into the grid, ticks included, after the prices have been worked out again. Data
// row i stands in grid row i + 1 because row 0 is the heading, hence the one extra row in want.
void CLoeView::Refresh()
{
    m_list.RecomputePrices();
    const auto& rows = m_list.Rows();
    const int want = static_cast<int>(rows.size()) + 1;
    if (m_grid->GetRowCount() != want) {
        m_grid->SetRowCount(want);
    }
    const int cs = ColumnIndexOf(kColSymbol), cq = ColumnIndexOf(kColQty), cp = ColumnIndexOf(kColPrice),
              cc = ColumnIndexOf(kColCheck);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const CLoeRow& r = rows[static_cast<std::size_t>(i)];
        const int g = i + 1;
        const COLORREF bk = (g % 2) ? kOddRow : kEvenRow;
        m_grid->SetItemText(g, cs, r.Sym);
        m_grid->SetItemText(g, cq, r.QtyText);
        m_grid->SetItemText(g, cp, r.Cell.CellText(m_list.Prices.Texts));
        // DT_NOPREFIX makes an ampersand in a symbol appear as itself instead of underlining the
        // next letter.
        m_grid->SetItemFormat(g, cs, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
        m_grid->SetItemFormat(g, cq, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        m_grid->SetItemFormat(g, cp, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        for (int c = 0; c < 4; ++c) {
            m_grid->SetItemBkColour(g, c, bk);
            m_grid->SetItemFgColour(g, c, RGB(0, 0, 0));
        }
        // Follows the loop above, which gives the whole row its plain colour and would otherwise
        // cover this one.
        if (r.Cell.m_fixedBackground)
            m_grid->SetItemBkColour(g, cp, kFixedPrice);
        // The cast fails while the cell is not yet a check cell, as in a new row. Only then is the
        // type set and the cell fetched again, so an existing check cell is left in place.
        auto* check = dynamic_cast<CGridCellCheck*>(m_grid->GetCell(g, cc));
        if (!check) {
            m_grid->SetCellType(g, cc, RUNTIME_CLASS(CGridCellCheck));
            check = dynamic_cast<CGridCellCheck*>(m_grid->GetCell(g, cc));
        }
        if (check)
            check->SetCheck(r.Checked ? 1 : 0);
        // Set once more because the loop coloured this cell before its type could change.
        m_grid->SetItemBkColour(g, cc, bk);
    }
    m_grid->Refresh();
}

// The way back from the grid to the rows: a row counts as selected when its symbol cell is, and
// its tick comes from the check cell.
void CLoeView::ReadSelection()
{
    const int cs = ColumnIndexOf(kColSymbol), cc = ColumnIndexOf(kColCheck);
    auto& rows = m_list.Rows();
    m_list.m_anySelected = m_grid->GetSelectedCount() > 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const int g = i + 1;
        // The list can hold more rows than the grid until the next Refresh; the rows not drawn yet
        // keep their flags.
        if (g >= m_grid->GetRowCount())
            break;
        rows[static_cast<std::size_t>(i)].Selected = m_grid->IsCellSelected(g, cs);
        if (auto* check = dynamic_cast<CGridCellCheck*>(m_grid->GetCell(g, cc)))
            rows[static_cast<std::size_t>(i)].Checked = check->GetCheck() != 0;
    }
}

// Fills the window in one of two ways. An empty side restores the fields from m_state and the rows
// from the section; a given side builds new rows and resets the fields to their defaults. replace
// also stores side and symbols for the reload button and moves the focus to the grid.
void CLoeView::SetContents(const std::string& side, const std::vector<std::string>& symbols, bool replace)
{
    if (side.empty()) {
        // A restored window: its rows and entry fields as stored.
        const CLoeFields& f = m_state.Fields;
        m_filling = true;
        // A list opened without stored fields starts with the first side and the defaults.
        auto keepOr = [](const std::string& stored, const std::string& otherwise) {
            return stored.empty() ? otherwise : stored;
        };
        const std::string& def = m_list.Prices.Texts.Default;
        SelectText(m_side, keepOr(f.Side, S(m_side->itemText(0))));
        // Read back from the box, so the rules hold the side that is really shown.
        m_list.m_sideText = S(m_side->currentText());
        m_qty->setText(QString::number(f.Qty));
        m_price->setEditText(Q(f.Price));
        SelectText(m_type, keepOr(f.Type, m_list.Prices.Texts.None));
        m_aux->setText(Q(DoubleToString(f.Aux, false)));
        SelectText(m_tif, keepOr(f.Tif, def));
        if (m_tif->currentIndex() < 0 && m_tif->count() > 0)
            m_tif->setCurrentIndex(0);
        m_wantDest = keepOr(f.Dest, def);
        m_wantAcct = keepOr(m_state.Acct, def);
        SelectText(m_dest, m_wantDest);
        SelectText(m_acct, m_wantAcct);
        // With Keep ticked, SendCheckedRows leaves the window open after a send.
        m_keep->setChecked(true);
        m_live->setChecked(f.Live);
        m_list.Prices.Live = f.Live;
        m_filling = false;
        // Runs before LoadLoeOrders because, for a price that is a bare keyword, it can call
        // SetTypeText on the list; the stored rows come in after that.
        UpdateEnabling();
        auto text = [this](unsigned id) { return m_services->Text ? m_services->Text(id) : std::string(); };
        LoadLoeOrders(m_list, m_frame.m_strSection, m_services->Files, text(4672), text(4673));
        OnSideChanged();
        RequestQuotes(true);
        Refresh();
        if (replace)
            m_grid->setFocus();
        return;
    }
    // LoadRowsFromList takes no arguments, so the symbols passed in can reach it only through
    // m_keptSymbols, which must be set first.
    if (replace) {
        m_list.m_keptSide = side;
        m_list.m_keptSymbols = symbols;
    }
    m_list.m_sideText = side;
    // Live prices are on before the rows ask for their quotes: a quote the cache holds answers at once.
    m_list.Prices.Live = true;
    m_list.LoadRowsFromList();
    // Rows whose quote the cache already holds show it at once; the others wait for the reply.
    for (int i = 0; i < static_cast<int>(m_list.Rows().size()); ++i) {
        const CLoePriceCell& c = m_list.Rows()[static_cast<std::size_t>(i)].Cell;
        if (const CQuoteInfo* q = c.Quote(m_list.Prices)) {
            // Entitlement 127 passes without a look-up. For other values Permitted decides, and
            // without that function the answer is no.
            const bool ok = q->QuoteEntitlement0 == 127 || (m_list.Prices.Permitted && m_list.Prices.Permitted(q->QuoteEntitlement0));
            m_list.AttachQuote(i, ok, ok);
        }
    }
    // Follows the loading of the rows, since DefaultEntry is asked of the list as it then stands.
    ResetFields();
    RequestQuotes(true);
    FitHeight();
    Refresh();
    if (replace)
        m_grid->setFocus();
}

// Puts the entry bar back to its defaults without touching the rows: m_filling is on for the plain
// fields, and the price and type then come from the list's own default entry.
void CLoeView::ResetFields()
{
    m_filling = true;
    SelectText(m_side, m_list.m_sideText);
    m_type->setCurrentIndex(-1);
    m_aux->setText("0");
    m_qty->setText(QString::number(m_list.Defaults.QtyToOpen));
    for (QComboBox* b : {m_dest, m_acct, m_tif})
        SelectText(b, m_list.Prices.Texts.Default);
    // A list without "<Default>" (market mode "L" offers "DAY" alone) shows its only entry.
    if (m_tif->currentIndex() < 0 && m_tif->count() > 0)
        m_tif->setCurrentIndex(0);
    m_live->setChecked(true);
    m_list.Prices.Live = true;
    // m_filling is a flag and not a counter. ShowEntry clears it when it ends, so it is called
    // after this block; inside it, the fields that followed would be unguarded.
    m_filling = false;
    ShowEntry(m_list.DefaultEntry());
    OnSideChanged();
}

// Shows an entry the rules worked out, without sending it back to them. An empty AuxText leaves
// the second price as it is. The enabling is settled afterwards from the new price and type.
void CLoeView::ShowEntry(const CLoeEntryShow& show)
{
    m_filling = true;
    m_price->setEditText(Q(show.PriceText));
    m_type->setCurrentIndex(-1);
    SelectText(m_type, show.TypeText);
    if (!show.AuxText.empty())
        m_aux->setText(Q(show.AuxText));
    m_filling = false;
    UpdateEnabling();
}

void CLoeView::FitHeight()
{
    int rowsHeight = 0;
    for (int r = 0; r < m_grid->GetRowCount(); ++r)
        rowsHeight += m_grid->GetRowHeight(r);
    // The frame's height less the grid's is what surrounds the grid. With a frame of 400, a grid
    // of 250 and rows of 148 together, the result is 400 - 250 + 148 + 4 = 302.
    const int want = m_frame.height() - m_grid->height() + rowsHeight + 4;
    // A result outside 1 to 1999 leaves the window at its size.
    if (want > 0 && want < 2000)
        m_frame.resize(m_frame.width(), want);
}

// Hands the shown side to the rules and to the send button. The rows are not redrawn, because the
// side belongs to the whole list and is given to each order when it is built.
void CLoeView::OnSideChanged()
{
    m_list.m_sideText = S(m_side->currentText());
    const CLoeTexts& t = m_list.Prices.Texts;
    const std::string& side = m_list.m_sideText;
    // The send button carries the side: buy, sell or a short side.
    const bool buy = side.find(t.Buy) != std::string::npos;
    // The texts are searched for inside the side, not compared whole, and buy is tried first. A
    // side that contains neither word gets the third colour.
    const bool sell = !buy && side.find(t.Sell) != std::string::npos;
    m_send->setText(Q(side));
    m_send->setStyleSheet(buy ? "color: rgb(88,184,254);" : sell ? "color: rgb(255,72,72);" : "color: rgb(255,80,255);");
}

void CLoeView::OnPriceText(const QString& text)
{
    if (m_filling)
        return;
    ReadSelection();
    // The limit counts bytes of UTF-8, not characters, so a text outside ASCII is cut sooner.
    m_list.SetPriceEntry(S(text).substr(0, 64));
    // Goes before Refresh because it may take the type away from the rows, and the drawing should
    // show that.
    UpdateEnabling();
    Refresh();
}

void CLoeView::OnTypeChanged()
{
    if (m_filling)
        return;
    ReadSelection();
    // The list's own "NONE" and the rows' are the same: no type.
    std::string type = S(m_type->currentText());
    // Text 2681 is what FillTypes puts into the list in market mode 'L'; the rules know their own
    // word for no type, so it is exchanged here.
    if (m_services->Text && type == m_services->Text(2681))
        type = m_list.Prices.Texts.None;
    m_list.SetTypeText(type);
    UpdateEnabling();
    Refresh();
}

// Derives from price and type which fields can be used. A bare keyword price allows no type, and
// only stop-limit, smart stop-limit and trail use the second amount. It also clears values that no
// longer apply, so it can change the rows and not just the widgets.
void CLoeView::UpdateEnabling()
{
    const CLoeTexts& t = m_list.Prices.Texts;
    const std::string price = S(m_price->currentText());
    // An amount is recognised by a digit, a dot or a parenthesis: "12.50" and "BID(0.05)" allow a
    // type, "BID" alone does not. An empty price allows one too.
    const bool typeOk = price.empty() || price.find_first_of("().0123456789") != std::string::npos;
    if (!typeOk) {
        // m_filling is off here on purpose of effect: the edit's handler runs and carries the zero
        // to the rows. That handler does not call this method, so there is no loop.
        if (m_aux->text() != "0")
            m_aux->setText("0");
        // The rows lose their type only on the change from allowed to not allowed; further letters
        // typed into a keyword do not repeat it.
        const bool wasEnabled = m_type->isEnabled();
        m_filling = true;
        m_type->setCurrentIndex(-1);
        m_filling = false;
        if (wasEnabled) {
            m_list.SetTypeText(t.None);
            Refresh();
        }
    }
    m_type->setEnabled(typeOk);
    // Read after the step above, so a type just cleared is empty here and also switches the second
    // amount off.
    const std::string type = S(m_type->currentText());
    const bool second = type == t.StopLimit || type == t.SmartStopLimit || type == t.Trail;
    m_aux->setEnabled(second);
    m_auxSpin->setEnabled(second);
    if (!second && m_aux->text() != "0")
        m_aux->setText("0");
    // The labels name the trailing stop's two amounts, else the stop price.
    auto text = [this](unsigned id) { return Q(m_services->Text ? m_services->Text(id) : std::string()); };
    m_priceLabel->setText(text(type == t.Trail ? 2909 : 2898));
    m_auxLabel->setText(text(type == t.Trail ? 2911 : 2910));
}

// Switching off just tells the rules and redraws. Switching on also attaches the quotes the cache
// already holds and resets the entry bar to the default entry, since the earlier one was made
// without live prices.
void CLoeView::OnLiveClicked()
{
    m_list.SetLive(m_live->isChecked());
    if (m_live->isChecked()) {
        for (int i = 0; i < static_cast<int>(m_list.Rows().size()); ++i)
            if (const CQuoteInfo* q = m_list.Rows()[static_cast<std::size_t>(i)].Cell.Quote(m_list.Prices)) {
                const bool ok = q->QuoteEntitlement0 == 127 ||
                                (m_list.Prices.Permitted && m_list.Prices.Permitted(q->QuoteEntitlement0));
                m_list.AttachQuote(i, ok, ok);
            }
        ShowEntry(m_list.DefaultEntry());
    }
    Refresh();
}

bool CLoeView::IsKeepChecked() const { return m_keep->isChecked(); }
bool CLoeView::IsLive() const { return m_list.Prices.Live; }

// Edits and lists are left out because arrow keys already have a use there, moving the caret or
// changing the entry.
bool CLoeView::TakesArrows(QWidget* w) const
{
    return w == m_grid || w == m_send || w == m_cancel || w == m_reload || w == m_clear || w == m_keep || w == m_live;
}

// Asks once per symbol: rows A, B, A give a request for A and B. The symbols are those of the rows
// at the moment of the call, and with none there is no call.
void CLoeView::RequestQuotes(bool on)
{
    std::vector<std::string> symbols;
    for (const CLoeRow& r : m_list.Rows())
        if (!r.Sym.empty() && std::find(symbols.begin(), symbols.end(), r.Sym) == symbols.end())
            symbols.push_back(r.Sym);
    if (!symbols.empty() && m_services->RequestQuotes)
        m_services->RequestQuotes(&m_frame, symbols, on);
}

// Only marks the rows. RefreshDirtyRows draws them later, so several quotes between two drawings
// cost one.
void CLoeView::OnQuote(const std::string& sym) { m_list.MarkSymbol(sym); }
void CLoeView::OnAlert(const std::string& root) { m_list.MarkRoot(root); }

// Attaches quotes that arrived after the rows were built; with live prices off the reply is
// ignored.
void CLoeView::OnQuoteReply(const std::vector<std::string>& symbols)
{
    if (!m_list.Prices.Live)
        return;
    auto& rows = m_list.Rows();
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (std::find(symbols.begin(), symbols.end(), rows[static_cast<std::size_t>(i)].Sym) == symbols.end())
            continue;
        // Marked before Quote() is asked, so the cell already counts as having a quote during the
        // look-up.
        rows[static_cast<std::size_t>(i)].Cell.m_hasQuote = true;
        const CQuoteInfo* q = rows[static_cast<std::size_t>(i)].Cell.Quote(m_list.Prices);
        // A symbol answered without a quote gives false, and AttachQuote is still called, so the
        // row learns of the refusal.
        const bool ok = q && (q->QuoteEntitlement0 == 127 ||
                              (m_list.Prices.Permitted && m_list.Prices.Permitted(q->QuoteEntitlement0)));
        m_list.AttachQuote(i, ok, ok);
    }
    // Done once after the loop, when the rows' quotes are settled, and not for each row.
    m_list.RebuildSymbolMaps();
    Refresh();
}

// Draws just the price cells of the marked rows, which is much less work than Refresh when quotes
// come quickly. Taking the marks and using the indices happen in one go, so no sorting or
// reloading can come between.
void CLoeView::RefreshDirtyRows()
{
    const std::vector<int> rows = m_list.TakeDirtyRows();
    if (rows.empty())
        return;
    const int cp = ColumnIndexOf(kColPrice);
    for (int i : rows) {
        const CLoeRow& r = m_list.Rows()[static_cast<std::size_t>(i)];
        m_grid->SetItemText(i + 1, cp, r.Cell.CellText(m_list.Prices.Texts));
        m_grid->RedrawCell(i + 1, cp);
    }
}

void CLoeView::NudgeQuantity(int step)
{
    ReadSelection();
    m_list.NudgeQuantity(step);
    Refresh();
}

void CLoeView::NudgePrice(double step)
{
    ReadSelection();
    CLoeEntryShow show;
    // The bar takes the stepped entry only when NudgePrice returns true; otherwise it keeps its
    // text while the rows show their own new prices.
    const bool same = m_list.NudgePrice(step, show);
    Refresh();
    if (same)
        ShowEntry(show);
}

// Sends the ticked rows one by one with the side shown in the bar. A row that fails ValidateRow is
// counted and skipped, and the others still go: of 5 ticked rows with 2 failing, m_lastSent is 3
// and m_lastFailed is 2.
void CLoeView::SendCheckedRows()
{
    ReadSelection();
    auto text = [this](unsigned id) { return m_services->Text ? m_services->Text(id) : std::string(); };
    const int n = static_cast<int>(std::count_if(m_list.Rows().begin(), m_list.Rows().end(),
                                                 [](const CLoeRow& r) { return r.Checked; }));
    if (n <= 0) {
        if (m_services->Warn)
            m_services->Warn(text(4691), 330);
        return;
    }
    if (m_services->OrderConfirm && m_services->Ask &&
        !m_services->Ask(tvl::FormatResText(text(4692), {std::to_string(n)}), 4693))
        return;
    // Cleared before the loop and not after it, because ids reported through AddSentOrder while
    // orders go out belong to this send. The cancel button thus covers the last send alone.
    m_sent.Clear();
    m_list.m_sideText = S(m_side->currentText());
    int failed = 0, sent = 0;
    for (const CLoeRow& r : m_list.Rows()) {
        if (!r.Checked)
            continue;
        // A symbol without a quote is not skipped: the null pointer goes on to the building, the
        // check and the gate.
        const CQuoteInfo* q = m_list.Prices.FindQuote ? m_list.Prices.FindQuote(r.Sym) : nullptr;
        COrderMsg o;
        BuildRowOrder(r, m_list.m_sideText, q, m_services->Send, o);
        if (!ValidateRow(o, r.Cell, q, m_services->Send, m_list.Prices)) {
            ++failed;
            continue;
        }
        // A row handed to the gate counts as sent: a refusal is the gate's to report, not this count's.
        if (m_services->SendOrder)
            m_services->SendOrder(o, &m_frame, q);
        ++sent;
    }
    m_lastSent = sent;
    m_lastFailed = failed;
    // The count is shown only if the column dialog's switch asks for it; m_lastFailed holds it
    // either way.
    if (failed > 0 && m_state.NotSentBox && m_services->Warn)
        m_services->Warn(tvl::FormatResText(text(5053), {std::to_string(failed)}), 5055);
    // The close waits until this handler has returned, so the window is not torn down while its
    // own method runs. The QPointer covers a frame that is gone by then.
    if (!m_keep->isChecked())
        QTimer::singleShot(0, &m_frame, [f = QPointer<CLoeFrame>(&m_frame)] {
            if (f)
                f->close();
        });
}

void CLoeView::AddSentOrder(int recordId, const std::string& acct, const std::string& sym)
{
    m_sent.Add(recordId, acct, sym);
}

// Tells m_sent whether the update's account is one of the trader's, and leaves to it what becomes
// of the record. Without an account source, known stays false.
void CLoeView::RemoveSentOrder(int recordId, int status, const std::string& acct)
{
    bool known = false;
    if (m_services->Accounts)
        for (const std::string& a : m_services->Accounts())
            known = known || a == acct;
    m_sent.OnUpdate(recordId, status, known);
}

// Starts the cancelling of the last send. A press while an earlier run still has orders queued
// does nothing, so no order is queued twice.
void CLoeView::CancelSentOrders()
{
    if (!m_cancelQueue.empty())
        return;
    if (m_services->MultiCxlConfirm) {
        // Enter on the question must not cancel every order of the send: No is the default.
        const auto& ask = m_services->AskDefaultNo ? m_services->AskDefaultNo : m_services->Ask;
        // If neither question function is set, the cancelling goes ahead without asking.
        if (ask && !ask(m_services->Text ? m_services->Text(5063) : "", 5064))
            return;
    }
    // The run works through its own queue, so order updates that change m_sent meanwhile do not
    // disturb it.
    m_cancelQueue = m_sent.CancelOrder();
    if (m_cancelQueue.empty())
        return;
    m_cancelBox = new tvl::dialogs::CCancelDialog(&m_frame);
    // Closing the box also deletes it, so it must not be used after that.
    m_cancelBox->setAttribute(Qt::WA_DeleteOnClose);
    m_cancelBox->Create(5065, 5066);
    m_cancelTimer->start();
}

// Handles one timer tick: send one cancel, or end the run if the trader has stopped it or the box
// is gone. Between ticks the event loop runs, which lets a press in the box take effect. Cancels
// already sent are not taken back.
void CLoeView::CancelNext()
{
    if (m_cancelQueue.empty() || !m_cancelBox || m_cancelBox->m_bCancelled) {
        m_cancelTimer->stop();
        m_cancelQueue.clear();
        if (m_cancelBox)
            m_cancelBox->close();
        return;
    }
    const ORDERINFO e = m_cancelQueue.front();
    // Taken out before the sending: should SendOrder run an event loop, for instance for a
    // message, the next tick finds the following order and not this one again.
    m_cancelQueue.erase(m_cancelQueue.begin());
    COrderMsg o;
    o.AddReason(MsgReasons::Cancel);
    o.RecordId = e.RecordId;
    o.Acct = e.Acct;
    if (m_services->SendOrder)
        m_services->SendOrder(o, &m_frame, nullptr);
    // Ends the run with the last order, so the box does not stay up for another tick.
    if (m_cancelQueue.empty()) {
        m_cancelTimer->stop();
        if (m_cancelBox)
            m_cancelBox->close();
    }
}

// The dialog gets the columns in the grid's present order, so its line i is grid column i and the
// widths can go straight back. The order cannot change there, so no rebuild is needed. Cancel
// returns before anything is stored.
void CLoeView::OpenColumnSettings()
{
    CLoeSettingsDlg dlg(this, m_services->Text);
    dlg.m_notSent = m_state.NotSentBox;
    const CLoeColumns before = GetColumns();
    dlg.m_cols = before;
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_state.NotSentBox = dlg.m_notSent;
    for (int i = 0; i < 4; ++i)
        m_grid->SetColumnWidth(i, dlg.m_cols[static_cast<std::size_t>(i)].Width);
    m_cols = GetColumns();
    m_grid->Refresh();
}

// A full load reads the section into m_state and rebuilds the columns; the entry fields wait for
// SetContents. Otherwise the order-entry settings are read again and copied into m_list. Both ways
// end by giving the edits their steps and redrawing.
void CLoeView::LoadSettings(bool full)
{
    if (full) {
        LoadLoeSection(m_state, m_frame.m_strSection, m_services->Files);
        ApplyColumns(m_state.Columns);
    } else if (m_services->Reload) {
        // The settings sheet's OK: the rules read the order-entry settings as they now stand;
        // the rows keep their rules and the live switch stays as the trader set it.
        m_services->Reload(*m_services);
        // Live is a member of Prices, so the copy would overwrite it; it is put aside and
        // restored.
        const bool live = m_list.Prices.Live;
        m_list.Prices = m_services->Prices;
        m_list.Prices.Live = live;
        m_list.Defaults = m_services->Defaults;
        m_list.Lookups = m_services->Lookups;
    }
    ApplyIncrements();
    Refresh();
}

// Gathers the widgets' and the frame's present values into m_state and writes them with the rows.
// An empty target means there is nothing to save to, and m_state is then left alone.
void CLoeView::SaveSettings(bool templatePass)
{
    const std::string target = SaveTarget(m_frame.m_strSection, templatePass);
    if (target.empty())
        return;
    // Brings the ticks into the rows, which SaveLoeSection receives with m_list.
    ReadSelection();
    m_state.Keep = m_keep->isChecked();
    m_state.ControlBars[0] = m_frame.HasCaption() ? 1 : 0;
    m_state.ControlBars[1] = m_frame.HasMenu() ? 1 : 0;
    // The window flags as the frame holds them now (its commands change them).
    m_state.Tabstop = m_frame.m_bTabStop;
    m_state.Topmost = m_frame.m_bTopmost;
    m_state.FocusWnd = m_frame.m_bFocusWnd;
    m_state.SnapParent = m_frame.m_bSnapParent;
    m_state.SnapGroup = m_frame.m_nSnapGroup;
    m_state.SnapSide = m_frame.m_nSnapSide;
    m_state.Fields.Side = S(m_side->currentText());
    m_state.Fields.Qty = tvl::Atoi(S(m_qty->text()));
    m_state.Fields.Price = S(m_price->currentText());
    m_state.Fields.Tif = S(m_tif->currentText());
    m_state.Fields.Type = S(m_type->currentText());
    m_state.Fields.Aux = tvl::Atof(S(m_aux->text()));
    m_state.Fields.Dest = S(m_dest->currentText());
    m_state.Fields.Live = m_live->isChecked();
    m_state.Acct = S(m_acct->currentText());
    m_state.Columns = GetColumns();
    // The window's place is written for a template, or for a list with Keep ticked; the section
    // itself is written in both cases and without them.
    if (IsTemplateSection(target) || m_state.Keep)
        m_frame.SaveWindowPos(target);
    SaveLoeSection(m_state, m_list, target, m_services->Files);
}

void CLoeView::SortBy(int gridColumn)
{
    if (gridColumn < 0 || gridColumn >= 4)
        return;
    const int id = m_cols[static_cast<std::size_t>(gridColumn)].Id;
    // A column clicked for the first time sorts ascending, a second click in a row descending, a
    // third ascending again. Another column starts at ascending.
    m_sortAscending = !(id == m_sortId && m_sortAscending);
    m_sortId = id;
    // The selection named rows by place: it goes with the old order.
    m_grid->ResetSelectedRange();
    m_grid->SetFocusCell(-1, -1);
    m_list.ClearSelection();
    m_list.SortRows(id, m_sortAscending);
    Refresh();
}

// Notes a right press that may become a menu click or a drag of the whole window. The rectangle
// reaches 3 pixels to each side in screen coordinates, which stay valid while the window moves.
bool CLoeView::RightPress(const QPoint& global)
{
    m_rightDrag = true;
    m_clickRect = QRect(global - QPoint(3, 3), global + QPoint(3, 3));
    // With the frame at (100, 100) and the press at (150, 120) the offset is (50, 20); a move to
    // (170, 130) then puts the frame at (120, 110), with the same point under the pointer.
    m_dragOffset = global - m_frame.frameGeometry().topLeft();
    return true;
}

bool CLoeView::RightMove(const QPoint& global)
{
    if (!m_rightDrag)
        return false;
    // Small movements inside the rectangle do not move the window, so an unsteady click still
    // opens the menu.
    if (!m_clickRect.contains(global))
        m_frame.move(global - m_dragOffset);
    return true;
}

// Ends the drag and shows the menu if the pointer is inside the press rectangle. It returns false
// when no right press was noted, so the release goes on to the grid.
bool CLoeView::RightRelease(const QPoint& global)
{
    if (!m_rightDrag)
        return false;
    m_rightDrag = false;
    if (m_clickRect.contains(global))
        m_frame.ShowListMenu(global);
    return true;
}

// Watches the grid's mouse events for two gestures on the heading: a right press that opens the
// menu or drags the window, and a left click that sorts. Returning true keeps an event from the
// grid. Left-button events are not kept back, so the grid's own handling of the heading goes on.
bool CLoeView::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_grid->viewport() &&
        (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint global = e->globalPosition().toPoint();
        if (type == QEvent::MouseButtonPress && e->button() == Qt::RightButton &&
            m_grid->GetCellFromPt(e->position().toPoint()).row == 0)
            return RightPress(global);
        if (e->button() == Qt::LeftButton && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease)) {
            const CCellID at = m_grid->GetCellFromPt(e->position().toPoint());
            if (type == QEvent::MouseButtonPress) {
                // A press outside the heading stores -1, so a release over the heading does not
                // sort by a column that was never pressed.
                m_pressColumn = at.row == 0 ? at.col : -1;
                m_pressAt = global;
            } else if (at.row == 0 && at.col == m_pressColumn && (global - m_pressAt).manhattanLength() <= 3) {
                const int column = m_pressColumn;
                // Reset here, so one press cannot sort twice; the column is copied first for the
                // delayed call.
                m_pressColumn = -1;
                // After the grid has seen the release (a drag of the header is its own).
                QTimer::singleShot(0, this, [this, column] { SortBy(column); });
            }
        }
        // Without a right drag this returns false and the grid gets the movement.
        if (type == QEvent::MouseMove)
            return RightMove(global);
        if (type == QEvent::MouseButtonRelease && e->button() == Qt::RightButton)
            return RightRelease(global);
    }
    return QWidget::eventFilter(watched, event);
}

// Starts the same menu or drag for right presses outside the grid that reach the view itself.
void CLoeView::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        RightPress(e->globalPosition().toPoint());
    QWidget::mousePressEvent(e);
}

void CLoeView::mouseMoveEvent(QMouseEvent* e)
{
    // Does nothing unless a right press was noted, so plain movement over the view has no effect.
    RightMove(e->globalPosition().toPoint());
    QWidget::mouseMoveEvent(e);
}

void CLoeView::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        RightRelease(e->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(e);
}
