// The factory call, the events proxy's methods and the dispatch of its signals by name.
#include "platform/automation/Proxies.h"

#include "platform/bus/BusCall.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace tvl::automation {

namespace {
// Makes objects on the workstation's D-Bus service, calls them and turns their bus signals into
// typed Qt signals. The events proxy asks the factory for an object, then connects one slot to
// every name in this list; the slot picks the Qt signal from the name the message carries.
// Failures come back as -1 or an empty path, with the reason in the error text. The list and the
// chain in OnSignal have to agree: a name left out here is never connected, and one left out there
// arrives and is dropped.
const char* const kEventsSignals[] = {
    "OnTVLTradeUpdateMsg", "OnTVLOrderUpdateMsg", "OnTVLOrderRejectMsg", "OnTVLOrderConfirmMsg",
    "OnTVLTradeUpdate",    "OnTVLOrderUpdate",    "OnTVLOrderReject",    "OnTVLOrderConfirm",
    "OnTVLShutdown",       "OnTVLLinkedSymbol",   "OnTVLGeneralText",    "OnTVLTradeUpdateXML",
    "OnTVLOrderUpdateXML", "OnTVLOrderRejectXML", "OnTVLOrderConfirmXML",
};

// A missing argument, or one of another kind, gives a default record with empty texts and zeros,
// so the event is still emitted.
template <class R>
R RecordOf(const QVariant& v) {
    R rec;
    if (v.canConvert<QDBusArgument>())
        v.value<QDBusArgument>() >> rec;
    return rec;
}

// A map can arrive still packed as a QDBusArgument or already unpacked by Qt, and both forms are
// accepted. An invalid variant gives an empty map.
QVariantMap MapOf(const QVariant& v) {
    QVariantMap m;
    if (v.canConvert<QDBusArgument>())
        v.value<QDBusArgument>() >> m;
    else
        m = v.toMap();
    return m;
}
} // namespace

QDBusMessage CallZari(const QDBusConnection& bus, const QDBusMessage& call, QDBus::CallMode mode) {
    return bus::CallAndWait(bus, call, mode, kCallWaitMs);
}

// The error text is the name, a colon and then the message, so the name is matched as a prefix;
// comparing the whole text would miss it.
bool IsNoReply(const QString& error) {
    return error.startsWith(QLatin1String("org.freedesktop.DBus.Error.NoReply")) ||
           error.startsWith(QLatin1String("org.freedesktop.DBus.Error.Timeout"));
}

QString CreateObject(const QDBusConnection& bus, const QString& coclass, QString* error, QDBus::CallMode mode) {
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kServiceName), QLatin1String(kFactoryPath),
                                                       QLatin1String(kFactoryInterface), QStringLiteral("CreateObject"));
    call << coclass;
    const QDBusMessage reply = CallZari(bus, call, mode);
    // A reply that carries no value is a failure too, since there is no path to return. On success
    // the caller's error text is left as it was.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        if (error)
            *error = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
        return {};
    }
    return reply.arguments().at(0).value<QDBusObjectPath>().path();
}

namespace {
QDBusMessage PropertyCall(const QString& path, const QString& method) {
    return QDBusMessage::createMethodCall(QLatin1String(kServiceName), path,
                                          QStringLiteral("org.freedesktop.DBus.Properties"), method);
}
} // namespace

int SetBusProperty(const QDBusConnection& bus, QDBus::CallMode mode, const QString& path, const QString& iface,
                   const QString& name, const QVariant& value, QString& error) {
    QDBusMessage call = PropertyCall(path, QStringLiteral("Set"));
    // The bus's Set method takes its value as a variant. Without the QDBusVariant wrapper a
    // boolean would go out as "ssb" instead of the expected "ssv".
    call << iface << name << QVariant::fromValue(QDBusVariant(value));
    const QDBusMessage reply = CallZari(bus, call, mode);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        error = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
        return -1;
    }
    error.clear();
    return 0;
}

int GetBusProperty(const QDBusConnection& bus, QDBus::CallMode mode, const QString& path, const QString& iface,
                   const QString& name, QVariant& value, QString& error) {
    QDBusMessage call = PropertyCall(path, QStringLiteral("Get"));
    call << iface << name;
    const QDBusMessage reply = CallZari(bus, call, mode);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        error = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
        return -1;
    }
    error.clear();
    // Get answers with a variant, so the inner value is unwrapped here. After a failure the
    // caller's value is unchanged.
    value = reply.arguments().at(0).value<QDBusVariant>().variant();
    return 0;
}

TVLEvents::TVLEvents(QDBusConnection bus, QDBus::CallMode mode, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), mode_(mode) {
    RegisterRecordTypes();
    path_ = CreateObject(bus_, QStringLiteral("TVLEvents"), &error_, mode_);
    if (path_.isEmpty())
        return;
    const QString iface = QLatin1String(kInterfacePrefix) + QStringLiteral("_ITVLEventsEvents");
    // Connecting with path_ limits delivery to this object's own signals. The slot takes the whole
    // message, which lets one slot serve signals whose arguments differ in type.
    for (const char* name : kEventsSignals)
        bus_.connect(QLatin1String(kServiceName), path_, iface, QLatin1String(name), this,
                     SLOT(OnSignal(QDBusMessage)));
}

// Uses the same service, path, interface and names as the constructor, because a disconnect has to
// match its connection. No Destroy call is made here; a caller that wants one makes it beforehand.
TVLEvents::~TVLEvents() {
    if (path_.isEmpty())
        return;
    const QString iface = QLatin1String(kInterfacePrefix) + QStringLiteral("_ITVLEventsEvents");
    for (const char* name : kEventsSignals)
        bus_.disconnect(QLatin1String(kServiceName), path_, iface, QLatin1String(name), this,
                        SLOT(OnSignal(QDBusMessage)));
}

