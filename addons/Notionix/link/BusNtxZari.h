// The seam over the workstation's automation service: the events and quote objects as the slicing
// add-on makes them, and the order object through the client library's proxy.
#pragma once
#include "addons/Notionix/link/NtxZari.h"

#include <QDBusConnection>

#include <memory>

namespace tvl::spandler {
class BusZariObjects;
}

namespace tvl::notionix {

class BusNtxZari : public NtxZari {
    Q_OBJECT
public:
    explicit BusNtxZari(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~BusNtxZari() override;

    bool CreateEvents(QString* error) override;
    bool CreateQuote(QString* error) override;
    int put_UseStructs(bool structs) override;
    bool RegisterQuote(const QString& symbol, const QString& exchange) override;
    int SubmitOrder(const LimitOrder& order, QString* clOrdId, QString* error) override;
    int SendOrderMaint(const QString& key, int recordId, const QString& clOrdId, int qty, QString* error) override;
    int SendTradeMaint(const QString& key, int recordId, const QString& clOrdId, int qty, double price,
                       const QString& dest, QString* error) override;

private:
    QDBusConnection bus_;
    std::unique_ptr<spandler::BusZariObjects> objects_;
};

} // namespace tvl::notionix
