// The advanced order entry frame: its panes and settings, the routing of replies and pushes, the
// quotes of staged symbols, the settings sheet and the keys that move between windows.
#include "FrontEnd/Zari/aoe/ui/AoeFrame.h"

#include "FrontEnd/Zari/aoe/model/AoeChildColumns.h"
#include "FrontEnd/Zari/aoe/model/AoeDialogRules.h"
#include "FrontEnd/Zari/aoe/ui/AoeEditOrderDlg.h"
#include "FrontEnd/Zari/aoe/ui/AoeOrderView.h"
#include "FrontEnd/Zari/aoe/ui/AoeSettingsSheet.h"
#include "FrontEnd/Zari/aoe/ui/AoeStagedView.h"
#include "FrontEnd/Zari/aoe/ui/AoeWindowDrag.h"
#include "msg/base/BaseMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace tvl::aoe;

// The settings are read first because the panes, the menus and the window place all start from
// them. Registering for updates is left to StartUp, so no push is asked for while the panes are
// still being built.
CAoeFrame::CAoeFrame(std::shared_ptr<CAoeServices> services, bool applyWindowKeys, QWidget* parent)
    : CBaseFrame(parent), m_services(std::move(services))
{
    SetWindowKind(kWindowKind);
    SetIconId(1883);
    m_strSection = kAoeSection;
    const CAoeRowContext& row = m_services->Row;
    m_settings = ReadAoeSettings(m_services->SettingsFile, applyWindowKeys, row.T(2879), row.T(4678),
                                 m_services->ShownWord);
    m_pSplitter = new QSplitter(Qt::Vertical, this);
    m_pSplitter->setObjectName("aoeSplitter");
    m_pStagedView = new CAoeStagedView(*this, m_pSplitter);
    // The child order pane: the orders sent from this window are followed there.
    m_pOrderView = new CAoeOrderView(*this, m_pSplitter);
    m_pSplitter->addWidget(m_pStagedView);
    m_pSplitter->addWidget(m_pOrderView);
    // The first height goes to the upper, staged pane and the second to the order pane.
    // TakePaneSizes stores them under the same names, so SliceHeight belongs to the staged pane
    // and StageHeight to the order pane; swapping one place alone would exchange the heights at
    // the next start.
    m_pSplitter->setSizes({m_settings.SliceHeight, m_settings.StageHeight});
    setCentralWidget(m_pSplitter);

    auto text = [this](unsigned id) { return QString::fromStdString(m_services->Row.T(id)); };
    QMenu* commands = m_pCommands = menuBar()->addMenu(text(2613));
    // Each pair is a command id and the id of its menu text. The command id is also kept as the
    // action's "command" property, from which the enabling code works.
    const std::pair<unsigned, unsigned> rowCommands[] = {
        {CAoeStagedView::ID_CREATE, 63201},    {CAoeStagedView::ID_IMPORT, 63202},
        {CAoeStagedView::ID_EDIT_SEND, 63203}, {CAoeStagedView::ID_SEND, 63204},      {CAoeStagedView::ID_DELETE_CHECKED, 63205},
        {CAoeStagedView::ID_DELETE_ALL, 63206}, {CAoeStagedView::ID_CHECK_ALL, 63207},
        {CAoeStagedView::ID_UNCHECK_ALL, 63208}, {CAoeStagedView::ID_SAVE_LIST, 63209},
    };
    for (const auto& [id, t] : rowCommands) {
        QAction* a = commands->addAction(text(t));
        a->setProperty("command", id);
        // The binding is copied into a capture of its own because a structured binding cannot be
        // captured directly before C++20.
        connect(a, &QAction::triggered, this, [this, id = id] { m_pStagedView->RunCommand(id); });
    }
    // Enabling is worked out each time the menu opens, from the staged pane's current state.
    // Separators have no "command" property and give 0, and the close item is not a command of the
    // staged pane, so both are passed over.
    connect(commands, &QMenu::aboutToShow, this, [this, commands] {
        for (QAction* a : commands->actions())
            if (const unsigned id = a->property("command").toUInt(); id && id != ID_CLOSE_WINDOW)
                a->setEnabled(m_pStagedView->IsCommandEnabled(id));
    });
    commands->addSeparator();
    QAction* closeItem = commands->addAction(text(2616));
    closeItem->setProperty("command", static_cast<unsigned>(ID_CLOSE_WINDOW));
    connect(closeItem, &QAction::triggered, this, [this] { RunCommand(ID_CLOSE_WINDOW); });
    QMenu* settings = m_pSettingsMenu = menuBar()->addMenu(text(2614));
    QAction* sheet = settings->addAction(text(63213));
    sheet->setProperty("command", static_cast<unsigned>(ID_SETTINGS));
    connect(sheet, &QAction::triggered, this, [this] { RunCommand(ID_SETTINGS); });
    QAction* bar = settings->addAction(text(63214));
    bar->setCheckable(true);
    bar->setProperty("command", static_cast<unsigned>(ID_TOGGLE_MENU));
    connect(bar, &QAction::triggered, this, [this] { RunCommand(ID_TOGGLE_MENU); });
    // The tick is taken from the bar itself, since the same command can reach RunCommand without
    // this action being clicked.
    connect(settings, &QMenu::aboutToShow, this, [this, bar] { bar->setChecked(HasMenu()); });

    const auto& p = m_settings.WindowPos;
    // The four numbers are left, top, right and bottom. {100, 50, 900, 650} gives a window of 800
    // by 600 at 100, 50; a rectangle without width or height is ignored and the default place
    // stays.
    if (p[2] > p[0] && p[3] > p[1]) {
        resize(p[2] - p[0], p[3] - p[1]);
        move(p[0], p[1]);
    }
    if (!m_settings.Caption)
        setWindowFlag(Qt::FramelessWindowHint, true);
    menuBar()->setVisible(m_settings.Menu);
    if (applyWindowKeys) {
        m_bTabStop = m_settings.Tabstop != 0;
        m_bTopmost = m_settings.Topmost != 0;
        m_bSnapParent = m_settings.SnapParent != 0;
        m_nSnapGroup = m_settings.SnapGroup;
        m_nSnapSide = m_settings.SnapSide;
    }
    // From here on the panes hold the live values, and m_settings is only what was last read or
    // collected. WriteSettings fetches them back, so a setting added here needs its counterpart
    // there.
    m_pStagedView->Defaults = m_settings.Defaults;
    m_pStagedView->KeepAcrossDays = m_settings.SaveStage != 0;
    m_pStagedView->TemplatePath = m_settings.Template;
    m_pStagedView->ApplyColumns(m_settings.SliceColumns);
    m_pStagedView->LoadList();
    m_pOrderView->SetFilter(m_settings.Open != 0, m_settings.Closed != 0);
    m_pOrderView->ApplyColumns(ParseChildColumns(m_settings.StageCols, m_settings.StageWidths));
    // Key presses go to the focused child, so each one needs the filter for the window keys to
    // work everywhere. The loop covers only widgets that exist already and must stay after the
    // panes and menus are built.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    // Either pane's background and heading row move the window by a right-button drag.
    m_pDrag = new CAoeWindowDrag(*this, [this](const QPoint& at) { ShowListMenu(at); }, this);
    // A table header receives its mouse events on its viewport, so the drag has to watch that and
    // not the header itself.
    for (QTableWidget* grid : {m_pStagedView->Grid(), m_pOrderView->Grid()})
        m_pDrag->AddHeader(grid->horizontalHeader()->viewport());
    m_pDrag->AddBackground(m_pStagedView);
    m_pDrag->AddBackground(m_pOrderView);
}

