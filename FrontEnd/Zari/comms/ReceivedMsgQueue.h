// The received-message queue: quote connection threads append {message, connection} pairs, the UI
// thread takes them out one at a time and dispatches them outside the lock. A level 1 state whose
// key still waits unread in the queue is folded into the waiting one instead of queued behind it.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "FrontEnd/Zari/comms/SpentMsgs.h"
#include "msg/base/BaseMsg.h"
#include "platform/core/WordHash.h"

class CQuoteMsg;
class CSocketThread;

// One received message and the connection it came from (not owned).
struct CMsgPair {
    std::unique_ptr<CBaseMsg> Msg;
    CSocketThread* Socket = nullptr;
    // When the connection thread took it off the socket (steady clock, nanoseconds).
    std::int64_t ArrivedNs = 0;
};

// The list with its own lock.
class CThreadSafeList {
public:
    virtual ~CThreadSafeList() = default;
    void AddTail(CMsgPair pair);
    // Folds a level 1 state into the unread state of its key when nothing else of that key was
    // queued after it (a print or a book line in between keeps both); otherwise appends. True when
    // it was folded in; count is the queue's length after it, read under the same lock.
    bool MergeOrAddTail(CMsgPair& pair, std::size_t& count);
    // The fold alone: true (and the queue's length in count) when pair was folded into a waiting
    // state; otherwise nothing changed.
    bool TryFold(const CMsgPair& pair, std::size_t& count);
    std::optional<CMsgPair> RemoveHead();
    std::size_t GetCount() const;
    // Deletes every queued pair with its message.
    void RemoveAll();
    // Deletes the queued pairs of one connection; the number removed.
    std::size_t RemoveFor(const CSocketThread* socket);

private:
    struct Slot {
        CMsgPair pair;
        std::uint64_t seq = 0;
    };
    // The last queued message of a key: where it is and whether a later state may fold into it.
    struct LastOfKey {
        std::uint64_t seq = 0;
        bool mergeable = false;
    };
    // Its keys (the connection's address, then the quote's routing key) are short and looked up
    // for every arriving quote: hashed and compared by machine words.
    using KeyIndex = std::unordered_map<std::string, LastOfKey, tvl::WordHash, tvl::WordEqual>;
    void AddLocked(CMsgPair pair);
    // Folds quote into the waiting state of its key when it may; it is left at the key's entry.
    bool FoldLocked(const CMsgPair& pair, CQuoteMsg& quote, KeyIndex::iterator& it);
    // Forgets keys whose last message has been taken, once the index outgrows the queue.
    void PruneKeysLocked();

    mutable std::mutex lock_;
    std::deque<Slot> pairs_;
    std::uint64_t nextSeq_ = 0;
    KeyIndex keys_;
    std::string keyBuf_;
};

// The queue as the connections use it: producers that append serialise on an outer lock, so the count
// a producer reads belongs to its own append and exactly one of two racing producers sees 1; a fold
// into a waiting state takes the list's lock alone.
class CReceivedMsgQueue {
public:
    // What one connection has in the queue, so that it can stop reading at its bound.
    struct Load {
        std::size_t frames = 0;
        std::size_t bytes = 0;
    };

    // Appends and returns the number of pairs queued after the append; the caller wakes the UI
    // thread when it is 1. A message folded into a waiting state is handed back in spent when given
    // (else deleted), so that its storage can serve the next one.
    int QueueMsg(CMsgPair pair, std::unique_ptr<CBaseMsg>* spent = nullptr);
    std::optional<CMsgPair> TakeHead();
    std::size_t Count() const { return list_.GetCount(); }
    void Clear();
    Load Queued(const CSocketThread* source) const;
    // How many frames have been folded into a waiting state since the queue was made.
    std::uint64_t FoldedTotal() const { return folded_.load(std::memory_order_relaxed); }
    // Before a connection is deleted: nothing queued may keep pointing at it.
    std::size_t RemoveFor(const CSocketThread* socket);
    // The bytes a pair queued on its own counts in its connection's load.
    static std::size_t BytesOf(const CMsgPair& pair);
    // The UI thread's hand-back of the quotes and book lines it has dispatched, for the
    // connections' next frames: kept up to a bound of each class, the rest deleted; spent is left
    // empty, and what is deleted is deleted outside the lock.
    void GiveBack(CSpentMsgs& spent);
    // A connection worker's take of handed-back objects into its own stash, a batch of each class
    // at most; nothing is locked when none was handed back.
    void TakeBack(CSpentMsgs& stash);
    static constexpr std::size_t kMaxHandedBack = 2048;  // of each class
    static constexpr std::size_t kTakeBackBatch = 64;

private:

    std::mutex globalLock_;
    CThreadSafeList list_;
    std::atomic<std::uint64_t> folded_{0};
    mutable std::mutex loadLock_;  // taken alone, never around another lock
    std::map<const CSocketThread*, Load> loads_;
    std::mutex returnLock_;  // taken alone, never around another lock
    CSpentMsgs returned_;
    std::atomic<std::size_t> returnedCount_{0};
};
