// The received-message queue. Lock order: the outer (global) lock, then the list's lock; nothing
// else is locked while either is held.
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"

void CThreadSafeList::AddTail(CMsgPair pair) {
    std::lock_guard guard(lock_);
    pairs_.push_back(std::move(pair));
}

std::optional<CMsgPair> CThreadSafeList::RemoveHead() {
    std::lock_guard guard(lock_);
    if (pairs_.empty()) return std::nullopt;
    CMsgPair pair = std::move(pairs_.front());
    pairs_.pop_front();
    return pair;
}

std::size_t CThreadSafeList::GetCount() const {
    std::lock_guard guard(lock_);
    return pairs_.size();
}

void CThreadSafeList::RemoveAll() {
    std::deque<CMsgPair> gone;
    {
        std::lock_guard guard(lock_);
        gone.swap(pairs_);
    }
}

std::size_t CThreadSafeList::RemoveFor(const CSocketThread* socket) {
    std::deque<CMsgPair> gone;
    {
        std::lock_guard guard(lock_);
        std::deque<CMsgPair> kept;
        for (CMsgPair& p : pairs_) (p.Socket == socket ? gone : kept).push_back(std::move(p));
        pairs_.swap(kept);
    }
    // The messages are deleted outside the lock.
    return gone.size();
}

int CReceivedMsgQueue::QueueMsg(CMsgPair pair) {
    std::lock_guard outer(globalLock_);
    list_.AddTail(std::move(pair));
    return static_cast<int>(list_.GetCount());
}
