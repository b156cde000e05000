// The quote family, the high-rate link: a compact bid update and a compact full quote (trade, both
// sides, day range), each beside the bare split of its frame and the FIX engine on its values.
#include "bench/msgall/BenchCases.h"

#if TVL_BENCH_HAS_tvl_msg_quote
#include "bench/msgall/TypicalMessages.h"

namespace tvlbench {
namespace {

// The quote's values as FIX fields, for the engine's row of the same size and count.
FieldList FixFields(bool full) {
    FieldList f = {{55, "MSFT"}, {207, "Q"}, {132, "415.27"}, {134, "300"}, {6001, "P"}, {273, "093015"}};
    if (full) {
        const FieldList more = {{31, "415.31"}, {32, "100"}, {30, "Q"},      {133, "415.33"}, {135, "200"},
                                {6002, "Z"},    {332, "416"}, {333, "410.5"}, {6003, "412"},   {14, "12345678"}};
        f.insert(f.end(), more.begin(), more.end());
    }
    return f;
}

std::string CompactFrameOf(void (*fill)(CQuoteMsg&)) {
    CQuoteMsg m;
    fill(m);
    std::string frame;
    m.TvlEncode2(frame);
    return frame;
}

void Register(const std::string& family, void (*fill)(CQuoteMsg&), bool full) {
    benchmark::RegisterBenchmark((family + "/encode").c_str(), [fill](benchmark::State& state) {
        CQuoteMsg m;
        fill(m);
        std::string out;
        for (auto _ : state) {
            benchmark::DoNotOptimize(m.TvlEncode2(out));
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
        state.counters["bytes"] = static_cast<double>(out.size());
    });
    benchmark::RegisterBenchmark((family + "/decode").c_str(), [fill](benchmark::State& state) {
        const std::string frame = CompactFrameOf(fill);
        for (auto _ : state) {
            CBaseMsg base;
            BaseMsgFromFrame(frame, base);
            CQuoteMsg got(&base);
            benchmark::DoNotOptimize(got.TvlDecode(nullptr));
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
        state.counters["bytes"] = static_cast<double>(frame.size());
    });
    // The class decoder alone on a received message, as a quote thread reuses one per link.
    benchmark::RegisterBenchmark((family + "/decode_reused").c_str(), [fill](benchmark::State& state) {
        const std::string frame = CompactFrameOf(fill);
        CBaseMsg base;
        BaseMsgFromFrame(frame, base);
        CQuoteMsg msg(&base);
        const std::int32_t bodyOffset = msg.BodyOffset;
        for (auto _ : state) {
            msg.Clear();
            msg.BodyOffset = bodyOffset;
            benchmark::DoNotOptimize(msg.TvlDecode(nullptr));
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
        state.counters["bytes"] = static_cast<double>(frame.size());
    });
    benchmark::RegisterBenchmark((family + "/split").c_str(), [fill](benchmark::State& state) {
        const std::string frame = CompactFrameOf(fill);
        std::array<std::string_view, 1024> views;
        for (auto _ : state) {
            benchmark::DoNotOptimize(frame.data());
            benchmark::DoNotOptimize(SplitStopBits(frame, views));
            benchmark::ClobberMemory();
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * frame.size()));
        state.counters["bytes"] = static_cast<double>(frame.size());
    });
    RegisterFixBenchmarks(family, [full] { return FixFields(full); });
}

const bool kRegistered = [] {
    Register("quote_compact_bid", &FillBid, false);
    Register("quote_compact_full", &FillFull, true);
    return true;
}();

} // namespace
} // namespace tvlbench
#endif
