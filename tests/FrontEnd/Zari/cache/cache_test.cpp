// The cache's lifecycle: the cache key of a symbol, the refresh tick, the last-send expiry and
// the main window's second timer.
#include <gtest/gtest.h>

#include <chrono>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "platform/core/Clock.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {
// Members are built in the order they are declared and destroyed in reverse, so the work directory
// and the host exist before the cache and outlive it. The cache takes the host in its constructor,
// so it has to stay last.
class CacheLifecycle : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
};
} // namespace

// The suffix is added only where it is missing, so IBM and IBM.O share one key instead of the
// second becoming IBM.O.O. Class E gets no suffix.
TEST_F(CacheLifecycle, OptionSymbolsMeetUnderOneKey) {
    EXPECT_EQ(cache.GetCacheSymbol("IBM", 'O'), "IBM.O");
    EXPECT_EQ(cache.GetCacheSymbol("IBM.O", 'O'), "IBM.O");
    EXPECT_EQ(cache.GetCacheSymbol("IBM", 'E'), "IBM");
    EXPECT_EQ(cache.GetCacheSymbol("ES.F", 'F'), "ES.F");
}

TEST_F(CacheLifecycle, RefreshSetsPercentOfTotalAndClearsTheTickMarks) {
    auto a = std::make_unique<CAcctItem>();
    a->Acct = "A1";
    cache.m_mapAccounts.Set("A1", std::move(a));
    CPositionMsg m;
    m.Acct = "A1";
    m.Sym = "IBM";
    m.SharesBot = 1;
    // The returned pointers are read again after later updates of the same positions, so
    // UpdatePosition has to change the existing record and not replace it.
    CPositionItemEx* p1 = cache.UpdatePosition(m);
    m.Sym = "MSFT";
    CPositionItemEx* p2 = cache.UpdatePosition(m);
    cache.m_mapChangedSpreads.Set("S1", "");
    cache.RefreshTick();  // no values yet: every percentage 0, no division by zero
    EXPECT_EQ(p1->PercentOfTotal, 0.0);
    EXPECT_FALSE(p1->Changed);
    EXPECT_TRUE(cache.m_mapChangedSpreads.empty());
    EXPECT_EQ(host.refreshes, 1);
    // Without quotes the market value comes from the close price.
    m.Sym = "IBM";
    // IBM is worth 3 x 100 = 300. MSFT is short 1 at the same close price, still set in m, and
    // counts by its absolute value of 100. The total is 400, hence 75 and 25 percent.
    m.SharesBot = 3;
    m.PositionCost = -300;
    m.ClosePrice = 100;
    cache.UpdatePosition(m);
    m.Sym = "MSFT";
    m.SharesBot = 0;
    m.SharesSld = 1;
    m.PositionCost = 100;
    cache.UpdatePosition(m);
    cache.RefreshTick();
    EXPECT_DOUBLE_EQ(cache.m_dTotalAbsValue, 400);
    EXPECT_DOUBLE_EQ(p1->PercentOfTotal, 75);
    EXPECT_DOUBLE_EQ(p2->PercentOfTotal, 25);
}

TEST_F(CacheLifecycle, LastSendTimesExpireAfterFiveSeconds) {
    // The test installs its own clock so that the ages are exact: 4 seconds stays and 5 seconds
    // already expires.
    tvl::FakeClock clock;
    tvl::ScopedClock scoped(clock);
    const std::time_t now = clock.WallTime();
    cache.m_mapLastSendTimes.Set("young", now - 4);
    cache.m_mapLastSendTimes.Set("old", now - 5);
    cache.OnSecondTimer();  // the second's work leaves them: the main window's minute expires them
    EXPECT_EQ(cache.m_mapLastSendTimes.size(), 2u);
    cache.ExpireLastSendTimes();
    EXPECT_TRUE(cache.m_mapLastSendTimes.Contains("young"));
    EXPECT_FALSE(cache.m_mapLastSendTimes.Contains("old"));
}

TEST_F(CacheLifecycle, TheLocalAccountsAreWrittenByTheFiveMinuteSaveOnly) {
    auto info = std::make_unique<CLocalAcctInfo>();
    info->Acct = "A1";
    cache.m_mapLocalAccts.Set("A1", std::move(info));
    // 300 ticks make up five minutes of seconds, and still nothing is written until SaveLocalAccts
    // is called directly.
    for (int i = 0; i < 300; ++i)
        cache.OnSecondTimer();
    EXPECT_TRUE(dir.read("$TvlLocal.dat").empty());
    cache.SaveLocalAccts();  // the main window's five-minute call
    EXPECT_FALSE(dir.read("$TvlLocal.dat").empty());
}

TEST_F(CacheLifecycle, QuoteSubscriptionsResetPerConnection) {
    // Only the addresses matter: they serve as the identities of two connections.
    int connA = 0, connB = 0;
    for (auto [sym, conn] : {std::pair{"A", &connA}, std::pair{"B", &connB}}) {
        auto q = std::make_unique<CQuoteInfo>();
        q->Subscribed = true;
        q->SourceConnection = conn;
        cache.m_mapQuotes.Set(sym, std::move(q));
    }
    cache.ResetQuoteSubscriptions(&connA);
    EXPECT_FALSE((*cache.m_mapQuotes.Find("A"))->Subscribed);
    EXPECT_TRUE((*cache.m_mapQuotes.Find("B"))->Subscribed);
    // A null connection resets every quote, whichever connection it came from; B, which the call
    // for connA left alone, now loses its mark.
    cache.ResetQuoteSubscriptions(nullptr);
    EXPECT_FALSE((*cache.m_mapQuotes.Find("B"))->Subscribed);
}
