// The options window's frame: the section and window keys, the requests of the series dialogue
// (underlying "@class", series "@O", by exchange "@^", series list "@$"), the dispatch of what
// comes back, the fast tick, linking, the caption and the keys.
#include "FrontEnd/Zari/optoe/ui/OptionsOeFrame.h"

#include "gui/print/PrintRun.h"

#include <QPainter>
#include <QPrinter>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/frames/LinkCursor.h"
#include "FrontEnd/Zari/frames/QuickKeys.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeKeypad.h"
#include "FrontEnd/Zari/optoe/core/OptionsOeStatus.h"
#include "gui/skin/Skin.h"
#include "FrontEnd/Zari/frames/SwitchWindowKey.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrders.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeBookGrid.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeOrderBar.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeShell.h"
#include "FrontEnd/Zari/optoe/ui/OptionsOeView.h"
#include "FrontEnd/Zari/oesettings/core/ActionHotKey.h"
#include "FrontEnd/Zari/oesettings/core/HotKeyTable.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "gui/controls/StatusBar.h"
#include "gui/payload/DragAndDropInfo.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/account/Position.h"
#include "msg/log/LogMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

#include <algorithm>

#include <QApplication>
#include <QPushButton>
#include <QWindow>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>

#include <cstdio>

namespace tvl::optoe {

namespace {
constexpr int kDefaultWidth = 400, kDefaultHeight = 324;
constexpr int kActionConsolidate = 62;
constexpr unsigned kAppExit = 57665;  // the main window's command that leaves the application
// Section names are made with %d, so -0 occurs only in OptionsOe-0: OptionsOe-10 and OptionsOe-12
// do not contain it.
bool IsTemplate(const std::string& section) { return section.find("-0") != std::string::npos; }
} // namespace

// The order of the steps matters: the view must exist before ReadWindowKeys, which asks its bars
// for their sizes, and before SetMenuShown, which takes the check marks from the view's settings.
// The opening is only stored here; StartUp carries it out.
COptionsOeFrame::COptionsOeFrame(IOptionsOeShell& shell, int sectionNumber, OptionsOeOpening opening)
    : m_Shell(shell), m_Opening(std::move(opening))
{
    SetWindowKind(kWindowKind);
    m_nMailPane = kMailPane;
    m_strSection = Format("OptionsOe-%d", sectionNumber);
    setObjectName("optionsOeFrame");
    m_bBookPerExchange = shell.Globals().ExchView;
    // A window with a section of its own reads it; a new one takes the template's defaults.
    const std::string own = SettingsFileFor(m_strSection);
    // The template never counts as the window's own section, and a section without keys counts as
    // none. The window may therefore read from the template while m_strSection keeps its own
    // number, so that an ordinary save does not write over the template.
    const bool hasOwn = !IsTemplate(m_strSection) && !GetPrivateProfileKeys(m_strSection.c_str(), own.c_str()).empty();
    m_strReadSection = hasOwn ? m_strSection : std::string("OptionsOe-0");
    const std::string readFile = SettingsFileFor(m_strReadSection);

    m_pView = new COptionsOeView(*this, shell, this);
    setCentralWidget(m_pView);
    auto* status = new CTvlStatusBar(this);
    // The message pane takes what the window's width leaves; the fourth, mail and position panes
    // keep their widths at the right edge.
    status->SetPanes({-1, 60, 24, 90});
    // Clicks on the position pane are handled in eventFilter, which sees the status bar's events
    // through this filter.
    status->installEventFilter(this);
    connect(status, &CTvlStatusBar::doubleClicked, this, [this, status](QPoint at) {
        if (status->GetPaneAtPoint(at) == kMailPane)
            m_Shell.RunMainCommand(ID_MAIL);
    });
    AttachStatusBar(status);
    setStatusBar(status);
    ReadWindowKeys(m_strReadSection, readFile);
    m_pView->InitialUpdate(m_strReadSection, readFile);
    setMinimumSize(100, 112);
    status->setVisible(m_bShowStatus);
    SetMenuShown(m_bMenu);

    // Order hotkeys fill or send the window's orders; action hotkeys act on its series.
    new CHotKeyFilter(this, CHotKeyFilter::TableSource([this] { return m_Shell.HotKeys(); }), [this](unsigned id) {
        // An action row acts on the window or the application; other rows fill or send orders.
        const CHotKeyTable* table = m_Shell.HotKeys();
        // The table is fetched again for each hotkey instead of being kept, and it may be null;
        // then no row is found and only the order hotkeys below can act.
        const CHotKeyRow* row = table ? FindActionHotKey(*table, id) : nullptr;
        // Action 62 switches the Brazilian book between one row per price and one per entry.
        if (row != nullptr && row->Action == kActionConsolidate) {
            m_pView->ToggleConsolidation();
            return;
        }
        // The window's own actions (cancels, steps, destination walk) run here; the others
        // reach the application's global actions from the window's action handling.
        if (m_pView->Orders()->Hotkeys().OnCommand(id))
            return;
        // Only a hotkey that the window has not used itself goes on to the application.
        if (row != nullptr)
            m_Shell.RunGlobalHotkeyAction(*this, *row);
    });
    // CheckHotkey only emits the signal once its tests are passed; this connection is what sends
    // the order.
    connect(this, &COptionsOeFrame::transmitRequested, this, [this] { m_pView->Orders()->SendOnHighlightedSide(); });
    setAcceptDrops(true);
    installEventFilter(this);
    // With the filter on the view's widgets, HandleKey sees a key before the focused box does and
    // learns from watched which box it was. Only widgets that exist by now are covered, so the
    // view has to be built before this loop.
    for (QWidget* w : m_pView->findChildren<QWidget*>())
        w->installEventFilter(this);
    UpdateCaption("");
}

COptionsOeFrame::~COptionsOeFrame() = default;

std::string COptionsOeFrame::SettingsFileFor(const std::string& section) const
{
    return IsTemplate(section) ? std::string(".\\$TvlDef.ini") : m_Shell.SettingsFile();
}

// Reads the window's place and which bars it shows; a text that does not give all four numbers
// leaves the defaults standing. It runs in the constructor, before the window is shown, because
// changing a window flag hides a window that is already visible.
void COptionsOeFrame::ReadWindowKeys(const std::string& section, const std::string& file)
{
    const std::string pos = m_Shell.ReadText(section, "WindowPos", "", file).substr(0, 80);
    int l = 0, t = 0, r = 0, b = 0;
    // Without a saved place the window opens wide enough for its bars' texts.
    int width = std::max({kDefaultWidth, m_pView->OrderBar()->sizeHint().width() + 8,
                          m_pView->SeriesBar()->sizeHint().width() + 8}),
        height = kDefaultHeight;
    bool placed = false;
    if (std::sscanf(pos.c_str(), "%d %d %d %d", &l, &t, &r, &b) == 4) {
        // The numbers are left, top, right and bottom: 100 50 280 400 gives a width of 180, raised
        // to 200, and a height of 350. Reversed edges give a negative size and end at the same
        // minimum.
        width = r - l <= 200 ? 200 : r - l;
        height = b - t <= 140 ? 140 : b - t;
        // The template's place is taken only by the first window of the kind.
        placed = !IsTemplate(section) || !m_Shell.OtherWindowOpen();
    }
    resize(width, height);
    // Without a place to take, only the size is set and the position is left to the window system.
    if (placed)
        move(l, t);
    const std::string bars = m_Shell.ReadText(section, "ControlBars", "", file);
    int caption = 1, menu = 1, unused = 0, statusShown = 1;
    // The order is caption, menu, an unused number and status bar, as SaveTo writes it: 1,1,0,1
    // shows all three.
    if (std::sscanf(bars.c_str(), "%d,%d,%d,%d", &caption, &menu, &unused, &statusShown) == 4) {
        m_bShowTitle = caption != 0;
        m_bMenu = menu != 0;
        m_bShowStatus = statusShown != 0;
    }
    if (!m_bShowTitle)
        setWindowFlag(Qt::FramelessWindowHint, true);
}

// Carries out what the opener asked for: first the symbol, then the requests, and last the order
// fields with side, price, account and quantity. Each part of the opening may be empty or 0 and is
// then passed over.
void COptionsOeFrame::StartUp()
{
    std::string root, cls;
    if (!m_Opening.Symbol.empty()) {
        m_Shell.SplitSymbol(m_Opening.Symbol, root, cls);
        // A series comes with its option class or in its spaced form; anything else is the
        // underlying the trader wants to choose a series of.
        const bool series = cls == "O" || m_Opening.Symbol.find(' ') != std::string::npos;
        // For a series only the name is stored here; RenewRequests finds it in
        // m_strRequestedSeries and asks for its quotes.
        if (series)
            m_strRequestedSeries = root;
        else {
            m_pView->SymbolBox()->setEditText(QString::fromStdString(m_Opening.Symbol));
            m_pView->SetUnderlying(m_Opening.Symbol, true, false, true);
            m_bReplySeen = true;  // the typed underlying replaces what the section held
        }
    }
    m_Shell.RegisterAccountKeys(*this, true);
    UpdateCaption("");
    // RequestUnderlyingQuote sets the root when it subscribes, so a filled root means that the
    // data has already been requested and need not be asked for twice.
    if (m_strUnderlyingRoot.empty())
        RenewRequests(true);
    if (!m_Opening.SideText.empty() || m_Opening.Price != 0 || !m_Opening.Account.empty())
        m_bPrefilled = true;
    // The opener's side, else the side of the price it hands over (with that price's exchange as the
    // destination when the list offers it).
    if (!m_Opening.SideText.empty()) {
        m_pView->Orders()->SetSide(m_Opening.SideText);
        m_pView->Orders()->RefreshOpenClose();
    } else if (m_Opening.Price != 0) {
        PrefillClickedPrice(m_Opening.FromBid, m_Opening.Price, m_Opening.Exchange);
    }
    // PrefillClickedPrice writes the price itself, but it is not called when the opener also names
    // a side; the price for that case is written here.
    if (!m_Opening.SideText.empty() && m_Opening.Price != 0)
        m_pView->OrderBar()->SetPriceText(m_Shell.FormatPrice(m_Opening.Price, m_pView->Settings().Decimals));
    if (!m_Opening.Account.empty())
        m_pView->OrderBar()->SetAccounts(m_Shell.Accounts(), m_Opening.Account);
    if (m_Opening.Quantity > 0)
        m_pView->OrderBar()->Quantity()->setValue(m_Opening.Quantity);
    // The symbol box gets the focus so that the trader can type at once, except when a series is
    // being restored.
    if (!m_bSeriesRestore)
        m_pView->SymbolBox()->setFocus();
}

// Serves both an opener's price and a price clicked in a linked window. JoinTakeSide turns the
// clicked side of the book into an order side; an empty answer keeps the present one. Open or
// close is refreshed after the side has been set.
void COptionsOeFrame::PrefillClickedPrice(bool fromBid, double price, char exchange)
{
    if (const std::string side = m_pView->Orders()->JoinTakeSide(fromBid); !side.empty())
        m_pView->Orders()->SetSide(side);
    m_pView->Orders()->RefreshOpenClose();
    QComboBox* dest = m_pView->OrderBar()->Destination();
    // findText gives -1 for an exchange that the list does not offer, and the destination then
    // stays as it was.
    if (const int at = dest->findText(QString::fromStdString(m_pView->ExchangeCodeToName(exchange))); at >= 0)
        dest->setCurrentIndex(at);
    m_pView->OrderBar()->SetPriceText(m_Shell.FormatPrice(price, m_pView->Settings().Decimals));
    m_bPrefilled = true;
}

// Once a reply has come, the symbols in use are requested again, the series in preference to the
// underlying. Before the first reply there is nothing to renew, so the series already named is
// requested, or else the symbols saved in the section are restored.
void COptionsOeFrame::RenewRequests(bool flag)
{
    if (m_bReplySeen) {
        if (!m_strCurrentSeries.empty()) {
            m_bSeriesRestore = true;
            RequestExchangeQuotes(m_strCurrentSeries, true);
        } else if (!m_pView->UnderlyingSymbol().empty()) {
            RequestUnderlyingQuote(m_pView->UnderlyingSymbol(), true, flag);
        }
        return;
    }
    if (!m_strRequestedSeries.empty()) {
        m_bSeriesRestore = true;
        RequestExchangeQuotes(m_strRequestedSeries, true);
    } else {
        m_pView->RestoreSymbols(m_strReadSection, SettingsFileFor(m_strReadSection));
    }
}

// The root stored on subscribing is what OnSubscribedData compares level 1 quotes with. It is
// cleared after an unsubscription has been sent, so that quotes still on their way no longer count
// as the underlying's.
void COptionsOeFrame::RequestUnderlyingQuote(const std::string& symbol, bool subscribe, bool requestFlag)
{
    (void)requestFlag;
    if (symbol.empty())
        return;
    std::string root, cls;
    m_Shell.SplitSymbol(symbol, root, cls);
    if (subscribe)
        m_strUnderlyingRoot = root;
    CQuoteRqstMsg rq;
    rq.Level = 1;
    rq.Registering = subscribe;
    rq.SnapQuote = subscribe;
    rq.FundamentalData = 1;
    // A symbol that comes without a class is sent with an asterisk in its place.
    rq.AddSym(root, cls.empty() ? "*" : cls);
    m_Shell.SendQuoteRequest(*this, rq);
    if (!subscribe)
        m_strUnderlyingRoot.clear();
    UpdateCaption("");
}

// The series must stay a copy: callers pass m_strCurrentSeries itself, which is cleared below on
// unsubscribing, and a reference would be empty by the time the request is built. An empty series
// ends the call at once, so callers need not test for it.
void COptionsOeFrame::RequestExchangeQuotes(std::string series, bool subscribe)
{
    if (series.empty())
        return;
    m_bBrazil = false;
    if (subscribe) {
        // The length is tested first because size() - 3 would wrap round for a shorter name.
        // XYZ.BR matches, XYZ does not.
        m_bBrazil = series.size() >= 3 && series.compare(series.size() - 3, 3, ".BR") == 0;
        // A Brazilian series is not shown per exchange, whatever the global setting says. The
        // layout is worked out again only when the kind of book really changes.
        const bool perExchange = m_bBrazil ? false : m_Shell.Globals().ExchView;
        if (perExchange != m_bBookPerExchange) {
            m_bBookPerExchange = perExchange;
            m_pView->RecalcLayout();
        }
        // Book replies, book updates and exchange quotes are taken only for m_strRequestedSeries,
        // so those of an earlier series are dropped from here on. The texts of the boxes are kept
        // with it as a record of what was chosen for this request.
        m_strRequestedSeries = series;
        m_RequestTexts = {m_pView->ExpiryBox()->currentText().toStdString(),
                          m_pView->StrikeBox()->currentText().toStdString(),
                          m_pView->PutCallBox()->currentText().toStdString()};
        m_nRequestedExpiry = m_pView->ExpiryBox()->currentData().toInt();
    } else {
        // Without a current series the caption and the link symbol fall back to the underlying,
        // and CheckHotkey refuses to transmit.
        m_strCurrentSeries.clear();
        m_CurrentTexts = {};
        m_nCurrentExpiry = 0;
    }
    // Brazilian data is requested as a book and is answered by book messages; the other series are
    // requested as level 2 quotes under class ^ and arrive as quote messages. OnReply and
    // OnSubscribedData therefore handle both kinds.
    if (m_bBrazil) {
        CBookRqstMsg rq;
        rq.Object = "-BOOKBMFB.OPT-";
        rq.Origin = "BMFBO";
        rq.Sym = series;
        rq.SnapQuote = subscribe;
        rq.Registering = subscribe ? 1 : 0;
        rq.DisplayType = 4;
        m_Shell.SendBookRequest(*this, rq);
        return;
    }
    CQuoteRqstMsg rq;
    rq.Level = 2;
    rq.Instrument = 'O';
    rq.SnapQuote = subscribe;
    rq.Registering = subscribe;
    rq.Registration = subscribe ? 1 : 0;
    rq.AddSym(series, "^");
    m_Shell.SendQuoteRequest(*this, rq);
}

// The list of an underlying's series is asked for under class $. With NoChain on no list is
// requested, only the level 1 quote of the series already named.
void COptionsOeFrame::RequestSeriesList(const std::string& underlying, bool subscribe)
{
    if (m_pView->Settings().NoChain) {
        RequestSeriesQuote(m_strRequestedSeries, true);
        return;
    }
    if (underlying.empty())
        return;
    CQuoteRqstMsg rq;
    rq.Level = 1;
    rq.SnapQuote = subscribe;
    rq.Registration = 2;
    rq.SpecialInst = 2;
    rq.Instrument = 'O';
    rq.AddSym(underlying, "$");
    m_Shell.SendQuoteRequest(*this, rq);
}

// Asks for the level 1 quote of one series under class O. Its updates are not shown at once:
// OnSubscribedData raises m_bSeriesQuote and the next OnFastTick shows them.
void COptionsOeFrame::RequestSeriesQuote(const std::string& series, bool subscribe)
{
    if (series.empty())
        return;
    CQuoteRqstMsg rq;
    rq.Level = 1;
    rq.Registering = subscribe;
    rq.SnapQuote = subscribe;
    rq.FundamentalData = 1;
    rq.AddSym(series, "O");
    m_Shell.SendQuoteRequest(*this, rq);
}

std::string COptionsOeFrame::GetFullSymbol() const
{
    const std::string& u = m_pView->UnderlyingSymbol();
    if (u.empty())
        return {};
    return u;
}

std::string COptionsOeFrame::SeriesFullSymbol() const
{
    return m_strCurrentSeries.empty() ? std::string() : m_Shell.JoinSymbol(m_strCurrentSeries, 'O');
}

void COptionsOeFrame::UpdateCaption(const std::string& account)
{
    const std::string full = GetFullSymbol();
    // The shell may have no quote for the symbol; the description is then empty and the caption is
    // still set.
    const CQuoteInfo* q = full.empty() ? nullptr : m_Shell.FindQuote(full);
    const std::string description = q ? q->Description : std::string();
    const std::string series = m_strCurrentSeries.empty() ? std::string() : Format(" [%s]", m_strCurrentSeries.c_str());
    // The account shown is the one handed in, else the order fields' account.
    const std::string acct = account.empty() ? m_pView->OrderBar()->Account()->currentText().toStdString() : account;
    const std::string acctPart = m_Shell.Globals().AccountInCaption ? "-" + acct : std::string();
    // With underlying XYZ, account A1, series XYZ1 and description Name, SymbolFirst gives
    // [XYZ-A1] [XYZ1] Name, and otherwise the caption is Name [XYZ-A1] [XYZ1]. The dash and
    // account are there only with AccountInCaption on. With neither underlying nor series the
    // plain window title stands.
    std::string caption;
    if (full.empty() && m_strCurrentSeries.empty())
        caption = LoadResString(448);
    else if (m_Shell.Globals().SymbolFirst)
        caption = Format("[%s%s]%s %s", full.c_str(), acctPart.c_str(), series.c_str(), description.c_str());
    else
        caption = Format("%s [%s%s]%s", description.c_str(), full.c_str(), acctPart.c_str(), series.c_str());
    // The link group, the trader and the mode prefixes are the window base's.
    SetCaption(caption);
}

// Takes the answers to requests, while OnSubscribedData takes the updates that follow. A quote or
// book reply sets m_bReplySeen, after which RenewRequests asks for the symbols in use instead of
// the saved ones. The redraw waits for the next fast tick.
void COptionsOeFrame::OnReply(CBaseMsg* msg)
{
    if (msg == nullptr)
        return;
    if (auto* reply = dynamic_cast<CQuoteRplyMsg*>(msg)) {
        m_bReplySeen = true;
        m_bQuoteRefresh = true;
        CQuoteItem* first = reply->GetFirstQuoteItem();
        // A level 2 reply for the requested series brings a fresh book, so the old rows go before
        // OnQuoteReply runs. A level 1 reply, one without items or one for another series must not
        // wipe the book.
        if (reply->Level == 2 && first != nullptr && first->Sym == m_strRequestedSeries) {
            m_pView->Book().ClearBook();
            m_pView->ClearBookRows();
        }
        m_pView->OnQuoteReply(*reply);
        return;
    }
    if (auto* book = dynamic_cast<CBookRplyMsg*>(msg)) {
        m_bReplySeen = true;
        m_bQuoteRefresh = true;
        // A late answer for a series that the trader has already left is dropped before it can
        // touch the rows.
        if (book->Sym != m_strRequestedSeries)
            return;
        m_pView->ClearBookRows();
        // Source 127 passes whatever the shell says about sources, here as well as for quotes.
        if (m_Shell.AcceptsSource(book->SourceNo()) || book->SourceNo() == 127)
            m_pView->OnBookReply(*book);
    }
}

// Quotes are sorted by their level, order, position, log and trade messages by their type number,
// and book updates are tried last. Where a message's fields are read, a dynamic cast checks the
// class again, so a number that does not fit its class is passed over.
void COptionsOeFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (msg == nullptr)
        return;
    if (auto* q = dynamic_cast<CQuoteMsg*>(msg)) {
        m_bQuoteRefresh = true;
        if (!(m_Shell.AcceptsSource(q->SourceNo()) || q->SourceNo() == 127))
            return;
        // Level 1 quotes only raise a flag, so a burst of them is shown once, at the next
        // OnFastTick. The underlying is tested before the series, and a symbol matches either in
        // full or by its root.
        if (q->Level != 2) {
            std::string root, cls;
            m_Shell.SplitSymbol(q->Sym, root, cls);
            if (q->Sym == m_strUnderlyingRoot || root == m_strUnderlyingRoot)
                m_bUnderlyingQuote = true;
            else if (q->Sym == m_strRequestedSeries || root == m_strRequestedSeries)
                m_bSeriesQuote = true;
            return;
        }
        // An exchange quote goes to the view at once; only the redraw waits for the tick.
        if (q->Sym == m_strRequestedSeries)
            m_pView->OnExchangeQuote(*q);
        return;
    }
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::OptionsOrderUpdateMsg:
        // The desk order list follows each option order update, including those that the tests
        // below keep out of the status line and the book.
        if (auto* u = dynamic_cast<COrderUpdateMsg*>(msg))
            m_pView->Orders()->UpdateDeskOrderList(u->RecordId, u->LvsQty);
        if (auto* u = dynamic_cast<COrderUpdateMsg*>(msg); u != nullptr && (u->OrderFlags2 & 0x10) == 0) {
            m_bOrderRefresh = true;
            // An order routed to the desk (by the destination list, whatever its name) joins the
            // book only while [OES-Desk] L2ShowOrders is on.
            const bool series = u->Sym == m_strCurrentSeries && !m_strCurrentSeries.empty();
            if (series)
                ShowStatusLine(tvl::core::OrderStatusLine(u->LogMsg, u->Type, GetSkinColor(kColorWindowText)));
            if (series && (!m_Shell.IsDeskDestination(u->Dest) || m_Shell.Globals().DeskOrdersInBook)) {
                OwnOrder o;
                o.RecordId = u->RecordId;
                // Any side other than B counts as a sell.
                o.Buy = u->Side == 'B';
                o.Leaves = u->LvsQty;
                o.Limit = u->LmtPrice;
                o.Stop = u->StpPrice;
                o.Dest = u->Dest;
                o.Time = u->UpdateTime;
                m_pView->OnOwnOrderUpdate(o);
            }
        }
        return;
    case MsgTypes::PositionMsg:
        if (auto* p = dynamic_cast<CPositionMsg*>(msg); p != nullptr && p->Sym == m_strCurrentSeries &&
                                                        p->Acct == m_pView->OrderBar()->Account()->currentText().toStdString()) {
            // The size is read from the shell and not from the message, so it comes from the same
            // source as after a login. A position of another series or account does not get this
            // far.
            m_nPosition = m_Shell.PositionQty(m_strCurrentSeries, p->Acct);
            // Unless position changes keep the order fields, the quantity and open or close follow.
            if (!m_Shell.Globals().PosChg && !m_pView->Orders()->DeskMode()) {
                m_pView->Orders()->ApplyDefaultQuantity();
                m_pView->Orders()->RefreshOpenClose();
            }
            ShowPosition();
        }
        return;
    case MsgTypes::LogMsg:
        if (auto* l = dynamic_cast<CLogMsg*>(msg))
            ShowStatusLine(tvl::core::LogStatusLine(m_strCurrentSeries, l->LogMsg, l->Type, (l->Flags & 1) != 0,
                                                    GetSkinColor(kColorWindowText)));
        return;
    case MsgTypes::OptionsTradeUpdateMsg:
        // The series' fills: a new trade in its side's colour.
        if (auto* t = dynamic_cast<CTradeUpdateMsg*>(msg); t != nullptr && !m_strCurrentSeries.empty() &&
                                                           t->Sym == m_strCurrentSeries)
            ShowStatusLine(tvl::core::TradeStatusLine(t->LogMsg, t->Type, t->SubType, t->Side, kOoeTradeColours,
                                                      GetSkinColor(kColorWindowText)));
        return;
    case MsgTypes::StationConfigMsg:
        // New permissions: the lists and the currency box follow them; the panes start over.
        m_nPosition = 0;
        if (CTvlStatusBar* bar = GetStatusBar())
            bar->SetPaneText(kFourthPane, QString());
        m_pView->Orders()->RefillLists();
        if (!m_pView->UnderlyingSymbol().empty())
            RequestUnderlyingQuote(m_pView->UnderlyingSymbol(), false, true);
        RequestExchangeQuotes(m_strCurrentSeries, true);
        return;
    case MsgTypes::AcctUpdateMsg:
        m_nPosition = m_Shell.PositionQty(m_strCurrentSeries, m_pView->OrderBar()->Account()->currentText().toStdString());
        m_pView->Orders()->OnAcctUpdate();
        return;
    default:
        break;
    }
    if (auto* u = dynamic_cast<CBookUpdateMsg*>(msg)) {
        m_bQuoteRefresh = true;
        if (u->Sym == m_strRequestedSeries)
            m_pView->OnBookUpdate(*u);
    }
}

