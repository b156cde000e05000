// The received-message queue. Lock order: the outer (global) lock, then the list's lock; nothing
// else is locked while either is held. A fold into a waiting state takes the list's lock alone.
#include "FrontEnd/Zari/comms/ReceivedMsgQueue.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

#include "msg/marketdata/quote/QuoteMsg.h"

namespace {

// The decoded quote a pair holds, or null (another type, or a frame not decoded on arrival). The
// class is compared exactly: nothing derives from the quote, and a cast through its two bases
// would search the class tree for every frame.
CQuoteMsg* QuoteOf(const CMsgPair& pair) {
    if (!pair.Msg || pair.Msg->MsgType != static_cast<int>(MsgTypes::QuoteMsg) ||
        typeid(*pair.Msg) != typeid(CQuoteMsg))
        return nullptr;
    return static_cast<CQuoteMsg*>(pair.Msg.get());
}

}  // namespace

void CThreadSafeList::AddTail(CMsgPair pair) {
    std::lock_guard guard(lock_);
    AddLocked(std::move(pair));
}

void CThreadSafeList::AddLocked(CMsgPair pair) {
    pairs_.push_back(Slot{std::move(pair), nextSeq_++});
}

bool CThreadSafeList::FoldLocked(const CMsgPair& pair, CQuoteMsg& quote, KeyIndex::iterator& it) {
    // The key: the connection and the quote's routing key.
    keyBuf_.assign(reinterpret_cast<const char*>(&pair.Socket), sizeof pair.Socket);
    keyBuf_.append(quote.Object);
    it = keys_.find(keyBuf_);
    if (!quote.IsMergeableLevel1() || it == keys_.end() || !it->second.mergeable || pairs_.empty() ||
        it->second.seq < pairs_.front().seq)
        return false;
    const std::uint64_t at = it->second.seq - pairs_.front().seq;
    // A queue compacted by RemoveFor no longer numbers its slots by position: then append.
    if (at >= pairs_.size() || pairs_[at].seq != it->second.seq)
        return false;
    CQuoteMsg* waiting = QuoteOf(pairs_[at].pair);
    if (waiting == nullptr)
        return false;
    waiting->MergeNewer(quote);
    return true;
}

bool CThreadSafeList::TryFold(const CMsgPair& pair, std::size_t& count) {
    CQuoteMsg* quote = QuoteOf(pair);
    if (quote == nullptr)
        return false;
    std::lock_guard guard(lock_);
    KeyIndex::iterator it;
    if (!FoldLocked(pair, *quote, it))
        return false;
    count = pairs_.size();
    return true;
}

bool CThreadSafeList::MergeOrAddTail(CMsgPair& pair, std::size_t& count) {
    CQuoteMsg* quote = QuoteOf(pair);
    std::lock_guard guard(lock_);
    if (quote == nullptr) {
        AddLocked(std::move(pair));
        count = pairs_.size();
        return false;
    }
    KeyIndex::iterator it;
    if (FoldLocked(pair, *quote, it)) {
        count = pairs_.size();
        return true;
    }
    const bool mergeable = quote->IsMergeableLevel1();
    if (it == keys_.end()) {
        PruneKeysLocked();
        it = keys_.emplace(keyBuf_, LastOfKey{}).first;
    }
    it->second = LastOfKey{nextSeq_, mergeable};
    AddLocked(std::move(pair));
    count = pairs_.size();
    return false;
}

void CThreadSafeList::PruneKeysLocked() {
    if (keys_.size() < 4096 || keys_.size() < 2 * pairs_.size()) return;
    const std::uint64_t head = pairs_.empty() ? nextSeq_ : pairs_.front().seq;
    std::erase_if(keys_, [head](const auto& kv) { return kv.second.seq < head; });
}

