// 1,000 pushed quotes through a Level 1 window followed by its one repaint on the next tick,
// and the same quotes copied into a quote record with its derived values, for comparison.
#include <memory>

#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "bench/level1/L1BenchSupport.h"

namespace {
using namespace l1bench;

CQuoteInfo Quote(int i)
{
    CQuoteInfo q = PricedQuote(i);
    q.LastSize = 100 * (1 + i % 7);
    q.CumVolume = 100000 + i;
    return q;
}

void BM_PushesThroughFrame(benchmark::State& state)
{
    App("bench_level1");
    NoContext ctx;
    NoSendHost app('0');
    NoGate gate;
    CL1FrameServices s;
    s.Gate = &gate;
    s.Context = &ctx;
    s.App = &app;
    CLevelOneFrame frame(s, nullptr);
    frame.show();
    frame.ChangeSymbol("IBM");
    const CQuoteInfo reply = Quote(0);
    frame.OnQuoteReply(&reply);
    const std::vector<CQuoteInfo> pushes = QuoteStream(Quote);
    for (auto _ : state) {
        for (const CQuoteInfo& q : pushes)
            frame.OnQuotePush(q);
        frame.OnSlowTick();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_PushesThroughFrame)->Unit(benchmark::kMicrosecond);

void BM_PushesIntoRecord(benchmark::State& state) { PushIntoRecord(state, QuoteStream(Quote)); }
BENCHMARK(BM_PushesIntoRecord)->Unit(benchmark::kMicrosecond);

} // namespace
