// Cost of the price ladder: depth quote frames decoded alone; decoded and applied to the ladder's
// model with the tick's sort and level map once per book (--depth=10 levels a side by default); the
// same with the repaint of the ladder grid; and a repaint of a ladder holding 500 own orders in view.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "FrontEnd/Zari/ladder/ui/DomeFeed.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
#include "bench/support/BenchSizes.h"
#include "gui/grid/GridCtrl.h"
#include "msg/marketdata/quote/QuoteMsg.h"

using namespace tvl::ladder;

namespace {

struct Services : IDomeServices {
    std::string LoadResString(int) const override { return {}; }
    bool GetFuturesTickInfo(const std::string&, double& t, int& d) const override {
        t = 0.25;
        d = 2;
        return true;
    }
};

// The services outlive every view; the shared ladder goes before the application (main).
Services g_services;
std::unique_ptr<CDomeView> g_ladder;

// 1,000 depth quotes: `depth` levels a side, the inside walking a tick now and then.
std::vector<std::string> MakeFrames(int depth) {
    std::vector<std::string> frames;
    double bid = 4125.0;
    for (int i = 0; i < 1000; ++i) {
        if (i % depth == 0 && (i / depth) % 3 == 0)
            bid += (i / depth) % 2 == 0 ? 0.25 : -0.25;
        const int n = i % depth;
        CQuoteMsg m;
        m.Sym = "ESZ5";
        m.QuoteType = '2';
        m.Level = 2;
        m.AuxInt6 = n;
        m.BidPrice = bid - 0.25 * n;
        m.BidSize = 10 + (i * 7) % 50;
        m.AskPrice = bid + 0.25 * (n + 1);
        m.AskSize = 10 + (i * 11) % 50;
        m.PriceFlags = CQuoteMsg::kBid | CQuoteMsg::kAsk;
        m.UpdateTime = "093016";
        std::string out;
        m.TvlEncode(out);
        frames.push_back(out);
    }
    return frames;
}

// The frames of a depth as the connection layer hands them on: base sections read.
struct DepthFeed {
    std::vector<std::string> frames;
    std::vector<CBaseMsg> bases;
};

DepthFeed& FeedOf(int depth) {
    static std::map<int, DepthFeed> made;
    DepthFeed& f = made[depth];
    if (f.frames.empty()) {
        f.frames = MakeFrames(depth);
        f.bases.resize(f.frames.size());
        for (std::size_t i = 0; i < f.bases.size(); ++i)
            BaseMsgFromFrame(f.frames[i], f.bases[i]);
    }
    return f;
}

template <class Apply>
void DecodeAll(int depth, Apply&& apply) {
    auto& bases = FeedOf(depth).bases;
    for (std::size_t i = 0; i < bases.size(); ++i) {
        CQuoteMsg q(&bases[i]);
        q.TvlDecode(nullptr);
        q.AuxInt6 = static_cast<int>(i % static_cast<std::size_t>(depth));  // the level number, whatever slot carries it
        apply(q, i);
    }
}

void BM_DepthDecodeOnly(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    for (auto _ : state)
        DecodeAll(depth, [](const CQuoteMsg& q, std::size_t) { benchmark::DoNotOptimize(q.BidPrice); });
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(FeedOf(depth).frames.size()));
}

void Feed(CDomeView& view, int depth, bool repaint, QImage* image) {
    DecodeAll(depth, [&](const CQuoteMsg& q, std::size_t i) {
        view.OnQuote(q);
        if (i % static_cast<std::size_t>(depth) == static_cast<std::size_t>(depth) - 1) {  // one tick per book
            view.Ladder().SortLadder();
            view.Ladder().MapLevelsToRows();
            if (repaint) {
                view.RepaintLadder();
                QPainter p(image);
                view.LadderGrid()->render(&p);
            }
        }
    });
}

CDomeView& LadderView() {
    if (!g_ladder) {
        g_ladder = std::make_unique<CDomeView>(g_services, true);
        CDomeView* v = g_ladder.get();
        v->resize(360, 700);
        v->SetSymbol("ESZ5", false);
        v->Ladder().SetTickInfo(0.25, 2);
        DomeQuote q;
        q.last = 4125.0;
        v->Ladder().SetQuote(q);
        v->Ladder().AddLastPriceRow();
        v->Ladder().Recentre(40);
        v->SyncLadderRows();
    }
    return *g_ladder;
}

void BM_DepthIntoLadderModel(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    CDomeView& view = LadderView();
    for (auto _ : state)
        Feed(view, depth, false, nullptr);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(FeedOf(depth).frames.size()));
}

void BM_DepthIntoLadderWithRepaint(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    CDomeView& view = LadderView();
    QImage image(360, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        Feed(view, depth, true, &image);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(FeedOf(depth).frames.size()));
}

// Depth quotes of --depth=10 levels a side by default.
tvl::bench::Deferred depthRuns([] {
    tvl::bench::RegisterSized("BM_DepthDecodeOnly", BM_DepthDecodeOnly, "depth", {10})->Unit(benchmark::kMicrosecond);
    tvl::bench::RegisterSized("BM_DepthIntoLadderModel", BM_DepthIntoLadderModel, "depth", {10})
        ->Unit(benchmark::kMicrosecond);
    tvl::bench::RegisterSized("BM_DepthIntoLadderWithRepaint", BM_DepthIntoLadderWithRepaint, "depth", {10})
        ->Unit(benchmark::kMillisecond);
});

void BM_RepaintWith500OwnOrders(benchmark::State& state) {
    CDomeView view(g_services, true);
    view.resize(360, 700);
    view.SetSymbol("ESZ5", false);
    CDomeLadder& l = view.Ladder();
    l.SetTickInfo(0.25, 2);
    DomeQuote q;
    q.last = 4125.0;
    l.SetQuote(q);
    l.AddLastPriceRow();
    l.Recentre(40);
    for (int i = 0; i < 500; ++i) {
        DomeOrder o;
        o.id = i + 1;
        o.side = i % 2 == 0 ? 'B' : 'S';
        o.lvsQty = 1 + i % 5;
        o.lmtPrice = 4125.0 + 0.25 * (i % 30 - 15);
        l.OnOwnOrderChanged('A', o);
    }
    view.SyncLadderRows();
    QImage image(360, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        view.LadderGrid()->render(&p);
        benchmark::DoNotOptimize(image.bits());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RepaintWith500OwnOrders)->Unit(benchmark::kMillisecond);

} // namespace

// The application lives on main's stack and the shared ladder is deleted before it, so nothing of
// Qt's is torn down after main returns (the program's exit is clean, and ./tvl bench goes on).
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = tvl::bench::RunBenchmarks(argc, argv);
    g_ladder.reset();
    return rc;
}
