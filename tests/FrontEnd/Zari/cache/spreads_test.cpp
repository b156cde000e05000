// Spread records: definitions by name, the value from the legs' prices, the reference value and the
// direction, and the reload after the definitions were edited.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/SpreadInfo.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

#include <filesystem>
#include <gtest/gtest.h>

using tvl::cache::EncodeTextLines;

namespace {

// Builds a leg's quote from the prices the calculations read. The default entitlement 127 passes
// the permission check below without its bit being added to the station's set.
CQuoteInfo Quote(double last, double bid, double close, int entitlement = 127)
{
    CQuoteInfo q;
    q.LastPrice = last;
    q.BidPrice = bid;
    q.ClosePrice = close;
    q.QuoteEntitlement0 = entitlement;
    return q;
}

// For tests that read the definitions file from a working directory of their own. The calculation
// tests fill the record by hand and need none.
struct SpreadTest : ::testing::Test {
    tvltest::TempWorkDir dir;
};

TEST_F(SpreadTest, LoadTakesTheFirstLineOfTheExactTrimmedName)
{
    dir.write("$TvlSpreads.dat", EncodeTextLines({
                                     "broken line",
                                     "spr1,X,Y,0,0,0,0,0,0,1,1,1",            // differs in case only
                                     " SPR1 , IBM , MSFT ,1,0,3,2,1,0,2.5,1.5,0.5",
                                     "SPR1,AAA,BBB,0,0,0,0,0,0,1,1,1",
                                 }));
    CSpreadInfo s;
    ASSERT_TRUE(s.Load("SPR1"));
    EXPECT_EQ(s.m_strName, "SPR1");
    EXPECT_EQ(s.m_strLeg1, "IBM");
    EXPECT_EQ(s.m_strLeg2, "MSFT");
    // Column order: the two leg operators, the combining operator, the two leg price fields, the
    // final operation, and then the final factor ahead of the two leg factors.
    EXPECT_EQ(s.m_nLeg1Op, 1);
    EXPECT_EQ(s.m_nLeg2Op, 0);
    EXPECT_EQ(s.m_nCombineOp, 3);
    EXPECT_EQ(s.m_nLeg1Field, 2);
    EXPECT_EQ(s.m_nLeg2Field, 1);
    EXPECT_EQ(s.m_nFinalOp, 0);
    EXPECT_DOUBLE_EQ(s.m_dFinalFactor, 2.5);
    EXPECT_DOUBLE_EQ(s.m_dLeg1Factor, 1.5);
    EXPECT_DOUBLE_EQ(s.m_dLeg2Factor, 0.5);
    EXPECT_FALSE(s.Load("Spr1"));
    EXPECT_TRUE(s.m_strLeg1.empty());  // a failed load leaves the record cleared
    // A missing file is a plain failed load, the same result as an unknown name.
    std::filesystem::remove(dir.path() / "$TvlSpreads.dat");
    EXPECT_FALSE(s.Load("SPR1"));
}

TEST(SpreadCalc, OperatorsAndFinalOperations)
{
    using tvl::cache::ApplySpreadOp;
    EXPECT_DOUBLE_EQ(ApplySpreadOp(0, 5, 2), 3);
    EXPECT_DOUBLE_EQ(ApplySpreadOp(1, 5, 2), 7);
    EXPECT_DOUBLE_EQ(ApplySpreadOp(2, 5, 2), 10);
    EXPECT_DOUBLE_EQ(ApplySpreadOp(3, 5, 2), 2.5);
    EXPECT_DOUBLE_EQ(ApplySpreadOp(3, 5, 0), 5);  // a zero divisor leaves the value

    struct Case {
        int finalOp;
        double factor, expected;
    } cases[] = {{0, 2, 40}, {1, 100, 5}, {2, 1, 21}, {3, 1, 19}};
    for (const auto& c : cases) {
        CQuoteInfo a = Quote(30, 0, 0), b = Quote(10, 0, 0);
        CSpreadInfo s;
        s.m_pLeg1 = &a;
        s.m_pLeg2 = &b;
        s.m_nLeg1Op = s.m_nLeg2Op = 2;  // times the leg factor 1
        s.m_dLeg1Factor = s.m_dLeg2Factor = 1;
        s.m_nCombineOp = 0;
        s.m_nFinalOp = c.finalOp;
        s.m_dFinalFactor = c.factor;
        s.CalcLast();
        EXPECT_DOUBLE_EQ(s.m_dValue, c.expected) << c.finalOp;
    }
}

// The zero divisor rule seen through a whole calculation: 50 / 0 leaves 50, and the final factor 1
// keeps it.
TEST(SpreadCalc, RatioWithAZeroLegKeepsTheFirstLeg)
{
    CQuoteInfo a = Quote(50, 0, 40), b = Quote(0, 0, 0);
    CSpreadInfo s;
    s.m_pLeg1 = &a;
    s.m_pLeg2 = &b;
    s.m_nLeg1Op = s.m_nLeg2Op = 2;
    s.m_dLeg1Factor = s.m_dLeg2Factor = 1;
    s.m_nCombineOp = 3;
    s.m_nFinalOp = 0;
    s.m_dFinalFactor = 1;
    s.CalcLast();
    EXPECT_DOUBLE_EQ(s.m_dValue, 50);
}

TEST(SpreadCalc, ReferenceChangeAndDirection)
{
    CQuoteInfo a = Quote(12, 11, 10), b = Quote(5, 4, 5);
    CSpreadInfo s;
    s.m_pLeg1 = &a;
    s.m_pLeg2 = &b;
    s.m_nLeg1Op = s.m_nLeg2Op = 1;  // plus factor 0
    s.m_nCombineOp = 0;             // leg 1 - leg 2
    s.m_nFinalOp = 0;
    s.m_dFinalFactor = 1;
    s.m_nLeg2Field = 9;  // out of range: last price
    // The reference uses the legs' closing prices, 10 - 5 = 5. It is computed first because
    // CalcLast takes the change from it: 12 - 5 = 7, a change of 2.
    s.CalcReference();
    EXPECT_DOUBLE_EQ(s.m_dReference, 5);
    s.CalcLast();
    EXPECT_DOUBLE_EQ(s.m_dValue, 7);
    EXPECT_DOUBLE_EQ(s.m_dChange, 2);
    EXPECT_EQ(s.m_cDirection, 'U');
    a.LastPrice = 8;
    s.CalcLast();
    EXPECT_EQ(s.m_cDirection, 'D');
    // The value goes from 3 up to 5, yet the direction becomes '?': it follows the change against
    // the reference, not against the previous value.
    a.LastPrice = 10;
    s.CalcLast();
    EXPECT_DOUBLE_EQ(s.m_dChange, 0);
    EXPECT_EQ(s.m_cDirection, '?');
}

TEST(SpreadCalc, AnUnpermittedOrMissingLegGivesZeroAndNoNewDirection)
{
    CStationCfg station;
    CQuoteInfo a = Quote(12, 0, 10, 5), b = Quote(5, 0, 5);
    CSpreadInfo s;
    s.m_pLeg1 = &a;
    s.m_pLeg2 = &b;
    s.m_nLeg1Op = s.m_nLeg2Op = 1;
    s.m_nFinalOp = 0;
    s.m_dFinalFactor = 1;
    s.m_cDirection = 'U';
    // The other calculation tests set no station configuration, and their legs are then not
    // checked for permission.
    s.m_pStationCfg = &station;  // entitlement 5 not in the set
    s.CalcLast();
    EXPECT_DOUBLE_EQ(s.m_dValue, 0);
    // The value drops to zero, but the earlier direction is kept, so a lost permission does not
    // look like a fall in price.
    EXPECT_EQ(s.m_cDirection, 'U');
    // Entitlement n is bit n of the set, so bit 5 of the first word lets the first leg through.
    station.QuoteEntitlement[0] = 1u << 5;
    s.CalcLast();
    EXPECT_DOUBLE_EQ(s.m_dValue, 7);
    s.m_pLeg2 = nullptr;
    s.CalcLast();
    EXPECT_DOUBLE_EQ(s.m_dValue, 0);
}

// An edited definition that swaps a leg: the reloaded spread follows the new leg's record, and the
// old leg's record no longer moves it.
TEST_F(SpreadTest, ReloadReadsEveryLiveSpreadAgainFollowsItsNewLegsAndTellsWindowsAndSatellites)
{
    dir.write("$TvlSpreads.dat", EncodeTextLines({"SPR1,IBM,MSFT,1,1,0,0,0,0,1,0,0"}));
    tvltest::FakeCacheHost host;
    CBaseCache cache(host);
    cache.m_mapQuotes.Set("IBM", std::make_unique<CQuoteInfo>(Quote(12, 0, 10)));
    cache.m_mapQuotes.Set("MSFT", std::make_unique<CQuoteInfo>(Quote(5, 0, 5)));
    cache.m_mapQuotes.Set("AAPL", std::make_unique<CQuoteInfo>(Quote(2, 0, 2)));
    auto spread = std::make_unique<CSpreadInfo>();
    ASSERT_TRUE(spread->Load("SPR1"));
    cache.AttachSpreadLegs(*spread);
    // The map owns the record from here on. The plain pointer is kept to show that the reload
    // refills this same object, so pointers held elsewhere stay valid.
    CSpreadInfo* live = cache.m_mapSpreadInfo.Set("SPR1", std::move(spread)).get();
    // Drops whatever was sent during the setup, so the count below covers the reload alone.
    host.sentToClients.clear();

    dir.write("$TvlSpreads.dat", EncodeTextLines({"SPR1,IBM,AAPL,1,1,0,0,0,0,1,0,0"}));
    cache.ReloadSpreads();
    ASSERT_EQ(cache.FindSpreadInfo("SPR1"), live);
    EXPECT_EQ(live->m_strLeg2, "AAPL");
    EXPECT_EQ(live->m_pLeg2, cache.m_mapQuotes.Find("AAPL")->get());
    // The reload also recalculates with the new leg: reference 10 - 2 = 8 and value 12 - 2 = 10,
    // hence 'U'.
    EXPECT_DOUBLE_EQ(live->m_dReference, 8);
    EXPECT_DOUBLE_EQ(live->m_dValue, 10);
    EXPECT_EQ(live->m_cDirection, 'U');
    // Each quote lists the spreads it moves. The reload must take the spread off the old leg's
    // list as well as add it to the new one, or ticks of the old leg would still reach it.
    EXPECT_TRUE(cache.m_mapQuotes.Find("MSFT")->get()->Spreads.empty()) << "the old leg still moves the spread";
    EXPECT_EQ(cache.m_mapQuotes.Find("AAPL")->get()->Spreads, std::vector<CSpreadInfo*>{live});
    EXPECT_EQ(host.spreadNotices, std::vector<std::string>{"SPR1"});
    ASSERT_EQ(host.sentToClients.size(), 1u);
    EXPECT_EQ(host.sentToClients[0].substr(0, 3), "18:");
    EXPECT_EQ(cache.FindSpreadInfo("NONE"), nullptr);
}

} // namespace
