// The DDE engine: link transactions, control words, record requests, and the quote, alert and
// position values from Zari sent to the links when they change.
#include "FrontEnd/TvlDde/DdeEngine.h"

#include <algorithm>
#include <climits>

#include "FrontEnd/TvlDde/SymbolText.h"
#include "platform/core/Format.h"
#include "utility/convert/DateTimeText.h"

using tvl::dde::Conv;
using tvl::dde::kCfText;
using tvl::dde::kDdeFack;

namespace tvldde {

namespace {
// Serves spreadsheet conversations from values that Zari sends. Each conversation in convs_ holds
// its own groups of links per symbol; quote replies, quote changes, alerts and position messages
// update the groups, and PostValue or PostText stores a changed value in its link before the
// advise goes out, so OnAdviseRequest can answer from the link. New quote links are queued in
// pendingSymbols_ until a DONE poke has them asked for or sent. Record requests meet their replies
// through the snapshot store, whose pending and received sides have a lock each. A quote's
// entitlement has to be set before its values are posted.
bool IsQ(const std::string& t) { return t == "Q"; }
bool IsP(const std::string& t) { return t == "P"; }
// These types are the update time, the ex-dividend date and the cusip; their links are answered
// from the text field, the others from the number.
bool IsTextType(int type) { return type == 14 || type == 27 || type == 30; }
// Shares times price, truncated to a whole number.
std::int64_t MarketCap(int shares, double price) {
    const double v = static_cast<double>(shares) * price;
    // 32-bit shares at any sane price stay far inside 64 bits; a wild price is held at the bounds.
    constexpr double kBound = 9.0e18;
    // NaN is the one value that differs from itself; it must not reach the cast below, which has
    // no defined result for it.
    if (v != v) return 0;
    // The bound lies just under the largest 64-bit integer, about 9.22e18, so both limits can be
    // converted without overflow.
    if (v <= -kBound) return static_cast<std::int64_t>(-kBound);
    if (v >= kBound) return static_cast<std::int64_t>(kBound);
    return static_cast<std::int64_t>(v);
}
}  // namespace

CDdeEngine::CDdeEngine(EngineHost host, bool) : host_(std::move(host)) {}

CDdeEngine::~CDdeEngine() {
    ClearAccountMap();
    convs_.clear();
    storedPositions_.clear();
    newPositions_.clear();
}

// Null means an unknown account; the callers then count its NetLiq as 0.
CAcctItem* CDdeEngine::FindAccount(const std::string& acct) {
    auto it = accounts_.find(acct);
    return it == accounts_.end() ? nullptr : &it->second;
}

// Topic R gets a conversation as well, but the advise, poke and request methods act on Q and P
// alone.
bool CDdeEngine::OnConnect(const std::string& topic) { return IsQ(topic) || IsP(topic) || topic == "R"; }

void CDdeEngine::OnConnectConfirm(Conv conv, const std::string& topic) {
    if (!OnConnect(topic)) return;
    auto l = std::make_unique<CLinks>();
    l->conv = conv;
    convs_.push_back(std::move(l));
}

void CDdeEngine::OnDisconnect(Conv conv) {
    // The symbols of the conversation stay subscribed at Zari.
    auto it = std::find_if(convs_.begin(), convs_.end(), [conv](const auto& l) { return l->conv == conv; });
    if (it == convs_.end()) return;
    (*it)->RemoveAll();
    // Erasing destroys the CLinks, so pointers from FindConversation end here; code that lets
    // events run must look the conversation up again.
    convs_.erase(it);
}

CLinks* CDdeEngine::FindConversation(Conv conv) const {
    for (const auto& l : convs_)
        if (l->conv == conv) return l.get();
    return nullptr;
}

// A group counts even when it has no links, as one made by a record request may not, and it keeps
// the symbol subscribed for everybody.
bool CDdeEngine::IsSymbolLinked(const std::string& symbol) const {
    for (const auto& l : convs_)
        if (l->Group(symbol)) return true;
    return false;
}

// Callers pass the symbol as its group is keyed; the escape is applied just to the copy that goes
// to the host.
void CDdeEngine::SubscribeSymbol(const std::string& symbol, bool registering) {
    if (host_.SubscribeQuote) host_.SubscribeQuote(ApplyEscape(symbol), registering);
}

// False is returned for an unknown conversation, another topic or a name that normalises to
// nothing. A quote link is added first, then takes over a snapshot that arrived earlier, and is
// queued last.
bool CDdeEngine::OnAdviseStart(Conv conv, const std::string& topic, const std::string& item, unsigned format) {
    CLinks* links = FindConversation(conv);
    if (!links || !(IsQ(topic) || IsP(topic))) return false;
    const std::string name = NormaliseItemName(item);
    if (name.empty()) return false;
    if (IsQ(topic)) {
        const QuoteItemName q = ParseQuoteItem(name);
        if (!q.valid) return true;  // accepted, never gets a value
        // A link in another format is still added and queued below, but does not subscribe here.
        if (format == kCfText) SubscribeSymbol(q.symbol, true);
        // The client's own item text is kept as the handle, not the normalised name, because later
        // advise requests and stops look the link up by that text.
        links->AddQuoteLink(q.symbol, item, q.type, -1.0);
        CQuoteGroup* g = links->Group(q.symbol);
        {
            std::lock_guard<std::recursive_mutex> lock(receivedLock_);
            // Taking the snapshot removes it from the store. Its values are not sent from here:
            // valuesWaiting leaves that to OnRequestPendingQuotes.
            if (std::unique_ptr<CQuoteGroup> s = snapshots_.TakeReceived(q.symbol)) {
                CopyQuoteFields(*g, *s);
                g->valuesWaiting = true;
            }
        }
        // The queue lets many links be set up first and then be asked for in one request when DONE
        // is poked.
        pendingSymbols_.emplace(q.symbol, q.symbol);
    } else {
        const PositionItemName p = ParsePositionItem(name);
        // A position item that does not parse is accepted like a bad quote item, but makes no
        // link.
        if (p.valid) links->AddPositionLink(p.symbol, p.account, item, p.type, -1.0);
    }
    return true;
}

std::optional<std::string> CDdeEngine::OnAdviseRequest(Conv conv, const std::string& topic, const std::string& item,
                                                       unsigned format) {
    if (!(IsQ(topic) || IsP(topic))) return std::nullopt;
    CLinks* links = FindConversation(conv);
    if (!links) return std::nullopt;
    // Nothing is computed here: the link already holds the value that PostValue or PostText stored
    // before advising.
    Item* it = links->ByHandle(item);
    if (!it) return std::nullopt;
    // An emptied link is answered with a blank in the requested format, which clears a percentage
    // that no longer exists.
    if (it->empty) return format == kCfText ? std::string() : XlTableText({});
    if (format == kCfText) return IsTextType(it->type) ? it->text : FixedText(it->value);
    return IsTextType(it->type) ? XlTableText(it->text) : XlTableNumber(it->value);
}

void CDdeEngine::OnAdviseStop(Conv conv, const std::string& topic, const std::string& item) {
    CLinks* links = FindConversation(conv);
    if (!links) return;
    auto dropGroupIfEmpty = [&](const std::string& symbol) {
        CQuoteGroup* g = links->Group(symbol);
        // Quote links and accounts share one group per symbol, so it may go when both are gone,
        // not when the last quote link is.
        if (!g || !g->links.empty() || !g->accounts.empty()) return;
        links->RemoveGroup(symbol);
        // The group must be removed before this check, or this conversation's own group would keep
        // the symbol subscribed.
        if (!IsSymbolLinked(symbol)) SubscribeSymbol(symbol, false);
    };
    if (IsQ(topic)) {
        CQuoteGroup* g = links->RemoveQuoteLink(item);
        if (!g) return;
        // The symbol is copied because dropGroupIfEmpty destroys the group that owns the string.
        const std::string symbol = g->symbol;
        dropGroupIfEmpty(symbol);
    } else if (IsP(topic)) {
        CQuoteGroup* owner = nullptr;
        CPosGroup* p = links->RemovePositionLink(item, &owner);
        if (!p || !p->links.empty()) return;
        const std::string name = NormaliseItemName(item);
        // The symbol is the part before the first underscore, so IBM_A2 gives IBM.
        const std::string symbol = name.substr(0, name.find('_'));
        // Copied for the same reason: removing the position group would destroy the account name
        // while it is in use.
        const std::string account = p->account;
        links->RemovePositionGroup(symbol, account);
        dropGroupIfEmpty(symbol);
    }
}

// The last price and what derives from it need the quote permission, bid and ask (2 and 3) their
// own. Other quote types, such as 16 to 31, and the whole position topic pass unchecked.
bool CDdeEngine::Allowed(bool quoteTopic, int t) const {
    if (!quoteTopic) return true;
    if (!quotePermitted_ && (t == 1 || (t >= 4 && t <= 15) || t == 32)) return false;
    if (!bidAskPermitted_ && (t == 2 || t == 3)) return false;
    return true;
}

// The item's name is posted without its value, so the value must be stored in the link before this
// call. A host without PostAdvise is silently skipped.
void CDdeEngine::Advise(bool quoteTopic, const Item& item) {
    if (host_.PostAdvise && !host_.PostAdvise(quoteTopic ? "Q" : "P", item.hsz) && host_.ShowError)
        host_.ShowError("DMLERR_SYS_ERROR:");
}

// An unchanged value is not advised again: posting 10.5 twice sends it once, unless the link was
// emptied in between. The value is stored even when sending is off or not permitted. The result is
// true after an advise or a store with send false, and false when nothing changed or permission is
// lacking.
bool CDdeEngine::PostValue(bool quoteTopic, Item* item, double value, bool send) {
    if (!item || item->hsz.empty() || (value == item->value && !item->empty)) return false;
    item->value = value;
    item->empty = false;
    if (!send || !Allowed(quoteTopic, item->type)) return !send;
    Advise(quoteTopic, *item);
    return true;
}

// Works like PostValue, except that an empty text is ignored, so a text already shown is not
// replaced by a missing one.
bool CDdeEngine::PostText(bool quoteTopic, Item* item, const std::string& text, bool send) {
    if (!item || item->hsz.empty() || text.empty() || (text == item->text && !item->empty)) return false;
    item->text = text;
    item->empty = false;
    if (!send || !Allowed(quoteTopic, item->type)) return !send;
    Advise(quoteTopic, *item);
    return true;
}

// The old value stays in the link, but the empty mark makes the next PostValue go out even if it
// brings the same number. Emptying twice advises once.
bool CDdeEngine::PostEmpty(bool quoteTopic, Item* item) {
    if (!item || item->hsz.empty() || item->empty) return false;
    item->empty = true;
    if (!Allowed(quoteTopic, item->type)) return false;
    Advise(quoteTopic, *item);
    return true;
}

// Percent change against the close: without a close above 0 there is none, and the link shows an
// empty value rather than a division by zero or by the -1 of an unknown close.
void CDdeEngine::PostPercent(Item* item, double last, double close) {
    // A last price of 102.5 against a close of 100 gives 2.5. Rounding comes before the comparison
    // in PostValue, so changes that round away cause no advise.
    if (close > 0) PostValue(true, item, Round2((last - close) / close * 100.0));
    else PostEmpty(true, item);
}

void CDdeEngine::FlashIndicator(int indicator) {
    if (host_.Flash) host_.Flash(indicator);
}

// A count of 0 logs nothing, so callers can pass on the store's result without checking it.
void CDdeEngine::LogDropped(std::size_t count, const char* what) {
    if (count == 0 || !host_.Log) return;
    host_.Log(Format("%zu %s (at most %zu symbols are kept)", count, what, CSnapshotStore::kMaxSymbols));
}

// ---- pokes and requests ----

unsigned CDdeEngine::OnPoke(Conv conv, const std::string& topic, const std::string& item, const std::string& data) {
    // 0 tells the client that the poke was not taken; on topics Q and P each poke is acknowledged,
    // even with an unknown item name.
    if (!(IsQ(topic) || IsP(topic))) return 0;
    const std::string name = item.substr(0, 255);
    // Poked data is text: it ends at its first zero byte.
    const std::string text = data.substr(0, data.find('\0'));
    if (name == "REGARRAY") {
        if (!FindConversation(conv)) return kDdeFack;
        std::vector<std::string> tokens;
        std::string token;
        std::size_t forgotten = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // A star lowers the letter after it and is itself dropped, so BRK*A becomes BRKa; a
            // star at the very end adds nothing.
            if (c == '*') {
                if (++i < text.size()) token += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
            } else if (c == ',') {
                // The comma completes a symbol: IBM,MSFT, registers two, and text after the last
                // comma is not registered. The symbol is marked pending before the request below
                // goes out, because OnQuoteRply stores snapshots just for pending symbols.
                tokens.push_back(token);
                {
                    std::lock_guard<std::recursive_mutex> lock(pendingLock_);
                    forgotten += snapshots_.AddPending(token);
                }
                token.clear();
            } else {
                token += c;
            }
        }
        LogDropped(forgotten, "registered symbols waiting for a snapshot were forgotten");
        if (host_.RequestQuotes && !tokens.empty()) host_.RequestQuotes(tokens);
    } else if (name == "DONE") {
        FlashIndicator(kFlashDone);
        // Q asks for quotes, P for positions, and other text for both. The work is posted as a
        // message and done when OnMessage receives it, not inside the poke.
        if (text == "Q") {
            if (host_.PostMessage) host_.PostMessage(kMsgRequestPendingQuotes);
        } else if (text == "P") {
            if (host_.PostMessage) host_.PostMessage(kMsgRefreshPositions);
        } else if (host_.PostMessage) {
            host_.PostMessage(kMsgRequestPendingQuotes);
            host_.PostMessage(kMsgRefreshPositions);
        }
    } else if (name == "POKE_REQUEST_ALL") {
        FlashIndicator(kFlashRequestAll);
        // State 0 means no list has come yet; OnPositionRply sets 2 when one arrives, and
        // REQUESTCHECK sets 1 once it has handed the list out.
        positionListState_ = 0;
        if (host_.RequestPositions) host_.RequestPositions();
    } else if (name == "POKE_REQUEST_NEW") {
        FlashIndicator(kFlashRequestNew);
    }
    return kDdeFack;
}

