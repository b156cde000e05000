// The ladder frame: placement from "Dome-%d", symbol changes and subscriptions, message routing,
// the 250 ms repaint, keyboard shortcuts and closing.
#include "FrontEnd/Zari/ladder/ui/DomeFrame.h"

#include "gui/controls/MenuBarPopups.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"

#include <QApplication>
#include <QWindow>
#include <QMenu>
#include <QMenuBar>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "FrontEnd/Zari/ladder/ui/DomeStatusBar.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "gui/grid/GridCtrl.h"
#include "msg/account/Position.h"
#include "msg/log/LogMsgs.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/WindowMessage.h"
#include "utility/enums/MsgTypes.h"

namespace tvl::ladder {
namespace {
// Counts the ladder frames alive: the constructor raises it and the destructor lowers it. A frame
// that finds it at 0 is the first window, which matters to ReadPlacement.
int g_openCount = 0;
// The window menu part a title of the menu bar opens.
constexpr char kMenuPart[] = "tvlWindowMenuPart";

// Cuts spaces, tabs and line ends from both sides: " AB " has its first kept character at 1 and
// its last at 2, so 2 - 1 + 1 = 2 characters are taken.
std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    // A blank string must leave here, since substr throws when its start is npos.
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}
} // namespace

int CDomeFrame::OpenCount() { return g_openCount; }

// Builds the widgets, reads the saved placement and settings and wires the signals, but subscribes
// to nothing. StartUp does that, so a frame that is only constructed receives no data.
CDomeFrame::CDomeFrame(const CDomeEnv& env, QWidget* parent) : CBaseFrame(parent), env_(env) {
    SetWindowKind(kDomeKind);
    m_nTimerFlags = 0x1;
    // Read before the count is raised; afterwards the test could not be true for any window.
    firstWindow_ = g_openCount == 0;
    ++g_openCount;
    m_strSection = Format("Dome-%d", env_.number);
    auto* central = new QWidget(this);
    auto* lay = new QVBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    view_ = new CDomeView(*env_.services, env_.services->LadderLayout(), central);
    view_->gate = env_.gate;
    status_ = new CDomeStatusBar(central);
    // A double click on the mail mark opens the mail, as the main window's mail command does.
    connect(status_, &CDomeStatusBar::mailRequested, this, [] {
        if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList(); list != nullptr && list->Host().MainFrame())
            PostMessage(list->Host().MainFrame(), WM_COMMAND, ID_OPEN_MAIL, 0);
    });
    lay->addWidget(view_, 1);
    lay->addWidget(status_);
    setCentralWidget(central);
    // Needs view_ and status_ to exist, because it also sets the status bar's visibility and the
    // view's record of it.
    ReadPlacement();
    settings_.Load(m_strSection, env_.settingsFile);
    // The application's default quantity first: the window's own DefQty, read from its section
    // next, wins over it.
    const DomeEntrySettings entry = env_.services->EntrySettings();
    if (entry.defaultQuantity > 0)
        view_->SetDefaultQuantity(entry.defaultQuantity);
    view_->ApplySettings(settings_);
    view_->ApplyEntrySettings(entry, 0);
    env_.alphaSym = env_.alphaSym || env_.services->EntrySettings().alphaSym;
    // A template section gives the window its look but not its links: link group, focus, topmost
    // and snapping then keep the base frame's values, so a new ladder does not join the group of
    // the one that left the template.
    if (!IsTemplateSection(m_strSection)) {
        m_nLinkGroup = settings_.linkGroup;
        m_bFocusWnd = settings_.focusWnd;
        m_bTabStop = settings_.tabstop;
        m_bTopmost = settings_.topmost;
        m_bSnapParent = settings_.snapParent;
        m_nSnapGroup = settings_.snapGroup;
        m_nSnapSide = settings_.snapSide;
    }
    connect(view_, &CDomeView::symbolChosen, this,
            [this](const QString& s) { ChangeSymbol(s.toStdString(), false, true); });
    // The close is queued so that it runs from the event loop, after the view's code that emitted
    // the signal has returned. Closing directly could take the window down in the middle of that
    // code.
    connect(view_, &CDomeView::closeRequested, this, [this] { QMetaObject::invokeMethod(this, "close", Qt::QueuedConnection); });
    // Differs from positionShown below only in the last argument: an account change may replace
    // the typed quantity, while merely showing a position leaves it alone.
    connect(view_, &CDomeView::accountChanged, this,
            [this](const QString& a) { ShowPosition(a.toStdString(), false, true); });
    connect(view_, &CDomeView::positionShown, this,
            [this](const QString& a) { ShowPosition(a.toStdString(), false, false); });
    connect(view_, &CDomeView::windowActionRequested, this, [this](int action) { RunWindowAction(action); });
    connect(view_, &CDomeView::windowCommand, this, [this](int command) { OnWindowCommand(command); });
    // The station's hotkeys reach the view before the controls see the key; the table in force is
    // asked at each key, so hotkeys switched on later reach the open window.
    hotkeyFilter_ = new CHotKeyFilter(this, CHotKeyFilter::TableSource([this] { return env_.services->HotKeys(); }),
                                      [this](unsigned cmd) { view_->OnCommand(static_cast<int>(cmd)); });
    // The symbol box itself too: its edit hands focus to the box, which passes the keys typed there
    // on to the edit directly, past the edit's filters.
    for (QObject* o : {static_cast<QObject*>(view_->SymbolBox()), static_cast<QObject*>(view_->SymbolBox()->lineEdit()),
                       static_cast<QObject*>(view_->QuantityEdit()), static_cast<QObject*>(view_->PriceEntry()->lineEdit())})
        if (o != nullptr)
            o->installEventFilter(this);
}

