// The options chain window's frame: its section, panes and menu, the underlying's requests, the
// replies and pushes it hands to the chain's rules, the ticks that repaint, linking and saving.
#include "FrontEnd/Zari/optchain/ui/OptionsChainFrame.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/frames/SwitchWindowKey.h"
#include "FrontEnd/Zari/frames/WindowPlace.h"
#include "FrontEnd/Zari/optchain/OcChainLinks.h"
#include "FrontEnd/Zari/optchain/spreads/OcCustomSpreadRules.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadCommands.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadList.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadPricing.h"
#include "FrontEnd/Zari/optchain/spreads/OcSpreadTypes.h"
#include "FrontEnd/Zari/optchain/ui/OcCustomSpreadDlg.h"
#include "FrontEnd/Zari/optchain/ui/OcGrid.h"
#include "FrontEnd/Zari/optchain/ui/OcLoadProgress.h"
#include "FrontEnd/Zari/optchain/ui/OcServices.h"
#include "FrontEnd/Zari/optchain/ui/OcSpreadView.h"
#include "FrontEnd/Zari/optchain/ui/OptionsChainView.h"
#include "gui/controls/StatusBar.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/Position.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QSplitter>
#include <QTabBar>

#include <sstream>

namespace tvl::optchain {

namespace {
// Reads two whitespace-separated integers. When either is missing or unreadable, ok turns false
// and the returned pair must not be used: "366 0" gives {366, 0} with ok true, while "366" alone
// leaves ok false.
std::pair<int, int> TwoInts(const std::string& text, bool& ok)
{
    std::istringstream in(text);
    int a = 0, b = 0;
    ok = static_cast<bool>(in >> a >> b);
    return {a, b};
}
} // namespace

COptionsChainFrame::COptionsChainFrame(IOcServices& services, int number, bool firstOfKind, QWidget* parent)
    : CBaseFrame(parent), m_Services(services), m_bFirstOfKind(firstOfKind)
{
    SetWindowKind(kWindowKind);
    setObjectName("OptionsChainFrame");
    m_nTimerFlags |= 0x1 | 0x2;
    // The section name comes first because File() picks the settings file from it, and the
    // settings are loaded before the models and panes are built, so each of them starts with the
    // saved values.
    m_strSection = ::Format("OptionsChain-%d", number);
    m_Services.SetFrame(this);
    m_Settings.Load(File(m_strSection), m_strSection);
    m_nLinkGroup = m_Settings.LinkGroup;
    m_pModel = std::make_unique<COcChainModel>(services, m_Settings);
    m_pSpreads = std::make_unique<COcSpreadModel>(services);
    // The cache reaches the services through these two callbacks. They capture this frame, which
    // owns the cache, so they cannot be called after the frame is gone.
    spreads::ChainCacheHost cacheHost;
    cacheHost.JoinSymbol = [this](const std::string& root, char cls) { return m_Services.JoinSymbol(root, cls); };
    cacheHost.OptionRoot = [this](const std::string& symbol) { return m_Services.OptionRoot(symbol); };
    m_pChainCache = std::make_unique<spreads::COcChainCache>(std::move(cacheHost));
    m_pModel->SetSpreadSymbols(m_pSpreads.get());
    m_pModel->SetInvalidDateText(services.ResText(3535, "Invalid date"));

    m_pSplitter = new QSplitter(Qt::Vertical, this);
    m_pSplitter->setObjectName("OptionsChainSplitter");
    m_pView = new COptionsChainView(*m_pModel, m_Settings, services, m_pSplitter);
    m_pSpreadView = new COcSpreadView(*m_pSpreads, m_Settings, services, m_pSplitter);
    m_pSplitter->addWidget(m_pView);
    m_pSplitter->addWidget(m_pSpreadView);
    // A pane may shrink to height 0, which is how the spread pane is hidden: both the saved sizes
    // below and ToggleSpreadPane depend on it.
    m_pSplitter->setChildrenCollapsible(true);
    setCentralWidget(m_pSplitter);
    bool ok = false;
    const std::string file = File(m_strSection);
    // ChainSize and SpreadSize hold "width height", and only the height is used here. With no
    // saved entry the defaults give 1000 for the chain and 0 for the spreads, so a new window
    // opens with the spread pane closed. Unreadable text counts as height 0.
    auto chain = TwoInts(GetPrivateProfileString(m_strSection.c_str(), "ChainSize", "1000 1000", file.c_str()), ok);
    const int chainHeight = ok ? chain.second : 0;
    auto spread = TwoInts(GetPrivateProfileString(m_strSection.c_str(), "SpreadSize", "366 0", file.c_str()), ok);
    const int spreadHeight = ok ? spread.second : 0;
    m_pSplitter->setSizes({chainHeight, spreadHeight});

    auto* bar = new CTvlStatusBar(this);
    bar->SetPanes({-1, 15});
    AttachStatusBar(bar);
    setStatusBar(bar);
    m_nMailPane = 1;
    QMenu* menu = menuBar()->addMenu(QString::fromStdString(services.ResText(2614, "Settings")));
    // Each entry carries its command id twice: as the action's data, and captured by value for the
    // click, which goes through RunCommand like the commands that come from the view.
    auto add = [&](unsigned id, const char* english) {
        QAction* a = menu->addAction(QString::fromStdString(services.ResText(static_cast<int>(id), english)));
        a->setData(static_cast<int>(id));
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    };
    add(ID_SETTINGS, "Properties...");
    add(ID_START_LINKING, "Start Linking");
    add(ID_REMOVE_ALL_TABS, "Remove All Tabs");
    add(ID_SHOW_MENU, "Menu Bar");
    // The menu bar's entry is ticked while the bar shows.
    QAction* menuItem = menu->actions().back();
    menuItem->setCheckable(true);
    connect(menu, &QMenu::aboutToShow, this, [this, menuItem] { menuItem->setChecked(!menuBar()->isHidden()); });
    // The spread commands: one buy and one sell entry per type; the command id is the spread type.
    QMenu* spreadMenu = menuBar()->addMenu(QString::fromStdString(services.ResText(63508, "Spreads")));
    spreadMenu->setObjectName("OcSpreadMenu");
    const std::string buyWord = services.ResText(kBuyText, "BUY"), sellWord = services.ResText(kSellText, "SELL");
    // Two passes over the same id range put the buy entries first and the sell entries after the
    // separator. An id that is neither a buy nor a sell type fails both passes and gets no entry.
    for (bool buy : {true, false}) {
        for (int id = 40902; id <= 40937; ++id) {
            if (spreads::IsBuyType(id) != buy || (!buy && !spreads::IsSellType(id)))
                continue;
            QAction* a = spreadMenu->addAction(QString::fromStdString((buy ? buyWord : sellWord) + " " + spreads::SpreadTypeName(id)));
            a->setData(id);
            connect(a, &QAction::triggered, this, [this, id] { RunCommand(static_cast<unsigned>(id)); });
        }
        if (buy)
            spreadMenu->addSeparator();
    }
    // The spread commands need a focused option and the trader's complex-options entitlement (a
    // covered call: a focused call and either entitlement bit).
    connect(spreadMenu, &QMenu::aboutToShow, this, [this, spreadMenu] {
        // Without a send host the entitlement bits count as 0, which disables every spread entry.
        // The test runs each time the menu opens because the focused option and the entitlement
        // can change in between.
        spreads::ISpreadSendHost* host = m_Services.SpreadSender();
        const std::uint32_t ent = host ? host->Entitlement1() : 0;
        const COcRow* sel = m_pView->GetFocusedOption();
        const bool onCall = sel && sel->Quote && sel->Quote->PutCall == 'C';
        for (QAction* a : spreadMenu->actions()) {
            const int id = a->data().toInt();
            // The separator has no data, so its id reads as 0 and it is passed over.
            if (id == 0)
                continue;
            // 0x18000 is 0x8000 and 0x10000 together. A trader with only 0x10000 can use the
            // covered call entries, and only on a focused call; the other spreads stay disabled
            // because they ask for 0x8000.
            a->setEnabled(sel && (COcSpreadModel::IsCoveredCall(id) ? onCall && (ent & 0x18000) != 0 : (ent & 0x8000) != 0));
        }
    });
    connect(m_pSpreadView, &COcSpreadView::sendClicked, this, [this] { OnSendSpreads(); });
    connect(m_pSpreadView, &COcSpreadView::saveClicked, this, [this] { RunSpreadCommand(spreads::ID_SPREAD_SAVE); });
    connect(m_pSpreadView, &COcSpreadView::legEdited, this, [this](int spread, int leg, int column) { OnLegEdited(spread, leg, column); });
    connect(m_pSpreadView, &COcSpreadView::contextMenuAt, this,
            [this](int spread, int leg, const QPoint& at) { PopUp(BuildSpreadMenu(spread, leg), at); });
    // Row 0 is the heading and has a menu of its own, which also depends on whether the click fell
    // on the description column. A negative row opens nothing.
    connect(m_pView->ChainGrid(), &COcGrid::cellRightClicked, this, [this](int row, int column, const QPoint& at) {
        if (row >= 1)
            PopUp(BuildChainMenu(), at);
        else if (row == 0)
            PopUp(BuildHeadingMenu(m_pView->GetChainColumnId(column) == kDescColumnId), at);
    });
    m_pView->Tabs()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the tab bar's own coordinates: tabAt needs it that way, while the popup
    // needs it mapped to the screen.
    connect(m_pView->Tabs(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopUp(BuildTabMenu(m_pView->Tabs()->tabAt(p)), m_pView->Tabs()->mapToGlobal(p));
    });

    // The model calls back here, and this is where the window catches up with the new underlying:
    // the entry, the tab, the remembered symbol, the caption that ChangeSymbol had emptied, and
    // the spread filter. If the entry has the focus its text is selected, so that the next typed
    // symbol replaces it.
    m_pModel->onUnderlyingLoaded = [this] {
        const COcRow& u = m_pModel->Underlying();
        m_pView->SymbolBox()->setEditText(QString::fromStdString(u.Symbol));
        if (m_pView->SymbolBox()->lineEdit()->hasFocus())
            m_pView->SymbolBox()->lineEdit()->selectAll();
        m_pView->AddSymbolTab(u.Symbol);
        // LoadSavedSymbol reads this when the window is opened again, provided the settings were
        // saved in the meantime.
        m_Settings.Symbol = u.Symbol;
        UpdateChainCaption();
        // Without a quote record the filter gets an empty string rather than the symbol's text.
        m_pSpreadView->ApplySymbolFilter(u.Quote ? u.Quote->Sym : std::string());
        m_pView->RedrawLevel1();
    };
    // A symbol chosen in the view is not forced, so choosing the current one again does nothing,
    // and it is broadcast to the linked windows.
    connect(m_pView, &COptionsChainView::symbolChosen, this,
            [this](const QString& s) { ChangeSymbol(s.toStdString(), false, true); });
    connect(m_pView, &COptionsChainView::commandRequested, this, [this](unsigned id) { RunCommand(id); });
    connect(m_pView, &COptionsChainView::symbolDropped, this,
            [this](const QString& symbol, const QString& first, const QString& second) {
        ChangeSymbol(symbol.toStdString(), false, true);
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        // The automation clients hear of the drop with the window's link group.
        if (auto* list = tvl::frames::GetFrameList())
            list->PostSymbolEvent(m_nLinkGroup, first.toStdString(), second.toStdString());
    });
    // The symbol that the drop yields goes to AdoptLegSymbol before the refresh, so the repaint
    // already shows what the leg took over. The focus is set last, on the refreshed pane.
    connect(m_pSpreadView, &COcSpreadView::legDropped, this, [this](int spread, int leg, const QString& text) {
        AdoptLegSymbol(spreads::DropOnLeg(*m_pSpreads, spread, leg, text.toStdString(), *m_pChainCache));
        m_pSpreadView->Refresh();
        m_pSpreadView->FocusSpread(spread);
    });
    connect(m_pView, &COptionsChainView::toggleSpreadPane, this, [this] { ToggleSpreadPane(); });
    // Qt reports the press of any button here, with -1 when no tab lies under the cursor.
    // ID_REMOVE_TAB later uses this index to know which tab is meant.
    connect(m_pView->Tabs(), &QTabBar::tabBarClicked, this, [this](int i) { m_nRightClickedTab = i; });

    // The window's size and place: the defaults section gives the place only to the first window.
    const std::string pos = GetPrivateProfileString(m_strSection.c_str(), "WindowPos", "", file.c_str());
    // The second argument is false in one case only: the window uses the defaults section and is
    // not the first of its kind. A window with a section of its own gets its saved place in full.
    if (const auto place = tvl::frames::ParseWindowPos(pos))
        PlaceWindow(*place, !(IsDefaultsSection(m_strSection) && !m_bFirstOfKind));
    else
        RequestSize(366 + 400, 540);
    m_pView->LoadSymbolTabs();
    m_bPnlShown = m_Settings.PnlGraph;
    // The spread list is restored only for a window with its own section; one opened from the
    // defaults starts without spreads. Qualifiers, open/close values, quotes and leg choices all
    // work on the loaded legs, so they follow the load, and the pane is refreshed once at the end.
    if (!IsDefaultsSection(m_strSection) && !m_Settings.SpreadList.empty()) {
        bool overflow = false;
        COcLoadProgress progress(this, [this](int id, const char* english) { return m_Services.ResText(id, english); });
        spreads::LoadSpreadList(*m_pSpreads, m_Settings.SpreadList, m_Services.ListSeparator(),
                                [this](const std::string& s) { return m_Services.FindQuote(s); }, &overflow,
                                [&progress] { progress.Step(); });
        spreads::ResolveQualifierIds(*m_pSpreads, m_Services.SpreadCellChoices());
        m_pSpreads->UpdateLoadedOpenClose(m_Settings.KeepOC);
        RequestListQuotes();
        FillSpreadChoices(-1);
        m_pSpreadView->Refresh();
        // The progress display is taken down before the warning, so the two are not on the screen
        // together.
        progress.Hide();
        if (overflow)
            m_Services.Warn(m_Services.ResText(416, "Warning"),
                            m_Services.ResText(63921, "Unable to load entire spread list.  Number of spreads in list exceeds maximum allowable."));
    }
    ApplyControlBars();
    // The symbol entry's combo holds the focus and passes keys to its edit past any filter: both are watched.
    for (QWidget* w : {static_cast<QWidget*>(m_pView->ChainGrid()), static_cast<QWidget*>(m_pView->L1Grid()),
                       static_cast<QWidget*>(m_pView->SymbolBox()), static_cast<QWidget*>(m_pView->SymbolBox()->lineEdit()),
                       static_cast<QWidget*>(m_pView->Tabs())})
        w->installEventFilter(this);
}

// Sees the keys of the watched controls before they do; returning true keeps the key from the
// control. Escape is taken only while linking mode is on, otherwise it goes on to the control with
// its usual meaning. The window switching keys are tried next, and the rest goes to the base
// class.
bool COptionsChainFrame::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        auto* list = tvl::frames::GetFrameList();
        if (k->key() == Qt::Key_Escape && list && list->m_bLinkingMode) {
            CancelLinking();
            return true;
        }
        if (tvl::frames::SwitchWindowByKey(*this, *k))
            return true;
    }
    return CBaseFrame::eventFilter(watched, e);
}

