// CMainFrame of the DDE server: the minimised window with its hidden admin mode, the "TVLDDE"
// service on the session bus, and the one link to Zari whose messages feed the DDE engine.
#pragma once
// The enumeration headers come before any Qt header: their tables use names Qt defines as macros.
#include "FrontEnd/Satellite/SatelliteLink.h"
#include "FrontEnd/TvlDde/DdeEngine.h"
#include "gui/cmdline/BaseCmdLineInfo.h"
#include "FrontEnd/TvlDde/DebugWindow.h"
#include "FrontEnd/TvlDde/Monitor.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <set>
#include <memory>
#include <string>
#include <vector>

namespace tvl::dde {
class DdeServer;
}
namespace tvldde {
class CAdminObject;
}
class QAction;
class QMenu;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr unsigned kExitCommand = 57665;
    static constexpr int kProcessType = 119;
    static constexpr const char* kSettingsFile = ".\\$TvlLast.ini";

    explicit CMainFrame(const CBaseCmdLineInfo& cmd, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Registers the service; false (with the reason) when the bus refuses it.
    bool StartService(std::string* error = nullptr);
    // The message shown when the service cannot start: the code, then what is missing in words.
    static std::string ServiceStartFailureText(const std::string& reason);
    void ConnectToBase();
    bool OpenLink(const std::string& host, int port);
    void OnLinkConnected(CDataSocket* socket, int error);
    void OnBaseMsg(CDataSocket* socket, CBaseMsg* msg);

    void RegisterAlerts(bool registering);
    void RequestQuotes(std::vector<std::string>& symbols);
    void SubscribeQuote(const std::string& symbol, bool registering);
    void RequestMdxLists(std::vector<std::string>& symbols);
    void RequestPositions();
    void SendPositionRqst();
    void ReadPrePostTrades();

    void SetToken(std::string token) { token_ = std::move(token); }
    void OnAdminOn();
    void OnAdminOff();
    bool AdminMode() const { return admin_; }
    tvldde::CDdeEngine& Engine() { return *engine_; }
    CDataSocket* Link() const { return link_.get(); }
    // Milliseconds between two quote registration messages (the link's pacing).
    void SetQuotePauseMs(int ms) { quoteTimer_.setInterval(ms); }
    std::size_t QueuedQuoteMessages() const { return quoteBatches_.size(); }

    // The Admin menu's commands (usable in admin mode only).
    void OnAdminMonitor();
    void OnAdminLinks();
    void OnAdminDebug();
    CMonitor* Monitor() const { return monitor_; }
    CTVLDebugWindow* DebugWindow() const { return debug_; }
    QMenu* AdminMenu() const { return adminMenu_; }
    void AddDebugText(const std::string& text);
    // A second copy asked for this one: its last active window comes forward. False when refused.
    bool BringLastActiveForward();

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool SendToBase(CBaseMsg& msg);
    // Shows a box once the current event is done, unless one with this text is pending or showing.
    void PostBox(const std::string& text, const std::string& caption, unsigned style);
    void OnGeneralMsg(CBaseMsg* msg);
    void OnPositionRplyMsg(CBaseMsg* msg);
    void OnAcctRplyMsg(CBaseMsg* msg);
    void OnAcctUpdateMsg(CBaseMsg* msg);
    void BuildMenu();
    void SendNextQuoteMessage();
    void UpdateAdminMenu();

    const CBaseCmdLineInfo& cmd_;
    std::unique_ptr<tvldde::CDdeEngine> engine_;
    std::unique_ptr<tvl::dde::DdeServer> server_;
    std::unique_ptr<CDataSocket> link_;
    std::string token_;
    bool admin_ = false;
    // Quote registrations waiting for their turn: one message goes out per tick, so that neither
    // the window nor the bus waits for the pacing.
    std::deque<std::vector<std::string>> quoteBatches_;
    QTimer quoteTimer_;
    QMenu* adminMenu_ = nullptr;
    QAction* debugAction_ = nullptr;
    QPointer<CMonitor> monitor_;
    QPointer<CTVLDebugWindow> debug_;
    QPointer<QWidget> lastActive_;
    std::unique_ptr<tvldde::CAdminObject> adminObject_;
    std::set<std::string> openBoxes_;  // texts of boxes posted or showing
};