QDBusMessage TVLEvents::CallMethod(const QString& method, const QVariantList& args) {
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kServiceName), path_,
                                                       QLatin1String(kInterfacePrefix) + QStringLiteral("ITVLEvents"),
                                                       method);
    call.setArguments(args);
    return CallZari(bus_, call, mode_);
}

// Run on the reply of each method call, so error_ describes the latest one. A refusal is still a
// reply: a first value of 1 returns 1 and clears error_. A reply with no values counts as 0.
int TVLEvents::ResultOf(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage) {
        error_ = reply.errorName() + QStringLiteral(": ") + reply.errorMessage();
        return -1;
    }
    error_.clear();
    return reply.arguments().isEmpty() ? 0 : reply.arguments().at(0).toInt();
}

int TVLEvents::put_UseStructs(bool structs) {
    return SetBusProperty(bus_, mode_, path_, QLatin1String(kInterfacePrefix) + QStringLiteral("ITVLEvents"),
                          QStringLiteral("UseStructs"), structs, error_);
}

int TVLEvents::GetQueueCount(int& count) {
    const QDBusMessage reply = CallMethod(QStringLiteral("GetQueueCount"));
    const int hr = ResultOf(reply);
    // A reply of (0, 12) returns 0 and sets count to 12; with a single value, count is left alone.
    if (hr >= 0 && reply.arguments().size() >= 2)
        count = reply.arguments().at(1).toInt();
    return hr;
}

// path_ is kept, so IsValid stays true afterwards and the destructor still disconnects the
// signals.
int TVLEvents::Destroy() { return ResultOf(CallMethod(QStringLiteral("Destroy"))); }

// Names are compared whole, so "OnTVLTradeUpdate" does not catch "OnTVLTradeUpdateXML" and the
// order of the tests does not matter. The name also decides how the argument is read: as a record,
// a text or a map.
void TVLEvents::OnSignal(const QDBusMessage& msg) {
    const QString name = msg.member();
    const QVariant a = msg.arguments().isEmpty() ? QVariant() : msg.arguments().at(0);
    if (name == QLatin1String("OnTVLShutdown"))
        emit OnTVLShutdown();
    else if (name == QLatin1String("OnTVLTradeUpdate"))
        emit OnTVLTradeUpdate(RecordOf<structTVLTradeUpdate>(a));
    else if (name == QLatin1String("OnTVLOrderUpdate"))
        emit OnTVLOrderUpdate(RecordOf<structTVLOrderUpdate>(a));
    else if (name == QLatin1String("OnTVLOrderReject"))
        emit OnTVLOrderReject(RecordOf<structTVLOrderReject>(a));
    else if (name == QLatin1String("OnTVLOrderConfirm"))
        emit OnTVLOrderConfirm(RecordOf<structTVLOrderConfirm>(a));
    else if (name == QLatin1String("OnTVLLinkedSymbol"))
        emit OnTVLLinkedSymbol(RecordOf<structTVLLinkedSymbol>(a));
    else if (name == QLatin1String("OnTVLGeneralText"))
        emit OnTVLGeneralText(RecordOf<structTVLGeneralText>(a));
    else if (name == QLatin1String("OnTVLTradeUpdateXML"))
        emit OnTVLTradeUpdateXML(a.toString());
    else if (name == QLatin1String("OnTVLOrderUpdateXML"))
        emit OnTVLOrderUpdateXML(a.toString());
    else if (name == QLatin1String("OnTVLOrderRejectXML"))
        emit OnTVLOrderRejectXML(a.toString());
    else if (name == QLatin1String("OnTVLOrderConfirmXML"))
        emit OnTVLOrderConfirmXML(a.toString());
    else if (name == QLatin1String("OnTVLTradeUpdateMsg"))
        emit OnTVLTradeUpdateMsg(MapOf(a));
    else if (name == QLatin1String("OnTVLOrderUpdateMsg"))
        emit OnTVLOrderUpdateMsg(MapOf(a));
    else if (name == QLatin1String("OnTVLOrderRejectMsg"))
        emit OnTVLOrderRejectMsg(MapOf(a));
    else if (name == QLatin1String("OnTVLOrderConfirmMsg"))
        emit OnTVLOrderConfirmMsg(MapOf(a));
}

// The parameter has been moved from by the time the body runs, so the body uses bus_. If no object
// is made, path_ stays empty and error_ holds the reason.
TVLApp::TVLApp(QDBusConnection bus, QDBus::CallMode mode) : bus_(std::move(bus)), mode_(mode) {
    path_ = CreateObject(bus_, QStringLiteral("TVLApp"), &error_, mode_);
}

int TVLApp::put_XmlEvents(bool xml) {
    return SetBusProperty(bus_, mode_, path_, QLatin1String(kInterfacePrefix) + QStringLiteral("ITVLApp"),
                          QStringLiteral("XmlEvents"), xml, error_);
}

int TVLApp::get_ApiEnabled(bool& enabled) {
    QVariant value;
    const int hr = GetBusProperty(bus_, mode_, path_, QLatin1String(kInterfacePrefix) + QStringLiteral("ITVLApp"),
                                  QStringLiteral("ApiEnabled"), value, error_);
    // After a failure enabled keeps the caller's value, so a false there does not by itself mean
    // that the permission is off.
    if (hr == 0)
        enabled = value.toBool();
    return hr;
}

} // namespace tvl::automation