// The panes read the rules and settings this frame owns: they go first.
COptionsChainFrame::~COptionsChainFrame()
{
    // Left to the base class, the splitter and its panes would be destroyed as child widgets only
    // after this class's members, the models and settings they refer to. Deleting it here also
    // takes it out of its parent, so it is not deleted twice.
    delete m_pSplitter;
    m_pSplitter = nullptr;
}

// The defaults section lives in a different file from the numbered ones. Ask with the section that
// is being read or written, which is not always m_strSection: SaveWindowPlacement and
// WriteSettings also handle the defaults.
std::string COptionsChainFrame::File(const std::string& section) const
{
    return IsDefaultsSection(section) ? m_Services.DefaultsFile() : m_Services.SettingsFile();
}

void COptionsChainFrame::ApplyControlBars()
{
    menuBar()->setVisible(m_Settings.ShowMenu);
}

// The one path by which the underlying changes. Without force the current symbol is ignored;
// Resubscribe and the settings dialog force it to have the same symbol requested again. Code that
// reacts to another window's symbol passes broadcast as false, otherwise linked windows would send
// the change back and forth.
void COptionsChainFrame::ChangeSymbol(const std::string& given, bool force, bool broadcast)
{
    // This must stay a copy. Some callers pass a reference to the model's own Underlying().Symbol,
    // which the model may overwrite while the change runs. Only text taken from the symbol box is
    // trimmed.
    std::string symbol = given.empty() ? m_pView->SymbolBox()->currentText().trimmed().toStdString() : given;
    if (symbol.find('~') != std::string::npos)
        return; // the wire cannot carry it
    if (!force && symbol == m_pModel->Underlying().Symbol)
        return;
    m_pView->SymbolBox()->setEditText(QString::fromStdString(symbol));
    m_pModel->ChangeSymbol(symbol, true);
    // The old name would be wrong from here on, so the caption is emptied until the model reports
    // the underlying as loaded.
    SetCaption(std::string());
    m_pView->Relayout();
    m_pView->RedrawLevel1();
    // Group 0 means the window is not linked, and then nothing is sent.
    if (broadcast && m_nLinkGroup > 0)
        if (auto* list = tvl::frames::GetFrameList())
            list->BroadcastLinkedSymbol(symbol, "", m_nLinkGroup, nullptr, this, 0, 0, 0);
}

