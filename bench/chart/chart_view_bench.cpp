// The chart window's live bar under a feed: a 5-minute chart of 5,000 bars taking a second's worth
// of trades (200) through the view's trade handler and then drawn once, beside the live bar's
// arithmetic alone for the same 200 trades.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <benchmark/benchmark.h>

#include <QApplication>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "FrontEnd/Zari/chart/control/ChartControl.h"
#include "FrontEnd/Zari/chart/core/BarItem.h"
#include "FrontEnd/Zari/chart/ui/ChartView.h"
#include "FrontEnd/Zari/chart/ui/IChartWindowHost.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "bench/support/BenchSizes.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "utility/convert/CTime.h"
#include "utility/convert/DateTimeParse.h"
#include "utility/convert/DateTimeText.h"

using namespace tvl::chart;

namespace {

constexpr int kBars = 5000;
constexpr int kTradesPerSecond = 200;

// Stands in for the window's surroundings: requests and subscriptions do nothing, and any symbol
// gets the one quote record held here, so the timings include no server traffic.
struct BenchChartHost : IChartWindowHost {
    CQuoteInfo quote;
    std::string tmpl;
    void RequestChart(CChartRqstMsg&, CBaseFrame&) override {}
    void SubscribeSymbolQuote(CBaseFrame&, const std::string&, bool) override {}
    const CQuoteInfo* QuoteRecord(const std::string&) const override { return &quote; }
    bool AltSizeSwitch() const override { return false; }
    std::string Text(int) const override { return {}; }
    std::string SettingsFile() const override { return tmpl; }
    std::string TemplateFile() const override { return tmpl; }
    std::string CurrentLayout() const override { return {}; }
    bool InLayoutChange() const override { return false; }
};

// Only the last price is flagged as present, which makes the message a trade and not a bid or ask
// update.
CQuoteMsg TradeAt(const std::string& hhmmss, double price) {
    CQuoteMsg q;
    q.Sym = "IBM";
    q.UpdateTime = hhmmss;
    q.LastPrice = price;
    q.LastSize = 100;
    q.PriceFlags = CQuoteMsg::kLast;
    return q;
}

// The view is built on references to host and frame, so it is declared after them: members are
// destroyed in reverse order, and the view goes first.
struct ChartWindow {
    BenchChartHost host;
    CBaseFrame frame;
    std::unique_ptr<CChartView> view;
    ChartWindow() {
        host.tmpl = (std::filesystem::temp_directory_path() / "tvl_chart_view_bench.ini").string();
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before the view is created.
        std::ofstream(host.tmpl) << "[StockChart-0]\nTimeRange=0\n";
        host.quote.Sym = "IBM";
        host.quote.ClosePrice = 100.0;
        view = std::make_unique<CChartView>(host, frame);
        view->resize(1200, 700);
        view->SetInterval(5);
        view->SetSymbol("IBM", false);
        CQuoteRplyMsg quotes;
        auto* item = new CQuoteItem;
        item->Sym = "IBM";
        quotes.AddQuoteItem(item);
        view->OnQuoteReply(quotes);
        // 5,000 five-minute bars, newest first, the newest at 12:00 today.
        CChartRplyMsg reply;
        reply.Sym = "IBM@*";
        reply.RqstType = '=';
        const std::int64_t newest = ToDateTimeCTime(DateNow() + "120000").GetTime();
        // Steps back 300 seconds a bar, around the clock: the oldest, i = 4999, lies 17 days, 8
        // hours and 35 minutes before the newest.
        for (int i = 0; i < kBars; ++i) {
            auto* b = new CChartItem;
            b->Time = ToDateTimeString(CTime(newest - static_cast<std::int64_t>(i) * 300)).substr(0, 12);
            b->Open = b->High = b->Low = b->Close = 100.0 + (i % 97) * 0.05;
            b->Volume = 1000;
            reply.AddChartItem(b);
        }
        view->OnChartReply(reply);
    }
};

// Kept between calls of the benchmark, since loading the 5,000 bars is needed only once; main
// releases it.
std::unique_ptr<ChartWindow> g_window;

void BM_SecondOfTradesAndRepaint(benchmark::State& state) {
    if (!g_window)
        g_window = std::make_unique<ChartWindow>();
    // The cast to a reference throws std::bad_cast if the view's control is of another type, so a
    // wrong control can't be measured unnoticed.
    auto& control = dynamic_cast<CChartControl&>(g_window->view->Control());
    double p = 100.0;
    for (auto _ : state) {
        for (int i = 0; i < kTradesPerSecond; ++i) {
            // The price swings between 100.01 and 100.00 and ends each round where it began, so it
            // doesn't drift however many rounds are run.
            p += (i % 2 == 0) ? 0.01 : -0.01;
            g_window->view->OnTradeQuote(TradeAt("120130", p));
        }
        // One flush for the whole round: the drawing is paid once per 200 trades. The reported
        // time is for a full round, while the item rate counts single trades.
        control.Flush();
    }
    state.SetItemsProcessed(state.iterations() * kTradesPerSecond);
}
BENCHMARK(BM_SecondOfTradesAndRepaint)->Unit(benchmark::kMillisecond);

void BM_BarArithmeticAlone(benchmark::State& state) {
    CQuoteInfo record;
    record.ClosePrice = 100.0;
    CBarItem bar;
    // The same noon start and five-minute length as the window's newest bar, so both benchmarks
    // work on a like bar.
    bar.SetTimeWindow(ToDateTimeCTime(DateNow() + "120000").GetTime(), 5, false);
    double p = 100.0;
    for (auto _ : state) {
        for (int i = 0; i < kTradesPerSecond; ++i) {
            p += (i % 2 == 0) ? 0.01 : -0.01;
            // The message is built inside the timed loop, as in BM_SecondOfTradesAndRepaint, so
            // its cost is in both figures and drops out of their difference. The second argument
            // is true for the first trade of each round only.
            benchmark::DoNotOptimize(bar.ApplyTick(TradeAt("120130", p), i == 0, false, &record));
        }
    }
    state.SetItemsProcessed(state.iterations() * kTradesPerSecond);
}
BENCHMARK(BM_BarArithmeticAlone);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application object is created, so this must come first;
    // offscreen lets the run do without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = tvl::bench::RunBenchmarks(argc, argv);
    // The view is a widget and has to be destroyed while app still exists, not with the globals
    // after main.
    g_window.reset();
    return rc;
}
