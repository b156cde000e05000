// The application-wide object: ownership of the connections, the received-message queue, the log
// and the exit work that saves the open windows.
#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/AutomationHost.h"

#include "FrontEnd/Zari/shell/DrawingResources.h"
#include "FrontEnd/Zari/shell/ExitRules.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/frames/ReportPopups.h"
#include "FrontEnd/Zari/shell/SocketData.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "FrontEnd/Zari/frames/FrameList.h"
#include "FrontEnd/Zari/shell/hosts/HostedParts.h"
#include "FrontEnd/Zari/shell/hosts/HotKeyHost.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/orders/OrderMsg.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/windows/ShellWindows.h"
#include "FrontEnd/Zari/login/LoginProgressDlg.h"
#include "gui/controls/KeyUtil.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/shell/ResFormat.h"
#include "msg/control/GeneralMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "platform/core/Clock.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ResourceText.h"
#include "platform/ui/Timers.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace {
CGlobal* g_pGlobal = nullptr;
constexpr unsigned kIdsLogFileName = 3331;
} // namespace

CGlobal* GetGlobal() { return g_pGlobal; }

namespace {
// The frame list's view of the global object: its window lists, its satellites and caption modes.
class CGlobalFrameHost final : public tvl::frames::IFrameHost {
public:
    explicit CGlobalFrameHost(CGlobal& global) : m_Global(global) {}
    std::vector<CBaseFrame*>& OpenFrames() override { return m_Global.m_FrameList; }
    std::vector<CBaseFrame*>& FastTickFrames() override { return m_Global.m_FastTickList; }
    std::vector<CBaseFrame*>& SlowTickFrames() override { return m_Global.m_SlowTickList; }
    bool WindowsHeldDisabled() const override { return m_Global.LoginProgress() != nullptr; }
    CBaseFrame* MainFrame() override { return m_Global.m_pMainWnd; }
    std::vector<tvl::frames::SatelliteInfo> Satellites() override
    {
        std::vector<tvl::frames::SatelliteInfo> out;
        for (const auto& s : m_Global.ClientSockets())
            if (s) {
                const CSocketData* data = SocketDataOf(*s);
                out.push_back({s.get(), s->ProcessType, data ? data->LinkGroup : 0, data && data->TabStop,
                               static_cast<std::uint32_t>(s->ThreadId)});
            }
        return out;
    }
    void SendToClient(void* connection, int code, const std::string& text) override
    {
        for (const auto& s : m_Global.ClientSockets())
            if (s.get() == connection && s->State == SocketStates::Ok) {
                CGeneralMsg msg;
                msg.Action = code;
                msg.Value = text;
                s->Send(msg);
            }
    }
    void NotifyClients(int code, const std::string& text, void* except) override
    {
        for (const auto& s : m_Global.ClientSockets())
            if (s.get() != except)
                SendToClient(s.get(), code, text);
    }
    void RemoveWindowSubscriptions(CBaseFrame* frame) override
    {
        if (frame)
            m_Global.RegTable().RemoveWindow(frame);
    }
    void RemoveWindowFromSpreads(CBaseFrame* frame) override { m_Global.Requests().RemoveWindowFromSpreads(frame); }
    void RegisterMainWindowQuotes(const std::string& key) override
    {
        if (CBaseFrame* main = m_Global.m_pMainWnd)
            m_Global.RegTable().Register(key, MsgTypes::QuoteMsg, main);
    }
    // A symbol passed in a link group and a text dropped on a window reach the automation events.
    void PostLinkGroupEvent(int group, const std::string& symbol, const std::string& text2) override
    {
        if (m_Global.m_pAutomation)
            m_Global.m_pAutomation->QueueLinkedSymbol(group, symbol, text2);
    }
    void PostSymbolEvent(int value, const std::string& text1, const std::string& text2) override
    {
        if (m_Global.m_pAutomation)
            m_Global.m_pAutomation->QueueGeneralText(value, text1, text2);
    }
    // [OES-Misc] DisableSimLinking: order windows of a link group do not pass symbols to each other.
    bool DisableSimLinking() override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->DisableSimLinking;
    }
    // [General] BringToFront: activating one window brings every window forward.
    bool BringToFront() override
    {
        const CGlobalSettings* g = m_Global.GlobalSettings();
        return g && g->BringToFront;
    }
    // An activation from another program brings the windows forward only once the saved windows
    // have been reopened, so the reopening itself does not shuffle them.
    bool StartupRestored() override { return m_Global.m_bStartupRestoreDone; }
    // The connection's title label (the "Label:" switch) heads every window's caption, so the
    // windows of two connections are told apart.
    std::string TraderName() override { return m_Global.m_Settings.TitleLabel; }
    bool TestCaptionMode() override { return m_Global.m_bTestCaption; }
    bool DemoCaptionMode() override { return m_Global.m_bDemoCaption; }
    // The kinds' display names; the main window's caption names the program and its layout itself.
    std::string WindowKindName(int kind) override
    {
        constexpr int kMainWindowKind = 130;
        if (kind == kMainWindowKind || kind <= 0)
            return {};
        // A kind without a name of its own would show the text of an unknown kind: none then.
        const std::string name = m_Global.WindowTypeName(kind);
        return name == m_Global.WindowTypeName(0) ? std::string() : name;
    }
    int GetFreeLinkGroup() override { return m_Global.m_pMainWnd ? m_Global.m_pMainWnd->GetFreeLinkGroup() : 1; }
    void SetServerClockOffset(std::int64_t seconds) override { m_Global.SetServerClockOffset(seconds); }
    void SetTimeConversionHours(const std::string& hoursText) override { m_Global.OnServerTimeOffsetCode(hoursText); }
    void StopMainBlink() override
    {
        if (m_Global.m_pMainWnd)
            m_Global.m_pMainWnd->StopBlink();
    }
    // The futures lists are in (or late): the wait's timer goes and the positions are asked for.
    void StopFuturesTimer() override
    {
        if (m_Global.m_pMainWnd)
            KillTimer(m_Global.m_pMainWnd, tvl::shell::kTimerFuturesWait);
    }
    void RequestPositions(bool) override
    {
        if (m_Global.m_pCache)
            m_Global.m_pCache->RequestPositions();
    }
    bool TradeListComplete(char cls) override
    {
        CBaseCache* cache = m_Global.ClientCache();
        const CBaseCache::ListState* state = cache ? cache->TradeListState(cls) : nullptr;
        return state != nullptr && state->Complete;
    }
    bool SendToOrderServer(CBaseMsg& msg) override
    {
        CDataSocket* socket = m_Global.GetOrderSocket();
        if (socket == nullptr)
            return false;
        socket->SetSourceInfo(msg);
        return m_Global.SendToServer(msg);
    }

private:
    CGlobal& m_Global;
};
} // namespace