// instrument points to the instrument's letter; a null pointer or a letter other than O does not
// concern options and is ignored.
void COptionsOeFrame::OnOrderListReply(void* instrument)
{
    // The day's option orders are complete: the series' own orders come from them anew.
    if (instrument != nullptr && *static_cast<const char*>(instrument) == 'O')
        m_pView->LoadOwnOrders();
}

// The account keys are registered as in StartUp, then the orders and the position are read.
// m_nPosition has to be set before ShowPosition, which displays it.
void COptionsOeFrame::OnLoggedIn()
{
    m_Shell.RegisterAccountKeys(*this, true);
    m_pView->LoadOwnOrders();
    m_nPosition = m_Shell.PositionQty(m_strCurrentSeries, m_pView->OrderBar()->Account()->currentText().toStdString());
    ShowPosition();
}

// Setting the flag is enough to bring the new names onto the grids, as the next fast tick then
// redraws them.
void COptionsOeFrame::OnBrokerCodesChanged()
{
    m_pView->RefreshBrokerNames();
    m_bQuoteRefresh = true;
}

void COptionsOeFrame::OnOptionRatesApplied() { m_pView->ShowGreeks(false); }

// Enter, Ctrl+Enter and the keypad's Enter come through here before they transmit. Without an
// underlying, or when the boxes no longer match the current series, a message appears and nothing
// is sent.
void COptionsOeFrame::CheckHotkey()
{
    if (m_pView->UnderlyingSymbol().empty()) {
        XMessageBox(this, LoadResString(6296), LoadResString(448), MB_OK | MB_ICONWARNING);
        return;
    }
    // Each box must still show the text stored with the current series. If the trader has changed
    // the strike from 50 to 55 but not yet selected it, the window still holds the series at 50,
    // and an order sent now would go out on the wrong one.
    const bool inUse = !m_strCurrentSeries.empty() &&
                       m_pView->ExpiryBox()->currentText().toStdString() == m_CurrentTexts[0] &&
                       m_pView->StrikeBox()->currentText().toStdString() == m_CurrentTexts[1] &&
                       m_pView->PutCallBox()->currentText().toStdString() == m_CurrentTexts[2] &&
                       m_pView->SymbolBox()->currentText().trimmed().toStdString() == m_pView->UnderlyingSymbol() &&
                       m_pView->OptionSymbolEdit()->text().toStdString() == m_strCurrentSeries;
    if (!inUse) {
        XMessageBox(this, LoadResString(6297), LoadResString(448), MB_OK | MB_ICONWARNING);
        return;
    }
    // The order fields send on the highlighted side.
    emit transmitRequested();
}

