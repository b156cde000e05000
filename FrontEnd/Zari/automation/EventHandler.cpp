// The worker of an automation event handler: wake or one second, one event a turn, the wake-up
// reset only under the queue lock when the queue is empty; and the list and queue bookkeeping.
#include "FrontEnd/Zari/automation/EventHandler.h"

#include <algorithm>

namespace tvl::automation {

// The worker starts last, in the body, and worker_ is the last member declared, so everything Run
// touches exists before the thread does.
CAxEventHandler::CAxEventHandler(std::string name, Deliver deliver)
    : name_(std::move(name)), deliver_(std::move(deliver)) {
    worker_ = std::jthread([this](std::stop_token st) { Run(st); });
}

CAxEventHandler::~CAxEventHandler() {
    worker_.request_stop();
    {
        std::lock_guard<std::mutex> g(queueLock_);
        signalled_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
}

void CAxEventHandler::AddObject(ObjectId id) {
    std::lock_guard<std::mutex> g(listLock_);
    live_.push_front(id);
}

// An event the worker has already taken is out of reach here, so one delivery to this id may still
// be running when the call returns. With queued targets 7, 9, 7, removing 7 leaves just 9.
void CAxEventHandler::RemoveObject(ObjectId id) {
    std::lock_guard<std::mutex> g(listLock_);
    for (auto it = live_.begin(); it != live_.end();) {
        if (*it != id) {
            ++it;
            continue;
        }
        it = live_.erase(it);
        std::vector<std::unique_ptr<CGenericEvent>> dropped;
        {
            // The list lock is still held, so QueueForEach cannot add an event for this id between
            // its removal and the purge.
            std::lock_guard<std::mutex> q(queueLock_);
            for (auto e = queue_.begin(); e != queue_.end();) {
                if ((*e)->Target == id) {
                    dropped.push_back(std::move(*e));
                    e = queue_.erase(e);
                } else {
                    ++e;
                }
            }
        }
    }
}

std::size_t CAxEventHandler::ObjectCount() const {
    std::lock_guard<std::mutex> g(listLock_);
    return live_.size();
}

std::vector<ObjectId> CAxEventHandler::Objects() const {
    std::lock_guard<std::mutex> g(listLock_);
    return {live_.begin(), live_.end()};
}

// The build function runs under the list lock, which is not recursive, so it must not call this
// handler's list methods. Objects added as 1, 2, 3 get their events in the order 3, 2, 1.
void CAxEventHandler::QueueForEach(const Build& build) {
    {
        std::lock_guard<std::mutex> g(listLock_);
        for (ObjectId id : live_) {
            std::unique_ptr<CGenericEvent> e = build(id);
            if (!e)
                continue;
            e->Target = id;
            std::lock_guard<std::mutex> q(queueLock_);
            queue_.push_back(std::move(e));
        }
    }
    {
        // The flag is set after the last push: a worker that emptied the queue and cleared the
        // flag midway is woken again for the rest.
        std::lock_guard<std::mutex> q(queueLock_);
        signalled_ = true;
    }
    wake_.notify_one();
}

void CAxEventHandler::QueueShutdown() {
    QueueForEach([](ObjectId) {
        auto e = std::make_unique<CGenericEvent>();
        e->Kind = kEvShutdown;
        return e;
    });
}

void CAxEventHandler::Queue(std::unique_ptr<CGenericEvent> event) {
    {
        std::lock_guard<std::mutex> q(queueLock_);
        // A null event adds nothing but still wakes the worker.
        if (event)
            queue_.push_back(std::move(event));
        signalled_ = true;
    }
    wake_.notify_one();
}

std::size_t CAxEventHandler::QueueLength() const {
    std::lock_guard<std::mutex> q(queueLock_);
    return queue_.size();
}

void CAxEventHandler::Run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        std::unique_ptr<CGenericEvent> event;
        {
            std::unique_lock<std::mutex> q(queueLock_);
            // The flag stays set while events remain, so the wait returns at once on each turn
            // until the queue is empty.
            const bool woken = wake_.wait_for(q, stop, kWait, [this] { return signalled_; });
            if (stop.stop_requested())
                break;
            if (!woken) {
                if (draining_)
                    break;
                continue;
            }
            const int length = static_cast<int>(queue_.size());
            // With three events queued this stores 3, then 2 once one is taken, so GetQueueCount
            // gives 2 during that delivery.
            queueCount_.store(length, std::memory_order_relaxed);
            if (length >= 1) {
                event = std::move(queue_.front());
                queue_.pop_front();
                queueCount_.store(length - 1, std::memory_order_relaxed);
            }
        }
        if (event) {
            // Delivery runs without a lock, so a slow receiver holds up neither the producers nor
            // RemoveObject.
            deliver_(*event);
            event.reset();
        }
        std::lock_guard<std::mutex> q(queueLock_);
        // Producers push and set the flag under this same lock, so clearing it here cannot lose a
        // wake-up for an event that has just arrived.
        if (queue_.empty()) {
            signalled_ = false;
            // Shutting down: everything queued before the stop has been delivered.
            if (draining_)
                break;
        }
    }
    stopped_ = true;
}

// Must not be called from the worker, since it joins it. The limit bounds only the draining: after
// it the worker takes no further event, but the join still waits for a delivery in progress, so
// the call can last longer. Events not delivered stay queued for Close.
bool CAxEventHandler::Stop(std::chrono::milliseconds limit) {
    draining_ = true;
    {
        // Setting the flag makes an idle worker take a turn at once; it finds the queue empty and
        // draining_ set, and ends without waiting out kWait.
        std::lock_guard<std::mutex> q(queueLock_);
        signalled_ = true;
    }
    wake_.notify_all();
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!stopped_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool inTime = stopped_;
    worker_.request_stop();
    wake_.notify_all();
    if (worker_.joinable())
        worker_.join();
    return inTime;
}

// The two locks are taken one after the other, never nested. The dropped events are declared
// before the list guard, so they are destroyed after both locks are released.
std::vector<ObjectId> CAxEventHandler::Close() {
    std::deque<std::unique_ptr<CGenericEvent>> dropped;
    {
        std::lock_guard<std::mutex> q(queueLock_);
        dropped.swap(queue_);
    }
    std::lock_guard<std::mutex> g(listLock_);
    std::vector<ObjectId> out(live_.begin(), live_.end());
    live_.clear();
    return out;
}

} // namespace tvl::automation
