// The activity and notification logs as a trader opens them: Zari's own start-up against the test
// server program on 127.0.0.1 with a day's log of 600 entries; the activity log pages them in from
// its menu command, a new order's lines arrive live, and a double click opens the order's history.
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/level1/ui/LevelOneView.h"
#include "FrontEnd/Zari/orderhistory/ui/ActLogFrame.h"
#include "FrontEnd/Zari/orderhistory/ui/OrderHistoryFrame.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "platform/ui/CtrlId.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using tvl::orderhistory::CActLogFrame;
using tvl::orderhistory::COrderHistoryFrame;
using tvltest::ClickMenuCommand;
using tvltest::PumpLive;

std::vector<std::string> LogRequestsIn(const std::string& path)
{
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("26 ", 0) == 0)
            out.push_back(line);
    return out;
}

struct ActLogLive : tvltest::LiveZariTest {
    std::string requests;

    void SetUp() override
    {
        requests = dir.write("requests.log", "").string();
        server.requestLog = requests;
        server.extraArgs = {"--log-records", "600"};
        LiveZariTest::SetUp();
    }

    CActLogFrame* OpenLog(bool notification)
    {
        for (CBaseFrame* f : global.m_FrameList)
            if (auto* log = qobject_cast<CActLogFrame*>(f); log && log->IsNotificationLog() == notification)
                return log;
        return nullptr;
    }

    std::string MessageAt(CActLogFrame& log, int row) const
    {
        return log.View()->model()->index(row, 1).data().toString().toStdString();
    }

    int RowShowing(CActLogFrame& log, const std::string& text) const
    {
        QAbstractItemModel* m = log.View()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 1).data().toString().toStdString().find(text) != std::string::npos)
                return r;
        return -1;
    }

    // A resting buy typed into a Level 1 window and sent; the record id the server gave it.
    int SendBuyFromLevelOne(int qty)
    {
        CLevelOneFrame* l1 = nullptr;
        const int recordId = tvltest::SendRestingLevelOneBuy(frame, global, answers, l1, qty);
        if (l1)
            l1->close();
        return recordId;
    }
};

} // namespace

TEST_F(ActLogLive, TheDaysLogPagesInNewestFirstLiveLinesFollowAndADoubleClickOpensTheHistory)
{
    ASSERT_TRUE(ClickMenuCommand(frame, 32786)) << "no enabled activity log command in the menus";
    CActLogFrame* log = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (log = OpenLog(false)) != nullptr; })) << "the command opened no activity log";
    ASSERT_TRUE(PumpLive([&] { return !log->Loading() && log->Lines().Count() >= 600; }, 20000))
        << "lines: " << log->Lines().Count();
    EXPECT_EQ(log->Lines().Count(), 600u);
    EXPECT_EQ(log->PagesAsked(), 3) << "250, 250 and 100 records";
    EXPECT_EQ(MessageAt(*log, 0), "Morning entry 600") << "newest first";
    EXPECT_EQ(MessageAt(*log, 599), "Morning entry 1");
    EXPECT_EQ(log->View()->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Time");

    // On the wire: three requests for the trader's log, each below the last id of the page before.
    const std::vector<std::string> pages = LogRequestsIn(requests);
    ASSERT_EQ(pages.size(), 3u) << [&] {
        std::ifstream in(requests);
        std::string types;
        for (std::string line; std::getline(in, line);)
            types += line.substr(0, line.find(' ')) + " ";
        return types;
    }();
    EXPECT_NE(pages[0].find("~109=2147483647~"), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("~109=351~"), std::string::npos) << pages[1];
    EXPECT_NE(pages[2].find("~109=101~"), std::string::npos) << pages[2];
    EXPECT_NE(pages[0].find("~127=<~"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("~128=250~"), std::string::npos) << pages[0];

    // The notification log is its own window and asks the server for nothing.
    ASSERT_TRUE(ClickMenuCommand(frame, 33222));
    CActLogFrame* notices = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (notices = OpenLog(true)) != nullptr; }));
    EXPECT_NE(notices, log);
    EXPECT_EQ(LogRequestsIn(requests).size(), 3u);
    EXPECT_NE(notices->windowTitle().toStdString().find(global.m_strTraderId), std::string::npos);
    EXPECT_TRUE(notices->windowTitle().endsWith("Notification Log")) << notices->windowTitle().toStdString();
    EXPECT_TRUE(log->windowTitle().endsWith("Activity Log")) << log->windowTitle().toStdString();
    // Opening the activity log again brings the open one forward.
    ASSERT_TRUE(ClickMenuCommand(frame, 32786));
    int logs = 0;
    for (CBaseFrame* f : global.m_FrameList)
        logs += qobject_cast<CActLogFrame*>(f) && !static_cast<CActLogFrame*>(f)->IsNotificationLog();
    EXPECT_EQ(logs, 1);

    // A new order's acceptance is pushed and enters at the top.
    const int order = SendBuyFromLevelOne(100);
    ASSERT_GT(order, 0) << "the buy was not acknowledged; last box: " << answers.LastText();
    ASSERT_TRUE(PumpLive([&] { return RowShowing(*log, "Order accepted: 100 MSFT") >= 0; }))
        << "the order's pushed line did not reach the activity log";
    const int row = RowShowing(*log, "Order accepted: 100 MSFT");
    EXPECT_EQ(row, 0) << "a pushed line enters at the top";
    EXPECT_EQ(log->Lines().At(static_cast<std::size_t>(row)).OrderRecordId, order);
    EXPECT_EQ(RowShowing(*notices, "Order accepted"), -1) << "an ordinary acceptance is no notification";
    log->raise();
    log->activateWindow();
    tvltest::SaveScreenshot(log, "activity_log_live");

    // A double click on an old entry without an order opens nothing; on the order's line its history.
    QTableView* view = log->View();
    const QPoint morning = view->visualRect(view->model()->index(3, 1)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, morning);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, morning);
    QTest::qWait(200);
    EXPECT_EQ(tvltest::OpenFrameOf<COrderHistoryFrame>(global), nullptr);
    const QPoint at = view->visualRect(view->model()->index(row, 1)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    COrderHistoryFrame* history = nullptr;
    ASSERT_TRUE(PumpLive([&] { return (history = tvltest::OpenFrameOf<COrderHistoryFrame>(global)) != nullptr; }))
        << "the double click opened no order history";
    EXPECT_EQ(history->Target().orderRecordId, order);
    EXPECT_EQ(history->Target().instrument, 'E');
    ASSERT_TRUE(PumpLive([&] {
        QAbstractItemModel* m = history->View()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 1).data().toString().startsWith("Order accepted: 100 MSFT"))
                return true;
        return false;
    })) << "the history of the order did not arrive";
    history->raise();
    tvltest::SaveScreenshot(history, "activity_log_history_live");
}
