// The event-serving wait through a pending call's watcher, which reports a reply that came before
// it was made as well as one that comes later; the other modes are the connection's own.
#include "platform/bus/BusCall.h"

#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>

namespace tvl::bus {

QDBusMessage CallAndWait(const QDBusConnection& bus, const QDBusMessage& call, QDBus::CallMode mode, int timeoutMs) {
    if (mode != QDBus::BlockWithGui)
        return QDBusConnection(bus).call(call, mode, timeoutMs);
    const QDBusPendingCall pending = QDBusConnection(bus).asyncCall(call, timeoutMs);
    QDBusPendingCallWatcher watcher(pending);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    if (!watcher.isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    return pending.reply();
}

} // namespace tvl::bus
