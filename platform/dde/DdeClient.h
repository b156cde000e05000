// DdeClient: a conversation partner of a spreadsheet-link service, for tests and scripts: connect
// to topics, request, link (hot or warm), poke and execute; linked values arrive as a signal.
#pragma once
#include <QDBusConnection>
#include <QObject>
#include <optional>
#include <string>

#include "platform/dde/DdeTypes.h"

namespace tvl::dde {

class DdeClient : public QObject {
    Q_OBJECT
public:
    // Calls wait for their answer while serving this thread's events, so a server in the same
    // process (on another bus connection) can answer.
    explicit DdeClient(std::string service, QDBusConnection connection = QDBusConnection::sessionBus(),
                       QObject* parent = nullptr);

    // True when the service accepted the topic.
    bool Connect(const std::string& topic);
    void Disconnect(const std::string& topic);
    // The data, or nullopt when the server gave none (or the call failed: see LastError).
    std::optional<std::string> Request(const std::string& topic, const std::string& item, unsigned format = kCfText);
    bool Advise(const std::string& topic, const std::string& item, unsigned format = kCfText, bool hot = true);
    void Unadvise(const std::string& topic, const std::string& item);
    unsigned Poke(const std::string& topic, const std::string& item, const std::string& data);
    unsigned Execute(const std::string& topic, const std::string& command);

    const std::string& LastError() const { return lastError_; }
    void SetTimeout(int ms) { timeoutMs_ = ms; }

Q_SIGNALS:
    // A linked item changed; a warm link's value is empty.
    void ItemChanged(const QString& topic, const QString& item, uint format, const QByteArray& value);

private Q_SLOTS:
    void OnItemChanged(const QString& topic, const QString& item, uint format, const QByteArray& value);

private:
    QDBusMessage Call(const char* method, const QList<QVariant>& args);

    std::string service_;
    QDBusConnection bus_;
    std::string lastError_;
    int timeoutMs_ = 25000;
};

}  // namespace tvl::dde
