// The cache's algo strategy defaults: the built-in pairs with and without saved [AlgoOE] values, and
// records made on demand for other pairs.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

namespace {

struct AlgoDefaults : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
};

TEST_F(AlgoDefaults, WithoutSavedValuesEveryBuiltInPairHoldsItsBuiltInText)
{
    CBaseCache cache(host);
    EXPECT_EQ(cache.m_mapAlgoStrats.size(), 57u);
    EXPECT_EQ(cache.m_mapAlgoStrats.begin()->first, "BAML_INSTINCT");
    CAlgoStrat* clearpool = cache.GetAlgoStrat("CLEARPOOL", "AUCTION");
    EXPECT_EQ(clearpool->Display, -1);
    CAlgoStrat* itg = cache.GetAlgoStrat("ITG", "DYNAMIC IS");
    EXPECT_EQ(itg->Fix6137, "Min total risk");
    EXPECT_DOUBLE_EQ(itg->Fix6040, 0.05);
    CAlgoStrat* lime = cache.GetAlgoStrat("WEDBUSH", "VWAP");
    EXPECT_EQ(lime->Text53, "N");
    EXPECT_EQ(cache.GetAlgoStrat("BAML", "SMA")->ExecBroker, "SMART");
    EXPECT_TRUE(cache.GetAlgoStrat("BAML", "SMA")->Flag80);
}

TEST_F(AlgoDefaults, ASavedValueReplacesTheDefaultWholly)
{
    host.settings["AlgoOE/BAML_VWAP"] = "21=100000~63=High~";
    host.settings["AlgoOE/NEW_THING"] = "8=5~";  // not built in: never read
    CBaseCache cache(host);
    CAlgoStrat* vwap = cache.GetAlgoStrat("BAML", "VWAP");
    EXPECT_EQ(vwap->Urgency, "High");
    EXPECT_TRUE(vwap->Text77.empty());      // no merge with the built-in "On Open"
    EXPECT_TRUE(vwap->Settlement.empty());
    EXPECT_EQ(vwap->Encode().substr(0, 20), "21=100000~22=160000~");
    EXPECT_EQ(cache.GetAlgoStrat("BAML", "TWAP")->Text77, "On Open");
    EXPECT_EQ(cache.GetAlgoStrat("NEW", "THING")->Display, 0);
}

TEST_F(AlgoDefaults, AnUnknownPairGetsOneNewRecordThatStays)
{
    CBaseCache cache(host);
    CAlgoStrat* first = cache.GetAlgoStrat("ACME", "VWAP");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(cache.GetAlgoStrat("ACME", "VWAP"), first);
    EXPECT_NE(cache.GetAlgoStrat("acme", "VWAP"), first);  // keys are case-sensitive
    EXPECT_EQ(first->Encode(), CAlgoStrat().Encode());
}

} // namespace

namespace {

// Saving the trader's defaults writes the pair's text form into [AlgoOE], read again at the next start.
TEST_F(AlgoDefaults, SavedDefaultsGoToTheGlobalSectionAndComeBack)
{
    {
        CBaseCache cache(host);
        CAlgoStrat* s = cache.GetAlgoStrat("ITG", "VWAP");
        s->SetDefaults();
        s->TargetPctVolume = 12.5;
        s->Text53 = "Optimal";
        EXPECT_TRUE(cache.SaveAlgoStrat("ITG", "VWAP"));
        EXPECT_EQ(host.settings["AlgoOE/ITG_VWAP"], s->Encode());
        EXPECT_FALSE(cache.SaveAlgoStrat("NOPE", "X"));
    }
    CBaseCache again(host);
    EXPECT_DOUBLE_EQ(again.GetAlgoStrat("ITG", "VWAP")->TargetPctVolume, 12.5);
    EXPECT_TRUE(again.GetAlgoStrat("ITG", "VWAP")->Text91.empty()) << "the saved text replaces the built-in one";
}

} // namespace
