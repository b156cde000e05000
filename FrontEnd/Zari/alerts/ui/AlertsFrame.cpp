// The alerts window: its panes, menus, commands, keys, settings and log dialogs.
#include "FrontEnd/Zari/alerts/ui/AlertsFrame.h"

#include "FrontEnd/Zari/cache/BaseCache.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QSplitter>
#include <algorithm>
#include <filesystem>

#include "FrontEnd/Zari/records/AlertTexts.h"
#include "FrontEnd/Zari/alerts/model/AlertsLook.h"
#include "FrontEnd/Zari/alerts/ui/AddEditAlertDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogRows.h"
#include "FrontEnd/Zari/alerts/ui/AlertLogView.h"
#include "FrontEnd/Zari/alerts/ui/AlertsQt.h"
#include "FrontEnd/Zari/alerts/ui/AlertsSettingsDlg.h"
#include "FrontEnd/Zari/alerts/ui/AlertsView.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"
#include "platform/core/Paths.h"
#include "platform/core/Profile.h"
#include "platform/core/ResFormat.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"

using namespace tvl::alerts;

namespace {

QString T(int id) { return QString::fromStdString(AlertText(id)); }

// In kGroups an id of 0 makes a separator. In kGroupTitles the id is not read and just the text
// counts.
struct Command {
    unsigned id;
    int textId;
    const char* text;
};
// The window's menu, three groups (0: a separator), each entry with the id of its text in the
// language tables and the English text when that table has none.
const std::vector<Command> kGroups[3] = {
    {{CAlertsFrame::ID_ADD, 62740, "&Add Alert..."}, {CAlertsFrame::ID_EDIT, 62741, "&Edit Alert..."},
     {CAlertsFrame::ID_DELETE, 62742, "&Delete Alert"}, {CAlertsFrame::ID_DELETE_ALL, 62743, "Delete A&ll Alerts"},
     {0, 0, nullptr}, {CAlertsFrame::ID_ACTIVATE_ALL, 62744, "Ac&tivate All"},
     {CAlertsFrame::ID_DEACTIVATE_ALL, 62745, "Deacti&vate All"}, {0, 0, nullptr},
     {CAlertsFrame::ID_IMPORT, 62746, "&Import..."}, {CAlertsFrame::ID_EXPORT, 62747, "E&xport..."}, {0, 0, nullptr},
     {CAlertsFrame::ID_CLEAR_LOG, 62748, "&Clear Log"}},
    {{CAlertsFrame::ID_SETTINGS, 62749, "&Settings..."}, {CAlertsFrame::ID_SHOW_MENU, 62750, "Show &Menu"}},
    {{CAlertsFrame::ID_SEND_LINKED, 62751, "Send &Symbol to Link Group"}},
};
constexpr int kActiveColumnText = 64460;
// In the order of kGroups, since CommandMenu uses one group number for both arrays.
const Command kGroupTitles[3] = {{0, 62752, "&Alerts"}, {0, 62753, "&Settings"}, {0, 62754, "&Link"}};

QString MenuText(const Command& c) {
    const std::string s = LoadResString(static_cast<unsigned>(c.textId));
    return s.empty() ? QString::fromUtf8(c.text) : QString::fromStdString(s);
}

std::vector<std::string> SpreadNames(const CBaseCache& cache) {
    std::vector<std::string> names;
    for (const auto& [name, value] : cache.m_mapSpreads)
        names.push_back(name);
    return names;
}

// Both callers run this before the alert goes to the cache, so that it is filed with its legs. If
// the definition cannot be loaded, the legs stay as they were.
void LoadLegs(CAlert& alert) {
    if (!alert.SpreadAlert)
        return;
    CSpreadInfo def;
    if (def.Load(alert.Symbol)) {
        alert.SpreadLeg1 = def.m_strLeg1;
        alert.SpreadLeg2 = def.m_strLeg2;
    }
}

} // namespace

