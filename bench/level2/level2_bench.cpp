// Cost of the depth book: 10,000 book updates into the sides and one fill of both grids, the same
// followed by the repaint of both grids, a tick of an unchanged book, a tick and paint of a book
// whose prices walk, and the same updates into sorted std::map sides. The number of makers quoting
// (--makers=40,200) sets how deep the sides grow (the rows_per_side counter).
#include <map>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "FrontEnd/Zari/level2/model/L2BookSides.h"
#include "bench/support/BenchSizes.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "gui/grid/GridCtrl.h"

using namespace tvl::level2;

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "bench_level2";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

struct Host : IL2BookHost {
    std::string LoadResString(int) const override { return {}; }
    bool IsDestinationName(const std::string& n) const override { return n == "ARCA"; }
};

// A replayable feed: makers quoting around a random walk, adds, changes and deletes.
std::vector<CL2BookMsg> MakeUpdates(int n, int makers) {
    std::mt19937 rng(7);
    std::vector<CL2BookMsg> out;
    out.reserve(static_cast<std::size_t>(n));
    long long mid = 1000000;  // 100.0000
    for (int i = 0; i < n; ++i) {
        mid += static_cast<long long>(rng() % 3) - 1;
        CL2BookMsg e;
        e.m_strMaker = "MM" + std::to_string(rng() % static_cast<unsigned>(makers));
        e.m_nDecimals = 4;
        const bool ask = (rng() & 1) != 0;
        e.m_nPrice = e.m_nLevel = mid + (ask ? 1 : -1) * static_cast<long long>(1 + rng() % 30);
        e.m_nSize = 100 * static_cast<int>(1 + rng() % 20);
        const unsigned a = rng() % 10;
        e.m_chAction = a < 6 ? u'A' : (a < 9 ? u'C' : u'D');
        e.m_strTime = "0930" + std::to_string(10 + i % 50);
        e.m_nPosition = ask ? 1 : 0;  // the side, carried here for the replay
        out.push_back(e);
    }
    return out;
}

const std::vector<CL2BookMsg>& Updates(int makers) {
    static std::map<int, std::vector<CL2BookMsg>> made;
    auto& u = made[makers];
    if (u.empty())
        u = MakeUpdates(10000, makers);
    return u;
}

void Replay(CL2BookSides& book, int makers) {
    for (const CL2BookMsg& e : Updates(makers)) {
        CL2BookMsg copy = e;
        const Side s = copy.m_nPosition == 1 ? Side::Ask : Side::Bid;
        copy.m_nPosition = -1;
        book.OnBookUpdate(s, copy, false);
    }
}