CAoeFrame::~CAoeFrame()
{
    // The services are shared and can outlive the frame, so the registration and the quotes still
    // held in m_quoted are given back before the pointer to this frame goes stale.
    if (m_services->RegisterForUpdates)
        m_services->RegisterForUpdates(this, false);
    if (m_services->RequestQuotes && !m_quoted.empty())
        m_services->RequestQuotes(this, {m_quoted.begin(), m_quoted.end()}, false);
}

// isVisible is also false while the window itself is hidden, so the answer is only meaningful for
// a shown frame.
bool CAoeFrame::HasMenu() const { return menuBar()->isVisible(); }

QWidget* CAoeFrame::OrderPane() const { return m_pOrderView; }

void CAoeFrame::StartUp()
{
    SetCaption(m_services->Trader);
    if (m_services->RegisterForUpdates)
        m_services->RegisterForUpdates(this, true);
    if (m_bTopmost)
        SetTopmost();
    m_pStagedView->Grid()->setFocus();
}

// Passes on only real changes, with m_quoted as the record of what is subscribed. With "A" held,
// subscribing to "A" and "B" requests "B" alone, and dropping "A" and "C" releases "A" alone.
// There is no count per symbol: one unsubscribe ends its quotes however often it was asked for, so
// callers must drop a symbol only when nothing needs it any more.
void CAoeFrame::RequestQuotes(bool subscribe, const std::set<std::string>& symbols)
{
    std::vector<std::string> list;
    for (const std::string& s : symbols)
        if (!s.empty() && (subscribe ? m_quoted.insert(s).second : m_quoted.erase(s) > 0))
            list.push_back(s);
    if (!list.empty() && m_services->RequestQuotes)
        m_services->RequestQuotes(this, list, subscribe);
}

void CAoeFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_SETTINGS: OpenSettingsSheet(); return;
    case ID_TOGGLE_MENU: menuBar()->setVisible(!menuBar()->isVisible()); return;
    case ID_CLOSE_WINDOW: close(); return;
    case ID_EXIT:
        if (m_services->RunMainCommand)
            m_services->RunMainCommand(ID_EXIT);
        return;
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_RESTORE:
    case SC_MOVE:
    case SC_SIZE:
    case SC_CLOSE: OnFrameCommand(id); return;
    default:
        // The staged pane has the first claim on an id without a case above. One it does not
        // report as enabled, including its own commands while they are disabled, goes to the base
        // frame's handler.
        if (m_pStagedView->IsCommandEnabled(id))
            m_pStagedView->RunCommand(id);
        else
            OnFrameCommand(id);
        return;
    }
}

void CAoeFrame::ShowListMenu(const QPoint& global)
{
    // At most one list menu exists at a time; one still open from an earlier click is removed
    // before the next is built.
    if (m_pListMenu)
        delete m_pListMenu.data();
    auto text = [this](unsigned id) { return QString::fromStdString(m_services->Row.T(id)); };
    m_pListMenu = new QMenu(this);
    // popup returns at once, so the menu cannot live on the stack; this attribute frees it after
    // it closes.
    m_pListMenu->setAttribute(Qt::WA_DeleteOnClose);
    QMenu* commands = m_pListMenu->addMenu(m_pCommands->title());
    // These are the same action objects as in the menu bar, so their connections serve both menus.
    // The enabling is repeated below because the bar's own menu does not emit aboutToShow when
    // this one opens.
    commands->addActions(m_pCommands->actions());
    for (QAction* a : commands->actions())
        if (const unsigned id = a->property("command").toUInt(); id && id != ID_CLOSE_WINDOW)
            a->setEnabled(m_pStagedView->IsCommandEnabled(id));
    m_pListMenu->addSeparator();
    QMenu* settings = m_pListMenu->addMenu(m_pSettingsMenu->title());
    settings->addActions(m_pSettingsMenu->actions());
    m_pListMenu->addSeparator();
    QMenu* window = m_pListMenu->addMenu(text(2615));
    // Moving and sizing are offered only in the normal state, and restoring only outside it.
    const bool normal = !isMinimized() && !isMaximized();
    const struct {
        unsigned text, id;
        bool enabled;
    } sys[] = {{2607, SC_RESTORE, !normal}, {2608, SC_MOVE, normal}, {2609, SC_SIZE, normal},
               {2610, SC_MINIMIZE, !isMinimized()}, {2611, SC_MAXIMIZE, !isMaximized()}};
    for (const auto& c : sys) {
        QAction* a = window->addAction(text(c.text));
        a->setProperty("command", c.id);
        a->setEnabled(c.enabled);
        connect(a, &QAction::triggered, this, [this, id = c.id] { RunCommand(id); });
    }
    window->addSeparator();
    QAction* sysClose = window->addAction(text(2612));
    connect(sysClose, &QAction::triggered, this, [this] { RunCommand(SC_CLOSE); });
    m_pListMenu->addSeparator();
    for (const auto& [t, id] : {std::pair<unsigned, unsigned>{2616, ID_CLOSE_WINDOW}, {2617, ID_EXIT}}) {
        QAction* a = m_pListMenu->addAction(text(t));
        a->setProperty("command", id);
        connect(a, &QAction::triggered, this, [this, id = id] { RunCommand(id); });
    }
    m_pListMenu->popup(global);
}

