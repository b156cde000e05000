// Read-only queries of the cache: finding orders, totals of open orders, position quantities,
// risk items and margin tiers.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/account/AcctMsgs.h"
#include "msg/control/RegisterMsg.h"
#include "msg/orders/OrderMsg.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "platform/core/Format.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Drives a real cache over a fake host and checks what its read-only queries answer. Orders go in
// as update messages through the Order helper and positions through UpdatePosition, while
// accounts, risk items and margin tiers are put straight into the cache's public maps. Queries
// that take an order message get one from Msg, whose symbol, class and account choose what is
// matched. Each test starts with a fresh fixture, so no record carries over. Several tests change
// a stored order through the pointer Order returned and expect the next query to see the change.
class CacheQueries : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the host exists before the
    // cache that is handed it and outlives that cache.
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};

    // Files one order and returns the record the cache keeps for it, the same pointer the find
    // queries give back. Tests use it both to compare identity and to set fields the helper leaves
    // alone, such as the station or parent.
    COrderUpdateItem* Order(char cls, int id, char side, int lvs, const std::string& sym = "IBM",
                            const std::string& acct = "A1") {
        COrderUpdateMsg u;
        u.Instrument = cls;
        u.RecordId = id;
        u.Side = side;
        u.LvsQty = lvs;
        // Each order counts as 10 executed on top of what is left: lvs 50 gives a quantity of 60.
        // Left, ordered and executed sums therefore differ, and a query that adds up the wrong
        // field fails.
        u.Qty = lvs + 10;
        u.CumExecQty = 10;
        u.Sym = sym;
        u.Acct = acct;
        u.Status = 13;
        u.ClOrdId = Format("C%d", id);
        return cache.UpdateOrder(u, cls);
    }
    // Order messages cannot be copied: the fixture keeps the ones it builds.
    std::vector<std::unique_ptr<COrderMsg>> msgs;
    // The vector holds pointers, so a reference returned earlier stays valid when later calls make
    // the vector grow.
    COrderMsg& Msg(const std::string& sym = "IBM", char cls = 'E') {
        auto m = std::make_unique<COrderMsg>();
        m->Instrument = cls;
        m->Sym = sym;
        m->Acct = "A1";
        msgs.push_back(std::move(m));
        return *msgs.back();
    }
};

} // namespace

TEST_F(CacheQueries, FindingOrders) {
    COrderUpdateItem* f = Order('F', 5, 'B', 1, "ESZ6");
    COrderUpdateItem* o = Order('O', 5, 'B', 1);
    EXPECT_EQ(cache.FindOrderByRecordId(5), f);  // the earlier class wins
    EXPECT_EQ(cache.FindOrderByKey("5"), f);
    EXPECT_EQ(cache.FindOpenOrderByRecordId(5), f);
    EXPECT_EQ(cache.FindOrderByClOrdId("C5"), f);
    EXPECT_EQ(cache.FindOrderByClOrdId(""), nullptr);
    EXPECT_EQ(cache.FindOrderBySymbol("IBM", 'O'), o);

    // With OldClOrdId set to C9 the message finds order 9 although its record id says 5; once that
    // is cleared, the record id alone must find the same order.
    COrderUpdateItem* e = Order('E', 9, 'S', 100);
    COrderMsg& replace = Msg();
    replace.RecordId = 5;  // ignored once OldClOrdId is set
    replace.OldClOrdId = "C9";
    EXPECT_EQ(cache.FindOpenOrderForMsg(replace), e);
    replace.OldClOrdId.clear();
    replace.RecordId = 9;
    EXPECT_EQ(cache.FindOpenOrderForMsg(replace), e);

    e->BatchId = "BATCH1";
    EXPECT_TRUE(cache.IsBatchIdInUse("BATCH1"));
    EXPECT_FALSE(cache.IsBatchIdInUse(""));
}