CGlobal::CGlobal()
    : CGlobalCore(static_cast<tvl::shell::IGlobalHost&>(*this)),
      m_pFrameHost(std::make_unique<CGlobalFrameHost>(*this)),
      m_pFrameList(std::make_unique<tvl::frames::CFrameList>(*m_pFrameHost)),
      m_pWindows(std::make_unique<tvl::windows::CShellWindows>(*m_pFrameList, this)),
      m_pPeers(std::make_unique<tvl::shell::CLocalPeers>(*this)),
      m_pHotKeys(std::make_unique<tvl::shell::hosts::CHotKeyHost>())
{
    ConnectWindowHooks();
    m_StartTime = tvl::CurrentClock().WallTime();
    m_nShutdownMsg = RegisterWindowMessage("TvlAppShutdown");
    if (!g_pGlobal)
        g_pGlobal = this;
    m_RegTable.SetSatelliteRegistry(&m_OldReg);
    m_OldReg.SetWindowTable(&m_RegTable);
    m_pRequests = std::make_unique<tvl::shell::CWindowRequests>(*this);
    m_RegTable.SetUpstream(m_pRequests.get());
    m_OldReg.SetUpstream(m_pRequests.get());
}

CGlobal::~CGlobal()
{
    ReleaseHostedParts();
    m_Log.Close();
    CloseLoginProgress();
    m_RegTable.SetUpstream(nullptr);
    m_OldReg.SetUpstream(nullptr);
    m_pPeers.reset();
    CloseQuoteConnections();
    m_ClientSockets.clear();
    m_pSocket.reset();
    if (g_pGlobal == this)
        g_pGlobal = nullptr;
}

