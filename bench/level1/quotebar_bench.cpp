// The Level 1 window's quote bar at its slow tick: the row repainted from a new quote and the bar
// painted into its window's backing store, over a cycle of 32 quotes, and over prices that keep
// walking (as in a session, where most texts are new).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/quoterow/model/SwRow.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_level1_quotebar";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end: destroyed among the exit handlers it would outlive Qt's own globals.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

template <bool Walk>
void QuoteBarTick(benchmark::State& state) {
    App();
    CL1QuoteBar bar;
    bar.resize(1800, bar.height());
    bar.show();
    std::vector<CQuoteInfo> quotes(32);
    for (int i = 0; i < 32; ++i) {
        CQuoteInfo& q = quotes[std::size_t(i)];
        q.LastPrice = 100.0 + (i % 8) * 0.01;
        q.BidPrice = q.LastPrice - 0.01;
        q.AskPrice = q.LastPrice + 0.01;
        q.HighPrice = 101.25;
        q.LowPrice = 98.75;
        q.OpenPrice = 99.5;
        q.ClosePrice = 99.25;
        q.LastSize = 100 * (1 + i % 7);
        q.CumVolume = 100000 + i * 100;
    }
    CSwRow row;
    row.Symbol = row.SymbolKey = "IBM";
    CL1QuoteFormat fmt;
    QApplication::processEvents();
    std::size_t i = 0;
    CQuoteInfo walking = quotes[0];
    long long cents = 10000;
    for (auto _ : state) {
        if (Walk) {
            const long long n = static_cast<long long>(i++);
            // a few cents a tick, so most texts are new
            cents += static_cast<long long>((static_cast<unsigned long long>(n) * 2654435761ULL >> 7) % 7) - 3;
            if (cents < 5000)
                cents = 10000;
            walking.LastPrice = double(cents) / 100.0;
            walking.BidPrice = walking.LastPrice - 0.01;
            walking.AskPrice = walking.LastPrice + 0.01;
            walking.LastSize = 100 * (1 + n % 7);
            walking.CumVolume = 100000 + n * 100;
            row.Quote = &walking;
        } else {
            row.Quote = &quotes[(i++ * 7) % quotes.size()];
        }
        bar.Repaint(row, fmt);
        QApplication::processEvents();  // the paint of the changed cells
    }
    state.SetItemsProcessed(state.iterations());
}
void BM_QuoteBarTick(benchmark::State& state) { QuoteBarTick<false>(state); }
void BM_QuoteBarTickWalking(benchmark::State& state) { QuoteBarTick<true>(state); }
BENCHMARK(BM_QuoteBarTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuoteBarTickWalking)->Unit(benchmark::kMicrosecond);

// The whole bar painted (as at a window's show or resize): the bar's own drawing of its frame and
// header through the shared table, and its cells (Table 0), against its built table's paint (1).
void BM_QuoteBarWholePaint(benchmark::State& state) {
    App();
    CL1QuoteBar bar;
    if (state.range(0) != 0)
        bar.Table();
    bar.resize(1000, bar.height());
    bar.show();
    CQuoteInfo q;
    q.LastPrice = 100.0, q.BidPrice = 99.99, q.AskPrice = 100.01, q.CumVolume = 100000;
    CSwRow row;
    row.Symbol = row.SymbolKey = "IBM";
    row.Quote = &q;
    bar.Repaint(row, CL1QuoteFormat{});
    QApplication::processEvents();
    QWidget* painted = state.range(0) != 0 ? static_cast<QWidget*>(bar.TableIfBuilt()) : &bar;
    for (auto _ : state)
        painted->repaint();
}
BENCHMARK(BM_QuoteBarWholePaint)->Arg(0)->Arg(1)->ArgName("Table")->Unit(benchmark::kMicrosecond);

} // namespace
