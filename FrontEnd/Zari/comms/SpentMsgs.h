// Quote and book-line objects a thread is done with, kept to take the next frames of their class:
// the UI thread hands the ones it dispatched back to the queue, and the connections' workers take
// them from it, so a flood's objects and frame buffers are not made on one thread and freed on another.
#pragma once
#include <cstddef>
#include <memory>
#include <vector>

class CBaseMsg;
class CBookUpdateMsg;
class CQuoteMsg;

class CSpentMsgs {
public:
    CSpentMsgs();
    ~CSpentMsgs();

    // Keeps msg when it is exactly a quote or a book line (a class derived from either may hold
    // more than the next frame sets) and fewer than bound of its class are kept; else deletes it.
    void Keep(std::unique_ptr<CBaseMsg> msg, std::size_t bound);
    // A kept object, the one kept last; null when none is.
    std::unique_ptr<CQuoteMsg> TakeQuote();
    std::unique_ptr<CBookUpdateMsg> TakeBook();
    std::size_t Quotes() const { return quotes_.size(); }
    std::size_t Books() const { return books_.size(); }
    bool Empty() const { return quotes_.empty() && books_.empty(); }
    // Deletes what is kept; the lists keep their room.
    void Clear();
    // Moves objects of each class from this into to until to holds bound of it or this has none.
    void MoveTo(CSpentMsgs& to, std::size_t bound);

private:
    std::vector<std::unique_ptr<CQuoteMsg>> quotes_;
    std::vector<std::unique_ptr<CBookUpdateMsg>> books_;
};
