// Cost of the price ladder: depth quote frames decoded alone; decoded and applied to the ladder's
// model with the tick's sort and level map every ten quotes (one book of ten levels); the same with
// the repaint of the ladder grid; and a repaint of a ladder holding 500 own orders in view.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "FrontEnd/Zari/ladder/ui/DomeFeed.h"
#include "FrontEnd/Zari/ladder/ui/DomeView.h"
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

// 1,000 depth quotes: ten levels a side, the inside walking a tick now and then.
std::vector<std::string> MakeFrames() {
    std::vector<std::string> frames;
    double bid = 4125.0;
    for (int i = 0; i < 1000; ++i) {
        if (i % 10 == 0 && (i / 10) % 3 == 0)
            bid += (i / 10) % 2 == 0 ? 0.25 : -0.25;
        const int n = i % 10;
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

const std::vector<std::string>& Frames() {
    static const std::vector<std::string> f = MakeFrames();
    return f;
}

// The frames as the connection layer hands them on: base sections read.
std::vector<CBaseMsg>& Bases() {
    static std::vector<CBaseMsg> bases = [] {
        std::vector<CBaseMsg> b(Frames().size());
        for (std::size_t i = 0; i < b.size(); ++i)
            BaseMsgFromFrame(Frames()[i], b[i]);
        return b;
    }();
    return bases;
}

template <class Apply>
void DecodeAll(Apply&& apply) {
    auto& bases = Bases();
    for (std::size_t i = 0; i < bases.size(); ++i) {
        CQuoteMsg q(&bases[i]);
        q.TvlDecode(nullptr);
        q.AuxInt6 = static_cast<int>(i % 10);  // the level number, whatever slot carries it
        apply(q, i);
    }
}

void BM_DepthDecodeOnly(benchmark::State& state) {
    for (auto _ : state)
        DecodeAll([](const CQuoteMsg& q, std::size_t) { benchmark::DoNotOptimize(q.BidPrice); });
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Frames().size()));
}
BENCHMARK(BM_DepthDecodeOnly)->Unit(benchmark::kMicrosecond);

void Feed(CDomeView& view, bool repaint, QImage* image) {
    DecodeAll([&](const CQuoteMsg& q, std::size_t i) {
        view.OnQuote(q);
        if (i % 10 == 9) {  // one tick per book of ten levels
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
    CDomeView& view = LadderView();
    for (auto _ : state)
        Feed(view, false, nullptr);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Frames().size()));
}
BENCHMARK(BM_DepthIntoLadderModel)->Unit(benchmark::kMicrosecond);

void BM_DepthIntoLadderWithRepaint(benchmark::State& state) {
    CDomeView& view = LadderView();
    QImage image(360, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        Feed(view, true, &image);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(Frames().size()));
}
BENCHMARK(BM_DepthIntoLadderWithRepaint)->Unit(benchmark::kMillisecond);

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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_ladder.reset();
    return 0;
}
