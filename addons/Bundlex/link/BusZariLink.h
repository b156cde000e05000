// The seam over the workstation's automation service on the session bus: the events, quote,
// order-maintenance and order objects through the client library's proxies.
#pragma once
#include "addons/Bundlex/link/ZariLink.h"

#include <QDBusConnection>

#include <memory>

class QDBusServiceWatcher;

namespace tvl::automation {
class TVLEvents;
class TVLOrderMaint;
class TVLQuote;
}

namespace tvl::bundlex {

class BusZariLink : public ZariLink {
    Q_OBJECT
public:
    // Calls wait with the event loop running, so events arrive meanwhile.
    explicit BusZariLink(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~BusZariLink() override;

    Made CreateEvents(QString* error) override;
    Made CreateOrderMaint(QString* error) override;
    Made CreateQuote(QString* error) override;
    QString EventsPath() const override;
    QString QuotePath() const override;
    int put_UseStructs(bool structs) override;
    void RegisterQuote(const std::string& symbol) override;
    void DeregisterAllQuotes() override;
    std::unique_ptr<BasketOrder> NewOrder() override;
    void CancelOrder(const std::string& acct, std::int32_t recordId, const std::string& clOrdId) override;

private:
    QDBusConnection bus_;
    std::unique_ptr<automation::TVLEvents> events_;
    std::unique_ptr<automation::TVLOrderMaint> maint_;
    std::unique_ptr<automation::TVLQuote> quote_;
    QDBusServiceWatcher* watcher_ = nullptr;
};

} // namespace tvl::bundlex
