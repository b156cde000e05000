// The automation market data on the UI thread: the posted quote and book requests (served from the
// cache when it can, else asked upstream once per key), the quote replies of quote objects, the
// dispatch of received data, and the upstream releases of keys that nobody holds any more.
#include "FrontEnd/Zari/automation/marketdata/AxMarketData.h"

#include "FrontEnd/Zari/automation/marketdata/QuoteRecords.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/account/Position.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"

#include <algorithm>

namespace tvl::automation {

namespace {
// Joins automation objects to the market data they ask for, through a table of keys such as
// "ABC@N" (symbol, then source). A request carries its object in the source thread id, and
// ObjectOfRequester finds it again in the reply. A quote key is registered once data is at hand,
// from the cache or the reply, and waits in awaiting_ until then; a book key is registered just
// before its request is sent. The Dispatch methods look up a key's objects and queue events on the
// handlers. A release goes upstream when the table reports the key free.
char SourceOf(const std::string& key) {
    const auto at = key.find('@');
    return at == std::string::npos || at + 1 >= key.size() ? '*' : key[at + 1];
}
// A key without "@" comes back whole, since substr then runs to the end.
std::string SymOf(const std::string& key) { return key.substr(0, key.find('@')); }
} // namespace

CAxMarketData::CAxMarketData(IAxMarketHost& host, CAXQuoteEventHandler& quotes, CAXBookEventHandler& books,
                             CAXPositionEventHandler& positions)
    : host_(host), quotes_(quotes), books_(books), positions_(positions) {
    // The table's callbacks capture this object's address, so it must not be copied or moved once
    // built. Through them the table makes and drops the book holders that replies and updates look
    // up.
    table_.SetHeldElsewhere([this](const std::string& key) { return host_.HeldElsewhere(key); });
    table_.SetBookHolders({[this](const std::string& s, const std::string& o) { books_.AddHolder(s, o); },
                           [this](const std::string& s, const std::string& o) { books_.RemoveHolder(s, o); }});
}

// The top byte marks a requester as an automation object and the low 24 bits are its number, so
// numbers must stay within 0xFFFFFF. 0 means that the reply belongs to someone else, and no object
// can use it as its number.
ObjectId CAxMarketData::ObjectOfRequester(std::int32_t requester) {
    const auto v = static_cast<std::uint32_t>(requester);
    if ((v & 0xFF000000u) != kRequesterBase)
        return 0;
    return v & 0x00FFFFFFu;
}

void CAxMarketData::SetQuoteIdentifier(ObjectId object, int id) { identifiers_[object] = id; }

// Drops the id and the waiting keys; registrations in the table stay until RemoveObject.
void CAxMarketData::ForgetQuoteObject(ObjectId object) {
    identifiers_.erase(object);
    awaiting_.erase(object);
}

// Walks the live objects, so the id of an ended one finds nothing. If two objects share an id, the
// first in the handler's order is taken.
ObjectId CAxMarketData::FindQuoteObjectById(int id) const {
    for (ObjectId o : quotes_.Handler().Objects()) {
        auto it = identifiers_.find(o);
        if (it != identifiers_.end() && it->second == id)
            return o;
    }
    return 0;
}

ObjectId CAxMarketData::Resolve(const AxKeyRequest& r) const {
    // An id other than 0 wins over the object number, and one that matches nothing gives 0 rather
    // than falling back to that number.
    if (r.Id != 0)
        return FindQuoteObjectById(r.Id);
    return r.Object;
}

// Serves registering and releasing: with reg false the same symbol text goes out with snapshot and
// fundamental data off. "ABC" and "O" give "ABC@O" for the options object; another exchange goes
// to the general one.
void CAxMarketData::FillQuoteRequest(CQuoteRqstMsg& q, const std::string& sym, const std::string& exch, bool reg) const {
    q.SymList = {sym + "@" + exch};
    q.Level = 1;
    q.Registering = reg;
    q.SnapQuote = reg;
    q.RqstFields = -1;
    q.FundamentalData = reg ? 1 : 0;
    if (exch == "O")
        q.Object = "-MDQUOTES.OPT-";
    else
        q.Object = "-QUOTES-";
}

void CAxMarketData::OnRegisterQuote(const AxKeyRequest& r) {
    const std::string key = CAxRegTable::QuoteKeyText(r.First, r.Second);
    const std::string exch = key.substr(key.find('@') + 1);
    // Dropped without an event, so the caller gets no sign of an empty symbol or a reached limit.
    if (r.First.empty() || host_.IsSymbolLimitReached(r.First))
        return;
    const ObjectId object = Resolve(r);
    if (object == 0 || !quotes_.IsQuoteObject(object))
        return;
    CQuoteInfo* cached = host_.FindQuote(r.First, exch[0]);
    // A record with an empty symbol counts as not cached, and 'F' instruments are asked upstream
    // whatever the cache holds.
    if (cached && !cached->Sym.empty() && cached->Instrument != 'F') {
        // Served from the cache at once: nothing goes upstream.
        table_.Register(key, CAxRegTable::kQuote, object);
        // The key is registered even while the market data switch is off; just the events are
        // withheld, and later updates can reach the object once it is on.
        if (host_.IsMarketDataApiEnabled()) {
            quotes_.QueueQuoteSnap(object, *cached, cached, host_.IsPermitted(cached->QuoteEntitlement0));
            if (cached->Instrument == 'O' && cached->TheoValue != 0)
                quotes_.QueueGreeksEvent(object, *cached);
            AfterSnapshot(object, cached->Sym);
        }
        return;
    }
    CQuoteRqstMsg q;
    FillQuoteRequest(q, r.First, exch, true);
    q.RqstId = r.Id;
    q.SourceThreadId = RequesterOf(object);
    // The key is not registered yet: OnQuoteReply does that, and takes the key from this list to
    // keep the exchange as it was asked for. It is listed once, because a reply item removes one
    // entry.
    auto& waiting = awaiting_[object];
    if (std::find(waiting.begin(), waiting.end(), key) == waiting.end())
        waiting.push_back(key);
    ++requestsSent_;
    host_.SendQuoteRequest(q);
}

void CAxMarketData::OnUnregisterQuote(const AxKeyRequest& r) {
    const std::string key = CAxRegTable::QuoteKeyText(r.First, r.Second);
    const ObjectId object = Resolve(r);
    if (object == 0)
        return;
    // The key may still be waiting for its reply, so it is removed from this list as well as from
    // the table.
    if (auto w = awaiting_.find(object); w != awaiting_.end())
        w->second.erase(std::remove(w->second.begin(), w->second.end(), key), w->second.end());
    // If two objects hold "ABC@N", the first to leave sends nothing, because the key is not free
    // yet; the second one's leaving sends the release.
    if (table_.Unregister(key, CAxRegTable::kQuote, object) && table_.IsFree(key))
        SendQuoteRelease(key);
}

void CAxMarketData::SendQuoteRelease(const std::string& key) {
    const std::string sym = SymOf(key);
    // "ABC@2" is a level 2 key: it is released at level 2 and leaves the host's quote record
    // alone. "ABC@N" first gives back the record of source 'N'.
    const bool level2 = key.find("@2") != std::string::npos;
    if (!level2)
        host_.ReleaseQuoteRecord(sym, SourceOf(key));
    CQuoteRqstMsg q;
    FillQuoteRequest(q, sym, key.substr(key.find('@') + 1), false);
    // Set after the fill, which puts level 1 into every request.
    q.Level = level2 ? 2 : 1;
    ++releasesSent_;
    host_.SendQuoteRequest(q);
}

// False tells the caller that the reply is not for an automation object. True means taken, also
// when it is dropped because the object has ended or the reply registers nothing.
bool CAxMarketData::OnQuoteReply(CQuoteRplyMsg& reply) {
    const ObjectId object = ObjectOfRequester(reply.DestThreadId);
    if (object == 0)
        return false;
    if (!quotes_.IsQuoteObject(object) || !(reply.Registering || reply.Registration == 1))
        return true;
    auto& waiting = awaiting_[object];
    if (reply.Level == 2) {
        std::vector<structTVLL2Update> lines;
        for (CQuoteItem* item = reply.GetFirstQuoteItem(); item != nullptr; item = reply.GetNextQuoteItem()) {
            // Registered before the permission test, so a symbol the user may not see is still
            // held and has to be released later.
            table_.Register(item->Sym + "@2", CAxRegTable::kQuote, object);
            if (!host_.IsPermitted(item->QuoteEntitlement0)) {
                lines.resize(lines.size() + 2);
                continue;
            }
            for (bool bid : {true, false}) {
                structTVLL2Update l;
                l.bstrSymbol = item->Sym;
                l.bstrMaker = item->Exch;
                l.bstrID = item->Exch;
                l.bstrSide = bid ? "B" : "S";
                l.nQty = bid ? item->BidSize : item->AskSize;
                l.fPrice = bid ? item->BidPrice : item->AskPrice;
                l.bstrTime = bid ? item->BidTime : item->AskTime;
                // A side without size is sent as a deletion, so this line needs the quantity set
                // above.
                l.bstrAction = l.nQty < 1 ? "D" : "C";
                lines.push_back(std::move(l));
            }
        }
        if (host_.IsMarketDataApiEnabled())
            quotes_.QueueL2ReplyEvent(object, std::move(lines));
        return true;
    }
    for (CQuoteItem* item = reply.GetFirstQuoteItem(); item != nullptr; item = reply.GetNextQuoteItem()) {
        // The key the object asked for (its exchange as typed), else the item's own.
        std::string key;
        // With "ABC@N" waiting, an item for "ABC" is registered under that key, whatever market it
        // names. Without a waiting key, market 'Q' gives "ABC@Q" and no market "ABC@*".
        for (auto it = waiting.begin(); it != waiting.end(); ++it)
            if (SymOf(*it) == item->Sym) {
                key = *it;
                // The key is copied before the erase, and the loop ends right after it because the
                // iterator is no longer valid.
                waiting.erase(it);
                break;
            }
        if (key.empty())
            key = item->Sym + "@" + std::string(1, item->Market ? item->Market : '*');
        table_.Register(key, CAxRegTable::kQuote, object);
        if (!host_.IsMarketDataApiEnabled())
            continue;
        // A key with nothing after "@" looks up source '*'. The record may be missing; the
        // snapshot then comes from the item alone.
        CQuoteInfo* cached = host_.FindQuote(item->Sym, SourceOf(key));
        quotes_.QueueQuoteSnap(object, *item, cached, host_.IsPermitted(item->QuoteEntitlement0));
        if (item->Instrument == 'O' && cached && cached->TheoValue != 0)
            quotes_.QueueGreeksEvent(object, *cached);
        AfterSnapshot(object, item->Sym);
    }
    return true;
}

// A quote object gets all lines of the reply in one event, a book object one update per line. The
// result follows OnQuoteReply: false just for a reply that is not an automation object's.
bool CAxMarketData::OnBookReply(CBookRplyMsg& reply) {
    const ObjectId object = ObjectOfRequester(reply.DestThreadId);
    if (object == 0)
        return false;
    if (!host_.IsMarketDataApiEnabled())
        return true;
    if (quotes_.IsQuoteObject(object)) {
        if (!host_.IsPermitted(reply.QuoteEntitlement0))
            return true;
        const bool brazil = host_.IsBrazilSymbol(reply.Sym);
        std::vector<structTVLL2Update> lines;
        for (CBookItem* item = reply.GetFirstBookItem(); item != nullptr; item = reply.GetNextBookItem()) {
            CBookUpdateMsg u;
            u.Sym = reply.Sym;
            // A line without a maker takes the origin of the whole reply.
            u.MarketMakerId = item->MarketMakerId.empty() ? reply.Origin : item->MarketMakerId;
            u.Side = item->Side;
            u.Size = item->Size;
            u.Price = item->Price;
            u.Time = item->Time;
            u.ExtraNo = item->ExtraNo;
            structTVLL2Update l = BuildL2FromBook(u, brazil, host_.PriceDecimals(reply.PriceDisplay));
            // Replaces the action the builder chose: size 0 gives "D", except for a Brazilian
            // symbol, whose lines stay "C".
            l.bstrAction = l.nQty > 0 || brazil ? "C" : "D";
            lines.push_back(std::move(l));
        }
        quotes_.QueueL2ReplyEvent(object, std::move(lines));
        return true;
    }
    if (books_.IsBook(object)) {
        // Holders come and go with the table's book registrations; without one the lines have no
        // book to go into and are dropped.
        CAXBookHolder* holder = books_.FindHolder(reply.Sym, reply.Origin);
        if (!holder)
            return true;
        for (CBookItem* item = reply.GetFirstBookItem(); item != nullptr; item = reply.GetNextBookItem()) {
            CBookUpdateMsg u;
            u.Action = 'A';
            u.Sym = reply.Sym;
            // In a book object's lines the maker is the reply's origin, even if the item names its
            // own.
            u.MarketMakerId = reply.Origin;
            u.Side = item->Side;
            u.Size = item->Size;
            u.Price = item->Price;
            u.Time = item->Time;
            books_.QueueBookUpdate(object, u, *holder, true);
        }
    }
    return true;
}

void CAxMarketData::OnRegisterBook(const AxKeyRequest& r) {
    // The request waited in the throttle holding no reference: a book object that ended meanwhile
    // (or a request naming none) would keep the book subscribed with nobody to release it.
    if (r.Object == 0 || !books_.IsBook(r.Object))
        return;
    CBookRqstMsg b;
    b.Sym = r.First;
    b.Origin = r.Second;
    b.SnapQuote = true;
    b.Registering = 1;
    b.DisplayType = 1;
    b.Object = host_.BookName(r.Second);
    SendBookRequest(r.Object, b);
}

// Needs no live object, so a book can be released after its object ended. Symbol, origin and
// display type must equal those of OnRegisterBook, or the table finds no such key.
void CAxMarketData::OnUnregisterBook(const AxKeyRequest& r) {
    CBookRqstMsg b;
    b.Sym = r.First;
    b.Origin = r.Second;
    b.SnapQuote = false;
    b.Registering = 0;
    b.DisplayType = 1;
    b.Object = host_.BookName(r.Second);
    SendBookRequest(r.Object, b);
}

void CAxMarketData::SendBookRequest(ObjectId object, CBookRqstMsg& b) {
    // Puts the symbol's last three characters before the name's final one: "-BOOK-" with "ABC.DE"
    // becomes "-BOOK.DE-". SendReleases must build the same name, or the release would go to
    // another one.
    if (host_.IsInternationalSymbol(b.Sym) && b.Object.size() > 1 && b.Sym.size() > 3)
        b.Object.insert(b.Object.size() - 1, b.Sym.substr(b.Sym.size() - 3));
    const AxBookKey key{b.Sym, b.Origin, b.DisplayType};
    b.SourceThreadId = RequesterOf(object);
    if (b.Registering == 1) {
        // Registered before the send, so the key and its holder are there when the reply comes.
        // The request goes out even if other objects hold the book already.
        table_.RegisterBook(key, CAxRegTable::kBookUpdate, object);
        ++requestsSent_;
        host_.SendToQuoteServer(b.Object, b);
        return;
    }
    if (table_.UnregisterBook(key, CAxRegTable::kBookUpdate, object) && table_.IsFree(CAxRegTable::BookKeyText(key))) {
        ++releasesSent_;
        host_.SendToQuoteServer(b.Object, b);
    }
}

// Sends nothing itself: true tells the caller that the key has no holder left and the release is
// due.
bool CAxMarketData::ReleaseLevel2Quote(ObjectId object, const std::string& sym) {
    const std::string key = sym + "@2";
    return table_.Unregister(key, CAxRegTable::kQuote, object) && table_.IsFree(key);
}

void CAxMarketData::RemoveObject(ObjectId object) {
    awaiting_.erase(object);
    // The table drops all the object's registrations in one go and returns what has to be released
    // upstream.
    SendReleases(table_.RemoveObject(object));
}

void CAxMarketData::SendReleases(const AxReleases& rel) {
    for (const std::string& key : rel.Quotes)
        SendQuoteRelease(key);
    // The registrations are gone by now, so SendBookRequest, which sends a release only after a
    // successful unregister, cannot be used here.
    auto book = [&](const AxBookKey& k) {
        CBookRqstMsg b;
        b.Sym = k.Sym;
        b.Origin = k.Origin;
        b.DisplayType = k.DisplayType;
        b.SnapQuote = false;
        b.Registering = 0;
        b.Object = host_.BookName(k.Origin);
        if (host_.IsInternationalSymbol(b.Sym) && b.Object.size() > 1 && b.Sym.size() > 3)
            b.Object.insert(b.Object.size() - 1, b.Sym.substr(b.Sym.size() - 3));
        ++releasesSent_;
        host_.SendToQuoteServer(b.Object, b);
    };
    for (const AxBookKey& k : rel.BookSnapshots)
        book(k);
    for (const AxBookKey& k : rel.Books)
        book(k);
    if (rel.News)
        host_.SendNewsRegistration(false);
    if (rel.Scanner)
        host_.SendScannerRegistration(false);
}

int CAxMarketData::DispatchQuote(const CQuoteMsg& q, const CQuoteInfo* record) {
    if (!host_.IsMarketDataApiEnabled())
        return 0;
    // A copy of the list, so a change to the table while events are queued does not disturb the
    // loop.
    const std::vector<ObjectId> dests = table_.Destinations(q.Object, CAxRegTable::kQuote);
    for (ObjectId o : dests) {
        // A level 2 quote makes two events per object, one for each side; the result still counts
        // objects.
        if (q.Level == 2) {
            quotes_.QueueL2QuoteEvent(o, q, true);
            quotes_.QueueL2QuoteEvent(o, q, false);
        } else {
            quotes_.QueueQuoteUpdate(o, q, record);
        }
    }
    return static_cast<int>(dests.size());
}

int CAxMarketData::DispatchBook(const CBookUpdateMsg& u) {
    if (!host_.IsMarketDataApiEnabled())
        return 0;
    // With no key registered and no holder kept, no object can take the line: the key text and the
    // two look-ups below would be made for every book line of every window for nothing.
    if (table_.KeyCount() == 0 && books_.HolderCount() == 0)
        return 0;
    const std::string key = CAxRegTable::BookKeyText({u.Sym, u.MarketMakerId, u.DisplayType()});
    const std::vector<ObjectId> dests = table_.Destinations(key, static_cast<int>(u.MsgType));
    CAXBookHolder* holder = books_.FindHolder(u.Sym, u.MarketMakerId);
    // A holder that no object listens to still gets the line, under object 0, so its book does not
    // miss updates.
    if (holder && dests.empty())
        books_.QueueBookUpdate(0, u, *holder, false);
    for (ObjectId o : dests) {
        // With a holder the line goes to the book handler, without one to the quote handler as a
        // level 2 event.
        if (holder)
            books_.QueueBookUpdate(o, u, *holder, false);
        else
            quotes_.QueueL2BookEvent(o, u, host_.IsBrazilSymbol(u.Sym), host_.PriceDecimals(u.PriceDisplay));
    }
    return static_cast<int>(dests.size());
}

int CAxMarketData::DispatchNews(const CNewsHeadlineMsg& n) {
    if (!host_.IsMarketDataApiEnabled())
        return 0;
    // News has one fixed key for all symbols, so each registered object gets every headline.
    const std::vector<ObjectId> dests = table_.Destinations("-NEWS-", CAxRegTable::kNews);
    for (ObjectId o : dests)
        quotes_.QueueNewsEvent(o, n);
    return static_cast<int>(dests.size());
}

int CAxMarketData::DispatchScanner(const CScannerMsg& s) {
    if (!host_.IsMarketDataApiEnabled())
        return 0;
    const std::vector<ObjectId> dests = table_.Destinations("-SCANNER-", CAxRegTable::kScanner);
    for (ObjectId o : dests)
        quotes_.QueueScannerEvent(o, s);
    return static_cast<int>(dests.size());
}

int CAxMarketData::DispatchGreeks(const CQuoteInfo& r) {
    if (!host_.IsMarketDataApiEnabled())
        return 0;
    // A record without a market is looked up as an option: "ABC" becomes "ABC@O". The text must
    // equal the registered key.
    const std::string key = r.Sym + "@" + std::string(1, r.Market ? r.Market : 'O');
    const std::vector<ObjectId> dests = table_.Destinations(key, CAxRegTable::kQuote);
    for (ObjectId o : dests)
        quotes_.QueueGreeksEvent(o, r);
    return static_cast<int>(dests.size());
}

int CAxMarketData::DispatchAlert(const CAlert2Msg& a) {
    if (!host_.IsMarketDataApiEnabled() || !host_.IsPermitted(a.QuoteEntitlement0))
        return 0;
    const std::size_t live = quotes_.GetQuoteObjectCount();
    if (live == 0)
        return 0;
    if (!AlertsWanted(a.Sym))
        return 0;
    // Queued once for all quote objects, while the result is the number of live ones.
    quotes_.QueueAlertQuoteEvent(a);
    return static_cast<int>(live);
}

bool CAxMarketData::AlertsWanted(const std::string& sym) const {
    // AllAlerts passes any symbol; RegisteredAlerts passes those with a quote registration.
    return quotes_.AllAlerts || (quotes_.RegisteredAlerts && table_.IsQuoteSymbolRegistered(sym));
}

bool CAxMarketData::OnMdxListReply(CMdxListRply2Msg& reply) {
    if (ObjectOfRequester(reply.DestThreadId) == 0)
        return false;
    if (!host_.IsMarketDataApiEnabled() || !host_.IsPermitted(reply.QuoteEntitlement0) ||
        quotes_.GetQuoteObjectCount() == 0)
        return true;
    // Each item is judged by itself, so one reply can be passed on in part.
    for (CMdx2Item* item = reply.GetFirstMdxItem(); item != nullptr; item = reply.GetNextMdxItem())
        if (host_.MdxWanted(*item, reply.Source) && AlertsWanted(item->Sym))
            quotes_.QueueMdxQuoteEvent(*item, reply.Source);
    return true;
}

void CAxMarketData::SendMdxListRequests(ObjectId object, const std::string& sym) {
    for (int type : {91, 179, 188, 191}) {
        CMdxListRqst2Msg r;
        // One request for each type; with an empty symbol the list stays as the message's
        // constructor left it.
        r.MsgType = type;
        if (!sym.empty())
            r.SymList = {sym};
        r.SourceThreadId = RequesterOf(object);
        host_.SendToQuoteServer(r.Object, r);
    }
}

void CAxMarketData::AfterSnapshot(ObjectId object, const std::string& sym) {
    // Asks for the lists when alerts are limited to registered symbols, since this symbol has just
    // become one.
    if (quotes_.RegisteredAlerts && !quotes_.AllAlerts && !quotes_.NoListRequests)
        SendMdxListRequests(object, sym);
}

void CAxMarketData::QueuePositionEvent(const CPositionMsg& m, bool snapshot, bool last) {
    if (!host_.IsApiEnabled())
        return;
    // The builder captures by reference, so the handler has to run it before this call returns.
    positions_.QueuePositionEvent([&] {
        return BuildPositionRecord(m, m.Instrument, host_.Contract(m.Sym, m.Instrument, m.Acct), snapshot, last);
    });
}

void CAxMarketData::OnSendAllPositions() {
    if (!host_.IsApiEnabled())
        return;
    const std::vector<const CPositionItem*> all = host_.Positions();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const CPositionItem& p = *all[i];
        // Marks the end of the run: of three positions the third (i = 2) carries the flag. With no
        // positions nothing is queued, and so no end mark either.
        const bool last = i + 1 == all.size();
        positions_.QueuePositionEvent([&] {
            return BuildPositionRecord(p, p.Instrument, host_.Contract(p.Sym, p.Instrument, p.Acct), true, last);
        });
    }
}

bool CAxMarketData::WatchesBook(const std::string& sym, const std::string& origin) const {
    return books_.HasHolder(sym, origin);
}

} // namespace tvl::automation
