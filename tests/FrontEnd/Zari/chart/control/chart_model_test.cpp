// ChartModel without a widget: record numbering and dates, adds in front and behind, the visible
// range while bars arrive, scrolling and zooming at the ends, panels, series, objects and alerts.
#include <gtest/gtest.h>

#include <cmath>

#include "FrontEnd/Zari/chart/control/ChartDate.h"
#include "FrontEnd/Zari/chart/control/ChartModel.h"

using namespace tvl::chart;

namespace {

double Minute(int n) { return MakeChartDate(2024, 1, 15, 9, 30, 0) + n / 1440.0; }

// A price panel with one close series and `bars` one-minute bars.
ChartModel ModelWithBars(int bars) {
    ChartModel m;
    m.AddPanel();
    m.AddSeries("IBM.close", kLine, 0);
    for (int i = 0; i < bars; ++i)
        m.AddPoint("IBM.close", Minute(i), 100.0 + i, false);
    return m;
}

TEST(ChartDate, JulianDaysFromNoonAndBack) {
    // 15 January 2024 is day number 2460325, which starts at noon: midnight is the half day before.
    EXPECT_DOUBLE_EQ(MakeChartDate(2024, 1, 15, 12, 0, 0), 2460325.0);
    EXPECT_DOUBLE_EQ(MakeChartDate(2024, 1, 15, 0, 0, 0), 2460324.5);
    EXPECT_DOUBLE_EQ(MakeChartDate(1583, 1, 1, 0, 0, 0), 2299238.5);
    struct Case {
        int y, mo, d, h, mi, s;
    };
    const Case cases[] = {
        {2024, 1, 15, 23, 59, 59}, {2024, 1, 16, 0, 0, 0}, {2024, 1, 16, 0, 0, 1},  // across midnight
        {2024, 3, 10, 1, 59, 0},   {2024, 3, 10, 2, 30, 0}, {2024, 3, 10, 3, 0, 0}, // a clock change
        {2024, 11, 3, 1, 30, 0},   {2024, 2, 29, 11, 59, 59}, {2000, 2, 29, 12, 0, 0},
        {1583, 1, 1, 0, 0, 0},     {9999, 12, 31, 23, 59, 59},
    };
    for (const Case& c : cases) {
        const double date = MakeChartDate(c.y, c.mo, c.d, c.h, c.mi, c.s);
        ChartDateFields f;
        ASSERT_TRUE(SplitChartDate(date, f)) << c.y << "-" << c.mo << "-" << c.d;
        EXPECT_EQ(f.year, c.y);
        EXPECT_EQ(f.month, c.mo);
        EXPECT_EQ(f.day, c.d);
        EXPECT_EQ(f.hour, c.h);
        EXPECT_EQ(f.minute, c.mi);
        EXPECT_EQ(f.second, c.s) << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi;
    }
    // A date that cannot be made is 0, and 0 splits into nothing.
    for (const Case& bad : {Case{2023, 2, 29, 0, 0, 0}, Case{0, 0, 0, -1, -1, -1}, Case{2024, 13, 1, 0, 0, 0},
                            Case{2024, 1, 1, 24, 0, 0}, Case{1582, 12, 31, 0, 0, 0}})
        EXPECT_EQ(MakeChartDate(bad.y, bad.mo, bad.d, bad.h, bad.mi, bad.s), 0.0);
    ChartDateFields f;
    EXPECT_FALSE(SplitChartDate(0.0, f));
    EXPECT_FALSE(SplitChartDate(NAN, f));
}

TEST(ChartModel, RecordsCountFromOneInDateOrder) {
    ChartModel m;
    m.AddPanel();
    m.AddSeries("X.open", kLine, 0);
    m.AddSeries("X.close", kLine, 0);
    EXPECT_EQ(m.PointDate(1), 0.0);
    // A reply adds the four prices of each bar at one date: one record a date.
    for (int i : {2, 0, 1}) {
        EXPECT_TRUE(m.AddPoint("X.open", Minute(i), 10.0 + i, false));
        EXPECT_TRUE(m.AddPoint("X.close", Minute(i), 20.0 + i, false));
    }
    EXPECT_FALSE(m.AddPoint("nothing", Minute(5), 1.0, false));
    ASSERT_EQ(m.RecordCount(), 3);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_TRUE(SameChartDate(m.PointDate(r), Minute(r - 1)));
        EXPECT_EQ(m.RecordOfDate(Minute(r - 1)), r);
        EXPECT_EQ(m.PointValue("X.close", r), 20.0 + r - 1);
    }
    EXPECT_EQ(m.PointDate(0), 0.0);
    EXPECT_EQ(m.PointDate(4), 0.0);
    EXPECT_LE(m.RecordOfDate(Minute(7)), 0);
    EXPECT_LE(m.RecordOfDate(Minute(0) + 0.5 / 1440.0), 0);  // half a minute off is another date
    EXPECT_TRUE(std::isnan(m.PointValue("X.close", 4)));
    EXPECT_TRUE(std::isnan(m.PointValue("nothing", 1)));

