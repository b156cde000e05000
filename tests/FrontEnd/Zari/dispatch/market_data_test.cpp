// The market-data handlers on a scripted host: compact quotes by kind and flag bits, the quote
// step with records and entitlements, satellites' quote requests, books and alerts by entitlement,
// satellites' chart and depth-list requests upstream and the chart replies.
#include <gtest/gtest.h>

#include <set>

#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "tests/FrontEnd/Zari/dispatch/FakeDispatchHost.h"

using namespace dispatchtest;
using Calls = std::vector<std::string>;

namespace {

// The fake with the cache's quote records and the market-data effects written down.
class MdHost : public FakeHost {
public:
    // A key missing from this map makes FindQuoteRecord return null, so a test says that a symbol
    // has no record by leaving it out.
    std::map<std::string, CQuoteItem> records;  // "IBM@*" -> record
    // Keys here are reported by AutomationHolds as still in use, which keeps them out of an
    // unsubscribe.
    std::set<std::string> automationKeys;
    std::vector<std::string> flushed;  // "<object>:<syms>"

    // The source is one character after the @, so K("IBM", '2') gives "IBM@2", the same form as a
    // message's Object.
    static std::string K(const std::string& sym, char source) { return sym + "@" + source; }
    // The log entry tells whether a record came along, not which one: "item" for a pointer, "-"
    // for null. A quote adds its level as k1 or k2, and its trade side only when that is not zero,
    // so a bid's tick quote reads "Distribute(13,IBM@&,-,k1,B)". Messages that are not quotes end
    // after the item.
    void DistributeMsg(CBaseMsg& m, void* item) override {
        std::string extra;
        if (auto* q = dynamic_cast<CQuoteMsg*>(&m))
            extra = Format(",k%d%s", q->Level, q->LastTradeSide ? std::string(",") .append(1, q->LastTradeSide).c_str() : "");
        Call(Format("Distribute(%d,%s,%s%s)", m.MsgType, m.Object.c_str(), item ? "item" : "-", extra.c_str()));
    }
    // The pointer goes into the map's own node, so it holds while other keys come and go and ends
    // when ReleaseQuoteRecord erases this key.
    CQuoteItem* FindQuoteRecord(const std::string& sym, char source) override {
        auto it = records.find(K(sym, source));
        return it == records.end() ? nullptr : &it->second;
    }
    // Only the call and the entitlement are written down; the record itself stays as the test made
    // it.
    void UpdateQuoteRecord(CQuoteItem&, CQuoteMsg& q, bool entitled) override {
        Call(Format("Update(%s,%d)", q.Object.c_str(), entitled ? 1 : 0));
    }
    // The call is logged even when there is nothing to erase, and the result tells whether a
    // record was there. Because it really erases, a test can look at records afterwards to see
    // what was kept.
    bool ReleaseQuoteRecord(const std::string& sym, char source) override {
        Call("Release(" + K(sym, source) + ")");
        return records.erase(K(sym, source)) != 0;
    }
    void BroadcastQuoteStateChanged() override { Call("QuoteStateChanged"); }
    bool AutomationHolds(const std::string& key) const override { return automationKeys.count(key) != 0; }
    void ApplyDepthQuote(CQuoteMsg& q) override { Call("Depth(" + q.Object + ")"); }
    void ApplyBookUpdate(CBaseMsg& m) override { Call("Book(" + m.Object + ")"); }
    void StoreMarketAlert(CBaseMsg& m) override { Call(Format("StoreAlert(%d)", m.MsgType)); }
    void CheckScannerAlerts(CBaseMsg&) override { Call("ScannerAlerts"); }
    // The kind is logged as its number: the expectations below have 0 for quotes, 1 for book
    // updates and 3 for the type 167 alert.
    void QueueMarketEvent(MarketEvent kind, CBaseMsg& m) override {
        Call(Format("Event(%d,%s)", static_cast<int>(kind), m.Object.c_str()));
    }
    bool IsCurrencyPairSymbol(const std::string& s) const override { return s == "EUR/USD"; }
    bool IsFuturesSymbol(const std::string& s) const override { return s == "ESZ6"; }
    // A search from position 0 is a prefix test, so "+IBM A" is an option here and "IBM   C150" is
    // not. The latter has to be known as an option by its @O source or by the request's
    // instrument.
    bool IsOptionSymbol(const std::string& s) const override { return s.rfind("+", 0) == 0; }
    // The length is checked first because size() - 3 would wrap round for a shorter string and
    // compare would throw. "VOD.LN" has 6 characters, so the compare starts at 3 and finds ".LN";
    // a bare ".LN" does not count.
    bool IsInternationalSymbol(const std::string& s) const override {
        return s.size() > 3 && (s.compare(s.size() - 3, 3, ".LN") == 0 || s.compare(s.size() - 3, 3, ".HK") == 0);
    }
    // The cast is unchecked, so m has to be a CQuoteRqstMsg. The symbols are joined by single
    // spaces in list order, and a symbol may hold spaces of its own, as in "+IBM A@O".
    void FlushQuoteRequest(CBaseMsg& m) override {
        auto& r = static_cast<CQuoteRqstMsg&>(m);
        std::string syms;
        for (const auto& s : r.SymList)
            syms += (syms.empty() ? "" : " ") + s;
        Call("Flush(" + r.Object + ":" + syms + ")");
    }
    // The last number is the count of quote items in a reply, or -1 for a message of another type,
    // so an empty reply (0) can be told from no reply at all.
    bool SendOn(void* c, CBaseMsg& m) override {
        int items = -1;
        if (auto* r = dynamic_cast<CQuoteRplyMsg*>(&m))
            items = r->GetQuoteItemCount();
        Call(Format("SendOn(%s,%d,%d)", Name(c).c_str(), m.MsgType, items));
        return true;
    }
    bool Register(const std::string& key, int type, void* c) override {
        Call(Format("Register(%s,%d,%s)", key.c_str(), type, Name(c).c_str()));
        return true;
    }
    // GONE@* fails whatever deregisterResult holds, which lets one request mix a symbol that
    // others still hold with symbols that come free.
    bool Deregister(const std::string& key, int, void*) override { return deregisterResult && key != "GONE@*"; }
    bool WindowsHold(const std::string& key) const override { return key == "SHOWN@*"; }
};

// The kind travels only as the character after the @ in Object: 'b' gives "IBM@b". The exchange
// "N" is what later shows up in the key IBM@N.
CQuote2Msg Compact(char kind, std::uint8_t f1, std::uint8_t f2, std::uint8_t f3, char instrument = 'E') {
    CQuote2Msg c;
    c.Sym = "IBM";
    c.Object = std::string("IBM@") + kind;
    c.QuoteInstrument = instrument;
    c.Exch = "N";
    c.UpdateFlags = {f1, f2, f3};
    return c;
}

} // namespace

