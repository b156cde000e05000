// The DDE server's main window and its link to Zari: identification, alert registration, quote,
// market-data list, account and position requests, and the dispatch of Zari's answers to the engine.
#include "FrontEnd/TvlDde/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QShortcut>
#include <cstdio>
#include <fstream>

#include "FrontEnd/TvlDde/Adapters.h"
#include "FrontEnd/TvlDde/AdminService.h"
#include "FrontEnd/TvlDde/DebugWindow.h"
#include "FrontEnd/TvlDde/LinkDialog.h"
#include "FrontEnd/TvlDde/PositionFile.h"
#include "FrontEnd/TvlDde/Monitor.h"
#include "FrontEnd/TvlDde/SymbolText.h"
#include "FrontEnd/Zari/comms/FrameToMsg.h"
#include "gui/format/ProfileValues.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Position.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/LogoutMsg.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/station/StationConfigMsg.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/dde/DdeServer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowMessage.h"

namespace {
constexpr unsigned kWmUser = 0x0400;
// A position list read from a file is capped as an inflated body is.
constexpr std::streamoff kMaxPositionFile = 64 << 20;
}  // namespace

// The engine reaches the link, the timers and the windows only through the hooks filled in here.
// They capture this, so the engine must not outlive the frame; the destructor sees to that.
CMainFrame::CMainFrame(const CBaseCmdLineInfo& cmd, QWidget* parent) : QMainWindow(parent), cmd_(cmd) {
    setWindowTitle("TVLDDE");
    setGeometry(42, 42, 250, 75);
    tvldde::EngineHost h;
    h.PostAdvise = [this](const std::string& topic, const std::string& item) {
        // Without the service (the bus refused it) there is nobody to tell, and nothing failed.
        return !server_ || !server_->IsRegistered() || server_->PostAdvise(topic, item);
    };
    h.SubscribeQuote = [this](const std::string& s, bool r) { SubscribeQuote(s, r); };
    h.RequestQuotes = [this](std::vector<std::string>& s) { RequestQuotes(s); };
    h.RequestMdxLists = [this](std::vector<std::string>& s) { RequestMdxLists(s); };
    // Starts a chain of answers: the account request brings OnAcctRplyMsg, which asks for the
    // positions, and these arrive in OnPositionRplyMsg. The engine's list is reset before the
    // first request leaves.
    h.RequestPositions = [this] {
        engine_->ResetPositionList();
        RequestPositions();
    };
    // An engine message comes back through event() once the current call is done: 1025 is posted
    // as kWmUser + 1, which event() hands to OnMessage as kMsgRefreshPositions.
    h.PostMessage = [this](int m) { PostMessage(this, kWmUser + (m - 1024)); };
    // Runs events inside the engine's own call, so link messages, timers and clicks may be handled
    // before it returns. The engine's state may have changed by then.
    h.PumpEvents = [] { QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20); };
    // Called while a quote from Zari is handled: posted like the refusals, never opened inside the receive.
    h.ShowError = [this](const std::string& text) { PostBox(text, "TVLDDE", MB_OK); };
    h.AddDebugText = [this](const std::string& text) { AddDebugText(text); };
    h.Log = [this](const std::string& text) {
        std::fprintf(stderr, "TvlDde: %s\n", text.c_str());
        AddDebugText(text);
    };
    h.Flash = [this](int indicator) {
        if (monitor_) monitor_->Flash(indicator);
    };
    // The hooks that use engine_ work only after this assignment, so the engine's constructor must
    // not call them.
    engine_ = std::make_unique<tvldde::CDdeEngine>(std::move(h), cmd.m_bMgr);
    engine_->SetPrePostTrades(GetPrivateProfileBool("General", "PrePostTrades", 0, tvl::MapPath(kSettingsFile).c_str()));
    // Only builds the server on the engine; the service name is claimed later, in StartService.
    server_ = std::make_unique<tvl::dde::DdeServer>("TVLDDE", *engine_);
    // Without a title bar when the settings say so ("ShowTitle" sits in [General] beside the other key).
    if (!GetPrivateProfileBool("General", "ShowTitle", 1, tvl::MapPath(kSettingsFile).c_str()))
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    BuildMenu();
    auto* admin = new QShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F12), this);
    // Application-wide, so the keys also work while another window of the program has the focus.
    admin->setContext(Qt::ApplicationShortcut);
    connect(admin, &QShortcut::activated, this, &CMainFrame::OnAdminOn);
    quoteTimer_.setInterval(50);
    connect(&quoteTimer_, &QTimer::timeout, this, &CMainFrame::SendNextQuoteMessage);
    // The focus widget is null when the focus leaves the program; the last window is then kept, so
    // BringLastActiveForward still knows which one to raise.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now->window()) lastActive_ = now->window();
    });
    adminObject_ = std::make_unique<tvldde::CAdminObject>([this] { return BringLastActiveForward(); });
}

