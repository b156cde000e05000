// ObjectServer: the factory, the objects' calls and properties with their owner check, the owners'
// departure, and the events sent to each object's owner alone.
#include "platform/automation/ObjectServer.h"

#include "platform/automation/DBusRecords.h"
#include "platform/automation/InterfaceXml.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <unistd.h>

namespace tvl::automation {

namespace {
// Method calls below the factory path enter at handleMessage, which sends them to CreateObject, to
// HandleProperties or to the Run function of the object's method, and errors go back as D-Bus
// error replies. CreateObject enters a new object in entries_, byPath_ and the counts per owner
// and per user; Destroy takes it out of all four, whether asked for directly, by Unregister or by
// the departure of its owner. These maps change together under lock_, because EmitEvent looks up
// an object's address from other threads. Ended objects pass through dying_, and depth_ holds back
// their destructors while a call is still on the stack.
const QString kPropertiesIface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kIntrospectIface = QStringLiteral("org.freedesktop.DBus.Introspectable");
const QString kPeerIface = QStringLiteral("org.freedesktop.DBus.Peer");

QString FactoryXml() {
    return InterfaceXml("org.tarvelle.TarvelleLib.Factory");
}
} // namespace

// The first answer wins: done_ is set before sending, so a later Reply or Error on the same handle
// does nothing. The result code leads the arguments, so Reply(0, {5}) sends 0 and then 5.
void PendingReply::Reply(int hr, const QVariantList& outs) {
    if (done_)
        return;
    done_ = true;
    QVariantList args{hr};
    args += outs;
    bus_.send(call_.createReply(args));
}

void PendingReply::Error(const char* name, const QString& text) {
    if (done_)
        return;
    done_ = true;
    bus_.send(call_.createErrorReply(QString::fromLatin1(name), text));
}

// Same layout as PendingReply::Reply, but for an answer given while the method runs. Setting
// answered_ also keeps handleMessage from adding its default kOk.
void Call::Reply(int hr, const QVariantList& outs) {
    if (answered_)
        return;
    answered_ = true;
    QVariantList args{hr};
    args += outs;
    bus_.send(msg_.createReply(args));
}

void Call::Error(const char* name, const QString& text) {
    if (answered_)
        return;
    answered_ = true;
    bus_.send(msg_.createErrorReply(QString::fromLatin1(name), text));
}

// Counts the call as answered although nothing has been sent, so that handleMessage adds no kOk
// and Reply or Error on this Call do nothing from here on. The delayed flag keeps Qt from replying
// by itself. The handle has its own copies of the connection and the message and so outlives this
// Call; its holder must answer, since dropping it sends nothing.
std::shared_ptr<PendingReply> Call::Defer() {
    answered_ = true;
    msg_.setDelayedReply(true);
    return std::make_shared<PendingReply>(bus_, msg_);
}

ObjectServer::ObjectServer(QDBusConnection bus, QObject* parent) : QDBusVirtualObject(parent), bus_(std::move(bus)) {
    RegisterRecordTypes();
    watcher_ = new QDBusServiceWatcher(this);
    watcher_->setConnection(bus_);
    // Only departures matter here. Owners are added one by one in CreateObject and removed in
    // Destroy with their last object.
    watcher_->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &ObjectServer::OnOwnerGone);
}

// Ends the objects while the maps and the watcher still exist, so that their destructors can still
// call this server.
ObjectServer::~ObjectServer() { Unregister(); }

// Each class is kept in its own allocation because every Entry holds a plain pointer to it;
// growing classes_ must not move the Coclass itself.
void ObjectServer::AddCoclass(Coclass c) { classes_.push_back(std::make_unique<Coclass>(std::move(c))); }