TEST_F(CacheQueries, NewestAndOldestOpenOrders) {
    // Ids are filed out of sequence (30, 40, 20, 25), so age has to follow the record id and not
    // the order of arrival.
    Order('E', 30, 'B', 1);
    COrderUpdateItem* exempt = Order('E', 40, 'B', 1);
    exempt->OrderFlags2 = 0x10;
    COrderUpdateItem* other = Order('E', 20, 'B', 1);
    other->Station = "SOMEONE";
    COrderUpdateItem* mine = Order('E', 25, 'B', 1);
    mine->Station = "TRADER1";
    // Order 40 has the higher id but carries flag 0x10, which takes it out of the search, so 30 is
    // the newest.
    EXPECT_EQ(cache.FindOpenOrderByAge("IBM", 'E', true)->RecordId, 30);
    EXPECT_EQ(cache.FindOpenOrderByAge("IBM", 'E', false), other);
    // With the host's own-station switch on, order 20 of SOMEONE is passed over and 25 of TRADER1
    // becomes the oldest.
    host.ownStation = true;
    EXPECT_EQ(cache.FindOpenOrderByAge("IBM", 'E', false), mine);
    EXPECT_EQ(cache.FindOpenOrderByAge("MSFT", 'E', true), nullptr);
}

TEST_F(CacheQueries, TotalsOfOpenOrders) {
    Order('E', 1, 'B', 100);
    Order('E', 2, 'S', 30);
    Order('E', 3, 'T', 20);
    Order('E', 4, 'B', 5, "IBM", "A2");
    Order('E', 5, 'P', 7, "MSFT");
    struct Case { bool buys, sells, shorts; int net; };
    // Sells and shorts count as negative: 100 - 30 - 20 = 50 with all three sides on. The A2 order
    // and the MSFT order never enter, since account and symbol must match the message.
    for (const Case& c : {Case{true, true, true, 50}, Case{false, true, false, -30}, Case{true, false, false, 100},
                          Case{false, false, true, -20}})
        EXPECT_EQ(cache.GetNetOpenQty(Msg(), c.buys, c.sells, c.shorts, false), c.net);
    COrderMsg& replace = Msg();
    replace.AddReason(MsgReasons::Replace);
    replace.RecordId = 1;
    // Without order 1 and its 100 left, the rest is -30 - 20 = -50.
    EXPECT_EQ(cache.GetNetOpenQty(replace, true, true, true, false), -50);  // the replaced order is left out
    EXPECT_EQ(cache.CountOpenOrders("IBM", "A1", true, 'E'), 1);
    // The non-buy count takes in both the plain sell and the short, orders 2 and 3.
    EXPECT_EQ(cache.CountOpenOrders("IBM", "A1", false, 'E'), 2);
    EXPECT_EQ(cache.GetOpenOrderCount('E'), 5);
    EXPECT_TRUE(cache.HasOpenSellOrder(Msg()));
    EXPECT_EQ(cache.GetOpenBuyQty(Msg(), false), 100);
    // No matching open buy gives this marker instead of 0, so a caller must test for it before
    // doing sums. When the new order is included, the answer is its own quantity, 3, with no trace
    // of the marker.
    EXPECT_EQ(cache.GetOpenBuyQty(Msg("MSFT"), false), -999999999);
    COrderMsg& withNew = Msg("MSFT");
    withNew.Qty = 3;
    EXPECT_EQ(cache.GetOpenBuyQty(withNew, true), 3);
}

TEST_F(CacheQueries, FuturesTotalsByRoot) {
    Order('F', 1, 'B', 2, "ESZ6");
    Order('F', 2, 'S', 1, "ESH7");
    Order('F', 3, 'B', 4, "NQZ6");
    // The last argument widens the match from the contract to its root: ESZ6 and ESH7 give 2 - 1 =
    // 1, and NQZ6 stays out. Without it only the 2 of ESZ6 count.
    EXPECT_EQ(cache.GetNetOpenQty(Msg("ESZ6", 'F'), true, true, true, true), 1);
    EXPECT_EQ(cache.GetNetOpenQty(Msg("ESZ6", 'F'), true, true, true, false), 2);
}