// Takes things down in order of use: the logout needs the link, and the link goes before the
// engine that its messages are handed to.
CMainFrame::~CMainFrame() {
    if (link_) {
        CLogoutMsg logout;
        std::string text;
        // A text that starts with a space still needs TvlFinalEncode before it can be sent; any
        // other goes out as encoded. If either step fails, the link is dropped without a logout.
        if (logout.TvlEncode(text) && (text.empty() || text[0] != ' ' || logout.TvlFinalEncode(text)))
            link_->Send(text.data(), static_cast<int>(text.size()), false);
        link_.reset();
    }
    quoteTimer_.stop();
    adminObject_.reset();
    // Deleted here, not left to the base class, so the debug window's destroyed handler runs while
    // the frame's members still exist.
    delete monitor_;
    delete debug_;
    // The server was built on *engine_, so it has to go first.
    server_.reset();
    engine_.reset();
}

void CMainFrame::BuildMenu() {
    adminMenu_ = menuBar()->addMenu("Admin");
    struct Entry { int id; const char* text; void (CMainFrame::*handler)(); };
    for (const Entry& e : {Entry{32776, "Monitor...", &CMainFrame::OnAdminMonitor},
                           Entry{32772, "Links...", &CMainFrame::OnAdminLinks},
                           Entry{32773, "Debug...", &CMainFrame::OnAdminDebug},
                           Entry{32775, "Turn Admin OFF", &CMainFrame::OnAdminOff}}) {
        QAction* a = adminMenu_->addAction(e.text);
        a->setProperty("ctrlId", e.id);
        connect(a, &QAction::triggered, this, e.handler);
        if (e.id == 32773) {
            a->setCheckable(true);
            debugAction_ = a;
        }
    }
    // Sets the first enabled and checked states. It must follow the loop, because it uses
    // debugAction_, which is set there.
    UpdateAdminMenu();
}

// The menu works in admin mode only; "Debug..." is checked while its window exists.
void CMainFrame::UpdateAdminMenu() {
    adminMenu_->setEnabled(admin_);
    for (QAction* a : adminMenu_->actions()) a->setEnabled(admin_);
    debugAction_->setChecked(debug_ != nullptr);
}

// The result and the error text speak of the service alone; the admin object's registration does
// not affect them.
bool CMainFrame::StartService(std::string* error) {
    const bool ok = server_->Register(error);
    // The admin object answers a second copy also when the service name is taken.
    adminObject_->Register();
    return ok;
}

std::string CMainFrame::ServiceStartFailureText(const std::string& reason) {
    return Format("DMLERR_DLL_NOT_INITIALIZED: the spreadsheet link service \"TVLDDE\" could not start on the "
                  "session bus (%s).\nSpreadsheets cannot link to TvlDde until a session bus is running and no other "
                  "program serves \"TVLDDE\".",
                  reason.empty() ? "no reason given" : reason.c_str());
}

