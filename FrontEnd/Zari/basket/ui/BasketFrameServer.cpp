// The basket window's server side: its registrations and list requests, the replies and pushed
// updates that keep the sent baskets and their orders, and the two lower panes drawn from them.
#include "FrontEnd/Zari/basket/ui/BasketFrame.h"

#include "FrontEnd/Zari/basket/ui/BasketPaneView.h"
#include "FrontEnd/Zari/basket/ui/BasketTopView.h"
#include "gui/format/ProfileValues.h"
#include "msg/basket/BasketListMsgs.h"
#include "msg/basket/BasketOrderListMsgs.h"
#include "msg/basket/BasketOrderMsg.h"
#include "msg/basket/BasketUpdateMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateItem.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "gui/format/CodeText.h"

#include <QMenu>
#include <QTableWidget>

#include <ctime>

namespace tvl::basket {
namespace {

// Feeds server replies and pushed updates into m_Data and draws the middle and bottom panes from
// it. Quotes only raise a flag that the slow tick turns into one rebuild, while list replies
// rebuild at once. RebuildMid ends in RebuildBot, because the bottom pane shows the orders of the
// basket selected in the middle one. The two row vectors hold plain pointers, so they are refilled
// after the data changes and emptied before it is cleared. Selections are kept as record ids,
// since row numbers change with sorting.
std::string Text(int id) { return LoadResString(static_cast<unsigned>(id)); }

// The local calendar day as eight digits, so the day changes at local midnight. It dates the list
// request and is the day TakeOlderBaskets gets.
std::string Today()
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &tm);
    return buf;
}

// Column keys are stored under fixed names; older files wrote them under the language's texts,
// which a language switch lost, so those are still read when the fixed name is absent.
std::string ReadKey(const char* section, const char* fixed, int textId, const std::string& file)
{
    std::string v = GetPrivateProfileString(section, fixed, "", file.c_str());
    const std::string old = Text(textId);
    // An empty stored value counts as absent, because the default is empty too. A language without
    // this text skips the second lookup.
    if (v.empty() && !old.empty())
        v = GetPrivateProfileString(section, old.c_str(), "", file.c_str());
    return v;
}

} // namespace

// The views only report what the user did. Each handler first changes the state in m_Panes and
// then rebuilds, since the rebuild reads mode and sort from there.
void CBasketFrame::ConnectPanes()
{
    connect(m_pMid, &CBasketPaneView::modeChosen, this, [this](int mode) {
        m_Panes.Mid.Mode = mode;
        RebuildMid();
    });
    connect(m_pBot, &CBasketPaneView::modeChosen, this, [this](int mode) {
        m_Panes.Bot.Mode = mode;
        RebuildBot();
    });
    connect(m_pMid, &CBasketPaneView::pressed, this, [this](int row, int kind) { OnMidPressed(row, kind); });
    connect(m_pBot, &CBasketPaneView::pressed, this, [this](int row, int kind) { OnBotPressed(row, kind); });
    connect(m_pMid, &CBasketPaneView::activated, this, [this](int) {
        // The row is ignored: the history opens for the selected basket, and 0 means none is
        // selected.
        if (m_Panes.Mid.SelectedBasket > 0)
            m_Shell.OpenOrderHistory(0, m_Panes.Mid.SelectedBasket, 0);
    });
    connect(m_pBot, &CBasketPaneView::activated, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(m_BotRows.size()) && m_BotRows[row]->Order)
            m_Shell.OpenOrderHistory(m_BotRows[row]->Order->RecordId, 0, m_BotRows[row]->Order->Instrument);
    });
    connect(m_pMid, &CBasketPaneView::headerClicked, this, [this](int kind) {
        m_Panes.Mid.Sort.Click(kind, MidSortOf(kind));
        RebuildMid();
    });
    connect(m_pBot, &CBasketPaneView::headerClicked, this, [this](int kind) {
        m_Panes.Bot.Sort.Click(kind, BotSortOf(kind));
        RebuildBot();
    });
    for (CBasketPaneView* pane : {m_pMid, m_pBot})
        connect(pane, &CBasketPaneView::headerMenuWanted, this,
                [this](const QPoint& at) { ShowContextMenu(at, true); });
    connect(m_pMid, &CBasketPaneView::menuWanted, this,
            [this](const QPoint& at, int row) { ShowPaneMenu(false, at, row); });
    connect(m_pBot, &CBasketPaneView::menuWanted, this,
            [this](const QPoint& at, int row) { ShowPaneMenu(true, at, row); });
}

