// Accounts and reference data in the cache: the paged account reply, risk limits, margin tiers,
// interest rates, the station configuration and its entitlement test, destinations.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctMaintMsgs.h"
#include "msg/account/AcctMsgs.h"
#include "msg/control/LoginMsg.h"
#include "msg/station/StationItem.h"
#include "msg/station/StationMaintMsgs.h"
#include "msg/account/Position.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Feeds a real cache with account replies, maintenance messages and station records, then checks
// its public maps directly. Every test gets its own work directory, host and cache, built in that
// order and destroyed in reverse, so the host outlives the cache that refers to it. The cache asks
// the host for settings while it works, so a test can change a host field between two calls. The
// tests of permissions and feature words load a CStationCfg of their own instead.
class CacheAccounts : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};

    static CRiskItem* Risk(const std::string& acct, const std::string& product, int qty) {
        auto* r = new CRiskItem();
        r->Acct = acct;
        r->Product = product;
        r->QtyLmt = qty;
        return r;
    }
};

// SeqNo is fixed at 3 so that the paging test can see the value arrive in the account's entry of
// m_mapItemInfo.
CAcctItem* Acct(const std::string& name, int flags3 = 0) {
    auto* a = new CAcctItem();
    a->Acct = name;
    a->Flags3 = flags3;
    a->SeqNo = 3;
    return a;
}

} // namespace

TEST_F(CacheAccounts, FirstPageClearsAndEveryPageAddsAccounts) {
    CAcctRplyMsg page1;
    page1.RecordCnt = 2;
    page1.AcctList.Add(Acct("A1"));
    page1.AcctList.Add(Acct("A2", 0x8000));
    std::string last;
    EXPECT_TRUE(cache.OnAccountReply(page1, last));  // a full page asks for more
    EXPECT_EQ(last, "A2");
    EXPECT_TRUE(cache.m_bPosRqstTypeB);
    ASSERT_NE(cache.m_mapItemInfo.Find("A1"), nullptr);
    EXPECT_EQ((*cache.m_mapItemInfo.Find("A1"))->SeqNo, 3);
    EXPECT_EQ((*cache.m_mapItemInfo.Find("A1"))->pAcct, cache.IsKnownAccount("A1"));

    CAcctRplyMsg page2;
    // One account against a RecordCnt of 2 is a short page, which ends the paging with false. The
    // non-empty LastAcct marks a later page, so A1 and A2 stay and the map holds 2 + 1 = 3
    // accounts.
    page2.RecordCnt = 2;
    page2.LastAcct = "A2";
    page2.AcctList.Add(Acct("A3"));
    EXPECT_FALSE(cache.OnAccountReply(page2, last));
    EXPECT_EQ(cache.m_mapAccounts.size(), 3u);

    CAcctRplyMsg groups;
    groups.Flags = 2;
    auto* g = new CAcctGroupIdItem();
    g->Acct = "A1";
    g->BoGroupId = "BO7";
    groups.AcctGroupIdList.Add(g);
    cache.m_bPositionsComplete = true;
    EXPECT_FALSE(cache.OnAccountReply(groups, last));
    EXPECT_EQ(*cache.m_mapAcctNames.Find("A1"), "BO7");
    EXPECT_FALSE(cache.m_bPositionsComplete);

    // Positions of A1 reach every map that refers to them: the back-office group, an underlying
    // group, the per-symbol totals and a list waiting for its quote record.
    auto position = [](const std::string& sym, char cls) {
        CPositionMsg m;
        m.Acct = "A1";
        m.Sym = sym;
        m.Instrument = cls;
        m.SharesBot = 5;
        return m;
    };
    // Only MSFT.O gets a quote record, and it has to be filed before the positions arrive. IBM.O
    // has none, so its position is the one that waits for a quote.
    auto q = std::make_unique<CQuoteInfo>();
    q->Sym = "MSFT.O";
    q->SetUnderlying("MSFT");
    cache.m_mapQuotes.Set("MSFT.O", std::move(q));
    cache.UpdatePosition(position("MSFT.O", 'O'));
    cache.UpdatePosition(position("IBM.O", 'O'));
    cache.RefreshTick();
    // These four maps must hold something here, or the checks for empty maps after the next reply
    // would pass without proving anything.
    ASSERT_FALSE(cache.m_mapHedgeItemInfo.empty());
    ASSERT_FALSE(cache.m_mapPositionLists.empty());
    ASSERT_FALSE(cache.m_mapWatchItemInfo.empty());
    ASSERT_FALSE(cache.m_mapAcctItemInfo.empty());

    // An empty LastAcct makes this a first page, so the earlier accounts, positions and group
    // names go and B1 alone remains. B1 lacks the 0x8000 flag that A2 had, and m_bPosRqstTypeB is
    // expected to be false again.
    CAcctRplyMsg again;
    again.RecordCnt = 10;
    again.AcctList.Add(Acct("B1"));
    cache.OnAccountReply(again, last);
    // The windows heard of the back-office group before it went.
    EXPECT_EQ(host.groupsChanged, std::vector<std::string>{"BO7:D"});
    // Nothing is left that points at the deleted positions.
    EXPECT_TRUE(cache.m_mapHedgeItemInfo.empty());
    EXPECT_TRUE(cache.m_mapPositionLists.empty());
    EXPECT_TRUE(cache.m_mapWatchItemInfo.empty());
    EXPECT_TRUE(cache.m_mapAcctItemInfo.empty());
    EXPECT_EQ(cache.CountPositions(), 0);
    EXPECT_EQ(cache.m_mapAccounts.size(), 1u);
    EXPECT_FALSE(cache.m_mapItemInfo.Contains("A1"));
    EXPECT_TRUE(cache.m_mapAcctNames.empty());
    EXPECT_FALSE(cache.m_bPosRqstTypeB);
}

