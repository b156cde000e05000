// The automation service on a private session bus: the factory, an object answering its owner alone
// (calls, properties, signals), an owner leaving, Destroy, the cap of objects per user,
// introspection against the interface file, and the events reaching two owners in order through
// the worker.
#include "FrontEnd/Zari/automation/dbus/AutomationService.h"
#include "FrontEnd/Zari/automation/RecordFill.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "platform/automation/InterfaceXml.h"
#include "platform/automation/Proxies.h"
#include "tests/support/PumpUntil.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace tvl::automation;
using tvltest::PumpUntil;

// Grants every switch and hands dates back unchanged, so no refusal or reformatting seen in these
// tests comes from the session.
struct ServiceSession : IAxSession {
    bool IsApiEnabled() const override { return true; }
    bool CounterPartyVisible() const override { return true; }
    std::string ShortDate(const std::string& d) const override { return d; }
};

// A call from a client connection, answered while this thread's loop serves the service.
QDBusMessage CallFrom(QDBusConnection& bus, const QString& path, const QString& iface, const QString& member,
                      const QVariantList& args = {}) {
    // The call has to be asynchronous: service and client share this thread, so a blocking call
    // would wait on a loop that no longer serves the service.
    QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, path, iface, member);
    m.setArguments(args);
    QDBusPendingCall pending = bus.asyncCall(m, 5000);
    // The pump waits longer (6000) than the call's own timeout (5000), so an unanswered call has
    // already finished with a timeout error when the pump gives up. Were it still unfinished,
    // reply() would give an invalid message, which matches neither ReplyMessage nor an expected
    // error name.
    PumpUntil([&] { return pending.isFinished(); }, 6000);
    return pending.reply();
}

// Counts the bus signals it is connected to.
class SignalCounter : public QObject {
    Q_OBJECT
public:
    int n = 0;
public Q_SLOTS:
    // Taking the whole QDBusMessage lets the slot be connected to a signal of any signature, so a
    // record's type need not be registered here.
    void Hit(const QDBusMessage&) { ++n; }
};

const QString kEventsIface = QStringLiteral("org.tarvelle.TarvelleLib.ITVLEvents");
const QString kProps = QStringLiteral("org.freedesktop.DBus.Properties");

struct ServiceFixture : ::testing::Test {
    // Declared before the service, so it is destroyed after it; TearDown also ends the service
    // while the session is still alive.
    ServiceSession session;
    std::unique_ptr<CAutomationService> service;
    // Static, because Qt keeps connections by name for the whole process: connecting again under a
    // used name would hand back the old connection instead of a new client.
    static int counter;

    void SetUp() override {
        // The clock stands still at 0 for all tests of this fixture. A test that needs time to
        // move builds its own service, as the throttle test does.
        service = std::make_unique<CAutomationService>(
            session, CRequestThrottle::Host{[] { return std::int64_t{0}; }, [] { return true; }, {}},
            QDBusConnection::sessionBus());
        std::string why;
        // A fatal failure here skips the test body, while TearDown still runs and releases the
        // service.
        ASSERT_TRUE(service->Start(&why)) << why;
    }
    void TearDown() override { service.reset(); }

    // Each client is a separate link to the bus with its own unique name. That name is what tells
    // owner and stranger apart, although both live in this one process.
    QDBusConnection Client() {
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("client%1").arg(++counter));
    }
    // Creates a TVLEvents object owned by the given connection and returns its path. An error
    // reply gives an empty string, so callers compare or test the path before using it.
    QString Create(QDBusConnection& bus) {
        const QDBusMessage r = CallFrom(bus, kFactoryPath, kFactoryInterface, "CreateObject", {QStringLiteral("TVLEvents")});
        return r.type() == QDBusMessage::ReplyMessage ? r.arguments().at(0).value<QDBusObjectPath>().path() : QString();
    }
};
int ServiceFixture::counter = 0;

