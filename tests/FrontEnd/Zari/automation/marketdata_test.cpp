// The automation market data without the bus: the subscription table's holders and releases, the
// quote handler's merged updates and trades-only switch, the quote object's requests (cache answers,
// depth by market, pushed quotes and their key), the book holders, and the position lists.
#include "FrontEnd/Zari/automation/marketdata/AxMarketData.h"
#include "FrontEnd/Zari/automation/marketdata/BookObject.h"
#include "FrontEnd/Zari/automation/marketdata/PositionObject.h"
#include "FrontEnd/Zari/automation/marketdata/QuoteObject.h"
#include "FrontEnd/Zari/automation/marketdata/QuoteRecords.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/account/Position.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookRqstMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {

using namespace tvl::automation;
using namespace std::chrono_literals;

// The events the workers fire, with the quote updates kept whole.
struct MdSink : IEventSink {
    // Guards everything below. The handlers' workers add while the test reads, so a test takes it
    // before looking at a list.
    std::mutex lock;
    std::condition_variable cv;
    // Every event by object and name, in order of delivery. The lists below hold the records of
    // those events that carried one.
    std::vector<std::pair<ObjectId, std::string>> fired;
    std::vector<structTVLQuoteUpdate> updates;
    std::vector<structTVLQuoteSnap> snaps;
    std::vector<structTVLBookUpdate> books;
    std::vector<structTVLPositionUpdate> positions;
    // The first event waits here until released, so that later ones pile up behind it.
    bool hold = false;
    bool held = false;
    // The event is recorded first, and the worker then waits here if hold is set. A held event
    // therefore already counts in fired, and WaitFor(2) after a held one means one more.
    void Add(ObjectId t, const char* e) {
        std::unique_lock g(lock);
        fired.emplace_back(t, e);
        if (hold) {
            held = true;
            cv.notify_all();
            // The wait gives the lock back, so the test can go on queueing and reading while the
            // worker stands here.
            cv.wait(g, [&] { return !hold; });
        }
        cv.notify_all();
    }
    // The record is stored before Add counts the event, so a test woken by WaitFor finds it in
    // place. The inner block ends the first lock, because Add takes the same mutex and it cannot
    // be taken twice.
    bool FireRecord(ObjectId t, const char* e, const RecordPayload& r) override {
        {
            std::lock_guard g(lock);
            // Record kinds not named in this chain are counted in fired but not kept.
            if (auto* u = std::get_if<std::unique_ptr<structTVLQuoteUpdate>>(&r))
                updates.push_back(**u);
            else if (auto* s = std::get_if<std::unique_ptr<structTVLQuoteSnap>>(&r))
                snaps.push_back(**s);
            else if (auto* b = std::get_if<std::unique_ptr<structTVLBookUpdate>>(&r))
                books.push_back(**b);
            else if (auto* p = std::get_if<std::unique_ptr<structTVLPositionUpdate>>(&r))
                positions.push_back(**p);
        }
        Add(t, e);
        return true;
    }
    bool FireText(ObjectId t, const char* e, const std::string&) override {
        Add(t, e);
        return true;
    }
    bool FireView(ObjectId t, const char* e, int, const CBaseMsg&) override {
        Add(t, e);
        return true;
    }
    bool FireEmpty(ObjectId t, const char* e) override {
        Add(t, e);
        return true;
    }
    // Waits up to three seconds for at least n events, and more than n also satisfies it. Tests
    // that need an exact number therefore sleep briefly afterwards and then check the size.
    bool WaitFor(std::size_t n) {
        std::unique_lock g(lock);
        return cv.wait_for(g, 3s, [&] { return fired.size() >= n; });
    }
    // Lets the waiting worker go on and the following events pass without stopping.
    void Release() {
        std::lock_guard g(lock);
        hold = false;
        cv.notify_all();
    }
    // Tells that a worker is now standing in Add, so whatever is queued next stays behind it. held
    // is never cleared, so it reports just the first hold of a test.
    bool WaitHeld() {
        std::unique_lock g(lock);
        return cv.wait_for(g, 3s, [&] { return held; });
    }
};

// The workstation as the market data sees it: a cache of quote records and positions, and what
// went to the quote servers.
struct MdHost : IAxMarketHost {
    // The automation switch, the market data switch and the combining of updates, each read at the
    // moment of the call.
    bool api = true, mdApi = true, combine = false;
    std::set<std::string> windowKeys;
    std::map<std::string, std::unique_ptr<CQuoteInfo>> quotes;
    std::vector<std::unique_ptr<CPositionItem>> positions;
    std::vector<std::string> quoteRequests; // "+MSFT@*" / "-MSFT@*", level 2 as "+2:..."
    std::vector<std::string> bookRequests;  // "+MSFT NYB 0 -BOOKNYSE-"
    std::vector<std::string> released;
    // Requests an object has posted to the main window. Nothing acts on them until the test calls
    // RunPosted.
    std::vector<std::pair<int, AxKeyRequest>> posted;
    std::string key = "KEY12345";

