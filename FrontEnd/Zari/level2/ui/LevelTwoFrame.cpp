// The Level 2 frame's data side (subscriptions, pushed updates, replies, redraw marks) and its
// window side (bars around the view, settings, caption).
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/model/L2Caption.h"

#include <algorithm>
#include <string_view>

#include <QComboBox>
#include <QVBoxLayout>

#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "gui/controls/TypedSymbolEnter.h"
#include "FrontEnd/Zari/level2/ui/L2BoxOrderHost.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/level2/ui/OpenOrdersBar.h"
#include "gui/grid/GridCtrl.h"
#include "FrontEnd/Zari/level2/ui/OrderEntryDlgBar.h"
#include "msg/account/Position.h"
#include "msg/control/GeneralMsg.h"
#include "msg/log/LogMsgs.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "msg/station/StationListMsgs.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quote/QuoteStatusMsg.h"
#include "gui/skin/Skin.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/Profile.h"
#include "utility/enums/MsgTypes.h"

namespace tvl::level2 {
namespace {
// Runs a quote window for one symbol: it subscribes to quotes and books, files what arrives into
// the view's book, and keeps the surrounding bars, caption and saved settings in step. Messages
// enter through OnSubscribedData (pushes) and OnReply (answers), which update the data and set
// bookChanged_ or levelOneChanged_; OnFastTick later draws once for all of them. ChangeSymbol
// drops the old subscriptions, resets the bars and subscribes anew. symbol_ is the subscribed
// symbol and is emptied by a drop, while the view keeps its own copy for subscribing again.
// StartUp must run after construction, as CreateLevelTwoFrame does.
std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
// Two origins are listed under another maker name. The maker filter is asked with the new name,
// while subscriptions keep using "ATB" and "NOB".
std::string RenameBook(const std::string& maker) {
    return maker == "ATB" ? "EAB" : (maker == "NOB" ? "EXB" : maker);
}
bool IsBrazil(const std::string& s) { return EndsWith(s, ".BR"); }
// An international market suffix: a dot and two letters other than the Canadian ones.
bool IsInternational(const std::string& s) {
    // "ABC.PA" passes, with three characters from the dot on; "ABC.A" has two and does not. ".BR"
    // passes as well, so Subscribe tests for Brazil first.
    const auto dot = s.rfind('.');
    return dot != std::string::npos && s.size() - dot == 3 && !EndsWith(s, ".TO") && !EndsWith(s, ".TV");
}
} // namespace

// Each row ties a book's object and origin to the setting that asks for it. Subscribe walks the
// table for both subscribing and dropping, and gives the "-TOTALVIEW-" row extra conditions by its
// name.
const CLevelTwoFrame::EcnBook CLevelTwoFrame::kEcnBooks[7] = {
    {"-BOOKARCA-", "ARB", &CLevelTwoSettings::BookArca},  {"-BOOKATTN-", "ATB", &CLevelTwoSettings::BookAttn},
    {"-BOOKNOCI-", "NOB", &CLevelTwoSettings::BookNoci},  {"-BOOKNYSE-", "NYB", &CLevelTwoSettings::BookNyse},
    {"-BOOKAMEX-", "AXB", &CLevelTwoSettings::BookAmex},  {"-BOOKBATS-", "BAB", &CLevelTwoSettings::BookBats},
    {"-TOTALVIEW-", "NSDQ", &CLevelTwoSettings::TotalView},
};

// Builds the bars and applies the saved settings, but subscribes to nothing; that is left to
// StartUp. The environment is copied, so later changes to its options reach this window through
// OnSettingsChanged.
CLevelTwoFrame::CLevelTwoFrame(const CLevelTwoEnv& env, const std::string& symbol, int instance, QWidget* parent)
    : CBaseFrame(parent), env_(env), openSymbol_(Trimmed(symbol)) {
    SetWindowKind(kLevelTwoKind);
    m_nTimerFlags = 0x408;  // the 5-second tick and the fast-tick list
    m_strSection = Format("LevelTwo-%d", instance);
    auto* central = new QWidget(this);
    auto* lay = new QVBoxLayout(central);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    levelOne_ = new CLevelOneDlgBar(central);
    bbo_ = new CBboDlgBar(central);
    view_ = new CLevelTwoView(*env_.book, central);
    status_ = new CL2StatusDlgBar(*env_.book, central);
    const IL2BookHost* texts = env_.book;
    levelOne_->SetTipTexts([texts](int id) { return texts->LoadResString(id); });
    bbo_->SetTipTexts([texts](int id) { return texts->LoadResString(id); });
    // Must come before the lines below, which put entry_ and openOrders_ into the layout.
    SetUpOrderEntry();
    entry_->setParent(central);
    openOrders_->setParent(central);
    lay->addWidget(levelOne_);
    lay->addWidget(entry_);
    lay->addWidget(bbo_);
    lay->addWidget(openOrders_);
    CreateExtraBars(central);
    for (QWidget* bar : std::initializer_list<QWidget*>{hkButtons_, exQuote_, depth_, desk_, canadian_})
        lay->addWidget(bar);
    // The bars pass right-button presses, moves and releases on to the book: a drag moves the
    // window, a click opens the book's menu.
    for (QWidget* bar : DraggingBars())
        bar->installEventFilter(this);
    lay->addWidget(view_, 1);
    lay->addWidget(status_);
    setCentralWidget(central);
    setMinimumSize(200, 140);

    CLevelTwoSettings& st = view_->Settings();
    view_->Book().options = env_.options;
    // Without both the store and its host the settings keep the values they were constructed with,
    // and SaveSettings writes nothing either.
    if (env_.global != nullptr && env_.settingsHost != nullptr)
        st.Load(m_strSection, env_.settingsFile, true, -1, *env_.global, *env_.settingsHost);
    TakeSizeOptions();
    // The frame keeps working copies of these settings; SaveSettings copies them back, so a new
    // one has to be added in both places.
    m_nLinkGroup = st.LinkGroup;
    m_bFocusWnd = st.FocusWnd;
    m_bTabStop = st.Tabstop;
    m_bSnapParent = st.SnapParent;
    m_nSnapGroup = st.SnapGroup;
    m_nSnapSide = st.SnapSide;
    // A window saved on top, or as the link target, opens so again.
    m_bTopmost = st.Topmost;
    if (m_bTopmost)
        SetTopmost();
    if (st.LinkTarget)
        SetLinkTarget(true);
    // The DialogBars indexes are part of the saved format and must match those in SaveSettings: 0
    // level one, 1 order entry, 2 best bid and offer, 3 open orders, 4 hotkey buttons, 5 extra
    // quote, 6 depth, 7 desk, 8 Canadian.
    levelOne_->setVisible(st.DialogBars[0]);
    if (env_.global != nullptr)
        SetSymbolCompletion(levelOne_->SymbolBox(), env_.global->SymAutoComplete);
    entry_->setVisible(st.DialogBars[1]);
    entry_->orderEntryShown = st.DialogBars[1];
    entry_->SetExtendedRow(st.ThirdRow);
    bbo_->setVisible(st.DialogBars[2]);
    openOrders_->setVisible(st.DialogBars[3]);
    openOrders_->quickOeMode = st.QuickOeMode;
    hkButtons_->LoadHkButtons(m_strSection, CLevelTwoSettings::FileOf(m_strSection, env_.settingsFile));
    hkButtons_->setVisible(st.DialogBars[4]);
    exQuote_->setVisible(st.DialogBars[5]);
    depth_->setVisible(st.DialogBars[6]);
    desk_->setVisible(false);  // only a window opened for a desk order shows it
    canadian_->setVisible(st.DialogBars[8]);
    entry_->ArrangeSideButtons();
    status_->setVisible(st.StatusVisible);
    // The grids are set up after the settings are loaded and before their font is read for the
    // open orders bar.
    view_->SetUpGrids();
    openOrders_->SetOrderFont(view_->Grid(Side::Bid)->GetGridFont());
    // The defaults section describes no particular window, so a window opened from it is sized to
    // fit instead of being placed.
    if (st.HasWindowPos && !CLevelTwoSettings::IsDefaultsSection(m_strSection))
        PlaceWindow({st.WindowPos[0], st.WindowPos[1], st.WindowPos[2], st.WindowPos[3]}, true);
    else
        // A new window shows every column and its order bar's boxes whole.
        resize(std::max({420, view_->FittingWidth(), entry_->isVisibleTo(this) ? entry_->minimumSizeHint().width() : 0}),
               520);
    // The pointer leads into orders_ and is good until that order is erased or LoadOpenOrders
    // clears the map, so a cell should use it at once and not keep it.
    view_->CellContext().findOrder = [this](int id) -> const L2OrderFacts* {
        auto it = orders_.find(id);
        return it == orders_.end() ? nullptr : &it->second;
    };
    // A typed symbol is also passed on to linked windows, but loading the symbol already shown is
    // skipped because force is false.
    connect(levelOne_, &CLevelOneDlgBar::symbolEntered, this,
            [this](const QString& s) { ChangeSymbol(s.toStdString(), false, true); });
    // The symbol box left (Tab, a click elsewhere, another window) takes the symbol typed as Enter
    // would; not while the window closes or hides. An entry chosen from its list is loaded at once.
    connect(levelOne_, &CLevelOneDlgBar::symbolLeft, this, [this] {
        if (isVisible() && !m_bClosing)
            ChangeSymbolIfDifferent({});
    });
    connect(levelOne_->SymbolBox(), &QComboBox::textActivated, this,
            [this](const QString& s) { ChangeSymbolIfDifferent(s.toStdString()); });
    // A click on the position display puts the position's size in the quantity field.
    connect(status_, &CL2StatusDlgBar::positionClicked, this,
            [this] { entry_->SetText(L2Ctl::Qty, std::to_string(position_ < 0 ? -position_ : position_)); });
    // A double click on the new-message mark opens the messages window of the main window.
    connect(status_, &CL2StatusDlgBar::newMessageOpened, this, [this] {
        if (env_.actions != nullptr)
            env_.actions->PostMainCommand(32782);
    });
    connect(entry_, &COrderEntryDlgBar::accountChanged, this, [this] { ApplyEntryAccount(); });
    levelOne_->quickMode = [this] { return view_->Settings().QuickOeMode; };
}

CLevelTwoFrame::~CLevelTwoFrame() {
    // The focus leaves the symbol box while the bars are taken down: nothing is loaded then.
    disconnect(levelOne_, nullptr, this, nullptr);
    // The bars point into the rules and the host: they go first.
    delete entry_;
    delete openOrders_;
}

// Copies the two size options into the cell context and tells whether either changed, so
// OnSettingsChanged can limit the full redraw to that case.
bool CLevelTwoFrame::TakeSizeOptions() {
    if (env_.global == nullptr)
        return false;
    L2CellContext& cells = view_->CellContext();
    const bool lots = env_.global->L2SizeHundreds, down = env_.global->RoundMixedLots;
    const bool changed = cells.roundLots != lots || cells.roundDown != down;
    cells.roundLots = lots;
    cells.roundDown = down;
    return changed;
}

bool CLevelTwoFrame::Permitted(int source) const {
    // Source 127 passes even without a feed; other sources need the feed to confirm the
    // entitlement.
    return source == 127 || (env_.feed != nullptr && env_.feed->HasQuoteEntitlement(source));
}

// Subscribes or drops a symbol, with the same requests in both directions. Dropping ignores
// whether a book is enabled, since OnSettingsChanged loads the new settings before it drops: a
// book just switched off would otherwise stay subscribed.
void CLevelTwoFrame::Subscribe(const std::string& text, bool on, bool books) {
    const std::string symbol = Trimmed(text);
    if (symbol.empty() || env_.feed == nullptr)
        return;
    ILevelTwoFeed& feed = *env_.feed;
    // A refused symbol clears the book and leaves symbol_ as it was. Dropping is not subject to
    // this test.
    if (on && !feed.CanSubscribe(symbol)) {
        RefreshBook();
        return;
    }
    const CLevelTwoSettings& st = view_->Settings();
    const std::string& root = symbol;
    if (on) {
        view_->SetSymbol(symbol);
        symbol_ = root;
        // Old rows may stay on screen until the first matching reply, which then clears the book
        // once through RefreshBook.
        symbolChangePending_ = true;
        CL2BookSides& book = view_->Book();
        book.symbol.brazil = IsBrazil(symbol);
        book.symbol.international = IsInternational(symbol);
        book.symbol.canadian = EndsWith(symbol, ".TO") || EndsWith(symbol, ".TV");
    }
    feed.SubscribeLevelOne(this, root, {}, on);
    if (books) {
        const bool ent24 = feed.HasQuoteEntitlement(24);
        // The eSignal quote mode asks the depth of its own books.
        const bool eSignal = env_.global != nullptr && env_.global->ESignalQuotes;
        // A Brazilian symbol has a single order book and gets no participant quotes; this test
        // comes before the international one, which ".BR" would also pass.
        if (IsBrazil(symbol)) {
            feed.SubscribeBook(this, root, "-BOOKBMFB-", "BMFB", 4, on);
        } else {
            if ((!on || st.ShowLevel2) && eSignal) {
                if (IsInternational(symbol)) {
                    // The market's own book: "-BOOK" with the two-letter suffix.
                    const std::string market = symbol.substr(symbol.size() - 2);
                    feed.SubscribeBook(this, root, "-BOOK" + market + "-", market, 0, on);
                } else {
                    // In this mode both kinds of participant quotes are requested, whereas the
                    // normal mode picks one by entitlement 24.
                    feed.SubscribeLevelTwo(this, root, on, 0);
                    feed.SubscribeLevelTwo(this, root, on, 4);
                    feed.SubscribeBook(this, root, "-TOTALVIEW-", "NSDQ", 0, on);
                }
            } else if (!on || st.ShowLevel2) {
                feed.SubscribeLevelTwo(this, root, on, ent24 ? 4 : 0);
                // "ABC.TV" also subscribes "ABC.TO". The length test makes sure something stands
                // before the suffix. altSymbol_ lets quotes and replies for the twin into the same
                // book, and the drop path empties it at the end.
                if (root.size() > 3 && EndsWith(root, ".TV")) {
                    const std::string twin = root.substr(0, root.size() - 1) + "O";
                    feed.SubscribeLevelTwo(this, twin, on, ent24 ? 4 : 0);
                    altSymbol_ = twin;
                }
            }
            if (!IsInternational(symbol))
                for (const EcnBook& b : kEcnBooks) {
                    const bool totalView = std::string(b.object) == "-TOTALVIEW-";
                    if (totalView && eSignal)
                        continue;  // asked with the eSignal requests above
                    // Total view needs its setting and entitlement 24 together; the other books go
                    // by their setting alone.
                    const bool wanted = totalView ? (st.TotalView && ent24) : st.*b.flag;
                    if (!on || wanted)
                        feed.SubscribeBook(this, root, b.object, b.origin, st.EntireBook ? 0 : 1, on);
                }
        }
    }
    if (!on) {
        // The view's symbol is left alone on purpose of the callers: OnSettingsChanged,
        // SetBookMode and Resubscribe read it to subscribe again. With symbol_ empty, late
        // messages for the dropped symbol no longer match.
        symbol_.clear();
        altSymbol_.clear();
        status_->UpdateEtb(false);
        status_->UpdateTickPilot(false);
        tickPilot_ = false;
        borrowKey_.clear();
    }
    UpdateCaptionText();
}

void CLevelTwoFrame::RefreshBook() {
    // Cleared before the rest, so the next reply adds to the fresh book and does not empty it
    // again.
    symbolChangePending_ = false;
    view_->Book().ClearBook();
    view_->ClearGridRowLinks();
    // The trader's own orders sit in the same book as the market's rows, so clearing it removes
    // them and they must be put back.
    LoadOpenOrders();
}

void CLevelTwoFrame::LoadOpenOrders() {
    if (env_.feed == nullptr || symbol_.empty())
        return;
    // The bar and the order facts are emptied first and then rebuilt by replaying each order
    // through OnOrderUpdate, the same path and the same filter that pushed updates take.
    openOrders_->Clear();
    orders_.clear();
    for (const COrderUpdateMsg& o : env_.feed->OpenOrdersOf(symbol_))
        if ((o.OrderFlags2 & 0x10) == 0 && o.Sym == symbol_)
            OnOrderUpdate(o);
    bookChanged_ = true;
}

// Moves the window to another symbol, or off its symbol when forced with an empty field. An empty
// text means the symbol box is read. The link argument says whether the change is announced to
// other windows; a symbol that arrived through SetLinkedSymbol passes false, so it is not sent
// round again.
void CLevelTwoFrame::ChangeSymbol(const std::string& text, bool force, bool link) {
    const std::string symbol = Trimmed(text.empty() ? levelOne_->SymbolText() : text);
    // An empty field takes the window off its symbol only when that is asked for (the reset after a
    // send, a desk order gone); typing leaves it on its symbol.
    if (symbol.empty() ? !force || (symbol_.empty() && view_->Symbol().empty())
                       : !force && symbol == symbol_ && symbol == view_->Symbol())
        return;
    // The old symbol is dropped first, because subscribing the new one overwrites symbol_ and the
    // old name would be lost.
    if (!symbol_.empty())
        Subscribe(symbol_, false, true);
    levelOne_->Reset();
    status_->Reset();
    canadian_->Reset();
    exQuote_->ClearFields();
    bbo_->Reset();
    // Until a quote for the new symbol arrives the caption shows no symbol, and RefreshLevelOne
    // draws nothing.
    hasLevelOne_ = false;
    lastBidSize_ = lastAskSize_ = 0;
    position_ = 0;
    statusText_.clear();
    imbalance_.reset();
    removedOnOpen_ = false;
    levelOne_->SetSymbolText(symbol);
    ClearSelectedRow();
    lastClicked_ = nullptr;
    openOrders_->Clear();
    entry_->FillDestinations();
    entry_->FillTifs();
    entry_->ClearEntry(force);
    if (symbol.empty()) {
        view_->SetSymbol({});
        symbol_.clear();
        UpdateCaptionText();
    } else {
        // The ticket's reset waits for the first level-one quote, which TakeLevelOneQuote handles.
        entryResetPending_ = true;
        Subscribe(symbol, true, true);
    }
    // Clears the old symbol's rows straight away, also when the new symbol was refused or is
    // empty, and ends the pending state that Subscribe set.
    RefreshBook();
    bookChanged_ = true;
    // Announced when the window belongs to a link group or linking is on for the whole
    // application; group 0 alone sends nothing.
    if (link && !symbol.empty() && env_.actions != nullptr && (m_nLinkGroup > 0 || env_.actions->GlobalLinking()))
        env_.actions->BroadcastLinkedSymbol(symbol, m_nLinkGroup);
}

void CLevelTwoFrame::SetLinkedSymbol(const std::string& symbol, const std::string& underlying, int group, int,
                                     double, int) {
    // The window's own group, or any group when the window follows all links (group -1).
    if (group != m_nLinkGroup && !(group < 0 && m_bFollowAll))
        return;
    // A symbol containing ".O" is replaced by its underlying, so this window follows the root and
    // not the symbol itself.
    const std::string text = symbol.find(".O") != std::string::npos ? underlying : symbol;
    if (Trimmed(text).empty())
        return;
    levelOne_->SetSymbolText(Trimmed(text));
    ChangeSymbol(Trimmed(text), false, false);
}

// Brings the window forward even when the symbol is blank; with a symbol it also changes to it and
// passes it on to linked windows.
void CLevelTwoFrame::OnLinkedSymbol(void*, CBaseFrame*, const std::string& symbol) {
    if (!m_bFocusWnd)
        return;
    raise();
    activateWindow();
    if (Trimmed(symbol).empty())
        return;
    levelOne_->SetSymbolText(Trimmed(symbol));
    ChangeSymbol(Trimmed(symbol), false, true);
}

void CLevelTwoFrame::SetPosition(long long quantity) {
    // Kept besides being shown, because a click on the position display copies its size, without
    // the sign, into the quantity field.
    position_ = quantity;
    status_->UpdatePosition(quantity);
}

// Second half of construction: takes the symbol given or the saved one, subscribes, and sets up
// mode, menu and hotkey buttons. Nothing was subscribed before, so ChangeSymbol and its resets are
// not needed.
void CLevelTwoFrame::StartUp() {
    std::string symbol = openSymbol_;
    if (symbol.empty() && !CLevelTwoSettings::IsDefaultsSection(m_strSection))  // the saved symbol
        symbol = GetPrivateProfileString(m_strSection.c_str(), "Symbol", "", env_.settingsFile.c_str()).substr(0, 255);
    if (!symbol.empty()) {
        levelOne_->SetSymbolText(symbol);
        entryResetPending_ = true;
        Subscribe(symbol, true, true);
        LoadOpenOrders();
    }
    // The mode is applied without subscribing again, since the symbol was subscribed just above;
    // this also sets the first caption.
    SetBookMode(view_->Settings().Mode, false);
    ShowMenuBar(view_->Settings().HasMenu);
    BuildHkButtons();
    levelOne_->SymbolBox()->setFocus();
}

// Asks for the view's symbol again without dropping first; the first reply then starts the book
// afresh through symbolChangePending_.
void CLevelTwoFrame::Resubscribe() {
    if (!view_->Symbol().empty())
        Subscribe(view_->Symbol(), true, true);
}

void CLevelTwoFrame::OnQuotesNotLive() {
    // The notice stays until a level-one reply arrives and FreshQuote agrees to clear it in
    // TakeLevelOneQuote.
    if (!symbol_.empty())
        ShowStatus(liveness_.LinkDropped());
}

void CLevelTwoFrame::OnOrderUpdate(const COrderUpdateMsg& o) {
    // An order the server has not numbered yet has no line of its own: its numbered update
    // follows, and a line kept under record 0 would stay for good.
    if (o.RecordId <= 0)
        return;
    // Buying sides go to the bids, every other side to the asks.
    const bool buy = o.Side == 'B' || o.Side == 'C' || o.Side == 'M';
    const Side side = buy ? Side::Bid : Side::Ask;
    CL2BookSides& book = view_->Book();
    // The order's old row goes first in all cases, so a changed price or quantity replaces the row
    // and does not add a second one.
    book.RemoveOwnOrder(side, o.RecordId);
    // A delete and an order with nothing left are treated alike: 100 shares fully filled leave
    // LvsQty 0 and the order disappears.
    if (o.Action == 'D' || o.LvsQty <= 0) {
        orders_.erase(o.RecordId);
    } else {
        // The facts are kept even when own rows are hidden, since other parts of the window look
        // orders up by id.
        orders_[o.RecordId] = L2OrderFacts{static_cast<unsigned>(o.OrderFlags), o.StpPrice, o.Status, o.Dest};
        if (!env_.oe.hideOwnOrders)  // hidden application-wide: no own rows in any book
            book.AddOwnOrder(side, L2OwnOrder{o.RecordId, o.Dest, o.Acct, o.OrderTime, o.LvsQty, o.LmtPrice, o.StpPrice},
                         false);
    }
    openOrders_->OnOrderUpdate(o);
    ShowStatus(tvl::core::OrderStatusLine(o.LogMsg, o.Type, GetSkinColor(kColorWindowText)));
}

void CLevelTwoFrame::OnSettingsChanged(int mask, int) {
    // The order entry's global options in place: the rules, the sender and the bars read them
    // through the window's copy.
    if (env_.oeGlobals)
        env_.oe = env_.oeGlobals();
    // Loaded before the bars are refilled and the symbol is subscribed again, as both follow the
    // new settings.
    if (env_.global != nullptr && env_.settingsHost != nullptr)
        view_->Settings().Load(m_strSection, env_.settingsFile, false, mask, *env_.global, *env_.settingsHost);
    entry_->FillDestinations();
    entry_->FillPriceTypes();
    entry_->FillTifs();
    entry_->ArrangeSideButtons();
    // The selection is dropped while its row still exists; the subscriptions below lead to the
    // rows being cleared.
    view_->Book().SetSelected(nullptr);
    view_->ApplyColors();
    if (TakeSizeOptions())
        view_->FullRedraw();
    if (env_.global != nullptr)
        SetSymbolCompletion(levelOne_->SymbolBox(), env_.global->SymAutoComplete);
    // A copy of the view's symbol, which outlives the drop below; symbol_ is empty by the time the
    // second call runs. The round trip is needed because the settings decide which books are asked
    // for.
    const std::string symbol = view_->Symbol();
    if (!symbol.empty()) {
        Subscribe(symbol, false, true);
        Subscribe(symbol, true, true);
    }
    // The hotkeys may have been switched on, off or edited: the buttons take the table in force.
    BuildHkButtons();
    bbo_->ResetHighlights(view_->Settings().BboHilite);
    bookChanged_ = true;
}

void CLevelTwoFrame::OnPropDestList() {
    // A new list may lack the destination shown, or be the first the window gets: the ticket takes
    // the symbol's destination and what follows from it again.
    if (entry_ != nullptr) {
        entry_->FillDestinations();
        entry_->ResetForSymbol({});
    }
    view_->Book().RefreshEcnMarks();  // a maker that became a destination is an ECN line now
    bookChanged_ = true;
}

void CLevelTwoFrame::OnBrokerCodesChanged() {
    if (view_->Book().RefreshMakerNames())
        bookChanged_ = true;
}

void CLevelTwoFrame::OnBookItem(const CBookUpdateMsg& item) {
    if (item.Sym != symbol_)
        return;
    const std::string maker = RenameBook(item.MarketMakerId);
    CL2BookSides& book = view_->Book();
    // Brazilian books are exempt from the maker filter; for other symbols it is asked with the
    // renamed maker.
    if (!IsBrazil(symbol_) && view_->Settings().FilterDrops(maker))
        return;
    bookMsg_.SetFromItem(item, true);
    bookMsg_.m_strMaker = maker;
    const Side side = item.Side == 'S' ? Side::Ask : Side::Bid;
    // While grouping is on, prices are gathered into grouped levels, except for book type 4, which
    // stays at its own price.
    bookMsg_.m_nLevel = book.Grouping() && bookMsg_.m_nBookType != 4 ? book.GroupedLevel(item.Price, side)
                                                                      : bookMsg_.m_nPrice;
    // Updates of other book types are dropped here.
    if (bookMsg_.m_nBookType == 0 || bookMsg_.m_nBookType == 1 || bookMsg_.m_nBookType == 4)
        book.OnBookUpdate(side, bookMsg_, item.QuoteEntitlement0 == 24);
}

void CLevelTwoFrame::OnQuote(const CQuoteMsg& q) {
    if (!Permitted(q.SourceNo()))
        return;
    // Any one of the three signs marks a participant's quote. Everything else is handled as level
    // one and must be for the window's own symbol.
    const bool participant = q.QuoteType == '2' || q.QuoteType == 'B' || q.Level == 2;
    if (!participant) {
        if (q.Sym == symbol_)
            TakeLevelOneQuote(q, false);
        return;
    }
    // The twin symbol is accepted too. The empty test matters: without it a quote with a blank
    // symbol would match when there is no twin.
    if (!view_->Settings().ShowLevel2 || (q.Sym != symbol_ && (altSymbol_.empty() || q.Sym != altSymbol_)))
        return;
    AddParticipantQuote(q);
}

// Takes a level-one quote, pushed or from a reply. Bars and caption are refreshed at once for the
// first quote and for replies; for the rest a mark is left for OnFastTick, so a burst of pushes is
// drawn once.
void CLevelTwoFrame::TakeLevelOneQuote(const CQuoteMsg& q, bool reply) {
    levelOneQuote_ = q;
    const bool first = !hasLevelOne_;
    hasLevelOne_ = true;
    view_->Book().symbol.listingExch = q.ListingExch;
    if (first || reply) {
        UpdateCaptionText();  // the symbol and its name show once the quote is there
        RefreshQuoteBars();
    }
    if (reply) {
        RefreshFieldSteps(symbol_);
        if (liveness_.FreshQuote(statusText_)) {
            statusText_.clear();
            status_->SetMessage(std::string(), 0);
        }
    }
    levelOneChanged_ = true;
    if (entryResetPending_) {
        // The first quote of a new symbol: the bar resets for it, then a waiting template or
        // send hotkey runs.
        entryResetPending_ = false;
        entry_->ResetForSymbol({});
        ApplyEntryAccount();
        // A window on a desk order takes the order's fields over the defaults.
        if (!applyHotkeyPending_ && !sender_->PendingSend() && !desk_->isHidden())
            LoadDeskOrder();
        // Runs after the reset for the same reason. The flag is cleared before the call, so a
        // quote arriving meanwhile does not apply the template twice.
        if (applyHotkeyPending_) {
            applyHotkeyPending_ = false;
            ApplyHotkeyToEntry();
        }
        // The send comes last, once the ticket holds the new symbol's defaults, its account and
        // any template.
        if (sender_->PendingSend()) {
            PrepareSend();
            sender_->SendPendingHotkey();
        }
    }
}

namespace {
// A reply's item as the quote message the pushes bring, its price-presence bits with it.
CQuoteMsg QuoteOfItem(const CQuoteItem& item, int level) {
    CQuoteMsg q(&item);
    q.Level = level;
    // Joins two bytes with the low one first: 0x01 and 0x02 give 0x0201.
    q.PriceFlags = static_cast<std::uint16_t>(item.PriceFlags[0] | (item.PriceFlags[1] << 8));
    return q;
}
} // namespace

// Splits a reply by level. A level-one reply ends at the first item for the window's symbol; for
// level two the first item's symbol decides for the whole reply, and each item must then pass the
// entitlement test of its own source.
void CLevelTwoFrame::OnQuoteReply(CQuoteRplyMsg& r) {
    CQuoteItem* item = r.GetFirstQuoteItem();
    if (item == nullptr)
        return;  // a reply without items leaves the window as it is
    if (r.Level == 1) {
        // The reply for the window's symbol: its quote, caption, bars and the entry bar's reset.
        for (; item != nullptr; item = r.GetNextQuoteItem())
            if (item->Sym == symbol_) {
                TakeLevelOneQuote(QuoteOfItem(*item, 1), true);
                return;
            }
        return;
    }
    if (r.Level != 2 || !view_->Settings().ShowLevel2 ||
        (item->Sym != symbol_ && (altSymbol_.empty() || item->Sym != altSymbol_)))
        return;
    // The participants' quotes of the symbol, each permitted one as its bid and ask rows.
    for (; item != nullptr; item = r.GetNextQuoteItem()) {
        const CQuoteMsg q = QuoteOfItem(*item, 2);
        if (Permitted(q.SourceNo()))
            AddParticipantQuote(q);
    }
    bookChanged_ = true;
    // With the store's prefill option the list prefills the bar, unless a template or a send waits.
    if (env_.global != nullptr && env_.global->L2PrefillOnList && !applyHotkeyPending_ && !sender_->PendingSend())
        entry_->Prefill();
}

void CLevelTwoFrame::AddParticipantQuote(const CQuoteMsg& q) {
    // Without a participant id the quote names its exchange by letter: the book lists it by name.
    std::string maker = q.Exch;
    // The host turns the letter into a name; without a host the letter itself serves. A quote with
    // neither id nor letter is dropped below.
    if (maker.empty() && q.Market != 0)
        maker = host_ != nullptr ? host_->ExchangeName(q.Market) : std::string(1, q.Market);
    if (maker.empty() || view_->Settings().FilterDrops(maker))
        return;
    CL2BookSides& book = view_->Book();
    quoteMsg_.SetFromQuote(q);
    // Filled in after SetFromQuote, which writes the message, so the name worked out above is not
    // lost.
    if (quoteMsg_.m_strMaker.empty())
        quoteMsg_.m_strMaker = maker;
    const bool grouped = book.Grouping();
    // Both sides use the same kind of level as OnBookItem: grouped when grouping is on, otherwise
    // the scaled price.
    quoteMsg_.m_nBidPrice = grouped ? book.GroupedLevel(q.BidPrice, Side::Bid) : ScalePrice(q.BidPrice, 4);
    quoteMsg_.m_nAskPrice = grouped ? book.GroupedLevel(q.AskPrice, Side::Ask) : ScalePrice(q.AskPrice, 4);
    book.OnQuote(Side::Bid, quoteMsg_, maker);
    book.OnQuote(Side::Ask, quoteMsg_, maker);
}

// Sends each pushed message to its handler. The dynamic_cast checks that the object really has the
// class its type number promises. Cases that touch the book set bookChanged_ and leave the drawing
// to OnFastTick.
void CLevelTwoFrame::OnSubscribedData(CBaseMsg* msg, void*) {
    if (msg == nullptr)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::QuoteMsg:
        bookChanged_ = true;
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg))
            OnQuote(*q);
        break;
    case MsgTypes::OrderUpdateMsg:
        // The desk bar sees the update before the symbol test below, as its orders may be for
        // other symbols. A delete is reported as quantity 0.
        if (auto* o = dynamic_cast<COrderUpdateMsg*>(msg);
            o != nullptr && desk_->Model().OnOrderUpdate(o->RecordId, o->Action == 'D' ? 0 : o->LvsQty) ==
                                CL2DeskModel::kLostSelected)
            OnDeskOutcome(CL2DeskModel::kLostSelected);
        else
            desk_->Refresh();
        // Orders with flag 0x10 stay out of the book and the open orders bar, as they do in
        // LoadOpenOrders.
        if (auto* o = dynamic_cast<COrderUpdateMsg*>(msg); o != nullptr && (o->OrderFlags2 & 0x10) == 0 &&
                                                          o->Sym == symbol_) {
            bookChanged_ = true;
            OnOrderUpdate(*o);
        }
        break;
    case MsgTypes::TradeUpdateMsg:
        if (auto* t = dynamic_cast<CTradeUpdateMsg*>(msg); t != nullptr && !symbol_.empty() && t->Sym == symbol_)
            ShowStatus(tvl::core::TradeStatusLine(t->LogMsg, t->Type, t->SubType, t->Side, kL2TradeColours,
                                                  GetSkinColor(kColorWindowText)));
        break;
    case MsgTypes::LogMsg:
        if (auto* l = dynamic_cast<CLogMsg*>(msg))
            ShowStatus(tvl::core::LogStatusLine(symbol_, l->LogMsg, l->Type, (l->Flags & 1) != 0, GetSkinColor(kColorWindowText)));
        break;
    case MsgTypes::PositionMsg:
        if (auto* p = dynamic_cast<CPositionMsg*>(msg))
            OnPositionMsg(p->Sym, p->Acct, PositionQuantity(p->OpeningPosition, p->SharesBot, p->SharesSld));
        break;
    case MsgTypes::StationConfigMsg:
        bookChanged_ = true;
        OnStationConfig();
        break;
    case MsgTypes::Alert2Msg:
    case MsgTypes::NasdaqAlertMsg:
    case MsgTypes::BovespaAlertMsg:
    case MsgTypes::TmxAlertMsg:
    case MsgTypes::ArcaAlertMsg:
        if (auto* a = dynamic_cast<CAlert2Msg*>(msg))
            OnAlert(*a);
        break;
    case MsgTypes::OrderIdMsg:
        if (auto* id = dynamic_cast<COrderIdMsg*>(msg))
            openOrders_->OnOrderId(id->RecordId);
        break;
    case MsgTypes::QuoteStatusMsg:
        bookChanged_ = true;
        // A quote source that went down loses its rows, so its last prices do not stay in the
        // book.
        if (auto* st = dynamic_cast<CQuoteStatusMsg*>(msg); st != nullptr && !st->IsQuoteUp)
            view_->Book().RemoveMakerRows(st->QuoteId);
        break;
    case MsgTypes::BookUpdateMsg:
        bookChanged_ = true;
        if (auto* u = dynamic_cast<CBookUpdateMsg*>(msg))
            OnBookItem(*u);
        break;
    case MsgTypes::BookSnapUpdateMsg:
        bookChanged_ = true;
        if (auto* r = dynamic_cast<CBookRplyMsg*>(msg); r != nullptr && r->Sym == symbol_) {
            if (symbolChangePending_)
                RefreshBook();
            if (Permitted(r->SourceNo())) {
                // A snapshot replaces what its origin had: the old rows are removed first, or
                // levels that no longer exist would remain.
                view_->Book().RemoveBookRows(r->Origin);
                view_->Book().OnBookSnapUpdate(*r);
                view_->FullRedraw();
                RefreshFieldSteps(symbol_);
            }
        }
        break;
    default:
        break;
    }
}