TEST_F(ServiceFixture, AnObjectAnswersItsOwnerAloneAndEndsWithIt) {
    QDBusConnection owner = Client(), other = Client();
    const QString path = Create(owner);
    // Each service numbers its objects from 1, and every test starts a new service, so the first
    // path is known in advance.
    ASSERT_EQ(path, QStringLiteral("/org/tarvelle/Zari/TVLEvents/1"));

    // The owner: a method's reply is the result code then its outputs; a property is set.
    QDBusMessage r = CallFrom(owner, path, kEventsIface, "GetQueueCount");
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    ASSERT_EQ(r.arguments().size(), 2);
    EXPECT_EQ(r.arguments().at(0).toInt(), 0);
    // Properties.Set takes its value as a variant. Without the QDBusVariant wrapper the bool would
    // go out as a plain "b" argument and the call's signature would be "ssb" instead of "ssv".
    r = CallFrom(owner, path, kProps, "Set", {kEventsIface, QStringLiteral("UseStructs"), QVariant::fromValue(QDBusVariant(true))});
    EXPECT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
    // The two switches are opposites: UseStructs set to true turns message views off.
    EXPECT_FALSE(service->Server().Events().MessageViews());
    // Wrong arguments and unknown members are errors of the service.
    EXPECT_EQ(CallFrom(owner, path, kEventsIface, "GetQueueCount", {1}).errorName().toStdString(), kErrorInvalidArgs);
    EXPECT_EQ(CallFrom(owner, path, kEventsIface, "Nothing").errorName().toStdString(), kErrorUnknownMethod);
    EXPECT_EQ(CallFrom(owner, path, kProps, "Get", {kEventsIface, QStringLiteral("UseStructs")}).errorName().toStdString(),
              kErrorWriteOnly);

    // Another connection: refused for calls and properties alike, and the switch is unchanged.
    EXPECT_EQ(CallFrom(other, path, kEventsIface, "GetQueueCount").errorName().toStdString(), kErrorAccessDenied);
    // The stranger sends false, the opposite of the owner's setting. Had the call slipped through,
    // MessageViews() would now be true, which is what the check after Destroy rules out.
    EXPECT_EQ(CallFrom(other, path, kProps, "Set", {kEventsIface, QStringLiteral("UseStructs"), QVariant::fromValue(QDBusVariant(false))})
                  .errorName()
                  .toStdString(),
              kErrorAccessDenied);
    EXPECT_EQ(CallFrom(other, path, kEventsIface, "Destroy").errorName().toStdString(), kErrorAccessDenied);
    EXPECT_FALSE(service->Server().Events().MessageViews());

    // The other connection listens for the owner's signals and hears nothing; the owner hears them.
    SignalCounter heardByOwner, heardByOther;
    const QString events = QStringLiteral("org.tarvelle.TarvelleLib._ITVLEventsEvents");
    // The signal is connected with its sender, path and interface given. The service is addressed
    // by its well-known name here.
    ASSERT_TRUE(owner.connect(kServiceName, path, events, "OnTVLOrderUpdate", &heardByOwner, SLOT(Hit(QDBusMessage))));
    // An empty service name accepts the signal from any sender, so the only thing that can keep it
    // from this listener is that it was never delivered to its connection.
    ASSERT_TRUE(other.connect(QString(), path, events, "OnTVLOrderUpdate", &heardByOther, SLOT(Hit(QDBusMessage))));
    COrderUpdateMsg u;
    u.Sym = "MSFT";
    service->Server().Events().QueueOrderUpdateEvent(u);
    EXPECT_TRUE(PumpUntil([&] { return heardByOwner.n == 1; }));
    // Silence can only be shown by waiting: the condition is never true, so the loop runs the full
    // 200 and a stray signal would have time to arrive before the count is checked.
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(heardByOther.n, 0);

    // The owner leaves the bus: its object ends as a final release would.
    EXPECT_EQ(service->Server().Events().GetEventsObjectCount(), 1u);
    // The name is copied first, because the next line replaces the handle it is read from.
    const QString ownerName = owner.name();
    // QDBusConnection is a shared handle, and the link closes only when no copy of it is left.
    // Assigning a handle to a name that was never connected drops this copy; disconnectFromBus
    // then drops Qt's own. With either one kept, the service would not see the owner leave.
    owner = QDBusConnection(QStringLiteral("gone"));  // this test's last hold on the connection
    QDBusConnection::disconnectFromBus(ownerName);
    // The departure reaches the service through the bus, so the removal has to be pumped for,
    // unlike a Destroy call, whose effect is there when its reply is.
    EXPECT_TRUE(PumpUntil([&] { return service->Objects().Objects().empty(); }));
    EXPECT_EQ(service->Server().Events().GetEventsObjectCount(), 0u);
    // The same stranger got access denied on this path while the object lived. Now the path itself
    // is unknown.
    EXPECT_EQ(CallFrom(other, path, kEventsIface, "GetQueueCount").errorName().toStdString(), kErrorUnknownObject);
}

