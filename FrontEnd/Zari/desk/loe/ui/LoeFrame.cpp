// The prepared-order list frame: opening, routing, keys, saving and closing.
#include "FrontEnd/Zari/desk/loe/ui/LoeFrame.h"

#include "FrontEnd/Zari/desk/loe/ui/LoeView.h"
#include "msg/base/BaseMsg.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/orders/AckMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Profile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

// Runs one list window from opening to close and passes nearly all the work on to its CLoeView.
// The constructor builds the view and menus and restores the look from the section named by
// m_strSection; StartUp then fills the contents and registers for pushes, which the destructor
// undoes. Pushed messages and replies are sorted by type and handed to the view, and eventFilter
// catches keys before the focused child sees them. m_strSection decides where settings go, and
// both the saving calls and a trader's close change it, so later saves follow the new name.
CLoeFrame::CLoeFrame(std::shared_ptr<CLoeServices> services, int number, std::string side,
                     std::vector<std::string> symbols, QWidget* parent)
    : CBaseFrame(parent), m_services(std::move(services)), m_startSide(std::move(side)),
      m_startSymbols(std::move(symbols))
{
    SetWindowKind(kWindowKind);
    m_nTimerFlags |= 0x1;
    m_strSection = "Loe-" + std::to_string(number);
    m_pView = new CLoeView(*this, m_services, this);
    setCentralWidget(m_pView);
    // The built-in English text is used when there is no Text callback or it returns nothing.
    auto text = [this](unsigned id, const char* def) {
        const std::string t = m_services->Text ? m_services->Text(id) : std::string();
        return QString::fromStdString(t.empty() ? def : t);
    };
    // The frame menu: the window's commands, then its settings.
    auto add = [this, text](QMenu* menu, unsigned id, const char* def, bool checkable) {
        QAction* a = menu->addAction(text(id, def));
        // The id travels with the action, so the code that refreshes check marks can tell which
        // setting an action shows, here and in ShowListMenu.
        a->setProperty("command", id);
        a->setCheckable(checkable);
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
    };
    m_pCommands = menuBar()->addMenu(text(2613, "Commands"));
    add(m_pCommands, ID_FOCUS_WINDOW, "Focus Window", true);
    add(m_pCommands, ID_TOPMOST, "Always on Top", true);
    m_pCommands->addSeparator();
    add(m_pCommands, ID_MINIMIZE_ALL, "Minimize All Windows", false);
    add(m_pCommands, ID_RESTORE_ALL, "Restore All Windows", false);
    m_pCommands->addSeparator();
    add(m_pCommands, ID_CLOSE_WINDOW, "Close Window", false);
    m_pSettings = menuBar()->addMenu(text(2614, "Settings"));
    add(m_pSettings, ID_COLUMNS, "Columns...", false);
    add(m_pSettings, ID_TOGGLE_MENU, "Menu Bar", true);
    // Check marks are worked out each time a menu opens, because the settings behind them can
    // change by other ways than the menu.
    for (QMenu* m : {m_pCommands, m_pSettings})
        connect(m, &QMenu::aboutToShow, this, [this, m] {
            for (QAction* a : m->actions())
                if (a->isCheckable()) {
                    const unsigned id = a->property("command").toUInt();
                    a->setChecked(id == ID_TOGGLE_MENU ? HasMenu() : IsCommandChecked(id));
                }
        });
    // The trader's way back from the list: the window that was active before it came to the front.
    if (auto* from = qobject_cast<CBaseFrame*>(QApplication::activeWindow()); from && from != this)
        m_nLastActive = from->GetIdentity();
    // While other frames have the focus, m_nLastActive follows them; when this window gets it,
    // that value is fixed as the way back. Going from a frame with identity 7 to the list sets
    // m_nFocusTarget to 7. A null window, as when another program takes the focus, and top-level
    // windows that are not a CBaseFrame change neither value.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* w) {
        if (!w)
            return;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() != w)
                continue;
            if (top == this)
                m_nFocusTarget = m_nLastActive;
            else if (auto* other = qobject_cast<CBaseFrame*>(top))
                m_nLastActive = other->GetIdentity();
            return;
        }
    });

    // The size for a window without a usable stored place; a valid WindowPos below replaces it.
    resize(282, 402);
    m_pView->LoadSettings(true);
    const tvl::loe::CLoeWindowState& st = m_pView->State();
    // A window saved with its own place comes back there; a new one opens where the shell puts it.
    const std::string pos = GetPrivateProfileString(m_strSection.c_str(), "WindowPos", "",
                                                    m_services->Files.Of(m_strSection).c_str());
    int r[4];
    // r is filled only when all four numbers are read, so the count must be tested before the
    // comparisons. The numbers are left, top, right and bottom: "100 100 382 502" gives 282 by 402
    // at 100, 100, and an empty or reversed rectangle is ignored.
    if (std::sscanf(pos.substr(0, 80).c_str(), "%d %d %d %d", &r[0], &r[1], &r[2], &r[3]) == 4 && r[2] > r[0] &&
        r[3] > r[1]) {
        resize(r[2] - r[0], r[3] - r[1]);
        // From the template only the size is taken, not the place.
        if (!tvl::loe::IsTemplateSection(m_strSection))
            move(r[0], r[1]);
    }
    // The first control bar stands for the caption and HasCaption reads the same window flag back;
    // the second stands for the menu bar.
    if (!st.ControlBars[0])
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(st.ControlBars[1] != 0);
    m_bTopmost = st.Topmost;
    m_bTabStop = st.Tabstop;
    m_bFocusWnd = st.FocusWnd;
    m_bSnapParent = st.SnapParent;
    m_nSnapGroup = st.SnapGroup;
    m_nSnapSide = st.SnapSide;
    if (m_bTopmost)
        SetTopmost();
    // Must stay after the view and the menus are built: only children that exist now get the
    // filter, and a widget added later needs its own installEventFilter for the window's keys to
    // work in it.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

