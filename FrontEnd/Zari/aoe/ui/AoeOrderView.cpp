// The child order pane: rows shown from the order list, edits marked, the change and cancel of
// checked rows through the order gate, the filter buttons, the row menu and the order history.
#include "FrontEnd/Zari/aoe/ui/AoeOrderView.h"
#include "FrontEnd/Zari/aoe/ui/AoeGridRows.h"
#include "FrontEnd/Zari/aoe/ui/AoePaneLook.h"
#include "FrontEnd/Zari/aoe/ui/AoeRowMenu.h"

#include "FrontEnd/Zari/aoe/model/AoeDialogRules.h"
#include "FrontEnd/Zari/aoe/ui/AoeCellChoices.h"
#include "FrontEnd/Zari/aoe/ui/AoeCellDelegate.h"
#include "FrontEnd/Zari/aoe/ui/AoeFrame.h"
#include "gui/format/NumberFormat.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/ResFormat.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace tvl::aoe;

// Shows the child orders by drawing m_list through the column map m_columns, and sends the
// trader's edits back as change or cancel orders. Refresh reloads the list, while order updates
// patch it and redraw one row where they can. Edits arrive through OnItemChanged, which m_bFilling
// keeps apart from the pane's own fills, and wait as marked, ticked rows until RunCommand sends
// them. Row numbers may go stale whenever a dialog or the order gate runs, so orders are found
// again by RecordId.
CAoeOrderView::CAoeOrderView(CAoeFrame& frame, QWidget* parent)
    : QWidget(parent), m_frame(frame), m_list(MakeContext())
{
    setObjectName("aoeOrderPane");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto* bar = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    const std::pair<unsigned, unsigned> radios[] = {{ID_SHOW_ALL, 63554}, {ID_SHOW_OPEN, 63555}, {ID_SHOW_CLOSED, 63556}};
    for (int i = 0; i < 3; ++i) {
        m_pRadio[i] = new QRadioButton(QString::fromStdString(T(radios[i].second)), this);
        m_pRadio[i]->setProperty("ctrlId", radios[i].first);
        m_pRadio[i]->setStyleSheet("QRadioButton { color: rgb(230,230,230); }");
        group->addButton(m_pRadio[i]);
        bar->addWidget(m_pRadio[i]);
        // Unlike toggled, clicked is not sent for setChecked, so SetFilter can set the buttons
        // without running the command again.
        connect(m_pRadio[i], &QRadioButton::clicked, this, [this, id = radios[i].first] { RunCommand(id); });
    }
    m_pRadio[0]->setChecked(true);
    bar->addStretch(1);
    const std::pair<unsigned, unsigned> buttons[] = {
        {ID_SEND_CHANGES, 63551}, {ID_CANCEL, 63552}, {ID_EDIT_SEND, 63203}, {ID_HISTORY, 63553}};
    for (const auto& [id, text] : buttons) {
        auto* b = new QPushButton(QString::fromStdString(T(text)), this);
        b->setProperty("ctrlId", id);
        b->setObjectName(QString("aoeOrderButton%1").arg(id));
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, id = id] { RunCommand(id); });
        m_buttons.emplace_back(id, b);
    }
    layout->addLayout(bar);
    m_pGrid = new QTableWidget(0, 0, this);
    m_pGrid->setObjectName("aoeOrderGrid");
    m_pGrid->setProperty("ctrlId", 1174);
    AoeStyleGrid(*m_pGrid);
    m_pGrid->setItemDelegate(new CAoeCellDelegate(
        [this](int row, int gridColumn, bool& free) -> std::vector<std::string> {
            // Child columns are translated to the staged columns that AoeCellChoices takes; a
            // column without a counterpart, or a row outside the list, offers no values.
            const int col = ChildColumnOf(TypeOf(gridColumn)).Staged;
            if (row < 0 || row >= static_cast<int>(m_list.Rows().size()) || col < 0)
                return {};
            const CAoeRow& r = m_list.Rows()[static_cast<std::size_t>(row)].Row;
            const CAoeServices& s = m_frame.Services();
            switch (col) {
            case ColPeg: return AoeTexts(s, {6538, 6539, 6540});
            default: return AoeCellChoices(col, r, s, free);
            }
        },
        m_pGrid));
    layout->addWidget(m_pGrid, 1);
    AoeAddTotals(*this, *layout, m_pBuy, m_pSell);
    m_pBuy->setObjectName("aoeOrderBuyTotal");
    m_pBuy->setProperty("ctrlId", 1188);
    m_pSell->setObjectName("aoeOrderSellTotal");
    m_pSell->setProperty("ctrlId", 1189);
    setStyleSheet("QWidget#aoeOrderPane { background: rgb(24,24,24); }");
    setAttribute(Qt::WA_StyledBackground, true);
    // Mouse events of a table go to its viewport, so the filter sits there and not on the grid.
    m_pGrid->viewport()->installEventFilter(this);
    connect(m_pGrid, &QTableWidget::itemChanged, this, &CAoeOrderView::OnItemChanged);
    connect(m_pGrid, &QTableWidget::currentCellChanged, this, [this] { UpdateButtons(); });
    connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, &CAoeOrderView::SortBy);
    connect(m_pGrid->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int, int) {
        // The dragged order is read now, in the capture, and applied later from the event loop:
        // ApplyColumns rebuilds the header that is still sending this signal.
        QMetaObject::invokeMethod(this, [this, layout = m_columns.ReadVisual(*m_pGrid)] { ApplyColumns(layout); },
                                  Qt::QueuedConnection);
    });
    UpdateTotals();
    UpdateButtons();
}

