// The monitor's sort kept across a restart: Zari's own start-up against the test server program,
// the orders sorted largest first by two clicks on a heading, Zari left and started again; the
// monitor the layout brings back lists them the same way under the same arrow.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/monitor/MonitorColumns.h"
#include "FrontEnd/Zari/monitor/MonitorRows.h"
#include "FrontEnd/Zari/monitor/ui/SingleMonitorFrame.h"
#include "gui/controls/HeaderCtrl.h"
#include "platform/core/Profile.h"
#include "tests/FrontEnd/Zari/shell/ExitAnswerer.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/HeaderArrow.h"
#include "tests/support/Screenshot.h"

#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tvl::monitor::CSingleMonitorFrame;
using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

constexpr const char* kLayout = ".\\Layouts\\Day.lyt";
constexpr unsigned kExitCommand = 57665;
constexpr int kQtyColumn = 6;

// The quantities of the listed orders, top to bottom.
std::vector<int> ListedQuantities(CSingleMonitorFrame* monitor)
{
    monitor->RefreshNow();
    std::vector<int> out;
    for (const void* item : monitor->Model().Items()) {
        const auto* r = static_cast<const CTmOrderRow*>(item);
        if (r->Item != nullptr)
            out.push_back(r->Item->Qty);
    }
    return out;
}

// Whether the order time of the row is painted in the colour of another day's order (green).
bool TimeInOtherDaysColour(CSingleMonitorFrame* monitor, int row)
{
    monitor->RefreshNow();
    QTableView* view = monitor->View();
    const QRect cell = view->visualRect(view->model()->index(row, monitor->Model().ColumnPosition(1)));
    const QImage shot = view->viewport()->grab(cell).toImage();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.green() > 200 && c.red() < 120 && c.blue() < 120)
                return true;
        }
    return false;
}

void ClickHeading(CSingleMonitorFrame* monitor, int columnId)
{
    monitor->RefreshNow();
    QHeaderView* header = monitor->View()->horizontalHeader();
    const int section = monitor->Model().ColumnPosition(columnId);
    ASSERT_GE(section, 0);
    const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    monitor->RefreshNow();
}

// One start of Zari: its program state, its application and its main window.
struct ZariRun {
    CGlobal global;
    CBaseApp app{global, true};
    CMainFrame* frame = nullptr;
};

struct MonitorSortRestart : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDYES};
    // Zari's own start-up, logged in as the bundled user; the caller checks for a fatal failure.
    void Start(ZariRun& run) { tvltest::StartLoggedIn(run.app, run.global, server, "demo", true, run.frame); }
    // Zari left by its Exit command, as the trader leaves it, so the layout is saved.
    void Exit(ZariRun& run)
    {
        tvltest::ExitAnswerer exits{IDYES};
        ASSERT_TRUE(ClickMenuCommand(run.frame, kExitCommand));
        ASSERT_TRUE(PumpLive([&] { return !run.frame->isVisible(); })) << "Zari did not close";
        run.app.ExitInstance(0);
    }
    void SetUp() override
    {
        // The trader keeps the monitor's sort ("SaveSort"); the layout is saved at every exit.
        dir.write("Layouts/Day.lyt",
                  "[Zari]\nOpenApps=\n[General]\nSaveExitLayout=1\nExitConfirm=0\n[SingleMonitor-0]\nSaveSort=1\n");
        ASSERT_TRUE(WritePrivateProfileString("General", "StartingLayout", kLayout, ".\\$TvlValues.ini"));
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
    }
};

} // namespace