TEST_F(CacheQueries, ChildOrdersAndHighestSellPrice) {
    COrderUpdateItem* a = Order('E', 11, 'S', 50);
    a->ParentRecordId = 7;
    a->LmtPrice = 10.5;
    COrderUpdateItem* b = Order('E', 12, 'S', 20);
    b->ParentRecordId = 7;
    b->PriceType = 2;
    COrderUpdateItem* c = Order('E', 13, 'B', 5);
    c->StpPrice = 50;
    // The second argument names a child to leave out: without order 11, only the 20 left on order
    // 12 remain.
    EXPECT_EQ(cache.GetOpenOrderQty(7, 11, 'E'), 20);
    // Ordered quantities are 60 + 30 = 90, and executed ones 10 + 10 = 20.
    EXPECT_EQ(cache.GetChildOrderQty(7, 'E'), 90);
    EXPECT_EQ(cache.GetChildExecQty(7, 'E'), 20);
    // One sell of price type 2 lifts the result to 999999, above the other sell's limit of 10.5.
    // The buy's stop of 50 plays no part, and -1 means there is no open sell.
    EXPECT_EQ(cache.GetHighestSellPrice(Msg()), 999999);
    b->PriceType = 1;
    EXPECT_EQ(cache.GetHighestSellPrice(Msg()), 10.5);
    EXPECT_EQ(cache.GetHighestSellPrice(Msg("MSFT")), -1);
}

TEST_F(CacheQueries, PositionQuantities) {
    auto acct = std::make_unique<CAcctItem>();
    acct->Acct = "A1";
    cache.m_mapAccounts.Set("A1", std::move(acct));
    for (auto [sym, cls, bot] : {std::tuple{"IBM", 'E', 100}, std::tuple{"ESZ6", 'F', 2}, std::tuple{"ESH7", 'F', 3}}) {
        CPositionMsg m;
        m.Instrument = cls;
        m.Acct = "A1";
        m.Sym = sym;
        m.SharesBot = bot;
        m.OpeningPosition = 10;
        cache.UpdatePosition(m);
    }
    EXPECT_EQ(cache.GetPositionQty("IBM", "A1", 'E', false), 110);
    EXPECT_EQ(cache.GetPositionQty("IBM", "A2", 'E', false), 0);
    EXPECT_EQ(cache.GetPositionQty("ESZ6", "A1", 'F', false), 12);
    // By root, both ES contracts add up: (10 + 2) + (10 + 3) = 25.
    EXPECT_EQ(cache.GetPositionQty("ESZ6", "A1", 'F', true), 25);
    EXPECT_EQ(cache.SumPositionQty("IBM", "A1", 'E', false), 110);
    struct Case { int opening, bot, sld, expected; };
    // Trades against the opening position first use it up, and only the excess counts: -100 with
    // 150 bought leaves 50, with 80 bought leaves 0. Trades in its own direction count in full, as
    // 100 with 80 bought gives 80.
    for (const Case& c : {Case{-100, 150, 0, 50}, Case{-100, 80, 0, 0}, Case{100, 80, 0, 80}, Case{100, 0, 150, -50}}) {
        CPositionItem p;
        p.OpeningPosition = c.opening;
        p.SharesBot = c.bot;
        p.SharesSld = c.sld;
        EXPECT_EQ(CBaseCache::DayNetBeyondOpening(p), c.expected) << c.opening << " " << c.bot;
    }
}

// What the exit question counts: the working orders of equities, futures, options and forex, and
// the positions that are not flat.
TEST_F(CacheQueries, WorkingOrdersAndOpenPositions) {
    // Five orders are filed but four are counted, because class B is not among the working
    // classes.
    for (char cls : {'E', 'F', 'O', 'X', 'B'})
        Order(cls, 10 + cls, 'B', 100);
    Order('E', 1, 'S', 0);  // filled: no longer working
    EXPECT_EQ(cache.CountWorkingOrders(), 4);
    auto acct = std::make_unique<CAcctItem>();
    acct->Acct = "A1";
    cache.m_mapAccounts.Set("A1", std::move(acct));
    // IBM traded 500 each way and AAPL nothing, so both are flat; they still count as positions,
    // but only MSFT is open.
    for (auto [sym, bot, sld] : {std::tuple{"IBM", 500, 500}, std::tuple{"MSFT", 100, 0}, std::tuple{"AAPL", 0, 0}}) {
        CPositionMsg m;
        m.Instrument = 'E';
        m.Acct = "A1";
        m.Sym = sym;
        m.SharesBot = bot;
        m.SharesSld = sld;
        cache.UpdatePosition(m);
    }
    EXPECT_EQ(cache.CountPositions(), 3);
    EXPECT_EQ(cache.CountOpenPositions(), 1);
}

