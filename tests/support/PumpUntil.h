// Runs the Qt event loop until a condition holds or a time-out passes, for tests that wait on
// sockets, timers and posted events; each wait is known by its caller's file and line (WaitWatch.h).
#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>

#include <source_location>

#include "tests/support/WaitWatch.h"

namespace tvltest {

// True once pred() holds; false when `ms` milliseconds passed first.
template <class Pred>
bool PumpUntil(Pred pred, int ms = 3000, std::source_location where = std::source_location::current())
{
    WaitScope scope(where, ms);
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms) {
            scope.GaveUp();
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace tvltest
