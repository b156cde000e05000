// The order maintenance, application and account-maintenance objects over a real client cache and
// a scripted program: list filters, cancels and bulk cancels, destinations, mail and server time,
// account requests under their permissions, account update events, and the information figures.
#include "FrontEnd/Zari/automation/AxServer.h"
#include "FrontEnd/Zari/automation/maint/AcctMaint.h"
#include "FrontEnd/Zari/automation/maint/AppObject.h"
#include "FrontEnd/Zari/automation/maint/AxInfo.h"
#include "FrontEnd/Zari/automation/maint/OrderMaint.h"
#include "FrontEnd/Zari/automation/order/OrderHost.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/mail/MailMsgs.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "msg/trades/TradeUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/FrontEnd/Zari/ordersend/support/FakeGateHost.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <set>

namespace {

using namespace tvl::automation;

// Host whose answers are plain public fields, so a test changes one condition and calls the object
// again. What the object sends is kept in mails, maints and linked for the test to read
// afterwards. It also carries the CBaseCache that the objects read accounts and orders from.
class MaintFakeHost final : public IAxMaintHost {
public:
    tvltest::FakeCacheHost cacheHost;
    // Built from cacheHost, so it must stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    CBaseCache cache{cacheHost};
    bool api = true, connection = true, allowAcctMaint = false, counterParty = false, sendOk = true;
    char station = 'S';
    // Permission words 1 to 4, stored from index 0: words[1] = 0x20 sets bit 5 of word 2.
    std::uint32_t words[4] = {0, 0, 0, 0};
    std::int64_t now = 0, offset = 0;
    std::vector<std::string> dests;
    std::vector<std::pair<std::string, std::vector<std::string>>> stationLists;
    std::vector<std::pair<int, std::string>> linked;
    struct Mail {
        std::vector<std::string> StationList;
        std::string Text;
        char StationType = 0;
        std::string OriginPid;
    };
    std::vector<Mail> mails;
    std::vector<std::unique_ptr<CAcctMaintRqstMsg>> maints;

    CBaseCache* Cache() override { return &cache; }
    bool IsApiEnabled() const override { return api; }
    bool HasOrderConnection() const override { return connection; }
    char StationType() const override { return station; }
    // Word numbers start at 1, so the index is one less. A caller must pass 1 to 4.
    std::uint32_t Entitlement(int w) const override { return words[w - 1]; }
    bool AllowAcctMaint() const override { return allowAcctMaint; }
    std::string TraderId() const override { return "TRADER1"; }
    bool CounterPartyVisible() const override { return counterParty; }
    std::string ShortDate(const std::string& d) const override { return d; }
    // Class 0 and '*' both leave the root alone; any other class is appended after a dot, so
    // "ESZ6" with 'F' becomes "ESZ6.F".
    std::string JoinSymbol(const std::string& root, char cls) const override {
        return cls == 0 || cls == '*' ? root : root + "." + cls;
    }
    bool PostLinkedSymbol(int group, const std::string& symbol) override {
        linked.emplace_back(group, symbol);
        return true;
    }
    std::int64_t NowSeconds() const override { return now; }
    std::int64_t ServerTimeOffset() const override { return offset; }
    std::vector<std::string> DestinationNames() const override { return dests; }
    std::vector<std::pair<std::string, std::vector<std::string>>> StationLists() const override { return stationLists; }
    // Copies just three current values. A test that expects another unflagged field to come from
    // the account has to add it here first.
    void FillAcctMaint(CAcctMaintRqstMsg& r, const CAcctItem& a) const override {
        r.DayBuyPower = a.DayBuyPower;
        r.MaxLoss = a.MaxLoss;
        r.AcctStatus = a.AcctStatus;
    }
    // Keeps a deep copy, because the request belongs to the caller and the tests read it after the
    // call has returned. The copy is stored before sendOk is answered, so a send that reports
    // failure is still in maints.
    bool SendAcctMaint(CAcctMaintRqstMsg& r) override {
        auto copy = std::make_unique<CAcctMaintRqstMsg>();
        // The cast selects the base record's assignment, which carries the account values alone.
        // The fields of the request itself follow one by one, and one without a line here would
        // show its default in the tests.
        static_cast<tvl::msg::account::AcctRecordData&>(*copy) = r;
        copy->Acct = r.Acct;
        copy->Action = r.Action;
        copy->MsgVersion = r.MsgVersion;
        copy->UpdateFields = r.UpdateFields;
        copy->OriginPid = r.OriginPid;
        // Each risk item is cloned, so the kept list shares nothing with the request's own.
        for (const auto& item : r.RiskList)
            copy->RiskList.Add(new CRiskItem(*item));
        maints.push_back(std::move(copy));
        return sendOk;
    }
    bool SendMail(CNewMailMsg& m) override {
        // Recorded before the answer, so a mail refused through sendOk still counts in mails. A
        // test that compares sizes has to do it before it turns sendOk off.
        mails.push_back({m.StationList, m.Text, m.StationType, m.OriginPid});
        return sendOk;
    }