// Without a quote record the caption stays as it is. The company name stands in for an empty
// description, and a setting picks the order: "[ABC] Abc Corp" or "Abc Corp [ABC]".
void COptionsChainFrame::UpdateChainCaption()
{
    const COcRow& u = m_pModel->Underlying();
    if (!u.Quote)
        return;
    const std::string& desc = u.Quote->Description.empty() ? u.Quote->CompanyName : u.Quote->Description;
    SetCaption(m_Services.SymbolFirstInCaption() ? "[" + u.Symbol + "] " + desc : desc + " [" + u.Symbol + "]");
}

// Empty until the underlying has a quote record, so a symbol that was merely typed is not offered
// for linking.
std::string COptionsChainFrame::LinkSymbol() const
{
    const COcRow& u = m_pModel->Underlying();
    return u.Quote ? u.Symbol : std::string();
}

// Runs commands from the menus and from the view. True means the id was recognised, even when
// there was nothing to act on. Ids not listed are tried as spread types and then handed to the
// base frame.
bool COptionsChainFrame::RunCommand(unsigned id)
{
    switch (id) {
    case COptionsChainView::IDC_RECALC:
        if (const CQuoteInfo* q = m_pModel->Underlying().Quote)
            m_Services.RecalcOptions(q->Sym);
        return true;
    case ID_SHOW_MENU:
        m_Settings.ShowMenu = !menuBar()->isVisible();
        ApplyControlBars();
        return true;
    case ID_SETTINGS:
        // Accepted settings can change the tabs and the chain's content, so the current symbol is
        // loaded again by force. It is not broadcast, as the symbol itself stays the same.
        if (m_pView->OnSettings()) {
            m_pView->LoadSymbolTabs();
            ChangeSymbol(m_pModel->Underlying().Symbol, true, false);
        }
        return true;
    case ID_REMOVE_TAB: {
        QTabBar* tabs = m_pView->Tabs();
        // The remembered index can be -1 or past the end if tabs went away since the click; then
        // there is nothing to remove.
        if (m_nRightClickedTab < 0 || m_nRightClickedTab >= tabs->count())
            return true;
        const std::string text = tabs->tabText(m_nRightClickedTab).toStdString();
        // Removing the tab of the current underlying also ends its subscription and empties the
        // entry. The text was read beforehand because the index no longer names this tab after
        // removeTab.
        if (text == m_pModel->Underlying().Symbol) {
            m_pModel->SubscribeUnderlying(text, false);
            m_pView->SymbolBox()->setEditText(QString());
        }
        tabs->removeTab(m_nRightClickedTab);
        auto& list = m_Settings.SymbolTabs;
        list.erase(std::remove(list.begin(), list.end(), text), list.end());
        m_nRightClickedTab = -1;
        return true;
    }
    case ID_REMOVE_ALL_TABS:
        while (m_pView->Tabs()->count())
            m_pView->Tabs()->removeTab(0);
        m_Settings.SymbolTabs.clear();
        // The subscription ends while the model still has the symbol, then the rows are deleted,
        // and the view is laid out last to match the empty chain.
        m_pModel->SubscribeUnderlying(m_pModel->Underlying().Symbol, false);
        m_pView->SymbolBox()->setEditText(QString());
        m_pModel->DeleteOptionRows();
        m_pView->Relayout();
        m_pView->RedrawLevel1();
        return true;
    case ID_LINK_SYMBOL: {
        const COcRow* o = m_pView->GetFocusedOption();
        // With no focused option the group is notified with an empty symbol.
        if (auto* list = tvl::frames::GetFrameList())
            list->NotifyLinkGroup(nullptr, this, o ? o->Symbol : std::string());
        return true;
    }
    case ID_LINK_PRICE: {
        const COcRow* o = m_pView->GetFocusedOption();
        // A price link needs a group and an option with both a quote record and a symbol;
        // otherwise the command counts as handled and sends nothing.
        if (m_nLinkGroup < 1 || !o || !o->Quote || o->Symbol.empty())
            return true;
        // The focused column decides which price is meant; the result carries the side, the price
        // and the exchange. The side is sent as 1 for the bid and 0 otherwise.
        const OcClickedPrice p = ClickedPrice(*o->Quote, m_pView->FocusedColumnId());
        if (auto* list = tvl::frames::GetFrameList())
            list->BroadcastLinkedSymbol(o->Symbol, o->Quote->Description, m_nLinkGroup, nullptr, this, p.BidSide ? 1 : 0,
                                        p.Price, static_cast<unsigned char>(p.Exch));
        return true;
    }
    case ID_OPEN_OPTION_ORDER:
        if (const COcRow* o = m_pView->GetFocusedOption(); o && o->Quote && !o->SymbolKey.empty())
            m_Services.OpenOptionOrder(o->SymbolKey, ClickedPrice(*o->Quote, m_pView->FocusedColumnId()));
        return true;
    case ID_APP_EXIT:
        m_Services.ExitApplication();
        return true;
    case ID_EXPAND_EXPIRIES:
    case ID_COLLAPSE_EXPIRIES:
        // One case serves both ids: the comparison is true for expand and false for collapse.
        m_pModel->SetAllExpanded(id == ID_EXPAND_EXPIRIES, 999, false);
        m_pView->Relayout();
        return true;
    case ID_ALL_STRIKES:
    case ID_NEAR_STRIKES: {
        // Walks up from the focused row to the header of its expiry. With the focus on row 7 and
        // the header on row 4 it tests 7, 6, 5 and stops at 4. Row 0 is never tested, so ending
        // below 1 means no header was found, as does having no focused row.
        int header = m_pView->FocusedRow();
        while (header >= 1 && !m_pModel->Rows()[static_cast<std::size_t>(header)].Header)
            --header;
        if (header < 1)
            return true;
        m_pModel->ShowStrikes(header, id == ID_ALL_STRIKES);
        m_pView->Relayout();
        return true;
    }
    default:
        // An empty name marks an id that is not a spread type. For a spread type the result tells
        // whether a spread was really built, so a cancelled dialog returns false.
        if (!spreads::SpreadTypeName(static_cast<int>(id)).empty())
            return BuildSpreadFromChain(static_cast<int>(id));
        return OnFrameCommand(id);
    }
}