// Walks one account's risk list through add, change and delete. Emptying the list with NoRisk
// keeps the account's entry in the map, while action D removes the entry itself, so the last check
// uses Contains and not the size.
TEST_F(CacheAccounts, RiskListsFollowAccountUpdates) {
    CAcctMaintRqstMsg add;
    add.Action = 'A';
    add.Acct = "A1";
    add.RiskList.Add(Risk("A1", "EQ", 100));
    add.RiskList.Add(Risk("A1", "OPT", 10));
    cache.UpdateRiskItems(add);
    ASSERT_EQ(cache.m_mapRiskItems.Find("A1")->size(), 2u);

    CAcctMaintRqstMsg change;
    change.Action = 'C';
    change.Acct = "A1";
    cache.UpdateRiskItems(change);  // no items and no NoRisk: kept
    EXPECT_EQ(cache.m_mapRiskItems.Find("A1")->size(), 2u);
    change.NoRisk = true;
    cache.UpdateRiskItems(change);
    EXPECT_TRUE(cache.m_mapRiskItems.Find("A1")->empty());

    CRiskItem one;
    one.Acct = "A1";
    one.Product = "EQ";
    one.QtyLmt = 5;
    // The list is empty after NoRisk, so a size of 1 after two updates of EQ shows that the second
    // did not append.
    cache.UpdateRiskItem(&one);
    one.QtyLmt = 7;
    cache.UpdateRiskItem(&one);  // the same product is replaced in place
    ASSERT_EQ(cache.m_mapRiskItems.Find("A1")->size(), 1u);
    EXPECT_EQ(cache.m_mapRiskItems.Find("A1")->front()->QtyLmt, 7);
    cache.UpdateRiskItem(nullptr);

    CAcctMaintRqstMsg del;
    del.Action = 'D';
    del.Acct = "A1";
    cache.UpdateRiskItems(del);
    EXPECT_FALSE(cache.m_mapRiskItems.Contains("A1"));
}