    bool IsApiEnabled() const override { return api; }
    bool IsMarketDataApiEnabled() const override { return mdApi; }
    // Entitlement numbers that are refused; any other number is permitted. A test that assigns a
    // new set also drops the 5 that is here from the start.
    std::set<int> denied{5};
    bool IsPermitted(int e) const override { return denied.count(e) == 0; }
    bool CombineQuotes() const override { return combine; }
    bool HeldElsewhere(const std::string& k) const override { return windowKeys.count(k) != 0; }
    // Looks up by symbol alone and ignores the class. Null means that the symbol is not cached,
    // and then a registration has to go upstream.
    CQuoteInfo* FindQuote(const std::string& sym, char) override {
        auto it = quotes.find(sym);
        return it == quotes.end() ? nullptr : it->second.get();
    }
    bool IsSymbolLimitReached(const std::string&) override { return false; }
    bool IsInternationalSymbol(const std::string& s) const override {
        // The length check keeps substr in range and also means that a bare ".TV" is no
        // international symbol.
        return s.size() > 3 && (s.substr(s.size() - 3) == ".TV" || s.substr(s.size() - 3) == ".TO");
    }
    bool IsBrazilSymbol(const std::string& s) const override { return s.size() > 3 && s.substr(s.size() - 3) == ".BR"; }
    int PriceDecimals(int) const override { return 2; }
    std::string BookName(const std::string& origin) const override { return "-BOOK" + origin + "-"; }
    std::vector<int> specialInst;
    void SendQuoteRequest(CQuoteRqstMsg& r) override {
        // One entry per request, however many symbols it lists.
        specialInst.push_back(r.SpecialInst);
        // One line per symbol: plus or minus for registering or releasing, then "2:" for level 2.
        // A level 2 request for RY.TV reads "+2:RY.TV@2".
        for (const std::string& s : r.SymList)
            quoteRequests.push_back(std::string(r.Registering ? "+" : "-") + (r.Level == 2 ? "2:" : "") + s);
    }
    std::vector<std::string> mdxRequests; // "91:IBM", "179:" ...
    void SendToQuoteServer(const std::string& object, CBaseMsg& msg) override {
        // Notes the message number and the first symbol; a request without symbols ends after the
        // colon, as in "91:". Messages that are neither list nor book requests leave no trace.
        if (auto* m = dynamic_cast<CMdxListRqst2Msg*>(&msg))
            mdxRequests.push_back(std::to_string(m->MsgType) + ":" + (m->SymList.empty() ? "" : m->SymList[0]));
        if (auto* b = dynamic_cast<CBookRqstMsg*>(&msg))
            bookRequests.push_back(std::string(b->Registering ? "+" : "-") + b->Sym + " " + b->Origin + " " +
                                   std::to_string(b->DisplayType) + " " + object);
    }
    void SendNewsRegistration(bool) override {}
    void SendScannerRegistration(bool) override {}
    void SendAlertRegistration() override {}
    void SetAlertFilters(const std::string&, const std::string&) override {}
    bool MdxWanted(const CMdx2Item&, const std::string&) const override { return true; }
    void ReleaseQuoteRecord(const std::string& sym, char) override { released.push_back(sym); }
    CQuoteInfo* PushQuote(CQuoteMsg& q, int, const std::string&, const std::string&) override {
        // The lookup itself adds an empty slot for a new symbol, which the next step fills. A
        // known symbol keeps its record and just takes the new last price.
        auto& slot = quotes[q.Sym];
        if (!slot) {
            slot = std::make_unique<CQuoteInfo>();
            slot->Sym = q.Sym;
            slot->ContractMultiplier = 1.0;
            slot->SetSharesPerContract(1);
        }
        slot->LastPrice = q.LastPrice;
        return slot.get();
    }
    // The pointers stay owned by the host and are valid only while its list is unchanged.
    std::vector<const CPositionItem*> Positions() override {
        std::vector<const CPositionItem*> out;
        for (const auto& p : positions)
            out.push_back(p.get());
        return out;
    }
    AxContractData Contract(const std::string& sym, char, const std::string&) override {
        AxContractData c;
        // A symbol without a cached quote keeps the defaults of AxContractData. The position tests
        // rely on this: MSFT has no record there and shows a multiplier of 1.
        if (const CQuoteInfo* q = FindQuote(sym, '*')) {
            c.SharesPerContract = q->SharesPerContract();
            c.PremiumMultiplier = q->ContractMultiplier;
        }
        return c;
    }
    std::string CallerKey() const override { return key; }
    void PostRequest(int message, const AxKeyRequest& r) override { posted.emplace_back(message, r); }

    // Puts a new record in place with the middle as last price: 120 and 121 give 120.5. Calling it
    // again for a symbol destroys the earlier record, so a reference from the first call must not
    // be used after that.
    CQuoteInfo& Cache(const std::string& sym, double bid, double ask) {
        auto& q = quotes[sym];
        q = std::make_unique<CQuoteInfo>();
        q->Sym = sym;
        q->BidPrice = bid;
        q->AskPrice = ask;
        q->LastPrice = (bid + ask) / 2;
        return *q;
    }
};

// Joins the three event handlers and the market data object over one sink and one host. The
// declaration order is needed: handlers are built from the sink, and data from the host and the
// handlers. The part of the main window is played by RunPosted, the server's by Reply.
struct MdFixture : ::testing::Test {
    MdSink sink;
    MdHost host;
    bool xml = false;
    // Captures the fixture and reads xml at each call, so a test can change the form of the events
    // while the handler runs.
    CAXQuoteEventHandler quotes{sink, [this] { return xml; }, nullptr};
    CAXBookEventHandler books{sink, [this] { return xml; }};
    CAXPositionEventHandler positions{sink, [this] { return xml; }};
    CAxMarketData data{host, quotes, books, positions};

    MdFixture() { quotes.SetCombineQuotes([this] { return host.combine; }); }
    // The main window handling what the objects posted, in order.
    void RunPosted() {
        // The list is taken out first, so that a request posted during the handling neither
        // disturbs the loop nor runs in this round; it waits for the next call.
        auto posted = std::move(host.posted);
        host.posted.clear();
        for (const auto& [msg, r] : posted) {
            if (msg == kAxRegisterQuote)
                data.OnRegisterQuote(r);
            else if (msg == kAxUnregisterQuote)
                data.OnUnregisterQuote(r);
            else if (msg == kAxRegisterBook)
                data.OnRegisterBook(r);
            else if (msg == kAxUnregisterBook)
                data.OnUnregisterBook(r);
            else if (msg == kAxSendAllPositions)
                data.OnSendAllPositions();
        }
    }
    // The quote server's reply to an object's level 1 request.
    void Reply(ObjectId object, const std::string& sym) {
        CQuoteRplyMsg r;
        r.Level = 1;
        r.Registering = true;
        // The address under which the service asked for this object. It is how OnQuoteReply knows
        // the reply as its own and finds the object.
        r.DestThreadId = CAxMarketData::RequesterOf(object);
        auto* item = new CQuoteItem(nullptr);
        item->Sym = sym;
        item->Market = '*';
        item->LastPrice = 10;
        r.AddQuoteItem(item);
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(data.OnQuoteReply(r));
    }
    // flags says which prices the quote really carries, and callers pass -1 for one that is
    // absent. The last price is always 11, so it counts only when kLast is among the flags.
    static CQuoteMsg Quote(const std::string& sym, std::uint16_t flags, double bid, double ask, char bbo = 0) {
        CQuoteMsg q;
        q.Sym = sym;
        q.Object = sym + "@*";
        q.Level = 1;
        q.PriceFlags = flags;
        q.BidPrice = bid;
        q.AskPrice = ask;
        q.LastPrice = 11;
        q.LastTradeSide = bbo;
        return q;
    }
};

// Register answers true when the key has to be asked for upstream, and Unregister when it has to
// be released there. The table decides this from its holders and from the question whether a
// window has the key.
TEST(AxRegTableTest, TheLastHolderReleasesAndOthersBlockIt) {
    CAxRegTable t;
    std::set<std::string> windows;
    t.SetHeldElsewhere([&](const std::string& k) { return windows.count(k) != 0; });
    EXPECT_TRUE(t.Register("MSFT@*", 13, 1));
    // The key is already subscribed, so the second object joins it without another request.
    EXPECT_FALSE(t.Register("MSFT@*", 13, 2));
    EXPECT_FALSE(t.Register("MSFT@*", 13, 2)) << "an object is there once";
    EXPECT_EQ(t.Destinations("MSFT@*", 13), (std::vector<ObjectId>{1, 2}));
    EXPECT_TRUE(t.IsQuoteSymbolRegistered("MSFT"));
    EXPECT_FALSE(t.Unregister("MSFT@*", 13, 1));
    // Object 2 was the last holder, so its removal hands back the key for the caller to release.
    EXPECT_TRUE(t.RemoveObject(2).Quotes == std::vector<std::string>{"MSFT@*"});
    EXPECT_FALSE(t.ContainsKey("MSFT@*"));
    EXPECT_FALSE(t.IsQuoteSymbolRegistered("MSFT"));

    // A window holding the key keeps it upstream; types of one key live apart.
    windows.insert("IBM@*");
    t.Register("IBM@*", 13, 3);
    t.Register("IBM@*", 76, 3);
    // Letting go of type 76 answers true although type 13 still holds the same key text; each type
    // counts its own holders.
    EXPECT_TRUE(t.Unregister("IBM@*", 76, 3));
    EXPECT_TRUE(t.ContainsKey("IBM@*"));
    // Object 3 was the last holder in the table, but the window still has IBM@*, so there is
    // nothing to release.
    EXPECT_TRUE(t.RemoveObject(3).Quotes.empty());
    EXPECT_FALSE(t.Register("X", 6, 4)) << "orders never go upstream";
}

