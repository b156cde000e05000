// Runs the Qt event loop until a condition holds or a time-out passes, for tests that wait on
// sockets, timers and posted events.
#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>

namespace tvltest {

// True once pred() holds; false when `ms` milliseconds passed first.
template <class Pred>
bool PumpUntil(Pred pred, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace tvltest
