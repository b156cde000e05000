// Grid repaint costs: a full repaint of a 40-row by 12-column visible area, and 1,000 cell updates
// followed by one repaint, on a grid of 100,000 rows scrolled to its middle.
#include <memory>
#include <random>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "gui/grid/GridCtrl.h"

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