void CMainFrame::OnAdminOn() {
    QApplication::beep();
    admin_ = true;
    UpdateAdminMenu();
}

void CMainFrame::OnAdminOff() {
    // Cleared before minimising, so changeEvent already applies the rule for a window outside
    // admin mode.
    admin_ = false;
    UpdateAdminMenu();
    showMinimized();
}

void CMainFrame::OnAdminMonitor() {
    if (!admin_) return;
    // Each use opens a fresh monitor.
    delete monitor_;
    monitor_ = new CMonitor(this);
    monitor_->show();
}

void CMainFrame::OnAdminLinks() {
    if (!admin_) return;
    // The dialog reads the engine's live conversations, not a copy. exec() runs its own event
    // loop, so links may change while it is open, and "Refresh" shows them.
    CLinkDialog dlg(engine_->Conversations(), this);
    dlg.exec();
}

void CMainFrame::OnAdminDebug() {
    if (admin_ && !debug_) {
        debug_ = new CTVLDebugWindow(this);
        // The window frees itself when closed, so the menu's check mark is removed from here.
        connect(debug_, &QObject::destroyed, this, [this] {
            if (debugAction_) debugAction_->setChecked(false);
        });
        debug_->show();
    }
    // Choosing a checkable action flips its mark. When the window is already open that would
    // uncheck it, so the mark is set again from the window's existence.
    UpdateAdminMenu();
}

// Lines that arrive while no debug window is open are dropped, so the window starts empty.
void CMainFrame::AddDebugText(const std::string& text) {
    if (debug_) debug_->AddDebugText(text);
}

// Returns false when the window is hidden. The frame itself stands in when no window was active
// yet or the last one is gone.
bool CMainFrame::BringLastActiveForward() {
    QWidget* w = lastActive_ ? lastActive_.data() : this;
    if (!w->isVisible()) return false;
    w->raise();
    w->activateWindow();
    return true;
}

// The minimise is queued so that it runs after this state change has been handled. admin_ is
// tested again then, as admin mode may have been turned on in between.
void CMainFrame::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Outside admin mode the window stays minimised: restore and maximise are swallowed.
    if (e->type() == QEvent::WindowStateChange && !admin_ && !(windowState() & Qt::WindowMinimized))
        QMetaObject::invokeMethod(this, [this] { if (!admin_) showMinimized(); }, Qt::QueuedConnection);
}

void CMainFrame::closeEvent(QCloseEvent* e) {
    // Withdraws the alert registration while the link is still there; the link itself ends in the
    // destructor.
    RegisterAlerts(false);
    QMainWindow::closeEvent(e);
}

void CMainFrame::ConnectToBase() {
    const std::string host = cmd_.m_strServerIP;
    const int port = cmd_.m_nServerPort;
    if (OpenLink(host, port)) {
        setWindowTitle("DDE Server");
        return;
    }
    XMessageBox(this, Format("Data socket cannot connect to Zari:\nIp=%s, Port=%d", host.c_str(), port), "Error",
                MB_OK | MB_ICONERROR);
}

bool CMainFrame::OpenLink(const std::string& host, int port) {
    // The old link is freed before the new one is opened, so link_ never holds two and is null if
    // opening fails.
    link_.reset();
    link_ = tvl::satellite::OpenLink(this, host, port, [this](CDataSocket* s, CBaseMsg* m) { OnBaseMsg(s, m); });
    if (!link_) return false;
    // Called directly with error 0, the same path a posted kMsgConnected takes through event().
    // That path can reset link_, hence the test after it.
    OnLinkConnected(link_.get(), 0);
    return link_ != nullptr;
}

