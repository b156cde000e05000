// The order desk frame: its two panes, the routing of pushes and replies, its settings.
#include "FrontEnd/Zari/desk/ui/DeskFrame.h"

#include "FrontEnd/Zari/desk/ui/DeskDisplayDlg.h"
#include "FrontEnd/Zari/desk/ui/DeskOrderView.h"
#include "FrontEnd/Zari/desk/ui/DeskStageView.h"
#include "FrontEnd/Zari/desk/model/DeskWindowRules.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/oesettings/core/ActionHotKey.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/orders/OrderIdMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>

#include "FrontEnd/Zari/cache/DeskStageOrder.h"

#include <cstdio>
#include <vector>

namespace {
// Section a numbered desk falls back to when it has no keys of its own. SaveWindowPos refreshes
// the window place in it on each save, and closeEvent writes a desk's whole settings into it.
constexpr const char* kTemplateSection = "Desk-0";
} // namespace

CDeskFrame::CDeskFrame(std::shared_ptr<CDeskServices> services, int number, QWidget* parent)
    : CBaseFrame(parent), m_services(std::move(services))
{
    SetWindowKind(kWindowKind);
    m_nTimerFlags |= 0x1;
    // The section must be settled before LoadSettings runs below. Number 3 gives "Desk-3"; if that
    // section holds no keys, m_strSection becomes "Desk-0" and stays so until SaveSettings or
    // SaveAndClose names another. Number 0 is the template already and needs no probe.
    m_strSection = "Desk-" + std::to_string(number);
    // A window without a section of its own starts from the template, which the last desk closed
    // by hand left.
    if (number > 0 && GetPrivateProfileKeys(m_strSection.c_str(), FileOf(m_strSection).c_str()).empty())
        m_strSection = kTemplateSection;
    m_pSplitter = new QSplitter(Qt::Vertical, this);
    m_pOrderView = new CDeskOrderView(*this, m_pSplitter);
    m_pStageView = new CDeskStageView(*this, m_pSplitter);
    // The order pane goes in first and so has index 0 in the splitter's sizes. LoadSettings and
    // SaveWindowPos both count on order pane first, stage pane second.
    m_pSplitter->addWidget(m_pOrderView);
    m_pSplitter->addWidget(m_pStageView);
    setCentralWidget(m_pSplitter);
    auto text = [this](unsigned id) { return QString::fromStdString(m_services->Text ? m_services->Text(id) : std::string()); };
    QMenu* commands = menuBar()->addMenu(text(2613));
    // Each pair is the id of the caption text, then the command to run. The two can differ, as
    // 2616 is the caption for command 32893.
    for (const auto& [t, id] : {std::pair<unsigned, unsigned>{32886, ID_LINK_WINDOWS}, {32853, ID_EMPTY_LINK},
                                {2616, ID_CLOSE_WINDOW}, {2617, ID_EXIT}}) {
        QAction* a = commands->addAction(text(t));
        a->setProperty("command", id);
        // The init-capture gives the lambda its own copy of the id, because a structured binding
        // cannot be captured by name before C++20.
        connect(a, &QAction::triggered, this, [this, id = id] { RunCommand(id); });
    }
    QMenu* settings = menuBar()->addMenu(text(2614));
    for (const auto& [t, id] : {std::pair<unsigned, unsigned>{63809, ID_DISPLAY}, {32804, ID_TOGGLE_MENU}}) {
        QAction* a = settings->addAction(text(t));
        a->setProperty("command", id);
        a->setProperty("cmdId", id);
        connect(a, &QAction::triggered, this, [this, id = id] { RunCommand(id); });
        // The menu-bar item is checked while the bar shows (also in the headings' window menu).
        if (id == ID_TOGGLE_MENU) {
            a->setCheckable(true);
            // The check mark is read from the bar each time the menu opens, because RunCommand and
            // LoadSettings show or hide the bar without touching this action.
            connect(settings, &QMenu::aboutToShow, a, [this, a] { a->setChecked(menuBar()->isVisibleTo(this)); });
        }
    }
    // Loading writes into both panes, the splitter and the menu bar, so it has to come after all
    // of them exist.
    LoadSettings();
    // The trader's window-action hotkeys: the link symbol of the focused desk order (27), an empty
    // link symbol (30), the shell's actions otherwise; Tab, Enter and F2 stay the grid's own.
    new CDeskKeyFilter(*this);
}

