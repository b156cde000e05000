// The Level 2 window's Level 1 and best-bid-offer bars at their tick: a quote's figures set on both
// bars and the bars painted, over a cycle of 32 quotes, and over prices that keep walking (as in a session).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

#include "FrontEnd/Zari/level2/ui/L2Bars.h"
#include "platform/core/Numbers.h"

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_level2_bars";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end: destroyed among the exit handlers it would outlive Qt's own globals.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

struct Quote {
    double last, change, high, low, open;
    long long volume;
    char tick;
    std::string bid, bidSize, lastText, ask, askSize;
};

std::vector<Quote> Cycle() {
    std::vector<Quote> out;
    for (int i = 0; i < 32; ++i) {
        const double last = 100.0 + (i % 8) * 0.01 - (i % 3) * 0.02;
        Quote q{last, last - 99.5, 101.25, 98.75, 99.5, 1000000 + i * 100, static_cast<char>(i % 3 == 0 ? 'U' : (i % 3 == 1 ? 'D' : 0)),
                tvl::DoubleToF(last - 0.01, 2), std::to_string(100 * (1 + i % 5)), tvl::DoubleToF(last, 2),
                tvl::DoubleToF(last + 0.01, 2), std::to_string(100 * (1 + i % 4))};
        out.push_back(q);
    }
    return out;
}

// The next step of a price walking a few cents a tick, so most texts the bars show are new.
long long WalkCents(long long cents, long long n) {
    const long long step = static_cast<long long>((static_cast<unsigned long long>(n) * 2654435761ULL >> 7) % 7) - 3;
    return cents + step < 5000 ? cents + 3 : cents + step;
}

Quote Walked(long long n, long long cents) {
    const double last = double(cents) / 100.0;
    return Quote{last, last - 99.5, last + 1.25, last - 1.25, 99.5, 1000000 + n * 100, static_cast<char>(n % 3 == 0 ? 'U' : (n % 3 == 1 ? 'D' : 0)),
                 tvl::DoubleToF(last - 0.01, 2), std::to_string(100 * (1 + n % 5)), tvl::DoubleToF(last, 2),
                 tvl::DoubleToF(last + 0.01, 2), std::to_string(100 * (1 + n % 4))};
}

template <bool Walk>
void BarsTick(benchmark::State& state) {
    App();
    QWidget host;
    auto* lay = new QVBoxLayout(&host);
    auto* one = new tvl::level2::CLevelOneDlgBar(&host);
    auto* bbo = new tvl::level2::CBboDlgBar(&host);
    lay->addWidget(one);
    lay->addWidget(bbo);
    host.resize(640, 80);
    host.show();
    QApplication::processEvents();
    const std::vector<Quote> quotes = Cycle();
    const std::array<bool, 5> hilite{true, true, true, true, true};
    std::size_t i = 0;
    long long cents = 10000;
    for (auto _ : state) {
        if (Walk)
            cents = WalkCents(cents, static_cast<long long>(i));
        const Quote q = Walk ? Walked(static_cast<long long>(i++), cents) : quotes[i++ % quotes.size()];
        one->SetFigures(q.last, q.change, q.high, q.low, q.open, q.volume, q.tick, 2);
        bbo->SetQuote(q.bid, q.bidSize, q.lastText, q.ask, q.askSize, q.tick, q.tick, q.tick, hilite);
        QApplication::processEvents();  // the layout requests and the changed labels painted
    }
    state.SetItemsProcessed(state.iterations());
}
void BM_BarsTick(benchmark::State& state) { BarsTick<false>(state); }
void BM_BarsTickWalking(benchmark::State& state) { BarsTick<true>(state); }
BENCHMARK(BM_BarsTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarsTickWalking)->Unit(benchmark::kMicrosecond);

} // namespace

