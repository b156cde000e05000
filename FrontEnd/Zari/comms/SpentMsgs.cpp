// The classes are compared exactly, as the received queue compares a quote's: a cast through the
// messages' bases would search the class tree for every object.
#include "FrontEnd/Zari/comms/SpentMsgs.h"

#include <typeinfo>

#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"

CSpentMsgs::CSpentMsgs() = default;
// Defined here because deleting the kept objects needs their complete classes, which the header
// only declares.
CSpentMsgs::~CSpentMsgs() = default;

void CSpentMsgs::Keep(std::unique_ptr<CBaseMsg> msg, std::size_t bound) {
    // typeid of a dereferenced null pointer throws, so null has to leave first.
    if (!msg)
        return;
    const std::type_info& type = typeid(*msg);
    // Ownership is released only once class and room are settled; a message neither branch takes
    // is deleted with msg on return.
    if (type == typeid(CQuoteMsg) && quotes_.size() < bound)
        quotes_.emplace_back(static_cast<CQuoteMsg*>(msg.release()));
    else if (type == typeid(CBookUpdateMsg) && books_.size() < bound)
        books_.emplace_back(static_cast<CBookUpdateMsg*>(msg.release()));
}

namespace {

template <class T>
std::unique_ptr<T> TakeLast(std::vector<std::unique_ptr<T>>& kept) {
    if (kept.empty())
        return nullptr;
    std::unique_ptr<T> last = std::move(kept.back());
    kept.pop_back();
    return last;
}

template <class T>
void MoveUpTo(std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to, std::size_t bound) {
    // The bound is on what the target holds, not on how many move: with 3 there and a bound of 5,
    // at most 2 move, and a target already at the bound gets none.
    while (!from.empty() && to.size() < bound)
        to.push_back(TakeLast(from));
}

}  // namespace

std::unique_ptr<CQuoteMsg> CSpentMsgs::TakeQuote() { return TakeLast(quotes_); }

std::unique_ptr<CBookUpdateMsg> CSpentMsgs::TakeBook() { return TakeLast(books_); }

void CSpentMsgs::Clear() {
    quotes_.clear();
    books_.clear();
}

void CSpentMsgs::MoveTo(CSpentMsgs& to, std::size_t bound) {
    MoveUpTo(quotes_, to.quotes_, bound);
    MoveUpTo(books_, to.books_, bound);
}
