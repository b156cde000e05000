// The main window's menus, toolbars and layouts bar, built from the command table and the language
// library's texts, the command-state pass, and the handlers of the commands.
#include "FrontEnd/Zari/shell/MainFrame.h"

#include "FrontEnd/Zari/shell/AboutDlg.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "FrontEnd/Zari/shell/ResFormat.h"
#include "FrontEnd/Zari/login/PasswordDlg.h"
#include "FrontEnd/Zari/shell/SettingsCommand.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/mainframe/SecretDigest.h"
#include "platform/ui/MessageBox.h"
#include "FrontEnd/Zari/shell/mainframe/MainCommands.h"
#include "FrontEnd/Zari/shell/mainframe/MainMenus.h"
#include "FrontEnd/Zari/shell/windows/LayoutFileDialog.h"
#include "FrontEnd/Zari/shell/windows/LayoutsBar.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "msg/control/GeneralMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/Timers.h"
#include "utility/crash/CrashDump.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QMenu>
#include <QProxyStyle>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <ctime>
#include <filesystem>
#include <fstream>

using namespace tvl::shell;

namespace {

constexpr unsigned kIdsConvertPassword = 3362, kIdsSecondToolbar = 3330, kIdsBasketProgram = 3341, kIdsLogOff = 6641;
constexpr unsigned kIdsReportWritten = 62670, kIdsReportNotWritten = 62671;
constexpr int kLayoutsBarId = 501, kSecondToolbarId = 101, kMainToolbarId = 0xE800;
constexpr int kDdeProgram = 119, kStripCell = 24;
constexpr int kCloseAllWaitMs = 500;

QString Text(unsigned id) { return QString::fromStdString(LoadResString(id)); }

// Waits without freezing: the window keeps painting and taking input meanwhile.
void WaitResponsive(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

QAction* CMainFrame::MakeAction(unsigned id, unsigned textId, bool checkable)
{
    auto it = m_Actions.find(id);
    if (it != m_Actions.end())
        return it->second;
    QAction* a = new QAction(Text(textId), this);
    a->setProperty("ctrlId", id);
    a->setCheckable(checkable);
    connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
    m_Actions[id] = a;
    return a;
}

QAction* CMainFrame::CommandAction(unsigned id) const
{
    auto it = m_Actions.find(id);
    return it == m_Actions.end() ? nullptr : it->second;
}

namespace {

// A menu taller than the screen scrolls (arrows at its ends, the arrow keys and the wheel) instead
// of running off it, whatever the style or the skin's style sheet.
class CScrollingMenuStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == QStyle::SH_Menu_Scrollable)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

void MakeScrolling(QMenu* menu)
{
    auto* style = new CScrollingMenuStyle;
    style->setParent(menu);
    menu->setStyle(style);
    for (QMenu* sub : menu->findChildren<QMenu*>())
        sub->setStyle(style);
}

} // namespace

void CMainFrame::AddMenuItems(QMenu* menu, const std::vector<MenuItem>& items)
{
    for (const MenuItem& m : items) {
        if (m.Command == 0 && m.TextId == 0)
            menu->addSeparator();
        else if (m.Command == 0) {
            QMenu* sub = menu->addMenu(Text(m.TextId));
            // A submenu's enabling and checks are worked out as it opens, as the bar's menus are:
            // a program started or ended since (the spreadsheet link) shows as it stands now.
            connect(sub, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
            AddMenuItems(sub, m.Items);
        }
        else {
            QAction* a = MakeAction(m.Command, m.TextId, m.Checkable);
            // The about item names the program: "About %s" with the title, as a dialog item.
            a->setText(m.Command == ID_APP_ABOUT
                           ? QString::fromStdString(FormatResText(LoadResString(m.TextId), {m_Global.m_strAppTitle}) + "...")
                           : Text(m.TextId));
            menu->addAction(a);
        }
    }
}

void CMainFrame::BuildMenus()
{
    // The bar keeps its old menus as children after clear(): they go too (later, as one may be open).
    for (QMenu* old : menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        old->deleteLater();
    menuBar()->clear();
    const std::vector<MenuItem>& bar = MainMenuBar();
    for (int i = 0; i < static_cast<int>(bar.size()); ++i) {
        // The admin menu only for a run started with the admin switch.
        if (i == kAdminMenuPosition && !m_Global.m_CmdInfo.m_bAdmin)
            continue;
        QMenu* menu = menuBar()->addMenu(Text(bar[i].TextId));
        menu->setProperty("menuPosition", i);
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
        // Once a trader's permissions are known the windows menu shows only what he may open.
        if (i == kWindowsMenuPosition && !m_strPermissionsTrader.empty())
            AddMenuItems(menu, WindowMenu(StationRights(), false));
        else
            AddMenuItems(menu, bar[i].Items);
        if (i == kWindowsMenuPosition)
            MakeScrolling(menu);
    }
}

void CMainFrame::BuildToolbars()
{
    const QPixmap strip(QStringLiteral(":/images/683.png"));
    auto fill = [&](QToolBar* bar) {
        bar->clear();
        const std::vector<ToolButton> buttons =
            m_strPermissionsTrader.empty() ? ShownToolbarButtons() : PermittedToolbarButtons(StationRights());
        for (const ToolButton& b : buttons) {
            if (b.Command == 0) {
                bar->addSeparator();
                continue;
            }
            QAction* a = MakeAction(b.Command, b.Command, false);
            if (a->icon().isNull() && !strip.isNull())
                a->setIcon(QIcon(strip.copy(b.Image * kStripCell, 0, kStripCell, kStripCell)));
            bar->addAction(a);
        }
    };
    if (!m_pMainToolBar) {
        m_pMainToolBar = new QToolBar(this);
        m_pMainToolBar->setProperty("ctrlId", kMainToolbarId);
        m_pMainToolBar->setIconSize(QSize(kStripCell, kStripCell));
        m_pMainToolBar->setMovable(false);
        addToolBar(Qt::TopToolBarArea, m_pMainToolBar);

        // The second toolbar only floats: a tool window of its own, hidden until asked for.
        m_pSecondToolBar = new QToolBar(Text(kIdsSecondToolbar), this);
        m_pSecondToolBar->setProperty("ctrlId", kSecondToolbarId);
        m_pSecondToolBar->setIconSize(QSize(kStripCell, kStripCell));
        m_pSecondToolBar->setWindowFlags(Qt::Tool);
        m_pSecondToolBar->setWindowTitle(Text(kIdsSecondToolbar));
        m_pSecondToolBar->hide();

        addToolBarBreak();
        m_pLayoutsHost = new QToolBar(this);
        m_pLayoutsHost->setMovable(false);
        m_pLayoutsBar = new tvl::windows::CLayoutsBar(this);
        m_pLayoutsBar->setProperty("ctrlId", kLayoutsBarId);
        m_pLayoutsHost->addWidget(m_pLayoutsBar);
        addToolBar(Qt::TopToolBarArea, m_pLayoutsHost);
        connect(m_pLayoutsBar, &tvl::windows::CLayoutsBar::layoutCommand, this,
                [this](int, const QString& path) {
                    m_Global.Windows().Layouts().LoadLayout(path.toStdString());
                    m_Global.m_Settings.CurrentLayoutFile = m_Global.Windows().Layouts().CurrentLayout();
                });
    }
    fill(m_pMainToolBar);
    fill(m_pSecondToolBar);
}

void CMainFrame::ApplyMenuPermissions()
{
    m_strPermissionsTrader = m_Global.m_strTraderId;
    BuildMenus();
    BuildToolbars();
    UpdateCommandStates();
}

CommandState CMainFrame::CurrentCommandState() const
{
    CommandState s;
    s.SessionState = m_nSessionState;
    s.LayoutBusy = m_bLayoutBusy || m_Global.Windows().Layouts().IsChanging();
    s.SessionReady = m_bSessionReady;
    const std::uint32_t* f = m_Global.m_StationCfg.Features;
    s.TradeMaintFeature = (f[0] & 0x40000u) != 0;
    s.DdeFeature = (f[0] & 0x4u) != 0;
    if (m_pLayoutsBar) {
        s.LayoutButtons = m_pLayoutsBar->FirstEmptySlot() < 0 ? 12 : m_pLayoutsBar->FirstEmptySlot();
        s.LeadingLayouts = s.LayoutButtons;
        s.LayoutSelected = m_pLayoutsBar->SelectedButton() != nullptr;
    }
    const CGlobal& g = m_Global;
    s.Allowed = [&g](Permission p) {
        switch (p) {
        case Permission::None: return true;
        case Permission::LevelOne: return g.IsLevelOneAllowed();
        case Permission::LevelTwo: return g.IsLevelTwoAllowed();
        case Permission::StockWatch: return g.IsStockWatchAllowed();
        case Permission::Tas: return g.IsTasAllowed();
        case Permission::Chart: return g.IsChartAllowed();
        case Permission::Mdx: return g.IsMdxAllowed();
        case Permission::MiniOe: return g.IsMiniOeAllowed();
        case Permission::Basket: return g.IsBasketAllowed() && g.GetLiteMode() != 'L';
        case Permission::Futures: return g.IsFuturesEnabled();
        case Permission::Desk: return g.IsDeskAllowed();
        case Permission::AlgoHotkeys: return g.IsAlgoHotkeysEnabled();
        case Permission::Options: return g.IsOptionsEnabled();
        case Permission::StockChart: return g.IsStockChartAllowed();
        case Permission::ImbMon: return g.IsImbMonAllowed();
        case Permission::Locate: return (g.m_StationCfg.Features[1] & 0x80000u) != 0;
        case Permission::Bob: return (g.m_StationCfg.RegionFlags & 0x8u) != 0;
        // The list is offered only with its start switch, as its settings pages and actions are.
        case Permission::PreparedOrders: return g.m_CmdInfo.m_bListOE;
        }
        return false;
    };
    return s;
}

void CMainFrame::OnStationConfigLoaded()
{
    // The first login's menus are fitted by its follow-up; only a later, different trader's
    // configuration rebuilds them, now that his permission words are in.
    if (!m_strPermissionsTrader.empty() && !m_Global.m_strTraderId.empty() &&
        m_Global.m_strTraderId != m_strPermissionsTrader)
        ApplyMenuPermissions();
}

void CMainFrame::UpdateCommandStates()
{
    const CommandState s = CurrentCommandState();
    for (auto& [id, action] : m_Actions) {
        action->setEnabled(IsMainCommandEnabled(id, s));
        if (id == 33346)
            action->setChecked(m_bCheckMark);
        else if (id == 33444)
            action->setChecked(m_pLayoutsHost && m_pLayoutsHost->isVisible());
        else if (id == 32829) {
            action->setCheckable(true);
            action->setChecked(m_Global.Peers().IsDdeRunning());
        }
    }
    UpdateStatusPanes();
}

void CMainFrame::OpenLinked(unsigned id)
{
    const MainCommand* c = FindMainCommand(id);
    const auto& frames = m_Global.Frames();
    const std::string sym =
        LinkedSymbol(c ? c->Link : LinkUse::None, frames.m_bLinkingMode, frames.m_strLinkText1, frames.m_strLinkText2);
    auto& o = m_Global.Windows().Opener();
    switch (id) {
    case 32775: o.OpenLevelOne(false, sym, "", 0, 0, "", 0, 0, 0, 0, false, "", "", nullptr, 0, 1, "", false); break;
    case 32797: o.OpenLevelTwo(false, sym, "", nullptr, 0, "", "", ""); break;
    case 32808: o.OpenTas(false, sym); break;
    case 32845: o.OpenMiniOe(sym, ""); break;
    case 32931: o.OpenDome(sym, "", "", 0); break;
    case 33167: o.OpenOptionsChain(sym); break;
    case 33169: o.OpenOptionsOe(false, sym, "", 0, 0.0, 0, "", 0, nullptr, 0, "", "", "", ""); break;
    case 33394: o.OpenStockChart(false, sym); break;
    default: break;
    }
}

bool CMainFrame::RunCommand(unsigned id)
{
    auto& o = m_Global.Windows().Opener();
    auto& layouts = m_Global.Windows().Layouts();
    switch (id) {
    case 32775: case 32797: case 32808: case 32845: case 32931: case 33167: case 33169: case 33394:
        OpenLinked(id);
        return true;
    case 32771:
        if (m_Global.m_pSession)
            m_Global.m_pSession->StartLoginProcess();
        return true;
    case 32779: o.OpenSingleMonitor("SingleMonitor-0", "", 0, 0); return true;
    case 32781: o.OpenStockWatch(false); return true;
    case 32782: o.OpenMail(false); return true;
    case 32784: o.OpenPositionSummary(nullptr, 0, nullptr); return true;
    case 32786: o.OpenActLog(false); return true;
    case 32812: o.OpenClock(false); return true;
    case 32835:
        if (m_Global.m_pAutomation)
            m_Global.m_pAutomation->ShowInfoDialog(m_Global.Frames(), this);
        return true;
    case 32836: o.OpenNews(""); return true;
    case 32839: o.OpenMdx(""); return true;
    case 32842: o.OpenAlerts(false); return true;
    case 32844: o.OpenFunData(); return true;
    case 32854: o.OpenTopTen(); return true;
    case 32857: o.OpenAcctValues(""); return true;
    case 32859: o.OpenTradeSum(); return true;
    case 32941: o.OpenDesk(false); return true;
    case 33103: {
        // No position of its own: the list opens where the program places a new window, and comes
        // forward (over the desk, say); when none could be made, an open list comes forward. A list
        // that could not be made has said so itself.
        constexpr int kPreparedOrdersKind = 136;
        auto* w = static_cast<IShellFrame*>(o.OpenLoe("", 0, -1, -1));
        if (!w)
            for (IShellFrame* f : m_Global.m_FrameList)
                if (m_Global.IsOpenFrame(f) && f->GetWindowKind() == kPreparedOrdersKind)
                    w = f;
        if (w) {
            if (w->isMinimized())
                w->showNormal();
            w->raise();
            w->activateWindow();
        }
        return true;
    }
    case 63215: o.OpenAoe(); return true;
    case 33109: o.OpenAlgo(false, nullptr); return true;
    case 33135: o.OpenTradeMaint(0, "", 0); return true;
    case 33141: o.OpenCardedTe(); return true;
    case 33222: o.OpenNotifLog(false); return true;
    case 33239: o.OpenBasket("", nullptr); return true;
    case 33259: o.OpenOptionsRisk(""); return true;
    case 33329: o.OpenLocate("", ""); return true;
    case 33359: o.OpenBOB(); return true;
    case 33369: o.OpenRssFeed(); return true;
    case 33395: o.OpenSeekingAlpha(); return true;
    case 33471: o.OpenImbMon(); return true;
    case 33475: o.OpenScanner(false); return true;
    case 32826: {
        const std::string f = tvl::windows::ChooseLayoutFile(this, tvl::windows::LayoutFileUse::Open);
        if (!f.empty()) {
            layouts.LoadLayout(f);
            m_Global.m_Settings.CurrentLayoutFile = layouts.CurrentLayout();
        }
        return true;
    }
    case 32827:
        if (!m_Global.m_Settings.CurrentLayoutFile.empty()) {
            layouts.BeginLayoutChange(m_Global.m_Settings.CurrentLayoutFile);
            return true;
        }
        [[fallthrough]];
    case 32828: {
        const std::string f = tvl::windows::ChooseLayoutFile(this, tvl::windows::LayoutFileUse::Save);
        if (!f.empty()) {
            layouts.BeginLayoutChange(f);
            m_Global.m_Settings.CurrentLayoutFile = layouts.CurrentLayout();
        }
        return true;
    }
    case 32830: {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        CGeneralMsg noSave;
        noSave.Action = 1;
        noSave.Value = "NoSave";
        int told = 0;
        for (auto& c : m_Global.ClientSockets())
            if (c->ProcessType != kDdeProgram && c->Send(noSave))
                ++told;
        const std::vector<IShellFrame*> frames = m_Global.m_FrameList;
        for (IShellFrame* f : frames)
            if (m_Global.IsOpenFrame(f))
                f->CloseWindow();
        if (told > 0)
            WaitResponsive(kCloseAllWaitMs);
        QApplication::restoreOverrideCursor();
        return true;
    }
    case 32832:
    case 32833: {
        const QString dir = QFileDialog::getExistingDirectory(this, QString(), QString(),
                                                              QFileDialog::DontUseNativeDialog);
        if (dir.isEmpty())
            return true;
        // With the wait cursor, and the result in a message box (3184 to 3187).
        if (id == 32832)
            m_Global.Windows().BackupSettings(dir.toStdString());
        else
            m_Global.Windows().RestoreSettings(dir.toStdString());
        return true;
    }
    case 32876:
        // The add-on starts as the other local programs do: found beside this program, by its
        // argument vector, with its one-time token; nothing of the name reaches a shell.
        if (m_Global.GetLiteMode() != 'L' && m_Global.IsBasketAllowed())
            m_Global.Peers().StartApp(AppStart{LoadResString(kIdsBasketProgram), {}, {}});
        return true;
    case 33281:
        if (CDataSocket* order = m_Global.GetOrderSocket())
            order->AsyncSelect(0x23);
        return true;
    case 33313: {
        // The trader is told where the report went, to hand it on, or that it could not be written.
        const std::string name = WriteDiagnosticReport();
        if (name.empty())
            XMessageBox(this, LoadResString(kIdsReportNotWritten), m_Global.m_strAppTitle, MB_OK | MB_ICONWARNING);
        else
            XMessageBox(this, tvl::FormatResText(LoadResString(kIdsReportWritten), {tvl::MapPathAbsolute(".\\" + name)}),
                        m_Global.m_strAppTitle, MB_OK | MB_ICONINFORMATION);
        return true;
    }
    case 32807: RunGlobalSettings(m_Global, *this); return true;
    case 33237: {
        // The password is kept only as a digest in the settings; the entry is compared with it.
        CPasswordDlg dlg(this);
        if (m_Global.Frames().DoModal(&dlg, 0, true) != IDOK)
            return true;
        const std::string digest =
            StoredSecretDigest(".\\$TvlGlobal.ini", "EventLogConvertKey", LoadResString(kIdsConvertPassword));
        if (!CheckSecretDigest(digest, dlg.Text()))
            return true;
        const QString f = QFileDialog::getOpenFileName(this, QString(), QString(), QString(), nullptr,
                                                       QFileDialog::DontUseNativeDialog);
        if (f.isEmpty())
            return true;
        // Under the wait cursor; the result is reported as every conversion is, with its caption.
        m_Global.Windows().ConvertEventLog(f.toStdString());
        return true;
    }
    case 33346: m_bCheckMark = !m_bCheckMark; return true;
    case 32853:
        // Every window hears that the main window's linked symbol was cleared.
        m_Global.Frames().NotifyLinkGroup(nullptr, this, std::string());
        return true;
    case 33360:
        if (m_Global.m_pSession)
            m_Global.m_pSession->LogOff(LoadResString(kIdsLogOff));
        // The login watchdog would find no order connection and log in again: a trader who logged
        // off stays off until Login, which the main window keeps within reach behind the progress.
        KillTimer(this, kTimerLogin);
        setEnabled(true);
        return true;
    case 33444:
        if (m_pLayoutsHost) {
            m_pLayoutsHost->setVisible(!m_pLayoutsHost->isVisible());
            // From the list the bar holds: what was added, removed or ordered since the last save
            // of the main window's settings stays.
            m_pLayoutsBar->BuildButtons();
        }
        return true;
    case 44002: case 44003: case 44004: case 44005:
        return m_pLayoutsBar && m_pLayoutsBar->OnCommand(static_cast<int>(id));
    case ID_APP_EXIT: close(); return true;
    case ID_APP_ABOUT: ShowAboutBox(m_Global.Frames(), this, m_Global.m_strAppTitle); return true;
    default: break;
    }
    if (id >= kFirstLayoutButton && id <= kLastLayoutButton)
        return m_pLayoutsBar && m_pLayoutsBar->OnCommand(static_cast<int>(id));
    return RunToolCommand(id);
}

void CMainFrame::OnCommand(unsigned id)
{
    // A disabled command does nothing, whichever way it arrives (menu, button or posted message).
    if (id != ID_APP_EXIT && !IsMainCommandEnabled(id, CurrentCommandState()))
        return;
    RunCommand(id);
    UpdateCommandStates();
}

WindowMenuRights CMainFrame::StationRights() const
{
    WindowMenuRights r;
    r.QuoteServerSwitch = m_Global.m_CmdInfo.m_bExcelQS;
    r.Desk = m_Global.IsDeskAllowed();
    r.AlgoHotkeys = m_Global.IsAlgoHotkeysEnabled();
    r.Locate = (m_Global.m_StationCfg.Features[1] & 0x80000u) != 0;
    r.Options = m_Global.IsOptionsEnabled();
    r.Futures = m_Global.IsFuturesEnabled();
    r.Book = (m_Global.m_StationCfg.RegionFlags & 0x8u) != 0;
    return r;
}

std::unique_ptr<QMenu> CMainFrame::BuildWindowsMenu(QWidget* owner)
{
    auto menu = std::make_unique<QMenu>(owner ? owner : this);
    AddMenuItems(menu.get(), WindowMenu(StationRights()));
    MakeScrolling(menu.get());
    return menu;
}

void CMainFrame::ShowWindowsMenu(QWidget* owner)
{
    // Shown without a loop of its own, as a hotkey or a satellite's message asks for it from the
    // middle of their handling; the menu deletes itself when it closes.
    QMenu* menu = BuildWindowsMenu(owner).release();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    UpdateCommandStates();
    menu->popup(QCursor::pos());
}

void CMainFrame::ShowSecondToolbar(bool show)
{
    if (!m_pSecondToolBar)
        return;
    if (!show) {
        m_pSecondToolBar->hide();
        return;
    }
    m_pSecondToolBar->move(QCursor::pos());
    m_pSecondToolBar->show();
    raise();
    activateWindow();
}

std::string CMainFrame::WriteDiagnosticReport()
{
    const std::string program = tvl::utility::CrashDumpProgramName(QCoreApplication::applicationFilePath().toStdString());
    const std::string name = Format("%s_report_%ld.txt", program.empty() ? "Zari" : program.c_str(),
                                    static_cast<long>(std::time(nullptr)));
    std::ofstream out(tvl::MapPath(".\\" + name));
    if (!out)
        return std::string();
    // What the program is doing, never a secret: no password, no session key.
    out << "Program: " << m_Global.m_strAppTitle << "\n";
    out << "Trader: " << m_Global.m_strTraderId << "\n";
    out << "Session state: " << m_nSessionState << " ready " << m_bSessionReady << "\n";
    out << "Open windows: " << m_Global.m_FrameList.size() << "\n";
    out << "Satellites: " << m_Global.ClientSockets().size() << "\n";
    int n = 0;
    for (auto& q : m_Global.QuoteSockets())
        out << "Quote connection " << ++n << ": " << GetSocketStateString(q->GetState()) << "\n";
    out << "Queued messages: " << m_Global.RecvQueue().Count() << "\n";
    return name;
}