    // A new series starts empty beside the records; a bar one series lacks is empty in it.
    m.AddSeries("X.volume", kVolume, 0);
    EXPECT_TRUE(std::isnan(m.PointValue("X.volume", 2)));
    m.AddPoint("X.close", Minute(3), 23.0, false);
    EXPECT_TRUE(std::isnan(m.PointValue("X.open", 4)));
    EXPECT_TRUE(m.SetPointValue("X.open", 4, 13.0));
    EXPECT_FALSE(m.SetPointValue("X.open", 5, 13.0));
    EXPECT_EQ(m.PointValue("X.open", 4), 13.0);
}

TEST(ChartModel, PagesInFrontKeepTheShownBars) {
    ChartModel m = ModelWithBars(10);
    m.SetFirstVisible(4);
    EXPECT_EQ(m.FirstVisible(), 4);
    EXPECT_EQ(m.LastVisible(), 10);
    // An older page, newest first in front.
    for (int i = -1; i >= -5; --i)
        m.AddPoint("IBM.close", Minute(i), 90.0 + i, true);
    EXPECT_EQ(m.RecordCount(), 15);
    EXPECT_EQ(m.FirstVisible(), 9);
    EXPECT_EQ(m.LastVisible(), 15);
    EXPECT_EQ(m.PointValue("IBM.close", 1), 85.0);
    EXPECT_EQ(m.PointValue("IBM.close", 9), 103.0);
}

TEST(ChartModel, NewBarsFollowTheEndUnlessHeld) {
    ChartModel m = ModelWithBars(10);
    m.SetFirstVisible(5);
    m.AddPoint("IBM.close", Minute(10), 1.0, false);  // at the end: shown
    EXPECT_EQ(m.FirstVisible(), 5);
    EXPECT_EQ(m.LastVisible(), 11);
    m.SetLastVisible(8);  // the trader looks back: a new bar leaves the range where it is
    m.AddPoint("IBM.close", Minute(11), 1.0, false);
    EXPECT_EQ(m.FirstVisible(), 5);
    EXPECT_EQ(m.LastVisible(), 8);

    // Held, the numbers stay while bars arrive, and both ends are set apart.
    m.HoldRange(true);
    m.SetFirstVisible(1);
    m.SetLastVisible(6);
    m.AddPoint("IBM.close", Minute(-1), 1.0, true);
    m.AddPoint("IBM.close", Minute(12), 1.0, false);
    EXPECT_EQ(m.FirstVisible(), 1);
    EXPECT_EQ(m.LastVisible(), 6);
    m.SetFirstVisible(9);  // past the last end while held: taken as it is
    EXPECT_EQ(m.FirstVisible(), 9);
    EXPECT_EQ(m.LastVisible(), 6);
    m.HoldRange(false);
    EXPECT_EQ(m.FirstVisible(), 9);
    EXPECT_EQ(m.LastVisible(), 9);

    // Not held, one end pulls the other along; both stay on records.
    m.SetFirstVisible(2);
    m.SetLastVisible(1);
    EXPECT_EQ(m.FirstVisible(), 1);
    m.SetLastVisible(500);
    EXPECT_EQ(m.LastVisible(), m.RecordCount());
    m.SetFirstVisible(-3);
    EXPECT_EQ(m.FirstVisible(), 1);
}

