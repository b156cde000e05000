// The order window's one seam to the workstation: its events and quote objects for the run, a new
// order object for each order and each report call, and their events as Qt signals.
#pragma once
#include "addons/Notionix/core/OrderTicket.h"
#include "platform/automation/Records.h"

#include <QObject>
#include <QString>

namespace tvl::notionix {

class NtxZari : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~NtxZari() override = default;

    // The events and quote objects, both needed for the window's run. False with the reason when
    // the object could not be made.
    virtual bool CreateEvents(QString* error) = 0;
    virtual bool CreateQuote(QString* error) = 0;
    virtual int put_UseStructs(bool structs) = 0;
    virtual bool RegisterQuote(const QString& symbol, const QString& exchange) = 0;

    // A new order object with the order's fields set and submitted: the workstation's result (negative
    // a refusal); clOrdId gets the object's client order id after the submission. kCallFailed when a
    // call failed (a property not taken stops the order before its submission), kNoReply when the
    // submission went unanswered (the order may stand); error then says why.
    virtual int SubmitOrder(const LimitOrder& order, QString* clOrdId, QString* error) = 0;
    static constexpr int kCallFailed = -1000001;
    static constexpr int kNoReply = -1000000;
    // The two report calls under the caller key, each on a new order object; the workstation's
    // result, kCallFailed when a call failed or kNoReply when the report went unanswered (it may
    // have been taken); error then says why.
    virtual int SendOrderMaint(const QString& key, int recordId, const QString& clOrdId, int qty, QString* error) = 0;
    virtual int SendTradeMaint(const QString& key, int recordId, const QString& clOrdId, int qty, double price,
                               const QString& dest, QString* error) = 0;

Q_SIGNALS:
    void OnTVLOrderUpdate(const tvl::automation::structTVLOrderUpdate& record);
    void OnTVLOrderConfirm(const tvl::automation::structTVLOrderConfirm& record);
    void OnTVLTradeUpdate(const tvl::automation::structTVLTradeUpdate& record);
    void OnTVLQuoteSnap(const tvl::automation::structTVLQuoteSnap& record);
    void OnTVLQuoteUpdate(const tvl::automation::structTVLQuoteUpdate& record);
    void OnTVLShutdown();
};

// The caller key of the maintenance calls, as the workstation's own settings give it.
QString MaintCallerKey();

} // namespace tvl::notionix
