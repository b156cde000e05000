// CAutomationService: the automation objects' face on the session bus. It makes the classes the
// factory offers, turns their calls into calls on the Qt-free objects, and sends the workers'
// events to each object's owner as signals.
#pragma once
#include "FrontEnd/Zari/automation/AxServer.h"
#include "FrontEnd/Zari/automation/maint/MaintHost.h"
#include "FrontEnd/Zari/automation/marketdata/AxMarketData.h"
#include "FrontEnd/Zari/automation/order/OrderHost.h"
#include "platform/automation/ObjectServer.h"

#include <QObject>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <string>

namespace tvl::automation {

class CAutomationService : public QObject, public IEventSink {
    Q_OBJECT
public:
    // The handlers exist before the service takes its name.
    CAutomationService(IAxSession& session, CRequestThrottle::Host throttle,
                       QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~CAutomationService() override;

    // Takes the service name on the bus; false (with the reason) when it cannot.
    bool Start(std::string* error = nullptr);
    // The shutdown: every handler stopped in its order, every events object told, then each object
    // ended and the name given up.
    void Shutdown();

    CAxServer& Server() { return *server_; }
    ObjectServer& Objects() { return *objects_; }

    // What the order objects submit through, and the throttle that automation orders share (25
    // a clock second); set before Start. Without a host the order objects refuse as offline.
    void SetOrderHost(IAxOrderHost* host, CRequestThrottle::Host throttle);
    IAxOrderHost* OrderHost() const { return orderHost_; }
    // What the order maintenance, application and account-maintenance objects read and send
    // through; set before Start (without one they see only the session's permission).
    void SetMaintHost(IAxMaintHost* host) { maintHost_ = host; }
    IAxMaintHost& MaintHost() { return maintHost_ ? *maintHost_ : *sessionHost_; }
    // An order through the orders' throttle: now or, once the clock second changes, in order.
    // A cancel (cancel true) waits under its own status text.
    void OrderThrottled(std::function<void()> request, bool cancel = false);
    // Whether the request that began the current wait is a cancel (read by the waiting text).
    bool OrderWaitIsCancel() const { return orderWaitIsCancel_; }

    // The quote and position objects' market data through the workstation's host (set before
    // Start): the classes TVLQuote and TVLPosition are offered from then on.
    void SetMarketHost(IAxMarketHost* host);
    CAxMarketData* MarketData() { return marketData_.get(); }

    // The message view of an order or trade event (kind 1 to 4) as the map its signal carries:
    // property name to value, in the view's own types.
    static QVariantMap ViewMap(int kind, const CBaseMsg& copy);

    // A request that goes through the book and quote objects' throttle: now or, once the clock
    // second changes, in arrival order.
    void Throttled(std::function<void()> request);

    bool FireRecord(ObjectId target, const char* event, const RecordPayload& record) override;
    bool FireText(ObjectId target, const char* event, const std::string& text) override;
    bool FireView(ObjectId target, const char* event, int kind, const CBaseMsg& copy) override;
    bool FireEmpty(ObjectId target, const char* event) override;

private:
    void AddEventsClass();
    void AddMarketDataClasses();

    IAxSession& session_;
    std::unique_ptr<ObjectServer> objects_;
    std::unique_ptr<CAxServer> server_;
    std::unique_ptr<CAxMarketData> marketData_;
    QTimer throttleTimer_;
    IAxOrderHost* orderHost_ = nullptr;
    IAxMaintHost* maintHost_ = nullptr;
    std::unique_ptr<IAxMaintHost> sessionHost_;
    std::unique_ptr<CRequestThrottle> orderThrottle_;
    QTimer orderTimer_;
    bool orderWaitIsCancel_ = false;
};

} // namespace tvl::automation
