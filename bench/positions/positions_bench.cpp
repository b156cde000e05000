// Quotes into a position window of 2,000 rows: 20,000 decoded quote frames marked through the
// symbol index and drained as the slow tick would (every 500 quotes), beside decoding them alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FrontEnd/Zari/positions/core/PosListModel.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "tests/FrontEnd/Zari/positions/PosFixture.h"

namespace {

using namespace tvl::positions;

// Measures what marking and draining add to the decoding of a quote. Both benchmarks encode their
// frames before timing and share Decode, so the difference between their times is the model's
// share.
constexpr int kRows = 2000;
constexpr int kQuotes = 20000;

std::vector<std::string> Frames() {
    std::vector<std::string> frames;
    for (int i = 0; i < kQuotes; ++i) {
        CQuoteMsg m;
        // 7919 shares no factor with 1000, so each run of 1,000 quotes visits every symbol once in
        // scattered order: S0, S919, S838 and so on. The largest product, about 158 million, still
        // fits an int.
        m.Sym = "S" + std::to_string((i * 7919) % 1000);
        m.Instrument = 'E';
        m.LastPrice = 10.0 + i % 50;
        std::string frame;
        m.TvlEncode(frame);
        frames.push_back(std::move(frame));
    }
    return frames;
}

void Decode(const std::string& frame, CQuoteMsg& out) {
    CBaseMsg base;
    BaseMsgFromFrame(frame, base);
    out = CQuoteMsg(&base);
    out.TvlDecode(nullptr);
}

void BM_DecodeQuotes(benchmark::State& state) {
    const auto frames = Frames();
    for (auto _ : state)
        for (const auto& f : frames) {
            CQuoteMsg m;
            Decode(f, m);
            benchmark::DoNotOptimize(m.LastPrice);
        }
    state.SetItemsProcessed(state.iterations() * kQuotes);
}
BENCHMARK(BM_DecodeQuotes)->Unit(benchmark::kMillisecond);

void BM_QuotesThroughTheSymbolIndex(benchmark::State& state) {
    const auto frames = Frames();
    postest::FakeData data;
    data.Account("A1");
    data.Account("A2");
    // Each of the 1,000 symbols is held once in A1 and once in A2, so one quote concerns two
    // positions.
    for (int i = 0; i < kRows; ++i)
        data.Position("S" + std::to_string(i % 1000), i < 1000 ? "A1" : "A2", 100);
    IPosTexts texts;
    CPosListModel model(data, texts);
    model.SwitchTab(0);
    std::size_t repainted = 0;
    for (auto _ : state) {
        int n = 0;
        for (const auto& f : frames) {
            CQuoteMsg m;
            Decode(f, m);
            // Only the symbol and instrument reach the model; the decoded price is not written to
            // the data behind it.
            model.MarkSymbolChanged(m.Sym, m.Instrument);
            if (++n % 500 == 0)
                repainted += model.TakeRepaintQueue().size();
        }
        // Takes what is left after the last full 500. With 20,000 quotes the loop has just drained
        // for the 40th time, so this matters only if kQuotes stops being a multiple of 500.
        repainted += model.TakeRepaintQueue().size();
    }
    benchmark::DoNotOptimize(repainted);
    state.SetItemsProcessed(state.iterations() * kQuotes);
}
BENCHMARK(BM_QuotesThroughTheSymbolIndex)->Unit(benchmark::kMillisecond);

} // namespace
