// 1,000 pushed scanner hits a second: decoding their compact frames alone, and decoding them into
// the scanner's hit list with the 250 ms tick binding the 150 slots four times over the second.
#include <benchmark/benchmark.h>

#include "FrontEnd/Zari/marketinfo/core/ScannerHits.h"
#include "msg/base/BaseMsg.h"
#include "msg/marketdata/scanner/ScannerMsgs.h"

#include <string>
#include <vector>

namespace {

// Both benchmarks encode their frames before the timed loop and turn each one back into a message
// through DecodeHit. The first only counts the successes. The second copies the decoded fields
// into a hit record, passes it to one hit list and has that list assign its rows at fixed points
// in the batch. The list is created outside the timed loop, so later passes work on a list that
// earlier ones have used.
constexpr int kHitsPerSecond = 1000;
constexpr int kTicksPerSecond = 4;

std::vector<std::string> MakeHitFrames()
{
    std::vector<std::string> out;
    for (int i = 0; i < kHitsPerSecond; ++i) {
        CScannerMsg m;
        m.Object = kScannerObject;
        // Symbols repeat after 300 hits: S0 to S99 come four times in the batch, S100 to S299
        // three times.
        m.Sym = "S" + std::to_string(i % 300);
        // i = 0 and 5 carry both high flags, 1 and 3 a new high, 2 and 4 a new low.
        m.HighLowFlags = static_cast<std::uint8_t>(i % 5 == 0 ? kNewHigh | kNew52WeekHigh : i % 2 ? kNewHigh : kNewLow);
        m.HighPrice = 100.0 + i / 100.0;
        m.LowPrice = 99.0 - i / 100.0;
        m.High52Week = m.HighPrice;
        m.Time = "093015";
        m.LastSize = 100 + i;
        std::string frame;
        m.TvlEncode2(frame);
        out.push_back(frame);
    }
    return out;
}

bool DecodeHit(const std::string& frame, CScannerMsg& out)
{
    CBaseMsg base;
    // On a false return here, out is left as the caller passed it.
    if (!BaseMsgFromFrame(frame, base))
        return false;
    out = CScannerMsg(&base);
    return out.TvlDecode(nullptr);
}

void BM_DecodeHitsAlone(benchmark::State& state)
{
    const auto frames = MakeHitFrames();
    for (auto _ : state) {
        int decoded = 0;
        for (const std::string& f : frames) {
            CScannerMsg m;
            decoded += DecodeHit(f, m);
        }
        benchmark::DoNotOptimize(decoded);
    }
    state.SetItemsProcessed(state.iterations() * kHitsPerSecond);
}
BENCHMARK(BM_DecodeHitsAlone);

void BM_DecodeHitsIntoTheTick(benchmark::State& state)
{
    const auto frames = MakeHitFrames();
    tvl::marketinfo::CScannerHits hits;
    hits.Show.LastSz = true;
    for (auto _ : state) {
        for (int i = 0; i < kHitsPerSecond; ++i) {
            CScannerMsg m;
            if (!DecodeHit(frames[static_cast<std::size_t>(i)], m))
                continue;
            tvl::marketinfo::ScannerHit h;
            h.Sym = m.Sym;
            h.Flags = m.HighLowFlags;
            h.High = m.HighPrice, h.Low = m.LowPrice, h.High52 = m.High52Week, h.Low52 = m.Low52Week;
            h.Time = m.Time;
            h.LastSize = m.LastSize;
            hits.OnLive(h, true);
            // 1000 / 4 = 250, so rows are assigned after hits 250, 500, 750 and 1000.
            if ((i + 1) % (kHitsPerSecond / kTicksPerSecond) == 0)
                hits.AssignRows();
        }
        benchmark::DoNotOptimize(hits.Slots().front());
    }
    state.SetItemsProcessed(state.iterations() * kHitsPerSecond);
}
BENCHMARK(BM_DecodeHitsIntoTheTick);

} // namespace