TEST_F(ServiceFixture, DestroyEndsTheObjectAtOnce) {
    QDBusConnection owner = Client();
    const QString path = Create(owner);
    ASSERT_FALSE(path.isEmpty());
    QDBusMessage r = CallFrom(owner, path, kEventsIface, "Destroy");
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(r.arguments().at(0).toInt(), 0);
    // Checked without further pumping: the object must already be gone when the reply to Destroy
    // arrives.
    EXPECT_EQ(service->Server().Events().GetEventsObjectCount(), 0u);
    EXPECT_EQ(CallFrom(owner, path, kEventsIface, "GetQueueCount").errorName().toStdString(), kErrorUnknownObject);
    // A second object gets a path of its own.
    EXPECT_EQ(Create(owner), QStringLiteral("/org/tarvelle/Zari/TVLEvents/2"));
    EXPECT_EQ(CallFrom(owner, kFactoryPath, kFactoryInterface, "CreateObject", {QStringLiteral("TVLNothing")})
                  .errorName()
                  .toStdString(),
              kErrorUnknownCoclass);
}

// The objects without a tear-down of their own are released by the caller: the reply is 0 and
// the path is gone, for the owner and for introspection alike.
TEST_F(ServiceFixture, DestroyReleasesTheOrderApplicationAndMaintenanceObjects) {
    QDBusConnection owner = Client(), other = Client();
    for (const char* cls : {"TVLOrder", "TVLApp", "TVLOrderMaint"}) {
        SCOPED_TRACE(cls);
        // The interface name follows from the class name: "TVLApp" gives
        // "org.tarvelle.TarvelleLib.ITVLApp".
        const QString iface = QStringLiteral("org.tarvelle.TarvelleLib.I") + QString::fromLatin1(cls);
        const QDBusMessage made = CallFrom(owner, kFactoryPath, kFactoryInterface, "CreateObject", {QString::fromLatin1(cls)});
        ASSERT_EQ(made.type(), QDBusMessage::ReplyMessage) << made.errorMessage().toStdString();
        const QString path = made.arguments().at(0).value<QDBusObjectPath>().path();
        // A refused Destroy must leave the object in place. The owner's call right after it
        // depends on that, as it would otherwise get an unknown-object error.
        EXPECT_EQ(CallFrom(other, path, iface, "Destroy").errorName().toStdString(), kErrorAccessDenied);
        const QDBusMessage r = CallFrom(owner, path, iface, "Destroy");
        ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
        // Destroy has no outputs, so the reply carries the result code alone.
        ASSERT_EQ(r.arguments().size(), 1);
        EXPECT_EQ(r.arguments().at(0).toInt(), 0);
        EXPECT_TRUE(service->Objects().Objects(cls).empty());
        // A second Destroy finds no object, so it is an error and not another 0.
        EXPECT_EQ(CallFrom(owner, path, iface, "Destroy").errorName().toStdString(), kErrorUnknownObject);
        // Asked of the object server directly, without the bus; an empty text means that nothing
        // is left at the path.
        EXPECT_TRUE(service->Objects().introspect(path).isEmpty());
    }
}