void BM_SidesUpdatesAndFill(benchmark::State& state) {
    CLevelTwoSettings settings;
    Host host;
    std::vector<CL2Row> bids(CL2BookSides::kGridRows), asks(CL2BookSides::kGridRows);
    const int makers = static_cast<int>(state.range(0));
    std::size_t rows = 0;
    for (auto _ : state) {
        CL2BookSides book(settings, host);
        Replay(book, makers);
        book.Fill(Side::Bid, bids);
        book.Fill(Side::Ask, asks);
        benchmark::DoNotOptimize(bids.front().m_pRow);
        rows = (book.Rows(Side::Bid).size() + book.Rows(Side::Ask).size()) / 2;
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["rows_per_side"] = static_cast<double>(rows);
}
tvl::bench::Deferred sidesUpdates([] {
    tvl::bench::RegisterSized("BM_SidesUpdatesAndFill", BM_SidesUpdatesAndFill, "makers", {40, 200})
        ->Unit(benchmark::kMillisecond);
});

void BM_SidesUpdatesFillAndRepaint(benchmark::State& state) {
    App();
    Host host;
    CLevelTwoView view(host);
    view.resize(460, 900);
    view.SetUpGrids();
    QImage image(460, 900, QImage::Format_ARGB32_Premultiplied);
    const int makers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        view.Book().ClearBook();
        Replay(view.Book(), makers);
        view.FullRedraw();
        QPainter p(&image);
        view.render(&p);
        benchmark::DoNotOptimize(image.bits());
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
tvl::bench::Deferred sidesRepaint([] {
    tvl::bench::RegisterSized("BM_SidesUpdatesFillAndRepaint", BM_SidesUpdatesFillAndRepaint, "makers", {40, 200})
        ->Unit(benchmark::kMillisecond);
});

// One fast tick of a window whose book did not change: both grids filled and every shown row's
// look taken and compared with what it showed (no row repainted).
void BM_SteadyBookTick(benchmark::State& state) {
    App();
    Host host;
    CLevelTwoView view(host);
    view.resize(460, 900);
    view.SetUpGrids();
    Replay(view.Book(), static_cast<int>(state.range(0)));
    view.FullRedraw();
    for (auto _ : state)
        view.RedrawChangedRows();
}
tvl::bench::Deferred steadyTick([] {
    tvl::bench::RegisterSized("BM_SteadyBookTick", BM_SteadyBookTick, "makers", {40, 200})->Unit(benchmark::kMicrosecond);
});

// A fed window's tick as the session sees it: the book's walk brings new prices a few ticks apart
// (100 updates a tick), then the tick's changed rows are chosen and both grids are painted into a
// raster image, so the grids' erase, the cells' texts and the text cache meet texts they never drew.
void BM_WalkingBookTickAndPaint(benchmark::State& state) {
    App();
    Host host;
    CLevelTwoView view(host);
    view.resize(460, 900);
    view.SetUpGrids();
    const int makers = static_cast<int>(state.range(0));
    // Each size walks its own makers: the walk is made once per size, not once per process.
    static std::map<int, std::vector<CL2BookMsg>> walks;
    std::vector<CL2BookMsg>& walk = walks[makers];
    if (walk.empty())
        walk = MakeUpdates(400000, makers);
    Replay(view.Book(), makers);
    view.FullRedraw();
    QImage image(460, 900, QImage::Format_ARGB32_Premultiplied);
    std::size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i, next = (next + 1) % walk.size()) {
            CL2BookMsg copy = walk[next];
            const Side s = copy.m_nPosition == 1 ? Side::Ask : Side::Bid;
            copy.m_nPosition = -1;
            view.Book().OnBookUpdate(s, copy, false);
        }
        view.RedrawChangedRows();
        QPainter p(&image);
        view.render(&p);
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["rows_per_side"] =
        static_cast<double>(view.Book().Rows(Side::Bid).size() + view.Book().Rows(Side::Ask).size()) / 2;
}
tvl::bench::Deferred walkingTick([] {
    tvl::bench::RegisterSized("BM_WalkingBookTickAndPaint", BM_WalkingBookTickAndPaint, "makers", {40})
        ->Unit(benchmark::kMicrosecond);
});

// The baseline: each side a std::map from (price, arrival) to the line, with a key map beside it.
void BM_SortedMapSides(benchmark::State& state) {
    struct Line {
        std::string maker;
        int size;
    };
    const int makers = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::map<std::pair<long long, long long>, Line> sides[2];
        std::map<std::string, std::pair<long long, long long>> keys[2];
        long long arrival = 0;
        for (const CL2BookMsg& e : Updates(makers)) {
            const int s = e.m_nPosition;
            const std::string key = e.m_strMaker + "-" + std::to_string(e.m_nLevel);
            auto it = keys[s].find(key);
            if (e.m_chAction == u'D') {
                if (it != keys[s].end()) {
                    sides[s].erase(it->second);
                    keys[s].erase(it);
                }
                continue;
            }
            if (it != keys[s].end()) {
                sides[s].erase(it->second);
                keys[s].erase(it);
            }
            const std::pair<long long, long long> place{s == 1 ? e.m_nLevel : -e.m_nLevel, arrival++};
            sides[s].emplace(place, Line{e.m_strMaker, e.m_nSize});
            keys[s].emplace(key, place);
        }
        int shown = 0;
        for (auto& side : sides)
            for (auto it = side.begin(); it != side.end() && shown < 100; ++it, ++shown)
                benchmark::DoNotOptimize(it->second.size);
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
tvl::bench::Deferred sortedMap([] {
    tvl::bench::RegisterSized("BM_SortedMapSides", BM_SortedMapSides, "makers", {40, 200})
        ->Unit(benchmark::kMillisecond);
});

} // namespace