CLoeFrame::~CLoeFrame()
{
    // Called even if Initialize never ran, so the callback can get a removal without an earlier
    // registration.
    if (m_services->RegisterForUpdates)
        m_services->RegisterForUpdates(this, false);
}

void CLoeFrame::StartUp()
{
    Initialize(m_startSide, m_startSymbols);
    raise();
}

// Registration comes after the contents are set, so pushes that follow it find the view already
// filled.
void CLoeFrame::Initialize(const std::string& side, const std::vector<std::string>& symbols)
{
    SetCaption(m_services->Trader);
    m_pView->SetContents(side, symbols, true);
    if (m_services->RegisterForUpdates)
        m_services->RegisterForUpdates(this, true);
}

bool CLoeFrame::HasCaption() const { return !windowFlags().testFlag(Qt::FramelessWindowHint); }
// Qt counts a child as visible only while its parents are, so this is false until the frame is
// shown, whatever the setting says.
bool CLoeFrame::HasMenu() const { return menuBar()->isVisible(); }

void CLoeFrame::ToggleMenu() { menuBar()->setVisible(!menuBar()->isVisible()); }

// The single entry for the frame menu and the list menu. Ids without a case of their own, such as
// focus window or topmost, go to OnFrameCommand.
void CLoeFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_COLUMNS: m_pView->OpenColumnSettings(); return;
    case ID_TOGGLE_MENU: ToggleMenu(); return;
    case ID_CLOSE_WINDOW: close(); return;
    case ID_EXIT:
        if (m_services->RunMainCommand)
            m_services->RunMainCommand(ID_EXIT);
        return;
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
        // The normal place is kept before the window leaves it.
        if (!isMinimized() && !isMaximized())
            SaveWindowPos(m_strSection);
        OnFrameCommand(id);
        return;
    default: OnFrameCommand(id); return;
    }
}