// Gives the index into the settings' Bars for a command that shows or hides a part of the window,
// and -1 for the rest. IsCommandChecked and RunCommand both rely on it, so a changed number would
// switch a different bar.
int COptionsOeFrame::BarOfCommand(unsigned id)
{
    switch (id) {
    case ID_SERIES_BAR: return 0;
    case ID_UNDER_PANEL: return 1;
    case ID_ORDER_BAR: return 2;
    case ID_EXTRA_FIELDS: return 3;
    case ID_BOOK_GRIDS: return 4;
    case ID_HOTKEY_BAR: return 5;
    case ID_GREEKS_BAR: return 6;
    case ID_OPTION_PANEL: return 7;
    case ID_DESK_MODE: return 8;
    default: return -1;
    }
}

// Fills the menu bar's list as well as the one in the context menu, so the two stay alike.
void COptionsOeFrame::FillCommandsMenu(QMenu& commands)
{
    auto add = [&](unsigned id, unsigned text) {
        QAction* a = commands.addAction(QString::fromStdString(LoadResString(text)));
        a->setData(id);
        // id is captured by value because the action outlives this call.
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
        return a;
    };
    add(ID_SEND_CHOSEN, 1593);
    add(ID_CLEAR_FIELDS, 1592);
    add(ID_GREEKS_DIALOG, 63606);
    commands.addSeparator();
    add(ID_LINK, ID_LINK);
    add(ID_SAVE_DEFAULT, ID_SAVE_DEFAULT);
    commands.addSeparator();
    add(ID_PRINT, 64170);
    add(ID_PRINT_DIRECT, 64171);
    add(ID_PRINT_PREVIEW, 64172);
}