void CAoeOrderView::UpdateButtons()
{
    // The buttons follow their commands' states, as the row menu does when it opens.
    for (const auto& [id, button] : m_buttons)
        button->setEnabled(IsCommandEnabled(id));
}

// Runs in the constructor's initialiser list before the widgets exist, so it may use m_frame and
// nothing made in the constructor's body.
CAoeOrderContext CAoeOrderView::MakeContext() const
{
    CAoeServices& s = m_frame.Services();
    CAoeOrderContext ctx;
    ctx.Row = s.Row;
    ctx.StatusText = s.StatusText;
    ctx.StatusColour = s.StatusColour;
    ctx.PriceText = s.PriceText;
    ctx.RiskText = s.RiskText;
    ctx.AvgPriceText = s.AvgPriceText;
    return ctx;
}

std::string CAoeOrderView::T(unsigned id) const { return m_frame.Services().Row.T(id); }

int CAoeOrderView::GridColumnOfField(int stagedCol) const { return GridColumnOf(ChildTypeOfStaged(stagedCol)); }

void CAoeOrderView::ApplyColumns(const std::vector<std::pair<int, int>>& layout)
{
    // The child orders' rows go with the old columns; Refresh loads them again.
    m_pGrid->setRowCount(0);
    m_columns.Apply(*m_pGrid, m_bFilling, layout, kAoeChildTypes, [this](int type) {
        const AoeChildColumn& c = ChildColumnOf(type);
        const Qt::Alignment align =
            c.Align == 'R' ? Qt::AlignRight : c.Align == 'C' && type == CtSel ? Qt::AlignHCenter : Qt::AlignLeft;
        return std::pair{QString::fromStdString(T(c.Title)), align};
    });
    Refresh();
}

std::vector<std::pair<int, int>> CAoeOrderView::GetColumns() const { return m_columns.Read(*m_pGrid); }

// Sets the flags and the matching button without reloading, so RunCommand follows it with Refresh.
// Open and closed together pick button 0, open alone 1, anything else 2.
void CAoeOrderView::SetFilter(bool open, bool closed)
{
    m_list.ShowOpen = open;
    m_list.ShowClosed = closed;
    m_pRadio[open && closed ? 0 : open ? 1 : 2]->setChecked(true);
}

void CAoeOrderView::EndEdit()
{
    // Moving the current cell commits an open in-place editor.
    if (QWidget* editor = m_pGrid->indexWidget(m_pGrid->currentIndex()))
        (void)editor;
    m_pGrid->setCurrentCell(m_pGrid->currentRow(), m_pGrid->currentColumn());
}