bool ObjectServer::Register(std::string* error) {
    if (registered_)
        return true;
    if (!bus_.isConnected()) {
        if (error)
            *error = "no session bus";
        return false;
    }
    // The object tree goes up before the name is taken, so a client that sees the name appear
    // already finds the factory. SubPath routes the paths of all later objects here too, with no
    // registration per object.
    if (!bus_.registerVirtualObject(QLatin1String(kFactoryPath), this, QDBusConnection::SubPath)) {
        if (error)
            *error = "the object path is in use";
        return false;
    }
    if (!bus_.registerService(QLatin1String(kServiceName))) {
        // Takes the tree down again, so that a failed Register leaves nothing exported and can be
        // tried once more.
        bus_.unregisterObject(QLatin1String(kFactoryPath), QDBusConnection::UnregisterTree);
        if (error) {
            *error = bus_.lastError().message().toStdString();
            // A name held by another process is an ordinary refusal for which the bus may report
            // no error text, hence the substitute.
            if (error->empty())
                *error = std::string("the bus name ") + kServiceName + " is taken";
        }
        return false;
    }
    registered_ = true;
    return true;
}

void ObjectServer::Unregister() {
    // Works on a copy of the ids, since Destroy erases from entries_. Objects are ended even if
    // Register never succeeded; only the bus steps below depend on registered_.
    std::vector<ObjectId> ids = Objects();
    for (ObjectId id : ids)
        Destroy(id);
    Reap();
    if (!registered_)
        return;
    registered_ = false;
    bus_.unregisterService(QLatin1String(kServiceName));
    bus_.unregisterObject(QLatin1String(kFactoryPath), QDBusConnection::UnregisterTree);
}

// Copies the address under the lock and sends after letting it go, so a worker never holds up the
// UI thread while the bus is busy. A class without an events interface yields false, just as an
// ended object does. True means that the message was queued for sending, not that the owner has
// received it.
bool ObjectServer::EmitEvent(ObjectId id, const char* name, const QVariantList& args) {
    QString owner, path, iface;
    {
        std::lock_guard<std::mutex> g(lock_);
        auto it = entries_.find(id);
        if (it == entries_.end() || it->second.Class->EventsInterface.empty())
            return false;
        owner = QString::fromStdString(it->second.Owner);
        path = QString::fromStdString(it->second.Path);
        iface = QString::fromStdString(kInterfacePrefix + it->second.Class->EventsInterface);
    }
    QDBusMessage sig = QDBusMessage::createTargetedSignal(owner, path, iface, QString::fromLatin1(name));
    sig.setArguments(args);
    return bus_.send(sig);
}

void ObjectServer::Destroy(ObjectId id) {
    Entry gone;
    bool last = false;
    {
        std::lock_guard<std::mutex> g(lock_);
        auto it = entries_.find(id);
        if (it == entries_.end())
            return;
        // The entry is moved out, not destroyed here: the object's destructor may call back into
        // this server, and lock_ is not recursive. Moving the vectors keeps their elements in
        // place, so a Method that is running right now stays valid.
        gone = std::move(it->second);
        entries_.erase(it);
        byPath_.erase(gone.Path);
        auto owned = perOwner_.find(gone.Owner);
        // An owner with two objects goes from 2 to 1 and stays listed; the next Destroy brings it
        // to 0, drops the count and sets last, which ends the watch and the cached user id below.
        if (owned != perOwner_.end() && --owned->second == 0) {
            perOwner_.erase(owned);
            last = true;
        }
        auto user = perUser_.find(gone.Uid);
        if (user != perUser_.end() && --user->second == 0)
            perUser_.erase(user);
    }
    if (last && !gone.Owner.empty()) {
        watcher_->removeWatchedService(QString::fromStdString(gone.Owner));
        uids_.erase(gone.Owner);
    }
    // An object that ends inside one of its own calls goes once the call has returned.
    dying_.push_back(std::move(gone));
    if (depth_ == 0)
        Reap();
}

// The list is emptied into a local one before anything is destroyed, because an object's
// destructor may end further objects and so append to dying_. The loop repeats until no such
// followers are left.
void ObjectServer::Reap() {
    while (!dying_.empty()) {
        std::vector<Entry> now = std::move(dying_);
        dying_.clear();
        now.clear();
    }
}

