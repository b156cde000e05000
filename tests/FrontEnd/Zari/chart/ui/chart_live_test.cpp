// The chart window as a trader meets it, from Zari's own start-up against the test server program
// on 127.0.0.1: opened from the Windows menu, a symbol typed into its dialog, the bars of the reply
// on the chart, the last bar moved by the feed's trades, a digit key's interval and Page Up's older
// page on the wire, the five-minute bars on the chart.
#include "FrontEnd/Zari/chart/control/IChartControl.h"
#include "FrontEnd/Zari/chart/ui/ChartFrame.h"
#include "FrontEnd/Zari/chart/ui/ChartView.h"
#include "FrontEnd/Zari/chart/ui/EditChartDlg.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QTabBar>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using tvltest::PumpLive;

struct ChartLive : tvltest::LiveZariTest {
    ChartLive()
    {
        needsCache = true;
        server.requestLog = (dir.path() / "requests.log").string();
        // The test server trades around the clock: charts of every hour, with the interval buttons
        // and the watermark.
        dir.write("$TvlDef.ini", "[StockChart-0]\nTimeRange=0\nIntervalBtns=1\nWatermark=1\n");
    }
    // The chart requests (type 68) the server received, one frame a line.
    std::vector<std::string> ChartRequests() const
    {
        std::ifstream in(server.requestLog);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.rfind("68 ", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    bool Requested(const std::string& part) const
    {
        for (const auto& line : ChartRequests())
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(ChartLive, OpenedFromTheMenuChartsTheTypedSymbolAndFollowsItsTrades)
{
    tvltest::RunModalCommand<tvl::chart::CEditChartDlg>(frame, 33394, [](tvl::chart::CEditChartDlg& dialog) {
        tvltest::SaveScreenshot(&dialog, "chart_symbol_dialog");
        QTest::keyClicks(dialog.Edit(), "ibm");
        QTest::keyClick(dialog.Edit(), Qt::Key_Return);
    });
    auto* chart = tvltest::OpenFrameOf<tvl::chart::CChartFrame>(global);
    ASSERT_NE(chart, nullptr);
    tvl::chart::CChartView* view = chart->View();
    IChartControl& control = view->Control();
    EXPECT_EQ(view->Symbol(), "IBM");
    ASSERT_TRUE(PumpLive([&] { return control.RecordCount() > 0; }, 20000)) << "no bars reached the chart: " << ChartRequests().size() << " chart requests, data received "
        << view->DataReceived();
    // One-minute bars asked for: granularity 3, interval 1, a fresh load.
    EXPECT_TRUE(Requested("221=3~")) << (ChartRequests().empty() ? "" : ChartRequests().front());
    EXPECT_TRUE(Requested("222=1~"));
    EXPECT_TRUE(Requested("127==~"));
    EXPECT_EQ(control.SeriesPanel("IBM.close"), 0);
    EXPECT_EQ(control.ChartSymbol(), "IBM");
    EXPECT_GE(control.VisibleCount(), 1);
    EXPECT_EQ(control.LastVisible(), control.RecordCount());
    ASSERT_EQ(view->TabStrip()->count(), 1);
    EXPECT_EQ(view->TabStrip()->tabText(0), "IBM");

    // The feed's trades move the newest bar: its close follows the last trade.
    const int records = control.RecordCount();
    const int volume = view->LiveBar().Volume;
    ASSERT_TRUE(PumpLive([&] { return view->LiveBar().Volume != volume || control.RecordCount() != records; }, 20000))
        << "no trade reached the live bar";
    EXPECT_EQ(control.PointValue("IBM.close", control.RecordCount()), view->LiveBar().Close);
    chart->resize(900, 560);
    QTest::qWait(300);
    tvltest::SaveScreenshot(chart, "chart_window_live");

    // The digit 5 chooses 5-minute bars and loads them afresh.
    chart->activateWindow();
    QTest::keyClick(chart, Qt::Key_5);
    EXPECT_EQ(view->Interval(), 5);
    EXPECT_EQ(chart->IntervalCombo()->currentData().toInt(), 5);
    ASSERT_TRUE(PumpLive([&] { return Requested("222=5~"); }, 10000));
    ASSERT_TRUE(PumpLive([&] { return control.RecordCount() > 2 && view->DataReceived(); }, 20000));
    // The server's bars are five minutes apart now.
    EXPECT_NEAR((control.PointDate("IBM.close", 2) - control.PointDate("IBM.close", 1)) * 1440.0, 5.0, 0.01);
    QTest::qWait(300);
    tvltest::SaveScreenshot(chart, "chart_window_5min");

    // Page Up at the first bar asks for the page before it.
    control.HoldRange(true);
    control.SetFirstVisible(1);
    control.SetLastVisible(std::min(25, control.RecordCount()));
    control.HoldRange(false);
    QTest::keyClick(chart, Qt::Key_PageUp);
    ASSERT_TRUE(PumpLive([&] { return Requested("127=<~"); }, 10000));
    EXPECT_NE(chart->windowTitle().toStdString().find("5 Min [IBM]"), std::string::npos) << chart->windowTitle().toStdString();
}

} // namespace