// Each case compares the whole log, so both the order of the steps and the absence of further ones
// are tested. The one record is under IBM@*, which is why only that key is shown with an item.
TEST(MarketData, CompactQuotesGoUnderTheirKeys) {
    struct Case {
        const char* name;
        CQuote2Msg msg;
        Calls expect;
    };
    // The ask's first flag byte 0x60 is 0x20 plus 0x40, and it gives both the composite key IBM@*
    // and the exchange key IBM@N. Its third byte 0x10 keeps it off IBM@2, as in the case before
    // it. The last case has 0x20 set and still gives nothing, since its kind is not one the
    // handler spreads.
    const std::vector<Case> cases = {
        {"bid with only the composite bit",
         Compact('b', 0x20, 0, 0),
         {"Update(IBM@*,1)", "Event(0,IBM@*)", "Distribute(13,IBM@*,item,k1)", "Distribute(13,IBM@&,-,k1,B)",
          "Distribute(13,IBM@2,-,k2)"}},
        {"third flag 0x10 keeps it off the level 2 key",
         Compact('b', 0x20, 0, 0x10),
         {"Update(IBM@*,1)", "Event(0,IBM@*)", "Distribute(13,IBM@*,item,k1)", "Distribute(13,IBM@&,-,k1,B)"}},
        {"ask on both parts, side X",
         Compact('e', 0x60, 0x40, 0x10),
         {"Update(IBM@*,1)", "Event(0,IBM@*)", "Distribute(13,IBM@*,item,k1)", "Event(0,IBM@N)",
          "Distribute(13,IBM@N,-,k1)", "Distribute(13,IBM@&,-,k1,X)"}},
        {"trade to the tick and trade keys",
         Compact('x', 0x20, 0, 0),
         {"Update(IBM@*,1)", "Event(0,IBM@*)", "Distribute(13,IBM@*,item,k1)", "Distribute(13,IBM@&,-,k1)",
          "Distribute(13,IBM@t,-,k1)"}},
        {"level 2 top quote", Compact('2', 0, 0, 0), {"Distribute(13,IBM@2,-,k2)"}},
        {"option level 2 top quote", Compact('2', 0, 0, 0, 'O'), {"Distribute(13,IBM@^,-,k2)"}},
        {"another kind", Compact('z', 0x20, 0, 0), {}},
    };
    // A new host per case keeps calls and records from carrying over, and the message is copied so
    // that the handler never works on the const table.
    for (const auto& c : cases) {
        MdHost host;
        host.records.emplace("IBM@*", CQuoteItem{});
        tvl::dispatch::CMsgHandler handler(host);
        CQuote2Msg msg = c.msg;
        handler.OnQuote2Msg(msg, host.Qcs(), true);
        EXPECT_EQ(host.calls, c.expect) << c.name;
    }
}

