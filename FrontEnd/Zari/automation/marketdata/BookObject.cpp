// The book object's methods: its subscriptions posted to the main window (registrations through the
// throttle), and the top of a watched book from the book handler's holder.
#include "FrontEnd/Zari/automation/marketdata/BookObject.h"

namespace tvl::automation {

CTVLBook::CTVLBook(ObjectId id, CAxMarketData& data, std::function<void(std::function<void()>)> throttled)
    : id_(id), data_(data), throttled_(std::move(throttled)) {
    data_.Books().AddBook(id_);
}

CTVLBook::~CTVLBook() {
    if (!data_.Closing())
        data_.RemoveObject(id_);
    data_.Books().RemoveBook(id_);
}

int CTVLBook::RegisterBook(const std::string& sym, const std::string& origin) {
    IAxMarketHost& host = data_.Host();
    if (!host.IsMarketDataApiEnabled())
        return 1;
    // The waiting request holds no reference to this object, which may end before it runs.
    const AxKeyRequest r{sym, origin, id_, 0};
    auto post = [&host, r] { host.PostRequest(kAxRegisterBook, r); };
    if (throttled_)
        throttled_(post);
    else
        post();
    return 0;
}

int CTVLBook::DeregisterBook(const std::string& sym, const std::string& origin) {
    data_.Host().PostRequest(kAxUnregisterBook, AxKeyRequest{sym, origin, id_, 0});
    return 0;
}

int CTVLBook::DeregisterAll() {
    data_.RemoveObject(id_);
    return 0;
}

int CTVLBook::GetBookText(const std::string& sym, const std::string& origin, std::string& text) const {
    if (const std::optional<std::string> t = data_.Books().GetBookText(sym, origin))
        text = *t;
    return 0;
}

int CTVLBook::GetBookRecord(bool bid, const std::string& sym, const std::string& origin,
                            structTVLBookUpdate& record) const {
    if (const std::optional<structTVLBookUpdate> r = data_.Books().HolderRecord(sym, origin, bid ? 'B' : 'A'))
        record = *r;
    return 0;
}

int CTVLBook::GetQueueCount(int& count) const {
    count = static_cast<int>(data_.Books().Handler().QueueLength());
    return 0;
}

} // namespace tvl::automation