// Builds the panes and menus but reads no alerts and no settings; StartUp does that. The services
// are moved into Shell, so the body and its callbacks must use Shell and not the parameter.
CAlertsFrame::CAlertsFrame(CBaseCache& cache, Services services) : Shell(std::move(services)), m_Cache(cache) {
    SetWindowKind(kWindowKind);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(650, 400);
    m_Font = QApplication::font();
    m_pSplit = new QSplitter(Qt::Vertical, this);
    m_pSplit->setChildrenCollapsible(false);
    m_pList = new CAlertsView(m_pSplit);
    m_pLog = new CAlertLogView(m_pSplit);
    SetCtrlId(m_pLog, 0xE901);
    // Handed over as callbacks, so each call sees the log dialogs that are open at that moment.
    m_pLog->FindDialog = [this](int id) { return FindLogDialog(id); };
    m_pLog->Dialogs = [this] { return LogDialogs(); };
    m_pSplit->setSizes({100, 200});
    setCentralWidget(m_pSplit);

    auto* status = new CTvlStatusBar(this);
    SetCtrlId(status, 0xE801);
    status->SetPanes({-1, 15});
    AttachStatusBar(status);
    setStatusBar(status);
    m_nMailPane = 1; // a double click on it opens the messenger (the window base's hook)
    // Hidden until LoadWindowSettings applies the saved choice.
    status->hide();

    BuildMenus();
    // The list's requests take the same way as the menu, so the check in OnCommand also covers
    // them: an edit request with nothing selected does nothing.
    connect(m_pList, &CAlertsView::editRequested, this, [this] { OnCommand(ID_EDIT); });
    connect(m_pList, &CAlertsView::deleteRequested, this, [this] { OnCommand(ID_DELETE); });
    connect(m_pList, &CAlertsView::menuRequested, this, &CAlertsFrame::ShowListMenu);
    connect(m_pList, &CAlertsView::activeToggled, this, [this](CAlert* alert) {
        if (CAlertLogDlg* d = FindLogDialog(alert->AlertId))
            d->ShowAlertState();
    });
    new CHeaderHandle(m_pList->horizontalHeader(), this, [this](const QPoint& at) { ShowHeaderMenu(at); });
    new CHeaderHandle(m_pLog->horizontalHeader(), this, [this](const QPoint& at) { ShowHeaderMenu(at); });
    // Key presses go to the pane that has the focus and not to the frame, so eventFilter has to
    // watch both panes.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pList, m_pLog})
        w->installEventFilter(this);
    ApplyFont();
    SetCaption(AlertText(367));
}

CAlertsFrame::~CAlertsFrame() {
    // the dialogs are children of the window and go with it; their rows with them
    m_LogDialogs.clear();
}

// These three menus stay for the life of the window. The pop-up menus build their own copies of
// the same groups.
void CAlertsFrame::BuildMenus() {
    for (int g = 0; g < 3; ++g) {
        QMenu* menu = CommandMenu(this, g);
        menu->setTitle(MenuText(kGroupTitles[g]));
        menuBar()->addMenu(menu);
    }
}

// Makes a new menu from one entry of kGroups, with each action ending in OnCommand. The menu is
// freed with its parent; a caller that pops it up by itself sets WA_DeleteOnClose, or a menu would
// pile up with each click.
QMenu* CAlertsFrame::CommandMenu(QWidget* parent, int group) {
    auto* menu = new QMenu(MenuText(kGroupTitles[group]), parent);
    for (const Command& c : kGroups[group]) {
        if (c.id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(MenuText(c));
        // The handler of aboutToShow reads the id back from here to find out whether the action is
        // enabled.
        a->setData(c.id);
        a->setProperty("ctrlId", c.id);
        if (c.id == ID_SHOW_MENU)
            a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, id = c.id] { OnCommand(id); });
    }
    // The states are worked out each time the menu opens, since the selection and the list change
    // in between. The check mark stands for the menu bar's visibility, which fits ID_SHOW_MENU,
    // the one checkable command; another would need its own test here.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            a->setEnabled(IsCommandEnabledHere(a->data().toUInt()));
            if (a->isCheckable())
                a->setChecked(menuBar()->isVisible());
        }
    });
    return menu;
}

void CAlertsFrame::ShowListMenu(const QPoint& global) {
    // the list's own menu: the alert commands, its commands to the frame
    QMenu* menu = CommandMenu(this, 0);
    menu->setProperty("ctrlId", 226);
    // popup returns at once, so the menu cannot be a local object; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(global);
}

// Offers the three command groups, the window commands, close and exit in one menu, so they stay
// within reach when the settings hide the menu bar or the title bar. The submenus are children of
// the menu and go with it.
void CAlertsFrame::ShowHeaderMenu(const QPoint& global) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setProperty("ctrlId", 2613);
    for (auto [title, group] : {std::pair{2613, 0}, std::pair{2623, 1}, std::pair{2614, 2}}) {
        QMenu* sub = CommandMenu(menu, group);
        sub->setTitle(T(title));
        menu->addMenu(sub);
        menu->addSeparator();
    }
    QMenu* window = menu->addMenu(T(2615));
    const std::pair<unsigned, int> system[] = {{SC_RESTORE, 2607}, {SC_MOVE, 2608}, {SC_SIZE, 2609},
                                               {SC_MINIMIZE, 2610}, {SC_MAXIMIZE, 2611}, {0, 0}, {SC_CLOSE, 2612}};
    for (auto [id, text] : system) {
        if (id == 0) {
            window->addSeparator();
            continue;
        }
        QAction* a = window->addAction(T(text));
        a->setProperty("ctrlId", id);
        // Set once here and not in aboutToShow, because this menu is built anew for each showing.
        a->setEnabled(IsCommandEnabledHere(id));
        // The copy id = id is needed because a lambda in C++17 may not capture a structured
        // binding by its name alone.
        connect(a, &QAction::triggered, this, [this, id = id] { OnFrameCommand(id); });
    }
    menu->addSeparator();
    QAction* close = menu->addAction(T(2616));
    close->setProperty("ctrlId", ID_CLOSE_WINDOW);
    // Goes straight to OnFrameCommand: IsCommandEnabledHere has no case for ID_CLOSE_WINDOW, so
    // OnCommand would turn it down.
    connect(close, &QAction::triggered, this, [this] { OnFrameCommand(ID_CLOSE_WINDOW); });
    menu->addSeparator();
    QAction* exit = menu->addAction(T(2617));
    exit->setProperty("ctrlId", ID_EXIT);
    connect(exit, &QAction::triggered, this, [this] { OnCommand(ID_EXIT); });
    menu->popup(global);
}

