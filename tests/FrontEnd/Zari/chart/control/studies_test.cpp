// The chart's studies without a widget: each formula against values worked out by hand on one
// fixed 30-bar series, overlay or panel by type, and studies in the model as their bars change.
#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>

#include "FrontEnd/Zari/chart/control/ChartDate.h"
#include "FrontEnd/Zari/chart/control/ChartModel.h"
#include "FrontEnd/Zari/chart/control/Studies.h"

using namespace tvl::chart;

namespace {

// Closes that rise with pullbacks; high and low one either side, open the close before, volume
// 100 per bar number, all on one morning.
struct StudyBars {
    std::vector<double> dates, open, high, low, close, volume;
    StudyBars() {
        const double c[] = {20, 21, 22, 21, 20, 21, 23, 24, 23, 22, 24, 25, 26, 25, 27,
                            28, 27, 26, 25, 26, 28, 29, 30, 29, 28, 27, 28, 30, 31, 32};
        for (int i = 0; i < 30; ++i) {
            dates.push_back(MakeChartDate(2024, 3, 4, 9, 30 + i, 0));
            close.push_back(c[i]);
            high.push_back(c[i] + 1);
            low.push_back(c[i] - 1);
            open.push_back(i == 0 ? c[0] : c[i - 1]);
            volume.push_back(100.0 * (i + 1));
        }
    }
    StudyInputs Inputs() const { return {&dates, &open, &high, &low, &close, &volume}; }
};

StudyParams StudyDefaults(int type) { return FindStudyInfo(type)->defaults; }

TEST(Studies, FormulasMatchHandWorkedValues) {
    const StudyBars bars;
    StudyParams macd = StudyDefaults(101);
    macd.period = 3, macd.period2 = 6, macd.period3 = 4;
    struct Case {
        int type;
        StudyParams params;
        std::size_t output;
        int record;  // index from 0
        double want;
    } cases[] = {
        {0, StudyDefaults(0), 0, 29, 28.285714285714285},   // 14-bar average
        {0, StudyDefaults(0), 0, 13, 22.642857142857142},   // its first value
        {1, StudyDefaults(1), 0, 13, 22.642857142857142},   // seeded with the simple average
        {1, StudyDefaults(1), 0, 29, 28.428389738896353},
        {2, StudyDefaults(2), 0, 29, 29.095238095238095},
        {3, StudyDefaults(3), 0, 29, 27.55},                // 20 bars, two deviations
        {3, StudyDefaults(3), 1, 29, 31.76781934179263},
        {3, StudyDefaults(3), 2, 29, 23.33218065820737},
        {4, StudyDefaults(4), 1, 29, 28.9275},              // 5 % either side
        {4, StudyDefaults(4), 2, 29, 26.1725},
        {6, StudyDefaults(6), 0, 1, 19.0},                  // held at the lows before it
        {83, StudyDefaults(83), 0, 29, 27.34193548387097},
        {83, StudyDefaults(83), 0, 0, 20.0},
        {100, StudyDefaults(100), 0, 14, 70.58823529411765},
        {100, StudyDefaults(100), 0, 29, 69.71688740158545},
        {101, macd, 0, 29, 0.9734499113396993},
        {101, macd, 1, 29, 0.6657700279106993},
        {102, StudyDefaults(102), 0, 29, 88.88888888888889},  // (32 - 24) / (33 - 24)
        {102, StudyDefaults(102), 1, 29, 87.36772486772486},
        {103, StudyDefaults(103), 0, 29, 6.0},
        {104, StudyDefaults(104), 0, 29, 23.076923076923077},
        {105, StudyDefaults(105), 0, 29, 12200.0},
        {106, StudyDefaults(106), 0, 1, 2.0},
        {107, StudyDefaults(107), 0, 29, 169.5238095238095},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " output " << c.output << " record " << c.record);
        const auto out = ComputeStudy(c.type, c.params, bars.Inputs());
        ASSERT_EQ(out.size(), StudyOutputNames(c.type, "x").size());
        ASSERT_EQ(out[c.output].size(), 30u);
        EXPECT_NEAR(out[c.output][static_cast<std::size_t>(c.record)], c.want, 1e-9);
    }
}