// A book key written as text looks like "MSFT@NSDQ-1". Symbols that contain "-" or "@" themselves
// would make such a text ambiguous, so the releases have to come back as the same separate parts
// that went in.
TEST(AxRegTableTest, BookKeysKeepTheirPartsWhateverTheSymbolHolds) {
    CAxRegTable t;
    std::vector<std::pair<std::string, std::string>> holders;
    t.SetBookHolders({[&](const std::string& s, const std::string& o) { holders.emplace_back("+" + s, o); },
                      [&](const std::string& s, const std::string& o) { holders.emplace_back("-" + s, o); }});
    const AxBookKey dashed{"BRK-B", "NYB", 0}, at{"A@B", "ATB", 0}, minusOne{"X-1", "NYB", 0}, ten{"IBM", "NYB", 10},
        one{"MSFT", "NYB", 1};
    for (const AxBookKey& k : {dashed, at, minusOne, ten, one})
        EXPECT_TRUE(t.RegisterBook(k, 45, 7));
    // Five books are registered, but only the one with display type 1 gets a holder. "X-1" has
    // display type 0, and the 1 in its symbol must not be taken for it.
    EXPECT_EQ(holders, (std::vector<std::pair<std::string, std::string>>{{"+MSFT", "NYB"}}));
    const AxReleases rel = t.RemoveObject(7);
    // Every book of another display type is released with its own parts; the holder's is not.
    EXPECT_EQ(rel.Books, (std::vector<AxBookKey>{dashed, at, minusOne, ten}));
    EXPECT_EQ(holders.back(), (std::pair<std::string, std::string>{"-MSFT", "NYB"}));
    // The book with the holder is gone from the table as well, although it is not among the
    // releases.
    EXPECT_EQ(t.KeyCount(), 0u);
}

// The listing is sorted by key text, which puts "-NEWS-" before "MSFT@*". Two objects on one key
// and type share an entry, {13, {2, 5}}.
TEST(AxRegTableTest, ListsWhatItHoldsForTheSubscriptionWindow) {
    CAxRegTable t;
    t.Register("MSFT@*", 13, 2);
    t.Register("MSFT@*", 13, 5);
    t.Register("-NEWS-", 76, 5);
    const auto list = t.Listing();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].first, "-NEWS-");
    EXPECT_EQ(list[1].second, (std::vector<std::pair<int, std::vector<int>>>{{13, {2, 5}}}));
    // A blank market becomes "*", and blanks around a real one are trimmed, so every spelling
    // leads to the same key.
    EXPECT_EQ(CAxRegTable::QuoteKeyText("MSFT", "  "), "MSFT@*");
    EXPECT_EQ(CAxRegTable::QuoteKeyText("MSFT", " N "), "MSFT@N");
}