bool CAoeFrame::OpenSettingsSheet()
{
    CAoeServices& s = *m_services;
    CAoeSheetContext ctx;
    ctx.Text = s.Row.Text;
    ctx.Destinations = s.Destinations;
    ctx.Accounts = s.Accounts;
    ctx.RealDest = s.Row.RealDest;
    ctx.Warn = s.Warn;
    for (const std::string& w : s.PriceWords)
        if (!w.empty())
            ctx.PriceWords.push_back(w);
    const CAoeDialogContext dialogs = DialogContext();
    ctx.LocateBroker = dialogs.LocateBroker;
    ctx.QtyInc = dialogs.QtyInc;
    ctx.PriceIncs = dialogs.PriceIncs;
    // The sheet starts from the panes' live values, not from m_settings, which may be older. It
    // works on them apart from the panes, so a cancel leaves both panes as they were.
    CAoeSettingsSheet sheet(ctx, m_pStagedView->Defaults, m_pStagedView->KeepAcrossDays, m_pStagedView->GetColumns(),
                            m_pOrderView->GetColumns(), m_pStagedView->GtcRule, this);
    if (sheet.exec() != QDialog::Accepted)
        return false;
    // The accepted values go to the panes only; the settings file receives them at the next
    // WriteSettings.
    m_pStagedView->Defaults = sheet.Defaults();
    m_pStagedView->KeepAcrossDays = sheet.KeepAcrossDays();
    m_pStagedView->GtcRule = sheet.GtcRule();
    m_pStagedView->ApplyColumns(sheet.Columns());
    m_pOrderView->ApplyColumns(sheet.OrderColumns());
    return true;
}

void CAoeFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    // Order updates and order ids feed the child order pane; nothing of the staged pane needs them.
    if (!msg)
        return;
    // The type number picks the branch and the cast confirms the class, so a message whose number
    // and class disagree is dropped without effect.
    if (msg->MsgType == static_cast<int>(MsgTypes::OrderUpdateMsg)) {
        if (auto* u = dynamic_cast<COrderUpdateMsg*>(msg))
            m_pOrderView->OnOrderUpdate(*u);
    } else if (msg->MsgType == static_cast<int>(MsgTypes::OrderIdMsg)) {
        if (auto* id = dynamic_cast<COrderIdMsg*>(msg))
            m_pOrderView->OnOrderId(*id);
    }
}

// Only the equity order list holds this window's orders.
void CAoeFrame::OnOrderListReply(void* value)
{
    // Only the first character of the value is looked at, and a null value counts as the equity
    // list too.
    if (value == nullptr || *static_cast<const char*>(value) == 'E')
        m_pOrderView->Refresh();
}

// The cache's order records are gone: no row of either pane keeps one (the equity list's reply
// loads the child rows again).
void CAoeFrame::OnCacheRebuilt()
{
    // The staged rows and their texts stay; only the link to the order record is cleared.
    for (CAoeRow& row : m_pStagedView->List().Rows())
        row.Data.RecordId = 0;
    m_pOrderView->ForgetOrders();
}