// The check marks are set once, when the menu is filled. RunCommand therefore rebuilds the menu
// bar after a switch, or the marks would show the old state.
void COptionsOeFrame::FillSettingsMenu(QMenu& settings)
{
    const bool manager = m_Shell.Globals().ManagerMode;
    auto add = [&](unsigned id, unsigned text) {
        QAction* a = settings.addAction(QString::fromStdString(LoadResString(text)));
        a->setData(id);
        a->setCheckable(true);
        a->setChecked(IsCommandChecked(id));
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
        return a;
    };
    // The sheet and the hotkey editor are added without the helper, because they open something
    // and have no state to check.
    QAction* sheet = settings.addAction(QString::fromStdString(LoadResString(32860)));
    sheet->setData(unsigned(ID_SETTINGS_SHEET));
    connect(sheet, &QAction::triggered, this, [this] { RunCommand(ID_SETTINGS_SHEET); });
    settings.addSeparator();
    add(ID_MENU_BAR, ID_MENU_BAR);
    add(ID_STATUS_BAR, 33093);
    add(ID_TITLE, ID_TITLE);
    settings.addSeparator();
    add(ID_SERIES_BAR, 63601);
    add(ID_OPTION_PANEL, 63602);
    add(ID_UNDER_PANEL, 33146);
    add(ID_GREEKS_BAR, 63605);
    add(ID_ORDER_BAR, 63603);
    add(ID_EXTRA_FIELDS, 63604);
    add(ID_BOOK_GRIDS, 33158);
    // Manager mode only greys the entry here; RunCommand tests the mode again, so the command has
    // no effect there either.
    add(ID_HOTKEY_BAR, 33220)->setEnabled(!manager);
    QAction* editor = settings.addAction(QString::fromStdString(LoadResString(33218)));
    editor->setData(unsigned(ID_HK_EDITOR));
    editor->setEnabled(!manager);
    connect(editor, &QAction::triggered, this, [this] { RunCommand(ID_HK_EDITOR); });
    // Desk-order mode comes on with a dropped desk order; the menu only shows it.
    add(ID_DESK_MODE, 33170)->setEnabled(false);
    add(ID_HEADERS, 32917);
    add(ID_SCROLL_BARS, ID_SCROLL_BARS);
    add(ID_TOOLTIPS, 32837);
}