TEST(ChartModel, ScrollAndZoomStopAtTheEnds) {
    struct Case {
        const char* what;
        int first, last;
        void (ChartModel::*op)(int);
        int n;
        int wantFirst, wantLast;
    };
    const Case cases[] = {
        {"back", 11, 20, &ChartModel::ScrollBack, 5, 6, 15},
        {"back past the first bar", 3, 12, &ChartModel::ScrollBack, 10, 1, 10},
        {"forward", 11, 20, &ChartModel::ScrollForward, 5, 16, 25},
        {"forward past the last bar", 11, 20, &ChartModel::ScrollForward, 50, 21, 30},
        {"zoom in", 11, 30, &ChartModel::ZoomIn, 10, 21, 30},
        {"zoom in to the least", 21, 30, &ChartModel::ZoomIn, 50, 28, 30},
        {"zoom out", 11, 20, &ChartModel::ZoomOut, 5, 6, 20},
        {"zoom out past the first bar", 3, 20, &ChartModel::ZoomOut, 10, 1, 28},
        {"zoom out past both", 3, 20, &ChartModel::ZoomOut, 100, 1, 30},
        {"nothing to do", 11, 20, &ChartModel::ZoomIn, 0, 11, 20},
    };
    for (const Case& c : cases) {
        ChartModel m = ModelWithBars(30);
        m.HoldRange(true);
        m.SetFirstVisible(c.first);
        m.SetLastVisible(c.last);
        m.HoldRange(false);
        (m.*c.op)(c.n);
        EXPECT_EQ(m.FirstVisible(), c.wantFirst) << c.what;
        EXPECT_EQ(m.LastVisible(), c.wantLast) << c.what;
        EXPECT_EQ(m.VisibleCount(), c.wantLast - c.wantFirst + 1) << c.what;
    }
    ChartModel empty;
    empty.ScrollBack(3);
    empty.ZoomOut(3);
    EXPECT_EQ(empty.VisibleCount(), 0);
    EXPECT_EQ(empty.FirstVisible(), 0);
}

