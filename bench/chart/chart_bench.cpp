// Cost of a live tick on the chart control: UpdateLastPoint of the four prices and the volume on a
// 5,000-bar one-minute chart, then the repaint (a trader's feed brings about 200 ticks a second, so
// a tick and its drawing must stay well under 5 ms); the model's update alone; and a bare
// QCustomPlot given the same 5,000 bars with setData and replotted; and the same tick with ten studies
// on the chart, computed again for each tick, through the control and drawn and in the model alone.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>

#include <qcustomplot.h>

#include "FrontEnd/Zari/chart/control/ChartControl.h"
#include "FrontEnd/Zari/chart/control/ChartDate.h"
#include "FrontEnd/Zari/chart/control/ChartModel.h"
#include "bench/support/BenchSizes.h"

using namespace tvl::chart;

namespace {

// The chart numbers its bars from 1, so the newest is bar kBars, while DateOf and PriceOf count
// from 0 and give that same bar for kBars - 1.
constexpr int kBars = 5000;
const char* const kSeries[] = {"IBM.open", "IBM.high", "IBM.low", "IBM.close"};

// Chart dates count in days, so one minute is 1/1440. The bars run round the clock without session
// gaps: i = 4999 is 3 days, 11 hours and 19 minutes after the first, at 20:49 on January 5.
double DateOf(int i) { return MakeChartDate(2024, 1, 2, 9, 30, 0) + i / 1440.0; }
// A sawtooth from 100.00 to 104.80 that starts again every 97 bars; the last bar, i = 4999, has
// remainder 52 and so stands at 102.60.
double PriceOf(int i) { return 100.0 + (i % 97) * 0.05; }

// Serves both the control and the bare model, so that their timings rest on the same bars. The two
// AddPoint calls take different argument counts; if constexpr drops the branch that would not
// compile for the other type.
template <class Chart>
void Fill(Chart& c) {
    c.AddPanel();
    c.AddPanel();
    for (const char* s : kSeries)
        c.AddSeries(s, kCandles, 0);
    c.AddSeries("IBM.volume", kVolume, 1);
    for (int i = 0; i < kBars; ++i) {
        const double d = DateOf(i), p = PriceOf(i);
        if constexpr (std::is_same_v<Chart, ChartModel>) {
            for (const char* s : kSeries)
                c.AddPoint(s, d, p, false);
            c.AddPoint("IBM.volume", d, 100.0 * (1 + i % 30), false);
        } else {
            // All four prices of a bar are equal here, so the candles are flat until a tick moves
            // them.
            for (const char* s : kSeries)
                c.AddPoint(s, d, p, false, true);
            c.AddPoint("IBM.volume", d, 100.0 * (1 + i % 30), false, true);
        }
    }
}

std::unique_ptr<CChartControl> g_chart;

// The library may call this several times while it settles the iteration count, so the filled
// chart is kept in g_chart and built once. The price p starts from 102.60 again on each call.
void BM_TickAndRepaint(benchmark::State& state) {
    if (!g_chart) {
        g_chart = std::make_unique<CChartControl>();
        g_chart->resize(1200, 700);
        Fill(*g_chart);
        g_chart->HoldRange(true);
        // Bars 4801 to 5000, both included: 200 candles in view out of the 5,000.
        g_chart->SetFirstVisible(kBars - 199);
        g_chart->SetLastVisible(kBars);
        g_chart->HoldRange(false);
        // Draws the filled chart before the timing starts, so the first tick doesn't pay for it.
        g_chart->Flush();
    }
    const double last = DateOf(kBars - 1);
    double p = PriceOf(kBars - 1);
    for (auto _ : state) {
        // The price only climbs, so no two ticks in a call bring the same one: after 1,000 ticks
        // it is 10.00 above its start.
        p += 0.01;
        for (const char* s : kSeries)
            g_chart->UpdateLastPoint(s, last, p);
        g_chart->UpdateLastPoint("IBM.volume", last, 5000.0);
        g_chart->Refresh();
        g_chart->Flush();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickAndRepaint)->Unit(benchmark::kMillisecond);

void BM_ModelUpdateAlone(benchmark::State& state) {
    ChartModel m;
    Fill(m);
    const double last = DateOf(kBars - 1);
    double p = PriceOf(kBars - 1);
    for (auto _ : state) {
        p += 0.01;
        for (const char* s : kSeries)
            m.UpdateLastPoint(s, last, p);
        m.UpdateLastPoint("IBM.volume", last, 5000.0);
        benchmark::DoNotOptimize(m.PointValue("IBM.close", kBars));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ModelUpdateAlone);

// Ten of the chart's studies: averages, bands, envelope, parabolic stop and VWAP over the prices,
// RSI, MACD and CCI on panels of their own.
template <class Chart>
void AddTenStudies(Chart& c) {
    // Fill has already made panels 0 and 1, so the studies' own panels are numbered from 2.
    int panel = 2;
    for (int type : {0, 1, 2, 3, 4, 6, 83, 100, 101, 107}) {
        // An overlay shares the price panel; any other study takes the next number, and its panel
        // has to be added before the study is placed on it.
        const int on = IsOverlayStudyType(type) ? 0 : panel++;
        if (on > 0)
            c.AddPanel();
        const std::string name = std::string("Study ") + std::to_string(type);
        // The model is handed the study's default settings by its caller. The lookup result is
        // used unchecked, so each type in the list above must be one that FindStudyInfo knows.
        if constexpr (std::is_same_v<Chart, ChartModel>)
            c.AddStudy(type, name, on, FindStudyInfo(type)->defaults);
        else
            c.CreateStudy(type, name, on, false);
    }
}

std::unique_ptr<CChartControl> g_studied;

void BM_TickAndRepaintTenStudies(benchmark::State& state) {
    if (!g_studied) {
        g_studied = std::make_unique<CChartControl>();
        g_studied->resize(1200, 900);
        Fill(*g_studied);
        AddTenStudies(*g_studied);
        g_studied->HoldRange(true);
        g_studied->SetFirstVisible(kBars - 199);
        g_studied->SetLastVisible(kBars);
        g_studied->HoldRange(false);
        g_studied->Flush();
    }
    const double last = DateOf(kBars - 1);
    double p = PriceOf(kBars - 1);
    for (auto _ : state) {
        p += 0.01;
        for (const char* s : kSeries)
            g_studied->UpdateLastPoint(s, last, p);
        g_studied->UpdateLastPoint("IBM.volume", last, 5000.0);
        g_studied->Refresh();
        g_studied->Flush();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TickAndRepaintTenStudies)->Unit(benchmark::kMillisecond);

void BM_ModelUpdateTenStudies(benchmark::State& state) {
    ChartModel m;
    Fill(m);
    AddTenStudies(m);
    const double last = DateOf(kBars - 1);
    double p = PriceOf(kBars - 1);
    for (auto _ : state) {
        p += 0.01;
        for (const char* s : kSeries)
            m.UpdateLastPoint(s, last, p);
        m.UpdateLastPoint("IBM.volume", last, 5000.0);
        // On the bare model the studies are computed by this explicit call; in
        // BM_TickAndRepaintTenStudies that work is left to the control.
        m.RefreshStudies();
        benchmark::DoNotOptimize(m.PointValue("Study 0", kBars));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ModelUpdateTenStudies);

void BM_BarePlotSetData(benchmark::State& state) {
    QCustomPlot plot;
    plot.resize(1200, 700);
    // The plot owns both plottables once they are created on its axes and deletes them with
    // itself.
    auto* fin = new QCPFinancial(plot.xAxis, plot.yAxis);
    auto* vol = new QCPBars(plot.xAxis, plot.yAxis2);
    QVector<double> keys(kBars), open(kBars), high(kBars), low(kBars), close(kBars), volume(kBars);
    for (int i = 0; i < kBars; ++i) {
        keys[i] = i + 1;
        open[i] = high[i] = low[i] = close[i] = PriceOf(i);
        volume[i] = 100.0 * (1 + i % 30);
    }
    // Half a bar of margin on each side of keys 4801 to 5000, the same 200 bars the control shows.
    plot.xAxis->setRange(kBars - 199.5, kBars + 0.5);
    plot.yAxis->setRange(99, 106);
    for (auto _ : state) {
        close[kBars - 1] += 0.01;
        // Each round copies all 5,000 bars in again although only the last close changed. The
        // final true says the keys are already ascending, which spares a sort.
        fin->setData(keys, open, high, low, close, true);
        vol->setData(keys, volume, true);
        // Repaints before returning; a queued refresh could leave the painting outside the
        // measured time.
        plot.replot(QCustomPlot::rpImmediateRefresh);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BarePlotSetData)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rc = tvl::bench::RunBenchmarks(argc, argv);
    // The charts are globals and would otherwise be destroyed after main returns, when the
    // QApplication their widgets need is already gone.
    g_chart.reset();
    g_studied.reset();
    return rc;
}