void CAoeFrame::OnReply(CBaseMsg* msg)
{
    // Replies to this window's own requests concern the staged rows, whereas pushed updates go to
    // the child orders through OnSubscribedData.
    if (msg && msg->MsgType == static_cast<int>(MsgTypes::OrderMsg))
        if (auto* o = dynamic_cast<COrderMsg*>(msg))
            m_pStagedView->OnOrderReply(*o);
}

void CAoeFrame::OnSettingsChanged(int, int)
{
    if (m_services->ReadPriceWords)
        m_services->ReadPriceWords(*m_services);
    m_pStagedView->RefillDestinations();
    m_pOrderView->Refresh();
}
void CAoeFrame::OnPropDestList() { m_pStagedView->RefillDestinations(); }

void CAoeFrame::OnLoggedIn()
{
    // Registers again after a login, as StartUp did at opening, and then refreshes the child
    // orders.
    if (m_services->RegisterForUpdates)
        m_services->RegisterForUpdates(this, true);
    m_pOrderView->Refresh();
}

// Gathers the state of the window and both panes into m_settings, then writes the settings file
// and the staged list. It must run while the window is still shown, because HasMenu would report a
// hidden window's bar as off.
void CAoeFrame::WriteSettings()
{
    m_settings.Caption = !windowFlags().testFlag(Qt::FramelessWindowHint);
    m_settings.Menu = HasMenu();
    // The normal place, also while maximised or minimised; the panes' heights only while normal.
    TakeWindowPlace();
    if (!isMinimized() && !isMaximized()) {
        // When this is skipped, m_settings keeps the sizes taken earlier, by SaveWindowPos for
        // example, and those are written.
        TakePaneSizes();
    }
    m_settings.Tabstop = m_bTabStop ? 1 : 0;
    m_settings.Topmost = m_bTopmost ? 1 : 0;
    m_settings.SnapParent = m_bSnapParent ? 1 : 0;
    m_settings.SnapGroup = m_nSnapGroup;
    m_settings.SnapSide = m_nSnapSide;
    m_settings.Defaults = m_pStagedView->Defaults;
    m_settings.SaveStage = m_pStagedView->KeepAcrossDays ? 1 : 0;
    m_settings.Template = m_pStagedView->TemplatePath;
    m_settings.SliceColumns = m_pStagedView->GetColumns();
    // The reverse of ParseChildColumns in the constructor: columns and widths are kept as two
    // texts that belong together.
    std::tie(m_settings.StageCols, m_settings.StageWidths) = ChildColumnsText(m_pOrderView->GetColumns());
    m_settings.Open = m_pOrderView->List().ShowOpen ? 1 : 0;
    m_settings.Closed = m_pOrderView->List().ShowClosed ? 1 : 0;
    WriteAoeSettings(m_services->SettingsFile, m_settings, m_services->StoredWord);
    m_pStagedView->SaveList(m_services->ListFile, 0);
}

void CAoeFrame::TakeWindowPlace()
{
    int pos[4];
    FrameRectInto(pos);
    // The order has to match the constructor, which takes width as [2] minus [0] and height as [3]
    // minus [1].
    m_settings.WindowPos = {pos[0], pos[1], pos[2], pos[3]};
}

void CAoeFrame::TakePaneSizes()
{
    m_settings.SliceWidth = m_pStagedView->width();
    m_settings.SliceHeight = m_pStagedView->height();
    m_settings.StageWidth = m_pOrderView->width();
    m_settings.StageHeight = m_pOrderView->height();
}

void CAoeFrame::SaveWindowPos()
{
    // Leaving the normal state: the panes still have the heights the trader gave them, which a
    // save while maximised or minimised would not see.
    TakeWindowPlace();
    TakePaneSizes();
    WriteAoeWindowPos(m_services->SettingsFile, m_settings);
}

void CAoeFrame::CloseWindow()
{
    // Closes without saving. The flag must be cleared first because close() runs closeEvent before
    // it returns.
    m_bSaveOnClose = false;
    close();
}