TEST(ChartModel, PanelsSeriesAndTheirRemoval) {
    ChartModel m;
    EXPECT_EQ(m.AddSeries("A.close", kLine, 0), -1);  // no panel yet
    EXPECT_EQ(m.AddPanel(), 0);
    EXPECT_EQ(m.AddPanel(), 1);
    EXPECT_EQ(m.AddPanel(), 2);
    EXPECT_EQ(m.AddSeries("A.close", kCandles, 0), 0);
    EXPECT_EQ(m.AddSeries("A.volume", kVolume, 1), 1);
    EXPECT_EQ(m.AddSeries("Study", kLine, 2), 2);
    EXPECT_EQ(m.AddSeries("", kLine, 0), -1);
    EXPECT_EQ(m.AddSeries("A.close", kLine, 0), 0);  // the same name moves, no second series
    EXPECT_EQ(m.Series(0)->type, kLine);
    EXPECT_EQ(m.SeriesName(1), "A.volume");
    EXPECT_EQ(m.SeriesName(7), "");
    EXPECT_EQ(m.SeriesPanel("Study"), 2);
    EXPECT_EQ(m.SeriesPanel("nothing"), -1);
    m.AddLevelLine(2, 50.0);

    // A panel closes only once its series are gone; the panels below move up.
    EXPECT_FALSE(m.ClosePanel(1));
    EXPECT_TRUE(m.DeleteSeries("A.volume"));
    EXPECT_FALSE(m.DeleteSeries("A.volume"));
    EXPECT_EQ(m.PanelCount(), 3);  // deleting a series keeps its panel for the next one
    EXPECT_TRUE(m.ClosePanel(1));
    EXPECT_EQ(m.PanelCount(), 2);
    EXPECT_EQ(m.SeriesPanel("Study"), 1);
    EXPECT_EQ(m.Panel(1)->levelLines.size(), 1u);
    EXPECT_FALSE(m.ClosePanel(0));  // the price panel stays
    m.RemoveLevelLine(1, 50.0);
    EXPECT_TRUE(m.Panel(1)->levelLines.empty());

    // The last series gone, the records go with it; ResetChart empties everything.
    m.AddPoint("Study", Minute(0), 1.0, false);
    m.DeleteSeries("A.close");
    EXPECT_EQ(m.RecordCount(), 1);
    m.DeleteSeries("Study");
    EXPECT_EQ(m.RecordCount(), 0);
    m.settings.symbol = "IBM";
    m.ResetChart();
    EXPECT_EQ(m.PanelCount(), 0);
    EXPECT_EQ(m.settings.symbol, "");
}

TEST(ChartModel, MarksStayOnTheirBarsAndObjectsByName) {
    ChartModel m = ModelWithBars(5);
    m.AddMark(0, 101.0, 2, 1, "Trade_1", "100 @ 101.00");
    m.AddMark(0, 101.0, 9, 1, "Trade_2", "off the chart");  // no such record: not placed
    ASSERT_EQ(m.Marks().size(), 1u);
    m.AddPoint("IBM.close", Minute(-1), 1.0, true);
    EXPECT_EQ(m.RecordOfDate(m.Marks()[0].date), 3);  // still on its bar after a front add
    m.AddMark(0, 102.0, 3, 2, "Trade_1", "moved");    // the same name replaces
    ASSERT_EQ(m.Marks().size(), 1u);
    EXPECT_EQ(m.Marks()[0].kind, 2);
    EXPECT_EQ(m.ObjectKind("Trade_1"), kMarkObject);
    m.ClearMarks();
    EXPECT_TRUE(m.Marks().empty());

    m.AddText(0, "IBM - 1 Min", "Watermark_1", Rgb(40, 40, 40), false, 0, 0);
    m.AddText(0, "IBM - 5 Min", "Watermark_1", Rgb(40, 40, 40), false, 0, 0);
    ASSERT_EQ(m.Texts().size(), 1u);
    EXPECT_EQ(m.Texts()[0].text, "IBM - 5 Min");
    EXPECT_FALSE(m.DeleteObject(kHorizontalLine, "Watermark_1"));  // another kind keeps it
    EXPECT_TRUE(m.DeleteObject(kTextObject, "Watermark_1"));
    EXPECT_TRUE(m.Texts().empty());

    ChartObject line;
    line.kind = kHorizontalLine;
    line.name = "Horizontal Line";
    line.value1 = 103.0;
    m.PutObject(line);
    EXPECT_EQ(m.ObjectKind("Horizontal Line"), kHorizontalLine);
    EXPECT_EQ(m.ObjectKind("nothing"), -1);
    m.SetObjectColor(kHorizontalLine, "Horizontal Line", Rgb(1, 2, 3));
    EXPECT_EQ(m.ObjectColor(kHorizontalLine, "Horizontal Line"), Rgb(1, 2, 3));
}