CDomeFrame::~CDomeFrame() {
    // The filter's callbacks use env_ and view_, so it is removed while both still exist.
    delete hotkeyFilter_;
    --g_openCount;
}

// Takes size and place from "left top right bottom": "100 50 466 590" gives 366 by 540 at 100,50.
// Fewer than four numbers, or a rectangle without width or height, leaves the default size and
// lets the window system choose the place.
void CDomeFrame::ReadPlacement() {
    int w = 366, h = 540;
    const std::string pos = GetPrivateProfileString(m_strSection.c_str(), "WindowPos", "", env_.settingsFile.c_str()).substr(0, 80);
    int l = 0, t = 0, r = 0, b = 0;
    bool place = false;
    if (std::sscanf(pos.c_str(), "%d %d %d %d", &l, &t, &r, &b) == 4 && r > l && b > t) {
        w = r - l;
        h = b - t;
        // A section containing "-0" is the shared template. Its size serves every new window, but
        // its position only the first one open, so that new ladders do not land exactly on top of
        // each other. "Dome-10" does not contain "-0" and keeps its own place.
        place = m_strSection.find("-0") == std::string::npos || firstWindow_;
    }
    resize(w, h);
    if (place)
        move(l, t);
    const std::string bars = GetPrivateProfileString(m_strSection.c_str(), "ControlBars", "1,1,0,1", env_.settingsFile.c_str());
    // The defaults stand for fields that sscanf does not reach: "0,1" hides the title bar and
    // still shows the status bar. The third field is read only to get past it.
    int title = 1, menu = 1, unused = 0, statusShown = 1;
    std::sscanf(bars.c_str(), "%d,%d,%d,%d", &title, &menu, &unused, &statusShown);
    // A window saved without its title bar opens without it.
    if (title == 0)
        setWindowFlag(Qt::FramelessWindowHint, true);
    status_->setVisible(statusShown != 0);
    view_->frameStatusShown = statusShown != 0;
    // Only remembered here; StartUp builds the menu from it.
    menuAtStart_ = menu != 0;
}

// Runs once, after the constructor. The contract tree is built before Subscribe because restoring
// or changing a symbol selects a path in that tree.
void CDomeFrame::StartUp() {
    // The menu as the saved bars say (a new window shows it), built once the settings are read.
    ShowMenuBar(menuAtStart_);
    // Set after the constructor applied the saved settings, so an opening quantity wins over both
    // the window's and the application's default. Zero or less leaves those in force.
    if (env_.quantity > 0)
        view_->SetDefaultQuantity(env_.quantity);
    view_->openingAccount = env_.account;
    view_->oneSideWindow = !env_.side.empty();
    // A window opened for one side offers only that side's button.
    if (!env_.side.empty()) {
        // The side counts as a buy when it contains text 3752 anywhere. Other non-empty text is
        // taken as the opposite side.
        const bool buying = env_.side.find(env_.services->LoadResString(3752)) != std::string::npos;
        QWidget* keep = FindCtrl(view_, buying ? 1219 : 1220);
        QWidget* off = FindCtrl(view_, buying ? 1220 : 1219);
        if (off != nullptr)
            off->setEnabled(false);
        if (keep != nullptr)
            keep->setFocus();
    }
    SetCaption(std::string());
    view_->BuildContractTree();
    Subscribe();
    RegisterAccounts(true);
    view_->FillVisibleRows();
}

// Until a first reply has arrived the window starts from its opening symbol or, without one, from
// the saved one. After that only the current symbol's subscription is renewed, without the reset
// and prefill that ChangeSymbol does.
void CDomeFrame::Subscribe() {
    if (!replyReceived_) {
        if (!env_.symbol.empty())
            ChangeSymbol(env_.symbol, true, false);
        else
            RestoreSymbol();
    } else if (!symbol_.empty()) {
        SubscribeSymbol(symbol_, true);
    }
}