// Builds a spread around the focused option in three stages: the checks, the trader's dialog, then
// the legs from the chain with the order defaults. It returns false, and adds nothing, when a
// check fails or the dialog is cancelled.
bool COptionsChainFrame::BuildSpreadFromChain(int type)
{
    const COcRow* sel = m_pView->GetFocusedOption();
    // Without a focused option (its menu entries are disabled then) a spread command does nothing.
    if (!sel || !sel->Quote)
        return false;
    // The limit is checked before the dialog opens, so the trader does not fill it in for a spread
    // that could not be added.
    if (m_pSpreads->Count() >= spreads::kMaxMonitoredSpreads) {
        m_Services.Warn(m_Services.ResText(416, "Warning"),
                        m_Services.ResText(63904, "The maximum number of spreads are already being monitored."));
        return false;
    }
    // The spread's name, and for a custom spread its legs, from the trader.
    const spreads::LegCount legs = spreads::LegsOfType(type);
    COcCustomSpreadDlg dlg(spreads::SpreadTypeName(type), legs.Legs, legs.Stock, COcSpreadModel::IsCustomSpread(type),
                           m_Services.ListSeparator(),
                           [this](int id, const char* english) { return m_Services.ResText(id, english); },
                           [this](const std::string& text) { m_Services.Warn(m_Services.TraderId(), text); }, this);
    if (!m_Services.RunSheet(dlg))
        return false;
    const COcRow& under = m_pModel->Underlying();
    // The quote record's symbol is preferred; the symbol as entered serves only while there is no
    // record.
    const std::string symbol = under.Quote ? under.Quote->Sym : under.Symbol;
    spreads::COcChainLookup lookup(*m_pModel);
    spreads::SpreadDefaults d = m_Services.SpreadOrderDefaults();
    d.BidWord = m_Services.ResText(2703, "(Bid)");
    d.AskWord = m_Services.ResText(2704, "(Ask)");
    // Without a destination default the spread takes the chain's chosen account, else the trader's
    // first: a spread without an account could never be sent.
    if (d.Account.empty())
        d.Account = m_pModel->AccountFilter();
    if (const std::vector<std::string> accounts = m_Services.Accounts(); d.Account.empty() && !accounts.empty())
        d.Account = accounts.front();
    const bool custom = COcSpreadModel::IsCustomSpread(type);
    // The dialog's leg choices count only for a custom spread. The other types get 0 and false
    // here, as their legs follow from the type.
    const int s = spreads::BuildSpreadFromSelection(*m_pSpreads, lookup, type, sel, dlg.Name(), symbol, d,
                                                    custom ? dlg.OptionLegs() : 0,
                                                    custom && dlg.StockLeg());
    if (s < 0)
        return false;
    // Only the new spread, index s, gets its open/close values and leg choices; the others are
    // left alone.
    m_pSpreads->UpdateAllOpenClose(s);
    FillSpreadChoices(s);
    m_pSpreadView->Refresh();
    return true;
}