std::vector<ObjectId> ObjectServer::Objects(const std::string& coclass) const {
    std::lock_guard<std::mutex> g(lock_);
    std::vector<ObjectId> out;
    // Ids are handed out in rising order and the map is sorted by id, which gives the oldest-first
    // order.
    for (const auto& [id, e] : entries_)
        if (coclass.empty() || e.Class->Name == coclass)
            out.push_back(id);
    return out;
}

std::string ObjectServer::PathOf(ObjectId id) const {
    std::lock_guard<std::mutex> g(lock_);
    auto it = entries_.find(id);
    return it == entries_.end() ? std::string() : it->second.Path;
}

std::string ObjectServer::OwnerOf(ObjectId id) const {
    std::lock_guard<std::mutex> g(lock_);
    auto it = entries_.find(id);
    return it == entries_.end() ? std::string() : it->second.Owner;
}

// Takes no lock: the maps are changed on the UI thread, where this runs as well. The pointer
// survives the creation of other objects, as map nodes do not move, but not a Destroy of this one.
ObjectServer::Entry* ObjectServer::FindByPath(const std::string& path) {
    auto at = byPath_.find(path);
    if (at == byPath_.end())
        return nullptr;
    auto it = entries_.find(at->second);
    return it == entries_.end() ? nullptr : &it->second;
}

QString ObjectServer::introspect(const QString& path) const {
    if (path == QLatin1String(kFactoryPath))
        return FactoryXml();
    std::lock_guard<std::mutex> g(lock_);
    auto at = byPath_.find(path.toStdString());
    // An unknown path gives an empty text, not an error.
    if (at == byPath_.end())
        return {};
    auto it = entries_.find(at->second);
    return it == entries_.end() ? QString() : it->second.Class->IntrospectionXml;
}

void ObjectServer::SendError(const QDBusMessage& msg, const char* name, const QString& text) {
    // A caller that asked for no reply gets no error either.
    if (msg.type() == QDBusMessage::MethodCallMessage && !msg.isReplyRequired())
        return;
    bus_.send(msg.createErrorReply(QString::fromLatin1(name), text));
}

// Uses the user id remembered while the peer owns an object and otherwise asks the bus, which
// blocks until it answers. If the lookup fails, uid stays ~0u, which matches no ordinary user, so
// the peer is refused. The id is written to uidOut in either case.
bool ObjectServer::SameUser(const QString& peer, unsigned* uidOut) {
    const std::string key = peer.toStdString();
    auto it = uids_.find(key);
    unsigned uid = ~0u;
    if (it != uids_.end()) {
        uid = it->second;
    } else if (bus_.interface()) {
        const QDBusReply<uint> reply = bus_.interface()->serviceUid(peer);
        if (reply.isValid())
            uid = reply.value();
    }
    if (uidOut)
        *uidOut = uid;
    return uid == static_cast<unsigned>(::getuid());
}