// Brings back the section's saved symbol, without telling the link group. It does nothing when a
// symbol is already set, for the template section, or when either the symbol or its tree path is
// missing.
void CDomeFrame::RestoreSymbol() {
    if (!symbol_.empty() || m_strSection.find("-0") != std::string::npos)
        return;
    const std::string sym = GetPrivateProfileString(m_strSection.c_str(), "Symbol", "", env_.settingsFile.c_str()).substr(0, 255);
    const std::string path = GetPrivateProfileString(m_strSection.c_str(), "TreePath", "", env_.settingsFile.c_str()).substr(0, 255);
    if (sym.empty() || path.empty())
        return;
    treePath_ = path;
    view_->SelectContractPath(path);
    view_->SetSymbolBoxText(sym);
    ChangeSymbol(sym, false, false);
}

// The common way to a new symbol, whether typed, chosen, linked or restored. The old subscription
// is dropped first, then the view is reset, and only then is the new one made, because
// SubscribeSymbol puts the new tick size, symbol and open orders into the view and a later reset
// would come on top of them.
void CDomeFrame::ChangeSymbol(const std::string& text, bool force, bool notifyGroup) {
    // Empty text means "take what the symbol box holds", which is how the Enter and focus handlers
    // call it.
    const std::string sym = text.empty() ? view_->SymbolBoxText() : text;
    // Stops repeats: when Enter has taken a symbol and the focus then leaves the box, the second
    // call ends here. Force passes the test so that an opening symbol is always set up.
    if (!force && sym == symbol_)
        return;
    const std::string path = CDomeView::PathOfSymbol(sym);
    if (!path.empty())
        view_->SelectContractPath(path);
    view_->SetSymbolBoxText(sym);
    SubscribeSymbol(symbol_, false);
    view_->ResetForSymbol();
    view_->symbolReady = true;
    // SymAcctChg keeps the bar as typed across a symbol change the trader makes.
    if (force || !view_->symAcctChg)
        view_->PrefillBar(!force);
    SubscribeSymbol(sym, true);
    // SetLinkedSymbol passes false for notifyGroup, so a symbol received from the group is not
    // sent round it again. Group 0 or below is not broadcast to.
    if (notifyGroup && m_nLinkGroup > 0)
        if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList())
            list->BroadcastLinkedSymbol(sym, std::string(), m_nLinkGroup, nullptr, this, 0, 0.0, 0);
}

// Starts or drops the level-one data of a symbol and keeps symbol_ in step: set when on, empty
// when off. Depth is dropped here too, but it is requested only from OnReply.
void CDomeFrame::SubscribeSymbol(const std::string& text, bool on) {
    // The copy is needed beyond the trimming: callers pass symbol_ itself, which the off branch
    // clears, while the requests below still need the text.
    const std::string sym = Trimmed(text);
    if (sym.empty() || env_.feed == nullptr)
        return;
    // A symbol that is not a futures contract is not subscribed. ChangeSymbol has dropped the
    // previous one by then, so the window is left without a symbol.
    if (on && !env_.services->IsFuturesSymbol(sym))
        return;
    if (on) {
        symbol_ = sym;
        symbolClass_ = "*";
    } else {
        symbol_.clear();
        symbolClass_.clear();
    }
    double tick = 0;
    int decimals = 0;
    if (!env_.services->GetFuturesTickInfo(sym, tick, decimals)) {
        tick = 0;
        decimals = 0;
    }
    if (on) {
        // The ladder gets tick size, symbol and own orders before the requests go out, so that the
        // replies meet a ladder already set up for this contract.
        view_->Ladder().SetTickInfo(tick, decimals);
        view_->SetSymbol(sym, env_.services->IsBrazilSymbol(sym));
        view_->Ladder().SetOpenOrders(env_.services->OpenFuturesOrders(sym));
    }
    CQuoteRqstMsg rq;
    rq.Level = 1;
    rq.Registering = on;
    rq.SnapQuote = on;
    rq.FundamentalData = 1;
    rq.SourceThreadId = static_cast<std::int32_t>(GetIdentity());
    if (on) {
        // This number marks the request: OnReply does not let a level-one reply carrying -3 start
        // the depth subscription by itself. The second request, with 0, serves for that.
        rq.RqstId = -3;
        rq.AddSym(sym, "*");
        env_.feed->RequestQuote(this, rq);
    }
    CQuoteRqstMsg rq2;
    rq2.Level = 1;
    rq2.Registering = on;
    rq2.SnapQuote = on;
    rq2.FundamentalData = 1;
    rq2.SourceThreadId = static_cast<std::int32_t>(GetIdentity());
    rq2.RqstId = 0;
    rq2.Object = env_.services->IsBrazilSymbol(sym) ? "-BMFBFL1-" : "-CMEFL1-";
    rq2.AddSym(sym, "*");
    env_.feed->RequestQuote(this, rq2);
    if (!on)
        SubscribeDepth(sym, false);
    SetCaption(std::string());
}