// Without an OrderListArrived callback the list counts as arrived. Until it has arrived the pane
// is emptied, and neither registration nor loading takes place. A chosen sort is applied again
// after loading, so it outlasts a reload.
void CAoeOrderView::Refresh()
{
    CAoeServices& s = m_frame.Services();
    if (s.OrderListArrived && !s.OrderListArrived()) {
        m_list.Rows().clear();
        ShowRows();
        return;
    }
    EndEdit();
    if (s.RegisterForUpdates)
        s.RegisterForUpdates(&m_frame, true);
    m_list.Load(s.EquityOrders ? s.EquityOrders() : std::vector<const COrderUpdateItem*>{});
    if (m_columns.Sorted())
        m_list.Sort(m_columns.SortType(), m_columns.Ascending());
    ShowRows();
}

void CAoeOrderView::ForgetOrders()
{
    EndEdit();
    m_list.ForgetOrders();
    ShowRows();
}

void CAoeOrderView::ShowRows()
{
    AoeShowRows(*m_pGrid, m_bFilling, static_cast<int>(m_list.Rows().size()), [this](int r) { ShowRow(r); });
    UpdateTotals();
    UpdateButtons();
}

// Draws row r, which must be a valid index. Text starts in the editable colour and the branches
// replace it: status and side bring their own, and a cell that cannot be edited takes the colour
// the rules gave it, or the read-only one where that is 0.
void CAoeOrderView::ShowRow(int r)
{
    const CAoeChildRow& row = m_list.Rows()[static_cast<std::size_t>(r)];
    AoeShowRow(*m_pGrid, m_bFilling, r, m_columns.Count(), [&](int g) {
        const int type = m_columns.TypeOf(g);
        const AoeChildColumn& c = ChildColumnOf(type);
        const int col = c.Staged;
        AoeCellLook look;
        look.Align = c.Align == 'R' ? Qt::AlignRight : c.Align == 'C' ? Qt::AlignHCenter : Qt::AlignLeft;
        look.Fore = kEditableColour;
        if (type == CtSel) {
            look.Tick = true;
            look.Tickable = row.Open;
            look.Ticked = row.Row.Checked;
            return look;
        }
        look.Text = row.TextOf(type);
        if (type == CtStatus) {
            look.Fore = row.StatusColour;
        } else if (col == ColSide) {
            look.Fore = static_cast<std::uint32_t>(row.Row.SideColour);
        } else if (col > 0) {
            // Columns above 0 index the row's Editable, Colour and Modified arrays; 0 and below
            // take the plain read-only look instead.
            look.Editable = row.Row.Editable[static_cast<std::size_t>(col)];
            // The rules colour the price and parameter cells themselves (a finished order's stay light).
            if (!look.Editable)
                look.Fore = row.Row.Colour[static_cast<std::size_t>(col)] ? row.Row.Colour[static_cast<std::size_t>(col)]
                                                                          : kReadOnlyColour;
            if (row.Modified[static_cast<std::size_t>(col)])
                look.Back = kModifiedColour;
        } else {
            look.Fore = kReadOnlyColour;
        }
        return look;
    });
}

void CAoeOrderView::UpdateTotals()
{
    m_pBuy->setText(QString::fromStdString(FormatQty(static_cast<int>(m_list.BuyTotal()), true, false)));
    m_pSell->setText(QString::fromStdString(FormatQty(static_cast<int>(m_list.SellTotal()), true, false)));
}

// Takes a trader's edit into the list. AoeEditedRow gives -1 for the pane's own fills, which end
// here at once.
void CAoeOrderView::OnItemChanged(QTableWidgetItem* item)
{
    const int r = AoeEditedRow(item, m_bFilling, static_cast<int>(m_list.Rows().size()));
    const int type = r < 0 ? -1 : TypeOf(item->column());
    if (type < 0)
        return;
    CAoeChildRow& row = m_list.Rows()[static_cast<std::size_t>(r)];
    if (type == CtSel) {
        // A closed order cannot be ticked, whatever state the item carries.
        row.Row.Checked = row.Open && item->checkState() == Qt::Checked;
        UpdateButtons();
        return;
    }
    const int col = ChildColumnOf(type).Staged;
    if (col <= 0)
        return;
    m_list.EditCell(r, col, item->text().toStdString());
    // The rules may have opened or closed other cells.
    AoeAfterEdit(*this, [this, r] {
        // Runs after the handler has returned, since ShowRow replaces the row's items, among them
        // the one being reported. The list may have shrunk by then, so r is tested again.
        if (r < static_cast<int>(m_list.Rows().size()))
            ShowRow(r);
        UpdateTotals();
        UpdateButtons();
    });
}

