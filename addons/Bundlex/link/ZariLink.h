// The basket window's one seam to the workstation: the events, order-maintenance and quote objects
// it keeps for its run, its quote registrations, a fresh order object per line, and the events.
#pragma once
#include "addons/Bundlex/core/BasketModify.h"
#include "addons/Bundlex/core/BasketSend.h"
#include "addons/Bundlex/core/StockList.h"
#include "platform/automation/Records.h"

#include <QObject>
#include <QString>

namespace tvl::bundlex {

class ZariLink : public QObject, public QuoteRegistry, public BasketOrders, public OrderCancels {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ZariLink() override = default;

    // Each makes its object in the workstation: made, a class this workstation does not offer, or
    // failed with the reason.
    enum class Made { Yes, NotOffered, Failed };
    virtual Made CreateEvents(QString* error) = 0;
    virtual Made CreateOrderMaint(QString* error) = 0;
    virtual Made CreateQuote(QString* error) = 0;
    virtual QString EventsPath() const = 0;
    virtual QString QuotePath() const = 0;
    // Record delivery for the order events; 0 done, negative when the call failed.
    virtual int put_UseStructs(bool structs) = 0;

Q_SIGNALS:
    void OnTVLOrderUpdate(const tvl::automation::structTVLOrderUpdate& record);
    void OnTVLOrderReject(const tvl::automation::structTVLOrderReject& record);
    void OnTVLQuoteSnap(const tvl::automation::structTVLQuoteSnap& record);
    void OnTVLQuoteUpdate(const tvl::automation::structTVLQuoteUpdate& record);
    // The workstation is shutting down, or its service left the bus.
    void OnTVLShutdown();
};

} // namespace tvl::bundlex
