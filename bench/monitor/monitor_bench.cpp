// Sorting the monitor's order list: 100,000 rows by a text column (symbol) and a number column
// (price) through the row comparison, through the model's key sort, and beside sorting keys
// extracted once per row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/MonitorTexts.h"
#include "FrontEnd/Zari/monitor/SortCompare.h"

namespace {

using namespace tvl::monitor;

// Every benchmark sorts the same rows, built once on first use and kept until the program ends.
// Each timed pass starts again from the unsorted order, either by copying the pointer list or by
// building key pairs from it, so that preparation is part of the measured time. Only pointers are
// sorted; the rows and their orders stay where they are.
constexpr int kRows = 100000;

// The two unique_ptr vectors own the orders and the rows, while items and each row's Item are
// plain pointers into them. The objects sit on the heap, so these pointers stay valid when the
// vectors grow.
struct Rows {
    std::vector<std::unique_ptr<COrderUpdateItem>> records;
    std::vector<std::unique_ptr<CTmOrderRow>> rows;
    std::vector<void*> items;
    Rows() {
        // The fixed seed gives the same rows on each run with the same standard library.
        std::mt19937 rng(42);
        std::uniform_int_distribution<int> letter('A', 'Z');
        std::uniform_int_distribution<int> cents(100, 50000);
        for (int i = 0; i < kRows; ++i) {
            auto o = std::make_unique<COrderUpdateItem>();
            o->RecordId = i + 1;
            // Lengths cycle from 1 to 4, so 25,000 rows share the 26 one-letter symbols and the
            // sort meets many equal keys.
            const int len = 1 + i % 4;
            for (int k = 0; k < len; ++k)
                o->Sym += static_cast<char>(letter(rng));
            // Prices run from 1.00 to 500.00. Row i = 1 has a limit price only, i = 0 a stop price
            // only, and i = 10 neither.
            o->LmtPrice = (i % 10 == 0) ? 0.0 : cents(rng) / 100.0;
            o->StpPrice = (i % 20 == 0) ? cents(rng) / 100.0 : 0.0;
            auto row = std::make_unique<CTmOrderRow>();
            row->Item = o.get();
            // The raw pointer must be taken before the move below, which leaves row null.
            items.push_back(row.get());
            rows.push_back(std::move(row));
            records.push_back(std::move(o));
        }
    }
};

const Rows& Data() {
    static const Rows rows;
    return rows;
}

void SortByCompare(benchmark::State& state, int columnId) {
    const Rows& data = Data();
    CMonitorTextsBase texts;
    SortInfo info;
    info.columnId = columnId;
    for (auto _ : state) {
        std::vector<void*> items = data.items;
        // Equal rows compare as 0 and so not less, which keeps them in their original order.
        std::stable_sort(items.begin(), items.end(),
                         [&](const void* a, const void* b) { return CompareRows(a, b, &info, texts) < 0; });
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

template <class Key, class Extract>
void SortByKeys(benchmark::State& state, Extract extract) {
    const Rows& data = Data();
    for (auto _ : state) {
        std::vector<std::pair<Key, void*>> keyed;
        keyed.reserve(data.items.size());
        // The key is extracted once per row, 100,000 times in all, not twice in each comparison.
        for (void* p : data.items)
            keyed.emplace_back(extract(*static_cast<const CTmOrderRow*>(p)->Item), p);
        // Only the key is compared. The default order of pairs would settle ties by pointer value
        // instead of leaving them in row order.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(keyed.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The model's own full sort (SortRowsByKeys), the same order as the comparison.
void SortByProgramKeys(benchmark::State& state, int columnId) {
    const Rows& data = Data();
    CMonitorTextsBase texts;
    SortInfo info;
    info.columnId = columnId;
    for (auto _ : state) {
        std::vector<void*> items = data.items;
        benchmark::DoNotOptimize(SortRowsByKeys(items, info, texts));
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_SortSymbolCompare(benchmark::State& state) { SortByCompare(state, 8); }
void BM_SortSymbolRowsByKeys(benchmark::State& state) { SortByProgramKeys(state, 8); }
void BM_SortPriceRowsByKeys(benchmark::State& state) { SortByProgramKeys(state, 9); }
void BM_SortPriceCompare(benchmark::State& state) { SortByCompare(state, 9); }
void BM_SortSymbolKeys(benchmark::State& state) {
    SortByKeys<std::string>(state, [](const COrderUpdateItem& o) { return o.Sym; });
}
void BM_SortPriceKeys(benchmark::State& state) {
    SortByKeys<double>(state, [](const COrderUpdateItem& o) {
        // Limit price first, then stop price. A row with neither gets 0.0 and sorts ahead of all
        // priced rows.
        return o.LmtPrice > 0.0 ? o.LmtPrice : o.StpPrice > 0.0 ? o.StpPrice : 0.0;
    });
}

BENCHMARK(BM_SortSymbolCompare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortSymbolKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortSymbolRowsByKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPriceCompare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPriceKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortPriceRowsByKeys)->Unit(benchmark::kMillisecond);

} // namespace