// The mask 1u << 3 is 8, with only bit 3 set: code 3 is entitled and code 4 is not. Code 127
// passes although no bit stands for it.
TEST(MarketData, QuoteStepFollowsTheEntitlement) {
    MdHost host;
    host.records.emplace("IBM@*", CQuoteItem{});
    host.station.QuoteEntitlement[0] = 1u << 3;
    tvl::dispatch::CMsgHandler handler(host);
    // Level 2 makes a type '2' quote and any other level a type 'S' one, so the two fields agree
    // as ProcessQuote meets them.
    auto quote = [](int code, char kind, const char* object) {
        CQuoteMsg q;
        q.Sym = "IBM";
        q.Object = object;
        q.QuoteEntitlement0 = code;
        q.Level = kind;
        q.QuoteType = kind == 2 ? '2' : 'S';
        return q;
    };
    CQuoteMsg entitled = quote(3, 1, "IBM@*"), refused = quote(4, 1, "IBM@*"), always = quote(127, 1, "IBM@*");
    CQuoteMsg depthRefused = quote(4, 2, "IBM@2"), tick = quote(127, 1, "IBM@&");
    handler.ProcessQuote(entitled);
    handler.ProcessQuote(refused);
    handler.ProcessQuote(always);
    handler.ProcessQuote(depthRefused);
    handler.ProcessQuote(tick);
    // One log covers all five quotes in turn. The refused depth quote leaves only its Distribute
    // entry, with neither Depth nor Event, and the tick quote on IBM@& has no record, so it goes
    // out without an update or an item.
    EXPECT_EQ(host.calls, (Calls{"Update(IBM@*,1)", "Event(0,IBM@*)", "Distribute(13,IBM@*,item,k1)",
                                 // not entitled: the record still takes it, quietly, and it is still shown
                                 "Update(IBM@*,0)", "Distribute(13,IBM@*,item,k1)",
                                 "Update(IBM@*,1)", "Event(0,IBM@*)", "Distribute(13,IBM@*,item,k1)",
                                 "Distribute(13,IBM@2,-,k2)",
                                 "Event(0,IBM@&)", "Distribute(13,IBM@&,-,k1)"}));
}

// A level 2 quote as it comes off the wire (type '2', level 2) goes to the depth book and is shown
// without a record, even where the symbol has one.
TEST(MarketData, ALevelTwoQuoteTakesNoRecord) {
    // The record under IBM@2 is there to be passed over: the expected log has no Update and shows
    // "-" for the item. Code 127 makes the quote entitled, so Depth and Event appear, unlike for
    // the refused depth quote in the test above.
    MdHost host;
    host.records.emplace("IBM@2", CQuoteItem{});
    tvl::dispatch::CMsgHandler handler(host);
    CQuoteMsg q;
    q.Sym = "IBM";
    q.Object = "IBM@2";
    q.QuoteEntitlement0 = 127;
    q.QuoteType = '2';
    q.Level = 2;
    handler.ProcessQuote(q);
    EXPECT_EQ(host.calls, (Calls{"Depth(IBM@2)", "Event(0,IBM@2)", "Distribute(13,IBM@2,-,k2)"}));
}