// One user holds at most so many objects over all of its connections: twenty connections that
// share the cap get Error.Limit past it from any of them, a fresh connection included; a release
// (or a caller leaving) frees room for that many again.
TEST_F(ServiceFixture, TheFactoryCapsTheObjectsOfOneUserOverAllItsConnections) {
    constexpr std::size_t kConnections = 20;
    std::vector<QDBusConnection> buses;
    for (std::size_t i = 0; i < kConnections; ++i)
        buses.push_back(Client());
    const QString order = QStringLiteral("TVLOrder");
    std::vector<QDBusPendingCall> calls;
    // Fills the cap exactly, spreading the objects round-robin. As 20 is even, i and i % 20 are
    // both odd or both even, so even connections own only TVLEvents objects and odd ones only
    // TVLOrder objects. Connection 0 makes objects 0, 20, 40 and so on, all of them TVLEvents.
    for (std::size_t i = 0; i < ObjectServer::kMaxObjectsPerUser; ++i) {
        QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, kFactoryPath, kFactoryInterface, "CreateObject");
        m << (i % 2 ? order : QStringLiteral("TVLEvents"));
        // All calls are sent before any reply is awaited, so one pump serves the whole batch. Each
        // has a longer timeout than a single call, since the last must wait for those before it.
        calls.push_back(buses[i % kConnections].asyncCall(m, 20000));
    }
    ASSERT_TRUE(PumpUntil([&] { return std::all_of(calls.begin(), calls.end(), [](auto& c) { return c.isFinished(); }); },
                          30000));
    QString first;
    for (auto& c : calls) {
        // A QDBusPendingCall is a shared handle, so the copy reads the same reply.
        const QDBusMessage r = QDBusPendingCall(c).reply();
        ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << r.errorMessage().toStdString();
        // Keeps the path from calls[0]. That object belongs to buses[0] and is a TVLEvents, which
        // is why the later calls on it use that connection and the events interface.
        if (first.isEmpty())
            first = r.arguments().at(0).value<QDBusObjectPath>().path();
    }
    EXPECT_EQ(service->Objects().Objects().size(), ObjectServer::kMaxObjectsPerUser);
    QDBusConnection fresh = Client();
    // The first and last of the twenty and a connection that owns nothing are all refused, so the
    // count goes by user and not by connection.
    for (QDBusConnection* bus : {&buses[0], &buses[kConnections - 1], &fresh})
        EXPECT_EQ(CallFrom(*bus, kFactoryPath, kFactoryInterface, "CreateObject", {order}).errorName().toStdString(),
                  kErrorLimit);
    // The refused calls must leave no half-made object behind.
    EXPECT_EQ(service->Objects().Objects().size(), ObjectServer::kMaxObjectsPerUser);

    // A found object still answers among the thousand; its release makes room for exactly one,
    // whichever connection asks.
    EXPECT_EQ(CallFrom(buses[0], first, kEventsIface, "GetQueueCount").type(), QDBusMessage::ReplyMessage);
    ASSERT_EQ(CallFrom(buses[0], first, kEventsIface, "Destroy").type(), QDBusMessage::ReplyMessage);
    // The freed place goes to a connection that did not free it, and the count is back at the cap,
    // so the next request is refused again.
    EXPECT_EQ(CallFrom(fresh, kFactoryPath, kFactoryInterface, "CreateObject", {order}).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(CallFrom(buses[1], kFactoryPath, kFactoryInterface, "CreateObject", {order}).errorName().toStdString(),
              kErrorLimit);

    // The first connection leaves: its objects end, and their room is free again.
    const std::size_t held = service->Objects().Objects().size() - (ObjectServer::kMaxObjectsPerUser / kConnections - 1);
    const QString name = buses[0].name();
    // As in the owner test, this copy of the handle must go before disconnectFromBus can close the
    // link.
    buses[0] = QDBusConnection(QStringLiteral("gone"));
    QDBusConnection::disconnectFromBus(name);
    ASSERT_TRUE(PumpUntil([&] { return service->Objects().Objects().size() == held; }, 10000));
    EXPECT_EQ(CallFrom(buses[1], kFactoryPath, kFactoryInterface, "CreateObject", {order}).type(), QDBusMessage::ReplyMessage);
}