TEST_F(CacheAccounts, MarginTiersSplitByBuySide) {
    CAcctMaintRqstMsg u;
    u.Action = 'A';
    u.Acct = "A1";
    // X is neither side, yet it must not get lost: one tier goes to the first map and two to the
    // second, which accounts for all three.
    for (char side : {'S', 'B', 'X'}) {
        auto* t = new CMarginTierItem();
        t->Acct = "A1";
        t->Side = side;
        u.MarginTierList.Add(t);
    }
    cache.UpdateMarginTiers(u);
    EXPECT_EQ(cache.m_mapMarginTiers.Find("A1")->size(), 1u);
    EXPECT_EQ(cache.m_mapMarginTiers2.Find("A1")->size(), 2u);
    cache.UpdateMarginTiers(u);  // replaced, not appended
    EXPECT_EQ(cache.m_mapMarginTiers2.Find("A1")->size(), 2u);
    u.Action = 'D';
    cache.UpdateMarginTiers(u);
    EXPECT_FALSE(cache.m_mapMarginTiers.Contains("A1"));
    EXPECT_FALSE(cache.m_mapMarginTiers2.Contains("A1"));
}

// With server rates off, the copy only fills gaps: USD keeps the local 0.01 and EUR, missing
// locally, takes 0.03. With them on, the server's set replaces the local one: USD becomes 0.05 and
// JPY, which the server lacks, disappears.
TEST_F(CacheAccounts, LocalRatesSurviveWhenServerRatesAreOff) {
    cache.m_mapIntRates.Set("USD", 0.01);
    cache.m_mapServerIntRates.Set("USD", 0.05);
    cache.m_mapServerIntRates.Set("EUR", 0.03);
    host.serverIntRates = false;
    cache.CopyInterestRates();
    EXPECT_EQ(*cache.m_mapIntRates.Find("USD"), 0.01);
    EXPECT_EQ(*cache.m_mapIntRates.Find("EUR"), 0.03);
    host.serverIntRates = true;
    cache.m_mapIntRates.Set("JPY", 0.001);
    cache.CopyInterestRates();
    EXPECT_EQ(*cache.m_mapIntRates.Find("USD"), 0.05);
    EXPECT_FALSE(cache.m_mapIntRates.Contains("JPY"));
}

TEST_F(CacheAccounts, StationConfigurationAndEntitlements) {
    CStationConfigMsg m;
    m.QuoteEntitlement0 = 1u << 27;  // NasdaqGids only
    m.Features3 = 0x20;
    m.SymbolLimit = 500;
    m.SymbolLimitLite = 50;
    m.Name = "Desk";
    CStationCfg cfg;
    cfg.LoadFromStationConfig(m);
    EXPECT_EQ(cfg.SymbolLimit, 50);
    EXPECT_EQ(cfg.Name, "Desk");
    struct Case { int id; bool allowed; };
    // Bit 27 is the only entitlement set in the message. It also opens 50 but not the neighbouring
    // 51, and 127 needs no bit, as the empty configuration below shows.
    for (const Case& c : {Case{27, true}, Case{50, true}, Case{51, false}, Case{127, true}, Case{3, false}}) {
        bool a = false, b = false;
        cfg.IsPermitted(c.id, a, b);
        EXPECT_EQ(a, c.allowed) << c.id;
        EXPECT_EQ(b, c.allowed) << c.id;
    }
    CStationCfg empty;
    bool a = false, b = false;
    empty.IsPermitted(127, a, b);
    EXPECT_TRUE(a && b);
    empty.IsPermitted(200, a, b);  // out of range: never permitted, never read past the set
    // Both flags are still true from the call before, so this passes only if IsPermitted writes
    // false to them itself.
    EXPECT_FALSE(a || b);
}