void CLevelTwoFrame::OnReply(CBaseMsg* msg) {
    if (msg == nullptr)
        return;
    // Set for any reply, so the next fast tick redraws both the figures and the book, whatever the
    // reply held.
    bookChanged_ = levelOneChanged_ = true;
    if (static_cast<MsgTypes>(msg->MsgType) == MsgTypes::BookRplyMsg) {
        auto* r = dynamic_cast<CBookRplyMsg*>(msg);
        if (r == nullptr || r->Sym != symbol_)
            return;
        // The first reply after a new subscription clears the old rows; those that follow add to
        // the book.
        if (symbolChangePending_)
            RefreshBook();
        if (Permitted(r->SourceNo())) {
            view_->Book().OnBookReply(*r);
            // Parts of the book arrive from separate sources, so crossed rows are dealt with after
            // each reply and again by the 5-second timer.
            view_->Book().UncrossBook();
            view_->FullRedraw();
            RefreshFieldSteps(symbol_);
        }
    } else if (static_cast<MsgTypes>(msg->MsgType) == MsgTypes::StationListRplyMsg) {
        // The trader list of the account the reply names; a reply for another account is dropped.
        if (auto* r = dynamic_cast<CStationListRplyMsg*>(msg)) {
            std::vector<std::string> stations;
            for (CStationItem* i = r->GetFirstStationItem(); i != nullptr; i = r->GetNextStationItem())
                stations.push_back(i->Station);
            entry_->SetTraderList(r->Acct, stations);
        }
    } else if (static_cast<MsgTypes>(msg->MsgType) == MsgTypes::EtbInfoRplyMsg) {
        if (auto* g = dynamic_cast<CGeneralMsg*>(msg)) {
            // Read against the present account and symbol, since either may have changed after the
            // request went out.
            const L2BorrowMarks marks = ParseBorrowReply(g->Value, account_, symbol_);
            status_->UpdateEtb(marks.etb);
            status_->UpdateTickPilot(marks.second);
            tickPilot_ = marks.second;
        }
    } else if (static_cast<MsgTypes>(msg->MsgType) == MsgTypes::QuoteRplyMsg) {
        quoteReplySeen_ = true;
        auto* r = dynamic_cast<CQuoteRplyMsg*>(msg);
        if (r == nullptr)
            return;
        // The first participants' list of a new subscription starts the book afresh: the book
        // replies that follow it no longer clear what the list brought.
        if (const CQuoteItem* first = r->Level == 2 ? r->GetFirstQuoteItem() : nullptr;
            symbolChangePending_ && first != nullptr &&
            (first->Sym == symbol_ || (!altSymbol_.empty() && first->Sym == altSymbol_)))
            RefreshBook();
        // OnQuoteReply starts again from the first item, so the look at it above loses nothing.
        OnQuoteReply(*r);
        view_->Book().UncrossBook();
    }
}