// Asks for or drops the depth of one symbol. Brazilian contracts go through a book request and the
// others through a level 2 quote request, so OnReply handles two kinds of answer.
void CDomeFrame::SubscribeDepth(const std::string& sym, bool on) {
    if (env_.feed == nullptr || sym.empty())
        return;
    if (env_.services->IsBrazilSymbol(sym)) {
        CBookRqstMsg rq;
        rq.Origin = "BMFBF";
        rq.Sym = sym;
        rq.SnapQuote = on;
        rq.Registering = on ? 1 : 0;
        rq.DisplayType = 4;
        rq.Object = "-BOOKBMFB.FUT-";
        rq.SourceThreadId = static_cast<std::int32_t>(GetIdentity());
        env_.feed->RequestBook(this, rq);
        return;
    }
    CQuoteRqstMsg rq;
    rq.Instrument = 'F';
    rq.Level = 2;
    rq.Registering = on;
    rq.SnapQuote = on;
    rq.Object = "-CMEFL2-";
    rq.AddSym(sym, "2");
    rq.SourceThreadId = static_cast<std::int32_t>(GetIdentity());
    env_.feed->RequestQuote(this, rq);
}

// Called with true by StartUp and with false when the window closes. The account list is read anew
// each time, and empty names are left out.
void CDomeFrame::RegisterAccounts(bool on) {
    if (env_.feed == nullptr)
        return;
    std::vector<std::string> accounts;
    for (const std::string& a : env_.services->AllAccounts())
        if (!a.empty())
            accounts.push_back(a);
    env_.feed->RegisterKeys(this, {35, 130, 131, 25}, accounts, on);
}

// Refreshes the position bar and the net quantity for the symbol shown. The two flags tell why it
// was called and so whether the typed quantity may be replaced; with both false it is left alone.
void CDomeFrame::ShowPosition(const std::string& account, bool positionChanged, bool symbolOrAccountChanged) {
    const PositionFacts* p = env_.services->FindPosition(symbol_, account);
    // The last position message stands in when the services find no position, but only for the
    // same symbol and account. Without this test another contract's position could be shown.
    if (p == nullptr && lastPosition_ && lastPosition_->sym == symbol_ && lastPosition_->acct == account)
        p = &*lastPosition_;
    // Net position, negative when short: opening 5, bought 10 and sold 12 give 3. No position
    // counts as 0.
    positionQty_ = p == nullptr ? 0 : p->opening + p->bought - p->sold;
    view_->positionQty = positionQty_;
    view_->UpdatePositionBar(p);
    // PosChg and SymAcctChg keep a typed quantity when the position or the symbol or account changes.
    if ((positionChanged && !view_->posChg) || (symbolOrAccountChanged && !view_->symAcctChg))
        view_->ShowCurrentQuantity();
}

// Carries an order update to the ladder and the status bar. Updates for other symbols than the one
// shown are dropped at once.
void CDomeFrame::OnFuturesOrderUpdate(const COrderUpdateMsg& m) {
    if ((m.OrderFlags2 & 0x10) != 0 || m.Sym != symbol_)
        return;
    DomeOrder o;
    o.id = m.RecordId;
    o.side = m.Side;
    o.qty = m.Qty;
    o.lvsQty = m.LvsQty;
    o.lmtPrice = m.LmtPrice;
    o.stpPrice = m.StpPrice;
    o.priceType = m.PriceType;
    o.sym = m.Sym;
    o.acct = m.Acct;
    // An order with nothing left is no longer open: it leaves the ladder.
    char action = m.Action;
    // The remaining quantity and the ladder's own list decide the action more than the message
    // does. With nothing left it is 'D' whatever was sent; otherwise anything but 'D' becomes 'C'
    // for an id the ladder holds and 'A' for one it does not, so an order first heard of through a
    // change is still added.
    if (m.LvsQty <= 0)
        action = 'D';
    else if (action != 'D')
        action = view_->Ladder().OpenOrders().count(o.id) != 0 ? 'C' : 'A';
    view_->Ladder().OnOwnOrderChanged(action, o);
    status_->ShowOrderUpdate(m.Sym, m.LogMsg, m.SubType, symbol_);
}

