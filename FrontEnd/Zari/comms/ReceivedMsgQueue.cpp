// The received-message queue. Lock order: the outer (global) lock, then the list's lock; nothing
// else is locked while either is held.
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"

#include <algorithm>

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

std::size_t CReceivedMsgQueue::BytesOf(const CMsgPair& pair) {
    return pair.Msg ? pair.Msg->RawView().size() : 0;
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
    {
        std::lock_guard guard(loadLock_);
        Load& l = loads_[pair.Socket];
        ++l.frames;
        l.bytes += BytesOf(pair);
    }
    list_.AddTail(std::move(pair));
    return static_cast<int>(list_.GetCount());
}

std::optional<CMsgPair> CReceivedMsgQueue::TakeHead() {
    std::optional<CMsgPair> pair = list_.RemoveHead();
    if (pair) {
        std::lock_guard guard(loadLock_);
        auto it = loads_.find(pair->Socket);
        if (it != loads_.end()) {
            const std::size_t bytes = BytesOf(*pair);
            it->second.frames -= std::min<std::size_t>(it->second.frames, 1);
            it->second.bytes -= std::min(it->second.bytes, bytes);
            if (it->second.frames == 0) loads_.erase(it);
        }
    }
    return pair;
}

std::size_t CReceivedMsgQueue::RemoveFor(const CSocketThread* socket) {
    const std::size_t removed = list_.RemoveFor(socket);
    std::lock_guard guard(loadLock_);
    loads_.erase(socket);
    return removed;
}

void CReceivedMsgQueue::Clear() {
    list_.RemoveAll();
    std::lock_guard guard(loadLock_);
    loads_.clear();
}

CReceivedMsgQueue::Load CReceivedMsgQueue::Queued(const CSocketThread* source) const {
    std::lock_guard guard(loadLock_);
    auto it = loads_.find(source);
    return it == loads_.end() ? Load{} : it->second;
}