void CLoeFrame::ShowListMenu(const QPoint& global)
{
    // The menu deletes itself on closing and the QPointer then turns null, so this removes only a
    // menu that still exists.
    if (m_pListMenu)
        delete m_pListMenu.data();
    auto text = [this](unsigned id) { return QString::fromStdString(m_services->Text ? m_services->Text(id) : std::string()); };
    m_pListMenu = new QMenu(this);
    m_pListMenu->setAttribute(Qt::WA_DeleteOnClose);
    QMenu* commands = m_pListMenu->addMenu(m_pCommands->title());
    // These are the frame menu's own actions, not copies. Their triggered signals are already
    // connected in the constructor, and connecting them again here would run each command twice.
    commands->addActions(m_pCommands->actions());
    m_pListMenu->addSeparator();
    QMenu* settings = m_pListMenu->addMenu(m_pSettings->title());
    settings->addActions(m_pSettings->actions());
    // The aboutToShow refresh belongs to the frame's two menus and not to these new submenus, so
    // the check marks are set by hand.
    for (QMenu* m : {commands, settings})
        for (QAction* a : m->actions())
            if (a->isCheckable()) {
                const unsigned id = a->property("command").toUInt();
                a->setChecked(id == ID_TOGGLE_MENU ? HasMenu() : IsCommandChecked(id));
            }
    m_pListMenu->addSeparator();
    QMenu* window = m_pListMenu->addMenu(text(2615));
    // Decides which system commands can be chosen: a maximized window offers Restore and Minimize,
    // but not Move, Size or Maximize.
    const bool normal = !isMinimized() && !isMaximized();
    const struct {
        unsigned text, id;
        bool enabled;
    } sys[] = {{2607, SC_RESTORE, !normal}, {2608, SC_MOVE, normal},          {2609, SC_SIZE, normal},
               {2610, SC_MINIMIZE, !isMinimized()}, {2611, SC_MAXIMIZE, !isMaximized()}};
    for (const auto& c : sys) {
        QAction* a = window->addAction(text(c.text));
        a->setProperty("command", c.id);
        a->setEnabled(c.enabled);
        // The id is captured by value because the table is gone by the time the menu is used.
        connect(a, &QAction::triggered, this, [this, id = c.id] { RunCommand(id); });
    }
    window->addSeparator();
    QAction* sysClose = window->addAction(text(2612));
    sysClose->setProperty("command", static_cast<unsigned>(SC_CLOSE));
    // Takes the default branch of RunCommand to OnFrameCommand, unlike ID_CLOSE_WINDOW below,
    // which calls close() directly.
    connect(sysClose, &QAction::triggered, this, [this] { RunCommand(SC_CLOSE); });
    m_pListMenu->addSeparator();
    for (const auto& [t, id] : {std::pair<unsigned, unsigned>{2616, ID_CLOSE_WINDOW}, {2617, ID_EXIT}}) {
        QAction* a = m_pListMenu->addAction(text(t));
        a->setProperty("command", id);
        connect(a, &QAction::triggered, this, [this, id = id] { RunCommand(id); });
    }
    // popup returns at once, which is why the menu lives on the heap and deletes itself when
    // closed.
    m_pListMenu->popup(global);
}

// A target of 0 means that no other frame had been active before the list came to the front, and
// nothing happens then.
void CLoeFrame::ActivateFocusTarget()
{
    if (m_bFocusWnd && m_nFocusTarget > 0 && m_services->ActivateWindow)
        m_services->ActivateWindow(m_nFocusTarget);
}

// The section passed in is not used; the places written to are fixed below.
void CLoeFrame::SaveWindowPos(const std::string&)
{
    int pos[4];
    FrameRectInto(pos);
    char text[64];
    // The corrections are added to right and bottom only, so they change the stored size but not
    // the corner.
    std::snprintf(text, sizeof text, "%d %d %d %d", pos[0], pos[1], pos[2] + m_nWidthCorrection,
                  pos[3] + m_nHeightCorrection);
    // The place goes to the window's own section and to the template together.
    for (const std::string& sec : {m_strSection, std::string(tvl::loe::kLoeTemplate)})
        WritePrivateProfileString(sec.c_str(), "WindowPos", text, m_services->Files.Of(sec).c_str());
}