// Reorders the list itself and not just the grid, so that a grid row and its list index stay the
// same number.
void CAoeOrderView::SortBy(int gridColumn)
{
    if (!m_columns.SortOn(gridColumn))
        return;
    m_list.Sort(m_columns.SortType(), m_columns.Ascending());
    ShowRows();
}

void CAoeOrderView::OnOrderUpdate(const COrderUpdateMsg& msg)
{
    CAoeServices& s = m_frame.Services();
    const COrderUpdateItem* order = s.FindOrder ? s.FindOrder(msg.RecordId) : nullptr;
    // Looked up before OnUpdate changes the list. A row that was there before and still is gets
    // redrawn alone; an order that goes from -1 to row 4, or the other way, shifts the rows below
    // it and needs ShowRows.
    const int before = m_list.RowOf(msg.RecordId);
    if (!m_list.OnUpdate(msg.Action, msg.OrderFlags, msg.RecordId, order))
        return;
    const int at = m_list.RowOf(msg.RecordId);
    if (at >= 0 && before >= 0) {
        ShowRow(at);
        UpdateTotals();
        UpdateButtons();
    } else {
        ShowRows();
    }
}

void CAoeOrderView::OnOrderId(const COrderIdMsg& msg)
{
    CAoeServices& s = m_frame.Services();
    const COrderUpdateItem* order = s.FindOrder ? s.FindOrder(msg.RecordId) : nullptr;
    if (order && m_list.OnOrderId(msg.RecordId, *order))
        ShowRow(m_list.RowOf(msg.RecordId));
}

// Answers for the buttons, the row menu and RunCommand alike. Send and cancel depend on ticked
// rows, history and edit on the focused row, and an id without a case counts as disabled.
bool CAoeOrderView::IsCommandEnabled(unsigned id) const
{
    const int r = m_pGrid->currentRow();
    const bool dataRow = r >= 0 && r < static_cast<int>(m_list.Rows().size());
    switch (id) {
    case ID_SEND_CHANGES:
    case ID_CANCEL: return m_list.CountChecked() > 0;
    case ID_HISTORY: return dataRow;
    case ID_EDIT_SEND: {
        if (!dataRow)
            return false;
        const CAoeChildRow& row = m_list.Rows()[static_cast<std::size_t>(r)];
        const CAoeServices& s = m_frame.Services();
        // Editing needs an open order with a strategy, and a destination that RealDest resolves to
        // a name that is not empty; without RealDest it stays disabled.
        return row.Open && !row.Row.Text[ColStrategy].empty() && s.Row.RealDest &&
               !s.Row.RealDest(row.Row.Text[ColDest]).empty();
    }
    case ID_UNCHECK_ALL:
    case ID_CHECK_ALL: return !m_list.Rows().empty();
    case ID_SHOW_ALL:
    case ID_SHOW_OPEN:
    case ID_SHOW_CLOSED: return true;
    default: return false;
    }
}

void CAoeOrderView::RunCommand(unsigned id)
{
    switch (id) {
    case ID_SHOW_ALL: SetFilter(true, true); Refresh(); return;
    case ID_SHOW_OPEN: SetFilter(true, false); Refresh(); return;
    case ID_SHOW_CLOSED: SetFilter(false, true); Refresh(); return;
    // Sending and cancelling skip the enabled test below, so with nothing ticked ForEachChecked
    // can still warn the trader.
    case ID_SEND_CHANGES: SendChecked(); return;
    case ID_CANCEL: CancelChecked(); return;
    default: break;
    }
    if (!IsCommandEnabled(id))
        return;
    switch (id) {
    case ID_HISTORY: {
        const int r = m_pGrid->currentRow();
        if (CAoeServices& s = m_frame.Services(); s.OpenOrderHistory)
            s.OpenOrderHistory(m_list.Rows()[static_cast<std::size_t>(r)].RecordId);
        return;
    }
    case ID_EDIT_SEND: EditFocusedRow(); return;
    case ID_CHECK_ALL: m_list.SetAllChecked(true); ShowRows(); return;
    case ID_UNCHECK_ALL: m_list.SetAllChecked(false); ShowRows(); return;
    default: return;
    }
}