void CAlertsFrame::ApplyFont() {
    m_pList->ApplyFont(m_Font);
    m_pLog->setFont(m_Font);
    m_pLog->horizontalHeader()->setFont(m_Font);
    // The row height follows the font with 4 pixels to spare but is at least 18: a font 20 high
    // gives 24, one 12 high gives 18 and not 16.
    m_pLog->verticalHeader()->setDefaultSectionSize(std::max(QFontMetrics(m_Font).height() + 4, 18));
}

// Places the window once. The first call with a settings file sets m_bPlaced, and later calls
// leave the window where the trader has moved it. Without a file the flag stays clear, so a later
// call can still do the work.
void CAlertsFrame::PlaceFromSettings() {
    if (Shell.SettingsFile.empty() || m_bPlaced)
        return;
    m_bPlaced = true;
    AlertsFrameKeys keys;
    keys.Load(Shell.SettingsFile);
    // A rectangle without width or height, such as left 100 and right 100, is passed over and the
    // window keeps the place it has.
    if (keys.WindowPos && keys.WindowPos->Right > keys.WindowPos->Left && keys.WindowPos->Bottom > keys.WindowPos->Top)
        PlaceWindow({keys.WindowPos->Left, keys.WindowPos->Top, keys.WindowPos->Right, keys.WindowPos->Bottom}, true);
    // Changing window flags makes Qt hide a window that is already shown, so this belongs before
    // the first show.
    if (!keys.Title)
        setWindowFlag(Qt::FramelessWindowHint, true);
}

void CAlertsFrame::LoadWindowSettings() {
    if (Shell.SettingsFile.empty())
        return;
    PlaceFromSettings();
    AlertsFrameKeys keys;
    keys.Load(Shell.SettingsFile);
    menuBar()->setVisible(keys.Menu);
    statusBar()->setVisible(keys.Status);
    m_bTabStop = keys.Tabstop;
    m_bTopmost = keys.Topmost;
    m_bSnapParent = keys.SnapParent;
    m_nSnapGroup = keys.SnapGroup;
    m_nSnapSide = keys.SnapSide;
    // Takes no argument, so m_bTopmost must be set before it.
    SetTopmost();
    m_Font = keys.Font ? ToQFont(*keys.Font) : QApplication::font();
    ApplyFont();
    // The sizes are saved as width and height, and the splitter is vertical, so entry 1, the
    // height, is used. A saved 640 by 120 gives 120, and a height of 0 becomes 10 so that the pane
    // does not vanish.
    m_pSplit->setSizes({std::max(keys.AlertsSize[1], 10), std::max(keys.LogSize[1], 10)});
    m_pList->LoadSettings(Shell.SettingsFile);
    m_pLog->LoadSettings(Shell.SettingsFile);
}

// The order matters. The alerts are loaded before Populate lists them, RestoreLogDialogs looks
// them up in that list, and LoadLog runs when the log dialogs are already open and can be found.
void CAlertsFrame::StartUp() {
    m_Cache.LoadAlerts();
    LoadWindowSettings();
    Populate();
    RequestScannerNames();
    RestoreLogDialogs();
    m_pLog->LoadLog(m_Cache.m_lstTriggers);
    // Captioned by the trader like the other windows, so that each station's alerts are told apart.
    SetCaption(Shell.TraderId.empty() ? AlertText(367) : Shell.TraderId);
    // Set last, because closeEvent saves only once this is set: a window closed before it has
    // started does not write its initial state over the trader's settings.
    m_bStarted = true;
}

// Asks for the names and returns; the answer comes later through OnReply. Without a connection to
// send through, nothing happens.
void CAlertsFrame::RequestScannerNames() {
    if (!Shell.SendToQuoteServer)
        return;
    CScannerListRqstMsg rq;
    Shell.SendToQuoteServer(rq);
}