void CMainFrame::OnLinkConnected(CDataSocket* s, int error) {
    if (error != 0 || s != link_.get()) {
        XMessageBox(this, Format("Failed to connect to Zari:\nPeerHostIp=%s, PeerHostPort=%d", s->PeerHostName.c_str(),
                                 s->PeerHostPort),
                    "Error", MB_OK | MB_ICONERROR);
        if (s == link_.get()) link_.reset();
        return;
    }
    s->Socket().SetSendBuffer(65536);
    s->PeerHostName = s->PeerIp;
    s->PeerHostPort = s->PeerPort;
    // The state is only Connected until Zari answers the identification; OnBaseMsg then sets Ok
    // and registers the alerts.
    s->State = SocketStates::Connected;
    // The one-time token Zari gave this process goes in the identification.
    tvl::satellite::SendIdentify(*s, cmd_.m_strPid, kProcessType, token_);
}

// Without a link the message is dropped, not kept for later, and the caller gets false.
bool CMainFrame::SendToBase(CBaseMsg& msg) {
    if (!link_) return false;
    link_->SetSourceInfo(msg);
    return link_->Send(msg, true);
}

// The same object and types are sent to register and to withdraw, so the two calls match. The
// three types are the alert cases in OnBaseMsg; a new alert type must be added in both places.
void CMainFrame::RegisterAlerts(bool registering) {
    if (!link_) return;
    CRegisterMsg r;
    r.Registering = registering;
    r.AddObject("-ALERT-", false);
    r.RegisterMsgTypes = {MsgTypes::Alert2Msg, MsgTypes::NasdaqAlertMsg, MsgTypes::BovespaAlertMsg};
    SendToBase(r);
}

void CMainFrame::RequestQuotes(std::vector<std::string>& symbols) {
    auto batches = tvldde::BatchSymbols(symbols);
    // The caller's list is emptied in every case; without a link its symbols are dropped.
    symbols.clear();
    if (!link_) return;
    for (auto& b : batches) quoteBatches_.push_back(std::move(b));
    // The first message goes at once unless the pause after the last one still runs.
    if (!quoteTimer_.isActive()) {
        SendNextQuoteMessage();
        // Started even when the queue is already empty, to keep the pause. With three batches the
        // messages go at about 0, 50 and 100 ms, and the tick at 150 ms finds nothing and stops
        // the timer. A request made before that waits its turn.
        quoteTimer_.start();
    }
}

// Sends one batch per call. An empty queue stops the timer, which lets the next RequestQuotes send
// at once; a lost link also discards what was waiting.
void CMainFrame::SendNextQuoteMessage() {
    if (quoteBatches_.empty() || !link_) {
        quoteBatches_.clear();
        quoteTimer_.stop();
        return;
    }
    const std::vector<std::string> batch = std::move(quoteBatches_.front());
    quoteBatches_.pop_front();
    CQuoteRqstMsg m;
    m.Level = 1;
    m.FundamentalData = 1;
    m.Registering = m.SnapQuote = true;
    for (const auto& s : batch) {
        const tvldde::BaseSymbol b = tvldde::ToBaseSymbol(s);
        m.AddSym(b.symbol, std::string(1, b.source));
    }
    SendToBase(m);
}

// Sent at once, outside the paced queue. Surrounding spaces are cut: " ABC " has a = 1 and its
// last letter at 3, giving length 3. A blank symbol sends nothing.
void CMainFrame::SubscribeQuote(const std::string& symbol, bool registering) {
    const std::size_t a = symbol.find_first_not_of(' ');
    if (a == std::string::npos) return;
    const std::string s = symbol.substr(a, symbol.find_last_not_of(' ') - a + 1);
    CQuoteRqstMsg m;
    m.Level = 1;
    m.FundamentalData = 1;
    // Both flags follow the argument, so a withdrawal does not ask for a snapshot.
    m.Registering = m.SnapQuote = registering;
    const tvldde::BaseSymbol b = tvldde::ToBaseSymbol(s);
    m.AddSym(b.symbol, std::string(1, b.source));
    SendToBase(m);
}