void CAoeFrame::SaveAndClose(int)
{
    // While this flag is set closeEvent refuses to close, so the window cannot go away in the
    // middle of the write. It has to be cleared before close() below, which would otherwise be
    // refused as well; clearing m_bSaveOnClose prevents a second write.
    m_bSaving = true;
    WriteSettings();
    m_bSaveOnClose = false;
    m_bSaving = false;
    close();
}

void CAoeFrame::SaveSettings(int) { WriteSettings(); }

void CAoeFrame::closeEvent(QCloseEvent* e)
{
    if (m_bSaving) {
        e->ignore();
        return;
    }
    if (m_bSaveOnClose)
        WriteSettings();
    CBaseFrame::closeEvent(e);
}

bool CAoeFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() & Qt::ControlModifier) {
            const bool shift = k->modifiers() & Qt::ShiftModifier;
            int step = 0;
            // Qt usually reports Shift+Tab as Key_Backtab, so both forms are accepted. Ctrl+Right
            // gives 1 and calls ActivateNextWindow with false; Ctrl+Shift+Tab gives -1 and calls
            // it with true.
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                step = shift || k->key() == Qt::Key_Backtab ? -1 : 1;
            else if (k->key() == Qt::Key_Right)
                step = 1;
            else if (k->key() == Qt::Key_Left)
                step = -1;
            // Without a step or without the service the key is not used up and goes on to the
            // focused widget.
            if (step != 0 && m_services->ActivateNextWindow) {
                m_services->ActivateNextWindow(this, step < 0);
                return true;
            }
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}

CAoeDialogContext CAoeFrame::DialogContext() const
{
    // Built anew for each use, so that a dialog gets the increments and locate broker in force
    // when it opens. A service that is not set leaves the default, 100 for the quantity step.
    CAoeDialogContext ctx;
    ctx.Row = m_services->Row;
    ctx.Warn = m_services->Warn;
    ctx.QtyInc = m_services->QtyIncrement ? m_services->QtyIncrement() : 100;
    if (m_services->PriceIncrements)
        ctx.PriceIncs = m_services->PriceIncrements();
    if (m_services->LocateBroker)
        ctx.LocateBroker = m_services->LocateBroker();
    return ctx;
}

bool CAoeFrame::HasEditTemplate(const CAoeRow& row) const
{
    // The same lookup as in EditRow, so the answer is true for the rows for which EditRow would
    // open a dialog. The two must change together.
    const std::string key = m_services->Row.RealDest ? m_services->Row.RealDest(row.Text[ColDest]) : std::string();
    return EditTemplateOf(row.Text[ColStrategy], key) != 0;
}

// Returns kKeep or kSend after writing the edits into the row, and 0 with the row untouched when
// there is no template, the trader cancels or the window closes meanwhile.
int CAoeFrame::EditRow(CAoeRow& row, bool live)
{
    const std::string key = m_services->Row.RealDest ? m_services->Row.RealDest(row.Text[ColDest]) : std::string();
    const int id = EditTemplateOf(row.Text[ColStrategy], key);
    if (id == 0)
        return 0;
    std::vector<std::string> prices;
    for (const std::string& w : m_services->PriceWords)
        if (!w.empty())
            prices.push_back(w);
    // On the heap and watched: the window may close while the dialog is up, and takes it along.
    const CAoeDialogContext dialogs = DialogContext();
    QPointer<CAoeEditOrderDlg> dlg = new CAoeEditOrderDlg(
        id, dialogs, row, live, m_services->Accounts ? m_services->Accounts() : std::vector<std::string>{}, prices,
        dialogs.LocateBroker, this);
    // exec runs its own event loop, so messages and timers are still handled while the dialog is
    // up; the caller must keep the row in place until it returns.
    const int result = dlg->exec();
    // A null pointer means the dialog was destroyed along with its parent, this frame. No member
    // and no part of the row may be touched after that, so the function leaves at once.
    if (!dlg)
        return 0;
    // The values are read from the dialog's widgets, so the write-back has to come before the
    // delete.
    if (result == CAoeEditOrderDlg::kKeep || result == CAoeEditOrderDlg::kSend)
        dlg->WriteBack(row);
    delete dlg.data();
    return result == QDialog::Rejected ? 0 : result;
}