// Takes the scanner list either as a ready typed message or as a plain one that still has to be
// decoded. Other message types and a reply that fails to decode are dropped without a change. The
// message is not freed here.
void CAlertsFrame::OnReply(CBaseMsg* msg) {
    if (msg == nullptr || msg->MsgType != static_cast<int>(MsgTypes::ScannerListRplyMsg))
        return;
    auto* reply = dynamic_cast<CScannerListRplyMsg*>(msg);
    // Declared outside the if, because reply may point to it until the end of the method.
    CScannerListRplyMsg decoded;
    if (reply == nullptr) {
        decoded = CScannerListRplyMsg(msg);
        if (!decoded.TvlDecode(nullptr))
            return;
        reply = &decoded;
    }
    // Set while the add or edit dialog is open; a reply that arrives at another time just repaints
    // the list.
    if (m_pDialog != nullptr)
        m_pDialog->FillScannerNames(reply->Sym);
    m_pList->viewport()->update();
}

void CAlertsFrame::Populate() { m_pList->Populate(m_Cache.AllAlerts()); }

int CAlertsFrame::NextAlertId() const { return m_pList->NextAlertId(); }

void CAlertsFrame::RefreshAlert(const CAlert& alert) {
    m_pList->RefreshAlert(alert);
    if (CAlertLogDlg* d = FindLogDialog(alert.AlertId))
        d->ShowAlertState();
}

// The cast is unchecked, so the caller must pass a CAlert. An alert that fires once is shown as
// switched off in the list and in its log dialog, and the trigger is logged in either case.
void CAlertsFrame::OnPriceAlert(void* alert) {
    auto* a = static_cast<CAlert*>(alert);
    if (a == nullptr)
        return;
    if (a->TriggerOnce) {
        m_pList->ShowDeactivated(*a);
        if (CAlertLogDlg* d = FindLogDialog(a->AlertId))
            d->ShowAlertState();
    }
    AddLogRow(*a);
}

void CAlertsFrame::OnScannerAlert(void* alert) {
    if (auto* a = static_cast<CAlert*>(alert))
        AddLogRow(*a);
}

void CAlertsFrame::OnBlink() { UpdateMailPane(); }

// The dialog lives on the stack of AddAlerts or EditAlert, so it is not deleted here; clearing the
// pointer keeps OnReply from reaching it.
void CAlertsFrame::CloseDialogs() { m_pDialog = nullptr; }

// A trigger goes to the alert's own log dialog if one is open, otherwise to the log pane, but not
// to both. The match is by address, which holds after an edit because EditAlert writes into the
// same CAlert object.
void CAlertsFrame::AddLogRow(CAlert& alert) {
    for (CAlertLogDlg* d : LogDialogs())
        if (d->Alert() == &alert) {
            d->AddRow(CAlertLogRow(alert), false);
            return;
        }
    m_pLog->AddAlertRow(alert);
}

// A restored dialog comes with the number of its settings section, one opened by an add or edit
// with 0. The dialog gets a plain pointer to the alert, so it has to be closed before the alert
// goes.
CAlertLogDlg* CAlertsFrame::OpenLogDialog(CAlert* alert, int number, bool isNew) {
    CAlertLogDlg::Services s;
    s.SettingsFile = Shell.SettingsFile;
    s.ListFont = m_Font;
    s.NewAtBottom = [this] { return m_pLog->Look.NewAtBottom; };
    // The return type is spelt out because the lambda would otherwise return a copy of the whole
    // trigger list.
    s.Triggers = [this]() -> const std::vector<std::string>& { return m_Cache.m_lstTriggers; };
    // Looks the alert up again by id, as it may have left the list since the dialog was opened.
    s.EditAlert = [this](int id) {
        if (auto a = m_pList->FindAlertById(id))
            EditAlert(a);
    };
    auto* dlg = new CAlertLogDlg(alert, number, isNew, this, std::move(s));
    m_LogDialogs.emplace_back(dlg);
    // QPointers are already cleared when destroyed is emitted, so the entry to remove is the one
    // that is null by now.
    connect(dlg, &QObject::destroyed, this, [this] {
        m_LogDialogs.erase(std::remove_if(m_LogDialogs.begin(), m_LogDialogs.end(), [](const auto& p) { return p.isNull(); }),
                           m_LogDialogs.end());
    });
    dlg->show();
    return dlg;
}

// Leaves out dialogs that have closed but are not yet deleted. The result is a separate list, so a
// caller may delete dialogs while walking it; its pointers are good only until then.
std::vector<CAlertLogDlg*> CAlertsFrame::LogDialogs() const {
    std::vector<CAlertLogDlg*> out;
    for (const auto& d : m_LogDialogs)
        if (d && !d->Closed())
            out.push_back(d.data());
    return out;
}

CAlertLogDlg* CAlertsFrame::FindLogDialog(int alertId) const {
    for (CAlertLogDlg* d : LogDialogs())
        if (d->AlertId() == alertId)
            return d;
    return nullptr;
}

void CAlertsFrame::CloseLogDialogs() {
    // Each delete fires destroyed, whose handler erases from m_LogDialogs. The loop is not
    // disturbed, since it walks the list returned by LogDialogs.
    for (CAlertLogDlg* d : LogDialogs())
        delete d;
    m_LogDialogs.clear();
}

