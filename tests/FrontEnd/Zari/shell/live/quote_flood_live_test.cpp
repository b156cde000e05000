// A market's opening burst from Zari's own start-up: the test server floods 200,000 level 1 quotes a
// second for 5 s at a Level 1 window's symbol; the quote connection stays up throughout and the
// window ends on the last quote the server sent, having repainted it once a tick. At 400,000 a
// second with the reader held at its bound for a while, every quote sent is still taken.
// The enumeration headers come before any Qt header.
#include "utility/enums/SocketStates.h"

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/comms/ArrivalStamp.h"
#include "FrontEnd/Zari/comms/SocketThread.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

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

namespace {

// The level 1 quotes the UI thread dispatched since the hook was set (a quote folded into a later
// state of its key is counted by the queue).
std::atomic<std::uint64_t> g_QuotesDispatched{0};
void CountQuote(const CBaseMsg& msg, std::int64_t)
{
    if (msg.MsgType == 13 || msg.MsgType == 185)
        g_QuotesDispatched.fetch_add(1, std::memory_order_relaxed);
}

struct QuoteFloodHeldReaderLive : QuoteFloodLive {
    void SetUp() override
    {
        // Counted from the first quote of the session, as the server counts what it sends.
        g_QuotesDispatched = 0;
        tvl::comms::g_DispatchedHook.store(&CountQuote);
        needsCache = true;
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        server.extraArgs = {"--flood", "400000", "--flood-for", "6"};
        LiveZariTest::SetUp();
    }
    void TearDown() override
    {
        tvl::comms::g_DispatchedHook.store(nullptr);
        LiveZariTest::TearDown();
    }
    // Opens a Level 1 window on a flooded symbol, lets `stall` hold one side back while the flood
    // runs, then counts what the server sent against what Zari took once the flood has ended.
    void FloodThrough(const std::function<void(const std::vector<CSocketThread*>&)>& stall);
};

} // namespace

void QuoteFloodHeldReaderLive::FloodThrough(const std::function<void(const std::vector<CSocketThread*>&)>& stall)
{
    std::vector<CBaseFrame*> before = global.m_FrameList;
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    CLevelOneFrame* l1 = nullptr;
    for (CBaseFrame* f : global.m_FrameList)
        if (auto* w = dynamic_cast<CLevelOneFrame*>(f); w && std::find(before.begin(), before.end(), f) == before.end())
            l1 = w;
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "MSFT");
    std::vector<CSocketThread*> links;
    for (const auto& s : global.QuoteSockets())
        links.push_back(s.get());
    ASSERT_FALSE(links.empty());
    tvltest::PumpLive([] { return false; }, 300);
    stall(links);

    ASSERT_TRUE(tvltest::PumpLive([&] { return FileText(requests).find("flood-end ") != std::string::npos; }, 60000))
        << "the flood did not end";
    tvltest::PumpLive([&] { return global.RecvQueue().Count() == 0; }, 20000);
    tvltest::PumpLive([] { return false; }, 500);  // the last frames read and dispatched

    // Every quote the server sent on the link while the flood lasted: the sum of its end lines.
    std::uint64_t sent = 0;
    std::istringstream lines(FileText(requests));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string word, key;
        double bid = 0, ask = 0, last = 0;
        std::uint64_t count = 0;
        if (words >> word >> key >> bid >> ask >> last >> count && word == "flood-end")
            sent += count;
    }
    ASSERT_GT(sent, 0u);
    const std::uint64_t taken = g_QuotesDispatched.load() + global.RecvQueue().FoldedTotal();
    EXPECT_GE(taken, sent) << "quotes lost: " << sent - std::min(sent, taken) << " of " << sent;
    ASSERT_EQ(global.QuoteSockets().size(), links.size());
    for (std::size_t i = 0; i < links.size(); ++i) {
        EXPECT_EQ(global.QuoteSockets()[i].get(), links[i]) << "the quote connection was replaced";
        EXPECT_NE(links[i]->GetState(), SocketStates::Bad) << "the quote connection was lost";
    }
}

TEST_F(QuoteFloodHeldReaderLive, AReaderHeldAtItsBoundLosesNoQuoteAndKeepsItsConnection)
{
    // The reader falls behind: its queue's bound is one message and the UI thread takes nothing for
    // two seconds, so the connection stops reading while the server goes on flooding.
    FloodThrough([](const std::vector<CSocketThread*>& links) {
        for (CSocketThread* link : links)
            link->SetReceiveLimits(1, 1 << 20);
        std::this_thread::sleep_for(std::chrono::seconds(2));
        for (CSocketThread* link : links)
            link->SetReceiveLimits(CSocketThread::kDefaultMaxQueuedFrames, CSocketThread::kDefaultMaxQueuedBytes);
    });
}

TEST_F(QuoteFloodHeldReaderLive, AServerHeldStillCatchesUpWithoutOverrunningItsReader)
{
    // The server is held still a third of a second, as a busy machine may: on again, it owes a
    // tenth of a second's quotes at once, which must reach the reader as it reads them.
    FloodThrough([this](const std::vector<CSocketThread*>&) {
        for (int i = 0; i < 3; ++i) {
            server.Pause(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            server.Pause(false);
            tvltest::PumpLive([] { return false; }, 300);
        }
    });
}