// The interface elements of an introspection text, by name, each with its members' names and types.
std::map<QString, QStringList> Members(const QString& xml) {
    // The input is the inside of a node element and may hold several interfaces side by side. XML
    // allows a single root, so the text is wrapped in one.
    QXmlStreamReader r(QStringLiteral("<node>") + xml + QStringLiteral("</node>"));
    std::map<QString, QStringList> out;
    QString iface, entry;
    // atEnd() is also true after a parse error, so malformed text ends the loop with only the
    // interfaces read so far, and a comparison against a full map fails.
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto& a = r.attributes();
            // The order of these branches matters. An arg is also inside an interface, so it must
            // be caught before the last branch, or it would overwrite the entry of its method.
            // Annotations are passed over for the same reason. A method M with an "i" input and an
            // "s" output becomes "method:M::,iin,sout".
            if (r.name() == QLatin1String("interface"))
                iface = a.value("name").toString();
            else if (r.name() == QLatin1String("arg"))
                entry += "," + a.value("type").toString() + a.value("direction").toString();
            else if (!iface.isEmpty() && r.name() != QLatin1String("annotation"))
                entry = r.name().toString() + ":" + a.value("name").toString() + ":" + a.value("type").toString() +
                        ":" + a.value("access").toString();
        } else if (r.isEndElement()) {
            // An entry is stored when its element closes, because its args come between the start
            // and the end tag.
            if (r.name() == QLatin1String("method") || r.name() == QLatin1String("signal") ||
                r.name() == QLatin1String("property"))
                out[iface] << entry;
            else if (r.name() == QLatin1String("interface"))
                iface.clear();
        }
    }
    return out;
}

TEST_F(ServiceFixture, IntrospectionIsTheInterfaceFileAndRecordsMatchIt) {
    QDBusConnection owner = Client();
    const QString path = Create(owner);
    const QDBusMessage r = CallFrom(owner, path, "org.freedesktop.DBus.Introspectable", "Introspect");
    ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage);
    QString text = r.arguments().at(0).toString();
    // Keeps only what lies between the outer node tags, the form Members expects; 6 is the length
    // of "<node>". The last closing tag is used, so child nodes would stay inside the text.
    text = text.mid(text.indexOf("<node>") + 6);
    text.truncate(text.lastIndexOf("</node>"));
    const auto got = Members(text);
    const auto file = Members(InterfaceXml("org.tarvelle.TarvelleLib.ITVLEvents"));
    // Compared from the file's side only: the object may show further interfaces, but each one in
    // the file must be present with the same members, in the same order and with the same types.
    for (const auto& [name, members] : file) {
        ASSERT_TRUE(got.count(name)) << name.toStdString();
        EXPECT_EQ(got.at(name), members) << name.toStdString();
    }
    // The signal types are the records' own signatures.
    const QStringList& sigs = file.at("org.tarvelle.TarvelleLib._ITVLEventsEvents");
    // Finds a signal's argument type by cutting its entry after the first comma: "signal:X::,(si)"
    // gives "(si)". A second argument would stay in the result with its comma, so a match also
    // proves that the signal has just one. An unknown name gives an empty string.
    auto typeOf = [&](const char* name) {
        for (const QString& s : sigs)
            if (s.startsWith(QStringLiteral("signal:%1:").arg(name)))
                return s.section(',', 1).toStdString();
        return std::string();
    };
    EXPECT_EQ(typeOf("OnTVLOrderUpdate"), RecordSignature<structTVLOrderUpdate>());
    EXPECT_EQ(typeOf("OnTVLTradeUpdate"), RecordSignature<structTVLTradeUpdate>());
    EXPECT_EQ(typeOf("OnTVLOrderReject"), RecordSignature<structTVLOrderReject>());
    EXPECT_EQ(typeOf("OnTVLOrderConfirm"), RecordSignature<structTVLOrderConfirm>());
    EXPECT_EQ(typeOf("OnTVLLinkedSymbol"), RecordSignature<structTVLLinkedSymbol>());
    EXPECT_EQ(typeOf("OnTVLGeneralText"), RecordSignature<structTVLGeneralText>());
}