void CAlertsFrame::RefreshLogDialogs() {
    for (CAlertLogDlg* d : LogDialogs())
        d->ShowAlertState();
}

void CAlertsFrame::SaveLogDialogs() {
    if (Shell.SettingsFile.empty())
        return;
    int n = 0;
    for (CAlertLogDlg* d : LogDialogs()) {
        // Numbers the open dialogs from 1 without gaps, because RestoreLogDialogs reads sections 1
        // to LogDlgs. If the second of three has been closed, the other two are saved as 1 and 2
        // and LogDlgs is 2.
        d->SetSection(LogDialogSection(++n));
        d->SaveSettings();
    }
    WritePrivateProfileString(kAlertsSection, "LogDlgs", std::to_string(n).c_str(), Shell.SettingsFile.c_str());
}

void CAlertsFrame::RestoreLogDialogs() {
    if (Shell.SettingsFile.empty())
        return;
    const int count = GetPrivateProfileInt(kAlertsSection, "LogDlgs", 0, Shell.SettingsFile.c_str());
    // A section whose alert is no longer in the list is skipped, so fewer dialogs than count may
    // open.
    for (int n = 1; n <= count; ++n)
        if (auto alert = m_pList->FindAlertById(SavedLogDialogAlert(Shell.SettingsFile, n)))
            OpenLogDialog(alert.get(), n, false);
}

// With nothing selected, or with a scanner or spread alert, the link group is still notified, but
// with an empty symbol.
void CAlertsFrame::SendLinkedSymbol() {
    std::string symbol;
    if (auto a = m_pList->Selected(); a && !a->ScannerAlert && !a->SpreadAlert)
        symbol = a->Symbol;
    if (Shell.NotifyLinkGroup)
        Shell.NotifyLinkGroup(symbol);
}

void CAlertsFrame::OnHotkeyAction(int action) {
    if (action == 30)
        SendLinkedSymbol();
    else if (Shell.GlobalAction)
        Shell.GlobalAction(action);
}

void CAlertsFrame::SaveWindowPos() {
    if (Shell.SettingsFile.empty())
        return;
    // The normal place, also while maximised or minimised (the moment the base writes it); the
    // panes' sizes only while normal, where they are the trader's.
    int pos[4];
    FrameRectInto(pos);
    const std::string& f = Shell.SettingsFile;
    WritePrivateProfileString(kAlertsSection, "WindowPos", RectText({pos[0], pos[1], pos[2], pos[3]}).c_str(), f.c_str());
    if (isMinimized() || isMaximized())
        return;
    // Written as width, a space and height; LoadWindowSettings takes the second number back as the
    // pane's height.
    for (auto [key, w] : {std::pair{"AlertsSize", static_cast<QWidget*>(m_pList)}, std::pair{"LogSize", static_cast<QWidget*>(m_pLog)}})
        WritePrivateProfileString(kAlertsSection, key, (std::to_string(w->width()) + " " + std::to_string(w->height())).c_str(),
                                  f.c_str());
}

// Saves the whole state of the window, the alerts included. It must run while the window is shown:
// isVisible is false for the bars of a hidden window, and they would be stored as switched off.
void CAlertsFrame::SaveWindowSettings() {
    if (Shell.SettingsFile.empty())
        return;
    AlertsFrameKeys keys;
    keys.Title = !(windowFlags() & Qt::FramelessWindowHint);
    keys.Menu = menuBar()->isVisible();
    keys.Status = statusBar()->isVisible();
    keys.Tabstop = m_bTabStop;
    keys.Topmost = m_bTopmost;
    keys.SnapParent = m_bSnapParent;
    keys.SnapGroup = m_nSnapGroup;
    keys.SnapSide = m_nSnapSide;
    keys.Font = FromQFont(m_Font);
    keys.LogDlgs = static_cast<int>(LogDialogs().size());
    keys.Save(Shell.SettingsFile, false);
    SaveWindowPos();
    m_pList->SaveSettings(Shell.SettingsFile);
    m_Cache.SaveAlerts();
    m_pLog->SaveSettings(Shell.SettingsFile);
    SaveLogDialogs();
}

void CAlertsFrame::SaveSettings(int) { SaveWindowSettings(); }

// Closes without saving, since closeEvent skips its save once m_bSaveTemplate is false.
void CAlertsFrame::CloseWindow() {
    m_bSaveTemplate = false;
    close();
}

// The save is done here and CloseWindow then turns off the one in closeEvent, so the settings are
// written once. m_bSaving has to be cleared before the close, or closeEvent would ignore it.
void CAlertsFrame::SaveAndClose(int) {
    m_bSaving = true;
    SaveWindowSettings();
    m_bSaving = false;
    CloseWindow();
}

