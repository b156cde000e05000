// The position object's lists and queries over the cache's positions, and its update switch.
#include "FrontEnd/Zari/automation/marketdata/PositionObject.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/PositionSums.h"
#include "msg/account/Position.h"

namespace tvl::automation {

// Answers an add-on's questions about the cached positions and lets it ask for updates. The list
// methods differ in the test they pass to List, which checks the permission, walks the host's
// positions and builds the records; the single-position methods go through Match. Requests for all
// positions are posted to the main window and carried out after the call. Construction and
// destruction put the object on and off the position handler's list, so data must outlive it.
CTVLPosition::CTVLPosition(ObjectId id, CAxMarketData& data) : id_(id), data_(data) {
    data_.Positions().AddPositionObject(id_);
}

CTVLPosition::~CTVLPosition() { data_.Positions().RemovePositionObject(id_); }

int CTVLPosition::RegisterPositionUpdates() {
    if (!data_.Host().IsApiEnabled())
        return 1;
    // The switch goes on before the request is posted, so it is already on when the main window
    // sends the positions.
    data_.Positions().SetPositionUpdatesOn(id_);
    data_.Host().PostRequest(kAxSendAllPositions, AxKeyRequest{{}, {}, id_, 0});
    return 0;
}

int CTVLPosition::DeregisterPositionUpdates() {
    // The switch is shared: this stops single updates for the other position objects too, and
    // drops their asks.
    data_.Positions().SetPositionUpdatesOff();
    return 0;
}

int CTVLPosition::RequestAllPositions() {
    data_.Host().PostRequest(kAxSendAllPositions, AxKeyRequest{{}, {}, id_, 0});
    return 0;
}

int CTVLPosition::get_PendingEvents(int& count) const {
    // Length of the queue that all position objects share, not a count for this object.
    count = static_cast<int>(data_.Positions().Handler().QueueLength());
    return 0;
}

template <class Pass>
int CTVLPosition::List(std::vector<structTVLPositionUpdate>& list, Pass pass) const {
    // Cleared before the permission check, so a refused call returns 1 with an empty list, not
    // with old entries.
    list.clear();
    IAxMarketHost& host = data_.Host();
    if (!host.IsApiEnabled())
        return 1;
    for (const CPositionItem* p : host.Positions())
        if (p && pass(*p))
            list.push_back(BuildPositionRecord(*p, p->Instrument, host.Contract(p->Sym, p->Instrument, p->Acct), true, false));
    return 0;
}

int CTVLPosition::GetPositionList(std::vector<structTVLPositionUpdate>& list) const {
    return List(list, [](const CPositionItem&) { return true; });
}

int CTVLPosition::GetOptionPositionList(const std::string& underlying, std::vector<structTVLPositionUpdate>& list) const {
    IAxMarketHost& host = data_.Host();
    return List(list, [&](const CPositionItem& p) {
        if (p.Instrument != 'O')
            return false;
        // Tested before the quote lookup, so asking for all options also lists those without a
        // cached quote record.
        if (underlying.empty())
            return true;
        const CQuoteInfo* q = host.FindQuote(p.Sym, 'O');
        // The underlying is known from the quote record alone; an option without one is left out
        // when an underlying is named.
        return q != nullptr && q->Underlying() == underlying;
    });
}

int CTVLPosition::GetPositionListBySymbol(const std::string& sym, std::vector<structTVLPositionUpdate>& list) const {
    return List(list, [&](const CPositionItem& p) { return sym.empty() || p.Sym == sym; });
}

int CTVLPosition::GetPositionListByAccount(const std::string& acct, std::vector<structTVLPositionUpdate>& list) const {
    return List(list, [&](const CPositionItem& p) { return acct.empty() || p.Acct == acct; });
}

const CPositionItem* CTVLPosition::Match(const std::string& sym, const std::string& instrument,
                                         const std::string& acct) const {
    // Empty and "*" both mean 'E' here, not any instrument. Otherwise the first character decides,
    // so "OPT" matches 'O'.
    const char inst = instrument.empty() || instrument == "*" ? 'E' : instrument[0];
    if (sym.empty() || acct.empty())
        return nullptr;
    const CPositionItem* found = nullptr;
    for (const CPositionItem* p : data_.Host().Positions())
        if (p && p->Sym == sym && p->Acct == acct && p->Instrument == inst)
            found = p;
    return found;
}

int CTVLPosition::GetPositionQty(const std::string& sym, const std::string& instrument, const std::string& acct,
                                 std::string& qty) const {
    if (!data_.Host().IsApiEnabled())
        return 1;
    const CPositionItem* p = Match(sym, instrument, acct);
    // Runs without a match too, with a null pointer, so qty is overwritten whenever the call is
    // permitted.
    qty = std::to_string(tvl::cache::NetPosition(p));
    return 0;
}

int CTVLPosition::GetPosition(const std::string& sym, const std::string& instrument, const std::string& acct,
                              structTVLPositionUpdate& record) const {
    if (!data_.Host().IsApiEnabled())
        return 1;
    // Without a match the record stays as it was and the answer is still 0.
    if (const CPositionItem* p = Match(sym, instrument, acct))
        record = BuildPositionRecord(*p, p->Instrument, data_.Host().Contract(p->Sym, p->Instrument, p->Acct), true, false);
    return 0;
}

} // namespace tvl::automation