// Sends the selected spreads that are shown, have legs and are complete, and passes over the
// others without a message. The warning appears only when none qualifies or there is no send host.
// The list is gathered in full before the first send.
void COptionsChainFrame::OnSendSpreads()
{
    const std::string caption = m_Services.ResText(3010, "Options Chain");
    std::vector<int> sendable;
    for (int s : m_pSpreadView->SelectedSpreads()) {
        const COcSpread& sp = m_pSpreads->Spread(s);
        if (sp.Shown && sp.HasLegs && sp.Complete())
            sendable.push_back(s);
    }
    spreads::ISpreadSendHost* host = m_Services.SpreadSender();
    if (sendable.empty() || !host) {
        m_Services.Warn(caption, m_Services.ResText(63510, "Please select one or more valid spreads."));
        return;
    }
    for (int s : sendable)
        spreads::SendSpread(*m_pSpreads, s, *host); // a refused spread does not stop the next
    m_pSpreadView->Refresh();
}

// Hiding gives the whole height to the chain: {500, 200} becomes {700, 0}. Showing does not bring
// back the earlier height but takes 200, so {700, 0} becomes {500, 200}. With a total of only 150
// the request is {10, 150}, and the splitter fits it to the room there is.
void COptionsChainFrame::ToggleSpreadPane()
{
    QList<int> sizes = m_pSplitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (sizes.value(1) > 0)
        m_pSplitter->setSizes({total, 0});
    else
        m_pSplitter->setSizes({std::max(10, total - 200), std::min(200, total)});
}