void CAlertsFrame::closeEvent(QCloseEvent* e) {
    // A close that arrives while the settings are being written is refused, so the window is not
    // torn down in the middle of the save.
    if (m_bSaving) {
        e->ignore();
        return;
    }
    if (m_bSaveTemplate && m_bStarted) {
        m_bSaving = true;
        SaveWindowSettings();
        m_bSaving = false;
    }
    // Comes after the save, which counts the open log dialogs: the other way round LogDlgs would
    // be stored as 0 and none would come back.
    CloseLogDialogs();
    CBaseFrame::closeEvent(e);
}

// Serves the menus and is also the gate of OnCommand. An id without a case here counts as
// disabled, so a new command needs an entry here as well as in OnCommand.
bool CAlertsFrame::IsCommandEnabledHere(unsigned id) const {
    switch (id) {
    case ID_EDIT:
    case ID_DELETE: return m_pList->Selected() != nullptr;
    case ID_DELETE_ALL:
    case ID_ACTIVATE_ALL:
    case ID_DEACTIVATE_ALL: return !m_pList->Alerts().empty();
    case ID_ADD:
    case ID_IMPORT:
    case ID_EXPORT:
    case ID_CLEAR_LOG:
    case ID_SETTINGS:
    case ID_SHOW_MENU:
    case ID_SEND_LINKED:
    case ID_EXIT: return true;
    case SC_RESTORE: return isMinimized() || isMaximized();
    case SC_MOVE:
    case SC_SIZE: return !isMinimized() && !isMaximized();
    case SC_MINIMIZE: return !isMinimized();
    case SC_MAXIMIZE: return !isMaximized();
    case SC_CLOSE: return true;
    default: return false;
    }
}

// Without a settings file the defaults in s stay as they are and SaveDefaults stays unset. A
// missing key counts as off.
void CAlertsFrame::FillDefaults(CAddEditAlertDlg::Services& s) const {
    if (Shell.SettingsFile.empty())
        return;
    const char* file = Shell.SettingsFile.c_str();
    s.DefPopup = GetPrivateProfileInt(kAlertsSection, "AlertPopup", 0, file) != 0;
    s.DefBeep = GetPrivateProfileInt(kAlertsSection, "AlertBeep", 0, file) != 0;
    s.DefSound = GetPrivateProfileInt(kAlertsSection, "AlertSound", 0, file) != 0;
    s.DefWavFile = GetPrivateProfileString(kAlertsSection, "AlertWavFile", "", file).substr(0, 255);
    // The path is captured by value, so the callback does not reach back into the frame.
    s.SaveDefaults = [file = Shell.SettingsFile](bool popup, bool beep, bool sound, const std::string& wav) {
        WritePrivateProfileString(kAlertsSection, "AlertPopup", popup ? "1" : "0", file.c_str());
        WritePrivateProfileString(kAlertsSection, "AlertBeep", beep ? "1" : "0", file.c_str());
        WritePrivateProfileString(kAlertsSection, "AlertSound", sound ? "1" : "0", file.c_str());
        WritePrivateProfileString(kAlertsSection, "AlertWavFile", wav.c_str(), file.c_str());
    };
}

// exec runs its own event loop, so scanner replies still arrive while this method waits, and
// OnReply fills the dialog through m_pDialog. The pointer is cleared right after, because dlg is a
// local object.
void CAlertsFrame::AddAlerts() {
    CAddEditAlertDlg::Services s;
    FillDefaults(s);
    s.IsSpread = [this](const std::string& name) { return m_Cache.IsSpread(name); };
    s.NextAlertId = [this] { return m_pList->TakeNextAlertId(); };
    s.AddAlert = [this](CAlert& alert) {
        LoadLegs(alert);
        std::shared_ptr<CAlert> filed = m_Cache.AlertCommand('A', std::make_shared<CAlert>(alert), true);
        if (!filed)
            return;
        // The list and the log dialog get the alert that the cache returned, not the one passed
        // in, so that they share one object with the cache.
        m_pList->AddRow(filed);
        m_pList->Sort();
        if (filed->OpenLog)
            OpenLogDialog(filed.get(), 0, true);
    };
    s.SymbolList = SpreadNames(m_Cache);
    s.SendScannerRequest = [this] { RequestScannerNames(); };
    CAddEditAlertDlg dlg(this, true, std::move(s));
    m_pDialog = &dlg;
    dlg.exec();
    m_pDialog = nullptr;
}

