// Market alerts and spreads as a trader meets them: Zari's own start-up against the test server
// program with a saved scanner alert and spread alert, a Level 2 window opened from the menu for a
// symbol, the server's imbalance alerts for it filling the cache's market alert record and the
// window's imbalance figures and firing the scanner alert, and the spread following its legs.
// The enumeration headers come before any Qt header.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "FrontEnd/Zari/level2/ui/L2ExtraBars.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/support/Screenshot.h"

#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using tvl::level2::CLevelTwoFrame;

struct MarketStatusLive : tvltest::LiveZariTest {
    MarketStatusLive()
    {
        needsCache = true;
        // A one-shot scanner alert on the symbol's new highs and an alert on a spread of two
        // symbols, as the alerts window saves them.
        dir.write("$TvlSpreads.dat", tvl::cache::EncodeTextLines({"SPR,IBM,MSFT,0,0,0,0,0,0,1,1,1"}));
        dir.write("$TvlAlerts.dat",
                  tvl::cache::EncodeTextLines({
                      "* res2991",
                      "~20261221,101200",
                      "1=3~2=1~3=SPR~20=IBM~21=MSFT~4=spread~6=0~7=0~8=1000000000~9=-1~10=-1~11=0~12=0~13=0~14=-1~15=0~"
                      "16=0~17=1~18=0~19=1~22=0~",
                      "1=9~2=1~3=MSFT~4=new high~6=0~7=4~8=0~9=-1~10=-1~11=0~12=0~13=0~14=-1~15=0~16=0~17=1~18=1~"
                      "19=0~22=1~",
                  }));
    }
};

} // namespace

TEST_F(MarketStatusLive, TheServersImbalanceAlertsReachTheCacheAndTheLevelTwoWindow)
{
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "MSFT");
    ASSERT_NE(l2, nullptr);

    l2->OnCommand(40202);  // show the extra quote bar with its imbalance figures
    ASSERT_FALSE(l2->ExQuoteBar()->isHidden());

    // The server sends a closing buy imbalance for one of its symbols every two seconds, to each
    // market that asked for it.
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    // Its other market status events (halts, indications) reach the window too: wait for the one
    // that carries the imbalance.
    ASSERT_TRUE(tvltest::PumpLive([&] { return l2->Imbalance().has_value() && l2->Imbalance()->regulatory != 0; }, 30000))
        << "no imbalance alert gave the window an imbalance";
    const CMdxInfo* record = cache->FindMdxInfo("MSFT_N");
    ASSERT_NE(record, nullptr) << "the alert made no market alert record";
    EXPECT_TRUE(tvltest::PumpLive([&] { return record->MktImbalance() != 0; }, 3000));
    EXPECT_TRUE(tvltest::PumpLive(
        [&] { return !l2->ExQuoteBar()->Label(tvl::level2::CL2ExQuoteBar::kRegulatory)->text().isEmpty(); }, 3000))
        << "the extra quote bar shows no imbalance";
    tvltest::SaveScreenshot(l2, "market_status_level2_imbalance");

    // The type-90 alert of the symbol reports a high: the saved scanner alert went off, once.
    ASSERT_TRUE(tvltest::PumpLive([&] { return !cache->m_lstTriggers.empty(); }, 10000))
        << "the scanner alert did not fire";
    EXPECT_NE(cache->m_lstTriggers.front().find(",MSFT, new high"), std::string::npos) << cache->m_lstTriggers.front();
    EXPECT_EQ(cache->m_lstTriggers.size(), 1u);

    // The spread alert's record sits in both legs' quote records and takes their live prices.
    CSpreadInfo* spread = cache->FindSpreadInfo("SPR");
    ASSERT_NE(spread, nullptr);
    ASSERT_TRUE(tvltest::PumpLive([&] {
        return spread->m_pLeg1 != nullptr && spread->m_pLeg2 != nullptr && spread->m_pLeg1->LastPrice > 0 &&
               spread->m_pLeg2->LastPrice > 0 && spread->m_dValue != 0;
    })) << "the spread did not follow its legs";
    EXPECT_EQ(std::count(spread->m_pLeg1->Spreads.begin(), spread->m_pLeg1->Spreads.end(), spread), 1);
    EXPECT_EQ(std::count(spread->m_pLeg2->Spreads.begin(), spread->m_pLeg2->Spreads.end(), spread), 1);

    QPointer<CLevelTwoFrame> guard(l2);
    l2->close();
    ASSERT_TRUE(tvltest::PumpLive([&] { return guard.isNull(); }, 3000));
}