TEST_F(MonitorSortRestart, TheSortAndItsArrowComeBackWithTheMonitor)
{
    const std::vector<int> largestFirst = {300, 200, 100};
    for (int start = 0; start <= 1; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        ZariRun run;
        CGlobal& global = run.global;
        CMainFrame*& frame = run.frame;
        Start(run);
        ASSERT_FALSE(HasFatalFailure());
        CSingleMonitorFrame* monitor = nullptr;
        if (start == 0) {
            ASSERT_TRUE(ClickMenuCommand(frame, 32779));
            ASSERT_TRUE(PumpLive([&] { return (monitor = tvltest::OpenFrameOf<CSingleMonitorFrame>(global)) != nullptr; }));
            QTabBar* tabs = monitor->Tabs();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tvl::monitor::kAllOrders).center());
            CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
            ASSERT_NE(l1, nullptr);
            const double bid = l1->Row().Quote->BidPrice;
            int n = 0;
            for (const char* qty : {"200", "100", "300"}) {
                tvltest::SendFromLevelOne(l1, 1, qty, bid - 0.5 - 0.1 * n++);
                const std::size_t want = static_cast<std::size_t>(n);
                ASSERT_TRUE(PumpLive([&] { return ListedQuantities(monitor).size() >= want; })) << "order " << qty;
            }
            l1->close();
            EXPECT_FALSE(TimeInOtherDaysColour(monitor, 0));
            ClickHeading(monitor, kQtyColumn);
            ClickHeading(monitor, kQtyColumn);
        } else {
            ASSERT_TRUE(PumpLive([&] { return (monitor = tvltest::OpenFrameOf<CSingleMonitorFrame>(global)) != nullptr; }))
                << "the layout did not bring the monitor back";
            ASSERT_TRUE(PumpLive([&] { return ListedQuantities(monitor).size() >= 3; })) << "the orders did not come back";
            tvltest::SaveScreenshot(monitor, "monitor_sort_restored");
            // Today's orders, listed from what the session already holds, are not marked as another day's.
            for (int row = 0; row < 3; ++row)
                EXPECT_FALSE(TimeInOtherDaysColour(monitor, row)) << "row " << row;
        }
        EXPECT_EQ(ListedQuantities(monitor), largestFirst);
        QHeaderView* header = monitor->View()->horizontalHeader();
        EXPECT_EQ(monitor->Model().SortColumn, monitor->Model().ColumnPosition(kQtyColumn));
        EXPECT_EQ(tvltest::DrawnSortArrow(header, monitor->Model().ColumnPosition(kQtyColumn)), -1)
            << "no arrow pointing down over the quantity";
        auto* skin = qobject_cast<CTvlHeaderCtrl*>(header);
        ASSERT_NE(skin, nullptr);
        EXPECT_EQ(skin->GetSortCol(), monitor->Model().ColumnPosition(kQtyColumn));
        EXPECT_FALSE(skin->GetSortUp());
        if (start == 1) {
            // One more click on the restored column turns it over: smallest first, arrow up.
            ClickHeading(monitor, kQtyColumn);
            EXPECT_EQ(ListedQuantities(monitor), std::vector<int>({100, 200, 300}));
            EXPECT_EQ(tvltest::DrawnSortArrow(header, monitor->Model().ColumnPosition(kQtyColumn)), 1);
        }

        Exit(run);
        if (HasFailure())
            break;
    }
}

// The heading's own layout: a column dragged to another place and one widened by the trader come
// back where and as wide as they were.
TEST_F(MonitorSortRestart, MovedAndWidenedColumnsComeBackWithTheMonitor)
{
    constexpr int kSymbolColumn = 8, kPriceColumn = 9;
    int symbolPlace = -1, priceWidth = 0;
    for (int start = 0; start <= 1; ++start) {
        SCOPED_TRACE("start " + std::to_string(start));
        ZariRun run;
        CGlobal& global = run.global;
        CMainFrame*& frame = run.frame;
        Start(run);
        ASSERT_FALSE(HasFatalFailure());
        CSingleMonitorFrame* monitor = nullptr;
        if (start == 0)
            ASSERT_TRUE(ClickMenuCommand(frame, 32779));
        ASSERT_TRUE(PumpLive([&] { return (monitor = tvltest::OpenFrameOf<CSingleMonitorFrame>(global)) != nullptr; }));
        monitor->RefreshNow();
        QHeaderView* header = monitor->View()->horizontalHeader();
        const int symbol = monitor->Model().ColumnPosition(kSymbolColumn);
        const int price = monitor->Model().ColumnPosition(kPriceColumn);
        ASSERT_TRUE(symbol >= 0 && price >= 0);
        if (start == 0) {
            header->moveSection(header->visualIndex(symbol), header->visualIndex(symbol) + 2);
            header->resizeSection(price, header->sectionSize(price) + 40);
            symbolPlace = header->visualIndex(symbol);
            priceWidth = header->sectionSize(price);
        } else {
            // The symbol's column now stands at its place in the list's own order.
            int shownBefore = 0;
            for (int v = 0; v < header->count(); ++v)
                if (header->logicalIndex(v) == symbol)
                    shownBefore = v;
            EXPECT_EQ(shownBefore, symbolPlace) << "the moved column is not where it was left";
            EXPECT_EQ(header->sectionSize(price), priceWidth) << "the widened column is not as wide";
            tvltest::SaveScreenshot(monitor, "monitor_columns_restored");
        }
        Exit(run);
        if (HasFailure())
            break;
    }
}