// A snapshot reply: the cache takes a level 1 reply first; an addressed one goes to its requester,
// which then watches each item's stream under the item's key (a depth reply's first item only),
// a satellite in its registry, a window in the window table; the main window's depth reply goes
// into the cache's book.
TEST(MarketData, QuoteRepliesRegisterTheirRequesterForTheStream) {
    // Only the address of this variable matters; it stands for the requesting window.
    int window = 0;
    auto item = [](const char* sym, char market, char instrument) {
        auto* i = new CQuoteItem;
        i->Sym = sym;
        i->Market = market;
        i->Instrument = instrument;
        return i;
    };
    struct Case {
        const char* name;
        int level;
        bool registering;
        int dest;
        int who;  // 0 nobody, 1 satellite, 2 window, 3 main window
        Calls expect;
    };
    // The second item's market is '*', yet its key is "IBM   C150@O", because its instrument is
    // 'O'. A depth reply is registered under source 2 instead, and its second item appears nowhere
    // in the log. Destination 0 means unaddressed: the reply is stored but not routed.
    const std::vector<Case> cases = {
        {"a satellite's level 1 reply", 1, true, 77, 1,
         {"StoreQuoteReply(sat)", "RouteReply", "Register(IBM@*,13,sat)", "Register(IBM   C150@O,13,sat)"}},
        {"a window's depth reply: the first item only", 2, true, 77, 2,
         {"RouteReply", "RegisterWindowKey(IBM@2,13)", "RequestQuotes"}},
        {"the main window's futures depth", 2, true, 77, 3,
         {"RouteReply", "RegisterWindowKey(IBM@2,13)", "StoreDepthReply", "QuoteKeyReady(IBM@2)", "RequestQuotes"}},
        {"a snapshot without subscription", 1, false, 77, 1, {"StoreQuoteReply(sat)", "RouteReply"}},
        {"an unaddressed reply", 1, true, 0, 1, {"StoreQuoteReply(sat)"}},
        {"a requester that is gone", 1, true, 77, 0, {"StoreQuoteReply(sat)", "RouteReply"}},
    };
    for (const Case& c : cases) {
        MdHost host;
        tvl::dispatch::CMsgHandler handler(host);
        CQuoteRplyMsg r;
        r.Level = c.level;
        r.Registering = c.registering;
        r.Registration = 2;
        r.DestThreadId = c.dest;
        r.AddQuoteItem(item("IBM", '*', c.who == 3 ? 'F' : 'E'));
        r.AddQuoteItem(item("IBM   C150", '*', 'O'));
        if (c.who == 1)
            host.replyRequester.Satellite = host.Sat();
        else if (c.who >= 2)
            host.replyRequester.Window = &window;
        // For who 0 neither Satellite nor Window is set, so the reply is still routed but nothing
        // gets registered.
        host.replyRequester.Main = c.who == 3;
        handler.OnQuoteRplyMsg(r, host.Sat(), true);
        // The table leaves out one entry of the main window's case. Going in at index 2, it lands
        // after RouteReply and the type 13 registration and before StoreDepthReply.
        Calls expect = c.expect;
        if (c.who == 3) // a futures depth key is watched for the depth snapshots too
            expect.insert(expect.begin() + 2, "RegisterWindowKey(IBM@2,187)");
        EXPECT_EQ(host.calls, expect) << c.name;
    }
}

