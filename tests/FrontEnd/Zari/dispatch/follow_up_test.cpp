// The rest of the account list's follow-up over the scripted host: the order of its requests, the
// station lists' roles, the futures lists and the wait of the positions, the menu permissions
// applied once, and the replies that fill the cache's reference tables.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Comm.h"
#include "msg/account/InterestRate.h"
#include "msg/account/MarginTier.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "msg/station/StationListMsgs.h"
#include "tests/FrontEnd/Zari/dispatch/CacheDispatchHost.h"

using namespace dispatchtest;
using Calls = std::vector<std::string>;

namespace {

// The quote servers and the futures wait scripted; every station list request kept.
class FollowUpHost : public CacheHost {
public:
    // What FuturesListsWanted answers. With false the handler asks no quote server and ends the
    // futures wait at once.
    bool futuresWanted = true;
    // What SendToQuoteServer returns. False plays a request that no quote server took, so no
    // futures list is on its way and the wait ends without a timer.
    bool quoteServes = true;
    // One text per station list request, the account and then the Trader, Manager, SuperManager
    // and FullRecord flags as digits: "A1:1100" asks for account A1 as trader and manager.
    std::vector<std::string> stationRqsts;
    FollowUpHost() {
        // The hook captures this, so it writes to the host it was built in. A copied host would
        // carry a hook that still fills the first one's list; the tests therefore build each host
        // in place.
        onSendToServer = [this](CBaseMsg& m) {
            if (auto* r = dynamic_cast<CStationListRqstMsg*>(&m))
                stationRqsts.push_back(Format("%s:%d%d%d%d", r->Acct.c_str(), r->Trader, r->Manager, r->SuperManager,
                                              r->FullRecord));
        };
    }
    bool SendToQuoteServer(const std::string& object, CBaseMsg& m) override {
        // Recorded before the scripted answer is given, so a request that is turned down still
        // shows in the calls.
        Call(Format("Quote(%d,%s,%d)", m.MsgType, object.c_str(), m.SourceThreadId));
        return quoteServes;
    }
    bool FuturesListsWanted() const override { return futuresWanted; }
    void EndFuturesWait() override {
        // Recorded first, then the interface's own version runs, so the host's state changes as it
        // would without this override.
        Call("EndFuturesWait");
        IDispatchHost::EndFuturesWait();
    }
    void ApplyMenuPermissions() override { Call("ApplyMenuPermissions"); }
    void BroadcastInterestRates() override { Call("BroadcastInterestRates"); }
    void RouteMsg(CBaseMsg& m) override { Call(Format("Route(%d)", m.MsgType)); }
    // The calls after the order server's requests (the windows' broadcasts have their own test).
    Calls Rest() const {
        // rfind(text, 0) == 0 is a prefix test: "SendToServer(94)" goes, whatever its number. The
        // "Broadcast" prefix hides BroadcastInterestRates as well, which is why the interest rate
        // test compares the raw calls.
        Calls out;
        for (const std::string& c : calls)
            if (c != "SetSourceInfo" && c.rfind("SendToServer(", 0) != 0 && c.rfind("Broadcast", 0) != 0)
                out.push_back(c);
        return out;
    }
};

class DispatchFollowUp : public ::testing::Test {
protected:
    FollowUpHost host;
    // Must stay below host: members are built in the order of declaration, and the handler is
    // built from the host.
    tvl::dispatch::CMsgHandler handler{host};

    // A complete one-page account list: the follow-up runs at once.
    void Login(std::vector<std::string> accts = {"A1", "F1"}) {
        CAcctRplyMsg r;
        // The count is one more than the accounts in the list, 3 for the default two. The tests
        // rely on the handler taking this as a complete list, since the follow-up starts only
        // then.
        r.RecordCnt = static_cast<int>(accts.size()) + 1;
        for (const auto& a : accts) {
            auto* item = new CAcctItem;
            item->Acct = a;
            r.AcctList.Add(item);
        }
        auto received = Received(r);
        handler.ProcessCs(*received, host.Cs());
    }
    template <class T>
    void FromServer(T& msg) {
        auto received = Received(msg);
        handler.ProcessCs(*received, host.Cs());
    }
    template <class T>
    void FromQuotes(T& msg) {
        auto received = Received(msg);
        handler.ProcessQcs(*received, host.Qcs());
    }
    // Roots and contracts are given separately, so a test can list roots that differ from what the
    // contract names suggest. Only the contracts become symbol items.
    static std::unique_ptr<CFuturesSymListRplyMsg> FuturesList(std::vector<std::string> roots,
                                                               std::vector<std::string> contracts) {
        auto r = std::make_unique<CFuturesSymListRplyMsg>();
        r->SymList = std::move(roots);
        for (const auto& c : contracts) {
            auto* item = new CSymItem;
            item->Sym = c;
            item->Category = "CME";
            // The contract's name goes into the company name, so a test can tell from a root's
            // item which contract it came from.
            item->CompanyName = "Index " + c;
            item->TickInc = 0.25;
            item->Decimals = 2;
            r->AddSymItem(item);
        }
        return r;
    }
};

} // namespace