TEST(ChartModel, LineAlertsFireOnCrossing) {
    ChartModel m = ModelWithBars(3);
    ChartObject line;
    line.kind = kHorizontalLine;
    line.name = "Line";
    line.value1 = 105.0;
    m.PutObject(line);
    ChartObject trend;
    trend.name = "Trend";
    m.PutObject(trend);
    EXPECT_FALSE(m.SetLineAlert("Trend", "IBM.close", true, true, false));  // only horizontal lines
    ASSERT_TRUE(m.SetLineAlert("Line", "IBM.close", true, false, false));
    EXPECT_EQ(m.LineAlertSource("Line"), "IBM.close");
    EXPECT_EQ(m.LineAlertFlags("Line"), 1);
    EXPECT_TRUE(m.CrossedAlerts("IBM.close", 104.0, 104.9).empty());
    EXPECT_TRUE(m.CrossedAlerts("IBM.close", 106.0, 104.0).empty());  // a fall, not watched
    EXPECT_TRUE(m.CrossedAlerts("other", 104.0, 106.0).empty());
    const auto hits = m.CrossedAlerts("IBM.close", 104.0, 105.0);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].first, "Line");
    EXPECT_EQ(hits[0].second, 1);
    EXPECT_TRUE(m.CrossedAlerts("IBM.close", 104.0, 106.0).empty());  // once, unless repeating
    m.SetLineAlert("Line", "IBM.close", true, true, true);
    EXPECT_EQ(m.LineAlertFlags("Line"), 7);
    EXPECT_EQ(m.CrossedAlerts("IBM.close", 104.0, 106.0).size(), 1u);
    EXPECT_EQ(m.CrossedAlerts("IBM.close", 106.0, 104.0).at(0).second, -1);
    EXPECT_TRUE(m.RemoveLineAlert("Line", "IBM.close"));
    EXPECT_EQ(m.LineAlertFlags("Line"), 0);
    EXPECT_TRUE(m.CrossedAlerts("IBM.close", 104.0, 106.0).empty());
}

TEST(ChartModel, UpdateLastPointWritesTheLiveBar) {
    ChartModel m = ModelWithBars(3);
    EXPECT_TRUE(m.UpdateLastPoint("IBM.close", Minute(2), 50.0));
    EXPECT_EQ(m.PointValue("IBM.close", 3), 50.0);
    EXPECT_TRUE(m.UpdateLastPoint("IBM.close", Minute(3), 51.0));  // a newer date: a new bar
    EXPECT_EQ(m.RecordCount(), 4);
    EXPECT_FALSE(m.UpdateLastPoint("IBM.close", Minute(1) + 0.1 / 1440, 1.0));  // an old date with no bar
    EXPECT_EQ(m.RecordCount(), 4);
    EXPECT_FALSE(m.UpdateLastPoint("nothing", Minute(3), 1.0));
}

TEST(ChartModel, RestoreRefusesContentsThatDoNotHangTogether) {
    const ChartModel good = ModelWithBars(3);
    const auto base = good.Save();
    auto broken = [&](auto change) {
        ChartModel::Contents c = base;
        change(c);
        ChartModel m = ModelWithBars(1);
        EXPECT_FALSE(m.Restore(c));
        EXPECT_EQ(m.RecordCount(), 1);  // as it was
    };
    broken([](ChartModel::Contents& c) { c.dates[1] = c.dates[0]; });
    broken([](ChartModel::Contents& c) { c.dates[2] = NAN; });
    broken([](ChartModel::Contents& c) { c.series[0].values.pop_back(); });
    broken([](ChartModel::Contents& c) { c.series[0].panel = 3; });
    broken([](ChartModel::Contents& c) { c.series.push_back(c.series[0]); });
    broken([](ChartModel::Contents& c) { c.last = 4; });
    broken([](ChartModel::Contents& c) { c.marks.push_back(ChartMark{5}); });
    ChartModel m;
    EXPECT_TRUE(m.Restore(base));
    EXPECT_EQ(m.RecordCount(), 3);
    EXPECT_EQ(m.PointValue("IBM.close", 3), 102.0);
}

}  // namespace
