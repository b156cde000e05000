// The leveraged-fund list, the market alerts and status lists, and the book snapshot update as
// received frames through the dispatcher into a real cache, and what automation hears of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "FrontEnd/Zari/records/Alert.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/dispatch/BookSnapshot.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/book/BookRplyMsg.h"
#include "msg/marketdata/book/BookUpdateMsg.h"
#include "msg/marketdata/symbol/SymMsgs.h"
#include "tests/FrontEnd/Zari/dispatch/CacheDispatchHost.h"

using namespace dispatchtest;
using Calls = std::vector<std::string>;

namespace {

class AlertHost : public CacheHost {
public:
    std::set<std::string> watchedBooks;
    void QueueMarketEvent(MarketEvent kind, CBaseMsg& m) override {
        std::string what = m.Object;
        if (auto* u = dynamic_cast<CBookUpdateMsg*>(&m))
            what = Format("%c %d@%.2f %s", u->Side, u->Size, u->Price, u->Object.c_str());
        Call(Format("Event(%d,%s)", static_cast<int>(kind), what.c_str()));
    }
    void BroadcastMdxUpdate(const std::string& object) override { Call("MdxUpdate(" + object + ")"); }
    // As the program's host does: the alert goes on to the cache's scanner alerts.
    void CheckScannerAlerts(CBaseMsg& m) override {
        if (auto* a = dynamic_cast<CAlert2Msg*>(&m))
            cache.CheckScannerAlerts(*a);
    }
    bool AutomationWatchesBook(const std::string& sym, const std::string& market) const override {
        return watchedBooks.count(sym + "/" + market) != 0;
    }
};

class DispatchMarketAlerts : public ::testing::Test {
protected:
    AlertHost host;
    tvl::dispatch::CMsgHandler handler{host};

    template <class M>
    void FromCs(M& m) {
        auto received = Received(m);
        handler.ProcessCs(*received, host.Cs());
    }
    template <class M>
    void FromQcs(M& m) {
        auto received = Received(m);
        handler.ProcessQcs(*received, host.Qcs());
    }
    static void FundList(CSymInfoRplyMsg& m, std::initializer_list<std::pair<const char*, double>> funds) {
        m.MsgType = static_cast<int>(MsgTypes::LeveragedEtfMsg);
        for (const auto& [sym, multi] : funds) {
            auto* i = new CSymItem;
            i->Sym = sym;
            i->MarginMulti = multi;
            i->MarginPct = multi > 0 ? 0 : 90;
            m.AddSymItem(i);
        }
    }
    static CBookItem* Row(char side, int size, double price) {
        auto* r = new CBookItem;
        r->Side = side;
        r->Size = size;
        r->Price = price;
        return r;
    }
};

} // namespace

TEST_F(DispatchMarketAlerts, EachLeveragedFundListReplacesTheCachesFunds) {
    CSymInfoRplyMsg first, second;
    FundList(first, {{"TQQQ", 3.0}, {"SQQQ", 3.0}});
    FromCs(first);
    ASSERT_NE(host.cache.FindLevEtf("TQQQ"), nullptr);
    EXPECT_DOUBLE_EQ(host.cache.FindLevEtf("TQQQ")->MarginMulti, 3.0);
    EXPECT_NE(host.cache.FindLevEtf("SQQQ"), nullptr);

    FundList(second, {{"UPRO", 0.0}, {"TQQQ", 2.0}});
    FromCs(second);
    EXPECT_EQ(host.cache.m_mapLevEtfItems.size(), 2u);
    EXPECT_EQ(host.cache.FindLevEtf("SQQQ"), nullptr);
    EXPECT_DOUBLE_EQ(host.cache.FindLevEtf("TQQQ")->MarginMulti, 2.0);
    EXPECT_EQ(host.cache.FindLevEtf("UPRO")->MarginPct, 90);
    // The list is the cache's alone: no window hears of it.
    for (const std::string& c : host.calls)
        EXPECT_EQ(c.rfind("Distribute", 0), std::string::npos) << c;
}

TEST_F(DispatchMarketAlerts, AlertsAreRecordedWhateverTheFilterAndOnlyFilteredOnesReachAutomation) {
    host.cache.SetEventTypeFilter("2");  // automation wants intraday imbalances only
    struct Case {
        MsgTypes type;
        const char* source;
        std::uint32_t flags;
        bool heard;
    };
    const Case cases[] = {{MsgTypes::Alert2Msg, "N", 0x02, false},
                          {MsgTypes::NasdaqAlertMsg, "Q", 0x4000, true},
                          {MsgTypes::ArcaAlertMsg, "P", 0x04, false}};
    for (const Case& c : cases) {
        host.calls.clear();
        CAlert2Msg a;
        a.MsgType = static_cast<int>(c.type);
        a.Object = "-ALERT-";
        a.Sym = "IBM";
        a.Source = c.source;
        a.AlertTypes[0] = c.flags;
        a.Value12 = 100;
        a.Value13 = 200;
        FromQcs(a);
        EXPECT_NE(host.cache.FindMdxInfo(std::string("IBM_") + c.source), nullptr) << c.source;
        const bool heard = std::find(host.calls.begin(), host.calls.end(), "Event(3,-ALERT-)") != host.calls.end();
        EXPECT_EQ(heard, c.heard) << c.source;
        EXPECT_EQ(host.calls.back(), Format("Distribute(%d,-)", a.MsgType)) << c.source;
    }
    EXPECT_EQ(host.cache.FindMdxInfo("IBM_N")->MktImbalance(), -200);
    EXPECT_EQ(host.cache.FindMdxInfo("IBM_Q")->IntradayMktImbalance(), 100);
    EXPECT_EQ(host.cache.FindMdxInfo("IBM_P")->HaltState(), 1);
}

