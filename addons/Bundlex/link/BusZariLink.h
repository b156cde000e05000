// The seam over the workstation's automation service on the session bus: the events object and the
// order objects through the client library's proxies, the others made through the factory.
#pragma once
#include "addons/Bundlex/link/ZariLink.h"

#include <QDBusConnection>

#include <memory>

class QDBusMessage;
class QDBusServiceWatcher;

namespace tvl::automation {
class TVLEvents;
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
    QString QuotePath() const override { return quotePath_; }
    int put_UseStructs(bool structs) override;
    void RegisterQuote(const std::string& symbol) override;
    void DeregisterAllQuotes() override;
    std::unique_ptr<BasketOrder> NewOrder() override;

private Q_SLOTS:
    void OnQuoteSignal(const QDBusMessage& msg);

private:
    bool Call(const QString& path, const char* iface, const char* method, const QVariantList& args);

    QDBusConnection bus_;
    std::unique_ptr<automation::TVLEvents> events_;
    QString maintPath_, quotePath_;
    QDBusServiceWatcher* watcher_ = nullptr;
};

} // namespace tvl::bundlex