// Passes each message to the view or the status bar by its type. Market data only sets a redraw
// flag here and OnSlowTick does the drawing, so a burst of quotes between two ticks costs one
// repaint.
void CDomeFrame::OnSubscribedData(CBaseMsg* msg, void*) {
    if (msg == nullptr)
        return;
    switch (msg->MsgType) {
    case static_cast<int>(MsgTypes::QuoteMsg):
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg))
            view_->OnQuote(*q);
        view_->Flags().book = true;
        break;
    case static_cast<int>(MsgTypes::BookUpdateMsg):
        if (auto* b = dynamic_cast<CBookUpdateMsg*>(msg))
            view_->OnBookUpdate(*b);
        view_->Flags().book = true;
        break;
    case static_cast<int>(MsgTypes::L2QuoteSnapUpdateMsg):
        // True marks a snapshot that arrives as an update; OnReply passes false for the answer to
        // a request.
        if (auto* r = dynamic_cast<CQuoteRplyMsg*>(msg))
            view_->OnQuoteReply(*r, true);
        view_->Flags().book = true;
        break;
    case static_cast<int>(MsgTypes::LogMsg):
        if (auto* l = dynamic_cast<CLogMsg*>(msg))
            status_->ShowLogMsg(*l, symbol_);
        break;
    case static_cast<int>(MsgTypes::PositionMsg):
        // Only the position of the shown symbol in the bar's account is taken, since lastPosition_
        // holds a single one.
        if (auto* p = dynamic_cast<CPositionMsg*>(msg); p != nullptr && p->Sym == symbol_ &&
                                                         p->Acct == view_->BarAccountText()) {
            // Kept before the call because ShowPosition falls back on it when the services have no
            // record.
            lastPosition_ = PositionFacts{p->Sym, p->Acct, p->OpeningPosition, p->SharesBot, p->SharesSld, 0, 0, p->Real};
            ShowPosition(p->Acct, true, false);
        }
        break;
    case static_cast<int>(MsgTypes::FuturesOrderUpdateMsg):
    case static_cast<int>(MsgTypes::OrderUpdateMsg):
        if (auto* o = dynamic_cast<COrderUpdateMsg*>(msg))
            OnFuturesOrderUpdate(*o);
        break;
    case static_cast<int>(MsgTypes::FuturesTradeUpdateMsg):
    case static_cast<int>(MsgTypes::TradeUpdateMsg):
        if (auto* t = dynamic_cast<CTradeUpdateMsg*>(msg)) {
            status_->ShowTradeUpdate(t->Sym, t->LogMsg, t->SubType, t->Side, symbol_);
            if (view_->tradeSound && t->Sym == symbol_)
                env_.services->PlayTradeSound(view_->tradeWavFile);
        }
        break;
    default:
        break;
    }
}

// Takes the answers to the quote and book requests. The first level-one reply that is not marked
// -3 leads to the depth request, which is why SubscribeSymbol does not send one itself.
void CDomeFrame::OnReply(CBaseMsg* msg) {
    if (msg == nullptr)
        return;
    view_->Flags().book = view_->Flags().quote = true;
    if (msg->MsgType == static_cast<int>(MsgTypes::QuoteRplyMsg)) {
        // From now on Subscribe renews the current symbol instead of going back to the opening or
        // saved one.
        replyReceived_ = true;
        auto* r = dynamic_cast<CQuoteRplyMsg*>(msg);
        if (r == nullptr)
            return;
        const bool depth = r->Level == 2;
        const bool ignored = !depth && r->RqstId == -3;
        // The view's call has to stay on the left: || skips its right side once the left is true,
        // so with the two swapped an ordinary level-one reply would never reach the view.
        if (view_->OnQuoteReply(*r, false) || (!depth && !ignored)) {
            SubscribeDepth(symbol_, true);
            // The contract's name comes with the quote, so the caption can carry it only from here
            // on. Until the ladder has a quote the caption stays as SubscribeSymbol left it.
            if (const DomeQuote* q = view_->Ladder().Quote())
                SetCaption(env_.services->EntrySettings().symOnLeft ? "[" + symbol_ + "] " + q->name
                                                                    : q->name + " [" + symbol_ + "]");
        }
    } else if (msg->MsgType == static_cast<int>(MsgTypes::BookRplyMsg)) {
        replyReceived_ = true;
        if (auto* b = dynamic_cast<CBookRplyMsg*>(msg))
            view_->OnBookReply(*b);
    }
}

// Turns the flags set since the last tick into drawing. Each flag is cleared before its work, so a
// change flagged during that work is kept for the next tick.
void CDomeFrame::OnSlowTick() {
    DomeRedrawFlags& f = view_->Flags();
    // The strip follows the quote in both layouts, once per tick.
    if (f.quote) {
        f.quote = false;
        view_->UpdateQuoteStrip();
    }
    if (view_->IsLadderLayout()) {
        if (f.book || f.own) {
            f.book = false;
            // Own orders can lie at prices without a row. Their rows are added and sorted in
            // before MapLevels runs, so that the levels are mapped onto the final order of rows.
            if (f.own) {
                f.own = false;
                view_->Ladder().AddOwnOrderRows();
                view_->Ladder().SortLadder();
            }
            view_->MapLevels();
            view_->RepaintLadder();
        }
        return;
    }
    if (f.book) {
        f.book = false;
        view_->RefreshSideGrids();
    }
}

// Follows a symbol from the window's own link group and ignores those of other groups.
void CDomeFrame::SetLinkedSymbol(const std::string& symbol, const std::string&, int group, int, double, int) {
    if (group == m_nLinkGroup)
        ChangeSymbol(symbol, false, false);
}

void CDomeFrame::OnLinkingActivated(const std::string& text1, const std::string&) {
    // Empty text must stop here, because ChangeSymbol would read it as a request to take the
    // symbol box's content.
    if (!text1.empty())
        ChangeSymbol(text1, false, false);
}