TEST_F(DispatchMarketAlerts, AStatusListFillsTheRecordsAndTellsTheWindows) {
    CMdxListRply2Msg reply;
    reply.MsgType = static_cast<int>(MsgTypes::TmxMdxListRplyMsg);
    reply.Object = "-ALERT-";
    reply.Source = "TO";
    for (const char* sym : {"RY", "TD"}) {
        auto* i = new CMdx2Item;
        i->Sym = sym;
        i->AlertTypes = 0x01;
        i->Value12 = 700;
        i->Value9 = 2;
        reply.AddMdxItem(i);
    }
    FromQcs(reply);
    ASSERT_NE(host.cache.FindMdxInfo("TD_TO"), nullptr);
    EXPECT_EQ(host.cache.FindMdxInfo("RY_TO")->MktImbalance(), 700);
    EXPECT_EQ(host.cache.FindMdxInfo("TD_TO")->ShortRestriction(), 2);
    EXPECT_EQ(host.calls.back(), "MdxUpdate(-ALERT-)");
}

TEST_F(DispatchMarketAlerts, ABookSnapshotSplitsIntoItsBestBidAndAskForAWatchedBook) {
    struct Case {
        std::vector<std::tuple<char, int, double>> rows;
        int filled;
        double bid, ask;
    };
    const Case cases[] = {
        {{{'S', 300, 10.02}, {'B', 100, 10.00}, {'B', 500, 9.99}, {'S', 200, 10.03}}, 3, 10.00, 10.02},
        {{{'B', 100, 10.00}, {'B', 200, 9.98}}, 1, 10.00, 0.0},
        {{{'A', 400, 10.05}}, 2, 0.0, 10.05},  // any side but 'B' is the ask side
        {{}, 0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        CBookRplyMsg snap;
        snap.Sym = "IBM";
        snap.Origin = "ARCA";
        for (const auto& [side, size, price] : c.rows)
            snap.AddBookItem(Row(side, size, price));
        CBookUpdateMsg bid, ask;
        EXPECT_EQ(tvl::dispatch::SplitBookSnapshot(snap, bid, ask), c.filled);
        if (c.filled & tvl::dispatch::kSnapshotBid) {
            EXPECT_DOUBLE_EQ(bid.Price, c.bid);
            EXPECT_EQ(bid.Side, 'B');
            EXPECT_EQ(bid.Sym, "IBM");
            EXPECT_EQ(bid.MarketMakerId, "ARCA");  // rows without a participant are the book's own
        }
        if (c.filled & tvl::dispatch::kSnapshotAsk) {
            EXPECT_DOUBLE_EQ(ask.Price, c.ask);
            EXPECT_EQ(ask.Side, 'S');
        }
    }

    // Through the dispatcher: an unwatched book is only distributed; a watched one is heard as two
    // updates first; one the station is not entitled to reaches nobody.
    CBookRplyMsg snap;
    snap.MsgType = static_cast<int>(MsgTypes::BookSnapUpdateMsg);
    snap.Sym = "IBM";
    snap.Origin = "ARCA";
    snap.Object = "IBM@ARCA";
    snap.AddBookItem(Row('B', 100, 10.00));
    snap.AddBookItem(Row('S', 300, 10.02));
    FromQcs(snap);
    EXPECT_EQ(host.calls, (Calls{"Distribute(184,-)"}));
    host.calls.clear();
    host.watchedBooks.insert("IBM/ARCA");
    FromQcs(snap);
    EXPECT_EQ(host.calls, (Calls{"Event(1,B 100@10.00 IBM@ARCA-0)", "Event(1,S 300@10.02 IBM@ARCA-0)",
                                 "Distribute(184,-)"}));
    host.calls.clear();
    snap.QuoteEntitlement0 = 5;  // not among the station's entitlements
    FromQcs(snap);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(DispatchMarketAlerts, AScannerAlertFiresOnceOnAMarketAlertOfItsList) {
    auto a = std::make_shared<CAlert>();
    a->AlertId = 4;
    a->Active = true;
    a->ScannerAlert = true;
    a->TriggerOnce = true;
    a->Symbol = "HIGHS";
    a->Message = "new high";
    a->Operator1 = 4;  // the list's event: a high
    a->Value1 = 0;
    host.cache.AlertCommand('A', a, false);
    // Another market's alert type is recorded but tests no scanner alert.
    for (MsgTypes type : {MsgTypes::NasdaqAlertMsg, MsgTypes::Alert2Msg, MsgTypes::Alert2Msg}) {
        CAlert2Msg m;
        m.MsgType = static_cast<int>(type);
        m.Object = "-ALERT-";
        m.Sym = "HIGHS@NYSE";
        m.Text3 = "XYZ";
        m.PriceFlags = 0x1;  // the presence byte of a high
        m.Price8 = 12.5;
        FromQcs(m);
    }
    ASSERT_EQ(host.cache.m_lstTriggers.size(), 1u);
    EXPECT_NE(host.cache.m_lstTriggers[0].find(",XYZ, new high"), std::string::npos) << host.cache.m_lstTriggers[0];
    EXPECT_FALSE(a->Active);
}
