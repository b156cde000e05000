// The slicing window's one seam to the workstation: the events, order-maintenance and quote objects
// it keeps for its run, the calls it makes on them, and their events as Qt signals.
#pragma once
#include "addons/Spandler/core/SliceEngine.h"
#include "platform/automation/Records.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace tvl::spandler {

class ZariObjects : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ZariObjects() override = default;

    // Each makes its object in the workstation: made, not a class this workstation offers (its
    // factory does not know it), or failed with the reason.
    enum class Made { Yes, NotOffered, Failed };
    virtual Made CreateEvents(QString* error) = 0;
    virtual Made CreateOrderMaint(QString* error) = 0;
    virtual Made CreateQuote(QString* error) = 0;
    // The object paths (empty while not made).
    virtual QString EventsPath() const = 0;
    virtual QString OrderMaintPath() const = 0;
    virtual QString QuotePath() const = 0;

    // Record delivery for the order events; 0 done, negative when the call failed.
    virtual int put_UseStructs(bool structs) = 0;
    // Quote registration ("*" a stock, "O" an option) and the cancel of one order; false when the
    // object is not there or the call failed.
    virtual bool RegisterQuote(const QString& symbol, const QString& exchange) = 0;
    virtual bool CancelOrder(const QString& account, int recordId) = 0;
    virtual bool DeregisterAllQuotes() = 0;
    // One order on a new order object: SubmitOrder's result, or SliceHost::kCallFailed with the
    // reason when an object or a call failed.
    virtual int SubmitOrder(const OrderTicket& order, QString* error) = 0;
    // The trader's accounts and the workstation's destinations, each asked on an object made and
    // released for the call; empty when it could not be asked.
    virtual QStringList ZariAccounts() = 0;
    // Releases the events, order-maintenance and quote objects in the workstation (the Exit).
    virtual void ReleaseAll() = 0;
    virtual QStringList ZariDestinations() = 0;

Q_SIGNALS:
    void OnTVLOrderUpdate(const tvl::automation::structTVLOrderUpdate& record);
    void OnTVLOrderConfirm(const tvl::automation::structTVLOrderConfirm& record);
    // The server refused an order outright: no update of it follows.
    void OnTVLOrderReject(const tvl::automation::structTVLOrderReject& record);
    void OnTVLTradeUpdate(const tvl::automation::structTVLTradeUpdate& record);
    void OnTVLQuoteSnap(const tvl::automation::structTVLQuoteSnap& record);
    void OnTVLQuoteUpdate(const tvl::automation::structTVLQuoteUpdate& record);
    // The workstation is shutting down, or its service left the bus.
    void OnTVLShutdown();
};

} // namespace tvl::spandler