// Only a window with the focus setting reacts: it comes to the front, remembers the sender and
// takes the symbol.
void CDomeFrame::OnLinkedSymbol(void* fromSatellite, CBaseFrame* fromWindow, const std::string& symbol) {
    if (!m_bFocusWnd)
        return;
    raise();
    activateWindow();
    // The sender is kept only as an id: action 30 finds it again among the open windows and programs.
    linkSource_ = fromSatellite != nullptr ? fromSatellite : static_cast<void*>(fromWindow);
    // Here the link group is told as well, so the windows linked to this one follow.
    if (!symbol.empty())
        ChangeSymbol(symbol, false, true);
}

void CDomeFrame::OnSettingsChanged(int flags, int) {
    // A copy, because dropping the subscription clears symbol_. Subscribing again also reads tick
    // size, decimals and open orders afresh.
    const std::string sym = symbol_;
    SubscribeSymbol(sym, false);
    SubscribeSymbol(sym, true);
    view_->ApplyEntrySettings(env_.services->EntrySettings(), flags);
    env_.alphaSym = env_.services->EntrySettings().alphaSym;
    view_->LayoutHotkeyButtons();
    view_->FillBarLists(false);
}

void CDomeFrame::OnPropDestList() {
    if (view_ != nullptr)
        view_->FillBarLists(false);
}

void CDomeFrame::Resubscribe() {
    view_->symbolReady = false;
    Subscribe();
}

// Loads the symbol's open orders into the ladder first, then maps and centres, so that both steps
// see them.
void CDomeFrame::OnLoggedIn() {
    view_->Ladder().SetOpenOrders(env_.services->OpenFuturesOrders(symbol_));
    view_->MapLevels();
    view_->Recentre();
}

// The pointer leads to an asset class character. Lists of another class than 'F' are ignored,
// while null is taken as concerning futures too.
void CDomeFrame::OnOrderListReply(void* assetClass) {
    if (assetClass != nullptr && *static_cast<const char*>(assetClass) != 'F')
        return;
    view_->Ladder().orderListArrived = true;
    OnLoggedIn();
}

void CDomeFrame::OnCacheRebuilt() { view_->Ladder().ForgetOwnOrders(); }

void CDomeFrame::OnBrokerCodesChanged() { view_->RefreshBrokerNames(); }

void CDomeFrame::OnBlink() {
    tvl::frames::CFrameList* list = tvl::frames::GetFrameList();
    status_->UpdateMailIndicator(list != nullptr && list->m_bBlinkPhase);
}

// Both flags are false, so a cache refresh updates the position without touching a quantity being
// typed.
void CDomeFrame::OnCacheRefresh() { ShowPosition(view_->BarAccountText(), false, false); }

// The place also goes to "Dome-0", so the next new ladder opens at the size of the one saved last.
void CDomeFrame::SaveWindowPos() {
    const std::string v = tvl::frames::FormatWindowPos(WindowPlaceNow());
    WritePrivateProfileString(m_strSection.c_str(), "WindowPos", v.c_str(), env_.settingsFile.c_str());
    WritePrivateProfileString("Dome-0", "WindowPos", v.c_str(), env_.settingsFile.c_str());
}

// Writes everything to the section m_strSection names at that moment, so a caller picks the target
// by setting it first. The link and snap values live in the base frame and are copied into
// settings_ before the save.
void CDomeFrame::WriteSettings() {
    view_->CollectSettings(settings_);
    settings_.linkGroup = m_nLinkGroup;
    settings_.focusWnd = m_bFocusWnd;
    settings_.tabstop = m_bTabStop;
    settings_.topmost = m_bTopmost;
    settings_.snapParent = m_bSnapParent;
    settings_.snapGroup = m_nSnapGroup;
    settings_.snapSide = m_nSnapSide;
    settings_.Save(m_strSection, env_.settingsFile, false);
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
    // No symbol removes the key: the section's earlier symbol would come back in this window.
    WritePrivateProfileString(m_strSection.c_str(), "Symbol", symbol_.empty() ? nullptr : symbol_.c_str(),
                              env_.settingsFile.c_str());
    // RestoreSymbol needs this key together with "Symbol"; with either one missing the window
    // opens empty.
    WritePrivateProfileString(m_strSection.c_str(), "TreePath", view_->TreePath().c_str(), env_.settingsFile.c_str());
    // Same four fields as ReadPlacement reads, for example "1,1,0,1" with all bars shown. isHidden
    // tells whether the status bar itself was hidden, whereas isVisible would also be false when
    // just the window is not on screen.
    const bool title = !windowFlags().testFlag(Qt::FramelessWindowHint);
    const std::string bars =
        Format("%d,%d,%d,%d", title ? 1 : 0, view_->frameMenuShown ? 1 : 0, 0, status_->isHidden() ? 0 : 1);
    WritePrivateProfileString(m_strSection.c_str(), "ControlBars", bars.c_str(), env_.settingsFile.c_str());
}

