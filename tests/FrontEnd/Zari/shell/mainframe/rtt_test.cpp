// The round-trip probe with a fake prober: a silent server gets 30 lines, the destination's own
// reply ends the trace, a run still going makes the next start skip, and no address means nothing.
#include "FrontEnd/Zari/shell/mainframe/RttProbe.h"

#include <algorithm>
#include <condition_variable>
#include <gtest/gtest.h>

using namespace tvl::shell;
using tvl::net::EchoReply;

namespace {

std::size_t Lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), ',')) / 3; }

// Signals when a run has finished.
struct Finished {
    std::mutex m;
    std::condition_variable cv;
    int runs = 0;
    void Done() {
        std::lock_guard l(m);
        ++runs;
        cv.notify_all();
    }
    void WaitFor(int n) {
        std::unique_lock l(m);
        cv.wait(l, [&] { return runs >= n; });
    }
};

} // namespace

TEST(RttProbe, TraceLinesFollowTheReplies)
{
    const std::string silent = TraceRoute("10.0.0.9", [](const std::string&, int, int) { return EchoReply{}; });
    EXPECT_EQ(Lines(silent), 30u);
    EXPECT_EQ(silent.rfind(",29,,-1"), silent.size() - 7);

    const std::string direct = TraceRoute("10.0.0.9", [](const std::string& a, int, int) {
        return EchoReply{EchoReply::Status::Success, a, 3};
    });
    EXPECT_EQ(direct, ",0,10.0.0.9,3");

    const std::string route = TraceRoute("10.0.0.9", [](const std::string& a, int ttl, int timeout) {
        EXPECT_EQ(timeout, 2000);
        return ttl < 2 ? EchoReply{EchoReply::Status::TtlExpired, "192.168.0.1", 1}
                       : EchoReply{EchoReply::Status::Success, a, 7};
    });
    EXPECT_EQ(route, ",0,192.168.0.1,1,1,192.168.0.1,1,2,10.0.0.9,7");
}

TEST(RttProbe, RunOnTheWorkerAndOverlapSkips)
{
    Finished finished;
    std::mutex gate;
    std::unique_lock hold(gate); // the first run's probes wait here until released
    CRttProbe probe(
        [&](const std::string& a, int, int) {
            std::lock_guard pass(gate);
            return EchoReply{EchoReply::Status::Success, a, 5};
        },
        [&] { finished.Done(); });
    ASSERT_TRUE(probe.Start({"10.0.0.1", "", "10.0.0.2"}));
    EXPECT_TRUE(probe.Running());
    EXPECT_FALSE(probe.Start({"10.0.0.3"})); // still going: skipped, never waited for
    hold.unlock();
    finished.WaitFor(1);
    const auto results = probe.Results();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results.at("10.0.0.1"), ",0,10.0.0.1,5");
    EXPECT_EQ(results.count("10.0.0.3"), 0u);

    ASSERT_TRUE(probe.Start({}));
    finished.WaitFor(2);
    EXPECT_TRUE(probe.Results().empty());
}