// Puts the stored modes and columns into place without rebuilding any rows.
void CBasketFrame::ReadPaneSettings(const char* s, const std::string& file)
{
    m_Panes.Mid.Mode = GetPrivateProfileInt(s, "MidShow", 1, file.c_str());
    m_Panes.Bot.Mode = GetPrivateProfileInt(s, "BotShow", 1, file.c_str());
    // The mode lives both in the pane state and in the view, so both are set here to agree from
    // the start.
    m_pMid->SetMode(m_Panes.Mid.Mode);
    m_pBot->SetMode(m_Panes.Bot.Mode);
    m_pMid->SetColumns(ParsePaneColumns(GetPrivateProfileString(s, "MidCols", "", file.c_str()),
                                        GetPrivateProfileString(s, "MidWidths", "", file.c_str()), false));
    m_pBot->SetColumns(ParsePaneColumns(ReadKey(s, "BotCols", 2719, file), ReadKey(s, "BotWidths", 2720, file), true));
}

void CBasketFrame::WritePaneSettings(const char* s, const std::string& file)
{
    WritePrivateProfileIntGui(s, "MidShow", m_Panes.Mid.Mode, file.c_str());
    WritePrivateProfileIntGui(s, "BotShow", m_Panes.Bot.Mode, file.c_str());
    // Kinds and widths are written from one copy of the columns, so the two lists stay in step.
    const auto mid = m_pMid->Columns();
    const auto bot = m_pBot->Columns();
    WritePrivateProfileString(s, "MidCols", FormatPaneKinds(mid).c_str(), file.c_str());
    WritePrivateProfileString(s, "MidWidths", FormatPaneWidths(mid).c_str(), file.c_str());
    WritePrivateProfileString(s, "BotCols", FormatPaneKinds(bot).c_str(), file.c_str());
    WritePrivateProfileString(s, "BotWidths", FormatPaneWidths(bot).c_str(), file.c_str());
}

// Asks for today's baskets only. The answer comes back through OnReply.
void CBasketFrame::RequestBasketList()
{
    CBasketListRqstMsg rq;
    rq.Station = m_Shell.StationId();
    rq.Date = Today();
    m_Shell.SendServerRequest(*this, rq);
}

void CBasketFrame::RequestBasketOrders(int basketRecordId)
{
    CBasketOrderListRqstMsg rq;
    rq.Station = m_Shell.StationId();
    rq.BasketRecordId = basketRecordId;
    m_Shell.SendServerRequest(*this, rq);
}

// Sends one order list request per basket id, and each answer rebuilds the middle pane by itself.
void CBasketFrame::RequestOlderBasketOrders()
{
    for (int id : m_Data.TakeOlderBaskets(Today()))
        RequestBasketOrders(id);
}

void CBasketFrame::OnReply(CBaseMsg* msg)
{
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::QuoteRplyMsg:
        // Only marks the pane: a burst of quotes between two slow ticks costs one rebuild, not one
        // per quote.
        m_Panes.Mid.ValuesChanged = true;
        break;
    case MsgTypes::BasketListRplyMsg:
        if (auto* reply = dynamic_cast<CBasketListRplyMsg*>(msg)) {
            const std::vector<std::string> symbols = m_Data.OnBasketListReply(*reply);
            if (!symbols.empty())
                m_Shell.RequestQuotes(*this, symbols, true);
            // The basket list and the equity orders can arrive in either order. If the orders are
            // already complete, their handler is run again now that the baskets are known; if not,
            // nothing is drawn here and the later order list reply does it.
            if (m_Shell.OrderSource().EquityOrderListComplete()) {
                char e = 'E';
                OnOrderListReply(&e);
            }
        }
        break;
    case MsgTypes::BasketOrderListRplyMsg:
        if (auto* reply = dynamic_cast<CBasketOrderListRplyMsg*>(msg)) {
            m_Data.OnBasketOrderListReply(*reply, m_Shell.OrderSource());
            RebuildMid();
        }
        break;
    default:
        break;
    }
}