// Draws what has piled up since the last tick. Each mark is cleared before its drawing starts, so
// a change reported during the drawing is kept for the next tick.
void CLevelTwoFrame::OnFastTick() {
    levelOne_->UpdateSymbolColours(view_->Symbol());
    if (levelOneChanged_) {
        levelOneChanged_ = false;
        RefreshLevelOne();
    }
    // The book has a redraw mark of its own for changes not reported by a message; it is merged in
    // here.
    if (view_->Book().TakeRedrawMark())
        bookChanged_ = true;
    if (bookChanged_) {
        bookChanged_ = false;
        view_->RedrawChangedRows();
        if (!depth_->isHidden())
            depth_->update();
    }
}

void CLevelTwoFrame::OnTimer5s() {
    if (env_.feed != nullptr)
        status_->UpdateNewMessage(env_.feed->NewMessage());
    if (view_->Book().UncrossBook())
        bookChanged_ = true;
    RefreshShortRestriction();  // the market status can change without a quote
}

void CLevelTwoFrame::RefreshLevelOne() {
    if (!hasLevelOne_)
        return;
    const CQuoteMsg& q = levelOneQuote_;
    // At least two decimals are shown, even when the setting is lower: 0 becomes 2 and 4 stays 4.
    const int d = std::max(view_->Settings().PriceDecimals, 2);
    // A price of 0 or less shows as blank. Sizes below differ: 0 is shown and a negative size is
    // blank.
    auto price = [&](double v) { return v > 0 ? DoubleToF(v, d) : std::string(); };
    auto size = [](int v) { return v >= 0 ? std::to_string(v) : std::string(); };
    const auto& hilite = view_->Settings().BboHilite;
    bbo_->SetQuote(price(q.BidPrice), size(q.BidSize), price(q.LastPrice), price(q.AskPrice), size(q.AskSize),
                   q.BidTick, q.LastTick, q.AskTick, hilite, q.OpenPrice > 0);
    // The bar gets the difference from the last size: 500 followed by 300 gives -200. ChangeSymbol
    // sets the last size to 0, so a new symbol's first quote counts in full. A negative size
    // leaves the remembered one in place.
    if (q.BidSize >= 0) {
        bbo_->SetBidSizeChange(q.BidSize - lastBidSize_, hilite[4]);
        lastBidSize_ = q.BidSize;
    }
    if (q.AskSize >= 0) {
        bbo_->SetAskSizeChange(q.AskSize - lastAskSize_, hilite[0]);
        lastAskSize_ = q.AskSize;
    }
    // Measured from the opening price: open 10.00 and last 10.25 give 0.25. With either price
    // absent the change is 0.
    const double change = q.OpenPrice > 0 && q.LastPrice > 0 ? q.LastPrice - q.OpenPrice : 0.0;
    exQuote_->SetOpenPrice(price(q.OpenPrice));
    levelOne_->SetFigures(q.LastPrice, change, q.HighPrice, q.LowPrice, q.OpenPrice, q.CumVolume,
                          q.LastTick == '+' ? 'U' : (q.LastTick == '-' ? 'D' : q.LastTick), d);
    // With RmvWhenOpen the indicative rows go once the symbol has opened (an opening price), once.
    if (env_.global != nullptr && env_.global->RmvWhenOpen && !removedOnOpen_ && q.OpenPrice > 0) {
        // ChangeSymbol sets this back, so each newly loaded symbol gets its own removal.
        removedOnOpen_ = true;
        view_->Book().RemoveSpecialRows();
        bookChanged_ = true;
    }
}