std::optional<std::string> CDdeEngine::OnRequest(Conv conv, const std::string& topic, const std::string& item,
                                                 unsigned format) {
    if (!(IsQ(topic) || IsP(topic))) return std::nullopt;
    CLinks* links = FindConversation(conv);
    if (!links) return std::nullopt;
    const std::string raw = item.substr(0, 255);
    const std::string name = ApplyEscape(raw);
    const std::size_t comma = name.find(',');
    // A record request looks like "~...,SYMBOL". The raw text is passed on because SubscribeSymbol
    // applies the escape itself.
    if (!name.empty() && name[0] == '~' && comma != std::string::npos && comma >= 1) return RecordRequest(*links, raw);
    if (name == "REQUESTCHECK") {
        FlashIndicator(kFlashRequestCheck);
        // Without a fresh list there is no answer, so a client can poll until one arrives. Each
        // list is handed out once.
        if (positionListState_ != 2) return std::nullopt;
        positionListState_ = 1;
        // An arrived list without positions is reported as the word EMPTY, which differs from the
        // missing answer above.
        return positionListText_.empty() ? std::string("EMPTY") : positionListText_;
    }
    if (name == "REQUEST_NEW") {
        // The flag makes OnPositionMsg collect positions that this conversation has no link for.
        // Setting it first means that even a request with no result starts the collecting.
        links->wantsNewPositions = true;
        FlashIndicator(kFlashNewPositions);
        if (newPositions_.empty()) return std::nullopt;
        std::string text;
        for (const auto& p : newPositions_) text += p.Sym + "_" + p.Acct + ",";
        // Positions leave the list once reported, so the next request names just those added
        // since. The pieces look like IBM_A2, and the text ends with a zero byte.
        newPositions_.clear();
        return text + std::string(1, '\0');
    }
    // An unknown item in text format gets an empty zero-terminated text; other formats get no
    // answer.
    if (format == kCfText) return std::string(1, '\0');
    return std::nullopt;
}