void CDomeFrame::SaveSettings(int number) {
    // The window stays with this section afterwards, so later saves go there too.
    m_strSection = Format("Dome-%d", number);
    WriteSettings();
    settings_.Save(m_strSection, env_.settingsFile, true);  // window 1 keeps the template
}

void CDomeFrame::SaveAndClose(int number) {
    // While this is set closeEvent refuses to close, so the window cannot go away during the save.
    // It has to be cleared again before close(), or that call would be refused as well.
    m_bClosing = true;
    SaveSettings(number);
    // The settings now stand in their own section, so closeEvent must not switch to the template
    // and write them there.
    saveOnClose_ = false;
    m_bClosing = false;
    close();
}

// Closes without leaving the window's settings as the template.
void CDomeFrame::CloseWindow() {
    saveOnClose_ = false;
    close();
}

// The settings are written before the subscription is dropped: dropping it clears symbol_, and
// WriteSettings would then remove the saved symbol.
void CDomeFrame::closeEvent(QCloseEvent* e) {
    if (m_bClosing) {
        e->ignore();
        return;
    }
    // Keeps the event filter from taking a half-typed symbol as entered when the symbol box loses
    // focus during the close, which would start a new subscription.
    leaving_ = true;
    // A window the user closes leaves its settings as the template of the next new ladder.
    if (saveOnClose_) {
        m_strSection = "Dome-0";
        WriteSettings();
    }
    SubscribeSymbol(symbol_, false);
    RegisterAccounts(false);
    CBaseFrame::closeEvent(e);
}

// Watches the symbol box and its edit, the quantity edit and the price edit. Returning true
// consumes the key, so the control itself does not see it.
bool CDomeFrame::eventFilter(QObject* watched, QEvent* e) {
    QLineEdit* symbolEdit = view_->SymbolBox()->lineEdit();
    // A symbol typed and left is taken as if entered; the box's own list taking the focus is no leaving.
    if (e->type() == QEvent::FocusOut && !leaving_ && (watched == symbolEdit || watched == view_->SymbolBox()) &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
        ChangeSymbol(std::string(), false, true);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool inSymbolBox = watched == symbolEdit || watched == view_->SymbolBox();
        // Only the first press of a held Enter takes the symbol; its repeats go on to the base
        // class.
        if (inSymbolBox && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !k->isAutoRepeat()) {
            view_->SymbolBox()->hidePopup();
            // Set when a letter typed into the quantity or price brought the trader here. Enter
            // then goes back to that field with its text selected, so the next digit replaces the
            // old value.
            if (typeAheadReturn_ != nullptr) {
                QWidget* back = typeAheadReturn_;
                // Cleared before the focus moves, so a later Enter in the symbol box does not jump
                // back to the same field.
                typeAheadReturn_ = nullptr;
                ChangeSymbol(std::string(), false, true);
                back->setFocus();
                if (auto* le = qobject_cast<QLineEdit*>(back))
                    le->selectAll();
            } else {
                ChangeSymbol(std::string(), false, true);
            }
            return true;
        }
        // Backspace starts the symbol over.
        if (inSymbolBox && k->key() == Qt::Key_Backspace) {
            symbolEdit->clear();
            return true;
        }
        // With letters sent to the symbol box, an "e" typed into the quantity moves the focus
        // there and starts the symbol with "E". Shift is allowed, but Ctrl and Alt combinations
        // are left to the shortcuts.
        if (env_.alphaSym && !inSymbolBox && k->text().size() == 1 && k->text()[0].isLetter() &&
            (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            typeAheadReturn_ = qobject_cast<QWidget*>(watched);
            view_->SymbolBox()->setFocus();
            symbolEdit->setText(k->text().toUpper());
            symbolEdit->setCursorPosition(99);
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, e);
}

// Handles Escape and the window switching keys; other keys go to the base frame. Escape with a
// modifier is not treated as Escape here.
void CDomeFrame::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        // Escape ends the linking the trader started, else a drag of own orders under way.
        if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList(); list != nullptr && list->m_bLinkingMode)
            CancelLinking();
        else
            view_->RefreshClickCursor();
        e->accept();
        return;
    }
    // Ctrl+Tab and Ctrl+Right go to the next window, Ctrl+Shift+Tab and Ctrl+Left to the previous.
    if ((e->modifiers() & Qt::ControlModifier) != 0) {
        const bool next = (e->key() == Qt::Key_Tab && (e->modifiers() & Qt::ShiftModifier) == 0) || e->key() == Qt::Key_Right;
        // Qt usually reports Shift+Tab as Key_Backtab, so both that and Tab with Shift held count
        // as the previous window.
        const bool prev = e->key() == Qt::Key_Backtab || (e->key() == Qt::Key_Tab && (e->modifiers() & Qt::ShiftModifier) != 0) ||
                          e->key() == Qt::Key_Left;
        if (next || prev) {
            if (tvl::frames::CFrameList* list = tvl::frames::GetFrameList()) {
                if (next)
                    list->ActivateNextWindow(nullptr, this, 0, false);
                else
                    list->ActivatePrevWindow(nullptr, this);
            }
            e->accept();
            return;
        }
    }
    CBaseFrame::keyPressEvent(e);
}