// Changes the mode between the drop and the new subscription, so the book is requested again under
// the new mode. The symbol comes from the view because the drop empties symbol_.
void CLevelTwoFrame::SetBookMode(int mode, bool resubscribe) {
    const std::string symbol = view_->Symbol();
    if (resubscribe && !symbol.empty())
        Subscribe(symbol, false, true);
    view_->Settings().Mode = mode;
    if (resubscribe && !symbol.empty())
        Subscribe(symbol, true, true);
    const int textId = L2BookModeTextId(mode);
    // A mode without a text id adds nothing to the caption.
    modeText_ = textId != 0 ? host_->Text(textId) : std::string();
    UpdateCaptionText();
}

int CLevelTwoFrame::BookMode() const {
    return view_->Settings().Mode;
}

void CLevelTwoFrame::UpdateCaptionText() {
    if (symbol_.empty()) {
        caption_ = L2CaptionWithMode({}, modeText_);
        SetCaption(caption_);
        return;
    }
    L2CaptionParts parts;
    // Symbol and name stay blank until a first quote has arrived, so the caption does not name a
    // symbol that never loads.
    parts.symbol = hasLevelOne_ ? symbol_ : std::string();
    parts.name = hasLevelOne_ ? host_->SymbolDescription(symbol_) : std::string();
    parts.account = entry_->Text(L2Ctl::Acct);
    if (env_.global != nullptr) {
        parts.acctInTitle = env_.global->AcctInTitle;
        parts.symOnLeft = env_.global->SymOnLeft;
    }
    caption_ = L2CaptionWithMode(L2CaptionTitle(parts), modeText_);
    SetCaption(caption_);
}