// The trader id serves as caption until an underlying is loaded. Resubscribe falls through to the
// saved symbol here, since no reply has arrived yet. The position registration is undone in
// closeEvent.
void COptionsChainFrame::StartUp()
{
    SetCaption(m_Services.TraderId());
    Resubscribe();
    m_Services.RegisterPositions(true);
    m_pView->SymbolBox()->setFocus();
}

void COptionsChainFrame::LoadSavedSymbol()
{
    // A window that already has an underlying keeps it, and a window on the defaults section does
    // not open with the last symbol.
    if (!m_pModel->Underlying().Symbol.empty() || IsDefaultsSection(m_strSection) || m_Settings.Symbol.empty())
        return;
    // The symbol goes through the entry: ChangeSymbol, given an empty string, reads it back from
    // there and trims it.
    m_pView->SymbolBox()->setEditText(QString::fromStdString(m_Settings.Symbol));
    ChangeSymbol(std::string(), false, false);
}

void COptionsChainFrame::Resubscribe()
{
    // Asking again by force makes sense only after a first reply. Before that the saved symbol is
    // tried, which acts only while no underlying is set.
    if (m_bReplySeen && !m_pModel->Underlying().Symbol.empty())
        ChangeSymbol(m_pModel->Underlying().Symbol, true, false);
    else
        LoadSavedSymbol();
}

// Takes the pushed updates: quotes (13), positions (35) and account maintenance (64). The spread
// pane is not repainted here; m_bSpreadsDirty is set, and OnSlowTick does one refresh for however
// many messages came in between.
void COptionsChainFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    if (msg->MsgType == 13) {
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg)) {
            m_pModel->OnQuoteUpdate(*q, q->QuoteEntitlement0);
            // A spread may hold the symbol with the ".O" ending although the message has it
            // without, so both forms are looked up: a quote for "ABC" also counts for a leg kept
            // as "ABC.O".
            if (m_pSpreads->UsesSymbol(q->Sym) || m_pSpreads->UsesSymbol(q->Sym + ".O"))
                m_bSpreadsDirty = true;
        }
    } else if (msg->MsgType == 35) {
        if (auto* p = dynamic_cast<CPositionMsg*>(msg)) {
            m_pModel->OnPositionUpdate(p->Sym, p->Instrument);
            // A position that changed may turn a leg's default open into close.
            m_pSpreads->OnAccountChanged(p->Acct);
            m_bSpreadsDirty = true;
        }
    } else if (msg->MsgType == 64) {
        if (auto* a = dynamic_cast<CAcctMaintRqstMsg*>(msg)) {
            m_pSpreads->OnAccountChanged(a->Acct);
            m_bSpreadsDirty = true;
        }
    }
}

