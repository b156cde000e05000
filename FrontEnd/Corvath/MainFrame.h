// CMainFrame: the bridge's small window (six status lights and, with Admin, the log list) and the
// owner of the link to Zari; the service's and the socket's notifications arrive here.
#pragma once
// The enumeration headers come before any Qt header: their tables use names Qt defines as macros.
#include "FrontEnd/Corvath/FeedEngine.h"
#include "FrontEnd/Satellite/SatelliteLink.h"
#include "FrontEnd/Zari/comms/DataSocket.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QLabel;
class QListWidget;

// Name of the environment variable through which Zari hands the bridge its one-time token; the
// token goes out in the QuoteId field of the first message, the identification.
inline constexpr const char* kSatelliteTokenEnv = tvl::satellite::kSatelliteTokenEnv;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    static constexpr unsigned kExitCommand = 57665;

    CMainFrame(CFeedGlobal& global, corvath::CDataService& api, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Makes the link; true when it is up.
    bool ConnectToBase(const std::string& host, int port);
    void OnSocketConnected(CDataSocket* socket, int error);
    void OnSocketMessage(CDataSocket* socket, CBaseMsg* msg);
    void OnSocketClosed();

    corvath::CFeedEngine& Engine() { return engine_; }
    CDataSocket* LinkSocket() const { return link_.get(); }
    // The light colour shown for a connection (for checks of the window).
    corvath::Light LightOf(corvath::Conn c) const { return lights_[c]; }
    QListWidget* LogList() const { return list_; }
    // The token read from the environment at start (removed from it then).
    void SetToken(std::string token) { token_ = std::move(token); }

protected:
    bool event(QEvent* e) override;

private:
    void BuildView();
    void SetStatusLight(corvath::Conn c, corvath::Light l);

    CFeedGlobal& g_;
    corvath::CFeedEngine engine_;
    std::unique_ptr<CDataSocket> link_;
    std::array<QLabel*, corvath::kConnCount> lightLabels_{};
    std::array<corvath::Light, corvath::kConnCount> lights_{};
    QListWidget* list_ = nullptr;
    std::string token_;
};
