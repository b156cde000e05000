// DdeServer: conversations, links and the D-Bus calls of a spreadsheet-link service; each call is
// handed to the engine's handler and its answer goes back to the calling client.
#include "platform/dde/DdeServer.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <algorithm>

namespace tvl::dde {

namespace {
// Keeps a list of conversations, each identified by the caller's bus name and a topic and holding
// its links by item name. Incoming calls find their conversation through Caller and Find, pass to
// the handler, and answer with its result or a D-Bus error. PostAdvise goes the other way and
// sends signals to the linked callers. Conversations end through EndConversation, whether by
// Disconnect, by the peer leaving the bus or by Unregister. Handlers may run nested event loops,
// so the list can change during a handler call.
std::string ItemName(const QString& item) {
    std::string s = item.toStdString();
    // Cut by bytes. Advise and Unadvise both use the cut name as the link's key, so a long name
    // still finds its link.
    if (s.size() > kMaxItemName) s.resize(kMaxItemName);
    return s;
}
}  // namespace

DdeServer::DdeServer(std::string service, DdeServerHandler& handler, QDBusConnection connection, QObject* parent)
    : QObject(parent), service_(std::move(service)), handler_(handler), bus_(std::move(connection)) {
    watcher_ = new QDBusServiceWatcher(this);
    watcher_->setConnection(bus_);
    // Only a peer's departure matters; it ends the conversations that the peer did not close
    // itself.
    watcher_->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &DdeServer::OnPeerGone);
}

// After a successful Register this can still call OnDisconnect, so the handler must outlive the
// server.
DdeServer::~DdeServer() { Unregister(); }

bool DdeServer::Register(std::string* error) {
    if (registered_) return true;
    if (!bus_.isConnected()) {
        if (error) *error = "no session bus";
        return false;
    }
    const QString name = QString::fromStdString(BusNameOf(service_));
    // The object goes up before the name, so a client that sees the name can already call it;
    // Unregister takes them down in the opposite order.
    if (!bus_.registerObject(kObjectPath, this, QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)) {
        if (error) *error = "object path in use";
        return false;
    }
    if (!bus_.registerService(name)) {
        // Undone so that a later Register does not fail on its own leftover object path.
        bus_.unregisterObject(kObjectPath);
        if (error) {
            *error = bus_.lastError().message().toStdString();
            if (error->empty()) *error = "the bus name " + name.toStdString() + " is taken";
        }
        return false;
    }
    registered_ = true;
    return true;
}

void DdeServer::Unregister() {
    if (!registered_) return;
    // Cleared first, so a PostAdvise made from OnDisconnect during the teardown returns false.
    registered_ = false;
    bus_.unregisterService(QString::fromStdString(BusNameOf(service_)));
    bus_.unregisterObject(kObjectPath);
    // The service is gone: every conversation with it ends.
    while (!convs_.empty()) EndConversation(convs_.front().id);
}

// Empty for a direct call within the process; such calls share one nameless peer, which is never
// watched.
std::string DdeServer::Caller() const {
    return calledFromDBus() ? message().service().toStdString() : std::string();
}

// The pointer leads into convs_, so it must not be relied on once a conversation may have been
// added or ended.
DdeServer::Conversation* DdeServer::Find(const std::string& peer, const std::string& topic) {
    for (auto& c : convs_)
        if (c.peer == peer && c.topic == topic) return &c;
    return nullptr;
}

// Once the error reply is sent, Qt drops the slot's return value, so callers may return any
// placeholder.
DdeServer::Conversation* DdeServer::FromCall(const QString& topic) {
    Conversation* c = Find(Caller(), topic.toStdString());
    if (!c && calledFromDBus()) sendErrorReply(kErrorNoConversation, "no conversation on this topic");
    return c;
}

std::size_t DdeServer::ConversationsOf(const std::string& peer) const {
    return static_cast<std::size_t>(
        std::count_if(convs_.begin(), convs_.end(), [&](const Conversation& c) { return c.peer == peer; }));
}

std::size_t DdeServer::LinksOf(const std::string& peer) const {
    std::size_t n = 0;
    for (const auto& c : convs_)
        if (c.peer == peer) n += c.links.size();
    return n;
}

