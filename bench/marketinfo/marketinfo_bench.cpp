// 10,000 pushed imbalances: into the cache alone; into the cache and the market status window's
// 10,000 lines; into the cache and the imbalance monitor's 5,000 rows. Every 100 alerts a tick
// binds, sorts and builds the texts of the shown rows, as a repaint would read them.
#include <benchmark/benchmark.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/MdxInfo.h"
#include "FrontEnd/Zari/marketinfo/core/ImbMonRows.h"
#include "FrontEnd/Zari/marketinfo/core/MdxLines.h"
#include "msg/marketdata/alert/Alert2Msg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"

#include <string>
#include <vector>

namespace {

// The three benches feed the same alerts, and each pass builds its host, cache and rows anew, so a
// pass starts empty and that setup is timed too. The cache takes each alert before the window's
// rows do, and a tick follows alerts 100, 200 and so on up to 10,000. The summed text lengths keep
// the reads from being dropped as unused.
constexpr int kAlerts = 10000;
constexpr int kTick = 100;

std::vector<CAlert2Msg> MakeAlerts(int symbols)
{
    std::vector<CAlert2Msg> out;
    out.reserve(kAlerts);
    for (int i = 0; i < kAlerts; ++i) {
        CAlert2Msg a;
        a.MsgType = i % 2 ? 167 : 90;
        // Alerts come in pairs: an even i and the odd one after it share a symbol but differ in
        // type and source. With 2,500 symbols the pairs start over at i = 5,000, so each symbol
        // and source comes twice: S0 from N at 0 and 5,000, with Value12 100, then 5,100.
        a.Sym = "S" + std::to_string((i / 2) % symbols);
        a.Source = i % 2 ? "Q" : "N";
        a.AlertTypes[0] = i % 3 ? 0x01 : 0x02;
        a.Value12 = 100 + i;
        a.Value13 = 100 + i;
        // The seconds run from 10 to 59 and wrap, so the text stays six characters long but does
        // not rise through the list: i = 49 gives 093059, i = 50 gives 093010.
        a.Time17 = "0930" + std::to_string(10 + i % 50);
        out.push_back(a);
    }
    return out;
}

void BM_CacheAlone(benchmark::State& state)
{
    const auto alerts = MakeAlerts(2500);
    for (auto _ : state) {
        tvltest::FakeCacheHost host;
        CBaseCache cache{host};
        for (const auto& a : alerts)
            benchmark::DoNotOptimize(cache.UpdateMdxFromAlert(a));
    }
    state.SetItemsProcessed(state.iterations() * kAlerts);
}
BENCHMARK(BM_CacheAlone)->Unit(benchmark::kMillisecond);

void BM_StatusLines(benchmark::State& state)
{
    const auto alerts = MakeAlerts(2500);
    for (auto _ : state) {
        tvltest::FakeCacheHost host;
        CBaseCache cache{host};
        tvl::marketinfo::CMdxLines lines;
        lines.Texts.text = [](unsigned id) { return std::string(id == 6189 ? "%s: buy %s" : "text"); };
        lines.Texts.volume = [](int v) { return std::to_string(v); };
        std::size_t chars = 0;
        for (int i = 0; i < kAlerts; ++i) {
            cache.UpdateMdxFromAlert(alerts[static_cast<std::size_t>(i)]);
            lines.AddAlert(alerts[static_cast<std::size_t>(i)]);
            // OnTick runs only on every hundredth alert, and the shown lines are read only when it
            // returns true.
            if (i % kTick == kTick - 1 && lines.OnTick())
                for (const auto* row : lines.Shown())
                    chars += row->Description.size() + row->Item.Symbol.size();
        }
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kAlerts);
}
BENCHMARK(BM_StatusLines)->Unit(benchmark::kMillisecond);

void BM_ImbalanceRows(benchmark::State& state)
{
    // 2,500 symbols on two markets: 5,000 records and rows.
    const auto alerts = MakeAlerts(2500);
    for (auto _ : state) {
        tvltest::FakeCacheHost host;
        CBaseCache cache{host};
        tvl::marketinfo::CImbMonRows rows;
        // Looks in this pass's cache, so the cache must take an alert before OnImbalance is called
        // with it.
        const auto find = [&](const std::string& key) { return cache.FindMdxInfo(key); };
        std::size_t chars = 0;
        for (int i = 0; i < kAlerts; ++i) {
            cache.UpdateMdxFromAlert(alerts[static_cast<std::size_t>(i)]);
            rows.OnImbalance(alerts[static_cast<std::size_t>(i)], find);
            if (i % kTick == kTick - 1) {
                rows.Resort();
                // a screenful of rows drawn
                for (std::size_t r = 0; r < rows.Visible().size() && r < 40; ++r)
                    for (int t = 0; t < 8; ++t)
                        chars += tvl::marketinfo::CImbMonRows::CellText(*rows.Visible()[r], t, {}, {}).size();
            }
        }
        benchmark::DoNotOptimize(chars);
        state.counters["rows"] = static_cast<double>(rows.RowCount());
    }
    // Items are alerts, so the time per item includes a hundredth of a tick's sort and texts.
    state.SetItemsProcessed(state.iterations() * kAlerts);
}
BENCHMARK(BM_ImbalanceRows)->Unit(benchmark::kMillisecond);

} // namespace
