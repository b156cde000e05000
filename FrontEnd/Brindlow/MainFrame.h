// CMainFrame: the bridge's small window (the service's status icon and, with Admin, the log list)
// and the owner of the link to Zari; the socket's notifications and the exit command arrive here.
#pragma once
// The enumeration headers come before any Qt header: their tables use names Qt defines as macros.
#include "FrontEnd/Brindlow/BridgeEngine.h"
#include "FrontEnd/Satellite/SatelliteLink.h"
#include "FrontEnd/Zari/comms/DataSocket.h"

#include <QMainWindow>
#include <memory>

class QLabel;
class QListWidget;

namespace brindlow {

// In the bridge's namespace: Corvath has a frame of the same name.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CBridgeContext& ctx, CTvCmdLineInfo& cmdLine, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CBridgeEngine& Engine() { return engine_; }
    CDataSocket* LinkSocket() const { return link_.get(); }
    QListWidget* LogList() const { return list_; }
    int ShownIcon() const { return icon_; }
    // The token read from the environment at start (removed from it then).
    void SetToken(std::string token) { token_ = std::move(token); }

    void OnBaseConnected(CDataSocket* link, int error);
    void OnBaseMessage(CDataSocket* link, CBaseMsg* msg);
    void OnBaseClosed();

protected:
    bool event(QEvent* e) override;

private:
    void BuildView();
    void SetStatusIcon(int icon);
    bool ConnectToBase(const std::string& host, int port);

    CBridgeContext& ctx_;
    CTvCmdLineInfo& cmd_;
    CBridgeEngine engine_;
    std::unique_ptr<CDataSocket> link_;
    QLabel* iconLabel_ = nullptr;
    QListWidget* list_ = nullptr;
    int icon_ = kIconDown;
    std::string token_;
};

}  // namespace brindlow