TEST(MarketData, SatelliteQuoteRequests) {
    // The host belongs to the caller, so its records can still be looked at once the handler is
    // gone.
    auto run = [](CQuoteRqstMsg& r, MdHost& host) {
        tvl::dispatch::CMsgHandler handler(host);
        handler.OnQuoteRqstMsg(r, host.Sat(), false);
        return host.calls;
    };
    {
        // Answered from the cache: only the symbols with a record, and nothing upstream.
        MdHost host;
        host.records.emplace("IBM@*", CQuoteItem{});
        CQuoteRqstMsg r;
        r.Registering = true;
        // With this id the satellite gets a type 15 reply at once. IBM has a record and MSFT has
        // none, so one item is sent, one key is registered, and MSFT is not asked for upstream
        // either.
        r.RqstId = -999;
        r.SymList = {"IBM@*", "MSFT@*"};
        EXPECT_EQ(run(r, host), (Calls{"Register(IBM@*,13,sat)", "SendOn(sat,15,1)"}));
    }
    {
        // Subscribing: spread over forex, futures, options and the rest.
        MdHost host;
        CQuoteRqstMsg r;
        r.Registering = true;
        // The groups leave in a fixed order, not the list's: IBM comes first here but goes out
        // last, joined with MSFT. Within a group the list's order is kept.
        r.SymList = {"IBM@*", "EUR/USD@*", "ESZ6@*", "+IBM A@O", "MSFT@*"};
        EXPECT_EQ(run(r, host),
                  (Calls{"Flush(-MDQUOTES.FOR-:EUR/USD@*)", "Flush(-MDQUOTES.FUT-:ESZ6@*)",
                         "Flush(-MDQUOTES.OPT-:+IBM A@O)", "Flush(-QUOTES-:IBM@* MSFT@*)"}));
    }
    {
        // The option form (the options source, or a request for options) and the international
        // markets, each under its own object in the order the markets first appear.
        MdHost host;
        CQuoteRqstMsg r;
        r.Registering = true;
        // VOD.LN comes before 0005.HK, so the LN request goes before the HK one, and BP.LN joins
        // the LN request already begun.
        r.SymList = {"VOD.LN@*", "IBM   C150@O", "0005.HK@*", "BP.LN@*", "IBM@*"};
        EXPECT_EQ(run(r, host), (Calls{"Flush(-MDQUOTES.OPT-:IBM   C150@O)", "Flush(-QUOTES-:IBM@*)",
                                       "Flush(-MDQUOTES.LN-:VOD.LN@* BP.LN@*)", "Flush(-MDQUOTES.HK-:0005.HK@*)"}));
        MdHost optionsHost;
        CQuoteRqstMsg o;
        o.Registering = true;
        // The instrument alone makes both symbols options here, since their source is '*' and
        // neither starts with a plus sign. The .LN ending then moves the second to the London
        // options object.
        o.Instrument = 'O';
        o.SymList = {"IBM   C150@*", "VOD   C300.LN@*"};
        EXPECT_EQ(run(o, optionsHost),
                  (Calls{"Flush(-MDQUOTES.OPT-:IBM   C150@*)", "Flush(-MDQUOTES.OPT.LN-:VOD   C300.LN@*)"}));
    }
    {
        // Unsubscribing: a symbol a window still shows, one still registered elsewhere and one
        // without a source stay out; the rest have their records released and go upstream.
        MdHost host;
        host.records.emplace("IBM@*", CQuoteItem{});
        host.records.emplace("SHOWN@*", CQuoteItem{});
        host.automationKeys.insert("AUTO@*");
        // Registering is left unset, which makes this an unsubscribe. AUTO@* stays out as well,
        // because automation still holds it, so only IBM@* passes every check.
        CQuoteRqstMsg r;
        r.SymList = {"IBM@*", "SHOWN@*", "GONE@*", "AUTO@*", "PLAIN"};
        EXPECT_EQ(run(r, host), (Calls{"Release(IBM@*)", "QuoteStateChanged", "Flush(-QUOTES-:IBM@*)"}));
        EXPECT_EQ(host.records.count("SHOWN@*"), 1u);
    }
}