// Also serves to refresh the bar: called with the present m_bMenu, it empties the bar and fills it
// again with the current check marks. The clearing comes first because the menus would otherwise
// be added a second time. A hidden bar is left empty.
void COptionsOeFrame::SetMenuShown(bool shown)
{
    m_bMenu = shown;
    QMenuBar* bar = menuBar();
    bar->clear();
    if (shown) {
        FillCommandsMenu(*bar->addMenu(QString::fromStdString(LoadResString(2613))));
        FillSettingsMenu(*bar->addMenu(QString::fromStdString(LoadResString(2614))));
    }
    bar->setVisible(shown);
}

// The menu is built anew at each opening, so its entries follow the window's present state and the
// row last clicked.
void COptionsOeFrame::OpenContextMenu(const QPoint& globalPos)
{
    delete m_pContextMenu;
    m_pContextMenu = new QMenu(this);
    // popup returns at once, so the menu has to outlive this method; it deletes itself when it
    // closes.
    m_pContextMenu->setAttribute(Qt::WA_DeleteOnClose);
    auto add = [&](unsigned id, unsigned text, bool enabled) {
        QAction* a = m_pContextMenu->addAction(QString::fromStdString(LoadResString(text)));
        a->setData(id);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    };
    // The special-exchange entries work on the book row the right button was pressed on.
    const std::string exchange = m_pView->ClickedExchange();
    // With the special colours off or no exchange under the click, neither entry is enabled.
    // Otherwise exactly one of the two is, depending on whether the exchange is special already.
    const bool hilite = m_pView->Settings().HiliteSpecEcn && !exchange.empty();
    add(ID_ADD_SPECIAL, 3540, hilite && !m_pView->IsSpecialEcn(exchange));
    add(ID_REMOVE_SPECIAL, 3541, hilite && m_pView->IsSpecialEcn(exchange));
    add(ID_SIZE_COLUMNS, ID_SIZE_COLUMNS, !m_bBookPerExchange);
    m_pContextMenu->addSeparator();
    FillCommandsMenu(*m_pContextMenu->addMenu(QString::fromStdString(LoadResString(2613))));
    m_pContextMenu->addSeparator();
    FillSettingsMenu(*m_pContextMenu->addMenu(QString::fromStdString(LoadResString(2614))));
    m_pContextMenu->addSeparator();
    // The window's own entries, enabled as the frame's state allows (maximising stays off).
    QMenu* win = m_pContextMenu->addMenu(QString::fromStdString(LoadResString(2615)));
    // A minimised or maximised window can be restored, while moving and sizing are offered only
    // for a window in its normal state.
    const bool minimised = isMinimized(), sized = minimised || isMaximized();
    auto winEntry = [&](unsigned text, bool enabled, auto run) {
        QAction* a = win->addAction(QString::fromStdString(LoadResString(text)));
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, run);
    };
    winEntry(2607, sized, [this] { showNormal(); });
    // windowHandle is null until the native window has been created, hence the test before the
    // system move is started.
    winEntry(2608, !sized, [this] { if (windowHandle() != nullptr) windowHandle()->startSystemMove(); });
    winEntry(2609, !sized, [this] { if (windowHandle() != nullptr) windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge); });
    winEntry(2610, !minimised, [this] { showMinimized(); });
    winEntry(2611, false, [] {});
    win->addSeparator();
    winEntry(2612, true, [this] { this->close(); });
    m_pContextMenu->addSeparator();
    QAction* close = m_pContextMenu->addAction(QString::fromStdString(LoadResString(2616)));
    connect(close, &QAction::triggered, this, [this] { this->close(); });
    QAction* leave = m_pContextMenu->addAction(QString::fromStdString(LoadResString(2617)));
    connect(leave, &QAction::triggered, this, [this] { m_Shell.RunMainCommand(kAppExit); });
    m_pContextMenu->popup(globalPos);
}

bool COptionsOeFrame::IsCommandChecked(unsigned id) const
{
    if (const int bar = BarOfCommand(id); bar >= 0)
        return m_pView->Settings().Bars[static_cast<std::size_t>(bar)];
    switch (id) {
    case ID_MENU_BAR: return m_bMenu;
    case ID_STATUS_BAR: return m_bShowStatus;
    case ID_TITLE: return m_bShowTitle;
    case ID_HEADERS: return m_pView->Settings().ShowHeader;
    case ID_SCROLL_BARS: return m_pView->Settings().ShowScroll;
    case ID_TOOLTIPS: return m_pView->Settings().ToolTips;
    default: return false;
    }
}

// Returns true for a command it knows, even when the window's state forbids it and nothing
// happens; others go to the base window, whose answer is passed on. Commands that change a check
// mark end by rebuilding the menu with SetMenuShown.
bool COptionsOeFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_MENU_BAR:
        SetMenuShown(!m_bMenu);
        return true;
    case ID_STATUS_BAR:
        m_bShowStatus = !m_bShowStatus;
        if (GetStatusBar())
            GetStatusBar()->setVisible(m_bShowStatus);
        SetMenuShown(m_bMenu);
        return true;
    case ID_TITLE:
        m_bShowTitle = !m_bShowTitle;
        OnFrameCommand(ID_TITLE);
        m_pView->RecalcLayout();
        SetMenuShown(m_bMenu);
        return true;
    case ID_LINK:
        // With a series the link carries it with its class; else the underlying alone.
        if (!m_strCurrentSeries.empty())
            m_Shell.StartLinking(*this, m_Shell.JoinSymbol(m_strCurrentSeries, 'O'), m_pView->UnderlyingSymbol());
        else if (!m_pView->UnderlyingSymbol().empty())
            m_Shell.StartLinking(*this, m_pView->UnderlyingSymbol(), "");
        return true;
    case ID_SAVE_DEFAULT:
        SaveAsDefault();
        return true;
    case ID_CLEAR:
    case ID_CLEAR_FIELDS:
        m_pView->Orders()->Clear();
        return true;
    case ID_SEND_CHOSEN:
        // The order on the side of the highlighted Buy or Sell button (none highlighted: no side).
        m_pView->Orders()->SendOrderToDestinations(m_pView->Orders()->HighlightedSide());
        return true;
    case ID_GREEKS_DIALOG:
        m_pView->RunGreeksDialog();
        return true;
    case ID_SETTINGS_SHEET:
        m_pView->RunSettingsSheet();
        return true;
    case ID_PRINT:
    case ID_PRINT_DIRECT:
    case ID_PRINT_PREVIEW:
        RunPrint(this, PrintKindOf(id), [this](QPrinter& p) { PrintView(p); },
                 [this](QDialog& d) { return m_Shell.RunModal(d); });
        return true;
    case ID_HK_EDITOR:
        // The menu is rebuilt only when the editor returns true; in manager mode the editor does
        // not open at all.
        if (!m_Shell.Globals().ManagerMode && m_pView->EditHotkeyButtons())
            SetMenuShown(m_bMenu);
        return true;
    case ID_TOOLTIPS:
        m_pView->Settings().ToolTips = !m_pView->Settings().ToolTips;
        m_pView->ApplyToolTips();
        SetMenuShown(m_bMenu);
        return true;
    case ID_SCROLL_BARS:
        m_pView->SetScrollBarsShown(!m_pView->Settings().ShowScroll);
        SetMenuShown(m_bMenu);
        return true;
    case ID_SIZE_COLUMNS:
        if (!m_bBookPerExchange)
            m_pView->SizeColumnsNow();
        return true;
    case ID_ADD_SPECIAL:
    case ID_REMOVE_SPECIAL:
        if (m_pView->Settings().HiliteSpecEcn)
            m_pView->SetClickedExchangeSpecial(id == ID_ADD_SPECIAL);
        return true;
    case ID_HEADERS:
        m_pView->Settings().ShowHeader = !m_pView->Settings().ShowHeader;
        m_pView->ApplyHeaders();
        SetMenuShown(m_bMenu);
        return true;
    default:
        if (const int bar = BarOfCommand(id); bar >= 0) {
            // In manager mode the hotkey bar stays as it is, but the command still counts as
            // handled, so the base window does not get it.
            if (id == ID_HOTKEY_BAR && m_Shell.Globals().ManagerMode)
                return true;
            // The reference flips the setting in place; the layout and the menu are then brought
            // into line with it.
            auto& shown = m_pView->Settings().Bars[static_cast<std::size_t>(bar)];
            shown = !shown;
            // Desk mode and its order go together: switching the mode off also forgets the desk
            // order.
            if (id == ID_DESK_MODE && !shown)
                m_pView->Orders()->ForgetDeskOrder();
            m_pView->RecalcLayout();
            SetMenuShown(m_bMenu);
            return true;
        }
        return OnFrameCommand(id);
    }
}

