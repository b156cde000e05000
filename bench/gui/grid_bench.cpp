// Grid repaint costs: a full repaint of a 40-row by 12-column visible area, and 1,000 cell updates
// followed by one repaint, on a grid of 100,000 rows scrolled to its middle; the text cache at its
// bound, where a paint's texts are drawn again while new texts keep coming; and its new texts alone.
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "gui/grid/GridCtrl.h"
#include "gui/grid/GridTextCache.h"

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "bench_gui";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

struct Fixture {
    CGridCtrl grid;
    QImage image;
    Fixture()
    {
        grid.setFrameShape(QFrame::NoFrame);
        grid.SetDefCellWidth(60);
        grid.SetDefCellHeight(18);
        grid.SetRowCount(100000);
        grid.SetColumnCount(13);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        for (int r = 0; r < 100000; ++r)
            for (int c = 0; c < 13; ++c)
                grid.SetItemText(r, c, std::to_string(r * 13 + c));
        // 40 rows below the heading and 12 columns right of the fixed one, plus the scroll bars.
        grid.resize(60 * 13 + 20, 18 * 41 + 20);
        grid.show();
        grid.ResetScrollBars();
        grid.SetScrollPos32(SB_VERT, 18 * 50000);
        image = QImage(grid.viewport()->size(), QImage::Format_RGB32);
    }
    void Paint()
    {
        QPainter painter(&image);
        grid.OnDraw(&painter);
    }
};

Fixture& Shared()
{
    App();
    static Fixture f;
    return f;
}

void BM_GridFullRepaint40x12(benchmark::State& state)
{
    Fixture& f = Shared();
    for (auto _ : state)
        f.Paint();
    state.counters["cells"] = f.grid.GetPaintedCellCount();
}
BENCHMARK(BM_GridFullRepaint40x12)->Unit(benchmark::kMicrosecond);

void BM_Grid1000UpdatesThenRepaint(benchmark::State& state)
{
    Fixture& f = Shared();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> row(50001, 50040), col(1, 12);
    const std::string texts[] = {"10.25", "10.26", "1,000", "ARCA", "NSDQ"};
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const int r = row(rng), c = col(rng);
            f.grid.SetItemText(r, c, texts[++n % 5]);
            f.grid.RedrawCell(r, c);
        }
        f.Paint();
    }
}
BENCHMARK(BM_Grid1000UpdatesThenRepaint)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {
// The text cache emptied, with a target and the default font of a painter on a small image.
struct CacheOnImage {
    CacheOnImage() : cache((App(), CGridTextCache::Instance())), img(20, 20, QImage::Format_RGB32), p(&img)
    {
        cache.Clear();
        CGridTextCache::TargetOf(&p, &target);
        font = cache.FontId(p.font(), target);
    }
    CGridTextCache& cache;
    QImage img;
    QPainter p;
    CGridTextCache::Target target;
    int font = 0;
};
} // namespace

namespace {
// Each round takes 1,500 texts a paint keeps showing and 40 it never showed before (new prices,
// sizes and times): past the cache's bound, what the kept texts cost.
void BM_TextCacheSteadyTextsAmongNewOnes(benchmark::State& state)
{
    CacheOnImage on;
    CGridTextCache& cache = on.cache;
    const CGridTextCache::Target& t = on.target;
    const int font = on.font;
    std::vector<QString> steady;
    for (int i = 0; i < 1500; ++i)
        steady.push_back(QString::number(100.0 + i / 100.0, 'f', 2));
    int fresh = 0;
    for (auto _ : state) {
        for (const QString& text : steady)
            benchmark::DoNotOptimize(&cache.Get(font, text, qRgb(255, 255, 0), qRgb(0, 0, 0), t));
        for (int i = 0; i < 40; ++i)
            benchmark::DoNotOptimize(&cache.Get(font, QString::number(1000000 + fresh++), qRgb(255, 255, 0), qRgb(0, 0, 0), t));
    }
    cache.Clear();
}
BENCHMARK(BM_TextCacheSteadyTextsAmongNewOnes)->Unit(benchmark::kMicrosecond);
} // namespace

namespace {
// 100 prices a round from a walk a few cents a step, as a flooded book brings them: nearly every text
// is new to the cache, so this is the cost of making an entry.
void BM_TextCacheWalkingPrices(benchmark::State& state)
{
    CacheOnImage on;
    CGridTextCache& cache = on.cache;
    const CGridTextCache::Target& t = on.target;
    const int font = on.font;
    std::mt19937 rng(11);
    long long cents = 1000000;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            cents += static_cast<long long>(rng() % 7) - 2;
            const QString text = QString::number(cents / 100) + QLatin1Char('.') + QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
            benchmark::DoNotOptimize(&cache.Get(font, text, qRgb(255, 255, 0), qRgb(0, 0, 0), t));
        }
    }
    cache.Clear();
}
BENCHMARK(BM_TextCacheWalkingPrices)->Unit(benchmark::kMicrosecond);
} // namespace
