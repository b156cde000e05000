// The reference lists after a login: the requests that follow the account list; the destination
// reply that rebuilds the cache's records from the saved settings, the server's items and "*"
// defaults; and the risk-limit reply that fills the accounts' lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Risk.h"
#include "msg/dest/PropDestMsgs.h"
#include "tests/FrontEnd/Zari/dispatch/CacheDispatchHost.h"

using namespace dispatchtest;
using Calls = std::vector<std::string>;

namespace {

// The settings store's part scripted: the saved file brings the records in `saved`.
class DestHost : public CacheHost {
public:
    std::vector<CPropDestItemEx> saved;
    bool LoadDestInfo(const CPropDestListRplyMsg& reply) override {
        Call(Format("LoadDestInfo(%d)", reply.PropDestList.GetCount()));
        for (const CPropDestItemEx& s : saved)
            cache.m_lstPropDests.push_back(std::make_unique<CPropDestItemEx>(s));
        return true;
    }
    void InsertDestination(std::unique_ptr<CPropDestItemEx> item, bool sorted) override {
        Call(Format("Insert(%s,%c,%s)", item->Dest.c_str(), item->Instrument, sorted ? "sorted" : "end"));
        IDispatchHost::InsertDestination(std::move(item), sorted);
    }
    void RebuildDestinationTables() override { Call("RebuildDestinationTables"); }
    void BroadcastPropDestList() override { Call("BroadcastPropDestList"); }
};

std::unique_ptr<CPropDestItem> Item(const char* dest, char instrument, const char* description = "") {
    auto i = std::make_unique<CPropDestItem>();
    i->Dest = dest;
    i->Instrument = instrument;
    i->Description = description;
    return i;
}

class DispatchDestinations : public ::testing::Test {
protected:
    DestHost host;
    tvl::dispatch::CMsgHandler handler{host};

    void Reply(CPropDestListRplyMsg& r) {
        auto received = Received(r);
        handler.ProcessCs(*received, host.Cs());
    }
    const CPropDestItemEx* Find(const std::string& dest, char instrument) const {
        for (const auto& d : host.cache.m_lstPropDests)
            if (d->Dest == dest && d->Instrument == instrument)
                return d.get();
        return nullptr;
    }
};

} // namespace

TEST_F(DispatchDestinations, TheAccountListsFollowUpAsksForTheTradersDestinationsAndRiskLimits) {
    // Limits of an earlier session go before the new list comes.
    host.cache.m_mapRiskItems.Set("OLD", {});
    CAcctRplyMsg r;
    r.RecordCnt = 2;
    auto* a = new CAcctItem;
    a->Acct = "A1";
    r.AcctList.Add(a);
    std::vector<std::string> stations;
    host.onSendToServer = [&](CBaseMsg& m) {
        if (auto* d = dynamic_cast<CPropDestListRqstMsg*>(&m))
            stations.push_back(Format("%s/%d", d->Station.c_str(), d->SourceThreadId));
        if (auto* r = dynamic_cast<CRiskListRqstMsg*>(&m))
            stations.push_back(Format("%s/%d", r->Station.c_str(), r->SourceThreadId));
    };
    auto received = Received(r);
    handler.ProcessCs(*received, host.Cs());
    // Stamped as the order connection's own request, after the day's lists and before the rest.
    const auto first = std::find(host.calls.begin(), host.calls.end(), "SetSourceInfo");
    ASSERT_GE(host.calls.end() - first, 4);
    EXPECT_EQ(Calls(first, first + 4),
              (Calls{"SetSourceInfo", "SendToServer(94)", "SetSourceInfo", "SendToServer(140)"}));
    // Both replies come to the dispatcher, not to a window.
    EXPECT_EQ(stations, (std::vector<std::string>{"tr1/0", "tr1/0"}));
    EXPECT_EQ(host.cache.m_mapRiskItems.Find("OLD"), nullptr);
    EXPECT_EQ(host.cacheHost.sentToServer.size(), 9u);
}

