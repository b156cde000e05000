// The quote server lost and back: after the new login the cache asks again for the quotes it
// needs itself (a staged desk order's symbol) and an open Level 1 window's symbol streams again.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using tvltest::PumpLive;

struct QuoteRestore : tvltest::LiveZariTest {
    QuoteRestore()
    {
        needsCache = true;
        server.requestLog = (dir.path() / "requests.log").string();
    }
    // The quote requests (type 14) the server has received, one frame a line.
    std::vector<std::string> QuoteRequests() const
    {
        std::ifstream in(server.requestLog);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("14 ", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    static bool AnyHolds(const std::vector<std::string>& lines, std::size_t from, const std::string& text)
    {
        for (std::size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos)
                return true;
        return false;
    }
    CQuoteInfo* Record(CBaseCache& cache, const char* sym)
    {
        auto* slot = cache.m_mapQuotes.Find(sym);
        return slot ? slot->get() : nullptr;
    }
};

} // namespace

TEST_F(QuoteRestore, AfterTheQuoteServerRestartsTheCachesAndTheWindowsSymbolsStreamAgain)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "IBM");
    ASSERT_NE(l1, nullptr);

    // A staged desk order: the cache asks for its symbol's quote in its own name.
    auto staged = std::make_unique<CDeskStageOrder>();
    staged->Sym = "MSFT";
    staged->Qty = 100;
    cache->AddStageOrder(std::move(staged));
    ASSERT_TRUE(PumpLive([&] {
        CQuoteInfo* m = Record(*cache, "MSFT");
        return m && m->Subscribed && m->BidPrice > 0;
    })) << "the staged order's quote never came";
    CQuoteInfo* ibm = Record(*cache, "IBM");
    CQuoteInfo* msft = Record(*cache, "MSFT");
    ASSERT_NE(ibm, nullptr);

    // The server dies and is back on the same ports, empty: the lost quote connection leaves
    // the records unsubscribed, so the new session asks for them instead of only registering.
    const std::size_t before = QuoteRequests().size();
    ASSERT_TRUE(server.KillAndRestart()) << "the test server did not come back";
    ASSERT_TRUE(PumpLive([&] { return !global.IsLoggedIn(); })) << "the dead server went unnoticed";
    ASSERT_TRUE(PumpLive([&] { return !ibm->Subscribed && !msft->Subscribed; }))
        << "the lost quote connection left its records marked subscribed";
    auto* session = static_cast<CSession*>(global.m_pSession);
    frame->OnTimer(tvl::shell::kTimerLogin);
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(PumpLive([&] { return global.IsLoggedIn(); })) << "no login to the restarted server";
    ASSERT_TRUE(PumpLive([&] { return ibm->Subscribed && msft->Subscribed; }, 20000))
        << "the records were not asked for again";
    // On the wire: both symbols requested again from the new server.
    const std::vector<std::string> requests = QuoteRequests();
    EXPECT_TRUE(AnyHolds(requests, before, "MSFT")) << "the staged order's symbol was not requested again";
    EXPECT_TRUE(AnyHolds(requests, before, "IBM")) << "the window's symbol was not requested again";

    // And they stream: a value spoilt here is put right by the next quotes of the new server.
    PumpLive([] { return false; }, 500);
    msft->BidPrice = 0.01;
    ASSERT_TRUE(PumpLive([&] { return msft->BidPrice > 1.0; })) << "the staged order's symbol does not stream";
    const std::string shown = l1->Row().Quote->UpdateTime;
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote->UpdateTime != shown; }))
        << "the window's symbol does not stream after the restart";
    EXPECT_GT(l1->Row().Quote->BidPrice, 0.0);
    tvltest::SaveScreenshot(l1, "quotes_restored_level1");
}
