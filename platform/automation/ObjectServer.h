// ObjectServer: the automation service on the session bus. Its factory makes objects of the
// registered classes; each object belongs to the connection that made it and answers only that one.
#pragma once
#include "platform/automation/Names.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class QDBusServiceWatcher;

namespace tvl::automation {

using ObjectId = std::uint32_t;

// A reply that was kept back (a call waiting in a throttle); it answers once, on the UI thread.
class PendingReply {
public:
    PendingReply(QDBusConnection bus, QDBusMessage call) : bus_(std::move(bus)), call_(std::move(call)) {}
    // The result code then the outputs.
    void Reply(int hr, const QVariantList& outs = {});
    void Error(const char* name, const QString& text);
    bool Done() const { return done_; }

private:
    QDBusConnection bus_;
    QDBusMessage call_;
    bool done_ = false;
};

// One method call as an object sees it.
class Call {
public:
    Call(const QDBusConnection& bus, const QDBusMessage& msg) : bus_(bus), msg_(msg) {}
    const QDBusMessage& Message() const { return msg_; }
    QVariant Arg(int i) const { return i < msg_.arguments().size() ? msg_.arguments().at(i) : QVariant(); }
    // Answers now: the result code then the outputs.
    void Reply(int hr, const QVariantList& outs = {});
    void Error(const char* name, const QString& text);
    // Keeps the call open; whoever holds the handle answers it later.
    std::shared_ptr<PendingReply> Defer();
    bool Answered() const { return answered_; }

private:
    QDBusConnection bus_;
    QDBusMessage msg_;
    bool answered_ = false;
};

// A method of an object: its name, the signature of its inputs, and what it does.
struct Method {
    QString Name;
    QString InSignature;
    std::function<void(Call&)> Run;
};

// A property: a get_ and/or put_ of the interface under one name, with its bus signature.
struct Property {
    QString Name;
    QString Signature;
    std::function<QVariant()> Get;                  // empty: write-only
    std::function<void(const QVariant&)> Put;       // empty: read-only
};

// One live automation object. Its destructor is the final release: the object leaves every list
// it is in.
class IObject {
public:
    virtual ~IObject() = default;
    virtual std::vector<Method> Methods() = 0;
    virtual std::vector<Property> Properties() { return {}; }
};

// A class that the factory makes: "TVLEvents" with interface "ITVLEvents" and events
// "_ITVLEventsEvents", the introspection data of both interfaces, and how an object is made.
struct Coclass {
    std::string Name;
    std::string Interface;
    std::string EventsInterface;
    QString IntrospectionXml;
    std::function<std::unique_ptr<IObject>(ObjectId id)> Create;
};

class ObjectServer : public QDBusVirtualObject {
    Q_OBJECT
public:
    explicit ObjectServer(QDBusConnection bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);
    ~ObjectServer() override;

    void AddCoclass(Coclass c);
    // Exports the object tree and takes the service name; false (with the reason) when either fails.
    bool Register(std::string* error = nullptr);
    // Gives the name up and ends every object.
    void Unregister();
    bool IsRegistered() const { return registered_; }
    QDBusConnection Bus() const { return bus_; }

    // A signal of the object's events interface, sent to the object's owner alone. Any thread;
    // false when the object is gone.
    bool EmitEvent(ObjectId id, const char* name, const QVariantList& args);
    // Ends the object at once, as its final release would; its path is gone and later calls get
    // UnknownObject.
    void Destroy(ObjectId id);
    // Live objects one user may hold over all of its connections; CreateObject past it fails with
    // Error.Limit until one of them is released, so that no caller can make the service keep
    // unbounded state by opening more connections.
    static constexpr std::size_t kMaxObjectsPerUser = 1000;
    // The last places of that cap are kept for connections holding fewer objects than this: one
    // process holding all it may still leaves another (an add-on starting) room for its own.
    static constexpr std::size_t kSharePerConnection = 100;
    // Objects alive now (of one class when given), oldest first.
    std::vector<ObjectId> Objects(const std::string& coclass = {}) const;
    std::string PathOf(ObjectId id) const;
    std::string OwnerOf(ObjectId id) const;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    struct Entry {
        ObjectId Id = 0;
        const Coclass* Class = nullptr;
        std::string Path;
        std::string Owner;
        unsigned Uid = 0;
        std::unique_ptr<IObject> Object;
        std::vector<Method> Methods;
        std::vector<Property> Props;
    };

    void CreateObject(const QDBusMessage& msg);
    void HandleProperties(Entry& e, const QDBusMessage& msg);
    void OnOwnerGone(const QString& owner);
    // The peer's user id when it is this process's user.
    bool SameUser(const QString& peer, unsigned* uid = nullptr);
    void Reap();
    Entry* FindByPath(const std::string& path);
    void SendError(const QDBusMessage& msg, const char* name, const QString& text);

    QDBusConnection bus_;
    QDBusServiceWatcher* watcher_ = nullptr;
    bool registered_ = false;
    std::vector<std::unique_ptr<Coclass>> classes_;
    std::map<std::string, unsigned> counters_;
    ObjectId nextId_ = 1;
    // Guards the entries' ids, paths and owners for the event workers; the objects themselves are
    // touched on the UI thread only.
    mutable std::mutex lock_;
    std::map<ObjectId, Entry> entries_;
    std::map<std::string, ObjectId> byPath_;
    std::map<std::string, std::size_t> perOwner_;
    std::map<unsigned, std::size_t> perUser_;
    std::map<std::string, unsigned> uids_;
    // Ended entries whose call may still be running; their methods go with them.
    std::vector<Entry> dying_;
    int depth_ = 0;
};

} // namespace tvl::automation
