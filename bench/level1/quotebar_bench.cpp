// The Level 1 window's quote bar at its slow tick: the row repainted from a new quote and the bar
// painted into its window's backing store, over a cycle of 32 quotes (as a fed symbol's ticks).
#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/level1/ui/L1QuoteBar.h"
#include "FrontEnd/Zari/quotelists/SwRow.h"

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

void BM_QuoteBarTick(benchmark::State& state) {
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
    for (auto _ : state) {
        row.Quote = &quotes[(i++ * 7) % quotes.size()];
        bar.Repaint(row, fmt);
        QApplication::processEvents();  // the paint of the changed cells
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuoteBarTick)->Unit(benchmark::kMicrosecond);

} // namespace