// A new quote decides the mark of each side whose price it carries, and the other side keeps its
// pending mark. Pending "B" with incoming "A" and an ask alone gives "X", both sides; with both
// prices present the new "A" replaces it. Pending "X" with no mark and an ask alone loses the ask
// and leaves "B".
TEST(QuoteRecordsTest, APendingIndicatorMergesByTheTable) {
    struct Case {
        const char *pending, *incoming;
        double bid, ask;
        const char* merged;
    } cases[] = {
        {"B", "X", 1, 1, "X"}, {"B", "A", 0, 1, "X"}, {"A", "A", 0, 1, "A"}, {"B", "A", 1, 1, "A"},
        {"A", "B", 1, 0, "X"}, {"B", "B", 1, 0, "B"}, {"X", "", 0, 1, "B"},  {"A", "", 0, 1, ""},
        {"A", "", 1, 0, "A"},  {"B", "", 1, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MergeBbo(c.pending, c.incoming, c.bid, c.ask), c.merged)
            << c.pending << " + " << c.incoming << " bid " << c.bid << " ask " << c.ask;
}

// The worker is held in a shutdown event, so both quotes are queued before it can take the first.
// The second is merged into the waiting record, and one event goes out with the bid of the first
// and the ask of the second.
TEST_F(MdFixture, TwoUpdatesBeforeTheWorkerRunsAreOneEventWhenCombined) {
    host.combine = true;
    quotes.AddQuoteObject(1);
    sink.hold = true;
    quotes.QueueQuoteShutdownEvents(); // something for the worker to be busy with
    ASSERT_TRUE(sink.WaitHeld());
    quotes.QueueQuoteUpdate(1, Quote("MSFT", CQuoteMsg::kBid | CQuoteMsg::kAsk, 10, 10.5, 'B'), nullptr);
    quotes.QueueQuoteUpdate(1, Quote("MSFT", CQuoteMsg::kAsk, -1, 10.25, 'A'), nullptr);
    // Two quotes for the same object and symbol make one waiting update.
    EXPECT_EQ(quotes.PendingCount(), 1u);
    sink.Release();
    ASSERT_TRUE(sink.WaitFor(2));
    // Gives a second, unwanted update time to arrive, since WaitFor is satisfied as soon as two
    // events are there.
    std::this_thread::sleep_for(50ms);
    std::lock_guard g(sink.lock);
    ASSERT_EQ(sink.updates.size(), 1u);
    EXPECT_DOUBLE_EQ(sink.updates[0].fBidPrice, 10) << "a bid the second quote lacks stays";
    EXPECT_DOUBLE_EQ(sink.updates[0].fAskPrice, 10.25);
    // The first quote marked the bid and the second, which has an ask alone, marked the ask;
    // merged they read "X".
    EXPECT_EQ(sink.updates[0].bstrBbo, "X");
    EXPECT_EQ(quotes.PendingCount(), 0u);
}

// Four quotes are queued and three come out. The third has bid and ask but no trade, so the
// trades-only switch drops it; the fourth has a last price and passes.
TEST_F(MdFixture, WithoutCombiningEachQuoteIsItsOwnEventAndTradesOnlyDropsQuotes) {
    quotes.AddQuoteObject(1);
    quotes.QueueQuoteUpdate(1, Quote("MSFT", CQuoteMsg::kBid, 10, -1), nullptr);
    quotes.QueueQuoteUpdate(1, Quote("MSFT", CQuoteMsg::kAsk, -1, 10.5), nullptr);
    // Works at the time of queueing: the two quotes queued before it are still delivered.
    quotes.TradesOnly = true;
    quotes.QueueQuoteUpdate(1, Quote("MSFT", CQuoteMsg::kBid | CQuoteMsg::kAsk, 10, 10.5), nullptr);
    quotes.QueueQuoteUpdate(1, Quote("MSFT", CQuoteMsg::kLast, -1, -1), nullptr);
    ASSERT_TRUE(sink.WaitFor(3));
    std::this_thread::sleep_for(50ms);
    std::lock_guard g(sink.lock);
    ASSERT_EQ(sink.updates.size(), 3u);
    EXPECT_EQ(sink.updates[0].bBidPrice, 1);
    // The second quote was built with a bid of -1 and without the bid flag; the record shows 0,
    // not the -1.
    EXPECT_DOUBLE_EQ(sink.updates[1].fBidPrice, 0) << "absent fields are 0";
    EXPECT_EQ(sink.updates[2].bLastPrice, 1);
}

// The shutdown goes to both objects, and object 2's comes first and is held. Removing object 1
// then has to take away its queued shutdown and its pending update, while object 2 loses nothing.
TEST_F(MdFixture, AReleasedObjectLosesItsQueuedEventsAndPendingUpdate) {
    host.combine = true;
    quotes.AddQuoteObject(1);
    quotes.AddQuoteObject(2);
    sink.hold = true;
    quotes.QueueQuoteShutdownEvents();
    ASSERT_TRUE(sink.WaitHeld());
    quotes.QueueQuoteUpdate(1, Quote("MSFT", CQuoteMsg::kBid, 10, -1), nullptr);
    quotes.QueueQuoteUpdate(2, Quote("MSFT", CQuoteMsg::kBid, 10, -1), nullptr);
    quotes.RemoveQuoteObject(1);
    // One of the two pending updates is gone, and the one left belongs to object 2.
    EXPECT_EQ(quotes.PendingCount(), 1u);
    sink.Release();
    ASSERT_TRUE(sink.WaitFor(2)); // the held shutdown of 2, then 2's update
    std::this_thread::sleep_for(50ms);
    std::lock_guard g(sink.lock);
    ASSERT_EQ(sink.fired.size(), 2u);
    EXPECT_EQ(sink.fired[1], (std::pair<ObjectId, std::string>{2, "OnTVLQuoteUpdate"}));
}

// Follows a key from its first request to its last release: posted by the object, handled in
// RunPosted, answered from the cache or by the server, and released when nobody holds it.
TEST_F(MdFixture, ACachedQuoteAnswersARegistrationAtOnceAndAReplyRegistersTheRest) {
    host.Cache("IBM", 120, 121);
    CTVLQuote a(1, data, nullptr), b(2, data, nullptr);
    a.RegisterQuote("IBM", "");
    // An empty, a blank and a "*" market all mean the same key, MSFT@*, and the calls below mix
    // them on purpose.
    a.RegisterQuote("MSFT", " ");
    RunPosted();
    EXPECT_EQ(host.quoteRequests, (std::vector<std::string>{"+MSFT@*"})) << "the cached IBM goes nowhere";
    bool held = false;
    a.IsQuoteRegistered("IBM", "*", held);
    EXPECT_TRUE(held);
    b.IsQuoteRegistered("IBM", "*", held);
    EXPECT_FALSE(held) << "only the object that holds the key";
    a.IsQuoteRegistered("MSFT", "", held);
    EXPECT_FALSE(held) << "registered when the reply arrives";
    // The server's reply is what enters MSFT into the table for object 1; the request alone did
    // not.
    Reply(1, "MSFT");
    a.IsQuoteRegistered("MSFT", "", held);
    EXPECT_TRUE(held);
    // One snapshot for each symbol: IBM's comes from the cache, MSFT's from the reply.
    ASSERT_TRUE(sink.WaitFor(2));
    {
        std::lock_guard g(sink.lock);
        ASSERT_EQ(sink.snaps.size(), 2u);
        EXPECT_EQ(sink.snaps[0].bstrSymbol, "IBM");
        EXPECT_DOUBLE_EQ(sink.snaps[0].fBidPrice, 120);
    }
    // Updates reach the key's holders; a second client on the cached key adds no traffic.
    host.Cache("MSFT", 10, 11);
    b.RegisterQuote("MSFT", "*");
    RunPosted();
    EXPECT_EQ(host.quoteRequests.size(), 1u);
    // The return value is the number of objects that the quote was queued for.
    EXPECT_EQ(data.DispatchQuote(Quote("MSFT", CQuoteMsg::kLast, -1, -1), nullptr), 2);
    // The first release leaves the key; the last one releases it and the record goes out of use.
    a.DeregisterQuote("MSFT", "");
    RunPosted();
    EXPECT_TRUE(host.released.empty());
    b.DeregisterQuote("MSFT", "*");
    RunPosted();
    EXPECT_EQ(host.released, (std::vector<std::string>{"MSFT"}));
    // The release goes upstream only now, after the second of the two holders has let go.
    EXPECT_EQ(host.quoteRequests.back(), "-MSFT@*");
}

// Without market data through automation a quote registration is refused like a book's: nothing
// is asked upstream for a client that would hear nothing of it. A release still goes.
TEST_F(MdFixture, WithoutMarketDataAQuoteRegistrationIsRefused) {
    CTVLQuote a(1, data, nullptr);
    // Only the market data switch is off; automation as a whole stays on.
    host.mdApi = false;
    EXPECT_EQ(a.RegisterQuote("MSFT", ""), 1);
    EXPECT_EQ(a.RegisterQuoteRecord("IBM", "", true, 7), 1);
    RunPosted();
    EXPECT_TRUE(host.quoteRequests.empty());
    // A release is accepted with the switch off, so a client can still give up what it registered
    // earlier.
    EXPECT_EQ(a.RegisterQuoteRecord("IBM", "", false, 7), 0);
    EXPECT_EQ(a.DeregisterQuote("MSFT", ""), 0);
    host.mdApi = true;
    EXPECT_EQ(a.RegisterQuote("MSFT", ""), 0);
    RunPosted();
    // The accepted releases left no "-" line, because neither key was held by anyone.
    EXPECT_EQ(host.quoteRequests, (std::vector<std::string>{"+MSFT@*"}));
}

// RegisterQuoteRecord names its target by an identifier the client has chosen. 45 belongs to no
// object, so neither registering nor releasing under it may change what object 1 holds.
TEST_F(MdFixture, AnUnknownIdentifierTouchesNoOtherObject) {
    host.Cache("IBM", 1, 2);
    CTVLQuote a(1, data, nullptr);
    a.SetIdentifier(44);
    a.RegisterQuoteRecord("IBM", "*", true, 45);
    RunPosted();
    EXPECT_FALSE(data.Table().ContainsKey("IBM@*"));
    a.RegisterQuoteRecord("IBM", "*", true, 44);
    RunPosted();
    // The table stores the object's number, 1, and not the identifier 44.
    EXPECT_TRUE(data.Table().Holds("IBM@*", 13, 1));
    a.RegisterQuoteRecord("IBM", "*", false, 45);
    RunPosted();
    EXPECT_TRUE(data.Table().Holds("IBM@*", 13, 1));
}

// The ending of the symbol chooses the route. A .BR symbol asks for the BMFB book whatever books
// are ticked, a plain symbol asks for each ticked book, and a .TV symbol becomes two level 2 quote
// requests, for .TV and .TO.
TEST_F(MdFixture, DepthRequestsFollowTheSymbolsMarket) {
    CTVLQuote q(1, data, nullptr);
    AxDepthRequest d;
    d.Register = true;
    d.Bats = d.Nyse = true;
    d.Sym = "PETR4.BR";
    EXPECT_EQ(q.RequestDepth(d), 0);
    d.Sym = "MSFT";
    EXPECT_EQ(q.RequestDepth(d), 0);
    EXPECT_EQ(host.bookRequests, (std::vector<std::string>{"+PETR4.BR BMFB 4 -BOOKBMFB-", "+MSFT BAB 0 -BOOKBATS-",
                                                           "+MSFT NYB 0 -BOOKNYSE-"}));
    d.Sym = "RY.TV";
    q.RequestDepth(d);
    EXPECT_EQ(host.quoteRequests, (std::vector<std::string>{"+2:RY.TV@2", "+2:RY.TO@2"}));
    AxDepthRequest none;
    none.Sym = "IBM";
    none.Register = true;
    host.bookRequests.clear();
    // No book is ticked, so nothing is sent, but the call still counts as a success.
    EXPECT_EQ(q.RequestDepth(none), 0);
    EXPECT_TRUE(host.bookRequests.empty());
    // A book release goes only when the key went free; the object's end releases the rest.
    CTVLQuote other(2, data, nullptr);
    d.Sym = "MSFT";
    d.Bats = false;
    other.RequestDepth(d);
    d.Register = false;
    q.RequestDepth(d);
    // The list was cleared above, so this line comes from the second object: registering a book
    // that is already held still sends a request. The release by the first object added no "-"
    // line, because the second still holds the book.
    EXPECT_EQ(host.bookRequests.back(), "+MSFT NYB 0 -BOOKNYSE-");
    host.mdApi = false;
    // The request is a release at this point, and it is refused all the same; unlike a quote
    // release, depth needs the market data switch in both directions.
    EXPECT_EQ(q.RequestDepth(d), 1);
}

// Depth waits in the request throttle like a subscription, answered at once; what an ended object
// left waiting never leaves.
TEST_F(MdFixture, DepthGoesThroughTheThrottleAndNotForAnEndedObject) {
    std::vector<std::function<void()>> waiting;
    // A throttle that merely stores the work, so the test decides when each request may leave.
    auto throttle = [&](std::function<void()> f) { waiting.push_back(std::move(f)); };
    AxDepthRequest d;
    d.Register = true;
    d.Nyse = true;
    d.Sym = "MSFT";
    {
        CTVLQuote q(1, data, throttle);
        EXPECT_EQ(q.RequestDepth(d), 0);
        // The caller already has its 0, although the request has not left yet.
        EXPECT_TRUE(host.bookRequests.empty());
        ASSERT_EQ(waiting.size(), 1u);
        waiting[0]();
        EXPECT_EQ(host.bookRequests, (std::vector<std::string>{"+MSFT NYB 0 -BOOKNYSE-"}));
        d.Sym = "IBM";
        EXPECT_EQ(q.RequestDepth(d), 0);
        // Refusals that need no wait come back at once.
        host.mdApi = false;
        // Answered directly and not put in the queue: two functions are waiting after the block,
        // not three.
        EXPECT_EQ(q.RequestDepth(d), 1);
        host.mdApi = true;
    }
    ASSERT_EQ(waiting.size(), 2u);
    const auto before = host.bookRequests;  // the object's end released MSFT's book
    // Runs the IBM request after its object is gone. It must notice that by itself, because the
    // object can no longer be asked.
    waiting[1]();
    EXPECT_EQ(host.bookRequests, before);
}

// A book registration waits in the throttle holding no reference: the object may end meanwhile,
// and a registration made for it then would keep the book subscribed with nobody to release it.
TEST_F(MdFixture, ABookRegistrationOfAnEndedObjectSubscribesNothing) {
    std::vector<std::function<void()>> waiting;
    auto throttle = [&](std::function<void()> f) { waiting.push_back(std::move(f)); };
    {
        // A registration passes two stages: the throttle first, then the message to the main
        // window. That is why running waiting[0] is followed by RunPosted.
        CTVLBook b(7, data, throttle);
        EXPECT_EQ(b.RegisterBook("MSFT", "NSDQ"), 0);
        ASSERT_EQ(waiting.size(), 1u);
        waiting[0]();
        RunPosted();
        // The table's text for the book: symbol, origin and display type 1.
        EXPECT_TRUE(data.Table().Holds("MSFT@NSDQ-1", CAxRegTable::kBookUpdate, 7));
        EXPECT_EQ(b.RegisterBook("IBM", "NSDQ"), 0);
    }
    EXPECT_FALSE(data.Table().ContainsKey("MSFT@NSDQ-1"));
    ASSERT_EQ(waiting.size(), 2u);
    const auto before = host.bookRequests;
    waiting[1]();
    // A late registration could still be posted to the main window, so that stage is run as well
    // before the table is checked.
    RunPosted();
    EXPECT_FALSE(data.Table().ContainsKey("IBM@NSDQ-1"));
    EXPECT_EQ(host.bookRequests, before);
    // No holder was left behind either, not just no key.
    EXPECT_FALSE(data.WatchesBook("IBM", "NSDQ"));
}

// The four combinations give SpecialInst 4, except full depth for a trader without entitlement 24,
// which sends 0.
TEST_F(MdFixture, LevelTwoDepthIsTopOfBookUnlessFullDepthWithoutEntitlement24) {
    struct Case {
        bool fullDepth;
        bool entitled;
        int specialInst;
    };
    for (const Case& c : {Case{false, true, 4}, Case{false, false, 4}, Case{true, true, 4}, Case{true, false, 0}}) {
        host.denied = c.entitled ? std::set<int>{} : std::set<int>{24};
        // Created anew for each case, so every request is the first one of its object.
        CTVLQuote q(1, data, nullptr);
        AxDepthRequest d;
        d.Register = true;
        d.FullDepth = c.fullDepth;
        d.Sym = "RY.TO";
        // Drops whatever the end of the previous case's object may have sent, so that the size
        // check counts this request alone.
        host.specialInst.clear();
        q.RequestDepth(d);
        ASSERT_EQ(host.specialInst.size(), 1u);
        EXPECT_EQ(host.specialInst[0], c.specialInst) << c.fullDepth << c.entitled;
    }
}

// A bid line of MSFT's NYB book (key 1) added at 12.5 for 300.
CBookUpdateMsg MsftNybBid() {
    CBookUpdateMsg u;
    u.Sym = "MSFT";
    u.MarketMakerId = "NYB";
    u.KeyNo = 1;
    u.Side = 'B';
    u.Price = 12.5;
    u.Size = 300;
    u.Action = 'A';
    return u;
}

// The handler keeps the best prices of a book apart from the events it sends. The text reads bid
// price, bid size, ask price, ask size.
TEST_F(MdFixture, BookHoldersKeepTopOfBookAndDeletesCarryNoQuantity) {
    data.Table().RegisterBook({"MSFT", "NYB", 1}, 45, 9);
    books.AddBook(9);
    CBookUpdateMsg u = MsftNybBid();
    EXPECT_EQ(data.DispatchBook(u), 1);
    u.Side = 'S';
    u.Price = 12.75;
    u.Size = 200;
    // The delete still writes its price and size of 200 into the holder, while the event made from
    // it carries quantity 0.
    u.Action = 'D';
    data.DispatchBook(u);
    EXPECT_EQ(books.GetBookText("MSFT", "NYB").value_or(""), "12.5,300,12.75,200");
    // A negative size is not taken into the holder, but the line is still delivered, which makes
    // it the third event.
    u.Size = -5;
    data.DispatchBook(u);
    EXPECT_EQ(books.FindHolder("MSFT", "NYB")->nAskSize, 200) << "a negative size leaves the holder";
    ASSERT_TRUE(sink.WaitFor(3));
    std::lock_guard g(sink.lock);
    EXPECT_EQ(sink.books[1].nQty, 0) << "a delete";
    EXPECT_EQ(sink.books[0].bstrOrigin, "NYB");
    EXPECT_FALSE(books.GetBookText("IBM", "NYB").has_value());
}

// A book line may have to serve two receivers, the registered objects and the holder. The return
// value counts the objects alone.
TEST_F(MdFixture, ABookLineBeforeAnyRegistrationReachesNothingAndOneAfterItIsServed) {
    CBookUpdateMsg u = MsftNybBid();
    EXPECT_EQ(data.DispatchBook(u), 0);
    EXPECT_EQ(books.HolderCount(), 0u);
    // The first registration (a holder with it) must be served at once, not held back by the empty table.
    data.Table().RegisterBook({"MSFT", "NYB", 1}, 45, 9);
    books.AddBook(9);
    EXPECT_EQ(data.DispatchBook(u), 1);
    // There has been no ask line yet, so that side reads as zeros.
    EXPECT_EQ(books.GetBookText("MSFT", "NYB").value_or(""), "12.5,300,0,0");
    // A holder alone, with its key gone, still takes the line.
    data.Table().UnregisterBook({"MSFT", "NYB", 1}, 45, 9);
    books.AddHolder("IBM", "NYB");
    u.Sym = "IBM";
    u.Price = 7.25;
    // No object is registered for IBM, hence 0, yet the holder has taken the price of 7.25.
    EXPECT_EQ(data.DispatchBook(u), 0);
    EXPECT_EQ(books.GetBookText("IBM", "NYB").value_or(""), "7.25,300,0,0");
}

TEST_F(MdFixture, ABookReplyReachesItsQuoteObjectAsOneList) {
    CTVLQuote q(1, data, nullptr);
    std::vector<structTVLL2Update> got;
    CBookRplyMsg r;
    r.Sym = "MSFT";
    r.Origin = "ATB";
    r.PriceDisplay = 12;
    r.DestThreadId = CAxMarketData::RequesterOf(1);
    // Two lines, one of them with size 0, so that a single event shows they were put together.
    for (int size : {300, 0}) {
        auto* item = new CBookItem;
        item->Side = 'B';
        item->Size = size;
        item->Price = 12.5;
        r.AddBookItem(item);
    }
    ASSERT_TRUE(data.OnBookReply(r));
    // 77 is no address that the service gave out. The reply is left to others and adds no event.
    r.DestThreadId = 77;
    EXPECT_FALSE(data.OnBookReply(r)) << "a window's reply is not the service's";
    ASSERT_TRUE(sink.WaitFor(1));
    std::lock_guard g(sink.lock);
    EXPECT_EQ(sink.fired[0], (std::pair<ObjectId, std::string>{1, "OnTVLL2Reply"}));
}

// With two decimals the price 12.75 becomes 1275 in the line's id, "ATB-1275". A size of 0 makes
// the ordinary line a delete, but not the Brazilian one, whose id is its order number 42.
TEST(QuoteRecordsTest, BookLinesAsLevelTwoRecords) {
    CBookUpdateMsg u;
    u.Sym = "MSFT";
    u.MarketMakerId = "ATB";
    u.Side = 'S';
    u.Price = 12.75;
    u.Size = 0;
    u.ExtraNo = 42;
    structTVLL2Update l = BuildL2FromBook(u, false, 2);
    EXPECT_EQ(l.bstrAction, "D");
    EXPECT_EQ(l.bstrID, "ATB-1275");
    EXPECT_EQ(l.bstrMaker, "EAB");
    l = BuildL2FromBook(u, true, 2);
    EXPECT_EQ(l.bstrAction, "C");
    EXPECT_EQ(l.bstrID, "42") << "a Brazilian book names its lines by order number";
}

// The snapshot's description of the symbol goes out whether or not the trader may see its prices.
TEST(QuoteRecordsTest, ASnapshotDescribesTheSymbolEvenWithoutItsPrices) {
    CQuoteItem i;
    i.Sym = "IBM";
    i.CompanyName = "Intl Machines";
    i.Cusip = "459200101";
    i.LastPrice = 120.5;
    i.BidPrice = 120.25;
    i.BidBrokerCode = "07";
    i.AskBrokerCode = "12";
    // Without the right to see prices the broker codes are blanked along with them; name and Cusip
    // stay.
    for (bool visible : {true, false}) {
        const structTVLQuoteSnap r = BuildQuoteSnap(i, nullptr, visible);
        EXPECT_EQ(r.bstrCompanyName, "Intl Machines") << visible;
        EXPECT_EQ(r.bstrCusip, "459200101") << visible;
        EXPECT_DOUBLE_EQ(r.fLastPrice, visible ? 120.5 : 0) << visible;
        EXPECT_DOUBLE_EQ(r.fBidPrice, visible ? 120.25 : 0) << visible;
        EXPECT_EQ(r.bstrBidBrokerCode, visible ? "07" : "") << visible;
        EXPECT_EQ(r.bstrAskBrokerCode, visible ? "12" : "") << visible;
    }
}

// A print's brokers reach the update; a pending update takes a later print's brokers only over
// brokers it already carries.
TEST(QuoteRecordsTest, AnUpdateCarriesThePrintsBrokers) {
    CQuoteMsg q;
    q.Sym = "IBM";
    q.PriceFlags = CQuoteMsg::kLast;
    q.LastPrice = 120.5;
    q.BidBrokerCode = "07";
    q.AskBrokerCode = "12";
    structTVLQuoteUpdate fresh;
    // The last argument is true for a new record and false when the quote is merged into one that
    // is already waiting.
    FillQuoteUpdate(fresh, q, nullptr, true);
    EXPECT_EQ(fresh.bstrBidBrokerCode, "07");
    EXPECT_EQ(fresh.bstrAskBrokerCode, "12");
    // The waiting record has 07 and 12, so both sides take the new values, even the empty ask
    // code.
    q.BidBrokerCode = "33";
    q.AskBrokerCode = "";
    FillQuoteUpdate(fresh, q, nullptr, false);
    EXPECT_EQ(fresh.bstrBidBrokerCode, "33");
    EXPECT_EQ(fresh.bstrAskBrokerCode, "");
    // The ask code is empty by now, so 45 is not taken, although the bid code is still 33.
    q.AskBrokerCode = "45";
    FillQuoteUpdate(fresh, q, nullptr, false);
    EXPECT_EQ(fresh.bstrAskBrokerCode, "") << "a pending update without brokers keeps none";
}

// The imbalance is signed by its side: Value12 counts as plus 500, Value13 as minus 300, and
// regulatory flags for both sides together give 0. Both values are filled in every case, so the
// flags alone decide which is read.
TEST(QuoteRecordsTest, AlertsAreReadByTheirStatusBytes) {
    struct Case {
        std::uint32_t flags;
        int kind, imbalance;
    } cases[] = {
        {0x01, 1, 500}, {0x02, 1, -300}, {0x03, 1, 0},       // regulatory imbalance by side
        {0x0C, 3, 0},                                         // a halt state
        {0x20, 4, 0},                                         // indication prices
        {0x4000, 2, 500}, {0x8000, 2, -300},                  // intraday imbalance
    };
    for (const Case& c : cases) {
        CAlert2Msg a;
        a.Sym = "IBM";
        a.AlertTypes[0] = c.flags;
        a.Value12 = 500;
        a.Value13 = 300;
        a.Price8 = 120.5;
        // An indication price below zero is shown as 0, and the indicators still count as valid.
        a.Price10 = -1;
        a.Value5 = 7;
        a.Code6 = 'T';
        const structTVLQuoteUpdate r = BuildAlertQuote(a);
        EXPECT_EQ(r.nMdxMsgType, c.kind) << std::hex << c.flags;
        EXPECT_EQ(r.nImbalance, c.imbalance) << std::hex << c.flags;
        // Status 7 and reason 'T' go to two separate fields; joining them checks both at once.
        if (c.kind == 3) {
            EXPECT_EQ(r.bstrHaltResumeStatus + r.bstrHaltResumeReason, "7T");
        }
        if (c.kind == 4) {
            EXPECT_TRUE(r.fIndicatorHigh == 120.5 && r.fIndicatorLow == 0 && r.bValidIndicators == 1);
        }
    }
    // No alert flags are set here, so the short sale byte alone makes this record kind 5.
    CAlert2Msg shortSale;
    shortSale.Value9 = 0x0A;
    EXPECT_EQ(BuildAlertQuote(shortSale).nShortRestriction, 2);
    EXPECT_EQ(BuildAlertQuote(shortSale).nMdxMsgType, 5);
}

// The switches belong to the shared handler and not to the object that sets them. One object's
// setting decides for all, and an alert that passes goes to every quote object.
TEST_F(MdFixture, AlertsReachEveryQuoteObjectByTheSwitches) {
    CTVLQuote a(1, data, nullptr), b(2, data, nullptr);
    CAlert2Msg alert;
    alert.Sym = "IBM";
    EXPECT_EQ(data.DispatchAlert(alert), 0) << "both switches off";
    a.put_RegisteredAlerts(true);
    EXPECT_EQ(data.DispatchAlert(alert), 0) << "IBM is nobody's quote";
    // Registered alerts need the symbol to be some object's quote; which object holds it does not
    // matter.
    data.Table().Register("IBM@*", 13, 1);
    EXPECT_EQ(data.DispatchAlert(alert), 2) << "also the object that never registered it";
    // The second argument turns on alerts for all symbols, so MSFT passes although nobody
    // registered it.
    b.SetAlertsNoLists(true, true);
    alert.Sym = "MSFT";
    EXPECT_EQ(data.DispatchAlert(alert), 2);
    a.put_RegisteredAlerts(true);
    EXPECT_FALSE(quotes.AllAlerts) << "the last setter wins";
}

// Turning the switch on asks for four lists at once without a symbol. After that each snapshot
// asks for the same four for its own symbol, unless the switch was set in the form without lists.
TEST_F(MdFixture, RegisteredAlertsAskForTheListsOfEverySnapshotsSymbol) {
    host.Cache("IBM", 1, 2);
    CTVLQuote a(1, data, nullptr);
    a.put_RegisteredAlerts(true);
    EXPECT_EQ(host.mdxRequests, (std::vector<std::string>{"91:", "179:", "188:", "191:"}));
    host.mdxRequests.clear();
    a.RegisterQuote("IBM", "");
    RunPosted();
    EXPECT_EQ(host.mdxRequests, (std::vector<std::string>{"91:IBM", "179:IBM", "188:IBM", "191:IBM"}));
    host.mdxRequests.clear();
    // Alerts stay on, but the lists are no longer asked for, so registering IBM afresh sends none
    // of the four.
    a.SetAlertsNoLists(true, false);
    a.DeregisterQuote("IBM", "");
    a.RegisterQuote("IBM", "");
    RunPosted();
    EXPECT_TRUE(host.mdxRequests.empty()) << "no list requests";

    // The replies reach every quote object as snapshot updates.
    CMdxListRply2Msg reply;
    reply.Source = "N";
    reply.DestThreadId = CAxMarketData::RequesterOf(1);
    auto* item = new CMdx2Item;
    item->Sym = "IBM";
    item->AlertTypes = 0x1000; // intraday, buy side
    item->Value12 = 900;
    reply.AddMdxItem(item);
    ASSERT_TRUE(data.OnMdxListReply(reply));
    // IBM was registered twice, and the cache answered each time; the list entry is the third
    // event.
    ASSERT_TRUE(sink.WaitFor(3)); // two snapshots, then the list entry
    std::this_thread::sleep_for(30ms);
    std::lock_guard g(sink.lock);
    ASSERT_FALSE(sink.updates.empty());
    EXPECT_EQ(sink.updates.back().bMdxSnapShot, 1);
    // The entry's intraday flag makes it kind 2, and its 900 lands in the intraday field.
    EXPECT_EQ(sink.updates.back().nMdxMsgType, 2);
    EXPECT_EQ(sink.updates.back().nIntradayMktImbalance, 900);
    EXPECT_EQ(sink.updates.back().bstrExch, "N");
}

// The key is checked before the record is used. An accepted push updates the host's record and
// goes to the holders of the key, so object 2 hears of it and the pushing object does not.
TEST_F(MdFixture, PushedQuotesNeedTheKeyAndReachTheHolders) {
    CTVLQuote pusher(1, data, nullptr), listener(2, data, nullptr);
    // The record below names the exchange "NYSE" and still reaches this key, so the exchange is
    // turned into the market letter N on the way.
    data.Table().Register("ZZZ@N", 13, 2);
    int result = 7;
    structTVLQuoteUpdate rec;
    rec.bstrSymbol = "ZZZ";
    rec.bstrExch = "NYSE";
    rec.fLastPrice = 3.5;
    EXPECT_EQ(pusher.SendQuoteRecord("wrong", rec, result), 1) << "a refusal is not reported as success";
    EXPECT_EQ(result, -1);
    EXPECT_EQ(pusher.QuoteToSend().Sym, "") << "cleared";
    EXPECT_EQ(pusher.SendQuoteRecord(host.key, rec, result), 0);
    EXPECT_EQ(result, 0);
    // ZZZ was not cached before; the push itself created the record.
    EXPECT_DOUBLE_EQ(host.quotes.at("ZZZ")->LastPrice, 3.5);
    EXPECT_EQ(pusher.QuoteToSend().Level, 1);
    ASSERT_TRUE(sink.WaitFor(1));
    {
        std::lock_guard g(sink.lock);
        EXPECT_EQ(sink.fired[0], (std::pair<ObjectId, std::string>{2, "OnTVLQuoteUpdate"}));
    }
    host.api = false;
    // The key is right this time, and the switch refuses the push with its own code.
    EXPECT_EQ(pusher.SendQuote(host.key, result), 1);
    EXPECT_EQ(result, -15);
}

// Two stock positions and one option. The option needs a cached quote, since its underlying,
// shares per contract and multiplier are all read from there; the stocks have none and use the
// defaults.
struct PositionsFixture : MdFixture {
    void Add(const char* acct, const char* sym, char inst, int open, int bot, int sld, double real) {
        auto p = std::make_unique<CPositionItem>();
        p->Acct = acct;
        p->Sym = sym;
        p->Instrument = inst;
        p->OpeningPosition = open;
        p->SharesBot = bot;
        p->SharesSld = sld;
        p->Real = real;
        host.positions.push_back(std::move(p));
    }
    PositionsFixture() {
        Add("A1", "MSFT", 'E', 100, 50, 20, 5);
        Add("A2", "MSFT", 'E', 0, 10, 0, 1);
        Add("A1", "MSFT 250117C400", 'O', 2, 0, 0, 1.5);
        CQuoteInfo& option = host.Cache("MSFT 250117C400", 1, 1.2);
        option.SetUnderlying("MSFT");
        option.SetSharesPerContract(100);
        option.ContractMultiplier = 100.0;
    }
};

// Three positions are queued with the XML switch on, and three more after it goes off. The first
// is held, so the rest of the first batch is delivered after the change and still has to come out
// as XML.
TEST_F(PositionsFixture, TheFormIsTheOneOfTheMomentAnEventIsQueued) {
    CTVLPosition p(1, data);
    sink.hold = true;
    xml = true;
    data.OnSendAllPositions();
    xml = false;
    ASSERT_TRUE(sink.WaitHeld());
    data.OnSendAllPositions();
    sink.Release();
    ASSERT_TRUE(sink.WaitFor(6));
    std::lock_guard g(sink.lock);
    EXPECT_EQ(sink.fired[0].second, "OnTVLPositionUpdateXML");
    // Index 2 is the last event of the first batch, and index 3 the first of the second.
    EXPECT_EQ(sink.fired[2].second, "OnTVLPositionUpdateXML") << "queued while the switch was on";
    EXPECT_EQ(sink.fired[3].second, "OnTVLPositionUpdate");
}

// An empty symbol means all positions in the list calls, but in the quantity call an empty account
// matches none.
TEST_F(PositionsFixture, ListsFilterAndMultiply) {
    CTVLPosition p(1, data);
    std::vector<structTVLPositionUpdate> list;
    EXPECT_EQ(p.GetPositionList(list), 0);
    EXPECT_EQ(list.size(), 3u);
    // 1.5 times the multiplier of 100.
    EXPECT_DOUBLE_EQ(list[2].fReal, 150) << "an option's dollars times its premium multiplier";
    EXPECT_EQ(list[2].nSharesPerContract, 100);
    EXPECT_EQ(list[0].nPremiumMultiplier, 1);
    p.GetPositionListBySymbol("", list);
    EXPECT_EQ(list.size(), 3u);
    p.GetPositionListBySymbol("MSFT", list);
    // The option is not included: its own symbol differs, although its underlying is MSFT. The
    // option list finds it by that underlying.
    EXPECT_EQ(list.size(), 2u);
    p.GetPositionListByAccount("A2", list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].nSharesBot, 10);
    p.GetOptionPositionList("MSFT", list);
    EXPECT_EQ(list.size(), 1u);
    p.GetOptionPositionList("IBM", list);
    EXPECT_TRUE(list.empty());

    std::string qty;
    p.GetPositionQty("MSFT", "*", "A1", qty);
    // Opening 100 plus 50 bought minus 20 sold.
    EXPECT_EQ(qty, "130");
    p.GetPositionQty("MSFT", "", "", qty);
    EXPECT_EQ(qty, "0") << "no account matches nothing";
    structTVLPositionUpdate one;
    // Filled beforehand, because a position that is not found leaves the record as it was.
    one.bstrSym = "untouched";
    p.GetPosition("IBM", "E", "A1", one);
    EXPECT_EQ(one.bstrSym, "untouched");

    host.api = false;
    EXPECT_EQ(p.GetPositionList(list), 1);
    // The list held rows from earlier calls; a refusal empties it.
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(p.GetPositionQty("MSFT", "E", "A1", qty), 1);
}