namespace {
// A station update and a station list's item carry the same station record.
template <class Record>
void CheckStationRecordReplacesTheConfiguration() {
    CStationCfg cfg;
    cfg.Email = "old@desk";  // not in the record: cleared, not kept
    cfg.QuoteEntitlement[2] = 0xFF;
    Record rec;
    rec.QuoteEntitlement0 = 1u << 27;  // NasdaqGids grants the bulletin-board bit too
    rec.Features3 = 0x20;
    // The record counts its feature words from 1 and the array from 0, so Features8 lands in
    // Features[7]. Entitlement words count from 0 on both sides.
    rec.Features8 = 7;
    rec.SymbolLimit = 900;
    rec.SymbolLimitLite = 90;
    rec.MaxWndPerType = 4;
    rec.Name = "Desk";
    rec.EqpPort = 7000;
    cfg.LoadFromStationItem(rec);
    EXPECT_EQ(cfg.SymbolLimit, 90);
    EXPECT_EQ(cfg.SymbolLimitLite, 90);
    EXPECT_EQ(cfg.Features[7], 7u);
    EXPECT_EQ(cfg.MaxWndPerType, 4);
    EXPECT_EQ(cfg.Name, "Desk");
    EXPECT_EQ(cfg.EqpPort, 7000);
    EXPECT_TRUE(cfg.Email.empty());
    EXPECT_EQ(cfg.QuoteEntitlement[2], 0u);
    bool a = false, b = false;
    cfg.IsPermitted(50, a, b);
    EXPECT_TRUE(a && b);
}
} // namespace

TEST_F(CacheAccounts, StationRecordReplacesTheWholeConfiguration) {
    CheckStationRecordReplacesTheConfiguration<CStationMaintRqstMsg>();
    CheckStationRecordReplacesTheConfiguration<CStationItem>();
}

// Unlike a station record, a login reply leaves the limit and the name alone. A feature word that
// the reply does not set, such as the third, comes out as 0.
TEST_F(CacheAccounts, LoginFeatureWordsReplaceOnlyTheFeatures) {
    CStationCfg cfg;
    cfg.SymbolLimit = 70;
    cfg.Name = "Desk";
    CLoginMsg reply;
    reply.Features = 1;
    reply.Features2 = 0x800000;
    reply.Features4 = 0x200;
    reply.Features8 = -1;
    cfg.SetFeatures(reply);
    EXPECT_EQ(cfg.Features[0], 1u);
    EXPECT_EQ(cfg.Features[1], 0x800000u);
    EXPECT_EQ(cfg.Features[2], 0u);
    EXPECT_EQ(cfg.Features[3], 0x200u);
    EXPECT_EQ(cfg.Features[7], 0xFFFFFFFFu);
    EXPECT_EQ(cfg.SymbolLimit, 70);
    EXPECT_EQ(cfg.Name, "Desk");
}

TEST_F(CacheAccounts, StationConfigItemsAreHandedToSatellites) {
    CStationConfigMsg in;
    auto* item = new CStationConfigItem();
    item->Key = "K";
    item->Value = "V";
    in.StationConfigList.Add(item);
    cache.SetStationConfigItems(in);
    CStationConfigMsg out;
    cache.FillStationConfigMsg(out);
    EXPECT_EQ(out.Station, "TRADER1");
    // The host answers 0x100 + i for feature word i and 0x10 + i for entitlement word i, so index
    // 2 gives 0x102 and 0x12. A word taken from the wrong index would show.
    EXPECT_EQ(out.Features3, 0x102u);
    EXPECT_EQ(out.QuoteEntitlement2, 0x12u);
    EXPECT_EQ(out.RegionFlags, 7u);
    ASSERT_EQ(out.StationConfigList.GetCount(), 1);
    EXPECT_EQ(out.StationConfigList.At(0)->Value, "V");
    CStationConfigMsg none;
    cache.SetStationConfigItems(none);
    // A message without items leaves an empty list, not a null pointer; null comes from
    // ClearStationCfgItems below.
    ASSERT_NE(cache.m_pStationCfgItems, nullptr);
    EXPECT_TRUE(cache.m_pStationCfgItems->empty());
    cache.ClearStationCfgItems();
    EXPECT_EQ(cache.m_pStationCfgItems, nullptr);
}

TEST_F(CacheAccounts, DistinctDestinations) {
    // ARCA counts once and the * entry not at all, which leaves ARCA and NSDQ, 2 of the 4 entries.
    for (const char* d : {"ARCA", "*", "ARCA", "NSDQ"}) {
        auto item = std::make_unique<CPropDestItemEx>();
        item->Dest = d;
        cache.m_lstPropDests.push_back(std::move(item));
    }
    EXPECT_EQ(cache.CountDestinations(), 2);
    cache.ClearPropDestItems();
    EXPECT_EQ(cache.CountDestinations(), 0);
}