void CDomeFrame::ShowMenuBar(bool show) {
    // The menu bar: shown with the view's and the window's commands, or removed. Each popup is
    // filled as it opens (its checks and greyed commands those of that moment), not with the window.
    // The bar holds the titles alone until a trader first reaches for it: the popups are made then.
    QMenuBar* bar = menuBar();
    // clear() below removes the titles, but the popups belong to the bar and would pile up at each
    // rebuild. deleteLater lets a popup live until control is back in the event loop, in case this
    // call came from one of its own commands.
    for (QAction* a : bar->actions())
        if (QMenu* m = a->menu())
            m->deleteLater();
    bar->clear();
    if (show) {
        for (CDomeView::WindowMenuPart part :
             {CDomeView::WindowMenuPart::View, CDomeView::WindowMenuPart::Frame, CDomeView::WindowMenuPart::Window})
            bar->addAction(view_->WindowMenuTitle(part))->setProperty(kMenuPart, static_cast<int>(part));
        // Set up once per window, however often the bar is hidden and shown again.
        if (!menuBarWatched_) {
            tvlgui::MakePopupsAtFirstUse(bar, [this] { MakeMenuBarPopups(); });
            menuBarWatched_ = true;
        }
    }
    bar->setVisible(show);
    view_->frameMenuShown = show;
}

// Gives each title its popup. Titles that already have one, or that carry no menu part, are passed
// over, so a repeated call makes no duplicates.
void CDomeFrame::MakeMenuBarPopups() {
    QMenuBar* bar = menuBar();
    for (QAction* title : bar->actions()) {
        if (title->menu() != nullptr || !title->property(kMenuPart).isValid())
            continue;
        const auto part = static_cast<CDomeView::WindowMenuPart>(title->property(kMenuPart).toInt());
        auto* m = new QMenu(title->text(), bar);
        // The popup is emptied and filled anew at each opening. With m as the context object the
        // connection ends together with the popup.
        connect(m, &QMenu::aboutToShow, m, [this, m, part] {
            m->clear();
            view_->FillWindowMenuPart(m, part);
        });
        title->setMenu(m);
    }
}

// Carries out a command of the window and returns true, or returns false for one it does not know.
bool CDomeFrame::OnWindowCommand(int command) {
    switch (command) {
    case 32804:
        ShowMenuBar(!view_->frameMenuShown);
        return true;
    case 33093:
        // Toggles: a hidden bar is shown and a shown one hidden. The view's record is then taken
        // from the new state.
        status_->setVisible(status_->isHidden());
        view_->frameStatusShown = !status_->isHidden();
        return true;
    case 61728: showNormal(); return true;
    case 61472: showMinimized(); return true;
    case 61488: showMaximized(); return true;
    case 61456:
        // The native window handle can be null before the window is created. The move itself is
        // handed to the window system, which follows the mouse from there.
        if (windowHandle() != nullptr)
            windowHandle()->startSystemMove();
        return true;
    case 61440:
        if (windowHandle() != nullptr)
            windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge);
        return true;
    case 61536:
    // Goes through closeEvent with saveOnClose_ as it stands, whereas CloseWindow turns it off
    // first.
    case 32893: close(); return true;
    case 57665: env_.services->ExitApplication(); return true;
    default: return false;
    }
}

// Does the hotkey actions that involve other windows, so without a frame list there is nothing to
// do.
void CDomeFrame::RunWindowAction(int action) {
    tvl::frames::CFrameList* list = tvl::frames::GetFrameList();
    if (list == nullptr)
        return;
    switch (action) {
    case 27: // the symbol to the link group
        if (m_nLinkGroup > 0)
            list->BroadcastLinkedSymbol(symbol_, std::string(), m_nLinkGroup, nullptr, this, 0, 0, 0);
        break;
    case 30: // back to the window that last sent this one a symbol
        if (m_bFocusWnd && linkSource_ != nullptr)
            list->ActivateWindow(linkSource_);
        break;
    case 33: // the next member of the link group
        if (m_nLinkGroup > 0)
            list->ActivateNextInGroup(m_nLinkGroup, this);
        break;
    default: break;
    }
}

// StartUp comes after show(), so that setting the focus and filling the visible rows work on a
// window already on screen. The returned pointer is valid only until the window closes, because
// the frame then deletes itself.
CDomeFrame* CreateDomeFrame(const CDomeEnv& env, QWidget* parent) {
    auto* f = new CDomeFrame(env, parent);
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    f->StartUp();
    return f;
}

} // namespace tvl::ladder