unsigned DdeServer::UidOf(const std::string& peer) const {
    if (peer.empty() || !bus_.interface()) return 0;
    const QDBusReply<uint> uid = bus_.interface()->serviceUid(QString::fromStdString(peer));
    // Peers whose user cannot be found all get ~0u and so share one user's quota.
    return uid.isValid() ? uid.value() : ~0u;
}

// Three limits apply at once: per bus connection, per user and overall. The user count still holds
// when one user opens several connections. With a limit of 4, the fourth conversation passes and
// the fifth is refused.
bool DdeServer::RoomForConversation(const std::string& peer, unsigned uid) const {
    const auto ofUser = std::count_if(convs_.begin(), convs_.end(), [uid](const Conversation& c) { return c.uid == uid; });
    return ConversationsOf(peer) < maxConvs_ && static_cast<std::size_t>(ofUser) < maxUserConvs_ &&
           convs_.size() < maxAllConvs_;
}

bool DdeServer::RoomForLink(const Conversation& conv) const {
    std::size_t ofUser = 0, all = 0;
    for (const auto& c : convs_) {
        all += c.links.size();
        if (c.uid == conv.uid) ofUser += c.links.size();
    }
    return LinksOf(conv.peer) < maxLinks_ && ofUser < maxUserLinks_ && all < maxAllLinks_;
}

void DdeServer::RefuseOverLimit(const char* what) {
    if (calledFromDBus()) sendErrorReply(kErrorLimit, QString("too many %1 for one caller").arg(what));
}

qulonglong DdeServer::Connect(const QString& topic) {
    const std::string peer = Caller();
    const std::string t = topic.toStdString();
    // Connecting again to the same topic returns the existing id without asking the handler, so a
    // single Disconnect ends it however often Connect was called.
    if (Conversation* c = Find(peer, t)) return c->id;
    const unsigned uid = UidOf(peer);
    // Checked before OnConnect, so the handler never hears of a caller that is over the limit.
    if (!RoomForConversation(peer, uid)) {
        RefuseOverLimit("conversations");
        return 0;
    }
    if (!handler_.OnConnect(t)) return 0;
    Conversation c;
    c.id = nextId_++;
    c.peer = peer;
    c.topic = t;
    c.uid = uid;
    convs_.push_back(c);
    if (!peer.empty()) watcher_->addWatchedService(QString::fromStdString(peer));
    // The id is copied because the handler may end this conversation or add others while it runs.
    const Conv id = c.id;
    handler_.OnConnectConfirm(id, t);
    return id;
}

void DdeServer::Disconnect(const QString& topic) {
    // Uses Find rather than FromCall: ending an unknown conversation is silently ignored, not
    // answered with an error.
    if (Conversation* c = Find(Caller(), topic.toStdString())) EndConversation(c->id);
}

void DdeServer::EndConversation(Conv id) {
    auto it = std::find_if(convs_.begin(), convs_.end(), [id](const Conversation& c) { return c.id == id; });
    if (it == convs_.end()) return;
    const std::string peer = it->peer;
    // Removed before the handler is told, so a nested call no longer finds it and a second end of
    // the same id does nothing.
    convs_.erase(it);
    handler_.OnDisconnect(id);
    // The watch is per peer, not per topic, so it stays until the peer's last conversation has
    // gone.
    const bool more = std::any_of(convs_.begin(), convs_.end(), [&](const Conversation& c) { return c.peer == peer; });
    if (!more && !peer.empty()) watcher_->removeWatchedService(QString::fromStdString(peer));
}

void DdeServer::OnPeerGone(const QString& peer) {
    const std::string p = peer.toStdString();
    // The ids are gathered first because EndConversation erases from the list being walked.
    std::vector<Conv> ids;
    for (const auto& c : convs_)
        if (c.peer == p) ids.push_back(c.id);
    for (Conv id : ids) EndConversation(id);
}