    // Returns the item now in the cache, so that a test can set further fields on it, as in
    // AddAccount("ACC1", 5000).MaxLoss = 700.
    CAcctItem& AddAccount(const std::string& acct, double dayBp = 0) {
        auto item = std::make_unique<CAcctItem>();
        item->Acct = acct;
        item->DayBuyPower = dayBp;
        return *cache.m_mapAccounts.Set(acct, std::move(item));
    }
};

// Order side of the cancel tests. The gate and the sender do the work: a cancel that passes goes
// through COrderSender and ends up in gate.written. The other members give fixed answers that find
// nothing, fill nothing and send nothing.
class MaintOrderHost final : public IAxOrderHost {
public:
    tvltest::FakeGateHost gate;
    // Constructed with the gate, which therefore has to be declared before it.
    COrderSender sender{gate};
    tvl::ordersend::IGateHost& Gate() override { return gate; }
    COrderSender& Sender() override { return sender; }
    // Stays on throughout, so the -15 that the cancel tests see comes from the api switch of
    // MaintFakeHost.
    bool IsApiEnabled() const override { return true; }
    bool FindOpenOrder(int, const std::string&, char, COrderMsg&) override { return false; }
    // Creates no record. A test that needs a cancel record puts one into the cache map itself.
    void EnsureCancelRecord(const std::string&) override {}
    bool ReplaceGoesNow(COrderMsg&) override { return true; }
    bool FillOrderMaint(COrderMaintRqstMsg&, int, const std::string&) override { return false; }
    bool FillTradeMaint(CTradeMaintRqstMsg&, int, const std::string&, int) override { return false; }
    bool SendMaint(COrderMaintRqstMsg&) override { return false; }
    bool SendMaint(CTradeMaintRqstMsg&) override { return false; }
    std::string DestExchangeType(const std::string&, char) const override { return {}; }
    std::string DestCurrency(const std::string&, char) const override { return {}; }
    std::string CallerKey() const override { return {}; }
    int MoneyRefusal() const override { return -20; }
};

// Puts orders and trades into the cache through its own update calls and then asks maint about
// them. The member order matters: maint is given host and orders, so both must be built before it
// and outlive it.
struct MaintOrders : ::testing::Test {
    tvltest::TempWorkDir dir;
    MaintFakeHost host;
    MaintOrderHost orders;
    CTVLOrderMaint maint{host, &orders};

    // Feeds one order into the cache as an update message. The defaults describe an unflagged
    // equity buy, so a call names just what its test is about.
    void Order(int id, const std::string& sym, const std::string& acct, int leaves, char cls = 'E', char side = 'B',
               int flags = 0, const std::string& updated = "20261221092900") {
        COrderUpdateMsg u;
        u.Instrument = cls;
        u.RecordId = id;
        // The client id joins number and symbol: Order(1, "IBM", ...) is known as "CL1IBM", the id
        // that the cancel and info tests pass.
        u.ClOrdId = "CL" + std::to_string(id) + sym;
        // The remaining quantity alone decides whether the order is open: above 0 gives status 13,
        // and 0 gives status 2. Qty stays 100 either way.
        u.Status = leaves > 0 ? 13 : 2;
        u.Qty = 100;
        u.LvsQty = leaves;
        u.Side = side;
        u.Sym = sym;
        u.Acct = acct;
        u.OrderFlags = flags;
        u.ExecBroker = "XBRK";
        u.UpdateTime = updated;
        host.cache.UpdateOrder(u, cls);
    }
    // The trade counterpart of Order. Contra is always filled, so an empty contra in a list record
    // means that the list held it back.
    void Trade(int id, const std::string& sym, const std::string& acct, char cls = 'E') {
        CTradeUpdateMsg t;
        t.Instrument = cls;
        t.RecordId = id;
        t.Sym = sym;
        t.Acct = acct;
        t.Qty = 100;
        t.Contra = "CONTRA";
        host.cache.UpdateTrade(t);
    }
    // Reduces a list to its record ids as a set, so that the tests do not depend on the order of
    // the list.
    static std::set<int> Ids(const std::vector<structTVLOrderUpdate>& v) {
        std::set<int> s;
        for (const auto& r : v)
            s.insert(r.nOrderRecordId);
        return s;
    }
};

// An absent filter lets everything through, while an empty string is a value to match: S("") finds
// order 3 alone, the one without a symbol. Matching is case-sensitive, so "ibm" finds nothing.
// Order 0 never appears, although it fits several of the filters.
TEST_F(MaintOrders, ListsFollowTheFilterRulesNullAgainstEmpty) {
    host.AddAccount("ACC1");
    Order(1, "IBM", "ACC1", 100);
    Order(2, "MSFT", "ACC2", 0);
    Order(0, "IBM", "ACC1", 100);  // not numbered by the server yet
    Order(3, "", "ACC1", 100);
    Order(4, "ES", "ACC1", 100, 'F');
    using S = std::optional<std::string>;
    // hr is the expected return value. Classes 'O' and 'B' are known but hold no orders here, so
    // they return 0 with an empty list; 'Z' is not a class and returns 1.
    struct Case {
        bool open;
        char cls;
        S sym, acct;
        int hr;
        std::set<int> ids;
    } cases[] = {
        {false, 'E', {}, {}, 0, {1, 2, 3}},
        {true, 'E', {}, {}, 0, {1, 3}},
        {false, 'E', S("IBM"), {}, 0, {1}},
        {false, 'E', S(""), {}, 0, {3}},
        {false, 'E', S("ibm"), {}, 0, {}},
        {false, 'E', {}, S("ACC2"), 0, {2}},
        {false, 'E', S("IBM"), S("ACC2"), 0, {}},
        {false, 'F', {}, {}, 0, {4}},
        {false, 'O', {}, {}, 0, {}},
        {false, 'B', {}, {}, 0, {}},
        {false, 'Z', {}, {}, 1, {}},
    };
    for (const Case& c : cases) {
        // A new vector for each case, so no row can be left over from the case before.
        std::vector<structTVLOrderUpdate> out;
        EXPECT_EQ(maint.GetOrderStructs(c.open, c.cls, c.sym, c.acct, out), c.hr) << c.cls;
        EXPECT_EQ(Ids(out), c.ids) << c.cls << " " << c.sym.value_or("(null)") << " " << c.acct.value_or("(null)");
    }
    std::vector<structTVLTradeUpdate> trades;
    Trade(7, "IBM", "ACC1");
    // A trade with record id 0 is skipped just as such an order is, which leaves trade 7 as the
    // single row.
    Trade(0, "IBM", "ACC1");
    EXPECT_EQ(maint.GetTradeStructs('E', std::nullopt, std::nullopt, trades), 0);
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].nTradeRecordId, 7);
    EXPECT_EQ(trades[0].bstrInstrument, "E");
    // Differs from the order list, where 'B' is accepted and returns 0 with no rows.
    EXPECT_EQ(maint.GetTradeStructs('B', std::nullopt, std::nullopt, trades), 1) << "instrument B has no trades";
}