void CGlobal::OpenLogFile()
{
    m_Log.Open(LoadResString(kIdsLogFileName), m_strCommandLine, m_CmdInfo.m_bKelvarn);
}

void CGlobal::RegisterDataSocket(CDataSocket* socket)
{
    if (!socket)
        return;
    const void* key = socket;
    m_LiveDataSockets.insert(key);
    QObject::connect(socket, &QObject::destroyed, &m_SocketWatch, [this, key] { m_LiveDataSockets.erase(key); });
}

void CGlobal::SetOrderSocket(std::unique_ptr<CDataSocket> socket)
{
    RegisterDataSocket(socket.get());
    m_pSocket = std::move(socket);
}

std::unique_ptr<CDataSocket> CGlobal::TakeOrderSocket() { return std::move(m_pSocket); }

void CGlobal::AddClientSocket(std::unique_ptr<CDataSocket> socket)
{
    RegisterDataSocket(socket.get());
    m_ClientSockets.push_back(std::move(socket));
}

bool CGlobal::IsQuoteSocket(const void* connection) const
{
    return std::any_of(m_QuoteSockets.begin(), m_QuoteSockets.end(),
                       [connection](const auto& s) { return s.get() == connection; });
}

void CGlobal::CloseQuoteConnections()
{
    // Each connection stops and joins its worker; only then is nothing left to queue. Every worker
    // is told first, so they end together rather than one after another.
    for (const auto& q : m_QuoteSockets)
        q->RequestStop();
    m_SymbolServers.clear();
    m_QuoteSockets.clear();
    m_RecvQueue.Clear();
}

bool CGlobal::IsQueueSocket(const void* connection) const
{
    return IsQuoteSocket(connection) || m_pPeers->IsFeedSocket(connection);
}

bool CGlobal::SendToServer(CBaseMsg& msg)
{
    if (!m_pSocket)
        return false;
    const auto type = static_cast<MsgTypes>(msg.MsgType);
    if (!m_bLoggedIn && type != MsgTypes::LoginMsg && type != MsgTypes::LogoutMsg) {
        WriteLog(Format("Not logged in: message of type %d not sent", msg.MsgType));
        return false;
    }
    ConvertForServer(&msg);
    return m_pSocket->Send(msg, false);
}

void CGlobal::AddSymbolServer(const std::string& symbol, CSocketThread* connection)
{
    auto& list = m_SymbolServers[symbol];
    if (std::find(list.begin(), list.end(), connection) == list.end())
        list.push_back(connection);
}

const std::vector<CSocketThread*>* CGlobal::SymbolServers(const std::string& symbol) const
{
    auto it = m_SymbolServers.find(symbol);
    return it == m_SymbolServers.end() ? nullptr : &it->second;
}

void CGlobal::DropQuoteConnectionFromCache(const CSocketThread* connection)
{
    for (auto it = m_SymbolServers.begin(); it != m_SymbolServers.end();) {
        auto& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), connection), list.end());
        it = list.empty() ? m_SymbolServers.erase(it) : std::next(it);
    }
}

void CGlobal::RemoveClientSubscriptions(CDataSocket* connection)
{
    if (connection)
        m_OldReg.RemoveSocket(connection);
}