std::optional<CMsgPair> CThreadSafeList::RemoveHead() {
    // A folded state keeps its first frame (FrameBehind): what passes it on encodes its values.
    CMsgPair pair;
    {
        std::lock_guard guard(lock_);
        if (pairs_.empty()) return std::nullopt;
        pair = std::move(pairs_.front().pair);
        pairs_.pop_front();
    }
    return pair;
}

std::size_t CThreadSafeList::GetCount() const {
    std::lock_guard guard(lock_);
    return pairs_.size();
}

void CThreadSafeList::RemoveAll() {
    std::deque<Slot> gone;
    {
        std::lock_guard guard(lock_);
        gone.swap(pairs_);
        keys_.clear();
    }
}

std::size_t CReceivedMsgQueue::BytesOf(const CMsgPair& pair) {
    return pair.Msg ? pair.Msg->RawView().size() : 0;
}

std::size_t CThreadSafeList::RemoveFor(const CSocketThread* socket) {
    std::deque<Slot> gone;
    {
        std::lock_guard guard(lock_);
        std::deque<Slot> kept;
        for (Slot& p : pairs_) (p.pair.Socket == socket ? gone : kept).push_back(std::move(p));
        pairs_.swap(kept);
        std::erase_if(keys_, [socket](const auto& kv) {
            const CSocketThread* s = nullptr;
            std::memcpy(&s, kv.first.data(), sizeof s);
            return s == socket;
        });
    }
    // The messages are deleted outside the lock.
    return gone.size();
}

int CReceivedMsgQueue::QueueMsg(CMsgPair pair, std::unique_ptr<CBaseMsg>* spent) {
    // Most frames of a burst fold into a waiting state: that costs the list's lock alone, and no
    // count of the connection's load changes. The outer lock is not needed for it: a fold changes
    // one waiting state of the producer's own connection, under the list's lock, and never the
    // queue's length, so no other producer's append, nor the count it reads, can be told apart.
    if (std::size_t count = 0; list_.TryFold(pair, count)) {
        folded_.fetch_add(1, std::memory_order_relaxed);
        if (spent != nullptr) *spent = std::move(pair.Msg);
        return static_cast<int>(count);
    }
    std::lock_guard outer(globalLock_);
    const CSocketThread* source = pair.Socket;
    const std::size_t bytes = BytesOf(pair);
    // Counted before the append, so that a UI thread taking the pair at once finds it counted.
    {
        std::lock_guard guard(loadLock_);
        Load& l = loads_[source];
        ++l.frames;
        l.bytes += bytes;
    }
    // The length is the one this append made, read under its lock: no second lock for it.
    std::size_t count = 0;
    if (list_.MergeOrAddTail(pair, count)) {
        // Folded into a waiting state: the frame takes no room of its own.
        folded_.fetch_add(1, std::memory_order_relaxed);
        if (spent != nullptr) *spent = std::move(pair.Msg);
        std::lock_guard guard(loadLock_);
        auto it = loads_.find(source);
        if (it != loads_.end()) {
            it->second.frames -= std::min<std::size_t>(it->second.frames, 1);
            it->second.bytes -= std::min(it->second.bytes, bytes);
            if (it->second.frames == 0) loads_.erase(it);
        }
    }
    return static_cast<int>(count);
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

void CReceivedMsgQueue::GiveBack(CSpentMsgs& spent) {
    if (spent.Empty())
        return;
    {
        std::lock_guard guard(returnLock_);
        spent.MoveTo(returned_, kMaxHandedBack);
        returnedCount_.store(returned_.Quotes() + returned_.Books(), std::memory_order_relaxed);
    }
    spent.Clear();
}

void CReceivedMsgQueue::TakeBack(CSpentMsgs& stash) {
    if (returnedCount_.load(std::memory_order_relaxed) == 0)
        return;
    std::lock_guard guard(returnLock_);
    returned_.MoveTo(stash, kTakeBackBatch);
    returnedCount_.store(returned_.Quotes() + returned_.Books(), std::memory_order_relaxed);
}
