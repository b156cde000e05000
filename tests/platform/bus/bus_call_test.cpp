// A call that waits with the thread's events served must end when its reply comes, also when the
// reply comes before the wait has begun: the waiting thread is held just before its event loop is
// made while the bus answers at once.
#include "platform/automation/Proxies.h"
#include "platform/bus/BusCall.h"
#include "tests/platform/bus/LoopStartHold.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The bus itself answers these at once, a reply or an error, with no thread of this program involved.
QDBusMessage BusId() {
    return QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId");
}
QDBusMessage NobodysMethod() {
    return QDBusMessage::createMethodCall("org.tarvelle.NobodyOwnsThis", "/x", "org.tarvelle.None", "Nothing");
}

struct Case {
    const char* name;
    std::function<QDBusMessage(const QDBusMessage&)> call;
    QDBusMessage (*message)();
    QDBusMessage::MessageType expected;
};

} // namespace

TEST(BusCall, AReplyThatComesBeforeTheWaitBeginsStillEndsIt) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected()) << "no session bus: the program runs under dbus-run-session";
    const auto viaProxies = [&](const QDBusMessage& m) { return tvl::automation::CallZari(bus, m, QDBus::BlockWithGui); };
    const auto direct = [&](const QDBusMessage& m) { return tvl::bus::CallAndWait(bus, m, QDBus::BlockWithGui, 5000); };
    const Case cases[] = {
        {"the add-ons' call, a reply", viaProxies, BusId, QDBusMessage::ReplyMessage},
        {"the add-ons' call, an error", viaProxies, NobodysMethod, QDBusMessage::ErrorMessage},
        {"a call with its own time, a reply", direct, BusId, QDBusMessage::ReplyMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int holdsBefore = tvltest::EventLoopHoldsTaken();
        // A wait that missed its reply never ends by itself; this ends every loop of the thread so
        // the test can report it (later waits of this program then return at once).
        bool stuck = false;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            stuck = true;
            QCoreApplication::exit(1);
        });
        guard.start(10000);
        tvltest::HoldNextEventLoop(300);
        const QDBusMessage reply = c.call(c.message());
        guard.stop();
        ASSERT_EQ(tvltest::EventLoopHoldsTaken(), holdsBefore + 1) << "the wait was not held: the test shows nothing";
        EXPECT_FALSE(stuck) << "the wait did not end although its reply had come";
        EXPECT_EQ(reply.type(), c.expected) << reply.errorName().toStdString();
        if (stuck)
            break;
    }
}