// The percent field stays empty while the close is not above 0 (unknown, or no previous close).
std::string CDdeEngine::FormatQuoteRecord(const CQuoteGroup& g) {
    const std::string percent = g.close > 0 ? FixedText((g.last - g.close) / g.close * 100.0) : std::string();
    // The record has fifteen comma-separated fields whose order matters to the reader; the fifth
    // is the change against the close. An empty percentage still leaves its comma, so the time
    // stays in the last place.
    return Format("%s,%f,%f,%f,%f,%d,%d,%d,%f,%f,%f,%f,%d,%s,%s", g.symbol.c_str(), g.last, g.bid, g.ask,
                  g.last - g.close, g.lastSize, g.bidSize, g.askSize, g.high, g.low, g.open, g.close, g.volume,
                  percent.c_str(), g.updateTime.c_str());
}

std::optional<std::string> CDdeEngine::RecordRequest(CLinks& links, const std::string& name) {
    // The mutex is recursive because the wait below serves events, and another record request can
    // enter on the same thread while this one holds it.
    std::lock_guard<std::recursive_mutex> record(recordLock_);
    // The steady clock keeps the time limit right even when the system time is changed during the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + recordTimeout_;
    const std::string symbol = name.substr(name.find(',') + 1);
    // Copied because links can be destroyed while events are served; the loop then checks the
    // conversation by this value.
    const tvl::dde::Conv conv = links.conv;
    CQuoteGroup* g = links.Group(symbol);
    // A group that has had its snapshot can answer at once. The stored snapshot and the pending
    // mark for the symbol are then removed, since this answer already covers them.
    if (g && g->snapshot) {
        const std::string text = FormatQuoteRecord(*g->CopyValues());
        {
            std::lock_guard<std::recursive_mutex> lock(receivedLock_);
            snapshots_.TakeReceived(symbol);
        }
        {
            std::lock_guard<std::recursive_mutex> lock(pendingLock_);
            snapshots_.TakePending(symbol);
        }
        return text + std::string(1, '\0');
    }
    // This creates the group if needed, so that replies and later quotes find a place to keep the
    // symbol's values. The next request can then be answered from it without waiting.
    links.AddQuoteLink(symbol, {}, 0, 0.0);
    SubscribeSymbol(symbol, true);
    {
        std::lock_guard<std::recursive_mutex> lock(pendingLock_);
        // The symbol must be pending before the wait starts, since OnQuoteRply puts no snapshot in
        // the store for others.
        LogDropped(snapshots_.AddPending(symbol), "registered symbols waiting for a snapshot were forgotten");
    }
    // A request that arrives while another waits (its event loop serves the bus) does not wait in
    // turn: the waits would nest without bound. Its symbol is asked for; the next request answers.
    if (recordWaiting_) return std::nullopt;
    recordWaiting_ = true;
    // The destructor clears the flag on each way out of the loop, including an exception; left
    // set, it would make later requests return without waiting.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{recordWaiting_};
    // The wait answers with the snapshot of the symbol asked for; snapshots of other symbols stay for
    // their own requests and links. The conversation can end while the wait serves events: then
    // nobody is left to answer.
    for (;;) {
        {
            std::lock_guard<std::recursive_mutex> lock(receivedLock_);
            if (std::unique_ptr<CQuoteGroup> s = snapshots_.TakeReceived(symbol))
                return FormatQuoteRecord(*s) + std::string(1, '\0');
        }
        // The time is checked after the store, so a snapshot delivered by the last round of events
        // is still returned.
        if (std::chrono::steady_clock::now() >= deadline || !FindConversation(conv)) return std::nullopt;
        if (host_.AddDebugText) host_.AddDebugText("Getting Data");
        // receivedLock_ is already released here, as the events served may bring in the reply that
        // has to store the snapshot.
        if (host_.PumpEvents) host_.PumpEvents();
    }
}

