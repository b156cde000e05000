// 1,000 pushed quotes through a mini order entry window, each changed field repainted at once, and
// the same quotes copied into a quote record with its derived values, for comparison.
#include <memory>

#include "FrontEnd/Zari/level1/mini/ui/MiniOeFrame.h"
#include "bench/level1/L1BenchSupport.h"

namespace {
using namespace l1bench;

struct NoApp : NoSendHost, IMoeHost {
    NoApp() : NoSendHost('D') {}
    std::string ResolvePrice(const std::string& e, const CQuoteInfo*) const override { return e; }
};

CQuoteInfo Quote(int i)
{
    CQuoteInfo q = PricedQuote(i);
    q.BidSize = 100 * (1 + i % 5);
    q.AskSize = 100 * (1 + i % 7);
    return q;
}

void BM_PushesThroughMiniWindow(benchmark::State& state)
{
    App("bench_minioe");
    NoContext ctx;
    NoApp app;
    NoGate gate;
    CMoeFrameServices s;
    s.Gate = &gate;
    s.Context = &ctx;
    s.App = &app;
    s.Moe = &app;
    s.WindowNumber = 1;
    CMiniOeFrame frame(s, "IBM", "", nullptr);
    frame.show();
    frame.StartUp();
    const CQuoteInfo reply = Quote(0);
    frame.OnQuoteReply(&reply);
    const std::vector<CQuoteInfo> pushes = QuoteStream(Quote);
    for (auto _ : state) {
        for (std::size_t i = 0; i < pushes.size(); ++i)
            frame.OnQuotePush(pushes[i], i % 2 ? 0x2 : 0x4);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PushesThroughMiniWindow)->Unit(benchmark::kMicrosecond);

void BM_PushesIntoRecord(benchmark::State& state) { PushIntoRecord(state, QuoteStream(Quote)); }
BENCHMARK(BM_PushesIntoRecord)->Unit(benchmark::kMicrosecond);

} // namespace