// The frame is the QObject parent and deletes the filter, so the constructor of the frame can
// create it without keeping a pointer.
CDeskKeyFilter::CDeskKeyFilter(CDeskFrame& frame) : QObject(&frame), m_frame(&frame)
{
    // A filter on the application sees an event before the target widget does. On the frame alone
    // it would miss keys sent straight to a grid or an edit field. The price is that events of
    // other windows arrive too, and eventFilter has to sort them out.
    qApp->installEventFilter(this);
}

CDeskKeyFilter::~CDeskKeyFilter()
{
    // qApp is null once the application object is gone, which can happen before the last window is
    // deleted.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool CDeskKeyFilter::eventFilter(QObject* watched, QEvent* e)
{
    // The QPointer turns null when the frame is destroyed, so a late event does not reach a dead
    // window.
    if (e->type() != QEvent::KeyPress || !m_frame)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // Key events also pass through Qt's QWindow object, which is no widget and is skipped here.
    // isAncestorOf is true only within one window, so keys typed in a dialog opened from the desk
    // stay with the dialog.
    if (!w || (w != m_frame && !m_frame->isAncestorOf(w)))
        return false;
    // True swallows the key before the control sees it; false lets it go on as usual.
    return m_frame->OnKey(*static_cast<QKeyEvent*>(e));
}

// Maps the Qt key to a DeskKey, lets PlanDeskKey decide, and carries out the plan. The steps are
// tried in order: pass on, end linking, hotkey, window switch. A key tried as a hotkey that has no
// command still falls through to the window switch.
bool CDeskFrame::OnKey(const QKeyEvent& e)
{
    using tvl::desk::DeskKey;
    DeskKey key = DeskKey::Other;
    switch (e.key()) {
    // Qt reports Shift+Tab as Key_Backtab, so both count as Tab.
    case Qt::Key_Tab: case Qt::Key_Backtab: key = DeskKey::Tab; break;
    case Qt::Key_Return: case Qt::Key_Enter: key = DeskKey::Enter; break;
    case Qt::Key_F2: key = DeskKey::F2; break;
    case Qt::Key_Escape: key = DeskKey::Escape; break;
    case Qt::Key_Left: key = DeskKey::Left; break;
    case Qt::Key_Right: key = DeskKey::Right; break;
    default: break;
    }
    tvl::frames::CFrameList* list = tvl::frames::GetFrameList();
    // Without a frame list the desk counts as not linking.
    const tvl::desk::DeskKeyPlan plan = tvl::desk::PlanDeskKey(key, (e.modifiers() & Qt::ControlModifier) != 0,
                                                               e.isAutoRepeat(), list && list->m_bLinkingMode);
    if (plan.PassOn)
        return false;
    if (plan.EndLinking) {
        CancelLinking();
        return true;
    }
    if (plan.TryHotkey) {
        const CHotKeyTable* table = m_services->HotKeys ? m_services->HotKeys() : nullptr;
        // Command 0 means that no hotkey matched; a missing table gives the same result.
        if (const unsigned cmd = table ? TranslateHotKey(*table, &e) : 0) {
            OnHotkeyAction(cmd);
            return true;
        }
    }
    // A positive value goes to the next window and a negative one to the previous. The key is used
    // up even when there is no frame list to switch with.
    if (plan.SwitchWindow != 0) {
        if (list) {
            if (plan.SwitchWindow > 0)
                list->ActivateNextWindow(nullptr, this, 0, false);
            else
                list->ActivatePrevWindow(nullptr, this);
        }
        return true;
    }
    return false;
}

void CDeskFrame::OnHotkeyAction(unsigned id)
{
    // The table is fetched again for each command, so an id whose row is no longer there finds
    // nothing and is dropped.
    const CHotKeyTable* table = m_services->HotKeys ? m_services->HotKeys() : nullptr;
    const CHotKeyRow* row = table ? FindActionHotKey(*table, id) : nullptr;
    if (!row)
        return;
    if (row->Action == 27)
        m_pOrderView->SetLinkSymbol();
    else if (row->Action == 30) {
        if (m_services->SendEmptyLinkSymbol)
            m_services->SendEmptyLinkSymbol(this);
    } else if (m_services->RunGlobalHotkeyAction)
        m_services->RunGlobalHotkeyAction(this, *row);
}

CDeskFrame::~CDeskFrame()
{
    // Undoes the registration made in StartUp. It is also sent for a frame that was never started,
    // so the service has to accept that.
    if (m_services->RegisterForUpdates)
        m_services->RegisterForUpdates(this, false);
}

std::string CDeskFrame::FileOf(const std::string& section) const
{
    // "Desk-2" always goes to SettingsFile. "Desk-0" goes to TemplateFile, or to SettingsFile as
    // well when no template file is set.
    return section == kTemplateSection && !m_services->TemplateFile.empty() ? m_services->TemplateFile
                                                                            : m_services->SettingsFile;
}

// Reads the settings of m_strSection into the frame and its panes. Every read names its own
// default, so an empty section still gives a usable desk. Key names and value formats must match
// those in WriteSettings and SaveWindowPos.
void CDeskFrame::LoadSettings()
{
    const std::string file = FileOf(m_strSection);
    const char* sec = m_strSection.c_str();
    int r[4];
    const std::string pos = GetPrivateProfileString(sec, "WindowPos", "50 50 670 630", file.c_str());
    // The four numbers are left, top, right and bottom: the default "50 50 670 630" gives a window
    // 620 wide and 580 high. Unless all four parse and enclose an area, the window keeps its
    // present size and place. The count is tested first, so r is never read unfilled.
    if (std::sscanf(pos.c_str(), "%d %d %d %d", &r[0], &r[1], &r[2], &r[3]) == 4 && r[2] > r[0] && r[3] > r[1]) {
        resize(r[2] - r[0], r[3] - r[1]);
        // A desk loaded from the template takes only its size while another desk is open, as the
        // stored place may be where that desk stands. "Desk-10" does not match "-0", since its
        // dash is followed by 1.
        if (m_strSection.find("-0") == std::string::npos || !m_services->OtherDeskOpen)
            move(r[0], r[1]);
    }
    // Caption and menu shown, as the window was left.
    tvl::desk::DeskControlBars bars{!windowFlags().testFlag(Qt::FramelessWindowHint), menuBar()->isVisibleTo(this)};
    tvl::desk::ReadDeskControlBars(GetPrivateProfileString(sec, "ControlBars", "1,1,0,1", file.c_str()), bars);
    // Changing window flags makes Qt hide a window that is already showing, so this belongs to
    // loading, before the frame is shown.
    setWindowFlag(Qt::FramelessWindowHint, !bars.Caption);
    menuBar()->setVisible(bars.Menu);
    // Link group, tab stop, topmost and snapping are taken over only in a restore. Otherwise a new
    // desk would inherit them from the template, where WriteSettings stores them too.
    if (m_services->Restore) {
        if (const int group = GetPrivateProfileInt(sec, "LinkGroup", 0, file.c_str()); group > 0)
            SetLinkGroup(group);
        m_bTabStop = GetPrivateProfileInt(sec, "Tabstop", 0, file.c_str()) != 0;
        m_bTopmost = GetPrivateProfileInt(sec, "Topmost", 0, file.c_str()) != 0;
        if (m_bTopmost)
            SetTopmost();
        m_bSnapParent = GetPrivateProfileInt(sec, "SnapParent", 0, file.c_str()) != 0;
        m_nSnapGroup = GetPrivateProfileInt(sec, "SnapGroup", 0, file.c_str());
        m_nSnapSide = GetPrivateProfileInt(sec, "SnapSide", 0, file.c_str());
    }
    m_nDoubleClkAct = GetPrivateProfileInt(sec, "DoubleClkAct", 1, file.c_str());
    m_pOrderView->ViewAllDesk = GetPrivateProfileInt(sec, "ViewAllDesk", 0, file.c_str()) != 0;
    // The selector names the orders listed: all desk orders, or those with open quantity only.
    if (QComboBox* view = m_pOrderView->ViewSelector()) {
        // Without the blocker the index change would fire the selector's signals in the middle of
        // loading, before the columns and stage defaults are set.
        const QSignalBlocker quiet(view);
        view->setCurrentIndex(m_pOrderView->ViewAllDesk ? 1 : 0);
    }
    m_pOrderView->Splits = GetPrivateProfileInt(sec, "Splits", 1, file.c_str());
    m_pOrderView->QtyPct = GetPrivateProfileInt(sec, "QtyPct", 100, file.c_str());
    m_pOrderView->UsePct = GetPrivateProfileInt(sec, "UsePct", 0, file.c_str()) != 0;
    m_pOrderView->RoundUp = GetPrivateProfileInt(sec, "RoundUp", 0, file.c_str()) != 0;
    CDeskStageView& stage = *m_pStageView;
    stage.DefaultAcct = GetPrivateProfileString(sec, "DefaultAcct", Text(4964).c_str(), file.c_str());
    stage.DefaultDest = GetPrivateProfileString(sec, "DefaultDest", "<Use Global Default>", file.c_str());
    stage.DefaultTif = GetPrivateProfileString(sec, "DefaultTif", Text(4965).c_str(), file.c_str());
    stage.DefaultPrice = GetPrivateProfileString(sec, "DefaultPrice", Text(4966).c_str(), file.c_str());
    stage.DefaultNoForward = GetPrivateProfileInt(sec, "DefaultNoForwardDesk", 0, file.c_str()) != 0;
    // Has to follow the five stage defaults above, because it derives the drag values from them.
    ApplyDragDefaults();
    // sscanf fills only what it can parse and the rest stays 0: "1,0" shows the first state and
    // hides the other two. A missing key yields "1,1,1", so all three show.
    int shown[3] = {0, 0, 0};
    std::sscanf(GetPrivateProfileString(sec, "Filters", "1,1,1", file.c_str()).c_str(), "%d,%d,%d", &shown[0], &shown[1],
                &shown[2]);
    stage.SetShowStates(shown[0] != 0, shown[1] != 0, shown[2] != 0);
    m_pOrderView->ApplyColumns(tvl::desk::ReadLayout(GetPrivateProfileString(sec, "OrderCols", "", file.c_str()),
                                                     GetPrivateProfileString(sec, "OrderWidths", "", file.c_str()),
                                                     tvl::desk::DefaultOrderLayout()));
    stage.ApplyColumns(tvl::desk::ReadLayout(GetPrivateProfileString(sec, "StageCols", "", file.c_str()),
                                             GetPrivateProfileString(sec, "StageWidths", "", file.c_str()),
                                             tvl::desk::DefaultStageLayout()));
    // The start values repeat the heights in the default texts, so unreadable text still gives 300
    // and 200. The first number of each pair is the pane's width; it is parsed into w and dropped,
    // as a vertical splitter shares out heights only.
    int orderHeight = 300, stageHeight = 200, w = 0;
    std::sscanf(GetPrivateProfileString(sec, "OrderSize", "250 300", file.c_str()).c_str(), "%d %d", &w, &orderHeight);
    std::sscanf(GetPrivateProfileString(sec, "StageSize", "250 200", file.c_str()).c_str(), "%d %d", &w, &stageHeight);
    m_pSplitter->setSizes({orderHeight, stageHeight});
}

// Stores the window rectangle and the pane sizes under the frame's section and under the template
// as well.
void CDeskFrame::SaveWindowPos()
{
    int pos[4];
    FrameRectInto(pos);
    const QList<int> sizes = m_pSplitter->sizes();
    // Pane sizes are written width first, then height, the order LoadSettings parses. QList::value
    // gives 0 for a missing index instead of failing.
    const std::pair<const char*, std::string> keys[] = {
        {"WindowPos", Format("%d %d %d %d", pos[0], pos[1], pos[2] + m_nWidthCorrection, pos[3] + m_nHeightCorrection)},
        {"OrderSize", Format("%d %d", m_pOrderView->width(), sizes.value(0))},
        {"StageSize", Format("%d %d", m_pStageView->width(), sizes.value(1))}};
    // The template keeps the place of the last desk saved, so a new desk opens there.
    std::vector<std::string> sections{m_strSection};
    // "Desk-3" is written to both "Desk-3" and "Desk-0"; a frame already on the template writes it
    // just once.
    if (m_strSection != kTemplateSection)
        sections.emplace_back(kTemplateSection);
    for (const std::string& sec : sections) {
        // Looked up for each section, as the template may live in another file than the numbered
        // desks.
        const std::string file = FileOf(sec);
        for (const auto& [key, value] : keys)
            WritePrivateProfileString(sec.c_str(), key, value.c_str(), file.c_str());
    }
}

// Writes everything LoadSettings reads, under the section m_strSection names at that moment.
// Callers therefore set the section first; the name decides whether a numbered desk or the
// template is overwritten.
void CDeskFrame::WriteSettings()
{
    const std::string file = FileOf(m_strSection);
    const char* sec = m_strSection.c_str();
    char text[64];
    // The normal place, also while maximised or minimised: a save then must not lose it.
    SaveWindowPos();
    // isVisibleTo asks whether the bar would show if the frame did. isVisible would report a
    // hidden menu whenever the frame itself is not showing, and the next load would then hide it.
    const tvl::desk::DeskControlBars bars{!windowFlags().testFlag(Qt::FramelessWindowHint), menuBar()->isVisibleTo(this)};
    WritePrivateProfileString(sec, "ControlBars", tvl::desk::FormatDeskControlBars(bars).c_str(), file.c_str());
    // Flags are stored as 1 or 0, since LoadSettings reads them as integers and compares with 0.
    const std::pair<const char*, int> ints[] = {{"DoubleClkAct", m_nDoubleClkAct},
                                                {"LinkGroup", m_nLinkGroup},
                                                {"Tabstop", m_bTabStop ? 1 : 0},
                                                {"Topmost", m_bTopmost ? 1 : 0},
                                                {"SnapParent", m_bSnapParent ? 1 : 0},
                                                {"SnapGroup", m_nSnapGroup},
                                                {"SnapSide", m_nSnapSide},
                                                {"ViewAllDesk", m_pOrderView->ViewAllDesk ? 1 : 0},
                                                {"Splits", m_pOrderView->Splits},
                                                {"QtyPct", m_pOrderView->QtyPct},
                                                {"UsePct", m_pOrderView->UsePct ? 1 : 0},
                                                {"RoundUp", m_pOrderView->RoundUp ? 1 : 0}};
    for (const auto& [key, v] : ints)
        WritePrivateProfileString(sec, key, std::to_string(v).c_str(), file.c_str());
    const CDeskStageView& stage = *m_pStageView;
    WritePrivateProfileString(sec, "DefaultAcct", stage.DefaultAcct.c_str(), file.c_str());
    WritePrivateProfileString(sec, "DefaultDest", stage.DefaultDest.c_str(), file.c_str());
    WritePrivateProfileString(sec, "DefaultTif", stage.DefaultTif.c_str(), file.c_str());
    WritePrivateProfileString(sec, "DefaultPrice", stage.DefaultPrice.c_str(), file.c_str());
    WritePrivateProfileString(sec, "DefaultNoForwardDesk", stage.DefaultNoForward ? "1" : "0", file.c_str());
    bool shown[3];
    stage.ShowStates(shown[0], shown[1], shown[2]);
    std::snprintf(text, sizeof text, "%d,%d,%d", shown[0] ? 1 : 0, shown[1] ? 1 : 0, shown[2] ? 1 : 0);
    WritePrivateProfileString(sec, "Filters", text, file.c_str());
    // Ids and widths go into separate keys, and LoadSettings hands both to ReadLayout. Taking both
    // texts from one snapshot of the columns keeps them matched.
    const tvl::desk::DeskLayout orders = m_pOrderView->GetColumns(), staged = stage.GetColumns();
    WritePrivateProfileString(sec, "OrderCols", tvl::desk::LayoutIds(orders).c_str(), file.c_str());
    WritePrivateProfileString(sec, "OrderWidths", tvl::desk::LayoutWidths(orders).c_str(), file.c_str());
    WritePrivateProfileString(sec, "StageCols", tvl::desk::LayoutIds(staged).c_str(), file.c_str());
    WritePrivateProfileString(sec, "StageWidths", tvl::desk::LayoutWidths(staged).c_str(), file.c_str());
}

std::string CDeskFrame::Text(unsigned id) const { return m_services->Text ? m_services->Text(id) : std::string(); }

// The dragged desk orders carry the stage pane's defaults; a "keep the order's own" text is empty.
void CDeskFrame::ApplyDragDefaults()
{
    // The drag values are copies, so this must run again whenever a stage default changes, as
    // LoadSettings and RunDisplaySettings do.
    const CDeskStageView& stage = *m_pStageView;
    const tvl::desk::DeskStagingDefaults d = tvl::desk::StagingDefaultsFrom(
        stage.DefaultAcct, stage.DefaultDest, stage.DefaultTif, stage.DefaultPrice, stage.DefaultNoForward, stage.Context());
    m_pOrderView->DragDefaults.Acct = d.Acct;
    m_pOrderView->DragDefaults.Tif = d.Tif;
    m_pOrderView->DragDefaults.Price = d.Price;
    m_pOrderView->DragDefaults.Dest = stage.DefaultDest;
    m_pOrderView->DragDefaults.NoForward = d.NoForward;
}

// Fills the dialog from the panes, runs it and copies the result back. The dialog works on its own
// copies, so a cancel returns before anything on the desk has changed. Accepted columns and
// defaults apply at once, but reach the settings file only with the next WriteSettings.
void CDeskFrame::RunDisplaySettings()
{
    CDeskDisplayDlg dlg(*this);
    CDeskStageView& stage = *m_pStageView;
    dlg.OrderCols = m_pOrderView->GetColumns();
    dlg.StageCols = stage.GetColumns();
    dlg.Acct = stage.DefaultAcct;
    dlg.Dest = stage.DefaultDest;
    dlg.Tif = stage.DefaultTif;
    dlg.Price = stage.DefaultPrice;
    dlg.NoForward = stage.DefaultNoForward;
    // Without a loader the dialog starts from default-constructed checks.
    dlg.Checks = m_services->LoadDeskChecks ? m_services->LoadDeskChecks() : CDeskServices::DeskChecks{};
    dlg.DoubleClkAct = m_nDoubleClkAct;
    dlg.ShowValues();
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_pOrderView->ApplyColumns(dlg.OrderCols);
    stage.ApplyColumns(dlg.StageCols);
    m_nDoubleClkAct = dlg.DoubleClkAct;
    stage.DefaultAcct = dlg.Acct;
    stage.DefaultDest = dlg.Dest;
    stage.DefaultTif = dlg.Tif;
    stage.DefaultPrice = dlg.Price;
    stage.DefaultNoForward = dlg.NoForward;
    ApplyDragDefaults();
    if (m_services->StoreDeskChecks)
        m_services->StoreDeskChecks(dlg.Checks);
    // The reloads come last, so the rows are rebuilt with the new columns, defaults and stored
    // checks already in place.
    m_pOrderView->Reload();
    stage.Reload();
}

void CDeskFrame::StartUp()
{
    SetCaption(m_services->Trader);
    // Registering before the first reload leaves no gap in which an order could change unnoticed.
    if (m_services->RegisterForUpdates)
        m_services->RegisterForUpdates(this, true);
    m_pOrderView->Reload();
    m_pStageView->Reload();
    m_pOrderView->Grid()->setFocus();
}

// Carries out the desk's own commands, from the menus or any other caller, and leaves ids it does
// not know to the base frame.
void CDeskFrame::RunCommand(unsigned id)
{
    switch (id) {
    case ID_TOGGLE_MENU: menuBar()->setVisible(!menuBar()->isVisibleTo(this)); return;
    case ID_DISPLAY: RunDisplaySettings(); return;
    // The menu's link command is turned into the base frame's own command for starting the linking
    // mode.
    case ID_LINK_WINDOWS: OnFrameCommand(ID_START_LINKING); return;
    case ID_EMPTY_LINK:
        if (m_services->SendEmptyLinkSymbol)
            m_services->SendEmptyLinkSymbol(this);
        return;
    // m_bSaveOnClose is normally still true here, so closing from the menu writes the template
    // just as the trader's other ways of closing do.
    case ID_CLOSE_WINDOW: close(); return;
    case ID_EXIT:
        if (m_services->RunMainCommand)
            m_services->RunMainCommand(ID_EXIT);
        return;
    default: OnFrameCommand(id); return;
    }
}

// Routes a pushed message by its type to the pane concerned. The type field picks the case and the
// dynamic_cast then confirms the class, so a message whose two do not agree is ignored.
void CDeskFrame::OnSubscribedData(CBaseMsg* msg, void*)
{
    if (!msg)
        return;
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::QuoteMsg:
        // The order pane is given the symbol up to its first dot: "ABC.X" becomes "ABC". Without a
        // dot, find returns npos and substr keeps the whole symbol.
        if (auto* q = dynamic_cast<CQuoteMsg*>(msg))
            m_pOrderView->OnQuote(q->Sym.substr(0, q->Sym.find('.')));
        break;
    case MsgTypes::OrderUpdateMsg:
    case MsgTypes::OptionsOrderUpdateMsg:
        if (auto* u = dynamic_cast<COrderUpdateMsg*>(msg)) {
            // A record id is looked up together with this class letter, 'E' for OrderUpdateMsg and
            // 'O' for the options message.
            const char cls = msg->MsgType == static_cast<int>(MsgTypes::OrderUpdateMsg) ? 'E' : 'O';
            // The orders sent on from the stage show their progress there alone.
            if ((u->OrderFlags & 0x1000000) != 0) {
                m_pStageView->OnLiveOrderUpdate(u->RecordId, cls, u->Action);
                // Leaves the switch, so the order pane is not told of this update.
                break;
            }
            // May be null, when there is no lookup service or the order is not found. The
            // rejection branch is then skipped and the order pane gets the update by id.
            const COrderUpdateItem* o = m_services->FindOrder ? m_services->FindOrder(u->RecordId, cls) : nullptr;
            // A rejected desk order is put on the stage whole; its row keeps what it showed.
            if (u->Action == 'C' && u->Status == 12 && o && m_services->IsDeskOrder && m_services->IsDeskOrder(*o)) {
                m_pStageView->StageClientOrder(*o, 1, 0, false, {});
                // The new stage row is sorted into place and counted in the totals here, as this
                // path does not pass through OnStageOrderChanged.
                m_pStageView->Sort();
                m_pStageView->UpdateTotals();
                break;
            }
            m_pOrderView->OnOrderUpdate(u->RecordId, cls);
        }
        break;
    case MsgTypes::OrderIdMsg:
        if (auto* id = dynamic_cast<COrderIdMsg*>(msg)) {
            m_pOrderView->OnOrderUpdate(id->RecordId, 'E');
            m_pStageView->OnOrderId(id->RecordId);
        }
        break;
    default: break;
    }
}