// Stores pushed updates without rebuilding a pane here. The untyped item is cast unchecked, so
// with an order update it must be null or point to a COrderUpdateItem.
void CBasketFrame::OnSubscribedData(CBaseMsg* msg, void* item)
{
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::QuoteMsg:
        m_Panes.Mid.ValuesChanged = true;
        break;
    case MsgTypes::OrderUpdateMsg:
        if (auto* u = dynamic_cast<COrderUpdateMsg*>(msg))
            m_Data.OnOrderUpdate(*u, static_cast<COrderUpdateItem*>(item));
        break;
    case MsgTypes::BasketUpdateMsg:
        if (auto* u = dynamic_cast<CBasketUpdateMsg*>(msg))
            m_Data.OnBasketUpdate(*u);
        break;
    default:
        break;
    }
}

// The value points to a single character, and anything but 'E' is ignored. The orders go into the
// data first, then the older baskets' orders are requested, and the panes are drawn from what is
// there already.
void CBasketFrame::OnOrderListReply(void* value)
{
    if (!value || *static_cast<const char*>(value) != 'E')
        return;
    m_Data.OnOrderListReply(m_Shell.OrderSource());
    RequestOlderBasketOrders();
    RebuildMid();
}

// The bottom rows lead to order pointers, so they are fetched again right after the data has
// handled the rebuilt cache, without waiting for a tick.
void CBasketFrame::OnCacheRebuilt()
{
    m_Data.OnCacheRebuilt();
    RebuildBot();
}

// The order matters: rows and views let go of their entries before the data behind them is
// cleared, and only then is a new list requested.
void CBasketFrame::ResetServerData()
{
    m_MidRows.clear();
    m_BotRows.clear();
    m_pMid->Fill(0, {}, -1);
    m_pBot->Fill(0, {}, -1);
    m_Panes.Mid.Clear();
    m_Panes.Bot.Clear();
    m_Data.Clear();
    RequestBasketList();
}

void CBasketFrame::OnSlowTick()
{
    if (m_Panes.Mid.RebuildWanted) {
        // The flag is dropped before the rebuild, so a wish raised during it survives to the next
        // tick. If both flags are set, ValuesChanged stays up and causes another rebuild one tick
        // later.
        m_Panes.Mid.RebuildWanted = false;
        RebuildMid();
    } else if (m_Panes.Mid.ValuesChanged) {
        m_Panes.Mid.ValuesChanged = false;
        RebuildMid();
    }
}

void CBasketFrame::OnFastTick()
{
    if (m_Panes.Bot.RebuildWanted) {
        m_Panes.Bot.RebuildWanted = false;
        RebuildBot();
    }
}

// The callbacks capture this window, so the result must not outlive it. A price that is missing or
// not permitted comes back as 0.0.
BasketPaneTexts CBasketFrame::PaneTexts() const
{
    BasketPaneTexts t;
    t.text = &Text;
    t.statusText = [this](int status) { return m_Shell.OrderStatusText(status, 0); };
    t.lastPrice = [this](const std::string& symbol) {
        // The index's last price only where the station may see its quotes.
        const BasketQuote q = m_Shell.QuoteOf(symbol);
        return q.found && q.permitted ? q.last : 0.0;
    };
    t.groupOf = [this](const std::string& acct) { return m_Shell.AccountGroup(acct); };
    t.priceText = [this](const COrderUpdateItem& o) { return m_Shell.OrderPriceText(o); };
    t.stationOption = m_Shell.StationOption();
    return t;
}

