// The book holders and the book objects' events: a holder keeps the last bid and ask of its book; an
// update for a subscribed object becomes one record, fired as a record or as XML text.
#include "FrontEnd/Zari/automation/marketdata/BookEvents.h"

#include "FrontEnd/Zari/automation/EventFire.h"
#include "FrontEnd/Zari/automation/RecordXml.h"
#include "msg/marketdata/book/BookUpdateMsg.h"

#include <charconv>

namespace tvl::automation {

// Keeps the last bid and ask for each (symbol, origin) pair and turns book updates into events for
// book objects. QueueBookUpdate first merges an update into the holder its caller passes, then
// queues a record on handler_, whose callback Deliver fires it at the sink. GetBookText and
// HolderRecord read the merged values back without queueing anything.
std::string FormatLg(double v) {
    char buf[64];
    // Six significant digits, locale-independent: 101.25 stays "101.25" and 1234567 becomes
    // "1.23457e+06". That always fits the buffer, so the error code is not looked at.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

CAXBookEventHandler::CAXBookEventHandler(IEventSink& sink, std::function<bool()> xml)
    : sink_(sink), xml_(std::move(xml)), handler_("book", [this](CGenericEvent& e) { Deliver(e); }) {}

const char* CAXBookEventHandler::EventName(int kind) {
    switch (kind) {
    case kEvBookUpdate: return "OnTVLBookUpdate";
    case kEvBookUpdateXml: return "OnTVLBookUpdateXML";
    case kEvShutdown: return "OnTVLShutdown";
    default: return nullptr;
    }
}

bool CAXBookEventHandler::IsBook(ObjectId id) const {
    for (ObjectId o : handler_.Objects())
        if (o == id)
            return true;
    return false;
}

void CAXBookEventHandler::AddHolder(const std::string& sym, const std::string& origin) {
    // Adding a pair again keeps the existing holder and its prices.
    holders_.try_emplace({sym, origin});
}

void CAXBookEventHandler::RemoveHolder(const std::string& sym, const std::string& origin) {
    holders_.erase({sym, origin});
}

bool CAXBookEventHandler::HasHolder(const std::string& sym, const std::string& origin) const {
    return holders_.count({sym, origin}) != 0;
}

CAXBookHolder* CAXBookEventHandler::FindHolder(const std::string& sym, const std::string& origin) {
    auto it = holders_.find({sym, origin});
    // The pointer stays valid while other holders come and go, but not after RemoveHolder for this
    // pair.
    return it == holders_.end() ? nullptr : &it->second;
}

std::optional<std::string> CAXBookEventHandler::GetBookText(const std::string& sym, const std::string& origin) const {
    auto it = holders_.find({sym, origin});
    if (it == holders_.end())
        return std::nullopt;
    const CAXBookHolder& h = it->second;
    // Bid comes before ask, as in "101.25,300,101.5,200".
    return FormatLg(h.fBidPrice) + "," + std::to_string(h.nBidSize) + "," + FormatLg(h.fAskPrice) + "," +
           std::to_string(h.nAskSize);
}

std::optional<structTVLBookUpdate> CAXBookEventHandler::HolderRecord(const std::string& sym, const std::string& origin,
                                                                     char side) const {
    auto it = holders_.find({sym, origin});
    if (it == holders_.end())
        return std::nullopt;
    const CAXBookHolder& h = it->second;
    structTVLBookUpdate r;
    r.bMsgSnapShot = 1;
    r.bstrSymbol = sym;
    r.bstrOrigin = origin;
    r.bstrSide = std::string(1, side);
    // Any side other than 'B' reads the ask values.
    const bool bid = side == 'B';
    r.bstrTime = bid ? h.strBidTime : h.strAskTime;
    r.fPrice = bid ? h.fBidPrice : h.fAskPrice;
    r.nQty = bid ? h.nBidSize : h.nAskSize;
    return r;
}

void CAXBookEventHandler::QueueBookUpdate(ObjectId object, const CBookUpdateMsg& u, CAXBookHolder& h, bool snapshot) {
    const bool bid = u.Side == 'B';
    // A negative price or size, or an empty time, leaves the stored value alone: price -1 with
    // size 500 changes only the size. Zero is stored.
    if (u.Price >= 0)
        (bid ? h.fBidPrice : h.fAskPrice) = u.Price;
    if (u.Size >= 0)
        (bid ? h.nBidSize : h.nAskSize) = u.Size;
    if (!u.Time.empty())
        (bid ? h.strBidTime : h.strAskTime) = u.Time;
    // Object 0 means no receiver: the holder is updated and no event is queued.
    if (object == 0)
        return;
    auto r = std::make_unique<structTVLBookUpdate>();
    // A 'D' action goes out with quantity 0, whatever size the message carries.
    r->nQty = u.Action == 'D' ? 0 : u.Size;
    r->bstrSymbol = u.Sym;
    r->bstrSide = u.Side ? std::string(1, u.Side) : std::string();
    r->fPrice = u.Price;
    r->bstrTime = u.Time;
    r->bstrOrigin = u.MarketMakerId;
    r->bMsgSnapShot = snapshot ? 1 : 0;
    auto e = std::make_unique<CGenericEvent>();
    // The XML switch is read for each event as it is queued, so changing it does not alter events
    // already waiting.
    e->Kind = xml_ && xml_() ? kEvBookUpdateXml : kEvBookUpdate;
    e->Target = object;
    e->Record = std::move(r);
    handler_.Queue(std::move(e));
}

void CAXBookEventHandler::QueueShutdown() {
    handler_.QueueShutdown();
}

void CAXBookEventHandler::Deliver(CGenericEvent& e) { FireEvent(sink_, e, EventName(e.Kind), e.Kind == kEvBookUpdateXml); }

} // namespace tvl::automation
