// Live order updates into a monitor of N rows (--rows=1000,10000,100000), sorted by a column of the
// list (--columns=8 the symbol, 6 the quantity, 5 the side, 17 the status ...): 10,000 decoded update
// frames applied with LiveSort off and on (sorts at most every 250 ms of the fake clock), beside
// decoding them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/monitor/LiveUpdates.h"
#include "FrontEnd/Zari/colfilter/MonitorData.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "msg/account/AcctItem.h"
#include "msg/base/MessageCodec.h"
#include "msg/orders/OrderUpdateMsg.h"
#include "bench/support/BenchSizes.h"
#include "platform/core/Clock.h"

namespace {

using namespace tvl::monitor;

constexpr int kUpdates = 10000;

class Data : public IMonitorData {
public:
    CAcctItem acct;
    Data() { acct.Acct = "ACC1"; }
    const CAcctItem* FindAccount(const std::string& a) const override { return a == acct.Acct ? &acct : nullptr; }
    void ForEachAccount(const std::function<void(const CAcctItem&)>& fn) const override { fn(acct); }
    bool OrderListComplete(char) const override { return true; }
    bool TradeListComplete(char) const override { return true; }
    // The cache's records of the bench, all of one class.
    std::vector<std::unique_ptr<COrderUpdateItem>> orders;
    void ForEachOrder(char cls, const std::function<void(COrderUpdateItem&)>& fn) override {
        if (cls == 'E')
            for (auto& o : orders)
                fn(*o);
    }
    void ForEachTrade(char, const std::function<void(CTradeUpdateItem&)>&) override {}
    std::vector<std::string> DestinationNames() const override { return {}; }
    std::vector<std::string> CommissionNames() const override { return {}; }
};

std::vector<std::string> Frames(int rows) {
    std::vector<std::string> frames;
    for (int i = 0; i < kUpdates; ++i) {
        COrderUpdateMsg m;
        m.RecordId = 1 + (i * 7919) % rows;
        m.Acct = "ACC1";
        m.Sym = "S";
        m.Sym += std::to_string(i % 997);
        m.Qty = 1000;
        m.LvsQty = 1000 - i % 1000;
        m.CumExecQty = i % 1000;
        m.LmtPrice = 10.0 + i % 50;
        m.Side = 'B';
        m.OrderTime = "20260105093000";
        std::string frame;
        m.TvlEncode(frame);
        frames.push_back(std::move(frame));
    }
    return frames;
}

void Decode(const std::string& frame, COrderUpdateMsg& out) {
    CBaseMsg base;
    BaseMsgFromFrame(frame, base);
    out = COrderUpdateMsg(&base);
    out.TvlDecode(nullptr);
}

void BM_DecodeUpdates(benchmark::State& state) {
    const auto frames = Frames(100000);
    for (auto _ : state)
        for (const auto& f : frames) {
            COrderUpdateMsg m;
            Decode(f, m);
            benchmark::DoNotOptimize(m.RecordId);
        }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}
BENCHMARK(BM_DecodeUpdates)->Unit(benchmark::kMillisecond);

void ApplyUpdates(benchmark::State& state, bool liveSort, int list = kAllOrders) {
    const int kRows = static_cast<int>(state.range(0));
    const int column = static_cast<int>(state.range(1));
    const auto frames = Frames(kRows);
    Data data;
    CMonitorTextsBase texts;
    tvl::FakeClock clock;
    CSingleMonitorModel model(data, texts);
    CMonitorLive live(model, data, clock);
    live.Today = "20260105";
    model.CurrentList = list;
    model.BuildColumns();
    if (model.ColumnPosition(column) < 0) {
        state.SkipWithError("the column is not in the list's layout");
        return;
    }
    // The list as a window fills it from the cache (rows appended in the cache's order), then sorted
    // by a click on the column's heading with the window's options as they stand, so that a live
    // sort starts from the click's sort as it does in the window, not from a full sort of its own.
    model.Options().LiveSort = liveSort;
    for (int i = 1; i <= kRows; ++i) {
        COrderUpdateMsg m;
        m.RecordId = i;
        m.Acct = "ACC1";
        m.Sym = "S";
        m.Sym += std::to_string(i % 997);
        m.Qty = m.LvsQty = 1000;
        m.OrderTime = "20260105093000";
        data.orders.push_back(std::make_unique<COrderUpdateItem>());
        static_cast<tvl::msg::orders::OrderUpdateData&>(*data.orders.back()) = m;
        data.orders.back()->Instrument = 'E';
    }
    model.RefreshOrdersFromCache();
    model.OnColumnClick(model.ColumnPosition(column));
    auto& cache = data.orders;
    for (auto _ : state) {
        for (const auto& f : frames) {
            COrderUpdateMsg m;
            Decode(f, m);
            COrderUpdateItem& item = *cache[static_cast<std::size_t>(m.RecordId - 1)];
            static_cast<tvl::msg::orders::OrderUpdateData&>(item) = m;
            live.OnOrderUpdate(m, &item);
            clock.Advance(std::chrono::microseconds(100));  // 10,000 updates a second
        }
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}
void BM_ApplyUpdatesSortOff(benchmark::State& state) { ApplyUpdates(state, false); }
void BM_ApplyUpdatesSortOn(benchmark::State& state) { ApplyUpdates(state, true); }
void BM_ApplyUpdatesOpenList(benchmark::State& state) { ApplyUpdates(state, false, kOpenOrders); }
tvl::bench::Deferred applyUpdates([] {
    using Fn = void (*)(benchmark::State&);
    const std::pair<const char*, Fn> runs[] = {{"BM_ApplyUpdatesSortOff", BM_ApplyUpdatesSortOff},
                                               {"BM_ApplyUpdatesSortOn", BM_ApplyUpdatesSortOn},
                                               {"BM_ApplyUpdatesOpenList", BM_ApplyUpdatesOpenList}};
    const auto rows = tvl::bench::Sizes("rows", {1000, 10000, 100000});
    const auto columns = tvl::bench::Sizes("columns", {8});
    for (const auto& [name, fn] : runs) {
        auto* b = benchmark::RegisterBenchmark(name, fn);
        b->ArgNames({"rows", "column"});
        for (std::int64_t column : columns)
            for (std::int64_t n : rows)
                b->Args({n, column});
        b->Unit(benchmark::kMillisecond)->Iterations(3);
    }
});

} // namespace