// MsgType picks the case and the dynamic_cast then confirms the object's real class; a message
// whose type and class disagree is ignored.
void CLoeFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::QuoteMsg:
        // Level 2 quotes are dropped. An entitlement of 127 passes without a lookup; other values
        // must be granted by Permitted.
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg); q && q->Level != 2 && m_services->Prices.Permitted &&
                                                     (q->QuoteEntitlement0 == 127 ||
                                                      m_services->Prices.Permitted(q->QuoteEntitlement0)))
            m_pView->OnQuote(q->Sym);
        break;
    case MsgTypes::OrderUpdateMsg:
        if (auto* u = dynamic_cast<COrderUpdateMsg*>(msg))
            m_pView->RemoveSentOrder(u->RecordId, u->Status, u->Acct);
        break;
    case MsgTypes::StationConfigMsg: m_pView->OnStationConfig(); break;
    case MsgTypes::Alert2Msg:
        if (auto* a = dynamic_cast<CAlert2Msg*>(msg);
            a && (a->QuoteEntitlement0 == 127 ||
                  (m_services->Prices.Permitted && m_services->Prices.Permitted(a->QuoteEntitlement0)))) {
            // The view gets the symbol up to its first point: "ABC.X" gives "ABC". Without a
            // point, find returns npos and the whole symbol is taken.
            std::string root = a->Sym.substr(0, a->Sym.find('.'));
            m_pView->OnAlert(root);
        }
        break;
    default: break;
    }
}

void CLoeFrame::OnReply(CBaseMsg* msg)
{
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::OrderMsg:
        // An order that comes back for the ten-second rule is recorded as sent, just like an
        // acknowledged one; other returned orders are ignored here.
        if (auto* o = dynamic_cast<COrderMsg*>(msg); o && o->IsRejectReason(MsgRejectReasons::TenSecRule))
            m_pView->AddSentOrder(o->RecordId, o->Acct, o->Sym);
        break;
    case MsgTypes::QuoteRplyMsg:
        if (auto* r = dynamic_cast<CQuoteRplyMsg*>(msg)) {
            std::vector<std::string> symbols;
            // The message keeps the reading position itself, so the items are walked once, first
            // to last, and their symbols collected for a single call to the view.
            for (CQuoteItem* i = r->GetFirstQuoteItem(); i; i = r->GetNextQuoteItem())
                symbols.push_back(i->Sym);
            m_pView->OnQuoteReply(symbols);
        }
        break;
    case MsgTypes::AckMsg:
        if (auto* a = dynamic_cast<CAckMsg*>(msg))
            m_pView->AddSentOrder(a->OrderRecordId, a->Acct, a->Sym);
        break;
    default: break;
    }
}

void CLoeFrame::CloseWindow()
{
    // Cleared before close(), so closeEvent does not turn this window's look into the template.
    m_bSaveTemplate = false;
    close();
}

void CLoeFrame::SaveAndClose(int number)
{
    // While this is set, closeEvent refuses every close, so the window cannot go away in the
    // middle of the two saves.
    m_bSaving = true;
    m_strSection = "Loe-" + std::to_string(number);
    m_pView->SaveSettings(false);
    m_pView->SaveSettings(true);
    m_bSaveTemplate = false;
    // Must be reset before close(), or closeEvent would ignore this close as well.
    m_bSaving = false;
    close();
}

void CLoeFrame::SaveSettings(int number)
{
    // The new number stays in force after the save: the window remains open, and a later
    // SaveWindowPos writes to this section.
    m_strSection = "Loe-" + std::to_string(number);
    m_pView->SaveSettings(false);
    m_pView->SaveSettings(true);
}