// The mask again allows code 3 and not 4. A refused book update leaves no trace, while a refused
// type 90 alert is still stored and shown and only lacks its event. Of the two entitled updates,
// the one ending in -1 goes to the book and the one ending in -2 does not. Neither alert logs
// ScannerAlerts, so the expectation also says that no scanner check ran.
TEST(MarketData, BooksAndAlertsByEntitlement) {
    MdHost host;
    host.station.QuoteEntitlement[0] = 1u << 3;
    tvl::dispatch::CMsgHandler handler(host);
    CBookUpdateMsg refused, depthOne, depthTwo;
    refused.QuoteEntitlement0 = 4;
    refused.Object = "IBM@ARCA-1";
    depthOne.QuoteEntitlement0 = 3;
    depthOne.Object = "IBM@ARCA-1";
    depthTwo.QuoteEntitlement0 = 127;
    depthTwo.Object = "IBM@ARCA-2";
    handler.OnBookUpdateMsg(refused, host.Qcs(), true);
    EXPECT_TRUE(host.calls.empty());  // reaches no window
    handler.OnBookUpdateMsg(depthOne, host.Qcs(), true);
    handler.OnBookUpdateMsg(depthTwo, host.Qcs(), true);
    EXPECT_EQ(host.calls, (Calls{"Book(IBM@ARCA-1)", "Event(1,IBM@ARCA-1)", "Distribute(45,IBM@ARCA-1,-)",
                                 "Event(1,IBM@ARCA-2)", "Distribute(45,IBM@ARCA-2,-)"}));
    host.calls.clear();
    CAlert2Msg alert, nasdaq;
    alert.QuoteEntitlement0 = 4;
    alert.Object = "-ALERT-";
    // The same class carries both alerts; only the type number sets this one apart.
    nasdaq.MsgType = 167;
    nasdaq.Object = "-ALERT-";
    handler.OnAlertMsg(alert, host.Qcs(), true);
    handler.OnAlertMsg(nasdaq, host.Qcs(), true);
    EXPECT_EQ(host.calls, (Calls{"StoreAlert(90)", "Distribute(90,-ALERT-,-)", "StoreAlert(167)",
                                 "Event(3,-ALERT-)", "Distribute(167,-ALERT-,-)"}));
}

// The id 4242 has to come through unchanged in both upstream calls, as it is what leads the
// answers back to their requester.
TEST(MarketData, SatellitesChartAndDepthListRequestsKeepTheirRequester) {
    MdHost host;
    tvl::dispatch::CMsgHandler handler(host);
    CChartRqstMsg chart;
    chart.Sym = "IBM";
    chart.SourceThreadId = 4242;
    handler.ProcessCs(*Received(chart), host.Sat());
    CMdxListRqst2Msg list;
    list.SourceThreadId = 4242;
    handler.ProcessCs(*Received(list), host.Sat());
    EXPECT_EQ(host.calls, (Calls{"RequestChart(-CHARTS-,4242)", "SendToQuoteServerOf(-ALERT-,4242,conv)"}));

    // Chart replies: the entitlement code is kept unless it is 127; only an addressed one is routed.
    struct Case {
        int entitlement, dest;
        Calls expect;
    };
    // The two rules are independent, so the table pairs them: a code with and without an address,
    // and 127 with and without one. 127 with destination 0 therefore does nothing at all.
    const Case cases[] = {
        {5, 4242, {"ChartEntitlement(IBM,5)", "Route(69)"}},
        {127, 4242, {"Route(69)"}},
        {127, 0, {}},
        {9, 0, {"ChartEntitlement(IBM,9)"}},
    };
    // One host serves all the cases here, so the log is emptied before each.
    for (const Case& c : cases) {
        host.calls.clear();
        CChartRplyMsg reply;
        reply.Sym = "IBM";
        reply.QuoteEntitlement0 = c.entitlement;
        reply.DestThreadId = c.dest;
        handler.ProcessQcs(*Received(reply), host.Qcs());
        EXPECT_EQ(host.calls, c.expect) << c.entitlement << "/" << c.dest;
    }
}

// The reply carries the object "-QUOTES-", under which quote requests go out, yet it must not be
// distributed or routed by it. Comparing the whole log with a single entry proves that.
TEST(MarketData, ALookupAnswerGoesToTheLookupAndNowhereElse) {
    MdHost host;
    tvl::dispatch::CMsgHandler handler(host);
    CSymLookupRplyMsg reply;
    reply.Object = "-QUOTES-";
    auto* item = new CSymItem;
    item->Sym = "IBM";
    reply.AddSymItem(item);
    handler.ProcessQcs(*Received(reply), host.Qcs());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"Lookup(129)"}));
}
