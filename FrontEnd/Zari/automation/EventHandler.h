// CAxEventHandler: the frame every automation event handler shares: the list of live objects of its
// class, its queue of events, and a worker thread that takes one event a turn and delivers it.
#pragma once
#include "FrontEnd/Zari/automation/GenericEvent.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tvl::automation {

class CAxEventHandler {
public:
    // Delivers one event (on the worker thread); the event is destroyed afterwards.
    using Deliver = std::function<void(CGenericEvent&)>;
    // Builds one event for a live object (on the producer's thread), or null for none.
    using Build = std::function<std::unique_ptr<CGenericEvent>(ObjectId)>;

    CAxEventHandler(std::string name, Deliver deliver);
    // Stops the worker (if still running) and joins it; queued events are dropped.
    ~CAxEventHandler();
    CAxEventHandler(const CAxEventHandler&) = delete;
    CAxEventHandler& operator=(const CAxEventHandler&) = delete;

    const std::string& Name() const { return name_; }

    // The live objects of the handler's class, newest first. Removing an object purges its queued
    // events (list lock, then queue lock).
    void AddObject(ObjectId id);
    void RemoveObject(ObjectId id);
    std::size_t ObjectCount() const;
    std::vector<ObjectId> Objects() const;

    // One event per live object, newest first, each appended under the queue lock while the list
    // lock is held; the worker is woken afterwards, also when no object lives.
    void QueueForEach(const Build& build);
    // A shutdown event for every live object.
    void QueueShutdown();
    // One event appended (for a single object) and the worker woken.
    void Queue(std::unique_ptr<CGenericEvent> event);
    // The queue's length now, under its lock.
    std::size_t QueueLength() const;
    // The length the worker left at its last take (read without a lock).
    int GetQueueCount() const { return queueCount_.load(std::memory_order_relaxed); }

    // The worker delivers what is queued, then ends once the queue is empty or the limit has
    // passed; returns whether it ended in time. Joined afterwards.
    bool Stop(std::chrono::milliseconds limit = std::chrono::milliseconds(2000));
    // Drops every queued event and empties the live list; returns the objects taken off it.
    std::vector<ObjectId> Close();
    bool Stopped() const { return stopped_.load(); }

    // How long the worker sleeps without a wake-up before it looks again.
    static constexpr std::chrono::milliseconds kWait{1000};

private:
    void Run(std::stop_token stop);

    std::string name_;
    Deliver deliver_;
    mutable std::mutex listLock_;
    std::list<ObjectId> live_;
    mutable std::mutex queueLock_;
    std::condition_variable_any wake_;
    bool signalled_ = false;  // the wake event, manual reset; under queueLock_
    std::deque<std::unique_ptr<CGenericEvent>> queue_;
    std::atomic<int> queueCount_{0};
    std::atomic<bool> draining_{false};
    std::atomic<bool> stopped_{false};
    std::jthread worker_;
};

} // namespace tvl::automation