void CDdeEngine::OnMessage(int msg) {
    if (msg == kMsgRequestPendingQuotes) OnRequestPendingQuotes();
    else if (msg == kMsgRefreshPositions) OnRefreshPositions();
}

void CDdeEngine::OnRequestPendingQuotes() {
    if (pendingSymbols_.empty()) return;
    std::vector<std::string> mdx, quotes;
    // Each symbol takes one of two ways per conversation: without a snapshot it is asked for, and
    // with values waiting they are sent from the group at once. Imbalance and indicative data are
    // asked for in both cases.
    for (const auto& [symbol, value] : pendingSymbols_) {
        mdx.push_back(symbol);
        for (const auto& l : convs_) {
            CQuoteGroup* g = l->Group(symbol);
            if (!g) continue;
            if (!g->snapshot) {
                quotes.push_back(symbol);
            } else if (g->valuesWaiting) {
                SendStoredValues(*g);
                g->valuesWaiting = false;
            }
        }
    }
    if (!quotes.empty() && host_.RequestQuotes) host_.RequestQuotes(quotes);
    if (!mdx.empty() && host_.RequestMdxLists) host_.RequestMdxLists(mdx);
    // Cleared even when the host has no request callbacks; a symbol comes back into the queue when
    // a new link is started for it.
    pendingSymbols_.clear();
}

// Linked symbols and those of record requests (groups without links or accounts) are asked again;
// position-only groups never were subscribed.
void CDdeEngine::ResubscribeAll() {
    std::vector<std::string> quotes;
    for (const auto& l : convs_)
        for (const auto& [symbol, g] : l->Groups())
            if (g && (!g->links.empty() || g->accounts.empty()))
                quotes.push_back(symbol);
    if (!quotes.empty() && host_.RequestQuotes) host_.RequestQuotes(quotes);
}

// The symbol's reference values (52-week range, earnings, dividends, shares ...): posted alike after a
// snapshot and after a quote reply, each only when it holds a value.
void CDdeEngine::PostFundamentalValue(CQuoteGroup& g, Item* it) {
    // Prices and ratios must be above 0 and counts at least 1, so an unknown value leaves the link
    // as it is instead of showing 0.
    switch (it->type) {
        case 19: if (g.high52 > 0) PostValue(true, it, g.high52); break;
        case 20: if (g.low52 > 0) PostValue(true, it, g.low52); break;
        case 22: if (g.eps > 0) PostValue(true, it, g.eps); break;
        case 23: if (g.pe > 0) PostValue(true, it, g.pe); break;
        case 26: if (g.beta > 0) PostValue(true, it, g.beta); break;
        case 31: if (g.divAmount > 0) PostValue(true, it, g.divAmount); break;
        case 24: if (g.sharesOutstanding >= 1) PostValue(true, it, g.sharesOutstanding); break;
        case 25: if (g.marketCap >= 1) PostValue(true, it, static_cast<double>(g.marketCap)); break;
        case 28: if (g.divFrequency >= 1) PostValue(true, it, g.divFrequency); break;
        case 29: if (g.spCode >= 1) PostValue(true, it, g.spCode); break;
        case 27: PostText(true, it, g.exDivDate); break;
        case 30: PostText(true, it, g.cusip); break;
        // A feed that gives no traded value would make the average 0, which is no price.
        case 32: if (g.volume >= 1 && g.tradedValue > 0) PostValue(true, it, g.tradedValue / g.volume); break;
        default: break;
    }
}

// Sends what the group holds to a link that joined after the values came. Unlike SendReplyValues
// it has no reply to check for presence, so most basic fields go out as stored, zeros included.
void CDdeEngine::SendStoredValues(CQuoteGroup& g) {
    for (auto& up : g.links) {
        Item* it = up.get();
        switch (it->type) {
        // While an official close above 0 is held, it stands in for last, bid and ask alike.
        case 1: PostValue(true, it, g.officialClose > 0 ? g.officialClose : g.last); break;
        case 2: PostValue(true, it, g.officialClose > 0 ? g.officialClose : g.bid); break;
        case 3: PostValue(true, it, g.officialClose > 0 ? g.officialClose : g.ask); break;
        case 4: PostValue(true, it, g.last - g.close); break;
        case 5: PostValue(true, it, g.lastSize); break;
        case 6: PostValue(true, it, g.bidSize); break;
        case 7: PostValue(true, it, g.askSize); break;
        case 8: PostValue(true, it, g.high); break;
        case 9: PostValue(true, it, g.low); break;
        case 10: PostValue(true, it, g.open); break;
        case 11: PostValue(true, it, g.close); break;
        case 12: PostValue(true, it, g.volume); break;
        case 15: PostValue(true, it, g.avgVolume); break;
        case 13:
            // Without a last price the stored 0 against a close of 100 would show as a fall of 100
            // percent.
            if (g.presence & kHasLast) PostPercent(it, g.last, g.close);
            break;
        case 14: PostText(true, it, g.updateTime); break;
        default: PostFundamentalValue(g, it); break;
        }
    }
}