bool ObjectServer::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // Introspection and ping are the bus's own; Qt answers them from introspect().
    if (message.interface() == kIntrospectIface || message.interface() == kPeerIface)
        return false;
    // Counted only after the early returns above, so that each increment meets its decrement at
    // the end. Calls can nest when a method runs an event loop, hence a counter and not a flag.
    ++depth_;
    const std::string path = message.path().toStdString();
    if (path == kFactoryPath) {
        if (message.member() == QLatin1String("CreateObject") &&
            (message.interface().isEmpty() || message.interface() == QLatin1String(kFactoryInterface)))
            CreateObject(message);
        else
            SendError(message, kErrorUnknownMethod, QStringLiteral("no such method of the factory"));
    } else if (Entry* e = FindByPath(path)) {
        // The owner check comes before properties and methods alike, so another connection learns
        // nothing about the object beyond its existence.
        if (message.service() != QString::fromStdString(e->Owner)) {
            SendError(message, kErrorAccessDenied, QStringLiteral("the object belongs to another connection"));
        } else if (message.interface() == kPropertiesIface) {
            HandleProperties(*e, message);
        } else if (!message.interface().isEmpty() &&
                   message.interface() != QString::fromStdString(kInterfacePrefix + e->Class->Interface)) {
            // Reached only when an interface is named and is the wrong one; D-Bus lets a caller
            // leave it out, and then the method name alone decides.
            SendError(message, kErrorUnknownMethod, QStringLiteral("no such interface"));
        } else {
            const Method* m = nullptr;
            for (const Method& x : e->Methods)
                if (x.Name == message.member())
                    m = &x;
            // The signature must match exactly, without conversion: a method declared "ss" refuses
            // a call with "s" or "si". Run can therefore rely on the number and types of its
            // arguments.
            if (!m) {
                SendError(message, kErrorUnknownMethod, QStringLiteral("no such method: %1").arg(message.member()));
            } else if (message.signature() != m->InSignature) {
                SendError(message, kErrorInvalidArgs,
                          QStringLiteral("%1 takes (%2), not (%3)").arg(m->Name, m->InSignature, message.signature()));
            } else {
                Call call(bus_, message);
                // The method may end its own object. From here on e must not be used, as Destroy
                // erases its map node; m stays usable because the entry waits in dying_ until
                // depth_ is back at 0.
                m->Run(call);
                // A method that neither answers nor defers counts as done, with no outputs.
                if (!call.Answered())
                    call.Reply(kOk);
            }
        }
    } else {
        SendError(message, kErrorUnknownObject, QStringLiteral("no such object: %1").arg(message.path()));
    }
    --depth_;
    if (depth_ == 0)
        Reap();
    return true;
}

void ObjectServer::CreateObject(const QDBusMessage& msg) {
    // Also guarantees that argument 0 exists when it is read below.
    if (msg.signature() != QLatin1String("s"))
        return SendError(msg, kErrorInvalidArgs, QStringLiteral("CreateObject takes the class name"));
    unsigned uid = 0;
    if (!SameUser(msg.service(), &uid))
        return SendError(msg, kErrorAccessDenied, QStringLiteral("the caller is another user"));
    const std::string name = msg.arguments().at(0).toString().toStdString();
    const Coclass* cls = nullptr;
    for (const auto& c : classes_)
        if (c->Name == name)
            cls = c.get();
    // A class registered without a Create function is reported as unknown.
    if (!cls || !cls->Create)
        return SendError(msg, kErrorUnknownCoclass, QStringLiteral("no class %1").arg(QString::fromStdString(name)));
    bool full = false;
    {
        std::lock_guard<std::mutex> g(lock_);
        const auto user = perUser_.find(uid);
        const auto owner = perOwner_.find(msg.service().toStdString());
        const std::size_t byUser = user == perUser_.end() ? 0 : user->second;
        const std::size_t byOwner = owner == perOwner_.end() ? 0 : owner->second;
        // With the caps at 1000 and 100, one connection alone gets 900 objects: at 900 the second
        // condition holds, since it has more than 100 itself. A new connection with none can still
        // take the remaining 100. At 1000 the first condition refuses everyone.
        full = byUser >= kMaxObjectsPerUser ||
               (byUser >= kMaxObjectsPerUser - kSharePerConnection && byOwner >= kSharePerConnection);
    }
    if (full)
        return SendError(msg, kErrorLimit,
                         QStringLiteral("a user's connections may hold at most %1 objects, the last %2 kept for "
                                        "connections holding fewer; release one first")
                             .arg(kMaxObjectsPerUser)
                             .arg(kSharePerConnection));
    Entry e;
    e.Id = nextId_++;
    e.Class = cls;
    // The number rises per class and is used up even if Create fails, so a path is not given to a
    // second object and a stale path cannot reach a newer one.
    e.Path = ObjectPath(cls->Name, ++counters_[cls->Name]);
    e.Owner = msg.service().toStdString();
    e.Uid = uid;
    // Runs without lock_, so the new object may call the server. Its entry does not exist yet,
    // though: PathOf gives an empty string and EmitEvent false for this id until the block below
    // is done.
    e.Object = cls->Create(e.Id);
    if (!e.Object)
        return SendError(msg, kErrorNotReady, QStringLiteral("the object could not be made"));
    e.Methods = e.Object->Methods();
    e.Props = e.Object->Properties();
    // Copied for the reply, because e is moved into the map first.
    const std::string path = e.Path;
    {
        std::lock_guard<std::mutex> g(lock_);
        // All maps are filled in one locked step, so that no worker sees a half-entered object and
        // the counts match the entries.
        uids_[e.Owner] = uid;
        byPath_[e.Path] = e.Id;
        ++perOwner_[e.Owner];
        ++perUser_[uid];
        entries_.emplace(e.Id, std::move(e));
    }
    watcher_->addWatchedService(msg.service());
    bus_.send(msg.createReply(QVariant::fromValue(QDBusObjectPath(QString::fromStdString(path)))));
}

