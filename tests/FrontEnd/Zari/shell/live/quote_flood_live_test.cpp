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
#include <vector>

namespace {

std::string FileText(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The level 1 quotes the UI thread dispatched since the hook was set (a quote folded into a later
// state of its key is counted by the queue).
std::atomic<std::uint64_t> g_QuotesDispatched{0};
void CountQuote(const CBaseMsg& msg, std::int64_t)
{
    if (msg.MsgType == 13 || msg.MsgType == 185)
        g_QuotesDispatched.fetch_add(1, std::memory_order_relaxed);
}

struct QuoteFloodLive : tvltest::LiveZariTest {
    std::string requests;
    void SetUp() override { StartFlooding({"--flood", "200000", "--flood-for", "5"}); }
    void TearDown() override
    {
        tvl::comms::g_DispatchedHook.store(nullptr);
        LiveZariTest::TearDown();
    }
    void StartFlooding(std::vector<std::string> flood)
    {
        // Counted from the first quote of the session, as the server counts what it sends.
        g_QuotesDispatched = 0;
        tvl::comms::g_DispatchedHook.store(&CountQuote);
        needsCache = true;
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        server.extraArgs = std::move(flood);
        LiveZariTest::SetUp();
    }
    // Every quote the server sent on its quote links while the flood lasted: the sum of its end lines.
    std::uint64_t SentByFlood() const
    {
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
        return sent;
    }
    // The level 1 quotes Zari took: dispatched, or folded into a later state of their key.
    std::uint64_t Taken() { return g_QuotesDispatched.load() + global.RecvQueue().FoldedTotal(); }
    // After the end line: it is written when the server stops flooding, not when Zari has read it
    // all, and a busy machine leaves thousands of quotes in flight. Pumps until every quote sent
    // was taken, the queue is empty and no quote has come for half a second; false (with the
    // counts in why) when quotes still fall short after the wait.
    bool PumpUntilAllTaken(const std::function<void()>& each, std::string& why)
    {
        const std::uint64_t sent = SentByFlood();
        std::uint64_t seen = Taken();
        auto quietSince = std::chrono::steady_clock::now();
        const bool all = tvltest::PumpLive([&] {
            each();
            const auto now = std::chrono::steady_clock::now();
            if (const std::uint64_t taken = Taken(); taken != seen) {
                seen = taken;
                quietSince = now;
            }
            return seen >= sent && global.RecvQueue().Count() == 0 &&
                   now - quietSince >= std::chrono::milliseconds(500);
        }, 30000);
        why = std::to_string(seen) + " taken of " + std::to_string(sent);
        return all;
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
    // The window is judged once all the flood sent has come: on the way there the walk may pass
    // the last values again, so a window showing them early is no proof it ends on them.
    std::string why;
    EXPECT_TRUE(PumpUntilAllTaken(watch, why)) << "quotes lost: " << why;
    watch();
    EXPECT_EQ(global.RecvQueue().Count(), 0u);
    EXPECT_FALSE(lost) << "a quote connection was lost under the flood";
    EXPECT_TRUE(shows()) << "the window does not show the last quote " << end << ": bid "
                         << (l1->Row().Quote ? l1->Row().Quote->BidPrice : -1.0);
    tvltest::SaveScreenshot(l1, "quote_flood_level1");
}

namespace {

struct QuoteFloodHeldReaderLive : QuoteFloodLive {
    void SetUp() override { StartFlooding({"--flood", "400000", "--flood-for", "6"}); }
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
    ASSERT_GT(SentByFlood(), 0u);
    std::string why;
    EXPECT_TRUE(PumpUntilAllTaken([] {}, why)) << "quotes lost: " << why;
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