// The order is a buy ('B') with flag 0x10000, and the list shows its side as "C". The instrument
// and action of an order row stay empty, whereas a trade row carries its instrument.
TEST_F(MaintOrders, ListRecordsReadFlaggedBuysAsCAndGateTheCounterParty) {
    Order(1, "IBM", "ACC1", 100, 'E', 'B', 0x10000);
    Trade(7, "IBM", "ACC1");
    for (bool visible : {false, true}) {
        // Changed between two reads of the same cached data, so the visibility is asked at each
        // read and is not stored with the order or trade.
        host.counterParty = visible;
        std::vector<structTVLOrderUpdate> out;
        maint.GetOrderStructs(false, 'E', std::nullopt, std::nullopt, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].bstrSide, "C");
        EXPECT_EQ(out[0].bstrInstrument, "");
        EXPECT_EQ(out[0].bstrAction, "");
        EXPECT_EQ(out[0].bstrExecBroker, visible ? "XBRK" : "");
        std::vector<structTVLTradeUpdate> trades;
        maint.GetTradeStructs('E', std::nullopt, std::nullopt, trades);
        ASSERT_EQ(trades.size(), 1u);
        EXPECT_EQ(trades[0].bstrContra, visible ? "CONTRA" : "");
    }
}

// An unknown order returns 0 just as a known one does. A caller can tell them apart only by
// whether the record changed, hence the "KEEP" that is planted first.
TEST_F(MaintOrders, OrderInfoFillsAKnownOrderAndLeavesTheRecordOtherwise) {
    Order(1, "IBM", "ACC1", 100);
    structTVLOrderUpdate r;
    r.bstrSymbol = "KEEP";
    EXPECT_EQ(maint.GetOrderInfo("NOPE", r), 0);
    EXPECT_EQ(r.bstrSymbol, "KEEP");
    EXPECT_EQ(maint.GetOrderInfo("CL1IBM", r), 0);
    EXPECT_EQ(r.bstrSymbol, "IBM");
    EXPECT_EQ(r.nOrderRecordId, 1);
}

// gate.written counts what went out: one cancel in the whole test. Each refusal has its own code
// and leaves that count at 1.
TEST_F(MaintOrders, CancelsReachTheWireOnceASecondAndSayWhyOtherwise) {
    host.AddAccount("ACC1");
    Order(1, "IBM", "ACC1", 100);
    EXPECT_EQ(maint.CancelAutomationOrder("ACC1", 1, "CL1IBM", "X1", 'E'), 0);
    ASSERT_EQ(orders.gate.written.size(), 1u);
    // The request id differs (X2 after X1) and the cancel is still refused: the limit goes by the
    // order's record id.
    EXPECT_EQ(maint.CancelAutomationOrder("ACC1", 1, "CL1IBM", "X2", 'E'), -37) << "same record id in one second";
    EXPECT_EQ(maint.CancelAutomationOrder("NOPE", 1, "CL1IBM", "X3", 'E'), -1);
    // An empty account gets the same answer as an unknown one; it does not mean every account.
    EXPECT_EQ(maint.CancelAutomationOrder("", 1, "CL1IBM", "X3", 'E'), -1);
    host.api = false;
    // Order 1 was cancelled a moment ago, yet the answers from here on name the switch and then
    // the connection, not the repeat.
    EXPECT_EQ(maint.CancelAutomationOrder("ACC1", 1, "CL1IBM", "X4", 'E'), -15);
    host.api = true;
    orders.gate.connected = false;
    EXPECT_EQ(maint.CancelAutomationOrder("ACC1", 1, "CL1IBM", "X5", 'E'), -16);
    EXPECT_EQ(orders.gate.written.size(), 1u);
}