TEST_F(DispatchFollowUp, AsksForEveryListInOrderThenWaitsForTheFuturesListsAndAppliesThePermissions) {
    // Bit 0x8 adds the second quote request below. Without it only the -CMEFQUOTE- list is asked
    // for.
    host.station.RegionFlags = 0x8;  // the Brazilian futures list too
    host.cache.m_mapMarginTiers.Set("OLD", {});
    host.cache.m_mapFutureRoots.Set("ESZ5", "25");
    Login();
    // Types in the order sent. 30 comes twice because the station list is asked for once per
    // account, here A1 and F1.
    EXPECT_EQ(ServerTypes(host.calls), (std::vector<int>{94, 140, 172, 148, 132, 30, 30}));
    // The timer starts after the last quote request and not once per list. The permissions and
    // AccountsLoaded follow at once: they do not wait for the futures replies.
    EXPECT_EQ(host.Rest(), (Calls{"Quote(138,-CMEFQUOTE-,0)", "Quote(138,-BMFBFL1.BR-,0)", "StartTimer(12,4000)",
                                  "ApplyMenuPermissions", "AccountsLoaded"}));
    // The earlier session's tiers and contracts are gone before the new ones come.
    EXPECT_TRUE(host.cache.m_mapMarginTiers.empty());
    EXPECT_TRUE(host.cache.m_mapFutureRoots.empty());
    EXPECT_EQ(host.FuturesReplies(), 0);
}

TEST_F(DispatchFollowUp, StationListsAskForTheRolesOfTheStationType) {
    const struct {
        char type;
        const char* flags;
    } cases[] = {{'M', "1100"}, {'S', "1110"}, {'T', "1000"}, {'X', "0000"}};
    for (const auto& c : cases) {
        host.stationType = c.type;
        // Host and handler are shared by the four cases, so the requests of the case before must
        // go first.
        host.stationRqsts.clear();
        Login({"A1", "A2"});
        EXPECT_EQ(host.stationRqsts, (std::vector<std::string>{std::string("A1:") + c.flags, std::string("A2:") + c.flags}))
            << c.type;
    }
}

TEST_F(DispatchFollowUp, ThePositionsWaitOnlyWhenAFuturesListIsOnItsWay) {
    // Here rest is the full expected sequence after filtering. Either EndFuturesWait or StartTimer
    // appears, not both: the wait is left open only if a request was wanted and also taken.
    const struct {
        bool wanted, serves;
        Calls rest;
    } cases[] = {
        {false, true, {"EndFuturesWait", "ApplyMenuPermissions", "AccountsLoaded"}},
        {true, false, {"Quote(138,-CMEFQUOTE-,0)", "EndFuturesWait", "ApplyMenuPermissions", "AccountsLoaded"}},
        {true, true, {"Quote(138,-CMEFQUOTE-,0)", "StartTimer(12,4000)", "ApplyMenuPermissions", "AccountsLoaded"}},
    };
    for (const auto& c : cases) {
        // Each case needs its own host and handler, because the permissions are applied at a
        // handler's first login only and each row expects them.
        FollowUpHost h;
        h.futuresWanted = c.wanted;
        h.quoteServes = c.serves;
        tvl::dispatch::CMsgHandler fresh{h};
        CAcctRplyMsg r;
        // No account is added, so this also shows that the follow-up runs for an empty account
        // list.
        r.RecordCnt = 5;
        auto received = Received(r);
        fresh.ProcessCs(*received, h.Cs());
        EXPECT_EQ(h.Rest(), c.rest) << c.wanted << c.serves;
    }
}