TEST_F(ServiceFixture, ProxiesOfTwoOwnersGetTheirEventsInOrder) {
    QDBusConnection busA = Client(), busB = Client();
    // BlockWithGui waits for replies in an event loop. The service runs on this same thread, so a
    // plain blocking mode would stop it from answering the proxies.
    TVLEvents a(busA, QDBus::BlockWithGui), b(busB, QDBus::BlockWithGui);
    ASSERT_TRUE(a.IsValid()) << a.LastError().toStdString();
    ASSERT_TRUE(b.IsValid());
    // Set through one proxy only, yet both receive records below: the switch belongs to the
    // service's events as a whole, not to one object.
    EXPECT_EQ(a.put_UseStructs(true), 0);
    std::vector<std::string> gotA, gotB;
    QObject::connect(&a, &TVLEvents::OnTVLOrderUpdate, [&](const structTVLOrderUpdate& r) { gotA.push_back(r.bstrSymbol); });
    QObject::connect(&b, &TVLEvents::OnTVLOrderUpdate, [&](const structTVLOrderUpdate& r) { gotB.push_back(r.bstrSymbol); });
    std::vector<double> prices;
    QObject::connect(&a, &TVLEvents::OnTVLTradeUpdate, [&](const structTVLTradeUpdate& r) { prices.push_back(r.fExecPrice); });
    for (const char* s : {"AAA", "BBB", "CCC", "DDD"}) {
        COrderUpdateMsg u;
        u.Sym = s;
        service->Server().Events().QueueOrderUpdateEvent(u);
    }
    CTradeUpdateMsg t;
    t.ExecPrice = 12.5;
    service->Server().Events().QueueTradeUpdateEvent(t);
    // Signals are connected before anything is queued, and the wait covers both owners, so the
    // order checks below run on complete lists.
    ASSERT_TRUE(PumpUntil([&] { return gotA.size() == 4 && gotB.size() == 4 && prices.size() == 1; }));
    const std::vector<std::string> order{"AAA", "BBB", "CCC", "DDD"};
    EXPECT_EQ(gotA, order);
    EXPECT_EQ(gotB, order);
    EXPECT_DOUBLE_EQ(prices[0], 12.5);

    // Message views (the switch's setting at start) arrive as maps of the view's properties.
    QVariantMap view;
    // Only b listens for views. The handler replaces the whole map at once, so a non-empty view is
    // a complete one.
    QObject::connect(&b, &TVLEvents::OnTVLOrderUpdateMsg, [&](const QVariantMap& m) { view = m; });
    EXPECT_EQ(b.put_UseStructs(false), 0);
    COrderUpdateMsg flagged;
    flagged.Sym = "IBM";
    flagged.Side = 'B';
    // Each bit shows in one property: the flagged buy turns side "B" into "C", and the released
    // server stop makes SvrStpReleased 1.
    flagged.OrderFlags = kFlaggedBuyOrderBit | kServerStopReleasedBit;
    flagged.LmtPrice = 12.5;
    service->Server().Events().QueueOrderUpdateEvent(flagged);
    ASSERT_TRUE(PumpUntil([&] { return !view.isEmpty(); }));
    EXPECT_EQ(view.size(), 86);
    EXPECT_EQ(view.value("Sym").toString(), "IBM");
    EXPECT_EQ(view.value("Side").toString(), "C");
    EXPECT_DOUBLE_EQ(view.value("LmtPrice").toDouble(), 12.5);
    // The flag must arrive as a 16-bit integer; a bool or an int would have the same value but
    // another type on the bus.
    EXPECT_EQ(view.value("SvrStpReleased").metaType(), QMetaType::fromType<short>());
    EXPECT_EQ(view.value("SvrStpReleased").toInt(), 1);

    // The shutdown tells both.
    int shutdowns = 0;
    // One counter serves both proxies, so the wait ends at one signal from each.
    QObject::connect(&a, &TVLEvents::OnTVLShutdown, [&] { ++shutdowns; });
    QObject::connect(&b, &TVLEvents::OnTVLShutdown, [&] { ++shutdowns; });
    service->Shutdown();
    EXPECT_TRUE(PumpUntil([&] { return shutdowns == 2; }));
}