// The dialog works on a form made from the alert, so Cancel leaves the alert untouched. On OK the
// same object is overwritten, and pointers to it in the list and in a log dialog stay good.
void CAlertsFrame::EditAlert(const std::shared_ptr<CAlert>& alert) {
    if (!alert)
        return;
    CAddEditAlertDlg::Services s;
    FillDefaults(s);
    s.IsSpread = [this](const std::string& name) { return m_Cache.IsSpread(name); };
    s.SymbolList = SpreadNames(m_Cache);
    s.SendScannerRequest = [this] { RequestScannerNames(); };
    CAddEditAlertDlg dlg(this, false, std::move(s), FormFromAlert(*alert));
    m_pDialog = &dlg;
    const int result = dlg.exec();
    m_pDialog = nullptr;
    if (result != QDialog::Accepted)
        return;
    // out of the lists under the keys it is filed by, then filed again as edited
    m_Cache.AlertCommand('D', alert, false);
    // Read before the alert is overwritten and given to the new contents, so the edited alert
    // keeps its id and FindLogDialog still finds its dialog.
    const int id = alert->AlertId;
    *alert = MakeAlert(dlg.Form(), dlg.LastCheck(), id);
    LoadLegs(*alert);
    m_pList->Sort();
    m_Cache.AlertCommand('A', alert, false);
    CAlertLogDlg* open = FindLogDialog(id);
    // An open dialog is updated if the alert still wants one and closed if not; a missing one is
    // opened if wanted.
    if (open != nullptr && alert->OpenLog) {
        open->UpdateCaption();
        open->ShowAlertState();
    } else if (open != nullptr) {
        open->close();
    } else if (alert->OpenLog) {
        OpenLogDialog(alert.get(), 0, true);
    }
}

// Copies the current look into the dialog's values and takes the result back on OK, so Cancel
// changes nothing. The five list and four log columns are carried as flags.
void CAlertsFrame::OnSettings() {
    CAlertsSettingsDlg::Values v;
    const AlertListLook& l = m_pList->Look;
    v.Theme = l.Theme;
    v.Odd = l.Back;
    v.Even = l.BackTwo;
    v.Text = l.Text;
    v.Grid = l.Grid;
    v.GridLines = l.GridLines;
    v.LogBack = m_pLog->Look.Back;
    v.LogText = m_pLog->Look.Text;
    v.NewAtBottom = m_pLog->Look.NewAtBottom;
    v.Font = m_Font;
    v.DefaultFont = QApplication::font();
    for (int i = 0; i < 5; ++i) {
        // The switch column has no heading (its cells are the check boxes); the list of columns
        // the trader can hide still names it.
        const QString title = m_pList->horizontalHeaderItem(i)->text();
        v.ListTitles << (title.isEmpty() ? QString::fromStdString(AlertText(kActiveColumnText)) : title);
        // A hidden column is one of width 0, so the width tells whether it is shown.
        v.ListShown[static_cast<std::size_t>(i)] = m_pList->columnWidth(i) > 0;
    }
    for (int i = 0; i < 4; ++i) {
        v.LogTitles << m_pLog->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        v.LogShown[static_cast<std::size_t>(i)] = m_pLog->columnWidth(i) > 0;
    }
    CAlertsSettingsDlg dlg(this, v);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const CAlertsSettingsDlg::Values& r = dlg.Result();
    AlertListLook& list = m_pList->Look;
    list.Theme = r.Theme;
    list.Back = r.Odd;
    list.BackTwo = r.Even;
    list.Text = r.Text;
    list.Grid = r.Grid;
    list.GridLines = r.GridLines;
    AlertLogLook& log = m_pLog->Look;
    log.Back = r.LogBack;
    log.Text = r.LogText;
    // Compared before the new value is stored in the next line; afterwards the two would be equal
    // and the log would not be reloaded.
    const bool reload = log.NewAtBottom != r.NewAtBottom;
    log.NewAtBottom = r.NewAtBottom;
    m_Font = r.Font;
    ApplyFont();
    m_pList->ApplyColours();
    m_pLog->ApplyColours();
    // The present widths and order are read into the looks before the columns are rebuilt, so that
    // what the trader has dragged is kept. The flags for shown and hidden columns are then applied
    // on top.
    ReadColumnLayout(m_pList, list.Widths.data(), list.Order.data(), AlertListLook::kColumns);
    ReadColumnLayout(m_pLog, log.Widths.data(), log.Order.data(), AlertLogLook::kColumns);
    ApplyColumnFlags(list.Widths.data(), r.ListShown.data(), 5);
    ApplyColumnFlags(log.Widths.data(), r.LogShown.data(), 4);
    m_pList->CreateColumns();
    m_pLog->BuildColumns();
    // The place of new rows affects the rows already there, so the log is read again from the
    // trigger list. A change of colours or columns alone does not need this.
    if (reload) {
        for (CAlertLogDlg* d : LogDialogs())
            d->ClearRows();
        m_pLog->LoadLog(m_Cache.m_lstTriggers);
    }
}