QByteArray DdeServer::Request(const QString& topic, const QString& item, uint format) {
    Conversation* c = FromCall(topic);
    if (!c) return {};
    const Conv id = c->id;
    const std::string t = c->topic;
    // The handler may wait in a nested event loop; the conversation is found again afterwards.
    std::optional<std::string> data = handler_.OnRequest(id, t, ItemName(item), format);
    // No data is an error reply, which lets the client tell it from an empty value.
    if (!data) {
        if (calledFromDBus()) sendErrorReply(kErrorNoData, "no data");
        return {};
    }
    return QByteArray(data->data(), static_cast<qsizetype>(data->size()));
}

bool DdeServer::Advise(const QString& topic, const QString& item, uint format, bool hot) {
    Conversation* c = FromCall(topic);
    if (!c) return false;
    const Conv id = c->id;
    const std::string t = c->topic;
    const std::string name = ItemName(item);
    // Renewing an existing link needs no room, so a caller at its limit can still change the
    // format or switch between hot and warm.
    if (c->links.count(name) == 0 && !RoomForLink(*c)) {
        RefuseOverLimit("links");
        return false;
    }
    if (!handler_.OnAdviseStart(id, t, name, format)) return false;
    // OnAdviseStart may have served a Disconnect in a nested loop, so the old pointer is not used
    // again; if the conversation has ended, no link is stored.
    auto it = std::find_if(convs_.begin(), convs_.end(), [id](const Conversation& x) { return x.id == id; });
    if (it == convs_.end()) return false;
    it->links[name] = Link{format, hot};
    return true;
}

void DdeServer::Unadvise(const QString& topic, const QString& item) {
    Conversation* c = FromCall(topic);
    if (!c) return;
    const std::string name = ItemName(item);
    // The handler hears of a stop only when there was a link, and only after its removal.
    if (c->links.erase(name) == 0) return;
    handler_.OnAdviseStop(c->id, c->topic, name);
}

uint DdeServer::Poke(const QString& topic, const QString& item, const QByteArray& data) {
    Conversation* c = FromCall(topic);
    if (!c) return kDdeFnotProcessed;
    return handler_.OnPoke(c->id, c->topic, ItemName(item), data.toStdString());
}

uint DdeServer::Execute(const QString& topic, const QString& command) {
    Conversation* c = FromCall(topic);
    if (!c) return kDdeFnotProcessed;
    return handler_.OnExecute(c->id, c->topic, command.toStdString());
}

// The item must match the stored name exactly, including any cut made by ItemName. True means that
// the service is registered, not that anyone was linked.
bool DdeServer::PostAdvise(const std::string& topic, const std::string& item) {
    if (!registered_) return false;
    struct Target {
        Conv id;
        std::string peer;
        Link link;
    };
    // Copied out first, as OnAdviseRequest may run a nested loop that changes convs_ and its
    // links.
    std::vector<Target> targets;
    for (const auto& c : convs_) {
        if (c.topic != topic) continue;
        auto it = c.links.find(item);
        if (it != c.links.end()) targets.push_back({c.id, c.peer, it->second});
    }
    for (const auto& t : targets) {
        QByteArray value;
        // A warm link gets only the notice, with an empty value, and the handler is not asked; the
        // client fetches the data with Request.
        if (t.link.hot) {
            std::optional<std::string> data = handler_.OnAdviseRequest(t.id, topic, item, t.link.format);
            // Skips this receiver alone; the others are still served.
            if (!data) continue;
            value = QByteArray(data->data(), static_cast<qsizetype>(data->size()));
        }
        // Addressed to one peer, so other clients on the bus do not receive its values.
        QDBusMessage sig = QDBusMessage::createTargetedSignal(QString::fromStdString(t.peer), kObjectPath, kInterface,
                                                              "ItemChanged");
        sig << QString::fromStdString(topic) << QString::fromStdString(item) << t.link.format << value;
        bus_.send(sig);
    }
    return true;
}

std::vector<Conv> DdeServer::Conversations() const {
    std::vector<Conv> out;
    for (const auto& c : convs_) out.push_back(c.id);
    return out;
}

std::string DdeServer::TopicOf(Conv conv) const {
    for (const auto& c : convs_)
        if (c.id == conv) return c.topic;
    return {};
}

std::size_t DdeServer::LinkCount(Conv conv) const {
    for (const auto& c : convs_)
        if (c.id == conv) return c.links.size();
    return 0;
}

}  // namespace tvl::dde