TEST_F(DispatchDestinations, TheReplyMergesSavedSettingsAddsNewItemsAndDefaultsThenTellsTheWindows) {
    // The file kept the trader's account for CEDAR and the equity "*" record.
    CPropDestItemEx cedar;
    cedar.Dest = "CEDAR";
    cedar.Instrument = 'E';
    cedar.DefAcct = "ACC9";
    cedar.Description = "old text";
    CPropDestItemEx anyE;
    anyE.Dest = anyE.RealDest = "*";
    anyE.Instrument = 'E';
    anyE.DefTif = "IOC";
    host.saved = {cedar, anyE};
    // A list from before is dropped.
    host.cache.m_lstPropDests.push_back(std::make_unique<CPropDestItemEx>());
    host.cache.m_lstPropDests.back()->Dest = "STALE";

    CPropDestListRplyMsg r;
    r.Station = "tr1";
    r.PropDestList.Add(Item("CEDAR", 'E', "Cedar book"));
    r.PropDestList.Add(Item("BLUE", 'E'));
    r.PropDestList.Add(Item("CEDAR", 'O'));
    Reply(r);

    EXPECT_EQ(host.calls, (Calls{"LoadDestInfo(3)", "Insert(BLUE,E,sorted)", "Insert(CEDAR,O,sorted)",
                                 "Insert(*,F,sorted)", "Insert(*,O,sorted)", "Insert(*,X,sorted)",
                                 "RebuildDestinationTables", "BroadcastPropDestList"}));
    EXPECT_EQ(Find("STALE", 0), nullptr);
    // The saved record takes the server's values and keeps the trader's own.
    const CPropDestItemEx* c = Find("CEDAR", 'E');
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Description, "Cedar book");
    EXPECT_EQ(c->DefAcct, "ACC9");
    // The saved "*" record stays as it was; the added ones name no account or time in force.
    EXPECT_EQ(Find("*", 'E')->DefTif, "IOC");
    for (char cls : {'F', 'O', 'X'}) {
        const CPropDestItemEx* any = Find("*", cls);
        ASSERT_NE(any, nullptr) << cls;
        EXPECT_EQ(any->RealDest, "*");
        // "*": no default account or time in force of its own.
        EXPECT_EQ(any->DefAcct, "*");
        EXPECT_EQ(any->DefTif, "*");
    }
    EXPECT_EQ(host.cache.m_lstPropDests.size(), 7u);
}

TEST_F(DispatchDestinations, AnotherStationsListChangesNothing) {
    host.cache.m_lstPropDests.push_back(std::make_unique<CPropDestItemEx>());
    host.cache.m_lstPropDests.back()->Dest = "KEPT";
    CPropDestListRplyMsg r;
    r.Station = "other";
    r.PropDestList.Add(Item("BLUE", 'E'));
    Reply(r);
    EXPECT_TRUE(host.calls.empty());
    ASSERT_EQ(host.cache.m_lstPropDests.size(), 1u);
    EXPECT_EQ(host.cache.m_lstPropDests.front()->Dest, "KEPT");
}

TEST_F(DispatchDestinations, RiskLimitsJoinTheListsOfTheirAccounts) {
    CRiskListRplyMsg r;
    for (const char* acct : {"F1", "F2", "F1"}) {
        auto item = std::make_unique<CRiskItem>();
        item->Acct = acct;
        item->Product = "*";
        item->Type = 'F';
        item->QtyLmt = 7;
        r.RiskList.Add(std::move(item));
    }
    auto received = Received(r);
    handler.ProcessCs(*received, host.Cs());
    ASSERT_NE(host.cache.m_mapRiskItems.Find("F1"), nullptr);
    EXPECT_EQ(host.cache.m_mapRiskItems.Find("F1")->size(), 2u);
    EXPECT_EQ(host.cache.m_mapRiskItems.Find("F2")->size(), 1u);
    // The order checks find them by account, product and class.
    COrderMsg probe;
    probe.Acct = "F2";
    probe.Instrument = 'F';
    const CRiskItem* limit = host.cache.FindRiskItem(probe, "ES", false);
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->QtyLmt, 7);
}