void COptionsChainFrame::OnReply(CBaseMsg* msg)
{
    if (!msg || msg->MsgType != 15)
        return;
    auto* reply = dynamic_cast<CQuoteRplyMsg*>(msg);
    if (!reply)
        return;
    // Set for spread replies as well: it records that some quote reply has come, which lets
    // Resubscribe ask again.
    m_bReplySeen = true;
    // The request id tells the spread pane's chain replies from the window's own; they must not
    // reach the chain model.
    if (reply->RqstId == spreads::kSpreadRqstId) {
        OnSpreadReply(*reply);
        return;
    }
    // The row count from before the reply shows whether rows were added or removed. Only then, or
    // for a reply without an underlying, is the view laid out again; otherwise redrawing the level
    // 1 part is enough.
    const int before = m_pModel->RowCount();
    m_pModel->OnChainReply(*reply);
    if (m_pModel->RowCount() != before || reply->Underlying.empty())
        m_pView->Relayout();
    m_pView->RedrawLevel1();
    // Legs restored without a quote record find theirs once the snapshot reached the cache.
    for (int i = 0; i < m_pSpreads->Count(); ++i)
        for (COcLeg& l : m_pSpreads->Spread(i).Legs)
            if (l.Record && !l.Record->Quote && !l.Record->SymbolKey.empty())
                l.Record->Quote = m_Services.FindQuote(l.Record->SymbolKey);
    m_bSpreadsDirty = true;
}

void COptionsChainFrame::RequestQuotes(int) { m_pModel->SendStandingRequest(); }

// Does the repainting that messages have only flagged, so a burst of quotes costs one redraw per
// tick.
void COptionsChainFrame::OnSlowTick()
{
    if (m_pModel->Level1RedrawPending()) {
        m_pView->RedrawLevel1();
        m_pModel->ClearLevel1Pending();
    }
    if (m_pModel->ChainFilterPending()) {
        // The dirty rows are taken and dropped because the relayout covers the whole chain after
        // the filter. The redraw that follows then handles only rows marked since.
        m_pModel->ApplyZeroBidFilter();
        m_pModel->TakeDirtyRows();
        m_pView->Relayout();
    }
    m_pView->RedrawRows(m_pModel->TakeDirtyRows());
    if (m_bSpreadsDirty) {
        // Cleared before the work, so a change flagged during the flush is kept for the next tick.
        m_bSpreadsDirty = false;
        spreads::FlushLegQuotes(*m_pSpreads, m_Services.FormatOptions().Decimals);
        m_pSpreadView->Refresh();
    }
}

void COptionsChainFrame::OnTimer1s()
{
    m_pModel->TickHilites();
    // A spread whose chain never came asks again once the retry time has passed.
    for (int i = 0; i < m_pSpreads->Count(); ++i)
        if (m_pSpreads->Spread(i).HasLegs && !m_pChainCache->Find(m_pSpreads->Spread(i).Underlying))
            FillSpreadChoices(i);
}

void COptionsChainFrame::OnCacheRefresh() { m_pModel->RefreshPositions(); }

// The cache made its position records again: the rows' links point at records that are gone.
void COptionsChainFrame::OnCacheRebuilt()
{
    // The order matters: forgetting after the refresh would throw away the links just made.
    m_pModel->ForgetPositions();
    m_pModel->RefreshPositions();
}

// The cells are painted on the grid's viewport, so that is what must be updated. The rows
// themselves are unchanged and need no new layout.
void COptionsChainFrame::OnOptionRatesApplied() { m_pView->ChainGrid()->viewport()->update(); }

void COptionsChainFrame::OnAcctReply() { m_pModel->ForgetPositions(); }

void COptionsChainFrame::OnSettingsChanged(int, int)
{
    m_pView->ApplyColors();
    m_pSpreadView->Refresh();
    UpdateChainCaption();
}

void COptionsChainFrame::SetLinkedSymbol(const std::string& symbol, const std::string& text2, int group, int, double, int)
{
    // A group below 1 means unlinked. Without that test, two unlinked windows that both have group
    // 0 would follow each other.
    if (group != m_nLinkGroup || group < 1)
        return;
    // An option symbol, recognised by ".O", cannot be this window's underlying, so the second text
    // is taken instead: "ABCX.O" with "ABC" loads ABC.
    const std::string s = symbol.find(".O") != std::string::npos ? text2 : symbol;
    if (s.empty() || s == m_pModel->Underlying().Symbol)
        return;
    m_pView->SymbolBox()->setEditText(QString::fromStdString(s));
    ChangeSymbol(std::string(), false, false);
}

// Chooses between the two texts as SetLinkedSymbol does but does not look at the group. A symbol
// that is already loaded is stopped in ChangeSymbol, as force is false.
void COptionsChainFrame::OnLinkingActivated(const std::string& text1, const std::string& text2)
{
    const std::string s = text1.find(".O") != std::string::npos ? text2 : text1;
    if (s.empty())
        return;
    m_pView->SymbolBox()->setEditText(QString::fromStdString(s));
    ChangeSymbol(std::string(), false, false);
}