void CDdeEngine::OnRefreshPositions() {
    // The walk uses a copy, so storedPositions_ may change during the host's callbacks without
    // upsetting the iteration.
    const std::list<CPositionItem> copy = storedPositions_;
    for (const auto& p : copy) UpdatePositionLinks(p);
}

// ---- quotes ----

void CDdeEngine::SetEntitlement(int entitlement) {
    // The two flags belong to the whole engine, not to a symbol: those of the latest call decide
    // in Allowed what may be posted next.
    stationCfg_.IsPermitted(entitlement, quotePermitted_, bidAskPermitted_);
}

// The extended-hours price comes first when such trades are enabled, then the last price, then the
// close. An item with just a close of 50 therefore counts as priced at 50; 0 means no price at
// all.
double CDdeEngine::PriceOf(const QuoteItemIn& item) const {
    if (prePostTrades_ && (item.extFlags & 0x80)) return item.extLast;
    if (item.presence & kHasLast) return item.lastPrice;
    if (item.presence & kHasClose) return item.close;
    return 0.0;
}

void CDdeEngine::StoreReplyValues(CQuoteGroup& g, const QuoteItemIn& it, double price, bool hasPrice) {
    g.last = price;
    g.bid = it.bid; g.ask = it.ask; g.high = it.high; g.low = it.low; g.open = it.open; g.close = it.close;
    g.lastSize = it.lastSize; g.bidSize = it.bidSize; g.askSize = it.askSize;
    g.volume = it.volume; g.tradedValue = it.tradedValue; g.avgVolume = it.avgVolume;
    // A reply without the closing bit clears an earlier official close, so last, bid and ask links
    // return to live prices.
    g.officialClose = (it.closingFlags & 1) ? it.officialClose : 0.0;
    g.closingBit = it.closingFlags & 1;
    // The last-price bit follows hasPrice and not the item's own bit, so a price taken from the
    // close or from extended hours counts as a last price. Bits 1 to 6 are kept as received.
    g.presence = static_cast<std::uint8_t>((hasPrice ? kHasLast : 0) | (it.presence & 0x7E));
    g.updateTime = ToTimeDisplay(it.lastTradeTime);
    g.exDivDate = ToDateDisplay(it.exDivDate);
    g.high52 = it.high52; g.low52 = it.low52; g.eps = it.eps; g.sharesOutstanding = it.sharesOutstanding;
    g.spCode = it.spCode; g.beta = it.beta; g.divFrequency = it.divFrequency; g.divAmount = it.divAmount;
    g.cusip = it.cusip;
    // A price of 50 with earnings of 2.5 gives 20. Without positive earnings the former ratio
    // stays.
    if (it.eps > 0) g.pe = price / it.eps;
    g.marketCap = MarketCap(it.sharesOutstanding, price);
}

void CDdeEngine::OnQuoteRply(const std::vector<QuoteItemIn>& items) {
    if (items.empty()) return;
    std::size_t dropped = 0;
    // The first pass fills the snapshot store for symbols that were registered or asked for by
    // record; the second updates the links. Nothing is advised before the whole reply has been
    // stored.
    for (const auto& item : items) {
        SetEntitlement(item.entitlement);
        // Groups and the store are keyed by this spelling, built from symbol and source, so each
        // lookup has to convert the same way.
        const std::string key = ToDdeSymbol(item.sym, item.source, false);
        bool pending = false;
        {
            // pendingLock_ is released before receivedLock_ is taken; keeping the two from nesting
            // avoids a deadlock over their order.
            std::lock_guard<std::recursive_mutex> lock(pendingLock_);
            pending = snapshots_.TakePending(key);
        }
        if (pending) {
            std::lock_guard<std::recursive_mutex> lock(receivedLock_);
            // A snapshot that nobody has read yet is kept; a second reply for the symbol does not
            // replace it.
            if (!snapshots_.Received(key)) {
                auto s = std::make_unique<CQuoteGroup>();
                s->symbol = key;
                const double price = PriceOf(item);
                StoreReplyValues(*s, item, price, price > 0);
                dropped += snapshots_.AddReceived(std::move(s));
            }
        }
    }
    LogDropped(dropped, "snapshots nobody read were dropped, oldest first");
    for (const auto& item : items) {
        // Set again for each item, because the first pass left the flags of the last item in
        // force.
        SetEntitlement(item.entitlement);
        const std::string key = ToDdeSymbol(item.sym, item.source, false);
        const double price = PriceOf(item);
        const bool hasPrice = price > 0;
        for (const auto& l : convs_) {
            CQuoteGroup* g = l->Group(key);
            if (!g) continue;
            g->snapshot = true;
            // The mark stays set although the values go out below, so the stored set is sent again
            // if the symbol is still queued when DONE comes.
            g->valuesWaiting = true;
            StoreReplyValues(*g, item, price, hasPrice);
            SendReplyValues(*g, item, price, hasPrice);
        }
        // The reply is recast as a quote change so that the position links are recomputed by the
        // same code as for live quotes.
        QuoteChangeIn q;
        q.sym = item.sym;
        q.source = item.source;
        q.lastPrice = price;
        q.lastSize = item.lastSize;
        q.high = item.high; q.low = item.low; q.open = item.open; q.volume = item.volume;
        // Bits 1 to 5 of the presence pass unchanged, while bits 1 and 2 of the extended flags
        // move up to bits 6 and 7: extended flags 0x06 give 0xC0.
        q.bits = static_cast<std::uint8_t>((hasPrice ? QuoteChangeIn::kLast : 0) | (item.presence & 0x3E) |
                                           ((item.extFlags & 0x02) ? 0x40 : 0) | ((item.extFlags & 0x04) ? 0x80 : 0));
        UpdateQuotePositions(q);
    }
}

