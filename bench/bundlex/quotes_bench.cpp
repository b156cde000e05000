// One 200 ms tick of a 500-line basket hearing 2,000 quote updates a second: the 400 updates stored
// and marked, then one paint of the marked cells, against a plain loop writing each update's cells.
#include "addons/Bundlex/core/QuoteDisplay.h"

#include <benchmark/benchmark.h>

using namespace tvl::bundlex;

namespace {

constexpr int kLines = 500;
constexpr int kEventsPerTick = 400;

struct NoRegistry : QuoteRegistry {
    void RegisterQuote(const std::string&) override {}
    void DeregisterAllQuotes() override {}
};

StockList MakeBasket() {
    StockList list;
    NoRegistry none;
    std::vector<BasketDb::DetailLine> lines;
    for (int i = 0; i < kLines; ++i)
        lines.push_back({i + 1, "S" + std::to_string(i), "ARCA", 100, std::nullopt});
    list.Load(lines, nullptr, none);
    return list;
}

QuoteUpdateValues Update(int n) {
    QuoteUpdateValues u;
    u.symbol = "S" + std::to_string((n * 7919) % kLines);
    u.last = 10 + (n % 100) * 0.01;
    u.bid = u.last - 0.01;
    u.ask = u.last + 0.01;
    u.cumVolume = 1000 + n;
    return u;
}

void BM_MarkedPaint(benchmark::State& state) {
    StockList list = MakeBasket();
    QuoteDisplay quotes;
    std::vector<QuoteUpdateValues> updates;
    for (int n = 0; n < kEventsPerTick; ++n)
        updates.push_back(Update(n));
    for (auto _ : state) {
        for (const auto& u : updates)
            quotes.OnUpdate(list.g_cQuoteRows, u);
        benchmark::DoNotOptimize(quotes.Paint(list.g_cQuoteRows, list.rows, {}));
    }
    state.SetItemsProcessed(state.iterations() * kEventsPerTick);
}
BENCHMARK(BM_MarkedPaint);

// Every event's cells written at once, the line found by its symbol.
void BM_PlainWrite(benchmark::State& state) {
    StockList list = MakeBasket();
    std::vector<QuoteUpdateValues> updates;
    for (int n = 0; n < kEventsPerTick; ++n)
        updates.push_back(Update(n));
    for (auto _ : state) {
        for (const auto& u : updates)
            for (const Quote& q : list.g_cQuoteRows[u.symbol]) {
                auto& cells = list.rows[q.m_nRow - 1].cells;
                cells[kColBid] = FormatQuotePrice(u.bid, 2);
                cells[kColAsk] = FormatQuotePrice(u.ask, 2);
                cells[kColLast] = FormatQuotePrice(u.last, 2);
                cells[kColVolume] = FormatVolume(u.cumVolume, {});
            }
        benchmark::DoNotOptimize(list.rows.data());
    }
    state.SetItemsProcessed(state.iterations() * kEventsPerTick);
}
BENCHMARK(BM_PlainWrite);

} // namespace