void CBasketFrame::RebuildMid()
{
    const CTemplate* top = m_pTop->GetSelectedBasket();
    m_MidRows = m_Panes.Mid.Rows(m_Data, top ? top->Name : std::string());
    // The index values are computed before sorting, because the sort compares cell texts that may
    // show them.
    CBasketMidModel::ComputeIndexValues(m_Data, m_Book, Text(2787));
    const BasketPaneTexts texts = PaneTexts();
    const PaneSortState& sort = m_Panes.Mid.Sort;
    SortPaneRows(m_MidRows, sort, MidSortOf(sort.Kind),
                 [&](const CBasketMidData& d) { return CBasketMidModel::CellText(sort.Kind, d, m_Data, texts); });
    // The selected basket is found again by id after sorting: if its record moves from row 0 to
    // row 2, selected becomes 2. If it is not among the rows, -1 is passed but SelectedBasket
    // stays, so the bottom pane keeps using that id.
    int selected = -1;
    for (std::size_t i = 0; i < m_MidRows.size(); ++i)
        if (m_MidRows[i]->Item->RecordId == m_Panes.Mid.SelectedBasket)
            selected = static_cast<int>(i);
    // The cell function captures locals by reference, so it may be called only until this method
    // returns.
    m_pMid->Fill(static_cast<int>(m_MidRows.size()), [&](int row, int kind) {
        return CBasketMidModel::Cell(kind, *m_MidRows[static_cast<std::size_t>(row)], m_Data, texts);
    }, selected);
    m_pMid->ShowSort(sort);
    RebuildBot();
}

// Works from the selected basket's id, so that must be set before the call. The selected order is
// found again by id, as in the middle pane.
void CBasketFrame::RebuildBot()
{
    m_BotRows = m_Panes.Bot.Rows(m_Data, m_Panes.Mid.SelectedBasket);
    const BasketPaneTexts texts = PaneTexts();
    const PaneSortState& sort = m_Panes.Bot.Sort;
    SortPaneRows(m_BotRows, sort, BotSortOf(sort.Kind),
                 [&](const CBasketBotData& d) { return CBasketBotModel::CellText(sort.Kind, *d.Order, texts); });
    int selected = -1;
    for (std::size_t i = 0; i < m_BotRows.size(); ++i)
        if (m_BotRows[i]->Order->RecordId == m_Panes.Bot.SelectedOrder)
            selected = static_cast<int>(i);
    m_pBot->Fill(static_cast<int>(m_BotRows.size()), [&](int row, int kind) {
        return CBasketBotModel::Cell(kind, *m_BotRows[static_cast<std::size_t>(row)]->Order, texts);
    }, selected);
    m_pBot->ShowSort(sort);
}

// A press outside the rows clears the selection, and the bottom pane is redrawn for basket 0. A
// press in column kind 0 also cancels the basket, if it has quantity left.
void CBasketFrame::OnMidPressed(int row, int kind)
{
    m_Panes.Mid.SelectedBasket = 0;
    if (row >= 0 && row < static_cast<int>(m_MidRows.size())) {
        const CBasketItem& b = *m_MidRows[static_cast<std::size_t>(row)]->Item;
        m_Panes.Mid.SelectedBasket = b.RecordId;
        // The id is passed by value, and the row's item is not used after this call, since the
        // question box can let events rebuild the rows.
        if (kind == 0 && b.LvsQty > 0)
            CancelBasket(b.RecordId, false);
    }
    RebuildBot();
}

void CBasketFrame::OnBotPressed(int row, int kind)
{
    m_Panes.Bot.SelectedOrder = 0;
    // With three rows, row -1 or 3 leaves SelectedOrder at 0 and cancels nothing.
    if (row < 0 || row >= static_cast<int>(m_BotRows.size()))
        return;
    const COrderUpdateItem& o = *m_BotRows[static_cast<std::size_t>(row)]->Order;
    m_Panes.Bot.SelectedOrder = o.RecordId;
    if (kind == 0 && o.LvsQty > 0)
        CancelOrder(o);
}