// Each registration posts one request for all positions, and each of these serves both objects.
// The update switch is shared and stays on until the last object that asked for it is gone.
TEST_F(PositionsFixture, AllPositionsArriveAsAListAndTheSwitchGoesWithItsLastAsker) {
    auto a = std::make_unique<CTVLPosition>(1, data);
    auto b = std::make_unique<CTVLPosition>(2, data);
    EXPECT_EQ(a->RegisterPositionUpdates(), 0);
    EXPECT_EQ(b->RegisterPositionUpdates(), 0);
    RunPosted();
    ASSERT_TRUE(sink.WaitFor(12)); // each of two posts: three positions to each of two objects
    {
        std::lock_guard g(sink.lock);
        int lasts = 0;
        for (const auto& r : sink.positions) {
            EXPECT_EQ(r.bMsgSnapShot, 1);
            lasts += r.bLast;
        }
        // The last record of a list is marked, one for each post and object: two times two.
        EXPECT_EQ(lasts, 4);
    }
    a.reset();
    EXPECT_TRUE(positions.IsPositionUpdatesOn()) << "another object still asks";
    b.reset();
    EXPECT_FALSE(positions.IsPositionUpdatesOn());
    host.api = false;
    CTVLPosition c(3, data);
    EXPECT_EQ(c.RegisterPositionUpdates(), 1);
    // The refused registration did not turn the switch on, even though object 3 exists.
    EXPECT_FALSE(positions.IsPositionUpdatesOn());
}

} // namespace
