// CMainFrame of the DDE server: the minimised window with its hidden admin mode, the "TVLDDE"
// service on the session bus, and the one link to Zari whose messages feed the DDE engine.
#pragma once
// The enumeration headers come before any Qt header: their tables use names Qt defines as macros.
#include "FrontEnd/Satellite/SatelliteLink.h"
#include "FrontEnd/TvlDde/DdeEngine.h"
#include "gui/cmdline/BaseCmdLineInfo.h"

#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

namespace tvl::dde {
class DdeServer;
}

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
    void SetQuotePauseMs(int ms) { quotePauseMs_ = ms; }

protected:
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool SendToBase(CBaseMsg& msg);
    void OnGeneralMsg(CBaseMsg* msg);
    void OnPositionRplyMsg(CBaseMsg* msg);
    void OnAcctRplyMsg(CBaseMsg* msg);
    void OnAcctUpdateMsg(CBaseMsg* msg);
    void BuildMenu();

    const CBaseCmdLineInfo& cmd_;
    std::unique_ptr<tvldde::CDdeEngine> engine_;
    std::unique_ptr<tvl::dde::DdeServer> server_;
    std::unique_ptr<CDataSocket> link_;
    std::string token_;
    bool admin_ = false;
    int quotePauseMs_ = 50;
};
