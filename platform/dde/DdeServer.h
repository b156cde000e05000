// DdeServer: one spreadsheet-link service on the session bus. It keeps the conversations and the
// advise links of its clients and asks its handler (the engine) for every decision and value.
#pragma once
#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/dde/DdeHandler.h"
#include "platform/dde/DdeTypes.h"

class QDBusServiceWatcher;

namespace tvl::dde {

// The D-Bus face of a service (interface org.tarvelle.dde.Server at /org/tarvelle/dde):
//   Connect(s topic) -> t conv            0 when the topic is refused
//   Disconnect(s topic)
//   Request(s topic, s item, u format) -> ay   error org.tarvelle.dde.Error.NoData when none
//   Advise(s topic, s item, u format, b hot) -> b
//   Unadvise(s topic, s item)
//   Poke(s topic, s item, ay data) -> u
//   Execute(s topic, s command) -> u
//   signal ItemChanged(s topic, s item, u format, ay value), sent to the linked client only; a warm
//   link gets it with an empty value and asks with Request.
// A conversation is the pair (calling bus connection, topic). The session bus admits only the same
// user's processes.
class DdeServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tarvelle.dde.Server")
public:
    DdeServer(std::string service, DdeServerHandler& handler,
              QDBusConnection connection = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~DdeServer() override;

    // Takes the bus name and exports the object; false (with the reason) when either fails, for
    // example because another process serves the name.
    bool Register(std::string* error = nullptr);
    void Unregister();
    bool IsRegistered() const { return registered_; }
    const std::string& Service() const { return service_; }

    // The value of item on topic changed: every conversation with a link on it is sent the new value
    // (hot) or told of the change (warm). False when the service is not registered.
    bool PostAdvise(const std::string& topic, const std::string& item);

    // Conversations alive now, in the order they were made.
    std::vector<Conv> Conversations() const;
    std::string TopicOf(Conv conv) const;
    std::size_t LinkCount(Conv conv) const;

    // What one caller (bus connection) may hold at once; past it Connect and Advise fail with
    // kErrorLimit, so that no client can make the service keep unbounded state.
    static constexpr std::size_t kMaxConversationsPerCaller = 64;
    static constexpr std::size_t kMaxLinksPerCaller = 20000;
    void SetCallerLimits(std::size_t conversations, std::size_t links) {
        maxConvs_ = conversations;
        maxLinks_ = links;
    }
    // What the callers of one user together, and all callers together, may hold: a user who opens
    // many bus connections gets no more than these.
    static constexpr std::size_t kMaxConversationsPerUser = 128;
    static constexpr std::size_t kMaxLinksPerUser = 40000;
    static constexpr std::size_t kMaxConversations = 256;
    static constexpr std::size_t kMaxLinks = 60000;
    void SetServiceLimits(std::size_t userConversations, std::size_t userLinks, std::size_t conversations,
                          std::size_t links) {
        maxUserConvs_ = userConversations;
        maxUserLinks_ = userLinks;
        maxAllConvs_ = conversations;
        maxAllLinks_ = links;
    }

public Q_SLOTS:
    qulonglong Connect(const QString& topic);
    void Disconnect(const QString& topic);
    QByteArray Request(const QString& topic, const QString& item, uint format);
    bool Advise(const QString& topic, const QString& item, uint format, bool hot);
    void Unadvise(const QString& topic, const QString& item);
    uint Poke(const QString& topic, const QString& item, const QByteArray& data);
    uint Execute(const QString& topic, const QString& command);

Q_SIGNALS:
    // Declared for the introspection data; the server sends it to one client at a time.
    void ItemChanged(const QString& topic, const QString& item, uint format, const QByteArray& value);

private:
    struct Link {
        unsigned format = kCfText;
        bool hot = true;
    };
    struct Conversation {
        Conv id = 0;
        std::string peer;
        std::string topic;
        unsigned uid = 0;  // the caller's user, as the bus names it
        std::map<std::string, Link> links;  // by item name
    };

    Conversation* Find(const std::string& peer, const std::string& topic);
    Conversation* FromCall(const QString& topic);
    void EndConversation(Conv id);
    void OnPeerGone(const QString& peer);
    std::string Caller() const;
    std::size_t ConversationsOf(const std::string& peer) const;
    std::size_t LinksOf(const std::string& peer) const;
    unsigned UidOf(const std::string& peer) const;
    // Whether one more conversation (or link) of the caller's conversation c would pass every bound.
    bool RoomForConversation(const std::string& peer, unsigned uid) const;
    bool RoomForLink(const Conversation& c) const;
    void RefuseOverLimit(const char* what);

    std::string service_;
    DdeServerHandler& handler_;
    QDBusConnection bus_;
    QDBusServiceWatcher* watcher_ = nullptr;
    bool registered_ = false;
    Conv nextId_ = 1;
    std::vector<Conversation> convs_;
    std::size_t maxConvs_ = kMaxConversationsPerCaller;
    std::size_t maxLinks_ = kMaxLinksPerCaller;
    std::size_t maxUserConvs_ = kMaxConversationsPerUser;
    std::size_t maxUserLinks_ = kMaxLinksPerUser;
    std::size_t maxAllConvs_ = kMaxConversations;
    std::size_t maxAllLinks_ = kMaxLinks;
};

}  // namespace tvl::dde