void CDeskFrame::OnReply(CBaseMsg* msg)
{
    // An order of the stage that came back refused is staged again.
    if (auto* o = dynamic_cast<COrderMsg*>(msg)) {
        m_pStageView->OnOrderReply(*o);
        return;
    }
    // Quote replies can hold null items, which are skipped. Symbols are cut at the dot as in
    // OnSubscribedData, so pushes and replies name a symbol to the order pane in the same way.
    if (auto* r = dynamic_cast<CQuoteRplyMsg*>(msg))
        for (const auto& item : r->QuoteItemList)
            if (item)
                m_pOrderView->OnQuote(item->Sym.substr(0, item->Sym.find('.')));
}

void CDeskFrame::OnTimer1s() { m_pOrderView->RefreshDirtyRows(); }

void CDeskFrame::OnOrderListReply(void*)
{
    m_pOrderView->Reload();
    m_pStageView->Reload();
}

// A rebuilt cache frees the records the rows showed; the rows find theirs again by record id. Not
// on the cache's periodic refresh: a reload ends the cell edit in progress and drops the changes
// typed into working orders before their send.
void CDeskFrame::OnCacheRebuilt()
{
    m_pOrderView->Reload();
    m_pStageView->Reload();
}

void CDeskFrame::OnStageOrderChanged(void* order, char action)
{
    // The cast cannot check the type, so callers must pass a CDeskStageOrder. It must stay valid
    // for the whole call, for 'D' too, since the row to remove is found through it.
    auto* s = static_cast<CDeskStageOrder*>(order);
    if (!s)
        return;
    switch (action) {
    case 'A': m_pStageView->AddStageOrderRow(*s); break;
    case 'C': m_pStageView->UpdateStageOrderRow(*s); break;
    case 'D': m_pStageView->RemoveStageOrderRow(*s); break;
    default: return;
    }
    // Adding or removing one row shifts the ones below it, so the stripes are redone along with
    // the totals. An unknown action has returned above and changes nothing.
    m_pStageView->RestripeRows();
    m_pStageView->UpdateTotals();
}