bool CGlobal::CloseAllWithoutSaving()
{
    constexpr int kDdeKind = 119;
    CGeneralMsg general;
    general.Action = 1;
    general.Value = "NoSave";
    bool told = false;
    for (const auto& s : m_ClientSockets)
        if (s && s->ProcessType != kDdeKind && s->Send(general, false))
            told = true;
    const std::vector<CBaseFrame*> frames = m_FrameList;
    for (CBaseFrame* f : frames)
        if (f != m_pMainWnd && IsOpenFrame(f))
            f->CloseWindow();
    return told;
}

void CGlobal::RequestQuoteForSymbol(const std::string& symbol)
{
    const auto first = symbol.find_first_not_of(' ');
    if (first == std::string::npos)
        return;
    const std::string sym = symbol.substr(first, symbol.find_last_not_of(' ') - first + 1);
    m_KeptQuoteSymbols.insert(sym);
    RequestCacheQuotes({sym});
}

void CGlobal::RequestKeptQuotesAgain()
{
    // Only symbols whose quote once came: one the server never answered readably (an unknown
    // symbol, a reply that ended the connection) would otherwise break every new connection too.
    CBaseCache* cache = ClientCache();
    if (m_KeptQuoteSymbols.empty() || cache == nullptr)
        return;
    std::set<std::string> quoted;
    for (const auto& [key, q] : cache->m_mapQuotes)
        if (q)
            quoted.insert(q->Sym);
    std::vector<std::string> again;
    for (const std::string& sym : m_KeptQuoteSymbols) {
        std::string root, cls;
        if (quoted.count(sym) || (CGlobalCore::SplitSymbol(sym, root, cls) && quoted.count(root)))
            again.push_back(sym);
    }
    if (!again.empty())
        RequestCacheQuotes(again);
}

void CGlobal::RequestCacheQuotes(const std::vector<std::string>& symbols)
{
    CQuoteRqstMsg rqst;
    rqst.Level = 1;
    rqst.Registering = true;
    rqst.SnapQuote = true;
    rqst.RqstFields = -1;
    rqst.FundamentalData = 1;
    if (m_bUseClosePrice)
        rqst.SpecialInst = 1;
    for (const std::string& sym : symbols) {
        std::string root, cls;
        if (CGlobalCore::SplitSymbol(sym, root, cls))
            rqst.AddSym(root, cls);
        else
            rqst.AddSym(sym, "");
    }
    m_pRequests->RequestQuote(rqst, m_pMainWnd);
}

std::string CGlobal::SendOrder(CBaseMsg& order, CBaseFrame* window, void* quote, int option)
{
    (void)option;
    auto* o = dynamic_cast<COrderMsg*>(&order);
    COrderSender* sender = OrderSender();
    if (!o || !sender) {
        WriteLog("Order not sent: no order gate");
        return {};
    }
    return sender->SubmitOrder(*o, nullptr, window, true, static_cast<const CQuoteInfo*>(quote));
}

std::string CGlobal::SendClientOrder(COrderMsg& order, const void* connection)
{
    COrderSender* sender = OrderSender();
    if (!sender || !connection) {
        WriteLog("Satellite order not sent: no order gate");
        return {};
    }
    return sender->SubmitOrder(order, connection, nullptr, true, nullptr);
}

void CGlobal::CreateHostedParts()
{
    if (!m_pHosted)
        m_pHosted = std::make_unique<tvl::shell::hosts::CHostedParts>(*this);
}

void CGlobal::SaveHostedParts()
{
    if (m_pHosted)
        m_pHosted->Save();
}

void CGlobal::ReleaseHostedParts() { m_pHosted.reset(); }

COrderSender* CGlobal::OrderSender() const { return m_pHosted ? &m_pHosted->Sender() : nullptr; }
tvl::ordersend::IGateHost* CGlobal::OrderGateHost() const { return m_pHosted ? &m_pHosted->Gate() : nullptr; }