// Sends the edits of row r as a change order; false as soon as one step refuses. r may be -1, as
// RowOf gives for an order that has left the list. BuildChangeOrder and CheckOrder get m_error to
// fill, while the other refusals leave it as it was.
bool CAoeOrderView::SendRowChange(int r)
{
    if (r < 0 || r >= static_cast<int>(m_list.Rows().size()))
        return false;
    CAoeServices& s = m_frame.Services();
    if (s.MayChangeOrders && !s.MayChangeOrders())
        return false;
    const CAoeChildRow& row = m_list.Rows()[static_cast<std::size_t>(r)];
    const COrderUpdateItem* order = s.FindOrder ? s.FindOrder(row.RecordId) : nullptr;
    if (!order || order->LvsQty <= 0)
        return false;
    const CAoeSendContext ctx = s.SendContext(row.Row.Text[ColSym]);
    COrderMsg change;
    bool keepMin = false;
    if (!BuildChangeOrder(row, *order, ctx, change, keepMin, m_error))
        return false;
    if (!CheckOrder(change, s.Row, m_error))
        return false;
    return s.SendOrder && s.SendOrder(change, &m_frame, keepMin);
}

// Cancels from the order as it stands, so unsent edits in the row play no part; an order with
// LvsQty below 1 is refused.
bool CAoeOrderView::CancelRow(int r)
{
    if (r < 0 || r >= static_cast<int>(m_list.Rows().size()))
        return false;
    CAoeServices& s = m_frame.Services();
    const COrderUpdateItem* order = s.FindOrder ? s.FindOrder(m_list.Rows()[static_cast<std::size_t>(r)].RecordId) : nullptr;
    if (!order || order->LvsQty < 1)
        return false;
    COrderMsg cancel;
    BuildCancelOrder(*order, cancel);
    return s.SendOrder && s.SendOrder(cancel, &m_frame, false);
}

// Runs act on the ticked rows once the trader agrees. The result is the number of failures, -1
// when nothing was ticked or the trader declined, and -2 when the view was destroyed on the way,
// after which a caller must not touch its members.
int CAoeOrderView::ForEachChecked(unsigned question, unsigned caption, const std::function<bool(int)>& act)
{
    EndEdit();
    m_error.clear();
    CAoeServices& s = m_frame.Services();
    const int checked = m_list.CountChecked();
    if (checked == 0) {
        if (s.Warn)
            s.Warn(T(4691), 0);
        return -1;
    }
    if (s.Ask && !s.Ask(tvl::FormatResText(T(question), {std::to_string(checked)}), caption))
        return -1;
    // The gate may show a modal box, while which the window may close: the loop ends then.
    QPointer<CAoeOrderView> alive(this);
    // Fixes the selection up front, with 0 for rows not ticked: orders 11, 12 and 13 with 12
    // unticked give {11, 0, 13}, and the loop acts on 13, then 11. Ticks changed during the run
    // have no influence.
    std::vector<int> ids;
    for (const CAoeChildRow& row : m_list.Rows())
        ids.push_back(row.Row.Checked ? row.RecordId : 0);
    int failed = 0;
    for (int i = static_cast<int>(ids.size()) - 1; i >= 0; --i) {
        if (!ids[static_cast<std::size_t>(i)])
            continue;
        // Updates that come in meanwhile may move rows: each is found again by its order.
        if (!act(m_list.RowOf(ids[static_cast<std::size_t>(i)])))
            ++failed;
        // Tested before the next use of a member, as m_list would be gone with the view. An order
        // no longer listed reaches act as row -1 and counts as failed.
        if (!alive)
            return -2;
    }
    ShowRows();
    return failed;
}

void CAoeOrderView::SendChecked()
{
    const int failed = ForEachChecked(4692, 4693, [this](int row) { return SendRowChange(row); });
    if (failed <= 0)  // none failed, nothing ran, or the window is gone
        return;
    CAoeServices& s = m_frame.Services();
    // m_error holds the last message written during the run, so with several failures the trader
    // sees the count and one reason.
    if (s.Warn)
        s.Warn(tvl::FormatResText(T(4694), {std::to_string(failed), m_error}), 4695);
}