// Both arguments are ignored: whatever setting changed, the stage pane is rebuilt as a whole.
void CDeskFrame::OnSettingsChanged(int, int) { m_pStageView->Reload(); }

void CDeskFrame::OnPropDestList() { m_pStageView->Reload(); }

void CDeskFrame::CloseWindow()
{
    // With the flag cleared, closeEvent neither asks about filters nor writes settings, so the
    // template stays as it was.
    m_bSaveOnClose = false;
    close();
}

// Saves the desk under the given number, then closes it. The section is named first because
// WriteSettings stores under it: number 2 fills "Desk-2", and the window place goes to "Desk-0" as
// well.
void CDeskFrame::SaveAndClose(int number)
{
    m_strSection = "Desk-" + std::to_string(number);
    m_pOrderView->Filter().AskSave(false, true);
    m_pStageView->Filter().AskSave(false, true);
    WriteSettings();
    // Cleared before close, or closeEvent would ask about the filters again and overwrite the
    // template with all of this desk's settings.
    m_bSaveOnClose = false;
    close();
}

// Saves under the given number and leaves the window open. The new section name stays in force,
// and m_bSaveOnClose is untouched, so a later close by the trader still writes the template.
void CDeskFrame::SaveSettings(int number)
{
    m_strSection = "Desk-" + std::to_string(number);
    // The second argument is false here, where the window stays open, and true on the two paths
    // that close it.
    m_pOrderView->Filter().AskSave(false, false);
    m_pStageView->Filter().AskSave(false, false);
    WriteSettings();
}

void CDeskFrame::closeEvent(QCloseEvent* e)
{
    if (m_bSaveOnClose) {
        // The trader's close makes this window's look the template of the next new desk.
        m_strSection = kTemplateSection;
        // Unsaved filter changes are offered for saving; the window closes either way.
        m_pOrderView->Filter().AskSave(false, true);
        m_pStageView->Filter().AskSave(false, true);
        // Now writes to "Desk-0" only, so the keys under the desk's own number keep what the last
        // numbered save put there.
        WriteSettings();
    }
    // Reached on every path, so the base frame's close handling also runs when nothing was saved.
    CBaseFrame::closeEvent(e);
}