void CMainFrame::RequestMdxLists(std::vector<std::string>& symbols) {
    if (symbols.empty()) return;
    // The batch size is the length of the whole list, because only batches[0] is sent.
    const auto batches = tvldde::BatchSymbols(symbols, symbols.size());
    symbols.clear();
    if (batches.empty()) return;
    // The same list goes out under three message types; their answers share one case in OnBaseMsg.
    for (MsgTypes type : {MsgTypes::MdxListRqst2Msg, MsgTypes::BovespaMdxListRqstMsg, MsgTypes::NasdaqMdxListRqstMsg}) {
        CMdxListRqst2Msg m;
        m.MsgType = static_cast<int>(type);
        m.SymList = batches[0];
        SendToBase(m);
    }
}

void CMainFrame::RequestPositions() {
    CAcctRqstMsg m;
    m.Station = cmd_.m_strPid;
    SendToBase(m);
}

void CMainFrame::SendPositionRqst() {
    CPositionRqstMsg m;
    m.Station = cmd_.m_strPid;
    SendToBase(m);
}

void CMainFrame::PostBox(const std::string& text, const std::string& caption, unsigned style) {
    // Never from inside a receive callback (the box's event loop would read the link again), and one
    // box of a kind at a time: a burst of the same answer shows it once.
    if (!openBoxes_.insert(text).second) return;
    QMetaObject::invokeMethod(
        this,
        [this, text, caption, style] {
            XMessageBox(this, text, caption, style);
            // The text is released only once the box is dismissed; until then further posts of it
            // are discarded, whatever their caption or style.
            openBoxes_.erase(text);
        },
        Qt::QueuedConnection);
}

void CMainFrame::ReadPrePostTrades() {
    engine_->SetPrePostTrades(GetPrivateProfileBool("General", "PrePostTrades", 0, tvl::MapPath(kSettingsFile).c_str()));
}