void COptionsOeFrame::PrintView(QPrinter& printer)
{
    QPainter p;
    // begin fails when the printer cannot be opened, and nothing is drawn then.
    if (!p.begin(&printer))
        return;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The smaller of the two ratios is used so that the whole view fits the page undistorted: a
    // view of 400 by 300 on a page of 4800 by 6000 gives 12 and 20, so 12 is taken. A view without
    // size counts as one pixel, which avoids a division by zero.
    const double scale = std::min(page.width() / double(std::max(1, m_pView->width())),
                                  page.height() / double(std::max(1, m_pView->height())));
    p.scale(scale, scale);
    m_pView->render(&p);
}

void COptionsOeFrame::SaveAsDefault()
{
    // The window's own section name is kept across the save, so that its later saves go there and
    // not into the template.
    const std::string section = m_strSection;
    m_pView->SaveSettings("OptionsOe-0", SettingsFileFor("OptionsOe-0"), true);
    m_strSection = section;
    XMessageBox(this, LoadResString(2678), LoadResString(448), MB_OK | MB_ICONINFORMATION);
}

// Displays m_nPosition, so callers must set it first. The Greeks and the caption are brought up to
// date even when there is no status bar.
void COptionsOeFrame::ShowPosition()
{
    // Long on navy, short on maroon (both white), flat in the bar's own colours.
    if (CTvlStatusBar* bar = GetStatusBar()) {
        // A position of -300 is shown as 300 with the short text, since wording and colour already
        // tell short from long.
        const int p = m_nPosition;
        const std::string text = p >= 1 ? Format(LoadResString(2856).c_str(), p)
                                 : p < 0 ? Format(LoadResString(2857).c_str(), -p)
                                         : LoadResString(2858);
        bar->SetPaneText(kPositionPane, QString::fromStdString(text));
        bar->SetBkgrndColor(kPositionPane, p >= 1 ? 0x800000u : p < 0 ? 0x000080u : 0x2D2D2Du);
        bar->SetTextColor(kPositionPane, p != 0 ? 0xFFFFFFu : 0xE6E6E6u);
    }
    m_pView->ShowGreeks(true);
    // The caption names the account the position belongs to.
    UpdateCaption("");
}

void COptionsOeFrame::dragEnterEvent(QDragEnterEvent* e)
{
    // Any text is accepted during the drag; whether it holds a desk order or a symbol is decided
    // only in DropText.
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void COptionsOeFrame::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasText())
        e->acceptProposedAction();
}

void COptionsOeFrame::dropEvent(QDropEvent* e)
{
    if (!e->mimeData()->hasText())
        return;
    DropText(e->mimeData()->text().toStdString());
    e->acceptProposedAction();
}

void COptionsOeFrame::DropText(const std::string& text)
{
    // A desk order arrives as text too, so it is tried first, and only what it refuses is read as
    // symbols.
    if (m_pView->Orders()->DropDeskText(text))
        return;
    CDragAndDropInfo info;
    info.DecodeFixString(text);
    // The first entry of the first list counts; the second list is used only when that gives no
    // symbol.
    std::string symbol = info.m_lstFirst.empty() ? std::string() : info.m_lstFirst[0];
    if (symbol.empty() && !info.m_lstSecond.empty())
        symbol = info.m_lstSecond[0];
    if (symbol.empty())
        return;
    if (symbol.find(".O") != std::string::npos) {
        std::string root, cls;
        m_Shell.SplitSymbol(symbol, root, cls);
        // A series that is already shown is not set again, which would only repeat its requests.
        if (root != m_strCurrentSeries)
            m_pView->SetOptionSymbol(root);
    } else if (symbol != m_pView->UnderlyingSymbol()) {
        m_pView->SymbolBox()->setEditText(QString::fromStdString(symbol));
        m_pView->SetUnderlying("", false, true, true);
    }
    raise();
    activateWindow();
    // The drop is reported even when the window already showed the symbol.
    m_Shell.ReportSymbolAdded(symbol, info.m_lstSecond.empty() ? std::string() : info.m_lstSecond[0], GetLinkGroup());
}

void COptionsOeFrame::ResetPanes()
{
    if (CTvlStatusBar* bar = GetStatusBar()) {
        bar->SetPaneText(kMessagePane, QString());
        bar->SetPaneText(kFourthPane, QString());
        bar->SetPaneText(kPositionPane, QString::fromStdString(LoadResString(2858)));
        bar->SetBkgrndColor(kPositionPane, GetSkinColor(kColorBtnFace));
        bar->SetTextColor(kPositionPane, GetSkinColor(kColorMenuText));
    }
}

// An empty optional means that the message has nothing to show, and the line already there stays.
void COptionsOeFrame::ShowStatusLine(const std::optional<tvl::core::StatusLine>& line)
{
    if (line)
        ShowStatusLine(line->text, line->colour);
}

void COptionsOeFrame::ShowStatusLine(const std::string& text, std::uint32_t colour)
{
    if (CTvlStatusBar* bar = GetStatusBar()) {
        bar->SetTextColor(0, colour);
        bar->SetPaneText(0, QString::fromStdString(text));
    }
}

// The message handlers mostly raise flags and the drawing is gathered here, so many messages
// between two ticks cost one redraw.
void COptionsOeFrame::OnFastTick()
{
    // The linking cursor stands while the application links windows.
    if (const bool linking = m_Shell.LinkingMode(); linking != m_bLinkCursor) {
        // The cursor is touched only when the linking state changes, not at each tick.
        m_bLinkCursor = linking;
        if (linking)
            setCursor(tvl::frames::LinkingCursor());
        else
            unsetCursor();
    }
    // An order update alone redraws the grids only while orders are included in the book.
    // Otherwise its flag stays up until a quote refresh clears both.
    if (m_bQuoteRefresh || (m_bOrderRefresh && m_Shell.Globals().IncludeOrders)) {
        m_bQuoteRefresh = false;
        m_bOrderRefresh = false;
        m_pView->RedrawGrids();
    }
    m_pView->UpdateControlStates();
    if (m_bUnderlyingQuote) {
        // The flag is lowered before the drawing, so a quote that arrives later raises it again
        // for the next tick.
        m_bUnderlyingQuote = false;
        m_pView->ShowUnderlyingQuote();
    }
    if (m_bSeriesQuote) {
        m_bSeriesQuote = false;
        m_pView->ShowOptionQuote();
        m_pView->ShowGreeks(false);
    }
}