// Either confirm setting is enough to bring up the question, and any answer but yes sends nothing.
// With both off the message goes out at once.
void CBasketFrame::CancelBasket(int basketRecordId, bool reverse)
{
    const BasketSendChecks checks = m_Shell.SendChecks();
    if ((checks.cxlConfirm || checks.multiCxlConfirm) &&
        XMessageBox(this, Text(reverse ? 2779 : 2778), Text(511), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CBasketOrderMsg msg;
    CBasketMidModel::FillCancel(msg, basketRecordId, reverse, m_Shell.TraderId());
    m_Shell.SendBasketMessage(*this, msg);
}

void CBasketFrame::CancelOrder(const COrderUpdateItem& order)
{
    COrderMsg msg;
    // An order for which no cancel can be filled ends here, before any question. The message is
    // complete before the box opens, so the order is not read again after the answer.
    if (!CBasketBotModel::FillCancel(msg, order))
        return;
    if (m_Shell.SendChecks().cxlConfirm &&
        XMessageBox(this, CBasketBotModel::CancelQuestion(order, PaneTexts()), Text(2752), MB_YESNO | MB_ICONQUESTION) !=
            IDYES)
        return;
    m_Shell.SendOrder(*this, msg);
}

// Shows the menu for the row under the pointer. Without a valid row the menu still opens, with its
// entries disabled.
void CBasketFrame::ShowPaneMenu(bool bottom, const QPoint& at, int row)
{
    QMenu menu(this);
    menu.setObjectName(bottom ? "basketBotMenu" : "basketMidMenu");
    if (!bottom) {
        const CBasketItem* b = row >= 0 && row < static_cast<int>(m_MidRows.size())
                                   ? m_MidRows[static_cast<std::size_t>(row)]->Item.get() : nullptr;
        if (b) {
            // Opening the menu on a basket also selects it, so the bottom pane shows the orders of
            // the basket the commands will act on.
            m_Panes.Mid.SelectedBasket = b->RecordId;
            RebuildBot();
        }
        // The actions keep the id and not the item pointer, because rows can be rebuilt while the
        // menu is open.
        const int id = b ? b->RecordId : 0;
        QAction* orders = menu.addAction(QString::fromStdString(Text(2777)));
        orders->setEnabled(b != nullptr);
        connect(orders, &QAction::triggered, this, [this, id] { m_Shell.OpenOrderHistory(0, id, 0); });
        QAction* cxl = menu.addAction(QString::fromStdString(Text(2651)));
        cxl->setEnabled(b && b->LvsQty > 0);
        connect(cxl, &QAction::triggered, this, [this, id] { CancelBasket(id, false); });
        QAction* rev = menu.addAction(QString::fromStdString(Text(2818)));
        rev->setEnabled(b && b->Status != 1);
        connect(rev, &QAction::triggered, this, [this, id] { CancelBasket(id, true); });
    } else {
        const COrderUpdateItem* o = row >= 0 && row < static_cast<int>(m_BotRows.size())
                                        ? m_BotRows[static_cast<std::size_t>(row)]->Order : nullptr;
        QAction* hist = menu.addAction(QString::fromStdString(Text(2750)));
        hist->setEnabled(o != nullptr);
        const int id = o ? o->RecordId : 0;
        // The 'E' is only a filler: without an order the history entry is disabled.
        const char cls = o ? o->Instrument : 'E';
        connect(hist, &QAction::triggered, this, [this, id, cls] { m_Shell.OpenOrderHistory(id, 0, cls); });
        QAction* cxl = menu.addAction(QString::fromStdString(Text(2651)));
        cxl->setEnabled(o && o->LvsQty > 0);
        connect(cxl, &QAction::triggered, this, [this, id] {
            // The order is looked up afresh when the entry is chosen; if it is gone by then,
            // nothing is sent.
            if (const CBasketBotData* d = m_Data.FindOrder(id); d && d->Order)
                CancelOrder(*d->Order);
        });
    }
    // The menu lives on the stack, so the pointer is valid only while exec runs and is reset right
    // after.
    m_pShownMenu = &menu;
    menu.exec(at);
    m_pShownMenu = nullptr;
}

} // namespace tvl::basket