void CGlobal::OnSessionReady()
{
    // Without the second quote feed program the step would only run the idle pass and leave the
    // session-ready flag off, so no trading window could ever be opened: the completion of the
    // login runs here whichever feed is used.
    AddLoginProgress(LoadResString(6628), true);
    // The cache asks again for the quotes it keeps for itself; the alert file is read the first
    // time, before any window shows the alerts.
    if (CBaseCache* cache = ClientCache()) {
        cache->RestoreSubscriptions();
        cache->RecalcAllPositions();
    }
    EndLoginProgress();
    if (!m_bOpenWindowsRestored) {
        m_bOpenWindowsRestored = true;
        if (m_CmdInfo.m_bExcelQS)
            m_pPeers->StartQuoteServerApp();
        // The spreadsheet link comes back when it ran at the last save (and the station has it):
        // through the main window's own command, which leaves a running copy alone.
        constexpr unsigned kDdeFeature = 0x4;
        if ((m_StationCfg.Features[0] & kDdeFeature) != 0 &&
            GetPrivateProfileInt("General", "StartDDE", 1, ".\\$TvlValues.ini") != 0 && m_pWindows->Hooks.StartProgram &&
            !m_pPeers->IsDdeRunning())
            m_pWindows->Hooks.StartProgram(119);
        m_pWindows->Opener().RestoreOpenWindows();
    }
    m_bStartupRestoreDone = true;
    if (m_pMainWnd) {
        m_pMainWnd->m_bSessionReady = true;
        m_pMainWnd->m_bSessionReadyStepDone = true;
        m_pMainWnd->UpdateCommandStates();
    }
}

void CGlobal::OnQuoteServersUp()
{
    if (m_pSession)
        m_pSession->OnQuoteServersUp();
}

void CGlobal::ConnectNextDirector()
{
    if (m_pSession)
        m_pSession->ConnectNextDirector();
}

bool CGlobal::ConnectQuoteServers()
{
    m_bWaitingForDirector = false;
    return m_pSession && m_pSession->ConnectQuoteServers();
}

void CGlobal::AddLoginProgress(const std::string& text, bool done)
{
    if (m_pLoginProgress)
        m_pLoginProgress->AddStep(text, done);
}

void CGlobal::ShowLoginProgress(const std::string& heading)
{
    if (m_bShuttingDown || m_pLoginProgress)
        return;
    m_pLoginForeground = QApplication::activeWindow();
    EnableAllWindows(false);
    CLoginProgressDlg::Hooks hooks;
    // Cancelling the progress ends the program, without the exit question; the windows of a session
    // logged off are saved as at any exit.
    hooks.exit = [this] {
        if (m_pMainWnd) {
            m_pMainWnd->m_bAskExit = false;
            PostMessage(m_pMainWnd, WM_COMMAND, ID_APP_EXIT, 0);
        }
    };
    // Without a parent: a disabled main window would disable it with the windows.
    auto* progress = new CLoginProgressDlg(nullptr, heading, std::move(hooks));
    m_pLoginProgress = progress;
    // Gone any other way than at the login's end (cancelled, closed with the program): no window
    // may stay disabled behind it. The main window is the context, so nothing runs once it is gone.
    QObject* context = m_pMainWnd ? static_cast<QObject*>(m_pMainWnd) : progress;
    m_LoginProgressGone = QObject::connect(progress, &QObject::destroyed, context, [this, progress] {
        if (m_pLoginProgress != progress)
            return;
        m_pLoginProgress = nullptr;
        EnableAllWindows(true);
    });
    progress->show();
    progress->repaint(); // visible before the login blocks the user interface
}

void CGlobal::EndLoginProgress()
{
    CLoginProgressDlg* progress = std::exchange(m_pLoginProgress, nullptr);
    if (!progress)
        return;
    QObject::disconnect(m_LoginProgressGone);
    progress->hide();
    delete progress;
    m_pFrameList->BroadcastLoggedIn();
    EnableAllWindows(true);
    // The dialog was in front: another window must really be activated, or none would be.
    QWidget* front = m_pLoginForeground ? m_pLoginForeground.data() : static_cast<QWidget*>(m_pMainWnd);
    m_pLoginForeground = nullptr;
    if (front && front->isVisible())
        ReallySetForegroundWindow(front);
    else if (m_pMainWnd)
        ReallySetForegroundWindow(m_pMainWnd);
}