// The caller has already been checked as the owner. Unlike results of methods, the replies here
// carry no leading hr; they follow the standard properties interface.
void ObjectServer::HandleProperties(Entry& e, const QDBusMessage& msg) {
    const QString member = msg.member();
    const QList<QVariant> args = msg.arguments();
    const QString iface = QString::fromStdString(kInterfacePrefix + e.Class->Interface);
    auto find = [&](const QString& name) -> const Property* {
        for (const Property& p : e.Props)
            if (p.Name == name)
                return &p;
        return nullptr;
    };
    if (member == QLatin1String("Get") && msg.signature() == QLatin1String("ss")) {
        const Property* p = find(args.at(1).toString());
        if (!p || args.at(0).toString() != iface)
            return SendError(msg, kErrorUnknownProperty, QStringLiteral("no such property"));
        if (!p->Get)
            return SendError(msg, kErrorWriteOnly, QStringLiteral("the property can only be set"));
        // The value is wrapped in a QDBusVariant because Get must return the bus type "v",
        // whatever the property's own type is.
        bus_.send(msg.createReply(QVariant::fromValue(QDBusVariant(p->Get()))));
    } else if (member == QLatin1String("Set") && msg.signature() == QLatin1String("ssv")) {
        const Property* p = find(args.at(1).toString());
        if (!p || args.at(0).toString() != iface)
            return SendError(msg, kErrorUnknownProperty, QStringLiteral("no such property"));
        if (!p->Put)
            return SendError(msg, kErrorReadOnly, QStringLiteral("the property can only be read"));
        const QVariant value = args.at(2).value<QDBusVariant>().variant();
        // The variant is unwrapped and its bus type compared with the declared one. An "i" sent to
        // a property declared "s" is refused before Put sees it.
        const QString sig = QString::fromLatin1(QDBusMetaType::typeToSignature(value.metaType()));
        if (sig != p->Signature)
            return SendError(msg, kErrorInvalidArgs, QStringLiteral("the property takes %1").arg(p->Signature));
        p->Put(value);
        bus_.send(msg.createReply());
    } else if (member == QLatin1String("GetAll") && msg.signature() == QLatin1String("s")) {
        QVariantMap all;
        // Write-only properties are left out, and a foreign interface name gives an empty map
        // where Get and Set give an error.
        if (args.at(0).toString() == iface)
            for (const Property& p : e.Props)
                if (p.Get)
                    all.insert(p.Name, p.Get());
        bus_.send(msg.createReply(QVariant::fromValue(all)));
    } else {
        SendError(msg, kErrorUnknownMethod, QStringLiteral("no such method of the properties interface"));
    }
}

void ObjectServer::OnOwnerGone(const QString& owner) {
    const std::string o = owner.toStdString();
    // The ids are collected first and the lock released, since Destroy takes the same lock and
    // erases from the map being walked.
    std::vector<ObjectId> ids;
    {
        std::lock_guard<std::mutex> g(lock_);
        for (const auto& [id, e] : entries_)
            if (e.Owner == o)
                ids.push_back(id);
    }
    for (ObjectId id : ids)
        Destroy(id);
}

} // namespace tvl::automation