// Takes over a symbol from a window of the same link group; another group or an empty symbol is
// ignored. Only a symbol with .O, which is treated as a series, can bring a price into the order
// fields.
void COptionsOeFrame::SetLinkedSymbol(const std::string& symbol, const std::string&, int group, int fromBid,
                                      double price, int exchange)
{
    if (group != GetLinkGroup() || symbol.empty())
        return;
    if (symbol.find(".O") != std::string::npos) {
        std::string root, cls;
        m_Shell.SplitSymbol(symbol, root, cls);
        if (root == m_strCurrentSeries)
            return;
        m_pView->SetOptionSymbol(root);
        // A price clicked in a linked window (a chain's bid or ask) chooses the side and the
        // exchange's destination, as a price handed over by an opener does.
        if (price != 0)
            PrefillClickedPrice(fromBid != 0, price, static_cast<char>(exchange));
        return;
    }
    // The underlying already on screen is not requested again.
    if (symbol != GetFullSymbol()) {
        m_pView->SymbolBox()->setEditText(QString::fromStdString(symbol));
        m_pView->SetUnderlying("", false, false, true);
    }
}

// Without m_bFocusWnd the window neither comes forward nor notes the sender. The sender is the
// satellite when there is one, else the window.
void COptionsOeFrame::OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string&)
{
    if (!m_bFocusWnd)
        return;
    activateWindow();
    raise();
    m_pLinkedFrom = fromSatellite != nullptr ? fromSatellite : static_cast<void*>(fromWindow);
}

// The window passes its own link group, so the group test in SetLinkedSymbol holds, and the price
// of 0 leaves the order fields alone.
void COptionsOeFrame::OnLinkingActivated(const std::string& text1, const std::string&)
{
    SetLinkedSymbol(text1, "", GetLinkGroup(), 0, 0.0, 0);
}

std::string COptionsOeFrame::LinkSymbol() const
{
    return m_strCurrentSeries.empty() ? m_pView->UnderlyingSymbol() : m_Shell.JoinSymbol(m_strCurrentSeries, 'O');
}

void COptionsOeFrame::OnPropDestList() { m_pView->Orders()->RefillLists(); }

// A changed setting can alter what is requested as well as how it looks: RequestExchangeQuotes
// reads the per-exchange setting anew and may switch the kind of book. The layout comes last, when
// the new look and the side of the Sell button are known.
void COptionsOeFrame::OnSettingsChanged(int, int)
{
    if (!m_pView->UnderlyingSymbol().empty())
        RequestUnderlyingQuote(m_pView->UnderlyingSymbol(), true, true);
    RequestExchangeQuotes(m_strCurrentSeries, true);
    m_pView->Orders()->RefillLists();
    m_pView->ApplyControlSteps();
    // The book's options are assigned here, since they do not follow the shell's settings by
    // themselves.
    m_pView->Book().Options = m_Shell.Globals().Book;
    m_pView->ApplyGlobalLook();
    m_pView->OrderBar()->SetSellOnLeft(m_Shell.Globals().SellOnLeft);
    m_pView->RecalcLayout();
}

void COptionsOeFrame::Resubscribe()
{
    m_bDefaultsAllowed = false;
    RenewRequests(false);
}

void COptionsOeFrame::SaveTo(const std::string& section)
{
    // SaveWindowPos writes under m_strSection, so the name has to change before it is called. The
    // window keeps the new section from then on.
    m_strSection = section;
    const std::string file = SettingsFileFor(section);
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
    // ReadWindowKeys accepts this text only with all four numbers, so the unused third one is
    // written as 0 to hold its place.
    m_Shell.WriteText(section, "ControlBars",
                      Format("%d,%d,0,%d", m_bShowTitle ? 1 : 0, m_bMenu ? 1 : 0, m_bShowStatus ? 1 : 0), file);
    m_pView->SaveSettings(section, file, IsTemplate(section));
}

void COptionsOeFrame::SaveWindowPos()
{
    // The frame's corner and the inner size: the window is moved by its frame and sized inside.
    m_Shell.WriteText(m_strSection, "WindowPos", tvl::frames::FormatWindowPos(WindowPlaceNow()),
                      SettingsFileFor(m_strSection));
}

void COptionsOeFrame::SaveSettings(int number) { SaveTo(Format("OptionsOe-%d", number)); }

void COptionsOeFrame::SaveAndClose(int number)
{
    SaveTo(Format("OptionsOe-%d", number));
    // close() runs closeEvent before it returns, so the flag has to be set first.
    m_bSaved = true;
    close();
}

void COptionsOeFrame::CloseWindow() { close(); }

void COptionsOeFrame::closeEvent(QCloseEvent* e)
{
    // The subscriptions end with the window.
    if (!m_strCurrentSeries.empty()) {
        // The series quote must be ended first: RequestExchangeQuotes clears m_strCurrentSeries
        // when it unsubscribes, and the name would then be gone.
        RequestSeriesQuote(m_strCurrentSeries, false);
        RequestExchangeQuotes(m_strCurrentSeries, false);
    }
    if (!m_pView->UnderlyingSymbol().empty())
        RequestUnderlyingQuote(m_pView->UnderlyingSymbol(), false, true);
    CBaseFrame::closeEvent(e);
}

