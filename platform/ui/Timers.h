// Timers by id on a QObject: SetTimer/KillTimer with the system's own timer ids, delivered to the
// object as WM_TIMER window messages whose wParam is that id.
#pragma once
#include <QObject>

// Starts (or restarts, when the id is already running on the object) a repeating timer of `ms`
// milliseconds. Call on the object's thread. Returns the id, or 0 when nothing was started (no
// object, id 0, or a call from another thread).
unsigned SetTimer(QObject* obj, unsigned id, unsigned ms);
// Stops the timer; false when the object had no timer of that id.
bool KillTimer(QObject* obj, unsigned id);
// Whether the object has a running timer of that id.
bool HasTimer(const QObject* obj, unsigned id);