void CGlobal::CloseLoginProgress()
{
    // The windows it would enable again are gone or going: it leaves without its hooks.
    if (CLoginProgressDlg* progress = std::exchange(m_pLoginProgress, nullptr)) {
        QObject::disconnect(m_LoginProgressGone);
        delete progress;
    }
}

void CGlobal::EnableAllWindows(bool enable) { m_pFrameList->EnableAllWindows(enable); }

QWidget* CGlobal::BoxOwner() const
{
    return m_pMainWnd && m_pMainWnd->isEnabled() ? static_cast<QWidget*>(m_pMainWnd) : nullptr;
}

bool CGlobal::AllQuoteServersConnected()
{
    if (m_QuoteSockets.empty())
        return false;
    return std::all_of(m_QuoteSockets.begin(), m_QuoteSockets.end(),
                       [](const auto& s) { return s->GetState() == SocketStates::Connected || s->GetState() == SocketStates::Ok; });
}

bool CGlobal::IsOpenFrame(const tvl::shell::IShellFrame* frame) const
{
    return std::find(m_FrameList.begin(), m_FrameList.end(), frame) != m_FrameList.end();
}

void CGlobal::OnAppExit()
{
    std::vector<int> satelliteKinds;
    for (const auto& s : m_ClientSockets)
        satelliteKinds.push_back(s->ProcessType);
    const std::vector<tvl::shell::IShellFrame*> frames = m_FrameList;
    std::vector<int> frameKinds;
    for (const auto* f : frames)
        frameKinds.push_back(f->GetWindowKind());
    const tvl::shell::ExitPlan plan = tvl::shell::BuildExitPlan(satelliteKinds, frameKinds);

    CGeneralMsg general;
    general.Action = 8;
    for (std::size_t i = 0; i < m_ClientSockets.size(); ++i) {
        general.Value = plan.SatelliteTexts[i];
        m_ClientSockets[i]->Send(general);
    }
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (IsOpenFrame(frames[i]))
            frames[i]->SaveAndClose(plan.FrameNumbers[i]);

    // An exit before this session reopened the last one's windows (at the login prompt, say) and
    // with none of its own leaves the last session's list for the next start.
    if (m_bOpenWindowsRestored || !frames.empty() || !m_ClientSockets.empty())
        WritePrivateProfileString(m_strSection.c_str(), "OpenApps", plan.OpenApps.c_str(), m_strLastIni.c_str());
    if (m_pMainWnd)
        m_pMainWnd->OnExitWorkDone();
}

// ---- the host of the Qt-free base ----

std::vector<tvl::shell::WindowRef> CGlobal::OpenWindows() const
{
    std::vector<tvl::shell::WindowRef> windows;
    windows.reserve(m_FrameList.size());
    for (auto* f : m_FrameList)
        windows.push_back({f, f ? f->GetWindowKind() : 0});
    return windows;
}

void CGlobal::SaveAndCloseWindow(void* window, int number)
{
    auto* frame = static_cast<tvl::shell::IShellFrame*>(window);
    if (IsOpenFrame(frame))
        frame->SaveAndClose(number);
}

void CGlobal::OpenPriceLadder() { m_pWindows->Opener().OpenDome("", "", "", 0); }

