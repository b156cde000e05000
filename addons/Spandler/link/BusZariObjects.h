// The seam over the workstation's automation service on the session bus: the events object through
// the client library's proxy; the quote and order-maintenance objects made through the factory.
#pragma once
#include "addons/Spandler/link/ZariObjects.h"

#include <QDBusConnection>

#include <memory>

class QDBusMessage;
class QDBusServiceWatcher;

namespace tvl::automation {
class TVLEvents;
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
    QString OrderMaintPath() const override { return maintPath_; }
    QString QuotePath() const override { return quotePath_; }
    int put_UseStructs(bool structs) override;
    bool RegisterQuote(const QString& symbol, const QString& exchange) override;
    bool CancelOrder(const QString& account, int recordId) override;
    bool DeregisterAllQuotes() override;
    int SubmitOrder(const OrderTicket& order, QString* error) override;

private Q_SLOTS:
    void OnQuoteSignal(const QDBusMessage& msg);

private:
    bool Call(const QString& path, const char* iface, const char* method, const QVariantList& args);

    QDBusConnection bus_;
    std::unique_ptr<automation::TVLEvents> events_;
    QString maintPath_, quotePath_;
    QDBusServiceWatcher* watcher_ = nullptr;
};

} // namespace tvl::spandler