// Only fields the reply carries are posted, so one that it lacks leaves the link's former value.
// StoreReplyValues must have run first, as several cases read the group.
void CDdeEngine::SendReplyValues(CQuoteGroup& g, const QuoteItemIn& it, double price, bool hasPrice) {
    for (auto& up : g.links) {
        Item* i = up.get();
        switch (i->type) {
        case 1:
            if (g.officialClose > 0) PostValue(true, i, g.officialClose);
            else if (hasPrice) PostValue(true, i, price);
            break;
        case 2:
            if (g.officialClose > 0) PostValue(true, i, g.officialClose);
            else if (it.presence & kHasBid) PostValue(true, i, it.bid);
            break;
        case 3:
            if (g.officialClose > 0) PostValue(true, i, g.officialClose);
            else if (it.presence & kHasAsk) PostValue(true, i, it.ask);
            break;
        // A price of 101 against a close of 100 gives 1; without a price the link is set to -1.
        case 4: PostValue(true, i, hasPrice ? price - g.close : -1.0); break;
        case 5: if (g.lastSize >= 1) PostValue(true, i, g.lastSize); break;
        case 6: if (g.bidSize >= 1) PostValue(true, i, g.bidSize); break;
        case 7: if (g.askSize >= 1) PostValue(true, i, g.askSize); break;
        case 8: if (it.presence & kHasHigh) PostValue(true, i, g.high); break;
        case 9: if (it.presence & kHasLow) PostValue(true, i, g.low); break;
        case 10: if (it.presence & kHasOpen) PostValue(true, i, g.open); break;
        case 11: if (it.presence & kHasClose) PostValue(true, i, g.close); break;
        case 12: if (g.volume >= 1) PostValue(true, i, g.volume); break;
        case 13: if (hasPrice) PostPercent(i, price, g.close); break;
        case 14: if (hasPrice) PostText(true, i, g.updateTime); break;
        case 15: if (it.avgVolume >= 1) PostValue(true, i, g.avgVolume); break;
        default: PostFundamentalValue(g, i); break;
        }
    }
}

void CDdeEngine::OnQuoteMsg(const QuoteChangeIn& q) {
    const std::string key = ToDdeSymbol(q.sym, q.source, false);
    SetEntitlement(q.entitlement);
    // A trade outside regular hours counts as a last price when those trades are enabled;
    // otherwise it leaves last, percentage and positions alone.
    const bool hasLast = (q.bits & QuoteChangeIn::kLast) || ((q.bits & QuoteChangeIn::kPrePost) && prePostTrades_);
    // Each conversation keeps its own copy of the symbol's values, so the update is repeated for
    // every group found.
    for (const auto& l : convs_) {
        CQuoteGroup* g = l->Group(key);
        if (!g) continue;
        bool carriesOpen = (q.bits & QuoteChangeIn::kOpen) != 0;
        bool volChanged = false;
        if (q.bits & QuoteChangeIn::kOpen) {
            g->open = q.open;
            g->presence |= kHasOpen;
        }
        if (q.hasOfficialClose) {
            g->officialClose = q.officialClose;
            g->closingBit |= 1;
        }
        if (hasLast) {
            // An official close holds until a trade arrives without one; that trade puts the live
            // prices back in charge.
            if (!q.hasOfficialClose) {
                g->officialClose = 0.0;
                g->closingBit &= ~1;
            }
            g->last = q.lastPrice;
            g->presence |= kHasLast;
            // With no open known, the first trade becomes the open: a trade at 20.1 sets it to
            // 20.1. carriesOpen then makes the open link go out although the message had no open
            // bit.
            if (!(g->presence & kHasOpen)) {
                g->open = g->last;
                g->presence |= kHasOpen;
                carriesOpen = true;
            }
        }
        if (q.bits & QuoteChangeIn::kBid) { g->bid = q.bid; g->presence |= kHasBid; }
        if (q.bits & QuoteChangeIn::kAsk) { g->ask = q.ask; g->presence |= kHasAsk; }
        // Sizes and volume have no bit of their own, so a value below 1 is read as not carried and
        // the stored one stays.
        if (q.lastSize >= 1) g->lastSize = q.lastSize;
        else if (prePostTrades_ && q.extLastSize >= 1) g->lastSize = q.extLastSize;
        if (q.bidSize >= 1) g->bidSize = q.bidSize;
        if (q.askSize >= 1) g->askSize = q.askSize;
        if (q.bits & QuoteChangeIn::kHigh) { g->high = q.high; g->presence |= kHasHigh; }
        if (q.bits & QuoteChangeIn::kLow) { g->low = q.low; g->presence |= kHasLow; }
        if (q.volume >= 1) { g->volume = q.volume; volChanged = true; }
        // Ratio and market value are worked out after g->last has been set, since both derive from
        // it.
        if (hasLast) {
            if (!q.time.empty()) g->updateTime = ToTimeDisplay(q.time);
            if (g->eps > 0) g->pe = g->last / g->eps;
            if (g->sharesOutstanding >= 1)
                g->marketCap = MarketCap(g->sharesOutstanding, g->last);
        }
        // The average price depends on both traded value and volume, so a change of either marks
        // it for sending.
        if (q.bits & QuoteChangeIn::kTradedValue) { g->tradedValue = q.tradedValue; volChanged = true; }
        SendQuoteMsgValues(*g, q, hasLast, carriesOpen, volChanged);
    }
    // Positions are revalued after the loop, once all groups hold the new price, and just when a
    // last price came.
    if (hasLast) UpdateQuotePositions(q);
}