TEST_F(CacheQueries, RiskItemsFromExactToWildcard) {
    auto& list = cache.m_mapRiskItems["A1"];
    // The widest entry is filed first, so a search that stopped at the first match would return
    // the wrong item. An entry like *AB covers products that begin with AB.
    for (auto [product, type] : {std::pair{"*", 'E'}, std::pair{"*AB", 'E'}, std::pair{"ABCD", 'O'}, std::pair{"ABCD", 'E'}}) {
        auto r = std::make_unique<CRiskItem>();
        r->Product = product;
        r->Type = type;
        list.push_back(std::move(r));
    }
    COrderMsg& m = Msg();
    EXPECT_EQ(cache.FindRiskItem(m, "ABCD", false)->Product, "ABCD");
    EXPECT_EQ(cache.FindRiskItem(m, "ABCD", false)->Type, 'E');
    EXPECT_EQ(cache.FindRiskItem(m, "ABXY", false)->Product, "*AB");
    EXPECT_EQ(cache.FindRiskItem(m, "A", false)->Product, "*");
    // The last argument demands an exact product, which rules out both wildcard entries.
    EXPECT_EQ(cache.FindRiskItem(m, "ABXY", true), nullptr);
    // The type must match the message's class even for the bare wildcard, and none of the items is
    // of type F.
    m.Instrument = 'F';
    EXPECT_EQ(cache.FindRiskItem(m, "ABCD", false), nullptr);
    m.Acct = "NONE";
    EXPECT_EQ(cache.FindRiskItem(m, "ABCD", false), nullptr);
}

TEST_F(CacheQueries, MarginTierToleratesAFloorJustAboveThePrice) {
    auto& buys = cache.m_mapMarginTiers["A1"];
    for (double floor : {20.0, 10.00000000005, 0.0}) {
        auto t = std::make_unique<CMarginTierItem>();
        t->Instrument = 'E';
        t->FloorPrice = floor;
        buys.push_back(std::move(t));
    }
    // The floor lies 0.00000000005 above the price, yet its tier is chosen; a strict comparison
    // would fall through to the tier with floor 0.
    EXPECT_DOUBLE_EQ(cache.FindMarginTier('E', "A1", 10.0, 'B')->FloorPrice, 10.00000000005);
    // Side C is looked up in the same list as side B.
    EXPECT_DOUBLE_EQ(cache.FindMarginTier('E', "A1", 25.0, 'C')->FloorPrice, 20.0);
    EXPECT_EQ(cache.FindMarginTier('E', "A1", 25.0, 'S'), nullptr);  // sell tiers live in the other list
    EXPECT_EQ(cache.FindMarginTier('O', "A1", 25.0, 'B'), nullptr);
}

TEST_F(CacheQueries, AccountsForSatellitesAndRegistration) {
    for (const char* a : {"A1", "A2"}) {
        auto item = std::make_unique<CAcctItem>();
        item->Acct = a;
        cache.m_mapAccounts.Set(a, std::move(item));
    }
    CAcctRplyMsg reply;
    // The blank item already in the reply must be gone after filling: two accounts come back, not
    // three, in the order they were filed.
    reply.AcctList.Add(new CAcctItem());
    cache.FillAcctReply(reply);
    ASSERT_EQ(reply.AcctList.GetCount(), 2);
    EXPECT_EQ(reply.AcctList.At(1)->Acct, "A2");
    CRegisterMsg reg;
    cache.AddAccountsToRegister(reg);
    EXPECT_EQ(reg.RegisterObjects, (std::vector<std::string>{"A1", "A2"}));
}
