// The classes are compared exactly, as the received queue compares a quote's: a cast through the
// messages' bases would search the class tree for every object.
#include "FrontEnd/Zari/comms/SpentMsgs.h"

#include <typeinfo>

#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteMsg.h"

CSpentMsgs::CSpentMsgs() = default;
CSpentMsgs::~CSpentMsgs() = default;
CSpentMsgs::CSpentMsgs(CSpentMsgs&&) noexcept = default;
CSpentMsgs& CSpentMsgs::operator=(CSpentMsgs&&) noexcept = default;

void CSpentMsgs::Keep(std::unique_ptr<CBaseMsg> msg, std::size_t bound) {
    if (!msg)
        return;
    const std::type_info& type = typeid(*msg);
    if (type == typeid(CQuoteMsg) && quotes_.size() < bound)
        quotes_.emplace_back(static_cast<CQuoteMsg*>(msg.release()));
    else if (type == typeid(CBookUpdateMsg) && books_.size() < bound)
        books_.emplace_back(static_cast<CBookUpdateMsg*>(msg.release()));
}

std::unique_ptr<CQuoteMsg> CSpentMsgs::TakeQuote() {
    if (quotes_.empty())
        return nullptr;
    std::unique_ptr<CQuoteMsg> q = std::move(quotes_.back());
    quotes_.pop_back();
    return q;
}

std::unique_ptr<CBookUpdateMsg> CSpentMsgs::TakeBook() {
    if (books_.empty())
        return nullptr;
    std::unique_ptr<CBookUpdateMsg> b = std::move(books_.back());
    books_.pop_back();
    return b;
}

void CSpentMsgs::Clear() {
    quotes_.clear();
    books_.clear();
}

void CSpentMsgs::MoveTo(CSpentMsgs& to, std::size_t bound) {
    while (!quotes_.empty() && to.quotes_.size() < bound) {
        to.quotes_.push_back(std::move(quotes_.back()));
        quotes_.pop_back();
    }
    while (!books_.empty() && to.books_.size() < bound) {
        to.books_.push_back(std::move(books_.back()));
        books_.pop_back();
    }
}