// Posts basic values when the message carried them. Type 11 has no case because OnQuoteMsg does
// not change the close.
void CDdeEngine::SendQuoteMsgValues(CQuoteGroup& g, const QuoteChangeIn& q, bool hasLast, bool carriesOpen,
                                    bool volChanged) {
    for (auto& up : g.links) {
        Item* i = up.get();
        switch (i->type) {
        case 1:
            if (g.officialClose > 0) PostValue(true, i, g.officialClose);
            else if (hasLast) PostValue(true, i, g.last);
            break;
        case 2:
            if (g.officialClose > 0) PostValue(true, i, g.officialClose);
            else if (q.bits & QuoteChangeIn::kBid) PostValue(true, i, q.bid);
            break;
        case 3:
            if (g.officialClose > 0) PostValue(true, i, g.officialClose);
            else if (q.bits & QuoteChangeIn::kAsk) PostValue(true, i, q.ask);
            break;
        case 4: if (hasLast) PostValue(true, i, g.last - g.close); break;
        case 5:
            if (q.lastSize >= 1) PostValue(true, i, q.lastSize);
            else if (prePostTrades_ && q.extLastSize >= 1) PostValue(true, i, q.extLastSize);
            break;
        case 6: if (q.bidSize >= 1) PostValue(true, i, q.bidSize); break;
        case 7: if (q.askSize >= 1) PostValue(true, i, q.askSize); break;
        case 8: if (q.bits & QuoteChangeIn::kHigh) PostValue(true, i, g.high); break;
        case 9: if (q.bits & QuoteChangeIn::kLow) PostValue(true, i, g.low); break;
        case 10: if (carriesOpen) PostValue(true, i, g.open); break;
        case 12: if (q.volume >= 1) PostValue(true, i, q.volume); break;
        case 13: if (hasLast) PostPercent(i, g.last, g.close); break;
        case 14: if (hasLast && !q.time.empty()) PostText(true, i, g.updateTime); break;
        case 15: if (g.avgVolume >= 1) PostValue(true, i, g.avgVolume); break;
        // From here on stored values are offered with each message, changed or not; PostValue
        // drops the unchanged ones, so just new figures, such as the price-earnings ratio, cause
        // an advise.
        case 19: if (g.high52 > 0) PostValue(true, i, g.high52); break;
        case 20: if (g.low52 > 0) PostValue(true, i, g.low52); break;
        case 22: if (g.eps > 0) PostValue(true, i, g.eps); break;
        case 23: if (g.pe > 0) PostValue(true, i, g.pe); break;
        case 26: if (g.beta > 0) PostValue(true, i, g.beta); break;
        case 31: if (g.divAmount > 0) PostValue(true, i, g.divAmount); break;
        case 24: if (g.sharesOutstanding >= 1) PostValue(true, i, g.sharesOutstanding); break;
        case 25: if (g.marketCap >= 1) PostValue(true, i, static_cast<double>(g.marketCap)); break;
        case 28: if (g.divFrequency >= 1) PostValue(true, i, g.divFrequency); break;
        case 29: if (g.spCode >= 1) PostValue(true, i, g.spCode); break;
        case 27: PostText(true, i, g.exDivDate); break;
        case 30: PostText(true, i, g.cusip); break;
        // The average price is traded value per share: 1,000,000 over a volume of 20,000 gives 50.
        // The volume test also prevents a division by zero.
        case 32: if (volChanged && g.volume >= 1 && g.tradedValue > 0) PostValue(true, i, g.tradedValue / g.volume); break;
        default: break;
        }
    }
}

void CDdeEngine::OnAlertMsg(const AlertIn& a) {
    for (const auto& l : convs_) {
        // The alert's symbol is used as the key directly, without the conversion that quotes go
        // through.
        CQuoteGroup* g = l->Group(a.sym);
        if (!g) continue;
        // The side is read from bits 0 and 1, or from bits 14 and 15 when those are clear. A kind
        // of 0x8000 gives 2, the sell side, so a quantity of 500 is stored as -500; side 3 means
        // balanced and stores 0.
        int side = a.kind & 0x3;
        if (side == 0) side = (a.kind >> 14) & 0x3;
        bool imbalanceUpdated = false;
        if (side == 1) g->imbalance = a.buyQty;
        else if (side == 2) g->imbalance = -a.sellQty;
        else if (side == 3) g->imbalance = 0;
        if (side != 0) {
            g->imbalanceKnown = true;
            imbalanceUpdated = true;
        }
        const bool indicative = (a.kind & 0x20) != 0;
        if (indicative) {
            // The group's validity bits add up over alerts: if one brings the high and the next
            // the low, both are known afterwards. A price without its bit leaves the stored one
            // untouched.
            if (a.validity & 0x02) { g->indHigh = a.indHigh; g->validity |= 0x02; }
            if (a.validity & 0x01) { g->indLow = a.indLow; g->validity |= 0x01; }
        }
        for (auto& up : g->links) {
            Item* i = up.get();
            if (i->type == 16 && indicative && (g->validity & 0x01)) PostValue(true, i, g->indLow);
            else if (i->type == 17 && indicative && (g->validity & 0x02)) PostValue(true, i, g->indHigh);
            else if (i->type == 18 && imbalanceUpdated) PostValue(true, i, g->imbalance);
        }
    }
}

void CDdeEngine::OnMdxListRply(const std::vector<AlertIn>& entries) {
    for (AlertIn a : entries) {
        // Entries of a list count as carrying both indicative prices. The loop variable is a copy,
        // so the caller's list stays unchanged.
        a.validity = 0x03;
        OnAlertMsg(a);
    }
}

// ---- positions ----

double CDdeEngine::UnrealizedPnl(double close, const CPosGroup& g) const {
    // The cost is negative for shares bought: 100 bought at 50 cost -5000, and at a last price of
    // 52 the result is -5000 + 5200 = 200. The close stands in for a missing last price; with
    // neither, the bare cost is returned. A cost of 0 gives 0 whatever the price.
    if (g.positionCost == 0) return 0.0;
    if (g.lastPrice > 0) return Round2(g.positionCost + g.lastPrice * g.position);
    if (close > 0) return Round2(g.positionCost + close * g.position);
    return g.positionCost;
}

static double PositionOf(const CPositionItem& p) {
    // An opening position of 100 with 50 bought and 30 sold gives 120. Converting the first
    // operand makes the whole sum run in floating point, so it cannot overflow an integer.
    return static_cast<double>(p.OpeningPosition) + p.SharesBot - p.SharesSld;
}