// Takes ownership of msg and frees it on every way out, so nothing called from here may keep the
// pointer. Each case wraps the message in its own class and decodes it; when decoding fails the
// message is ignored and the engine keeps its state.
void CMainFrame::OnBaseMsg(CDataSocket* s, CBaseMsg* msg) {
    std::unique_ptr<CBaseMsg> own(msg);
    switch (static_cast<MsgTypes>(msg->MsgType)) {
    case MsgTypes::IdentifyMsg:
        s->State = SocketStates::Ok;
        RegisterAlerts(true);
        break;
    case MsgTypes::QuoteMsg: {
        CQuoteMsg q(msg);
        if (q.TvlDecode(nullptr)) engine_->OnQuoteMsg(tvldde::FromQuoteMsg(q));
        break;
    }
    // A request type coming back from Zari means that the request was refused.
    case MsgTypes::QuoteRqstMsg:
        PostBox("Quote request rejected.", "TVLDDE", MB_OK | MB_ICONWARNING);
        break;
    case MsgTypes::QuoteRplyMsg: {
        CQuoteRplyMsg r(msg);
        if (!r.TvlDecode(nullptr)) break;
        // A refused reply names symbols the quote server does not know: its empty items are no
        // quote, and a record of zeros would read as prices.
        if (r.IsReject()) break;
        std::vector<tvldde::QuoteItemIn> items;
        const int n = r.GetQuoteItemCount();
        // Stops at the stated count or at the first null item, whichever comes first.
        for (CQuoteItem* it = r.GetFirstQuoteItem(); it && static_cast<int>(items.size()) < n; it = r.GetNextQuoteItem())
            items.push_back(tvldde::FromQuoteItem(*it));
        engine_->OnQuoteRply(items);
        break;
    }
    case MsgTypes::GeneralMsg: OnGeneralMsg(msg); break;
    case MsgTypes::PositionMsg: {
        CPositionMsg p(msg);
        if (!p.TvlDecode(nullptr)) break;
        CPositionItem item;
        // Copies just the position data into an item, so the engine gets the same type here as
        // from a position list.
        static_cast<tvl::msg::account::PositionData&>(item) = p;
        engine_->OnPositionMsg(item);
        break;
    }
    case MsgTypes::PositionRqstMsg:
        PostBox("Position request rejected.", "Position Summary", MB_OK | MB_ICONWARNING);
        break;
    case MsgTypes::PositionRplyMsg: OnPositionRplyMsg(msg); break;
    case MsgTypes::AcctRqstMsg:
        PostBox("Account list request rejected.", "DDE Server", MB_OK | MB_ICONWARNING);
        break;
    case MsgTypes::AcctRplyMsg: OnAcctRplyMsg(msg); break;
    case MsgTypes::StationConfigMsg: {
        CStationConfigMsg c(msg);
        if (!c.TvlDecode(nullptr)) break;
        // Kept as unsigned words because CStationCfg::IsPermitted picks single bits out of them by
        // shifting.
        const std::uint32_t ent[4] = {static_cast<std::uint32_t>(c.QuoteEntitlement0),
                                      static_cast<std::uint32_t>(c.QuoteEntitlement1),
                                      static_cast<std::uint32_t>(c.QuoteEntitlement2),
                                      static_cast<std::uint32_t>(c.QuoteEntitlement3)};
        engine_->StationCfg().Load(static_cast<std::uint32_t>(c.Features), static_cast<std::uint32_t>(c.Features2),
                                   c.SymbolLimit, ent, c.RegionFlags);
        break;
    }
    case MsgTypes::AcctUpdateMsg: OnAcctUpdateMsg(msg); break;
    case MsgTypes::Alert2Msg:
    case MsgTypes::NasdaqAlertMsg:
    case MsgTypes::BovespaAlertMsg: {
        CAlert2Msg a(msg);
        if (!a.TvlDecode(nullptr)) break;
        const tvldde::AlertIn in = tvldde::FromAlert(a);
        if (tvldde::AlertQualifies(in.kind)) engine_->OnAlertMsg(in);
        break;
    }
    case MsgTypes::MdxListRply2Msg:
    case MsgTypes::NasdaqMdxListRplyMsg:
    case MsgTypes::BovespaMdxListRplyMsg: {
        CMdxListRply2Msg r(msg);
        if (!r.TvlDecode(nullptr)) break;
        std::vector<tvldde::AlertIn> entries;
        const int n = r.GetMdxItemCount();
        for (CMdx2Item* e = r.GetFirstMdxItem(); e && static_cast<int>(entries.size()) < n; e = r.GetNextMdxItem())
            entries.push_back(tvldde::FromMdxItem(*e));
        engine_->OnMdxListRply(entries);
        break;
    }
    default: break;
    }
}

void CMainFrame::OnGeneralMsg(CBaseMsg* msg) {
    CGeneralMsg g(msg);
    if (!g.TvlDecode(nullptr)) return;
    switch (g.Action) {
    // The exit is posted, so this receive is finished before event() closes the window and the
    // link is freed.
    case 1:
    case 8: PostMessage(this, kExitCommand); break;
    // The quote servers are up again after an interruption and hold none of our registrations.
    case 4: engine_->ResubscribeAll(); break;
    // Sends the decoded message back to Zari.
    case 28: SendToBase(g); break;
    case 82: ReadPrePostTrades(); break;
    default: break;
    }
}

