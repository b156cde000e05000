// The seam over the workstation's automation service on the session bus: the events, quote and
// order-maintenance objects through the client library's proxies.
#pragma once
#include "addons/Spandler/link/ZariObjects.h"

#include <QDBusConnection>

#include <memory>

class QDBusServiceWatcher;

namespace tvl::automation {
class TVLEvents;
class TVLOrderMaint;
class TVLQuote;
}

namespace tvl::spandler {

class BusZariObjects : public ZariObjects {
    Q_OBJECT
public:
    // Calls wait with the event loop running, so events arrive meanwhile.
    explicit BusZariObjects(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~BusZariObjects() override;

    Made CreateEvents(QString* error) override;
    Made CreateOrderMaint(QString* error) override;
    Made CreateQuote(QString* error) override;
    QString EventsPath() const override;
    QString OrderMaintPath() const override;
    QString QuotePath() const override;
    int put_UseStructs(bool structs) override;
    bool RegisterQuote(const QString& symbol, const QString& exchange) override;
    bool CancelOrder(const QString& account, int recordId) override;
    bool DeregisterAllQuotes() override;
    int SubmitOrder(const OrderTicket& order, QString* error) override;
    QStringList ZariAccounts() override;
    void ReleaseAll() override;
    QStringList ZariDestinations() override;

private:
    QDBusConnection bus_;
    std::unique_ptr<automation::TVLEvents> events_;
    std::unique_ptr<automation::TVLOrderMaint> maint_;
    std::unique_ptr<automation::TVLQuote> quote_;
    QDBusServiceWatcher* watcher_ = nullptr;
};

} // namespace tvl::spandler