void CDdeEngine::SendPositionLinks(CQuoteGroup& g, CPosGroup& pg, const CPositionItem& p, double unreal) {
    const double pos = PositionOf(p);
    // The account may be unknown; type 67 then leaves out its net value instead of failing.
    const CAcctItem* acct = FindAccount(pg.account);
    for (auto& up : pg.links) {
        Item* i = up.get();
        switch (i->type) {
        case 52: if (p.SharesBot >= 0) PostValue(false, i, p.SharesBot); break;
        case 53: if (p.SharesSld >= 0) PostValue(false, i, p.SharesSld); break;
        case 54: PostValue(false, i, pos); break;
        case 55: PostValue(false, i, unreal); break;
        case 56: PostValue(false, i, p.Real); break;
        case 57: PostValue(false, i, static_cast<double>(p.TicketsBot) + p.TicketsSld); break;
        case 58: PostValue(false, i, p.DollarsBot); break;
        case 59: PostValue(false, i, p.DollarsSld); break;
        case 60: PostValue(false, i, unreal + p.Real); break;
        case 61: PostValue(false, i, p.OpeningPosition); break;
        // The minus turns the negative cost of a purchase into a positive average: -5000 over 100
        // shares gives 50. A flat position gets 0, as there is nothing to divide by.
        case 65: PostValue(false, i, pos == 0 ? 0.0 : -(p.PositionCost / pos)); break;
        case 66: PostValue(false, i, g.close); break;
        case 67: PostValue(false, i, unreal + p.Real + (acct ? acct->NetLiq : 0.0)); break;
        default: break;
        }
    }
}

// False means that this conversation has no position group for the symbol and account, which
// OnPositionMsg takes as the sign of a possibly new position.
bool CDdeEngine::ApplyPosition(CLinks& links, const CPositionItem& p) {
    CQuoteGroup* g = links.Group(p.Sym);
    if (!g) return false;
    auto it = g->accounts.find(p.Acct);
    if (it == g->accounts.end()) return false;
    CPosGroup& pg = *it->second;
    // The close is kept in the symbol's quote group, so it also serves the change and percentage
    // links. A missing close does not erase a known one.
    if (p.ClosePrice > 0) g->close = p.ClosePrice;
    // These fields must be set before UnrealizedPnl reads them, and later price changes are valued
    // from them without a new position message.
    pg.position = PositionOf(p);
    pg.positionCost = p.PositionCost;
    pg.realized = p.Real;
    SendPositionLinks(*g, pg, p, UnrealizedPnl(g->close, pg));
    return true;
}

void CDdeEngine::OnPositionRply(const std::vector<CPositionItem>& items) {
    // A reply replaces the former list entirely. The text keeps the order of the reply, while the
    // stored list is reversed by the insertions at its front.
    positionListText_.clear();
    storedPositions_.clear();
    for (const auto& p : items) {
        storedPositions_.push_front(p);
        positionListText_ += p.Sym + "_" + p.Acct + ",";
    }
    positionListState_ = 2;
}

void CDdeEngine::UpdatePositionLinks(const CPositionItem& p) {
    for (const auto& l : convs_) ApplyPosition(*l, p);
}

void CDdeEngine::OnPositionMsg(const CPositionItem& p) {
    // The stored position follows every message, also while no spreadsheet is connected, so that a
    // later conversation is sent the current values.
    for (auto& s : storedPositions_)
        if (s.Sym == p.Sym && s.Acct == p.Acct) {
            s = p;
            break;
        }
    bool added = false;
    for (const auto& l : convs_) {
        // ApplyPosition stands first in the condition so that it runs for every conversation; the
        // other tests merely decide whether the position is recorded as new, at most once per
        // message.
        if (!ApplyPosition(*l, p) && l->wantsNewPositions && !added) {
            AddNewPosition(p);
            added = true;
        }
    }
}

namespace {
// Whether the list of "SYM_ACCT," pieces holds piece as a whole piece (IBM_A2, is not in XIBM_A2,).
bool HasPiece(const std::string& list, const std::string& piece) {
    // The piece ends with a comma, so its end is already certain and just its start needs
    // checking. After a false hit the search goes on one character later.
    for (std::size_t at = list.find(piece); at != std::string::npos; at = list.find(piece, at + 1))
        if (at == 0 || list[at - 1] == ',') return true;
    return false;
}
}  // namespace

void CDdeEngine::AddNewPosition(const CPositionItem& p) {
    const std::string piece = p.Sym + "_" + p.Acct + ",";
    // The list text doubles as the record of known positions, from replies and from earlier
    // additions. It is not cleared when REQUEST_NEW reports a position, so the same one is not
    // reported again.
    if (HasPiece(positionListText_, piece)) return;
    positionListText_ += piece;
    newPositions_.push_front(p);
    storedPositions_.push_front(p);
}

void CDdeEngine::UpdateQuotePositions(const QuoteChangeIn& q) {
    const std::string key = ToDdeSymbol(q.sym, q.source, false);
    const bool hasLast = (q.bits & QuoteChangeIn::kLast) || ((q.bits & QuoteChangeIn::kPrePost) && prePostTrades_);
    for (const auto& l : convs_) {
        CQuoteGroup* g = l->Group(key);
        if (!g) continue;
        for (auto& [acct, pg] : g->accounts) {
            // Without a last price the former one stays, and the links are still recomputed
            // because the close may have changed.
            if (hasLast) pg->lastPrice = q.lastPrice;
            const double unreal = UnrealizedPnl(g->close, *pg);
            const CAcctItem* a = FindAccount(pg->account);
            for (auto& up : pg->links) {
                Item* i = up.get();
                // Just the price-dependent types are refreshed here, using position, cost and
                // realized profit as the last position message left them; share counts and amounts
                // wait for the next one.
                if (i->type == 55) PostValue(false, i, unreal);
                else if (i->type == 60) PostValue(false, i, unreal + pg->realized);
                else if (i->type == 66) PostValue(false, i, g->close);
                else if (i->type == 67) PostValue(false, i, unreal + pg->realized + (a ? a->NetLiq : 0.0));
            }
        }
    }
}

}  // namespace tvldde