void COptionsChainFrame::SaveWindowPlacement()
{
    const std::string pos = tvl::frames::FormatWindowPos(WindowPlaceNow());
    const QList<int> sizes = m_pSplitter->sizes();
    const std::string chain = ::Format("%d %d", m_pView->width(), sizes.value(0));
    const std::string spread = ::Format("%d %d", m_pSpreadView->width(), sizes.value(1));
    // The normal place also while maximised or minimised; the panes' sizes only while normal.
    const bool normal = !isMinimized() && !isMaximized();
    // The window's own section and the defaults get the same values, each in the file that File()
    // gives for it. The second number of each size entry is the pane's height, which the
    // constructor reads back.
    for (const std::string& section : {m_strSection, std::string("OptionsChain-0")}) {
        const std::string file = File(section);
        WritePrivateProfileString(section.c_str(), "WindowPos", pos.c_str(), file.c_str());
        if (!normal)
            continue;
        WritePrivateProfileString(section.c_str(), "ChainSize", chain.c_str(), file.c_str());
        WritePrivateProfileString(section.c_str(), "SpreadSize", spread.c_str(), file.c_str());
    }
}

// Gathers the current state of the frame and both panes into m_Settings and writes it under the
// given section. State kept only in the widgets, such as column widths, must be copied here first
// or it is lost.
void COptionsChainFrame::WriteSettings(const std::string& section)
{
    m_Settings.LinkGroup = m_nLinkGroup;
    m_Settings.Topmost = m_bTopmost ? 1 : 0;
    m_Settings.Tabstop = m_bTabStop ? 1 : 0;
    m_Settings.SnapParent = m_bSnapParent ? 1 : 0;
    m_Settings.SnapGroup = m_nSnapGroup;
    m_Settings.SnapSide = m_nSnapSide;
    m_Settings.ShowMenu = menuBar()->isVisible();
    m_Settings.CallCols = m_pView->GetCallColumns();
    m_Settings.PutCols = m_pView->GetPutColumns();
    m_Settings.L1Cols = m_pView->GetL1Columns();
    m_Settings.DescWidth = m_pView->DescWidth();
    m_Settings.SpreadWidths = m_pSpreadView->GetSpreadColumns();
    // An empty list means the pane has no leg columns to report; the widths from before are then
    // kept rather than wiped.
    if (std::vector<int> legs = m_pSpreadView->GetLegColumns(); !legs.empty())
        m_Settings.LegWidths = std::move(legs);
    // Turns false when a spread had to be left out of the saved text because one of its fields
    // contains the separator. The other settings are still written.
    bool fits = true;
    m_Settings.SpreadList = spreads::SaveSpreadList(*m_pSpreads, m_Services.ListSeparator(), &fits);
    if (!fits)
        m_Services.Warn(m_Services.ResText(3010, "Options Chain"),
                        m_Services.ResText(63512, "A spread whose fields hold the list separator was not saved."));
    std::size_t length = 0;
    if (!m_Settings.Save(File(section), section, &length))
        m_Services.Warn(m_Services.ResText(6257, "Options Chain"),
                        ::Format("%s (%zu)", m_Services.ResText(62960, "The symbol tabs were not saved: they no longer fit the settings.").c_str(), length));
    // SaveWindowPlacement writes the defaults along with the own section, so it runs only for the
    // pass over the own section.
    if (section == m_strSection)
        SaveWindowPlacement();
}

// The number also becomes the window's section from now on, so later saves of the window's place
// go there too. The defaults are written second, when there is a defaults section for this one.
void COptionsChainFrame::SaveBoth(int number)
{
    m_strSection = ::Format("OptionsChain-%d", number);
    WriteSettings(m_strSection);
    const std::string defaults = DefaultsSectionFor(m_strSection);
    if (!defaults.empty())
        WriteSettings(defaults);
}

void COptionsChainFrame::SaveSettings(int number) { SaveBoth(number); }

void COptionsChainFrame::SaveAndClose(int number)
{
    SaveBoth(number);
    // Cleared before close(), which runs closeEvent: the settings have just been written, and the
    // defaults must not be written once more.
    m_bSaveTemplate = false;
    close();
}

// Closes without saving: with the flag cleared, closeEvent leaves the defaults as they are.
void COptionsChainFrame::CloseWindow()
{
    m_bSaveTemplate = false;
    close();
}

// Ends what StartUp and ChangeSymbol began: the underlying's subscription and the position
// registration. The settings are written first, while the panes and the model still hold their
// state, and the base class gets the event last.
void COptionsChainFrame::closeEvent(QCloseEvent* e)
{
    if (m_bSaveTemplate) {
        // A window closed by hand leaves its settings as the defaults of the next one.
        m_bSaveTemplate = false;
        // Only the defaults section is written, not the window's own. The flag is cleared
        // beforehand, so a second close event does not write it again.
        WriteSettings("OptionsChain-0");
    }
    m_pModel->SubscribeUnderlying(m_pModel->Underlying().Symbol, false);
    m_Services.RegisterPositions(false);
    CBaseFrame::closeEvent(e);
}

} // namespace tvl::optchain
