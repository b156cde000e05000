// The eSignal bridge as a trader meets it: Zari in eSignal mode against the test server starts
// Corvath, a Level 1 window gets its quote through it, and after the bridge goes Zari starts a new
// one that serves the window again.
#include "FrontEnd/Zari/chart/control/IChartControl.h"
#include "FrontEnd/Zari/chart/ui/ChartFrame.h"
#include "FrontEnd/Zari/chart/ui/ChartView.h"
#include "FrontEnd/Zari/chart/ui/EditChartDlg.h"
#include "FrontEnd/Zari/level1/core/L1QuoteTexts.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level2/model/L2BookSides.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoFrame.h"
#include "FrontEnd/Zari/level2/ui/LevelTwoView.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "platform/core/Profile.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LevelTwoSteps.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

namespace {

struct CorvathThroughZari : tvltest::LiveZariTest {
    void SetUp() override
    {
        WritePrivateProfileString("General", "ESignalQuotes", "1", tvl::settings::kLastIni);
        WritePrivateProfileString("General", "ESignalUsername", "feeduser", tvl::settings::kLastIni);
        // Charts of every hour: the bridge's bars are today's whatever the clock says.
        dir.write("$TvlDef.ini", "[StockChart-0]\nTimeRange=0\n");
        tvltest::LiveZariTest::SetUp();
    }
    void TearDown() override
    {
        tvltest::LiveZariTest::TearDown();
        for (pid_t pid : global.Peers().StartedProcesses()) {
            ::kill(pid, SIGTERM);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    }
};

} // namespace

TEST_F(CorvathThroughZari, LevelOneGetsItsQuoteThroughTheBridgeAndAgainFromTheNextBridge)
{
    ASSERT_TRUE(tvltest::PumpLive([&] { return global.Peers().ESignalSocket() != nullptr; }, 15000))
        << "the eSignal bridge never connected";
    ASSERT_TRUE(tvltest::ClickMenuCommand(frame, 32775));
    auto* l1 = tvltest::OpenFrameOf<CLevelOneFrame>(global);
    ASSERT_NE(l1, nullptr);
    tvltest::TypeSymbol(FindCtrlAs<QComboBox>(l1, 1008), "IBM");
    ASSERT_TRUE(tvltest::PumpLive([&] {
        const auto* q = l1->Row().Quote;
        return q != nullptr && q->LastPrice > 0;
    }, 10000)) << "no quote of IBM reached Level 1 through the bridge";
    tvltest::SaveScreenshot(l1, "corvath_level1");
    // The change is the day's, against the previous close, not the whole price.
    EXPECT_EQ(L1QuoteCellText(l1->Row(), 1, l1->QuoteFormat()), "100.25");
    EXPECT_EQ(L1QuoteCellText(l1->Row(), 2, l1->QuoteFormat()), "0.35");
    const auto asked = [&] {
        const std::string log = dir.read("Corvath.log");
        std::size_t n = 0;
        for (auto at = log.find("DbcAddDMSymbol (IBM)"); at != std::string::npos; at = log.find("DbcAddDMSymbol (IBM)", at + 1))
            ++n;
        return n;
    };
    const std::size_t before = asked();
    EXPECT_GT(before, 0u);

    // The bridge goes; Zari starts the next one, which the open window asks again.
    const auto started = global.Peers().StartedProcesses();
    ASSERT_FALSE(started.empty());
    ::kill(started.back(), SIGTERM);
    int status = 0;
    ::waitpid(started.back(), &status, 0);
    ASSERT_TRUE(tvltest::PumpLive([&] { return global.Peers().StartedProcesses().size() > started.size(); }, 15000))
        << "Zari started no new bridge";
    ASSERT_TRUE(tvltest::PumpLive([&] { return global.Peers().ESignalSocket() != nullptr; }, 15000))
        << "the new bridge never connected";
    EXPECT_TRUE(tvltest::PumpLive([&] { return asked() > before; }, 10000)) << dir.read("Corvath.log");
    EXPECT_TRUE(tvltest::PumpLive([&] { return l1->Row().Quote != nullptr && l1->Row().Quote->LastPrice > 0; }, 5000));
    tvltest::SaveScreenshot(l1, "corvath_level1_next_bridge");
}

// Zari's chart window asks without a start time; the bridge takes that as today's bars and answers.
TEST_F(CorvathThroughZari, AChartWindowGetsItsBarsThroughTheBridge)
{
    ASSERT_TRUE(tvltest::PumpLive([&] { return global.Peers().ESignalSocket() != nullptr; }, 15000))
        << "the eSignal bridge never connected";
    tvltest::RunModalCommand<tvl::chart::CEditChartDlg>(frame, 33394, [](tvl::chart::CEditChartDlg& dialog) {
        QTest::keyClicks(dialog.Edit(), "ibm");
        QTest::keyClick(dialog.Edit(), Qt::Key_Return);
    });
    auto* chart = tvltest::OpenFrameOf<tvl::chart::CChartFrame>(global);
    ASSERT_NE(chart, nullptr);
    IChartControl& control = chart->View()->Control();
    EXPECT_TRUE(tvltest::PumpLive([&] { return control.RecordCount() > 0; }, 15000))
        << "no bars reached the chart through the bridge:\n" << dir.read("Corvath.log");
    tvltest::SaveScreenshot(chart, "corvath_chart");
}

// The service's market-maker quotes answer Level 2's request: each maker is a row of its own on
// both sides, not one row that the next maker overwrites.
TEST_F(CorvathThroughZari, LevelTwoShowsEveryMarketMakerOfTheBridgesAnswer)
{
    using tvl::level2::Side;
    ASSERT_TRUE(tvltest::PumpLive([&] { return global.Peers().ESignalSocket() != nullptr; }, 15000))
        << "the eSignal bridge never connected";
    auto* l2 = tvltest::OpenLevelTwoQuoting(frame, global, "IBM");
    ASSERT_NE(l2, nullptr);
    const auto& book = l2->View()->Book();
    EXPECT_TRUE(tvltest::PumpLive([&] {
        return book.FindKey(Side::Bid, "MMA") && book.FindKey(Side::Bid, "MMB") && book.FindKey(Side::Ask, "MMA") &&
               book.FindKey(Side::Ask, "MMB");
    }, 10000)) << book.Rows(Side::Bid).size() << " bid rows, " << book.Rows(Side::Ask).size() << " ask rows";
    tvltest::SaveScreenshot(l2, "corvath_level2");
}
