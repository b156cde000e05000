// The add-ons' side of the order object: its properties by name, its submission and replace (also
// from an order record) and its maintenance requests under the caller key.
#pragma once
#include "platform/automation/MaintProxies.h"

#include <QVariant>

namespace tvl::automation {

class TVLOrder : public ProxyBase {
public:
    explicit TVLOrder(QDBusConnection bus = QDBusConnection::sessionBus(), QDBus::CallMode mode = QDBus::Block);

    // A property of the order (a character as a one-character text, a boolean the short -1 or 0);
    // 0 done, -1 when the call failed.
    int Put(const QString& property, const QVariant& value);
    int Get(const QString& property, QVariant& value);

    // The result codes of platform/automation/ResultCodes.h land in result; the return is the hr
    // (-1 when the call failed). A submission over the orders' throttle answers when it has run.
    int SubmitOrder(int& result);
    int ReplaceOrder(int recordId, const QString& oldClOrdId, int& result);
    int SubmitOrderStruct(const structTVLOrder& order, int& result);
    int ReplaceOrderStruct(const structTVLOrder& order, int recordId, const QString& oldClOrdId, int& result);
    int ClearOrderStruct(structTVLOrder& order);
    int SendOrderMaint(const QString& key, int recordId, const QString& clOrdId, int& result);
    int SendTradeMaint(const QString& key, int orderRecordId, const QString& clOrdId, int tradeRecordId,
                       const QString& action, int& result);

private:
    int Result(const QDBusMessage& reply, int& result) const;
};

// An order object for one order: released in the workstation when the proxy goes, so that between
// orders the workstation holds none of the caller's.
class ReleasedOrder : public TVLOrder {
public:
    using TVLOrder::TVLOrder;
    ~ReleasedOrder() { Destroy(); }
    ReleasedOrder(const ReleasedOrder&) = delete;
    ReleasedOrder& operator=(const ReleasedOrder&) = delete;
};

} // namespace tvl::automation