// A request over the throttle is answered later by a kept reply, in arrival order, while the
// service goes on answering other calls: nothing waits in a nested loop.
TEST(AutomationServiceThrottle, TheSixthRequestOfASecondIsAnsweredWhenTheSecondChanges) {
    ServiceSession session;
    // The service reads this variable through the host's first function, so the test moves time
    // forward by assigning to it.
    std::int64_t now = 1000;
    CAutomationService service(session, CRequestThrottle::Host{[&] { return now; }, [] { return false; }, {}},
                               QDBusConnection::sessionBus());
    // A class made for this test. Once added it is created through the factory like the others,
    // and its interface name gets the library's prefix on the bus.
    Coclass probe;
    probe.Name = "TVLThrottled";
    probe.Interface = "ITVLThrottled";
    struct Throttled final : IObject {
        CAutomationService& s;
        explicit Throttled(CAutomationService& service) : s(service) {}
        std::vector<Method> Methods() override {
            // A method is its name, its input signature and its handler; "i" stands for a single
            // 32-bit integer.
            return {{QStringLiteral("Ask"), QStringLiteral("i"), [this](Call& c) {
                         const int n = c.Arg(0).toInt();
                         // The reply is taken out of the call by Defer() while the handler still
                         // runs, and is moved into the closure with n by value. The closure may
                         // run long after the handler has returned, when references to c or n
                         // would be dangling.
                         s.Throttled([reply = c.Defer(), n] { reply->Reply(0, {n}); });
                     }}};
        }
    };
    probe.Create = [&](ObjectId) { return std::make_unique<Throttled>(service); };
    service.Objects().AddCoclass(std::move(probe));
    std::string why;
    ASSERT_TRUE(service.Start(&why)) << why;

    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "throttle-client");
    QDBusMessage made = CallFrom(bus, kFactoryPath, kFactoryInterface, "CreateObject", {QStringLiteral("TVLThrottled")});
    ASSERT_EQ(made.type(), QDBusMessage::ReplyMessage) << made.errorMessage().toStdString();
    const QString path = made.arguments().at(0).value<QDBusObjectPath>().path();
    std::vector<QDBusPendingCall> calls;
    // Seven requests within one value of the clock: five are answered at once, and the sixth and
    // seventh are held back.
    for (int i = 1; i <= 7; ++i) {
        QDBusMessage m = QDBusMessage::createMethodCall(kServiceName, path, "org.tarvelle.TarvelleLib.ITVLThrottled", "Ask");
        m << i;
        calls.push_back(bus.asyncCall(m, 10000));
    }
    // calls[4] is the fifth request. The wait after it gives the two held replies time to show up
    // if the throttle had let them pass.
    ASSERT_TRUE(PumpUntil([&] { return calls[4].isFinished(); }));
    PumpUntil([] { return false; }, 200);
    EXPECT_FALSE(calls[5].isFinished());
    EXPECT_FALSE(calls[6].isFinished());
    // Meanwhile the service answers: the factory makes another object.
    EXPECT_EQ(CallFrom(bus, kFactoryPath, kFactoryInterface, "CreateObject", {QStringLiteral("TVLEvents")}).type(),
              QDBusMessage::ReplyMessage);
    // Moving the clock is all that is done; the service must notice the new second by itself, and
    // both held requests fit into it.
    now = 1001;
    // Replies come in arrival order, so waiting for the last one covers the sixth as well.
    ASSERT_TRUE(PumpUntil([&] { return calls[6].isFinished(); }));
    for (int i = 0; i < 7; ++i) {
        const QDBusMessage r = QDBusPendingCall(calls[static_cast<std::size_t>(i)]).reply();
        ASSERT_EQ(r.type(), QDBusMessage::ReplyMessage) << i;
        // Argument 0 is the result code, so the echoed number is argument 1. Its match with i + 1
        // shows that each kept reply went to its own call.
        EXPECT_EQ(r.arguments().at(1).toInt(), i + 1);
    }
}

