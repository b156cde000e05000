// A method call on the bus that waits for its reply: blocking the thread, or serving the thread's
// events meanwhile without ever missing a reply that comes before the wait has begun.
#pragma once
#include <QDBusConnection>
#include <QDBusMessage>

namespace tvl::bus {

// Sends the call and waits up to timeoutMs for its reply or the bus's error, as
// QDBusConnection::call does. With QDBus::BlockWithGui the thread's events (user input excepted)
// are served while it waits; the reply is taken under the pending call's own lock, so one that
// arrives at once still ends the wait (Qt's own BlockWithGui wait can miss it and never return).
QDBusMessage CallAndWait(const QDBusConnection& bus, const QDBusMessage& call, QDBus::CallMode mode, int timeoutMs);

} // namespace tvl::bus