// Gathers the state of the window and its bars into the settings and writes them. The window
// belongs to the given instance from then on, so later position saves go to that section as well.
void CLevelTwoFrame::SaveSettings(int instance) {
    if (env_.global == nullptr || env_.settingsHost == nullptr)
        return;
    m_strSection = Format("LevelTwo-%d", instance);
    CLevelTwoSettings& st = view_->Settings();
    st.Symbol = view_->Symbol();
    st.LinkGroup = m_nLinkGroup;
    st.FocusWnd = m_bFocusWnd;
    st.Tabstop = m_bTabStop;
    st.Topmost = m_bTopmost;
    st.LinkTarget = m_bFollowAll;
    st.SnapParent = m_bSnapParent;
    st.SnapGroup = m_nSnapGroup;
    st.SnapSide = m_nSnapSide;
    // isHidden tells whether the bar itself was hidden; isVisible would also be false while the
    // whole window is not showing, and the bar would be saved as switched off.
    st.DialogBars[0] = !levelOne_->isHidden();
    st.DialogBars[1] = !entry_->isHidden();
    st.DialogBars[2] = !bbo_->isHidden();
    st.DialogBars[3] = !openOrders_->isHidden();
    st.DialogBars[4] = !hkButtons_->isHidden();
    st.DialogBars[5] = !exQuote_->isHidden();
    st.DialogBars[6] = !depth_->isHidden();
    st.DialogBars[7] = !desk_->isHidden();
    st.DialogBars[8] = !canadian_->isHidden();
    st.StatusVisible = !status_->isHidden();
    // The normal place, also while maximised or minimised: a save then must not lose it.
    TakeWindowPlace(st);
    st.Save(m_strSection, env_.settingsFile, *env_.global, *env_.settingsHost, true);
    // The hotkey buttons are stored apart from the other settings, under the same section name the
    // constructor loads them from.
    hkButtons_->SaveHkButtons(m_strSection, CLevelTwoSettings::FileOf(m_strSection, env_.settingsFile));
}