// The record id separates the two halves. Both orders have a COrderCxlInfo under their client id,
// but the first is cancelled with id 0 and is held, while the second has id 2 and goes out.
TEST_F(MaintOrders, ACancelOfAnUnconfirmedOrderIsHeldAndSaysSoWhileANumberedOneGoes) {
    host.AddAccount("ACC1");
    // An order sent but not yet numbered by the server: its cancel waits in the order's record.
    host.cache.m_mapCxlInfoByKey.Set("PENDING1", std::make_unique<COrderCxlInfo>());
    // kCancelHeld is neither a plain success nor a refusal: the caller learns that the cancel was
    // accepted but has not left yet.
    EXPECT_EQ(maint.CancelAutomationOrder("ACC1", 0, "PENDING1", "X1", 'E'), kCancelHeld);
    EXPECT_TRUE(orders.gate.written.empty());
    // A fresh order the server has numbered is confirmed: its cancel goes now, record or not.
    Order(2, "IBM", "ACC1", 100, 'E', 'B', 0, "20261221093000");
    host.cache.m_mapCxlInfoByKey.Set("CL2IBM", std::make_unique<COrderCxlInfo>());
    EXPECT_EQ(maint.CancelAutomationOrder("ACC1", 2, "CL2IBM", "X2", 'E'), 0);
    EXPECT_EQ(orders.gate.written.size(), 1u);
}

// The cancels are collected by cacheHost, not by the gate. Order 5 has nothing left to cancel and
// appears in no expected set, even where its symbol and account match. ACC1 and ACC2 are not in
// the account map, and the bulk cancel works without them.
TEST_F(MaintOrders, BulkCancelsTakeTheirScopeFromTheFilter) {
    Order(1, "IBM", "ACC1", 100);
    Order(2, "MSFT", "ACC1", 100);
    Order(3, "IBM", "ACC2", 100);
    Order(4, "ES", "ACC1", 100, 'F');
    Order(5, "IBM", "ACC1", 0);
    struct Case {
        // In the filter an empty string counts as no filter: class "E" with two empty strings
        // takes orders 1, 2 and 3. The list calls treat an empty string as a value to match, so
        // the two rules must not be mixed up.
        ListFilter filter;
        std::set<int> cancelled;
    } cases[] = {
        {{}, {1, 2, 3, 4}},
        {{std::string("E"), std::string(""), std::string(""), false}, {1, 2, 3}},
        {{std::nullopt, std::string("IBM"), std::nullopt, false}, {1, 3}},
        {{std::string("E"), std::string("IBM"), std::string("ACC2"), false}, {3}},
        {{std::string("F"), std::nullopt, std::nullopt, false}, {4}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, because the list would otherwise still hold the ids cancelled by
        // the case before.
        host.cacheHost.cancels.clear();
        EXPECT_EQ(maint.CancelOrdersByFilter(c.filter), 0);
        EXPECT_EQ(std::set<int>(host.cacheHost.cancels.begin(), host.cacheHost.cancels.end()), c.cancelled);
    }
    host.api = false;
    host.cacheHost.cancels.clear();
    // The empty filter would take every open order, so the empty cancel list afterwards shows that
    // the switch is checked before the first cancel.
    EXPECT_EQ(maint.CancelOrdersByFilter({}), -15);
    EXPECT_TRUE(host.cacheHost.cancels.empty());
}

// The application object over the same host. Its second argument is null, and none of the calls
// below needs it.
struct MaintApp : ::testing::Test {
    tvltest::TempWorkDir dir;
    MaintFakeHost host;
    CTVLApp app{host, nullptr};
};

// The names keep the order of their first appearance: the second ARCA and both stars drop out, and
// DUNE stays last.
TEST_F(MaintApp, DestinationsComeOnceEachWithoutTheStar) {
    host.dests = {"ARCA", "*", "NSDQ", "ARCA", "*", "DUNE"};
    std::vector<std::string> names;
    EXPECT_EQ(app.GetDestinations(names), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"ARCA", "NSDQ", "DUNE"}));
}