TEST_F(ServiceFixture, AnOrderObjectsPropertiesGoAndComeOverTheBus) {
    QDBusConnection owner = Client();
    const QDBusMessage made =
        CallFrom(owner, kFactoryPath, kFactoryInterface, "CreateObject", {QStringLiteral("TVLOrder")});
    ASSERT_EQ(made.type(), QDBusMessage::ReplyMessage) << made.errorMessage().toStdString();
    const QString path = made.arguments().at(0).value<QDBusObjectPath>().path();
    const QString iface = QStringLiteral("org.tarvelle.TarvelleLib.ITVLOrder");
    auto set = [&](const char* name, const QVariant& v) {
        return CallFrom(owner, path, kProps, "Set", {iface, QString::fromLatin1(name), QVariant::fromValue(QDBusVariant(v))});
    };
    // Unwraps the variant that Properties.Get returns. An error gives an invalid QVariant, which
    // reads as 0 or an empty text, so the expected values here are all different from those.
    auto get = [&](const char* name) {
        const QDBusMessage r = CallFrom(owner, path, kProps, "Get", {iface, QString::fromLatin1(name)});
        return r.type() == QDBusMessage::ReplyMessage ? r.arguments().at(0).value<QDBusVariant>().variant() : QVariant();
    };
    EXPECT_EQ(set("Sym", QStringLiteral("MSFT")).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(set("Qty", 300).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(set("LmtPrice", 12.5).type(), QDBusMessage::ReplyMessage);
    // The value is made a short on purpose: a bare -1 would travel as a 32-bit integer, and the
    // service checks the type of what it is given.
    EXPECT_EQ(set("PossDupe", QVariant::fromValue(short(-1))).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(set("Side", QStringLiteral("B")).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(get("Sym").toString(), "MSFT");
    EXPECT_EQ(get("Qty").toInt(), 300);
    EXPECT_DOUBLE_EQ(get("LmtPrice").toDouble(), 12.5);
    EXPECT_EQ(get("PossDupe").value<short>(), -1);
    EXPECT_EQ(get("Side").toString(), "B");
    // Never set by this test, so -1 is the value a new order starts with.
    EXPECT_EQ(get("Display").toInt(), -1);
    // A value of the wrong type is refused; the order flags are set only.
    EXPECT_EQ(set("Qty", QStringLiteral("300")).errorName().toStdString(), kErrorInvalidArgs);
    EXPECT_EQ(set("OrderFlags", 3).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(CallFrom(owner, path, kProps, "Get", {iface, QStringLiteral("OrderFlags")}).errorName().toStdString(),
              kErrorWriteOnly);
    // All readable properties at once.
    const QDBusMessage all = CallFrom(owner, path, kProps, "GetAll", {iface});
    ASSERT_EQ(all.type(), QDBusMessage::ReplyMessage);
    QVariantMap map;
    // The dictionary arrives undecoded as a QDBusArgument and has to be streamed into a map.
    // Converting the QVariant straight to a map would not read it.
    all.arguments().at(0).value<QDBusArgument>() >> map;
    EXPECT_EQ(map.size(), 81);
    EXPECT_EQ(map.value("Sym").toString(), "MSFT");
}

} // namespace



#include "service_test.moc"
