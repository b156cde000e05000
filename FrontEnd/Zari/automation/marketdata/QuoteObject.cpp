// The quote object's methods: subscriptions posted to the main window or made at once, the depth
// requests by the symbol's market, and the pushed quote checked against the caller key.
#include "FrontEnd/Zari/automation/marketdata/QuoteObject.h"

#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

namespace tvl::automation {

// Puts the id on the quote handler's object list, from which the destructor takes it off again.
// The quote to send starts out through ResetQuote, so its Level is 1 before a caller sets any
// field.
CTVLQuote::CTVLQuote(ObjectId id, CAxMarketData& data, std::function<void(std::function<void()>)> throttled)
    : id_(id), data_(data), throttled_(std::move(throttled)) {
    ResetQuote();
    data_.Quotes().AddQuoteObject(id_);
}

CTVLQuote::~CTVLQuote() {
    // Only the release of the subscriptions is skipped while closing; the handler's list and the
    // data's entry for this id are cleared in both cases.
    if (!data_.Closing())
        data_.RemoveObject(id_);
    data_.Quotes().RemoveQuoteObject(id_);
    data_.ForgetQuoteObject(id_);
}

// Runs at construction, after a delivered quote and after a wrong key, so the symbol, prices or
// account of one push can't leak into the next. Clear is followed by Level because a quote to send
// is a level 1 quote.
void CTVLQuote::ResetQuote() {
    quote_.Clear();
    quote_.Level = 1;
    DefaultQty = 0;
    DefaultAcct.clear();
    DefaultDest.clear();
}

void CTVLQuote::SetIdentifier(int id) {
    identifier_ = id;
    data_.SetQuoteIdentifier(id_, id);
}

// Builds the request at once but may run it later. The record is captured by value and the host by
// reference, so the host has to outlive whatever waits in the throttle. Without a throttle
// function, or with throttle false, the request is posted before this returns.
void CTVLQuote::Post(int message, const std::string& sym, const std::string& exch, int id, bool throttle) {
    // The waiting request holds no reference to this object, which may end before it runs.
    AxKeyRequest r{sym, exch, id_, id};
    IAxMarketHost& host = data_.Host();
    auto post = [&host, message, r] { host.PostRequest(message, r); };
    if (throttled_ && throttle)
        throttled_(post);
    else
        post();
}

// An answer of 0 means that the request was handed on, not that the subscription exists yet; 1
// means that nothing was posted.
int CTVLQuote::RegisterQuote(const std::string& sym, const std::string& exch) {
    // As a book's: without market data through automation nothing is asked for a client that
    // would hear nothing of it.
    if (!data_.Host().IsMarketDataApiEnabled())
        return 1;
    Post(kAxRegisterQuote, sym, exch, 0, true);
    return 0;
}

// Passes by the throttle and doesn't test the market data switch, so a client can still withdraw
// after market data has been turned off.
int CTVLQuote::DeregisterQuote(const std::string& sym, const std::string& exch) {
    Post(kAxUnregisterQuote, sym, exch, 0, false);
    return 0;
}

int CTVLQuote::DeregisterAllQuotes() {
    data_.RemoveObject(id_);
    return 0;
}

// Unlike DeregisterQuote, a withdrawal made here goes through the throttle too, and the caller's
// id travels with the request. The market data switch is tested for a registration only.
int CTVLQuote::RegisterQuoteRecord(const std::string& sym, const std::string& exch, bool reg, int id) {
    if (reg && !data_.Host().IsMarketDataApiEnabled())
        return 1;
    Post(reg ? kAxRegisterQuote : kAxUnregisterQuote, sym, exch, id, true);
    return 0;
}

// Looks up this object's own hold on the key in the registration table, so another object's
// subscription to the same symbol doesn't count.
int CTVLQuote::IsQuoteRegistered(const std::string& sym, const std::string& exch, bool& registered) const {
    registered = data_.Table().Holds(CAxRegTable::QuoteKeyText(sym, exch), CAxRegTable::kQuote, id_);
    return 0;
}

int CTVLQuote::put_TradesOnly(bool on) {
    data_.Quotes().TradesOnly = on;
    return 0;
}

// The switches must be stored before SendAlertRequests, which takes no flags and reads them back
// to decide what to send.
int CTVLQuote::put_RegisteredAlerts(bool on) {
    if (!data_.Host().IsMarketDataApiEnabled())
        return 1;
    data_.Quotes().RegisteredAlerts = on;
    data_.Quotes().AllAlerts = false;
    data_.Quotes().NoListRequests = false;
    SendAlertRequests();
    return 0;
}

int CTVLQuote::put_AllAlerts(bool on) {
    if (!data_.Host().IsMarketDataApiEnabled())
        return 1;
    data_.Quotes().RegisteredAlerts = on;
    data_.Quotes().AllAlerts = on;
    data_.Quotes().NoListRequests = false;
    SendAlertRequests();
    return 0;
}

// With on true and all false, RegisteredAlerts and NoListRequests are set and AllAlerts is not:
// the registration is sent and the list requests are left out.
int CTVLQuote::SetAlertsNoLists(bool on, bool all) {
    if (!data_.Host().IsMarketDataApiEnabled())
        return 1;
    data_.Quotes().RegisteredAlerts = on;
    data_.Quotes().AllAlerts = on && all;
    data_.Quotes().NoListRequests = on;
    SendAlertRequests();
    return 0;
}

int CTVLQuote::SetAlertOptions(bool registered, bool all, bool noLists, const std::string& exchanges,
                               const std::string& kinds) {
    if (!data_.Host().IsMarketDataApiEnabled())
        return 1;
    data_.Quotes().RegisteredAlerts = registered;
    // The two dependent flags are masked by the first: registered false with all true stores
    // AllAlerts as false.
    data_.Quotes().AllAlerts = registered && all;
    data_.Quotes().NoListRequests = registered && noLists;
    SendAlertRequests(exchanges, kinds);
    return 0;
}

void CTVLQuote::SendAlertRequests(const std::string& exchanges, const std::string& kinds) {
    // The filters go to the host ahead of the registration. Setters that pass no arguments use the
    // declared defaults, and so replace filters set earlier through SetAlertOptions.
    data_.Host().SetAlertFilters(exchanges, kinds);
    if (data_.Quotes().RegisteredAlerts)
        data_.Host().SendAlertRegistration();
    if (!data_.Quotes().NoListRequests)
        data_.SendMdxListRequests(id_, std::string());
}

int CTVLQuote::put_News(bool on) {
    if (!data_.Host().IsMarketDataApiEnabled())
        return 1;
    // The switch is shared by all quote objects, while the hold on the news key belongs to this
    // id. With two holders, the first one's withdrawal sends nothing upstream, though it does turn
    // the shared switch off.
    data_.Quotes().News = on;
    CAxRegTable& t = data_.Table();
    // Subscribed upstream by the key's first holder, released by its last.
    if (on ? t.Register("-NEWS-", CAxRegTable::kNews, id_)
           : t.Unregister("-NEWS-", CAxRegTable::kNews, id_) && t.IsFree("-NEWS-"))
        data_.Host().SendNewsRegistration(on);
    return 0;
}

int CTVLQuote::RegisterScanner(bool on) {
    if (!data_.Host().IsMarketDataApiEnabled())
        return 1;
    CAxRegTable& t = data_.Table();
    if (on) {
        t.Register("-SCANNER-", CAxRegTable::kScanner, id_);
        // Sent on every call with on true, whether or not the key was already held; the release
        // below waits for the last holder.
        data_.Host().SendScannerRegistration(true);
    } else if (t.Unregister("-SCANNER-", CAxRegTable::kScanner, id_) && t.IsFree("-SCANNER-")) {
        data_.Host().SendScannerRegistration(false);
    }
    return 0;
}

int CTVLQuote::RequestDepth(const AxDepthRequest& d) {
    IAxMarketHost& host = data_.Host();
    if (!host.IsMarketDataApiEnabled())
        return 1;
    if (d.Sym.empty() || host.IsSymbolLimitReached(d.Sym))
        return 1;
    // Depth floods the quote server like any subscription: it waits in the same throttle, and
    // the caller is answered now rather than after the wait.
    if (!throttled_) {
        SendDepth(d);
        return 0;
    }
    // The depth record is copied, and only a weak reference to alive_ is kept. Once the object has
    // ended the lock fails, so the captured this pointer is never used.
    throttled_([this, d, alive = std::weak_ptr<int>(alive_)] {
        if (alive.lock())
            SendDepth(d);
    });
    return 0;
}

// Chooses one of three routes by market. Brazilian and international symbols return early, so the
// book flags matter only for the remaining symbols, and FullDepth only for international ones.
void CTVLQuote::SendDepth(const AxDepthRequest& d) {
    IAxMarketHost& host = data_.Host();
    auto book = [&](int displayType, const char* object, const char* origin) {
        CBookRqstMsg b;
        b.Sym = d.Sym;
        b.SnapQuote = d.Register;
        b.Registering = d.Register ? 1 : 0;
        b.DisplayType = displayType;
        b.Object = object;
        b.Origin = origin;
        data_.SendBookRequest(id_, b);
    };
    if (host.IsBrazilSymbol(d.Sym)) {
        book(4, "-BOOKBMFB-", "BMFB");
        return;
    }
    if (host.IsInternationalSymbol(d.Sym)) {
        auto level2 = [&](const std::string& sym) {
            // A withdrawal is sent only if the release of this object's hold says so; otherwise
            // the upstream request stays as it is.
            if (!d.Register && !data_.ReleaseLevel2Quote(id_, sym))
                return;
            CQuoteRqstMsg q;
            q.Level = 2;
            q.Registering = d.Register;
            q.SnapQuote = d.Register;
            q.SymList = {sym + "@2"};
            // Top of the book only, unless full depth is asked for by a station without
            // quote entitlement 24.
            if (!(d.FullDepth && !host.IsPermitted(24)))
                q.SpecialInst = 4;
            // The symbol's last three characters go in before the closing dash: "ABC.TV" gives
            // "-QUOTES.TV-".
            q.Object = "-QUOTES-";
            if (sym.size() > 3)
                q.Object.insert(q.Object.size() - 1, sym.substr(sym.size() - 3));
            q.SourceThreadId = CAxMarketData::RequesterOf(id_);
            host.SendQuoteRequest(q);
        };
        level2(d.Sym);
        // A ".TV" symbol is asked for a second time with its last letter changed, "ABC.TV" also as
        // "ABC.TO". The length test comes first because size() - 3 would wrap on a shorter symbol
        // and make compare throw.
        if (d.Sym.size() >= 3 && d.Sym.compare(d.Sym.size() - 3, 3, ".TV") == 0)
            level2(d.Sym.substr(0, d.Sym.size() - 1) + "O");
        return;
    }
    // The flags are independent: each one set sends its own book request, up to five for one call.
    if (d.Bats)
        book(0, "-BOOKBATS-", "BAB");
    if (d.Attn)
        book(0, "-BOOKATTN-", "ATB");
    if (d.Noci)
        book(0, "-BOOKNOCI-", "NOB");
    if (d.Nyse)
        book(0, "-BOOKNYSE-", "NYB");
    if (d.Amex)
        book(0, "-BOOKAMEX-", "AXB");
}

int CTVLQuote::get_PendingEvents(int& count) const {
    // Counts the events waiting in the shared handler, for all quote objects and not just this
    // one.
    count = static_cast<int>(data_.Quotes().Handler().QueueLength());
    return 0;
}

// The return value says only whether the push was accepted; the reason is in result. A refusal
// with -15 leaves the quote to send as it was, while a wrong key clears it.
int CTVLQuote::SendQuote(const std::string& key, int& result) {
    IAxMarketHost& host = data_.Host();
    if (!host.IsApiEnabled()) {
        result = -15;
        return 1;
    }
    if (key != host.CallerKey()) {
        ResetQuote();
        result = -1;
        return 1;
    }
    const char exch = quote_.Market;
    // A quote without a market gets a star: "ABC" with Market 0 becomes "ABC@*", and with 'N' it
    // becomes "ABC@N".
    quote_.Object = quote_.Sym + "@" + std::string(1, exch ? exch : '*');
    // Marks these four prices as carried whatever their values, so FillQuoteUpdate takes them even
    // when they are 0. OpenPrice is overwritten on each send, so a caller's own open price isn't
    // delivered.
    quote_.PriceFlags |= CQuoteMsg::kLast | CQuoteMsg::kBid | CQuoteMsg::kAsk | CQuoteMsg::kOpen;
    quote_.OpenPrice = 0.01;
    // The push comes first because the dispatch needs the record it returns. The reset has to wait
    // for both, as they work on quote_ itself.
    CQuoteInfo* record = host.PushQuote(quote_, DefaultQty, DefaultAcct, DefaultDest);
    data_.DispatchQuote(quote_, record);
    ResetQuote();
    result = 0;
    return 0;
}

// Overwrites eight fields of the quote to send and leaves the others, such as those set through
// QuoteToSend, in place. This happens before the key is checked. Only the first character of the
// exchange text is used, and an empty text gives market 0.
int CTVLQuote::SendQuoteRecord(const std::string& key, const structTVLQuoteUpdate& r, int& result) {
    quote_.Sym = r.bstrSymbol;
    quote_.Market = r.bstrExch.empty() ? 0 : r.bstrExch[0];
    quote_.LastPrice = r.fLastPrice;
    quote_.LastSize = r.nLastSize;
    quote_.BidPrice = r.fBidPrice;
    quote_.BidSize = r.nBidSize;
    quote_.AskPrice = r.fAskPrice;
    quote_.AskSize = r.nAskSize;
    return SendQuote(key, result);
}

} // namespace tvl::automation