void CMainFrame::OnPositionRplyMsg(CBaseMsg* msg) {
    CPositionRplyMsg r(msg);
    if (!r.TvlDecode(nullptr)) return;
    auto deliver = [this](CPositionRplyMsg& reply) {
        std::vector<CPositionItem> items;
        const int n = reply.GetPositionItemCount();
        for (CPositionItem* p = reply.GetFirstPositionItem(); p && static_cast<int>(items.size()) < n;
             p = reply.GetNextPositionItem())
            items.push_back(*p);
        engine_->OnPositionRply(items);
    };
    // Without the File reason the positions are in the message itself.
    if (!r.IsReason(MsgReasons::File)) {
        deliver(r);
        return;
    }
    // The list was written to a file: only a position file Zari made is read (and removed).
    const std::string path = tvl::dde::PositionFileOf(r.FileName);
    std::ifstream in;
    if (!path.empty()) in.open(path, std::ios::binary);
    // When the name is not accepted or the file cannot be opened, the items carried by the message
    // are used, and no file is removed.
    if (!in.is_open()) {
        deliver(r);
        return;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    // A failed tellg gives -1, which this test also turns away. The upper limit is 64 << 20, or
    // 67108864 bytes, and it is checked before the buffer is allocated.
    if (size > 16 && size <= kMaxPositionFile) {
        std::string frame(static_cast<std::size_t>(size), '\0');
        in.read(frame.data(), size);
        CBaseMsg base(MsgTypes::Unknown);
        // The stream is false after a short read, so a partly read file is not decoded.
        if (in && tvl::comms::MsgFromFrame(frame, base)) {
            CPositionRplyMsg fromFile(&base);
            if (fromFile.TvlDecode(nullptr)) deliver(fromFile);
        }
    }
    in.close();
    // Once opened, the file is removed even when its content was turned away; in that case nothing
    // is delivered.
    std::remove(path.c_str());
}

void CMainFrame::OnAcctRplyMsg(CBaseMsg* msg) {
    CAcctRplyMsg r(msg);
    if (!r.TvlDecode(nullptr)) return;
    // Cleared only after a good decode, so an unreadable answer leaves the accounts in place. The
    // map is then rebuilt from this list, and accounts not in it are gone.
    engine_->ClearAccountMap();
    CRegisterMsg reg;
    reg.Registering = true;
    reg.RegisterMsgTypes = {MsgTypes::PositionMsg};
    for (CAcctItem* a = r.GetFirstAcct(); a; a = r.GetNextAcct()) {
        engine_->SetAccount(*a);
        reg.AddObject(a->Acct, false);
    }
    // Updates for all the listed accounts are registered before the positions are requested, so
    // that both cover the same accounts.
    SendToBase(reg);
    SendPositionRqst();
}

void CMainFrame::OnAcctUpdateMsg(CBaseMsg* msg) {
    CAcctMaintRqstMsg u(msg);
    if (!u.TvlDecode(nullptr)) return;
    // Only action 'C' is taken, and only NetLiq of an account the engine already holds is changed,
    // in place; an unknown account is not added.
    if (u.Action != 'C') return;
    if (CAcctItem* a = engine_->FindAccount(u.Acct)) a->NetLiq = u.NetLiq;
}

// Qt events go to the base class. Window messages end here and count as handled, also those that
// match no branch.
bool CMainFrame::event(QEvent* e) {
    const WindowMessageEvent* wm = WindowMessageEvent::From(e);
    if (!wm) return QMainWindow::event(e);
    const unsigned m = wm->message();
    if (m == kWmUser + 1) {
        engine_->OnMessage(tvldde::kMsgRefreshPositions);
    } else if (m == kWmUser + 2) {
        engine_->OnMessage(tvldde::kMsgRequestPendingQuotes);
    } else if (m == tvl::comms::kMsgConnected) {
        OnLinkConnected(reinterpret_cast<CDataSocket*>(wm->wParam()), static_cast<int>(wm->lParam()));
    } else if (m == tvl::comms::kMsgReceived) {
        // The message's ownership passes to OnBaseMsg with the pointer.
        OnBaseMsg(reinterpret_cast<CDataSocket*>(wm->wParam()), reinterpret_cast<CBaseMsg*>(wm->lParam()));
    } else if (m == tvl::comms::kMsgClosed || m == tvl::comms::kMsgError) {
        // No reconnection: the program ends with its link.
        if (link_ && reinterpret_cast<CDataSocket*>(wm->wParam()) == link_.get()) PostMessage(this, kExitCommand);
    } else if (m == kExitCommand) {
        // close() comes before quit() so that closeEvent can withdraw the alerts over the open
        // link.
        close();
        QApplication::quit();
    }
    return true;
}
