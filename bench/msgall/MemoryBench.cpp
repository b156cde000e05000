// Memory of the hot classes: their sizes, and the allocations a compact quote decode makes, counted
// through the program's replaced operator new. Reported as counters, never asserted.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/msgall/CountingNew.h"

#if TVL_BENCH_HAS_tvl_msg_quote
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#endif
#if TVL_BENCH_HAS_tvl_msg_orders
#include "msg/orders/OrderUpdateItem.h"
#endif

namespace {

void BM_ClassSizes(benchmark::State& state) {
    for (auto _ : state)
        benchmark::ClobberMemory();
#if TVL_BENCH_HAS_tvl_msg_quote
    state.counters["CQuoteMsg"] = sizeof(CQuoteMsg);
    state.counters["CQuoteItem"] = sizeof(CQuoteItem);
#endif
#if TVL_BENCH_HAS_tvl_msg_orders
    state.counters["COrderUpdateItem"] = sizeof(COrderUpdateItem);
#endif
    state.counters["CBaseMsg"] = sizeof(CBaseMsg);
}
BENCHMARK(BM_ClassSizes)->Name("memory/sizes")->Iterations(1);

#if TVL_BENCH_HAS_tvl_msg_quote
std::string CompactBid() {
    CQuoteMsg m;
    m.Sym = "MSFT";
    m.Market = 'Q';
    m.PriceFlags = CQuoteMsg::kBid;
    m.BidPrice = 415.27;
    m.BidSize = 300;
    m.BidExch = 'P';
    m.UpdateTime = "093015";
    std::string out;
    m.TvlEncode2(out);
    return out;
}

// The class decoder on a received message that a quote thread reuses: target no allocation.
void BM_CompactQuoteDecodeAllocs(benchmark::State& state) {
    const std::string frame = CompactBid();
    CBaseMsg base;
    BaseMsgFromFrame(frame, base);
    CQuoteMsg msg(&base);
    const std::int32_t bodyOffset = msg.BodyOffset;
    const std::size_t before = tvlbench::AllocationCount();
    for (auto _ : state) {
        msg.Clear();
        msg.BodyOffset = bodyOffset;
        benchmark::DoNotOptimize(msg.TvlDecode(nullptr));
    }
    state.counters["allocs_per_decode"] =
        static_cast<double>(tvlbench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CompactQuoteDecodeAllocs)->Name("memory/quote_compact_decode_reused");

// The whole receive: the frame kept as RawMsg, base section read, a fresh message decoded.
void BM_CompactQuoteReceiveAllocs(benchmark::State& state) {
    const std::string frame = CompactBid();
    const std::size_t before = tvlbench::AllocationCount();
    for (auto _ : state) {
        CBaseMsg base;
        BaseMsgFromFrame(frame, base);
        CQuoteMsg msg(&base);
        benchmark::DoNotOptimize(msg.TvlDecode(nullptr));
    }
    state.counters["allocs_per_decode"] =
        static_cast<double>(tvlbench::AllocationCount() - before) / static_cast<double>(state.iterations());
    state.counters["frame_bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(BM_CompactQuoteReceiveAllocs)->Name("memory/quote_compact_receive");
#endif

} // namespace
