// Maps the system's timer ids onto QObject::startTimer: a hidden child of the object owns the Qt timers
// and turns each tick back into WM_TIMER with the system's id, so the timers die with the object.
#include "platform/ui/Timers.h"

#include "platform/ui/WindowMessage.h"

#include <QThread>
#include <QTimerEvent>
#include <algorithm>
#include <unordered_map>

namespace {

class TimerHost : public QObject {
public:
    explicit TimerHost(QObject* owner) : QObject(owner), owner_(owner) {
    }

    unsigned Start(unsigned id, unsigned ms) {
        Stop(id);
        // The system never fires faster than every 10 ms; Qt would turn 0 into a busy idle timer.
        int interval = static_cast<int>(std::clamp<unsigned>(ms, 10u, 0x7FFFFFFFu));
        // Precise: the toolkit's default timer may fire up to 5 % of its period early or late (6 ms
        // of the windows' 125 ms tick), and whatever waits for a tick to be drawn waits that too.
        int qtId = startTimer(interval, Qt::PreciseTimer);
        if (qtId == 0)
            return 0;
        byId_[id] = qtId;
        byQt_[qtId] = id;
        return id;
    }

    bool Stop(unsigned id) {
        auto it = byId_.find(id);
        if (it == byId_.end())
            return false;
        killTimer(it->second);
        byQt_.erase(it->second);
        byId_.erase(it);
        return true;
    }

    bool Has(unsigned id) const { return byId_.count(id) != 0; }

protected:
    void timerEvent(QTimerEvent* event) override {
        auto it = byQt_.find(event->timerId());
        if (it == byQt_.end())
            return;
        SendMessage(owner_, WM_TIMER, it->second, 0);
    }

private:
    QObject* owner_;
    std::unordered_map<unsigned, int> byId_;
    std::unordered_map<int, unsigned> byQt_;
};

TimerHost* FindHost(const QObject* obj) {
    for (QObject* child : obj->children())
        if (auto* host = dynamic_cast<TimerHost*>(child))
            return host;
    return nullptr;
}

} // namespace

unsigned SetTimer(QObject* obj, unsigned id, unsigned ms) {
    if (!obj || id == 0 || obj->thread() != QThread::currentThread())
        return 0;
    TimerHost* host = FindHost(obj);
    if (!host)
        host = new TimerHost(obj);
    return host->Start(id, ms);
}

bool KillTimer(QObject* obj, unsigned id) {
    if (!obj || obj->thread() != QThread::currentThread())
        return false;
    TimerHost* host = FindHost(obj);
    return host && host->Stop(id);
}

bool HasTimer(const QObject* obj, unsigned id) {
    if (!obj)
        return false;
    TimerHost* host = FindHost(obj);
    return host && host->Has(id);
}