// The common end of the menus and the list's requests. Returns false for a command that is
// disabled at the moment, so the cases below may rely on the check, for example on a selected
// alert for edit and delete.
bool CAlertsFrame::OnCommand(unsigned id) {
    if (!IsCommandEnabledHere(id))
        return false;
    switch (id) {
    case ID_ADD: AddAlerts(); break;
    case ID_EDIT: EditAlert(m_pList->Selected()); break;
    case ID_DELETE: {
        // Held by its own shared pointer, because the id and the row are still needed after the
        // cache has let go of the alert.
        auto alert = m_pList->Selected();
        m_Cache.AlertCommand('D', alert, false);
        if (CAlertLogDlg* d = FindLogDialog(alert->AlertId))
            delete d;
        m_pList->RemoveRow(alert);
        break;
    }
    case ID_DELETE_ALL:
        if (XMessageBox(this, AlertText(6547), AlertText(6548), MB_YESNO | MB_ICONQUESTION) != IDYES)
            break;
        // The rows and log dialogs go before the cache drops the alerts, as the dialogs hold plain
        // pointers to them.
        m_pList->RemoveAll();
        CloseLogDialogs();
        m_Cache.AlertCommand('X', nullptr, false);
        break;
    case ID_ACTIVATE_ALL:
    case ID_DEACTIVATE_ALL:
        m_Cache.AlertCommand(id == ID_ACTIVATE_ALL ? 'Y' : 'Z', nullptr, false);
        m_pList->Sort();
        RefreshLogDialogs();
        break;
    case ID_IMPORT:
    case ID_EXPORT: {
        const bool save = id == ID_EXPORT;
        // Turns a filter of the Windows kind into Qt's, where two semicolons part the filters:
        // "Files (*.x)|*.x||" is cut at the double bar and becomes "Files (*.x);;*.x".
        const QString filter = QString::fromStdString(AlertText(2754)).split("||").front().replace('|', ";;");
        // ChooseFile, when set, takes the place of the file dialog. A cancelled dialog gives an
        // empty path and leaves before an import has emptied the list.
        std::string path = ChooseFile ? ChooseFile(save)
                           : (save ? QFileDialog::getSaveFileName(this, QString(), QString(), filter)
                                   : QFileDialog::getOpenFileName(this, QString(), QString(), filter))
                                 .toStdString();
        if (path.empty())
            break;
        if (save) {
            // An export that looks whole but lacks an alert would lose it at the next import.
            int leftOut = 0;
            // When the export fails, leftOut picks the message: above 0 it tells how many alerts
            // are lacking, at 0 it names the path.
            if (!m_Cache.ExportAlerts(path, &leftOut))
                XMessageBox(this,
                            leftOut > 0 ? tvl::FormatResText(AlertText(kTextExportLeftOut), {std::to_string(leftOut)})
                                        : tvl::FormatResText(AlertText(4749), {path}),
                            AlertText(6548), MB_OK | MB_ICONWARNING);
        } else {
            // The list and the log dialogs let go of the old alerts before the import can replace
            // them. Populate runs whether or not it succeeds, so after a failure the alerts the
            // cache still has are listed again.
            m_pList->RemoveAll();
            CloseLogDialogs();
            const bool imported = m_Cache.ImportAlertsCommand(path);
            Populate();
            // The list looks as it did: without a word the trader would take the file as imported.
            if (!imported)
                XMessageBox(this, tvl::FormatResText(AlertText(kTextNothingImported), {path}), AlertText(6548),
                            MB_OK | MB_ICONWARNING);
        }
        break;
    }
    case ID_CLEAR_LOG: {
        if (XMessageBox(this, AlertText(6549), AlertText(6550), MB_YESNO | MB_ICONQUESTION) != IDYES)
            break;
        std::error_code ec;
        // The list in memory, the file and the pane are cleared together. LoadLog fills the pane
        // from m_lstTriggers, so triggers left there would be back after the next reload.
        m_Cache.m_lstTriggers.clear();
        // The form with an error code does not throw if the file cannot be removed.
        std::filesystem::remove(tvl::MapPath(".\\$TvlTrigger.dat"), ec);
        m_pLog->Clear();
        break;
    }
    case ID_SETTINGS: OnSettings(); break;
    case ID_SHOW_MENU: menuBar()->setVisible(!menuBar()->isVisible()); break;
    case ID_SEND_LINKED: SendLinkedSymbol(); break;
    case ID_EXIT:
        if (Shell.MainCommand)
            Shell.MainCommand(ID_EXIT);
        break;
    // The ids that pass the check and have no case above are the window commands, such as SC_MOVE.
    default: return OnFrameCommand(id);
    }
    return true;
}

// Ctrl with Tab or Right goes to the next window, Ctrl with Left or with Shift and Tab to the
// previous one. Qt reports Shift and Tab as Key_Backtab, so that key counts as a step back by
// itself.
bool CAlertsFrame::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_pList || watched == m_pLog) && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() & Qt::ControlModifier) {
            const bool shift = k->modifiers() & Qt::ShiftModifier;
            int step = 0;
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
                step = shift || k->key() == Qt::Key_Backtab ? -1 : 1;
            else if (k->key() == Qt::Key_Left)
                step = -1;
            else if (k->key() == Qt::Key_Right)
                step = 1;
            if (step != 0) {
                if (Shell.ActivateNextWindow)
                    Shell.ActivateNextWindow(step < 0);
                // The key is used up even if no handler is set, so the table does not also move
                // its current cell.
                return true;
            }
        }
    }
    return CBaseFrame::eventFilter(watched, event);
}