void CLoeFrame::OnSettingsChanged(int, int)
{
    m_pView->FillDestinations();
    m_pView->LoadSettings(false);
}

void CLoeFrame::Resubscribe() { m_pView->RequestQuotes(true); }
void CLoeFrame::OnSlowTick() { m_pView->RefreshDirtyRows(); }
void CLoeFrame::OnPropDestList() { m_pView->FillDestinations(); }
void CLoeFrame::OnAcctReply() { m_pView->FillAccounts(); }

void CLoeFrame::closeEvent(QCloseEvent* e)
{
    if (m_bSaving) {
        e->ignore();
        return;
    }
    // The trader's close makes this window's look the template of the next new one.
    if (m_bSaveTemplate) {
        // The section is switched first, so that the plain save lands in the template.
        // SaveLoeSection writes no rows, account or entry fields to such a section.
        m_strSection = tvl::loe::kLoeTemplate;
        m_pView->SaveSettings(false);
    }
    m_pView->RequestQuotes(false);
    CBaseFrame::closeEvent(e);
}

bool CLoeFrame::OnArrowKey(int key, Qt::KeyboardModifiers mods)
{
    // With several modifiers held, Shift wins over Ctrl and Ctrl over Alt: Ctrl+Shift+Up raises
    // the price by PriceIncs[1].
    const int k = (mods & Qt::ShiftModifier) ? 1 : (mods & Qt::ControlModifier) ? 2 : (mods & Qt::AltModifier) ? 3 : 0;
    const std::size_t i = static_cast<std::size_t>(k);
    switch (key) {
    case Qt::Key_Left: m_pView->NudgeQuantity(-m_services->QtyIncs[i]); return true;
    case Qt::Key_Right: m_pView->NudgeQuantity(m_services->QtyIncs[i]); return true;
    case Qt::Key_Up: m_pView->NudgePrice(m_services->PriceIncs[i]); return true;
    case Qt::Key_Down: m_pView->NudgePrice(-m_services->PriceIncs[i]); return true;
    default: return false;
    }
}

bool CLoeFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Qt passes a key that a child does not accept on to its parent, which carries this filter
    // too. Acting only for the focused widget keeps one press from being handled several times.
    if (event->type() != QEvent::KeyPress || watched != focusWidget())
        return CBaseFrame::eventFilter(watched, event);
    auto* e = static_cast<QKeyEvent*>(event);
    if (e->key() == Qt::Key_Escape && m_bLinkPending) {
        CancelLinking();
        return true;
    }
    // Comes before the Ctrl shortcuts below, so Ctrl+Left changes the quantity where the view
    // takes arrows and switches windows elsewhere. Auto-repeats are excluded, so a held arrow
    // makes one step.
    if (!e->isAutoRepeat() && m_pView->TakesArrows(qobject_cast<QWidget*>(watched)) && OnArrowKey(e->key(), e->modifiers()))
        return true;
    // Auto-repeats are left out, so holding Enter down does not send again.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        // The keypad's Enter sends with TransmitKey, Ctrl+Enter always, the main Enter with EnterXmit.
        const bool keypad = (e->modifiers() & Qt::KeypadModifier) != 0;
        bool send = false;
        if (e->modifiers() & Qt::ControlModifier)
            send = true;
        else if (keypad)
            send = m_services->TransmitKey;
        else
            send = m_services->EnterXmit;
        if (send)
            m_pView->SendCheckedRows();
        // The key is used up even when nothing was sent, so the focused widget does not act on it.
        return true;
    }
    if ((e->modifiers() & Qt::ControlModifier) && m_services->ActivateNextWindow) {
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Right) {
            m_services->ActivateNextWindow(this, false);
            return true;
        }
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, so the way back needs a separate
        // test.
        if (e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Left) {
            m_services->ActivateNextWindow(this, true);
            return true;
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}
