// The add-ons' side of the order maintenance and account-maintenance objects: each proxy makes its
// object, calls its methods by name and gives the account updates as Qt signals.
#pragma once
#include "platform/automation/DBusRecords.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace tvl::automation {

// A list filter as the add-on gives it: a text left out (nullopt) is a null text, which selects
// everything; an empty text selects only items whose text is empty.
struct ProxyListFilter {
    std::optional<QString> Instrument;
    std::optional<QString> Symbol;
    std::optional<QString> Account;
    bool Flag = false;
};

// What every proxy shares: its object's path, the last call's error, and the call itself.
class ProxyBase {
public:
    bool IsValid() const { return !path_.isEmpty(); }
    const QString& Path() const { return path_; }
    const QString& LastError() const { return error_; }
    // Releases the object in the workstation: 0 done (the proxy is then no longer valid, and a
    // released or never-made object is done at once), -1 when the call failed.
    int Destroy();

protected:
    ProxyBase(QDBusConnection bus, QDBus::CallMode mode, const QString& coclass, const QString& iface);
    // The reply, or an invalid message with LastError set when the call failed.
    QDBusMessage Call(const QString& method, const QVariantList& args = {});
    // The reply's hr; -1 when the call failed.
    int Hr(const QDBusMessage& reply) const;

    QDBusConnection bus_;
    QDBus::CallMode mode_;
    QString iface_;
    QString path_;
    QString error_;
};

class TVLOrderMaint : public ProxyBase {
public:
    explicit TVLOrderMaint(QDBusConnection bus = QDBusConnection::sessionBus(), QDBus::CallMode mode = QDBus::Block);

    // The results: 0 done, 1 refused, -1 when the call failed (see LastError). A cancel that waits
    // in the orders' throttle answers when it has run. result gets the cancel's own code.
    int CancelOrderEx(const QString& account, int recordId, const QString& oldClOrdId, const QString& clOrdId,
                      const QString& instrument, int& result);
    int CancelOrder(const QString& account, int recordId, const QString& oldClOrdId, const QString& clOrdId);
    int GetOrderInfo(const QString& clOrdId, structTVLOrderUpdate& record);
    int GetOrderList(bool openOnly, QList<structTVLOrderUpdate>& orders);
    int GetTradeList(QList<structTVLTradeUpdate>& trades);
    // The filter comes back as the service left it (a null instrument as "E").
    int GetOrderListByFilter(ProxyListFilter& filter, QList<structTVLOrderUpdate>& orders);
    int GetTradeListByFilter(ProxyListFilter& filter, QList<structTVLTradeUpdate>& trades);
    int CancelOrdersByFilter(const ProxyListFilter& filter, int& result);

private:
    QVariantList FilterArgs(const ProxyListFilter& filter) const;
    static void FilterFrom(const QDBusMessage& reply, ProxyListFilter& filter);
};

class TVLAcctMaint : public QObject, public ProxyBase {
    Q_OBJECT
public:
    explicit TVLAcctMaint(QDBusConnection bus = QDBusConnection::sessionBus(), QDBus::CallMode mode = QDBus::Block,
                          QObject* parent = nullptr);
    ~TVLAcctMaint() override;

    int SendAcctMaint(const structTVLAcctUpdate& request, int& result);
    int ClearAcctRecord(structTVLAcctUpdate& record);
    int GetQueueCount(int& count);
    int GetAccounts(QStringList& accounts);
    int GetAcctInfo(const QString& account, structTVLAcctUpdate& record);
    int SendMarginAdj(const structTVLMarginAdj& request, int& result);

Q_SIGNALS:
    void OnTVLAcctUpdate(const tvl::automation::structTVLAcctUpdate& record);
    void OnTVLAcctUpdateXML(const QString& xml);
    void OnTVLShutdown();

private Q_SLOTS:
    void OnSignal(const QDBusMessage& msg);

private:
    // The path its events are heard on, kept after a release so that they are let go at the end.
    QString signalsPath_;
};

} // namespace tvl::automation