void CAoeOrderView::CancelChecked()
{
    const int failed = ForEachChecked(4741, 4742, [this](int row) { return CancelRow(row); });
    // Covers -2 as well, when m_frame can no longer be reached through this view. CancelRow writes
    // no reason, so the warning has the count alone.
    if (failed <= 0)
        return;
    CAoeServices& s = m_frame.Services();
    if (s.Warn)
        s.Warn(tvl::FormatResText(T(4743), {std::to_string(failed)}), 4787);
}

// Opens the edit dialog on the focused open order and takes its values back as edits. Ending with
// kEditKeep leaves changed cells marked and the row ticked for a later send; kEditSend sends the
// change at once.
void CAoeOrderView::EditFocusedRow()
{
    const int r = m_pGrid->currentRow();
    if (r < 0 || r >= static_cast<int>(m_list.Rows().size()) || !m_list.Rows()[static_cast<std::size_t>(r)].Open)
        return;
    const int recordId = m_list.Rows()[static_cast<std::size_t>(r)].RecordId;
    // Updates may refill or remove rows while the dialog is up: it edits a copy, and the row is
    // found again by its order afterwards.
    CAoeRow copy = m_list.Rows()[static_cast<std::size_t>(r)].Row;
    QPointer<CAoeOrderView> alive(this);
    const int result = m_frame.EditRow(copy, true);
    if (!alive || (result != CAoeFrame::kEditKeep && result != CAoeFrame::kEditSend))
        return;
    // The order may have left the list while the dialog was up; the dialog's values are then
    // dropped.
    const int at = m_list.RowOf(recordId);
    if (at < 0)
        return;
    // The dialog's values count as the trader's edits: each changed cell is marked.
    CAoeChildRow& row = m_list.Rows()[static_cast<std::size_t>(at)];
    for (const AoeEditControl& c : EditControls()) {
        const auto col = static_cast<std::size_t>(c.Column);
        row.Row.Text[col] = copy.Text[col];
        // Compared with the shown value, not with the previous edit: with 100 shown, entering 200
        // marks the cell, and going back to 100 clears the mark. A tick that is already set stays.
        row.Modified[col] = row.Row.Text[col] != row.Shown[col];
        if (row.Modified[col])
            row.Row.Checked = true;
    }
    // Applied once, after the loop, so that the rules see the dialog's values together and not
    // half of them.
    ApplySlicingRules(row.Row);
    ShowRow(at);
    UpdateButtons();
    if (result != CAoeFrame::kEditSend)
        return;
    EndEdit();
    m_error.clear();
    const bool sent = SendRowChange(at);
    // Sending can let the window close, so the view is tested again before ShowRows.
    if (!alive)
        return;
    ShowRows();
    if (!sent && m_frame.Services().Warn)
        m_frame.Services().Warn(tvl::FormatResText(T(4824), {m_error}), 4695);
}

void CAoeOrderView::ShowRowMenu(int row, const QPoint& global)
{
    // The row menu of the child orders: no create, import or edit-and-send here.
    m_pRowMenu = AoePopupRowMenu(*this, m_pRowMenu, *m_pGrid, row, global,
                                 {
                                     {ID_SEND_CHANGES, 63551}, {ID_CANCEL, 63552}, {0, 0},
                                     {ID_CHECK_ALL, 63207}, {ID_UNCHECK_ALL, 63208}, {0, 0},
                                     {ID_HISTORY, 63553}, {0, 0},
                                     {ID_SHOW_ALL, 63554}, {ID_SHOW_OPEN, 63555}, {ID_SHOW_CLOSED, 63556},
                                 },
                                 {[this](unsigned text) { return T(text); },
                                  [this](unsigned id) { return IsCommandEnabled(id); },
                                  [this](unsigned id) { RunCommand(id); }});
}

// Returns true for a click AoeTakeRowClick has handled, which keeps the grid from seeing it too.
bool CAoeOrderView::eventFilter(QObject* watched, QEvent* event)
{
    if (AoeTakeRowClick(*m_pGrid, watched, event, [this](int row, const QPoint& at) { ShowRowMenu(row, at); }))
        return true;
    return QWidget::eventFilter(watched, event);
}
