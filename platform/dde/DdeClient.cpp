// DdeClient: the D-Bus calls of one client of a spreadsheet-link service and the delivery of the
// ItemChanged signals that the service sends it.
#include "platform/dde/DdeClient.h"

#include "platform/bus/BusCall.h"

#include <QDBusMessage>

namespace tvl::dde {

// Turns each operation into one blocking D-Bus method call and reads the answer's first argument.
// The operations go through Call, which shares the connection, the timeout and the last error; a
// failed call becomes false, nullopt or "not processed". Changes of linked items take a separate
// path: the bus delivers them to OnItemChanged, which emits them again as a Qt signal.
DdeClient::DdeClient(std::string service, QDBusConnection connection, QObject* parent)
    : QObject(parent), service_(std::move(service)), bus_(std::move(connection)) {
    // The slot is matched by its text signature at run time, so a change to OnItemChanged's
    // parameters must be repeated here.
    bus_.connect(QString::fromStdString(BusNameOf(service_)), kObjectPath, kInterface, "ItemChanged", this,
                 SLOT(OnItemChanged(QString, QString, uint, QByteArray)));
}

QDBusMessage DdeClient::Call(const char* method, const QList<QVariant>& args) {
    QDBusMessage m =
        QDBusMessage::createMethodCall(QString::fromStdString(BusNameOf(service_)), kObjectPath, kInterface, method);
    m.setArguments(args);
    QDBusMessage reply = tvl::bus::CallAndWait(bus_, m, QDBus::BlockWithGui, timeoutMs_);
    // Cleared once the answer is in, so the text belongs to the call that finished last; events
    // served during the wait may have made calls of their own.
    lastError_.clear();
    if (reply.type() == QDBusMessage::ErrorMessage) lastError_ = reply.errorName().toStdString();
    return reply;
}

bool DdeClient::Connect(const std::string& topic) {
    QDBusMessage r = Call("Connect", {QString::fromStdString(topic)});
    // An id of zero is the server's refusal, which arrives as a normal reply and leaves LastError
    // empty.
    return r.type() == QDBusMessage::ReplyMessage && !r.arguments().isEmpty() &&
           r.arguments().first().toULongLong() != 0;
}

void DdeClient::Disconnect(const std::string& topic) { Call("Disconnect", {QString::fromStdString(topic)}); }

std::optional<std::string> DdeClient::Request(const std::string& topic, const std::string& item, unsigned format) {
    QDBusMessage r = Call("Request", {QString::fromStdString(topic), QString::fromStdString(item), format});
    // An empty byte array still counts as data and gives an empty string, not nullopt.
    if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return std::nullopt;
    return r.arguments().first().toByteArray().toStdString();
}

bool DdeClient::Advise(const std::string& topic, const std::string& item, unsigned format, bool hot) {
    QDBusMessage r = Call("Advise", {QString::fromStdString(topic), QString::fromStdString(item), format, hot});
    return r.type() == QDBusMessage::ReplyMessage && !r.arguments().isEmpty() && r.arguments().first().toBool();
}

void DdeClient::Unadvise(const std::string& topic, const std::string& item) {
    Call("Unadvise", {QString::fromStdString(topic), QString::fromStdString(item)});
}

unsigned DdeClient::Poke(const std::string& topic, const std::string& item, const std::string& data) {
    // Built with an explicit length, so zero bytes inside the data are kept.
    QDBusMessage r = Call("Poke", {QString::fromStdString(topic), QString::fromStdString(item),
                                   QByteArray(data.data(), static_cast<qsizetype>(data.size()))});
    if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return kDdeFnotProcessed;
    return r.arguments().first().toUInt();
}

unsigned DdeClient::Execute(const std::string& topic, const std::string& command) {
    QDBusMessage r = Call("Execute", {QString::fromStdString(topic), QString::fromStdString(command)});
    if (r.type() != QDBusMessage::ReplyMessage || r.arguments().isEmpty()) return kDdeFnotProcessed;
    return r.arguments().first().toUInt();
}

void DdeClient::OnItemChanged(const QString& topic, const QString& item, uint format, const QByteArray& value) {
    Q_EMIT ItemChanged(topic, item, format, value);
}

}  // namespace tvl::dde