// Returns true when the key is used up and must not reach the box. Window switching comes first,
// then letters meant for the symbol box, then the keypad's quantity, and last the keys with a
// meaning of their own, so each step sees only what the earlier ones left.
bool COptionsOeFrame::HandleKey(QKeyEvent* e, QObject* watched)
{
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Ctrl+Tab, Ctrl+Shift+Tab and Ctrl with an arrow move on to the next or previous window.
    if (ctrl && tvl::frames::SwitchWindowByKey(*this, *e))
        return true;
    // A letter typed in the quantity or price box starts a new symbol in the symbol box.
    if (!ctrl && e->text().size() == 1 && e->text()[0].isLetter() && m_Shell.Globals().LettersToSymbol) {
        auto* w = qobject_cast<QWidget*>(watched);
        QWidget* qty = m_pView->OrderBar()->Quantity();
        QWidget* price = m_pView->OrderBar()->Price();
        // Typing in a spin or combo box goes to an inner line edit, so a child of the box counts
        // as the box itself.
        if (w != nullptr && (w == qty || qty->isAncestorOf(w) || w == price || price->isAncestorOf(w))) {
            // The box is remembered so that Enter in the symbol box can take the trader back to
            // it.
            m_pReturnFocus = (w == qty || qty->isAncestorOf(w)) ? qty : price;
            QLineEdit* edit = m_pView->SymbolBox()->lineEdit();
            edit->setFocus();
            // The letter replaces the old symbol instead of joining it. The cursor position of 99
            // lands at the end of the text, so the next letter follows the first.
            edit->setText(e->text().toUpper());
            edit->setCursorPosition(99);
            return true;
        }
    }
    if (HandleKeypadQuantity(e, watched))
        return true;
    switch (e->key()) {
    case Qt::Key_Backspace:
        // Backspace in the symbol box empties it for the next symbol; the key goes on.
        if (watched == m_pView->SymbolBox()->lineEdit() || watched == m_pView->SymbolBox())
            m_pView->SymbolBox()->lineEdit()->clear();
        return false;
    case Qt::Key_Escape:
        // Escape is used up only while windows are being linked; otherwise the box gets it.
        if (m_Shell.LinkingMode()) {
            CancelLinking();
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A held Enter key repeats, and the repeats are swallowed here so that one press cannot
        // send several orders.
        if (e->isAutoRepeat())
            return true;
        const OoeGlobals g = m_Shell.Globals();
        // The keypad's Enter is told apart by its modifier: it is the transmit key.
        if ((e->modifiers() & Qt::KeypadModifier) != 0 && e->key() == Qt::Key_Enter) {
            // With the option off, the keypad's Enter goes to the box as it is and takes none of
            // the steps below.
            if (!g.KeypadEnterTransmits)
                return false;
            CheckHotkey();
            return true;
        }
        // Ctrl+Enter does not depend on the options for the plain Enter key, but CheckHotkey still
        // applies its tests.
        if (ctrl) {
            CheckHotkey();
            return true;
        }
        QWidget* symbolEdit = m_pView->SymbolBox()->lineEdit();
        const bool inSymbol = watched == symbolEdit || watched == m_pView->SymbolBox();
        const bool inSelector = inSymbol || watched == m_pView->ExpiryBox() || watched == m_pView->StrikeBox() ||
                                watched == m_pView->PutCallBox();
        // With EnterTransmits on and EnterXmitInSelectors off, Enter in the price box sends the
        // order, while Enter in the strike box goes on to choose the series below.
        if (g.EnterTransmits && (g.EnterXmitInSelectors || !inSelector)) {
            CheckHotkey();
            return true;
        }
        if (inSymbol) {
            m_pView->SymbolBox()->hidePopup();
            // When a letter typed in the quantity or price box brought the focus here, Enter
            // returns to that box with its text selected, so the next digits replace it. The
            // pointer is cleared first, so the return happens only once.
            if (QWidget* back = m_pReturnFocus) {
                m_pReturnFocus = nullptr;
                if (auto* spin = qobject_cast<QSpinBox*>(back))
                    spin->selectAll();
                else if (auto* box = qobject_cast<QComboBox*>(back); box != nullptr && box->lineEdit() != nullptr)
                    box->lineEdit()->selectAll();
                back->setFocus();
                return true;
            }
            // With the mode button checked, or without such a button, the text is taken as an
            // underlying; otherwise it is an option symbol.
            auto* under = m_pView->findChild<QRadioButton*>("underMode");
            if (under == nullptr || under->isChecked())
                m_pView->OnUnderlyingEntered("");
            else
                m_pView->SetOptionSymbol(m_pView->SymbolBox()->currentText().toStdString());
            return true;
        }
        // Enter on the Buy or Sell button chooses that side and sends the order.
        COptionsOeOrderBar* orderBar = m_pView->OrderBar();
        if (watched == orderBar->BuyButton() || watched == orderBar->SellButton()) {
            const std::string side = LoadResString(watched == orderBar->BuyButton() ? 2709 : 2710);
            m_pView->Orders()->SetSide(side);
            m_pView->Orders()->SendOrderToDestinations(side);
            return true;
        }
        if (inSelector) {
            // A new expiry needs its strikes before a series can be chosen; if FillStrikeList
            // returns false, no series is selected. The key is passed on either way, so the box
            // handles it too.
            if (watched == m_pView->ExpiryBox() && !m_pView->FillStrikeList())
                return false;
            m_pView->SelectSeries();
            return false;
        }
        return false;
    }
    default:
        return false;
    }
}

// Turns a key into a change of the quantity box and returns true if it did so. Apart from the
// presets tried first, KeypadQuantityKey only decides what is to happen, and the switch at the end
// carries it out.
bool COptionsOeFrame::HandleKeypadQuantity(QKeyEvent* e, QObject* watched)
{
    const OoeGlobals g = m_Shell.Globals();
    if (!g.KeypadQty)
        return false;
    QSpinBox* qty = m_pView->OrderBar()->Quantity();
    QWidget* list = nullptr;  // the display-quantity list keeps its keys
    // The list is recognised by its ctrlId property; if no box carries 1530, no keys are held back
    // for it.
    for (QComboBox* box : m_pView->OrderBar()->findChildren<QComboBox*>())
        if (box->property("ctrlId").toInt() == 1530)
            list = box;
    auto* w = qobject_cast<QWidget*>(watched);
    const bool inList = w != nullptr && list != nullptr && (w == list || list->isAncestorOf(w));
    const bool inQty = w != nullptr && (w == qty || qty->isAncestorOf(w));
    if (inList)
        return false;
    tvl::frames::CQuickKeys keys;
    keys.m_Settings.ShiftThousands = g.ShiftThousands;
    keys.m_Settings.QtyUnits = g.QtyUnits;
    auto* edit = qty->findChild<QLineEdit*>();
    // Shift turns the keypad's digits into navigation keys: they still give the Shift unit.
    if (g.KeypadPresets && edit != nullptr && keys.HandleKeypadQuantity(e, edit)) {
        // The preset is left as text in the box's line edit; setting the value from that text
        // brings the number into step with it.
        qty->setValue(edit->text().toInt());
        return true;
    }
    const bool keypad = (e->modifiers() & Qt::KeypadModifier) != 0;
    // -2 stands for a key that does not belong here, -1 for Ctrl by itself and 0 to 9 for the
    // keypad's digits. The main keyboard's digits stay at -2 and are typed as usual.
    int digit = -2;
    if (e->key() == Qt::Key_Control)
        digit = e->isAutoRepeat() ? -2 : -1;  // Ctrl held down clears once
    else if (keypad && e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
        digit = e->key() - Qt::Key_0;
    if (digit == -2)
        return false;
    const KeypadSettings s{g.KeypadQty, g.KeypadPresets, g.KeypadCtrlDigits};
    // The callback takes the preset texts from keys, so the units in its settings must be set
    // before this call.
    const KeypadAction a = KeypadQuantityKey(digit, (e->modifiers() & Qt::ControlModifier) != 0,
                                             (e->modifiers() & Qt::ShiftModifier) != 0, inList, inQty, s,
                                             [&keys](int n, bool shift) { return keys.GetPresetQuantityText(n, shift); });
    switch (a.What) {
    case KeypadAction::None:
        return false;
    case KeypadAction::Clear:
        qty->clear();
        return true;
    case KeypadAction::Append:
        // After a clear the box can still hold its old number, so an empty text counts as 0. The
        // digit is added as text: 12 and 5 give 125, and 0 and 7 give 07, which is 7. Only six
        // characters are kept, so a seventh digit is dropped.
        qty->setValue(QString::number(qty->cleanText().isEmpty() ? 0 : qty->value()).append(QString::fromStdString(a.Text))
                          .left(6).toInt());
        return true;
    case KeypadAction::Set:
        qty->setValue(QString::fromStdString(a.Text).toInt());
        return true;
    // Unlike Set, this case moves the focus into the box, with the cursor at the end so that
    // further digits follow the number.
    case KeypadAction::SetAndFocus:
        qty->setFocus();
        qty->setValue(QString::fromStdString(a.Text).toInt());
        if (edit != nullptr)
            edit->setCursorPosition(99);
        return true;
    }
    return false;
}

// One filter serves the frame, its status bar and the view's widgets, so watched has to be
// compared before an event is used.
bool COptionsOeFrame::eventFilter(QObject* watched, QEvent* e)
{
    // A click on the position pane puts the position's size into the quantity box.
    if (e->type() == QEvent::MouseButtonPress && watched == GetStatusBar() &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        GetStatusBar()->GetItemRect(kPositionPane).contains(static_cast<QMouseEvent*>(e)->position().toPoint())) {
        QSpinBox* qty = m_pView->OrderBar()->Quantity();
        // A short position of -300 puts 300 into the box. The click itself is not used up and goes
        // on to the base class.
        qty->setValue(std::abs(m_nPosition));
        if (qty->hasFocus())
            qty->selectAll();
    }
    // Returning true keeps the key from the widget it was meant for; a key that HandleKey leaves
    // alone goes on to the base class's filter.
    if (e->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(e), watched))
        return true;
    return CBaseFrame::eventFilter(watched, e);
}

} // namespace tvl::optoe
