// The add-ons' side of the automation service: the factory call and a proxy per class that makes
// its object, calls its methods and gives each of its events as a Qt signal.
#pragma once
#include "platform/automation/DBusRecords.h"
#include "platform/automation/Names.h"

#include <memory>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tvl::automation {

// Every call waits this long for its answer: a busy workstation still answers, and only its leaving
// the bus or its shutdown event says that it is gone.
inline constexpr int kCallWaitMs = 999999;

// The call with that wait.
QDBusMessage CallZari(const QDBusConnection& bus, const QDBusMessage& call, QDBus::CallMode mode);

// Whether a failed call's error (as LastError gives it) is a call left unanswered: the call may well
// have been carried out, and the workstation may still be there.
bool IsNoReply(const QString& error);

// Makes an object of the class on the workstation's service; its path, or empty with the reason.
QString CreateObject(const QDBusConnection& bus, const QString& coclass, QString* error = nullptr,
                     QDBus::CallMode mode = QDBus::Block);

// A proxy of the workstation's object; null, with the reason in `why`, when the object could not be
// made. notOffered tells whether the reason is that the workstation offers no such class.
template <class Proxy>
std::unique_ptr<Proxy> MakeProxy(const QDBusConnection& bus, QDBus::CallMode mode, QString& why, bool* notOffered = nullptr)
{
    auto proxy = std::make_unique<Proxy>(bus, mode);
    if (proxy->IsValid())
        return proxy;
    why = proxy->LastError();
    if (notOffered)
        *notOffered = why.startsWith(QLatin1String(kErrorUnknownCoclass));
    return nullptr;
}

// A property of the object at `path` through the bus's property interface: 0, or -1 with `error`
// set to the failed call's name and text (cleared on success).
int SetBusProperty(const QDBusConnection& bus, QDBus::CallMode mode, const QString& path, const QString& iface,
                   const QString& name, const QVariant& value, QString& error);
int GetBusProperty(const QDBusConnection& bus, QDBus::CallMode mode, const QString& path, const QString& iface,
                   const QString& name, QVariant& value, QString& error);

// The events object: orders, trades, linked symbols, dropped texts and the shutdown.
class TVLEvents : public QObject {
    Q_OBJECT
public:
    // Makes the object (IsValid tells whether it was made). A program that serves the workstation
    // on the same thread asks its calls to serve events while they wait (QDBus::BlockWithGui).
    explicit TVLEvents(QDBusConnection bus = QDBusConnection::sessionBus(), QDBus::CallMode mode = QDBus::Block,
                       QObject* parent = nullptr);
    ~TVLEvents() override;

    bool IsValid() const { return !path_.isEmpty(); }
    const QString& Path() const { return path_; }
    // The last call's error name and text (empty after a call that got its reply).
    const QString& LastError() const { return error_; }

    // The method results (0 done, 1 refused); -1 when the call itself failed (see LastError).
    int put_UseStructs(bool structs);
    int GetQueueCount(int& count);
    int Destroy();

Q_SIGNALS:
    void OnTVLTradeUpdateMsg(const QVariantMap& view);
    void OnTVLOrderUpdateMsg(const QVariantMap& view);
    void OnTVLOrderRejectMsg(const QVariantMap& view);
    void OnTVLOrderConfirmMsg(const QVariantMap& view);
    void OnTVLTradeUpdate(const tvl::automation::structTVLTradeUpdate& record);
    void OnTVLOrderUpdate(const tvl::automation::structTVLOrderUpdate& record);
    void OnTVLOrderReject(const tvl::automation::structTVLOrderReject& record);
    void OnTVLOrderConfirm(const tvl::automation::structTVLOrderConfirm& record);
    void OnTVLShutdown();
    void OnTVLLinkedSymbol(const tvl::automation::structTVLLinkedSymbol& record);
    void OnTVLGeneralText(const tvl::automation::structTVLGeneralText& record);
    void OnTVLTradeUpdateXML(const QString& xml);
    void OnTVLOrderUpdateXML(const QString& xml);
    void OnTVLOrderRejectXML(const QString& xml);
    void OnTVLOrderConfirmXML(const QString& xml);

private Q_SLOTS:
    void OnSignal(const QDBusMessage& msg);

private:
    QDBusMessage CallMethod(const QString& method, const QVariantList& args = {});
    int ResultOf(const QDBusMessage& reply);

    QDBusConnection bus_;
    QDBus::CallMode mode_;
    QString path_;
    QString error_;
};

// The application object: the trader's automation permission and the switch to XML events.
class TVLApp {
public:
    explicit TVLApp(QDBusConnection bus = QDBusConnection::sessionBus(), QDBus::CallMode mode = QDBus::Block);

    bool IsValid() const { return !path_.isEmpty(); }
    const QString& LastError() const { return error_; }
    // 0 done; -1 when the call failed (see LastError).
    int put_XmlEvents(bool xml);
    int get_ApiEnabled(bool& enabled);
    // 0 done, 1 refused, -1 when the call failed.
    int SetLinkedSymbol(int group, const QString& root, const QString& symbolClass);
    int GetTraderId(QString& id);
    int GetDestinations(QStringList& names);
    // 14 digits of the server's clock in local time.
    int GetServerTime(QString& time);
    // result: 0 sent, -15, -1, -2, or -16 when the connection went before the send.
    int SendMail(const QString& station, const QString& text, int& result);
    int GetStationList(const QString& name, QStringList& stations);
    // Releases the object in the workstation (0 done; the proxy is then no longer valid).
    int Destroy();

private:
    QDBusConnection bus_;
    QDBus::CallMode mode_;
    QString path_;
    QString error_;
};

} // namespace tvl::automation