// The return value says just whether the call worked (0 or 1); the reason is in result. Starting
// result at 99 shows that a success writes it too.
TEST_F(MaintApp, MailIsCutTo250AndAFailedSendIsNoSuccess) {
    int result = 99;
    EXPECT_EQ(app.SendMail("ST2", std::string(300, 'x'), result), 0);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(host.mails.size(), 1u);
    EXPECT_EQ(host.mails[0].Text, std::string(250, 'x'));
    EXPECT_EQ(host.mails[0].StationList, std::vector<std::string>{"ST2"});
    EXPECT_EQ(host.mails[0].StationType, 'T');
    EXPECT_EQ(host.mails[0].OriginPid, "TRADER1");
    // 249 letters then "é": the cut leaves the whole character out rather than half of it.
    EXPECT_EQ(app.SendMail("ST2", std::string(249, 'x') + "\xc3\xa9" + "yyy", result), 0);
    EXPECT_EQ(host.mails.back().Text, std::string(249, 'x'));
    // One letter fewer and the character ends exactly at byte 250, so it stays and only "yyy" is
    // cut.
    EXPECT_EQ(app.SendMail("ST2", std::string(248, 'x') + "\xc3\xa9" + "yyy", result), 0);
    EXPECT_EQ(host.mails.back().Text, std::string(248, 'x') + "\xc3\xa9");
    // A text or station the mail line cannot carry is refused before anything is sent.
    const std::size_t sent = host.mails.size();
    // A line break or a tilde in the text, or a tilde in the station, gives -65. The mail count
    // stays as it was, so none of the three reached the host.
    for (const auto& [station, text] : {std::pair<std::string, std::string>{"ST2", "line\nbreak"},
                                        {"ST2", "a~b"}, {"S~T", "hi"}}) {
        EXPECT_EQ(app.SendMail(station, text, result), 1);
        EXPECT_EQ(result, -65);
    }
    EXPECT_EQ(host.mails.size(), sent);
    host.sendOk = false;
    EXPECT_EQ(app.SendMail("ST2", "hi", result), 1);
    EXPECT_EQ(result, -16);
    host.sendOk = true;
    // From here each fault is added to those before it, and the code changes each time: -2 for the
    // station, -1 for the connection, -15 for the switch. The automation switch is therefore
    // checked first, the connection second and the station type third.
    host.station = 'T';
    EXPECT_EQ(app.SendMail("ST2", "hi", result), 1);
    EXPECT_EQ(result, -2);
    host.connection = false;
    EXPECT_EQ(app.SendMail("ST2", "hi", result), 1);
    EXPECT_EQ(result, -1);
    host.api = false;
    EXPECT_EQ(app.SendMail("ST2", "hi", result), 1);
    EXPECT_EQ(result, -15);
}