TEST(Studies, NoValueUntilEnoughBars) {
    const StudyBars bars;
    const struct {
        int type;
        std::size_t output;
        int firstValue;
    } cases[] = {{0, 0, 13}, {3, 1, 19}, {100, 0, 14}, {101, 0, 25}, {102, 1, 15}, {103, 0, 10}, {107, 0, 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto out = ComputeStudy(c.type, StudyDefaults(c.type), bars.Inputs())[c.output];
        EXPECT_TRUE(std::isnan(out[static_cast<std::size_t>(c.firstValue - 1)]));
        EXPECT_TRUE(std::isfinite(out[static_cast<std::size_t>(c.firstValue)]));
    }
    // MACD's signal needs nine MACD values, more than 30 bars give.
    EXPECT_TRUE(std::isnan(ComputeStudy(101, StudyDefaults(101), bars.Inputs())[1][29]));
    // Without volume the volume studies have nothing to show.
    StudyInputs noVolume = bars.Inputs();
    noVolume.volume = nullptr;
    EXPECT_TRUE(std::isnan(ComputeStudy(83, {}, noVolume)[0][29]));
    EXPECT_TRUE(ComputeStudy(999, {}, bars.Inputs()).empty());
}

TEST(Studies, PeriodsBelowOneGiveNoValues) {
    const StudyBars bars;
    for (int type : {0, 1, 2, 3, 100, 101, 102, 103, 104, 107})
        for (int period : {0, -5, -100}) {
            SCOPED_TRACE(testing::Message() << type << " period " << period);
            StudyParams p = StudyDefaults(type);
            p.period = period;
            EXPECT_TRUE(std::isnan(ComputeStudy(type, p, bars.Inputs())[0][29]));
            EXPECT_FALSE(StudyParamsInRange(type, p));
        }
    const struct {
        int type, period, period2;
        bool ok;
    } cases[] = {{103, 1, 0, true}, {103, 1000, 0, true}, {103, 1001, 0, false}, {103, 10, 3, true},
                 {105, 0, 0, true}, {102, 14, 0, false}, {102, 14, -1, false}, {999, 10, 0, false}};
    for (const auto& c : cases) {
        StudyParams p = StudyDefaults(c.type == 999 ? 103 : c.type);
        p.period = c.period;
        p.period2 = c.period2;
        EXPECT_EQ(StudyParamsInRange(c.type, p), c.ok) << c.type << " " << c.period << " " << c.period2;
    }
}

TEST(Studies, VwapStartsAgainEachDay) {
    StudyBars bars;
    bars.dates[15] = MakeChartDate(2024, 3, 5, 9, 30, 0);  // the next morning from bar 15 on
    for (int i = 16; i < 30; ++i)
        bars.dates[static_cast<std::size_t>(i)] = bars.dates[15] + (i - 15) / 1440.0;
    const auto out = ComputeStudy(83, {}, bars.Inputs())[0];
    EXPECT_DOUBLE_EQ(out[15], 28.0);  // the day's first bar alone: its typical price
    EXPECT_GT(out[14], 20.0);
}

TEST(Studies, OverlaysTakeExactlyTheirTypes) {
    for (int t : {0, 1, 2, 3, 4, 6, 7, 17, 28, 30, 35, 37, 42, 43, 44, 45, 60, 83})
        EXPECT_TRUE(IsOverlayStudyType(t)) << t;
    for (int t : {5, 8, 16, 18, 29, 36, 46, 59, 61, 82, 84, 100, 503})
        EXPECT_FALSE(IsOverlayStudyType(t)) << t;
    // The catalogue's panel studies stay off the overlay numbers, and nothing is offered twice.
    for (const auto& s : StudyCatalogue()) {
        EXPECT_NE(s.type, 503);
        int seen = 0;
        for (const auto& t : StudyCatalogue())
            seen += t.type == s.type || std::string(t.name) == s.name;
        EXPECT_EQ(seen, 1) << s.name;
    }
}

TEST(ChartModelStudies, AStudyFollowsItsBarsAndGoesAsAWhole) {
    const StudyBars bars;
    ChartModel m;
    m.AddPanel();
    for (const char* part : {"IBM.open", "IBM.high", "IBM.low", "IBM.close"})
        m.AddSeries(part, kCandles, 0);
    for (std::size_t i = 0; i < 29; ++i) {
        m.AddPoint("IBM.open", bars.dates[i], bars.open[i], false);
        m.AddPoint("IBM.high", bars.dates[i], bars.high[i], false);
        m.AddPoint("IBM.low", bars.dates[i], bars.low[i], false);
        m.AddPoint("IBM.close", bars.dates[i], bars.close[i], false);
    }
    ASSERT_TRUE(m.AddStudy(3, "BB", 0, StudyDefaults(3)));
    // A trend line drawn over it keeps a colour of its own: not a shade of the study's.
    const auto apart = [](Colour a, Colour b) {
        int d = 0;
        for (int shift : {0, 8, 16})
            d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
        return d;
    };
    for (const char* line : {"BB", "BB Top", "BB Bottom"})
        EXPECT_GT(apart(m.FindSeries(line)->color, ChartObject().color), 128) << line;
    EXPECT_FALSE(m.AddStudy(3, "BB", 0, StudyDefaults(3)));    // the name is taken
    EXPECT_FALSE(m.AddStudy(999, "X", 0, StudyDefaults(0)));   // no such study
    EXPECT_FALSE(m.AddStudy(0, "SMA", 4, StudyDefaults(0)));   // no such panel
    EXPECT_EQ(m.StudyCount(3), 1);
    EXPECT_EQ(m.SeriesPanel("BB Top"), 0);
    EXPECT_TRUE(std::isfinite(m.PointValue("BB", 29)));

    // The newest bar arrives and moves: the bands follow once computed again.
    m.UpdateLastPoint("IBM.close", bars.dates[29], 32.0);
    m.UpdateLastPoint("IBM.high", bars.dates[29], 33.0);
    m.UpdateLastPoint("IBM.low", bars.dates[29], 31.0);
    EXPECT_TRUE(m.RefreshStudies());
    EXPECT_NEAR(m.PointValue("BB", 30), 27.55, 1e-9);
    EXPECT_NEAR(m.PointValue("BB Top", 30), 31.76781934179263, 1e-9);
    EXPECT_FALSE(m.RefreshStudies());  // nothing changed since

    // Deleting one output takes the study with all of its lines.
    EXPECT_TRUE(m.DeleteSeries("BB Bottom"));
    EXPECT_EQ(m.StudyCount(3), 0);
    EXPECT_LT(m.SeriesPanel("BB"), 0);
    EXPECT_LT(m.SeriesPanel("BB Top"), 0);
    EXPECT_EQ(m.SeriesCount(), 4);
}

TEST(ChartModelStudies, AnUpperCaseSourceWatchesItsSeries) {
    ChartModel m;
    m.AddPanel();
    m.AddSeries("IBM.close", kLine, 0);
    ChartObject line;
    line.kind = kHorizontalLine;
    line.name = "Horizontal";
    line.value1 = 105.0;
    m.PutObject(line);
    ASSERT_TRUE(m.SetLineAlert("Horizontal", "IBM.CLOSE", true, false, false));
    EXPECT_EQ(m.CrossedAlerts("IBM.close", 104.0, 105.5).size(), 1u);
    EXPECT_TRUE(m.RemoveLineAlert("Horizontal", "IBM.close"));  // as the series is named
    EXPECT_EQ(m.LineAlertFlags("Horizontal"), 0);
}

}  // namespace