void CGlobal::ConnectWindowHooks()
{
    m_pFrameList->m_OrderGate = [this](CBaseMsg& order, CBaseFrame* window, void* quote, int option) {
        return SendOrder(order, window, quote, option);
    };
    auto& hooks = m_pWindows->Hooks;
    hooks.SendGeneralToServer = [this](int code, const std::string& text) {
        CGeneralMsg msg;
        msg.Action = code;
        msg.Value = text;
        return m_pSocket && SendToServer(msg);
    };
    hooks.TraderId = [this] { return m_strTraderId; };
    hooks.AppTitle = [this] { return m_strAppTitle; };
    hooks.PreparedOrdersSwitch = [this] { return m_CmdInfo.m_bListOE; };
    hooks.LoadGeneral = [this] { LoadGeneralSettings(true); };
}

void CGlobal::LoadGeneralSettings(bool moveMainWindow)
{
    if (CGlobalSettings* settings = GlobalSettings())
        settings->LoadGeneral(moveMainWindow);
}

void CGlobal::TakeSettingsCopies()
{
    const CGlobalSettings* s = GlobalSettings();
    if (s == nullptr)
        return;
    m_Settings.AutoExit = s->AutoExit;
    m_Settings.ExitTime = static_cast<std::time_t>(s->m_timeExit);
    m_Settings.RealTime = s->RealTime;
    m_Settings.ExitConfirm = s->ExitConfirm ? 1 : 0;
    m_Settings.ExitCfrmCond = s->ExitCfrmCond;
    m_Settings.SaveExitLayout = s->SaveExitLayout;
    m_bCxlAllByTrader = s->CxlAllByTrader;
    m_bUseClosePrice = s->UseClosePrice;
    m_NumberFormats.Precision = s->Precision;
    m_NumberFormats.MinPrecision = s->MinPrecision;
    m_NumberFormats.Parentheses = s->Parentheses;
    m_NumberFormats.VolThousands = s->VolThousands;
    m_NumberFormats.VolThreshold = static_cast<std::uint32_t>(std::max(0, s->VolThreshold));
}

void* CGlobal::MainWindow() const { return m_pMainWnd; }

void CGlobal::CollectStandingQuoteSymbols(std::set<std::string>& symbols) const
{
    symbols.clear();
    auto symbolOf = [](const std::string& key) { return key.substr(0, key.find('@')); };
    m_RegTable.ForEachEntry([&](const CRegEntry& e) {
        if (e.m_nMsgType == MsgTypes::QuoteMsg && e.m_pFirstDest != nullptr && e.m_strKey.find('@') != std::string::npos)
            symbols.insert(symbolOf(e.m_strKey));
    });
    m_OldReg.ForEachKey([&](const auto& key, const COldRegistration::TypeList& types) {
        const std::string k(key);
        if (k.find('@') == std::string::npos)
            return;
        for (const auto& t : types)
            if (t && t->MsgType == MsgTypes::QuoteMsg && !t->SocketList.empty())
                symbols.insert(symbolOf(k));
    });
}

void CGlobal::RaiseMainWindow()
{
    if (!m_pMainWnd)
        return;
    m_pMainWnd->raise();
    m_pMainWnd->activateWindow();
}

void CGlobal::MessageBox(const void* owner, const std::string& text, const std::string& caption,
                         tvl::shell::CoreBoxIcon icon)
{
    QWidget* parent = BoxOwner();
    auto* frame = static_cast<tvl::shell::IShellFrame*>(const_cast<void*>(owner));
    if (owner && IsOpenFrame(frame))
        if (auto* widget = dynamic_cast<QWidget*>(frame); widget && widget->isEnabled())
            parent = widget;
    const unsigned style = MB_OK | (icon == tvl::shell::CoreBoxIcon::Exclamation ? MB_ICONEXCLAMATION
                                                                                 : MB_ICONINFORMATION);
    XMessageBox(parent, text, caption, style);
}

tvl::frames::CReportPopups& CGlobal::ReportPopups()
{
    if (!m_pReportPopups)
        m_pReportPopups = std::make_unique<tvl::frames::CReportPopups>(*m_pFrameList, nullptr);
    return *m_pReportPopups;
}

