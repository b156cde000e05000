// The automatic delta hedge of an underlying group, the lot rounding, the greek exposure sums and
// the account's local record.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Drives the delta hedge of CBaseCache against a fake host: the tests write options into
// host.settings, call the cache, and read the orders it sent back from host.submitted as text. One
// quote and one account group are shared, and a test sets the group's DeltaExposure before it
// calls SendHedgeOrder. The exposure sums read groups stored in the cache's own map instead, which
// the Group helper fills.
class CacheHedge : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    // Must stay below host: members are built in declaration order, and the cache is constructed
    // on the host.
    CBaseCache cache{host};
    CQuoteInfo quote;
    CItemInfo group;

    void SetUp() override {
        // An option on IBM: the expected orders trade the underlying IBM and carry the option's
        // symbol only as their last field.
        quote.Sym = "IBM.O";
        quote.SetUnderlying("IBM");
        quote.Exch = "N";
        group.Acct = "ACC1";
        group.Underlying = "IBM";
    }
    CItemInfo& Group(const std::string& underlying, const std::string& acct, double delta, double gamma,
                     double theta) {
        auto g = std::make_unique<CItemInfo>();
        g->Underlying = underlying;
        g->Acct = acct;
        g->DeltaExposure = delta;
        g->GammaExposure = gamma;
        g->ThetaExposure = theta;
        // The map owns the record after the move, so the returned reference is good only while the
        // entry stays. The key joins underlying and account, as in "IBM-ACC1".
        return *cache.m_mapHedgeItemInfo.Set(underlying + "-" + acct, std::move(g));
    }
};

} // namespace

// The sign of the delta picks the side: 150.5 sells and -250 buys. With round lots on, 199 becomes
// 100 and -250 becomes 200, towards zero; with them off, 130 goes out whole. No tolerance is set
// here, so the default decides, and exactly 100 does not exceed it.
TEST_F(CacheHedge, DeltaBeyondTheToleranceSendsARoundedMarketOrder) {
    const struct {
        double delta;
        const char* roundLots;
        std::vector<std::string> sent;
    } cases[] = {
        {150.5, "1", {"*Create* S 100 IBM N DEFE ACC1 1 D 8000000 IBM.O"}},
        {-250.0, "1", {"*Create* B 200 IBM N DEFE ACC1 1 D 8000000 IBM.O"}},
        {-99.0, "1", {}},
        {80.0, "0", {}},                                              // below the tolerance either way
        {100.0, "0", {}},                                             // at the tolerance
        {130.0, "0", {"*Create* S 130 IBM N DEFE ACC1 1 D 8000000 IBM.O"}},
        {199.0, "1", {"*Create* S 100 IBM N DEFE ACC1 1 D 8000000 IBM.O"}},
    };
    for (const auto& c : cases) {
        host.submitted.clear();
        host.settings["OES-Misc/AhRoundLots"] = c.roundLots;
        group.DeltaExposure = c.delta;
        cache.SendHedgeOrder(group, quote);
        EXPECT_EQ(host.submitted, c.sent) << c.delta;
    }
}

TEST_F(CacheHedge, ToleranceSettingAndLotsBelowOneHundred) {
    host.settings["OES-Misc/PosDeltaTol"] = "20";
    group.DeltaExposure = 60;
    // AhRoundLots is not set yet, so this also shows that rounding is on by default.
    cache.SendHedgeOrder(group, quote);  // 60 rounds to no lot: nothing to send
    EXPECT_TRUE(host.submitted.empty());
    host.settings["OES-Misc/AhRoundLots"] = "0";
    cache.SendHedgeOrder(group, quote);
    EXPECT_EQ(host.submitted.size(), 1u);
    // The setting is read on each call, so the same cache gives 250 here and 200 once rounding is
    // on again.
    EXPECT_EQ(cache.RoundToLots(250), 250);
    host.settings["OES-Misc/AhRoundLots"] = "1";
    EXPECT_EQ(cache.RoundToLots(99), 0);
    EXPECT_EQ(cache.RoundToLots(100), 100);
    EXPECT_EQ(cache.RoundToLots(250), 200);
}

TEST_F(CacheHedge, AnOpenHedgeOrderOfTheAccountInTheUnderlyingBlocksAnother) {
    auto open = [&](int id, const std::string& sym, const std::string& acct, int flags) {
        COrderUpdateMsg u;
        u.Instrument = 'E';
        u.RecordId = id;
        u.Status = 13;
        u.LvsQty = 100;
        u.Sym = sym;
        u.Acct = acct;
        u.OrderFlags = flags;
        cache.UpdateOrder(u, 'E');
    };
    // Each of these three orders misses in one respect only; order 4 below matches in all of them
    // and blocks.
    open(1, "IBM", "ACC1", 0);           // not a hedge
    open(2, "IBM", "ACC2", 1 << 27);     // another account
    open(3, "MSFT", "ACC1", 1 << 27);    // another symbol
    EXPECT_FALSE(cache.HasOpenHedgeOrder(group, quote));
    // 500 is well past the default tolerance, so the open order is what keeps the list of
    // submitted orders empty.
    group.DeltaExposure = 500;
    open(4, "IBM", "ACC1", 1 << 27);
    EXPECT_TRUE(cache.HasOpenHedgeOrder(group, quote));
    cache.SendHedgeOrder(group, quote);
    EXPECT_TRUE(host.submitted.empty());
}

TEST_F(CacheHedge, ExposureSumsOverTheMatchingGroups) {
    Group("IBM", "ACC1", 10, 1, -0.5);
    Group("IBM", "ACC2", 5, 2, -0.25);
    Group("MSFT", "ACC1", 100, 100, 100);
    // An empty account sums over all accounts of the underlying: 10 + 5 = 15.
    EXPECT_DOUBLE_EQ(cache.SumDeltaExposure("IBM", ""), 15);
    EXPECT_DOUBLE_EQ(cache.SumDeltaExposure("IBM", "ACC2"), 5);
    EXPECT_DOUBLE_EQ(cache.SumGammaExposure("IBM", ""), 3);
    EXPECT_DOUBLE_EQ(cache.SumThirdGreekExposure("IBM", "ACC1"), -0.5);
    EXPECT_DOUBLE_EQ(cache.SumDeltaExposure("ibm", ""), 0);  // exact text
    EXPECT_DOUBLE_EQ(cache.SumDeltaExposure("IBM", "ACC9"), 0);
}

TEST_F(CacheHedge, LocalAccountRecordIsFoundOrCreated) {
    CLocalAcctInfo& a = cache.GetLocalAcctInfo("ACC1");
    EXPECT_EQ(a.Acct, "ACC1");
    a.MaxMargin = 5;
    // Comparing addresses shows that the second call returns the same record, not an equal copy.
    EXPECT_EQ(&cache.GetLocalAcctInfo("ACC1"), &a);
    EXPECT_EQ(cache.m_mapLocalAccts.size(), 1u);
}
