// A million received frames of a trading day's mix (compact bid updates and full quotes, orders and
// order updates) in one byte stream, cut at their headers, decoded into their classes and dropped on
// one thread, beside the split floor of the same bytes: frames per second.
#include "bench/msgall/BenchCases.h"

#if TVL_BENCH_HAS_tvl_msg_orders && TVL_BENCH_HAS_tvl_msg_quote && TVL_BENCH_HAS_tvl_comms_frame
#include <random>

#include "FrontEnd/Zari/comms/FrameHeader.h"
#include "bench/msgall/TypicalMessages.h"

namespace tvlbench {
namespace {

constexpr int kFrames = 1000000;

// Of every 20 frames: 12 bid updates, 4 full quotes, 2 orders, 2 order updates, in a seeded random
// order, over 50 symbols with moving prices and sizes.
const std::string& MixedStream() {
    static const std::string stream = [] {
        std::mt19937 rng(20240131);
        std::uniform_int_distribution<int> kind(0, 19), sym(0, 49), tick(-20, 20), size(1, 50);
        std::string all, frame;
        all.reserve(80u * kFrames);
        for (int i = 0; i < kFrames; ++i) {
            const int k = kind(rng);
            const std::string symbol = "S" + std::to_string(100 + sym(rng));
            const double price = 100.0 + tick(rng) * 0.01;
            if (k < 16) {
                CQuoteMsg q;
                (k < 12 ? FillBid : FillFull)(q);
                q.Sym = symbol;
                q.BidPrice = price;
                q.BidSize = size(rng) * 100;
                q.TvlEncode2(frame);
            } else if (k < 18) {
                COrderMsg o;
                FillOrder(o);
                o.Sym = symbol;
                o.LmtPrice = price;
                o.TvlEncode(frame);
            } else {
                COrderUpdateMsg u;
                FillOrderUpdate(u);
                u.Sym = symbol;
                u.LastPrice = price;
                u.TvlEncode(frame);
            }
            all += frame;
        }
        return all;
    }();
    return stream;
}

// Calls f(frame view, header) for every frame of the stream; false when a header does not read.
template <class F>
bool ForEachFrame(const std::string& stream, F&& f) {
    std::size_t at = 0;
    while (at < stream.size()) {
        const tvl::comms::FrameHeader h = tvl::comms::PeekFrame(stream.data() + at, stream.size() - at);
        if (h.status != tvl::comms::FrameStatus::Ready)
            return false;
        f(std::string_view(stream.data() + at, static_cast<std::size_t>(h.frameLen)), h);
        at += static_cast<std::size_t>(h.frameLen);
    }
    return true;
}

// Each frame as the connection layer takes it (kept as RawMsg, header and routing read), then its
// class built from it and decoded, then dropped.
void BM_Mixed1MDecode(benchmark::State& state) {
    const std::string& stream = MixedStream();
    const int quoteType = CQuoteMsg().MsgType, orderType = COrderMsg().MsgType, updateType = COrderUpdateMsg().MsgType;
    std::int64_t frames = 0, failed = 0;
    for (auto _ : state) {
        const bool ok = ForEachFrame(stream, [&](std::string_view frame, const tvl::comms::FrameHeader& h) {
            CBaseMsg base;
            bool decoded = BaseMsgFromFrame(std::string(frame), base);
            if (h.msgType == quoteType)
                decoded = decoded && CQuoteMsg(&base).TvlDecode(nullptr);
            else if (h.msgType == orderType)
                decoded = decoded && COrderMsg(&base).TvlDecode(nullptr);
            else if (h.msgType == updateType)
                decoded = decoded && COrderUpdateMsg(&base).TvlDecode(nullptr);
            else
                decoded = false;
            failed += !decoded;
            ++frames;
        });
        if (!ok || failed != 0) {
            state.SkipWithError("a frame of the mixed stream does not decode");
            return;
        }
    }
    state.SetItemsProcessed(frames);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mixed1MDecode)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The floor over the same bytes: each frame cut at its header, then at its separators into views.
void BM_Mixed1MSplit(benchmark::State& state) {
    const std::string& stream = MixedStream();
    std::array<std::string_view, 1024> views;
    std::int64_t frames = 0;
    for (auto _ : state) {
        ForEachFrame(stream, [&](std::string_view frame, const tvl::comms::FrameHeader& h) {
            benchmark::DoNotOptimize(h.encoding == '2' ? SplitStopBits(frame, views) : SplitText(frame, views));
            ++frames;
        });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(frames);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mixed1MSplit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
} // namespace tvlbench
#endif
