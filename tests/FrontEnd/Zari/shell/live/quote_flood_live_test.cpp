// A market's opening burst from Zari's own start-up: the test server floods 200,000 level 1 quotes a
// second for 5 s at a Level 1 window's symbol; the quote connection stays up throughout and the
// window ends on the last quote the server sent, having repainted it once a tick.
// The enumeration headers come before any Qt header.
#include "utility/enums/SocketStates.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/comms/SocketThread.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct QuoteFloodLive : tvltest::LiveZariTest {
    std::string requests;
    void SetUp() override
    {
        needsCache = true;
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        server.extraArgs = {"--flood", "200000", "--flood-for", "5"};
        LiveZariTest::SetUp();
    }
};

} // namespace

TEST_F(QuoteFloodLive, ABurstNeverCostsTheQuoteConnectionAndTheWindowEndsOnTheLastQuote)
{
    std::vector<CBaseFrame*> before = global.m_FrameList;
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    CLevelOneFrame* l1 = nullptr;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<CLevelOneFrame*>(f); w && std::find(before.begin(), before.end(), f) == before.end())
            l1 = w;
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");

    // The quote connections as they stand once logged in: none may be lost or replaced.
    std::vector<CSocketThread*> links;
    for (const auto& s : global.QuoteSockets())
        links.push_back(s.get());
    ASSERT_FALSE(links.empty());
    bool lost = false;
    auto watch = [&] {
        if (global.QuoteSockets().size() != links.size())
            lost = true;
        for (std::size_t i = 0; !lost && i < links.size(); ++i)
            if (global.QuoteSockets()[i].get() != links[i] || links[i]->GetState() == SocketStates::Bad)
                lost = true;
    };

    // The flood's end line: the last values the server sent of the window's key. Meanwhile the
    // window repaints its quote on the main window's 250 ms tick alone, however many quotes come.
    std::string end;
    const int repaintsBefore = l1->RepaintCount();
    const long long slowBefore = frame->Counters().SlowTicks();
    ASSERT_TRUE(tvltest::PumpLive([&] {
        watch();
        const std::string log = FileText(requests);
        const std::size_t at = log.find("flood-end MSFT@");
        if (at == std::string::npos)
            return false;
        end = log.substr(at, log.find('\n', at) - at);
        return true;
    }, 60000)) << "the flood did not end";
    const int repaints = l1->RepaintCount() - repaintsBefore;
    const long long slowTicks = frame->Counters().SlowTicks() - slowBefore;
    EXPECT_LE(repaints, slowTicks + 1) << "over " << slowTicks << " slow ticks";
    EXPECT_GT(repaints, 0);
    std::istringstream line(end);
    std::string word, key;
    double bid = 0, ask = 0, last = 0;
    line >> word >> key >> bid >> ask >> last;
    ASSERT_GT(bid, 0) << end;

    auto shows = [&] {
        const auto* q = l1->Row().Quote;
        return q && std::fabs(q->BidPrice - bid) < 1e-4 && std::fabs(q->AskPrice - ask) < 1e-4 &&
               std::fabs(q->LastPrice - last) < 1e-4;
    };
    EXPECT_TRUE(tvltest::PumpLive([&] {
        watch();
        return shows();
    }, 30000)) << "the window does not show the last quote " << end << ": bid "
               << (l1->Row().Quote ? l1->Row().Quote->BidPrice : -1.0);
    // Whatever was still queued is worked off, and the connection is still the one from the start.
    tvltest::PumpLive([&] {
        watch();
        return global.RecvQueue().Count() == 0;
    }, 10000);
    watch();
    EXPECT_EQ(global.RecvQueue().Count(), 0u);
    EXPECT_FALSE(lost) << "a quote connection was lost under the flood";
    EXPECT_TRUE(shows());
    tvltest::SaveScreenshot(l1, "quote_flood_level1");
}