TEST_F(DispatchFollowUp, TheLastExpectedFuturesListEndsTheWaitOnceAndFillsTheTables) {
    // Makes two lists expected, so the first reply below must leave the wait open.
    host.station.RegionFlags = 0x8;
    Login();
    host.calls.clear();
    auto first = FuturesList({"ES", "NQ"}, {"ESZ6", "ESH7", "NQZ6"});
    FromQuotes(*first);
    EXPECT_TRUE(host.calls.empty()) << "one of two lists ends no wait";
    auto second = FuturesList({"DOL"}, {"DOLF27"});
    FromQuotes(*second);
    EXPECT_EQ(host.calls, Calls{"EndFuturesWait"});
    // A list after the wait ended (late, or a second answer) asks for nothing again.
    host.calls.clear();
    // The same reply twice more. It writes keys that are already there, so the sizes checked below
    // stay at 4 contracts and 3 roots.
    FromQuotes(*second);
    FromQuotes(*second);
    EXPECT_TRUE(host.calls.empty());

    // Every contract with its year, every root with its product's item.
    ASSERT_NE(host.cache.m_mapFutureRoots.Find("ESH7"), nullptr);
    // One year digit has to be completed from the current date, so the full value depends on when
    // the test runs. Only the length and the last digit are fixed; DOLF27 carries both digits and
    // can be compared whole.
    const std::string year = *host.cache.m_mapFutureRoots.Find("ESH7");  // the coming year ending in 7
    EXPECT_EQ(year.size(), 2u);
    EXPECT_EQ(year.back(), '7');
    EXPECT_EQ(*host.cache.m_mapFutureRoots.Find("DOLF27"), "27");
    EXPECT_EQ(host.cache.m_mapFutureRoots.size(), 4u);
    ASSERT_NE(host.cache.m_mapFutureSymItems.Find("NQ"), nullptr);
    // NQ has a single contract in the lists, so its item is certain. ES has two, and the next
    // check uses the tick size that both share.
    EXPECT_EQ((*host.cache.m_mapFutureSymItems.Find("NQ"))->CompanyName, "Index NQZ6");
    EXPECT_EQ((*host.cache.m_mapFutureSymItems.Find("ES"))->TickInc, 0.25);
    EXPECT_EQ(host.cache.m_mapFutureSymItems.size(), 3u);
}

TEST_F(DispatchFollowUp, FuturesRootsComeFromTheListedRootsOrTheContractsForm) {
    // Expected root for a contract and the listed roots. "ESZ16" loses its year 16 and its month
    // code Z and leaves "ES"; "FESXZ15.EX" loses "Z15" from the middle and keeps ".EX". "IBM"
    // gives an empty text although the listed "IB" begins it: a listed root counts only with a
    // month and year behind it.
    const struct {
        const char* contract;
        std::vector<std::string> roots;
        const char* root;
    } cases[] = {
        {"NQH7", {"N", "NQ"}, "NQ"},       // the longest listed root
        {"ESZ16", {}, "ES"},               // two year digits
        {"FESXZ15.EX", {}, "FESX.EX"},     // the market suffix stays
        {"IBM", {"IB"}, ""},               // no month code and year
        {"Z6", {}, ""},                    // no root before the month
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBaseCache::FuturesRootOf(c.contract, c.roots), c.root) << c.contract;
}

TEST_F(DispatchFollowUp, TheMenuPermissionsAreAppliedOnlyAtTheFirstLogin) {
    Login();
    // Same handler again, and the calls are not cleared in between, so the count below covers both
    // logins.
    Login();
    int applied = 0;
    for (const auto& c : host.calls)
        applied += c == "ApplyMenuPermissions";
    EXPECT_EQ(applied, 1);
}

TEST_F(DispatchFollowUp, WithoutTheOrderServerNothingIsAskedAndTheTiersStay) {
    host.orderReady = false;
    host.cache.m_mapMarginTiers.Set("OLD", {});
    Login();
    EXPECT_TRUE(ServerTypes(host.calls).empty());
    // Contrast with the first test, where the old tiers are gone after login. With no request sent
    // no new tiers would come, so the table keeps what it has.
    EXPECT_NE(host.cache.m_mapMarginTiers.Find("OLD"), nullptr);
}