void CLevelTwoFrame::TakeWindowPlace(CLevelTwoSettings& st) const {
    const tvl::frames::WindowPlace g = WindowPlaceNow();
    st.HasWindowPos = true;
    st.WindowPos[0] = g.left;
    st.WindowPos[1] = g.top;
    st.WindowPos[2] = g.right;
    st.WindowPos[3] = g.bottom;
}

// Writes just the window's place, without touching the other saved settings; it needs a settings
// file but not the store.
void CLevelTwoFrame::SaveWindowPos() {
    if (env_.settingsFile.empty())
        return;
    CLevelTwoSettings& st = view_->Settings();
    TakeWindowPlace(st);
    st.SaveWindowPos(m_strSection, env_.settingsFile);
}

void CLevelTwoFrame::SaveAndClose(int instance) {
    // Set first, so that the symbol box losing the focus during the close does not load a symbol.
    m_bClosing = true;
    // Saved before the drop and the close, while the bars still have the state the user left them
    // in.
    SaveSettings(instance);
    if (!symbol_.empty())
        Subscribe(symbol_, false, true);
    close();
}

void CLevelTwoFrame::CloseWindow() {
    m_bSaveTemplate = false;
    // Dropped before closing, so the feed has no subscription left for a frame that is about to be
    // deleted.
    if (!symbol_.empty())
        Subscribe(symbol_, false, true);
    close();
}

// The frame deletes itself on close, so the returned pointer must not be kept past that. StartUp
// runs before show, so the window first appears with its caption, mode and buttons in place.
CLevelTwoFrame* CreateLevelTwoFrame(const CLevelTwoEnv& env, const std::string& symbol, int instance, QWidget* parent) {
    auto* frame = new CLevelTwoFrame(env, symbol, instance, parent);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->StartUp();
    frame->show();
    return frame;
}

} // namespace tvl::level2
