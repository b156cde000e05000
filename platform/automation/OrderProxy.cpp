// The order proxy's property access and calls.
#include "platform/automation/OrderProxy.h"

#include "platform/automation/Names.h"
#include "platform/automation/Proxies.h"

#include <QDBusArgument>
#include <QDBusVariant>

namespace tvl::automation {

// Forwards property access and order requests to the workstation's order object over D-Bus, using
// the connection, call mode, path and error text held by the base class. The submit, replace and
// maintenance methods pack their arguments in a fixed order and hand the reply to Result, which
// separates the call's status from the order's result code. Properties take another path, through
// the bus property helpers. A good status speaks only for the call, so a caller has to look at the
// result code as well.
TVLOrder::TVLOrder(QDBusConnection bus, QDBus::CallMode mode)
    : ProxyBase(std::move(bus), mode, QStringLiteral("TVLOrder"), QStringLiteral("ITVLOrder")) {}

int TVLOrder::Put(const QString& property, const QVariant& value) {
    return SetBusProperty(bus_, mode_, path_, iface_, property, value, error_);
}

int TVLOrder::Get(const QString& property, QVariant& value) {
    return GetBusProperty(bus_, mode_, path_, iface_, property, value, error_);
}

// The code is the reply's second value and is written only when the status is not negative.
// Otherwise result keeps what the caller put there, so set it before the call.
int TVLOrder::Result(const QDBusMessage& reply, int& result) const {
    const int hr = Hr(reply);
    if (hr >= 0 && reply.arguments().size() >= 2)
        result = reply.arguments().at(1).toInt();
    return hr;
}

int TVLOrder::SubmitOrder(int& result) { return Result(Call(QStringLiteral("SubmitOrder")), result); }

int TVLOrder::ReplaceOrder(int recordId, const QString& oldClOrdId, int& result) {
    return Result(Call(QStringLiteral("ReplaceOrder"), {recordId, oldClOrdId}), result);
}

int TVLOrder::SubmitOrderStruct(const structTVLOrder& order, int& result) {
    return Result(Call(QStringLiteral("SubmitOrderStruct"), {QVariant::fromValue(order)}), result);
}

int TVLOrder::ReplaceOrderStruct(const structTVLOrder& order, int recordId, const QString& oldClOrdId, int& result) {
    return Result(Call(QStringLiteral("ReplaceOrderStruct"), {QVariant::fromValue(order), recordId, oldClOrdId}),
                  result);
}

int TVLOrder::ClearOrderStruct(structTVLOrder& order) {
    const QDBusMessage r = Call(QStringLiteral("ClearOrderStruct"), {QVariant::fromValue(order)});
    const int hr = Hr(r);
    // The record is sent out and the answer is read back over the same object. On a failed call or
    // a short reply, order keeps its old fields.
    if (hr >= 0 && r.arguments().size() >= 2 && r.arguments().at(1).canConvert<QDBusArgument>())
        r.arguments().at(1).value<QDBusArgument>() >> order;
    return hr;
}

int TVLOrder::SendOrderMaint(const QString& key, int recordId, const QString& clOrdId, int& result) {
    return Result(Call(QStringLiteral("SendOrderMaint"), {key, recordId, clOrdId}), result);
}

int TVLOrder::SendTradeMaint(const QString& key, int orderRecordId, const QString& clOrdId, int tradeRecordId,
                             const QString& action, int& result) {
    return Result(Call(QStringLiteral("SendTradeMaint"), {key, orderRecordId, clOrdId, tradeRecordId, action}),
                  result);
}

} // namespace tvl::automation