TEST_F(DispatchFollowUp, MarginTiersJoinTheirAccountsBySide) {
    CMarginTierRplyMsg r;
    // Traced by side: the two 'B' tiers of A1 land in m_mapMarginTiers, its 'S' tier and the 'T'
    // tier of A2 in m_mapMarginTiers2. Two equal 'B' items are both kept.
    for (auto [acct, side] : {std::pair{"A1", 'B'}, {"A1", 'S'}, {"A1", 'B'}, {"A2", 'T'}}) {
        auto* t = new CMarginTierItem;
        t->Acct = acct;
        t->Side = side;
        r.MarginTierList.Add(t);
    }
    FromServer(r);
    ASSERT_NE(host.cache.m_mapMarginTiers.Find("A1"), nullptr);
    EXPECT_EQ(host.cache.m_mapMarginTiers.Find("A1")->size(), 2u);
    EXPECT_EQ(host.cache.m_mapMarginTiers2.Find("A1")->size(), 1u);
    EXPECT_EQ(host.cache.m_mapMarginTiers2.Find("A2")->size(), 1u);
    // An account without a tier on this side has no entry at all, not an empty list.
    EXPECT_EQ(host.cache.m_mapMarginTiers.Find("A2"), nullptr);
}

TEST_F(DispatchFollowUp, InterestRatesReplaceTheServersTableAndTheWindowsHear) {
    // A date the reply does not carry. The size of 2 below proves that it was removed and not
    // merged with the new rates.
    host.cache.m_mapServerIntRates.Set("19990101", 9.0);
    CInterestRateRplyMsg r;
    for (auto [date, rate] : {std::pair{"20270101", 4.25}, {"20270401", 4.5}}) {
        auto* i = new CInterestRateItem;
        i->Date = date;
        i->Rate = rate;
        r.InterestRateList.Add(i);
    }
    FromServer(r);
    EXPECT_EQ(host.cache.m_mapServerIntRates.size(), 2u);
    ASSERT_NE(host.cache.m_mapIntRates.Find("20270401"), nullptr);  // the rates in use follow
    EXPECT_EQ(*host.cache.m_mapIntRates.Find("20270401"), 4.5);
    // Once for the reply, not once per rate: two rates came in.
    EXPECT_EQ(host.cacheHost.optionRatesApplied, 1);  // every option priced again with them
    EXPECT_EQ(host.calls, Calls{"BroadcastInterestRates"});
}

TEST_F(DispatchFollowUp, CommissionsOfTheTradersStationReplaceTheTable) {
    auto reply = [](const char* station, std::vector<std::pair<const char*, double>> items) {
        auto r = std::make_unique<CCommListRplyMsg>();
        r->Station = station;
        for (auto [name, rate] : items) {
            auto* c = new CCommItem;
            c->CommName = name;
            c->Rate = rate;
            r->CommList.Add(c);
        }
        return r;
    };
    // The station has to match the host's own, "tr1". "STD" is listed twice, so three items make
    // two entries.
    auto ours = reply("tr1", {{"STD", 0.005}, {"FUT", 2.5}, {"STD", 0.004}});
    FromServer(*ours);
    ASSERT_EQ(host.cache.m_mapCommItems.size(), 2u);
    EXPECT_EQ((*host.cache.m_mapCommItems.Find("STD"))->Rate, 0.004);  // the later one wins
    auto theirs = reply("other", {{"X", 1.0}});
    FromServer(*theirs);
    // The other station's reply neither adds its item nor empties the table filled before.
    EXPECT_EQ(host.cache.m_mapCommItems.size(), 2u);
    EXPECT_EQ(host.cache.m_mapCommItems.Find("X"), nullptr);
}

TEST_F(DispatchFollowUp, AnAccountsFirstStationListIsKeptAndAWindowsOwnIsRouted) {
    auto reply = [](std::vector<const char*> stations, int dest) {
        auto r = std::make_unique<CStationListRplyMsg>();
        r->Acct = "A1";
        // The destination thread decides the path: 0 goes to the cache's table, anything else (77
        // below) is passed to RouteMsg.
        r->DestThreadId = dest;
        for (const char* s : stations) {
            auto* i = new CStationItem;
            i->Station = s;
            r->AddStationItem(i);
        }
        return r;
    };
    auto first = reply({"tr1", "", "tr2"}, 0);
    FromServer(*first);
    auto later = reply({"tr9"}, 0);
    FromServer(*later);
    ASSERT_NE(host.cache.m_mapAcctStations.Find("A1"), nullptr);
    // The empty name is skipped, and "tr9" is absent because the second reply for A1 does not
    // replace the first.
    EXPECT_EQ(*host.cache.m_mapAcctStations.Find("A1"), (std::vector<std::string>{"tr1", "tr2"}));
    auto windows = reply({"tr5"}, 77);
    FromServer(*windows);
    // The single call also proves that the two replies with destination 0 were not routed.
    EXPECT_EQ(host.calls, Calls{"Route(31)"});
}