void CGlobal::ShowReportPopup(const void* target, const std::string& text, int iconId)
{
    // Over the window it concerns while that is open, else over the main window; an open popup
    // that collects reports takes it as one more line.
    auto* frame = static_cast<tvl::shell::IShellFrame*>(const_cast<void*>(target));
    QWidget* owner = m_pMainWnd;
    if (target != nullptr && IsOpenFrame(frame))
        owner = dynamic_cast<QWidget*>(frame);
    if (tvl::frames::IExeReportDlg* open = ReportPopups().Current()) {
        open->AddReport(text);
        return;
    }
    tvl::frames::ExeReport report;
    report.Caption = m_strAppTitle;
    report.Detail = text;
    report.IconId = iconId;
    ReportPopups().ShowExeReport(owner, report, true);
}

std::uint32_t CGlobal::SystemWindowTextColour() const
{
    const QColor c = QApplication::palette().color(QPalette::WindowText);
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

std::string CGlobal::LoadResString(int id) const { return ::LoadResString(static_cast<unsigned>(id)); }

std::vector<std::string> CGlobal::ResStringInEveryLanguage(int id) const
{
    std::vector<std::string> words{LoadResString(id)};
    for (std::string& w : ::LoadResStringInEveryLanguage(static_cast<unsigned>(id)))
        if (std::find(words.begin(), words.end(), w) == words.end())
            words.push_back(std::move(w));
    return words;
}

std::vector<tvl::shell::ClientRef> CGlobal::ClientConnections() const
{
    std::vector<tvl::shell::ClientRef> clients;
    for (const auto& s : m_ClientSockets)
        clients.push_back({s.get(), s->ProcessType});
    return clients;
}

std::vector<tvl::shell::QuoteConnRef> CGlobal::QuoteConnections() const
{
    std::vector<tvl::shell::QuoteConnRef> quotes;
    for (const auto& s : m_QuoteSockets)
        quotes.push_back({s.get(), s->m_ServerName, s->m_Host, s->m_Port});
    return quotes;
}

std::string CGlobal::OrderConnectionHost() const
{
    if (!m_pSocket)
        return {};
    return m_pSocket->PeerHostName.empty() ? m_pSocket->PeerHostIp : m_pSocket->PeerHostName;
}

bool CGlobal::StampForServer(CBaseMsg& msg)
{
    if (!m_pSocket)
        return false;
    m_pSocket->SetSourceInfo(msg);
    msg.SourceThreadId = 0;
    return true;
}

void CGlobal::Disconnect(int logoutCode, const std::string& text)
{
    if (m_pSession)
        m_pSession->Disconnect(logoutCode, text);
    else
        WriteLog("Disconnect " + std::to_string(logoutCode) + ": " + text);
}

void CGlobal::CloseQuoteConnection(const void* connection, int reason)
{
    for (const auto& s : m_QuoteSockets) {
        if (s.get() != connection)
            continue;
        // Once only: the messages it had queued are dropped with it, so none of them reports again.
        if (s->GetState() == SocketStates::Bad)
            return;
        WriteLog("Closing QCS(" + s->m_Host + ":" + std::to_string(s->m_Port) + ") reason " +
                 std::to_string(reason));
        // Its worker stops reading now; the connection itself goes once the message being handled
        // is done with, and the quote timer connects its server again.
        s->SetState(SocketStates::Bad);
        m_RecvQueue.RemoveFor(s.get());
        CSocketThread* bad = s.get();
        QObject* context = m_pMainWnd != nullptr ? static_cast<QObject*>(m_pMainWnd) : QCoreApplication::instance();
        QTimer::singleShot(0, context, [this, bad] {
            if (m_pSession && IsQuoteSocket(bad) && bad->GetState() == SocketStates::Bad)
                m_pSession->DropQuoteConnection(bad);
        });
        return;
    }
}

void CGlobal::NotifyClient(const void* connection, int code)
{
    for (const auto& s : m_ClientSockets) {
        if (s.get() != connection)
            continue;
        CGeneralMsg general;
        general.Action = code;
        s->Send(general);
        return;
    }
}