// The zone is a setting of the whole process, so the test saves TZ, changes it for each case and
// restores it at the end. The checks are all EXPECT, which do not leave the function, so a
// mismatch does not skip the restore.
TEST_F(MaintApp, ServerTimeAddsTheOffsetInLocalTimeAcrossMidnight) {
    const char* old = std::getenv("TZ");
    // Copied at once, because a later setenv may change or free the text that getenv returned.
    // From then on old serves only to tell whether TZ was set at all.
    const std::string saved = old ? old : "";
    struct Case {
        const char* tz;
        std::int64_t offset;
        const char* text;
    } cases[] = {
        // 2026-12-28 23:59:30 UTC.
        {"UTC0", 60, "20261229000030"},
        {"UTC0", -86400, "20261227235930"},
        {"EST5", 60, "20261228190030"},
    };
    for (const Case& c : cases) {
        setenv("TZ", c.tz, 1);
        // setenv changes the environment alone; tzset makes the C library read the new zone before
        // the next conversion.
        tzset();
        // 23:59:30 plus an offset of 60 seconds is 00:00:30 on the 29th in UTC. With EST5 the same
        // moment is five hours earlier, 19:00:30 on the 28th.
        host.now = 1798502370;
        host.offset = c.offset;
        std::string text;
        app.GetServerTime(text);
        EXPECT_EQ(text, c.text) << c.tz;
    }
    host.now = 0;
    host.offset = 0;
    // Starts filled, to show that a time of 0 clears the text and is not written as a date in
    // 1970.
    std::string text = "x";
    app.GetServerTime(text);
    EXPECT_EQ(text, "");
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// A missing class and "*" both post the bare symbol, and a real class is joined to it. For station
// lists an empty account means all accounts.
TEST_F(MaintApp, LinkedSymbolsAndStationLists) {
    app.SetLinkedSymbol(3, "IBM", "");
    app.SetLinkedSymbol(4, "MSFT", "*");
    app.SetLinkedSymbol(5, "ESZ6", "F");
    EXPECT_EQ(host.linked, (std::vector<std::pair<int, std::string>>{{3, "IBM"}, {4, "MSFT"}, {5, "ESZ6.F"}}));
    // ACC1 has a blank entry and S1 twice; the answer drops both. Asking for all accounts merges
    // the lists in order, so S2, present in both, comes once and S3 follows.
    host.stationLists = {{"ACC1", {"S1", "S2", "", "S1"}}, {"ACC2", {"S2", "S3"}}};
    std::vector<std::string> ids;
    EXPECT_EQ(app.GetStationList("ACC1", ids), 0);
    EXPECT_EQ(ids, (std::vector<std::string>{"S1", "S2"}));
    EXPECT_EQ(app.GetStationList("", ids), 0);
    EXPECT_EQ(ids, (std::vector<std::string>{"S1", "S2", "S3"}));
    EXPECT_EQ(app.GetStationList("NONE", ids), 0);
    EXPECT_TRUE(ids.empty());
    host.api = false;
    // With automation off the call returns 1 and does not touch the list. An unknown account, by
    // contrast, returns 0 and empties it.
    ids = {"kept"};
    EXPECT_EQ(app.GetStationList("ACC1", ids), 1);
    EXPECT_EQ(ids, std::vector<std::string>{"kept"});
}

// Account object number 1 with neither an event handler nor a callback, for the tests that look
// just at requests and their results.
struct MaintAcct : ::testing::Test {
    tvltest::TempWorkDir dir;
    MaintFakeHost host;
    CTVLAcctMaint acct{1, host, nullptr, {}};
};

// Each case sets one flag under one mix of permissions. Status and max loss need AllowAcctMaint as
// well as their own bit in word 2 (0x200 and 0x4). Day buying power and net liquidity go by bit 22
// of word 1 (0x400000), and net liquidity passes without AllowAcctMaint.
TEST_F(MaintAcct, EachSetFlagNeedsItsOwnPermission) {
    host.AddAccount("ACC1", 5000);
    struct Case {
        const char* what;
        VariantBool structTVLAcctUpdate::*flag;
        bool allow;
        std::uint32_t w1, w2;
        int result;
    } cases[] = {
        {"status without AllowAcctMaint", &structTVLAcctUpdate::bSetStatusFlag, false, 0, 0x200, -4},
        {"status without bit 9", &structTVLAcctUpdate::bSetStatusFlag, true, 0, 0, -4},
        {"status", &structTVLAcctUpdate::bSetStatusFlag, true, 0, 0x200, 0},
        {"max loss without AllowAcctMaint", &structTVLAcctUpdate::bSetMaxLossFlag, false, 0, 0x4, 0},
        {"max loss without bit 2", &structTVLAcctUpdate::bSetMaxLossFlag, true, 0, 0x200, -4},
        {"day bp without bit 22", &structTVLAcctUpdate::bSetDayBpFlag, true, 0, 0xFFFF, -4},
        {"net liq", &structTVLAcctUpdate::bSetNetLiqFlag, false, 0x400000, 0, 0},
        {"maint excess", &structTVLAcctUpdate::bSetMaintExcessFlag, false, 0, 0, -4},
    };
    for (const Case& c : cases) {
        host.allowAcctMaint = c.allow;
        host.words[0] = c.w1;
        host.words[1] = c.w2;
        structTVLAcctUpdate r;
        r.bstrAcct = "ACC1";
        // The case names the flag through a member pointer, so exactly one flag of a new record is
        // set.
        r.*c.flag = 1;
        int result = 99;
        // A negative result comes with return value 1, and a result of 0 with 0.
        EXPECT_EQ(acct.SendAcctMaint(r, result), c.result < 0 ? 1 : 0) << c.what;
        EXPECT_EQ(result, c.result) << c.what;
    }
}

// The account stays unknown throughout while further faults are added. The answer moves from -3 to
// -2, -1 and -15, so the account is looked up last, after the station type, the connection and the
// switch.
TEST_F(MaintAcct, RefusalsComeInTheirOrder) {
    host.AddAccount("ACC1");
    structTVLAcctUpdate r;
    r.bstrAcct = "NOPE";
    int result = 0;
    acct.SendAcctMaint(r, result);
    EXPECT_EQ(result, -3);
    host.station = 'T';
    acct.SendAcctMaint(r, result);
    EXPECT_EQ(result, -2);
    host.connection = false;
    acct.SendAcctMaint(r, result);
    EXPECT_EQ(result, -1);
    host.api = false;
    acct.SendAcctMaint(r, result);
    EXPECT_EQ(result, -15);
    EXPECT_TRUE(host.maints.empty());
}

// The record holds 9000 and 1, but neither flag is set at first, so the first request carries the
// account's own 5000. Once the day buying power flag is set, 9000 goes out, and MaxLoss stays at
// the account's 700.
TEST_F(MaintAcct, ARequestWithoutFlagsSendsTheCurrentValuesAndAFlagChangesOnlyItsField) {
    host.AddAccount("ACC1", 5000).MaxLoss = 700;
    host.words[0] = 0x400000;
    structTVLAcctUpdate r;
    r.bstrAcct = "ACC1";
    r.fDayBp = 9000;
    r.fMaxLoss = 1;
    int result = 0;
    EXPECT_EQ(acct.SendAcctMaint(r, result), 0);
    r.bSetDayBpFlag = 1;
    EXPECT_EQ(acct.SendAcctMaint(r, result), 0);
    ASSERT_EQ(host.maints.size(), 2u);
    EXPECT_EQ(host.maints[0]->DayBuyPower, 5000);
    EXPECT_EQ(host.maints[0]->Action, 'C');
    EXPECT_EQ(host.maints[0]->MsgVersion, 502);
    EXPECT_EQ(host.maints[0]->OriginPid, "TRADER1");
    EXPECT_EQ(host.maints[1]->DayBuyPower, 9000);
    EXPECT_EQ(host.maints[1]->MaxLoss, 700);
}

// The star makes one request per account. ACC2 already has a risk item for EQ, which is reused
// with its type 'S' and limit 900; ACC1 has none and gets a new item of type 'E'. Both carry the
// adjustment of 25.
TEST_F(MaintAcct, AMarginAdjustmentForStarGoesToEveryAccountWithItsOwnRiskItem) {
    host.AddAccount("ACC1");
    host.AddAccount("ACC2");
    auto item = std::make_unique<CRiskItem>();
    item->Acct = "ACC2";
    item->Product = "EQ";
    item->Type = 'S';
    item->QtyLmt = 900;
    host.cache.m_mapRiskItems["ACC2"].push_back(std::move(item));
    structTVLMarginAdj m{"*", "EQ", 25, 1};
    int result = 99;
    EXPECT_EQ(acct.SendMarginAdj(m, result), 1) << "without bit 5 of word 2";
    EXPECT_EQ(result, -4);
    // Bit 5 of word 2, the one permission this request was missing.
    host.words[1] = 0x20;
    EXPECT_EQ(acct.SendMarginAdj(m, result), 0);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(host.maints.size(), 2u);
    for (const auto& sent : host.maints) {
        // Both bits of the mask have to be set; comparing with 0 would accept either one.
        EXPECT_EQ(sent->UpdateFields & 0x60, 0x60);
        ASSERT_EQ(sent->RiskList.GetCount(), 1);
        EXPECT_EQ(sent->RiskList.At(0)->MarginAdj, 25);
        EXPECT_EQ(sent->RiskList.At(0)->Acct, sent->Acct);
    }
    EXPECT_EQ(host.maints[0]->RiskList.At(0)->Type, 'E');
    EXPECT_EQ(host.maints[1]->RiskList.At(0)->Type, 'S');
    EXPECT_EQ(host.maints[1]->RiskList.At(0)->QtyLmt, 900);
    // Without its flag the adjustment is refused with -5. The flag is still 0 when the account
    // becomes unknown below, and the answer turns to -3, so the account is checked before the
    // flag.
    m.bSetMarginAdjFlag = 0;
    acct.SendMarginAdj(m, result);
    EXPECT_EQ(result, -5);
    m.bstrAcct = "NOPE";
    acct.SendMarginAdj(m, result);
    EXPECT_EQ(result, -3);
}

// A known account overwrites the whole record and also clears the set flags, so a record that has
// just been read asks for no change until its owner sets a flag again.
TEST_F(MaintAcct, AccountInfoOfAnUnknownAccountLeavesTheRecord) {
    host.AddAccount("ACC1", 5000);
    structTVLAcctUpdate r;
    r.bstrAcct = "KEEP";
    r.bSetDayBpFlag = 1;
    acct.GetAcctInfo("NOPE", r);
    EXPECT_EQ(r.bstrAcct, "KEEP");
    acct.GetAcctInfo("ACC1", r);
    EXPECT_EQ(r.bstrAcct, "ACC1");
    EXPECT_EQ(r.fDayBp, 5000);
    EXPECT_EQ(r.bSetDayBpFlag, 0);
    std::vector<std::string> accounts;
    acct.GetAccounts(accounts);
    EXPECT_EQ(accounts, std::vector<std::string>{"ACC1"});
}

// Writes each event as one short line such as "2 OnTVLAcctUpdate ACC1", so that order, object and
// form can be compared together. The handler's worker calls it, so every append is made under
// lock.
class AcctSink final : public IEventSink {
public:
    std::mutex lock;
    std::vector<std::string> fired;  // "<object> <event> <account or text>"
    bool FireRecord(ObjectId id, const char* event, const RecordPayload& p) override {
        std::lock_guard g(lock);
        // A payload of another kind, or an empty pointer, is written as "?" and is not
        // dereferenced.
        const auto* r = std::get_if<std::unique_ptr<structTVLAcctUpdate>>(&p);
        fired.push_back(std::to_string(id) + " " + event + " " + (r && *r ? (*r)->bstrAcct : "?"));
        return true;
    }
    bool FireText(ObjectId id, const char* event, const std::string& text) override {
        std::lock_guard g(lock);
        // The text is searched for the account and not parsed, so the exact layout of the XML does
        // not matter here.
        fired.push_back(std::to_string(id) + " " + event + " " + (text.find("ACC1") != std::string::npos ? "ACC1" : "?"));
        return true;
    }
    bool FireView(ObjectId, const char*, int, const CBaseMsg&) override { return false; }
    bool FireEmpty(ObjectId id, const char* event) override {
        std::lock_guard g(lock);
        fired.push_back(std::to_string(id) + " " + event);
        return true;
    }
};

// The expected lists have object 2 before object 1: the newest object is served first. With the
// automation switch off nothing is queued at all.
TEST(MaintAcctEvents, AnUpdateReachesEveryLiveObjectInTheFormOfTheSwitch) {
    struct Case {
        bool api, xml;
        std::vector<std::string> fired;
    } cases[] = {
        {true, false, {"2 OnTVLAcctUpdate ACC1", "1 OnTVLAcctUpdate ACC1"}},
        {true, true, {"2 OnTVLAcctUpdateXML ACC1", "1 OnTVLAcctUpdateXML ACC1"}},
        {false, false, {}},
    };
    for (const Case& c : cases) {
        // Declared before the handler that delivers into it, so it is still there when the handler
        // is destroyed.
        AcctSink sink;
        CAxEventHandler handler("account maintenance", AcctMaintDeliver(sink));
        MaintFakeHost host;
        CTVLAcctMaint a(1, host, &handler, {}), b(2, host, &handler, {});
        CAcctMaintRqstMsg update;
        update.Acct = "ACC1";
        update.DayBuyPower = 123;
        QueueAcctUpdate(handler, update, c.api, c.xml);
        // Must come before the comparison, which reads fired without the lock and expects both
        // events to be there.
        handler.Stop();
        EXPECT_EQ(sink.fired, c.fired);
    }
}

TEST(MaintAcctEvents, AnObjectGoneWhileItsEventsWaitHearsNone) {
    AcctSink sink;
    CAxEventHandler handler("account maintenance", AcctMaintDeliver(sink));
    MaintFakeHost host;
    // Held by pointer so that the test can end this object while its event is still queued.
    auto a = std::make_unique<CTVLAcctMaint>(1, host, &handler, std::function<void()>{});
    CTVLAcctMaint b(2, host, &handler, {});
    CAcctMaintRqstMsg update;
    update.Acct = "ACC1";
    {
        // The list lock is taken by removal as by queueing, so the purge sees every queued event.
        // The sink is held meanwhile: the worker waits in the newer object's delivery (queued
        // first), so object 1's event is still queued when the object goes.
        std::unique_lock hold(sink.lock);
        QueueAcctUpdate(handler, update, true, false);
        // Runs while this thread holds the sink's lock. Removal must not wait for the delivery in
        // progress, since that delivery is waiting for the same lock.
        a.reset();
    }
    handler.Stop();
    // rfind with position 0 looks only at the start of the line, so this finds events of object 1
    // and not a "1 " further along.
    for (const std::string& f : sink.fired)
        EXPECT_EQ(f.rfind("1 ", 0), std::string::npos) << f;
}

struct InfoSession final : IAxSession {
    bool IsApiEnabled() const override { return true; }
    bool CounterPartyVisible() const override { return false; }
    std::string ShortDate(const std::string& d) const override { return d; }
};

// Returns whatever lines holds at the moment, so the test can change the table between two reads
// of the model.
class InfoKeys final : public IAxKeyTable {
public:
    std::vector<AxKeyLine> lines;
    std::vector<AxKeyLine> Keys() const override { return lines; }
};

// Builds a whole server with one events object and two account objects, compares the figures of
// the info model with them, and finally shuts the server down.
TEST(MaintInfo, CountsAndKeysAsTheDialogShowsThem) {
    InfoSession session;
    AcctSink sink;
    // The throttle gets a clock that stands still at 0, so nothing in this test depends on real
    // time.
    CAxServer server(session, sink, CRequestThrottle::Host{[] { return std::int64_t{0}; }, [] { return false; }, {}});
    MaintFakeHost host;
    // Kept in a variable so that the object is still alive when the model counts it.
    auto events = server.NewEventsObject(5, {});
    CTVLAcctMaint a(6, host, &server.AcctMaint(), {}), b(7, host, &server.AcctMaint(), {});
    InfoKeys keys;
    // Each line is a key, its count and a flag. The flag puts IBM in the quote list as "IBM (2)";
    // the other two go to the second list.
    keys.lines = {{"IBM", 2, true}, {"MSFT", 1, false}, {"NSDQ", 1, false}};
    CAxInfoModel model(server, &keys);
    model.Refresh();
    EXPECT_EQ(model.Objects()[CAxInfoModel::kEvents], 1);
    EXPECT_EQ(model.Objects()[CAxInfoModel::kAcctMaint], 2);
    EXPECT_EQ(model.Objects()[CAxInfoModel::kBook], 0);
    EXPECT_EQ(model.QuoteKeys(), std::vector<std::string>{"IBM (2)"});
    EXPECT_EQ(model.OtherKeys(), (std::vector<std::string>{"MSFT (1)", "NSDQ (1)"}));
    // The queues alone are read again each second; the lists and counts wait for a refresh.
    keys.lines.clear();
    model.ReadQueues();
    // The table is empty by now, yet the one quote key is still shown, because ReadQueues leaves
    // the lists as the last Refresh made them.
    EXPECT_EQ(model.QuoteKeys().size(), 1u);
    // A null key table is allowed and simply gives two empty lists.
    CAxInfoModel none(server, nullptr);
    none.Refresh();
    EXPECT_TRUE(none.QuoteKeys().empty() && none.OtherKeys().empty());
    // The shutdown reaches every account-maintenance object, and their list is handed back.
    const std::vector<ObjectId> ended = server.Shutdown();
    // The ids are searched for and not compared by position, so the test does not fix the order in
    // which objects end.
    EXPECT_NE(std::find(ended.begin(), ended.end(), 6u), ended.end());
    EXPECT_NE(std::find(ended.begin(), ended.end(), 7u), ended.end());
    std::lock_guard g(sink.lock);
    EXPECT_NE(std::find(sink.fired.begin(), sink.fired.end(), "6 OnTVLShutdown"), sink.fired.end());
    EXPECT_NE(std::find(sink.fired.begin(), sink.fired.end(), "7 OnTVLShutdown"), sink.fired.end());
}

} // namespace
