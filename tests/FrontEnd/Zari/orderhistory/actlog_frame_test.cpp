// The activity and notification log windows over a recording shell: the pages a log asks for and
// where a run stops, the returned request, the notification log's silence towards the server, and
// opening the history of a line.
#include "FrontEnd/Zari/orderhistory/ui/ActLogFrame.h"
#include "msg/control/GeneralMsg.h"
#include "msg/orders/OrderMsg.h"
#include "platform/core/Profile.h"
#include "platform/ui/ResourceText.h"
#include "tests/support/TempWorkDir.h"

#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using namespace tvl::orderhistory;

// Stands in for the application around a log window: it answers with fixed values and records what
// the window asks, so the tests can check requests, warnings and opened histories without a
// server.
struct ActRecordingShell final : IOrderHistoryShell {
    std::vector<CLogListRqstMsg> requests;
    std::vector<std::string> warnings;
    // Order id, basket and instrument of each history asked for, in that order.
    std::vector<std::tuple<int, int, char>> opened;
    bool connected = true;
    bool restored = false;
    std::string file;
    bool OpenedByRestore() const override { return restored; }
    void RegisterKeys(std::uint32_t, const std::vector<int>&, const std::vector<std::string>&, bool) override {}
    std::vector<std::string> AccountNames() const override { return {"ACC1"}; }
    std::string TraderId() const override { return "TRADER1"; }
    std::string Title() const override { return "TRADER1"; }
    bool OriginAllowed() const override { return false; }
    std::string Today() const override { return "20261228"; }
    // A request is recorded only while connected. The false returned otherwise is how the window
    // learns that no reply will come, and it must not stay in the loading state.
    bool SendLogRequest(std::uint32_t, CLogListRqstMsg& r) override
    {
        if (connected)
            requests.push_back(r);
        return connected;
    }
    void Warn(const std::string& text, const std::string& caption) override { warnings.push_back(caption + ": " + text); }
    void NotifyLinkGroup(std::uint32_t, const std::string&) override {}
    std::string SettingsFile() const override { return file; }
    bool OtherHistoryOpen() const override { return false; }
    void OpenOrderHistory(int order, int basket, char instrument) override { opened.emplace_back(order, basket, instrument); }
    std::string RejectReasonText(const CBaseMsg&) const override { return "Invalid account"; }
    // The clock part, 101112, is the "10:11:12" expected in the time column of the reject line.
    std::string ServerDateTime() const override { return "20261228101112"; }
};

// Ids run downwards from firstId, as the log is paged newest first: 600 with a count of 250 covers
// 600 to 351. The stated count is set apart from the real one, so a page can leave it out with 0.
std::unique_ptr<CLogListRplyMsg> ActPage(int firstId, int count, int stated)
{
    auto r = std::make_unique<CLogListRplyMsg>();
    r->RqstRecordCnt = stated;
    for (int i = 0; i < count; ++i) {
        auto* item = new CLogItem;
        item->RecordId = firstId - i;
        item->Time = "20261228090000";
        item->LogMsg = "entry " + std::to_string(firstId - i);
        r->LogList.Add(item);
    }
    return r;
}

// Each test holds its logs in local variables, so they are destroyed before the shell they were
// built with.
struct ActLogFrameTest : ::testing::Test {
    tvltest::TempWorkDir dir;
    ActRecordingShell shell;
    void SetUp() override
    {
        // The warning texts compared below are loaded from this library, so it has to be open
        // before a log is.
        ASSERT_TRUE(OpenResourceLibrary("ENG"));
        shell.file = (dir.path() / "last.ini").string();
    }
    std::unique_ptr<CActLogFrame> OpenLog(bool notification)
    {
        auto f = std::make_unique<CActLogFrame>(shell, notification);
        f->show();
        // An activity log has sent its first request by the time this returns, provided the shell
        // is connected; the tests count from there.
        f->StartUp();
        return f;
    }
};

TEST_F(ActLogFrameTest, APeerThatOmitsTheCountAndRepeatsItsLastIdEndsTheRun)
{
    auto log = OpenLog(false);
    ASSERT_EQ(shell.requests.size(), 1u);
    // The largest int serves as the starting id, so the first page begins at the newest record.
    EXPECT_EQ(shell.requests[0].LogRecordId, 2147483647);
    log->OnReply(ActPage(600, 250, 0).get()); // no RqstRecordCnt: the 250 asked for decide
    ASSERT_EQ(shell.requests.size(), 2u);
    // 600 - 249 = 351 is the last id of the page, and the next request continues below it.
    EXPECT_EQ(shell.requests[1].LogRecordId, 351);
    log->OnReply(ActPage(600, 250, 0).get()); // the same page again: its last id is 351 once more
    EXPECT_EQ(shell.requests.size(), 2u) << "a page whose last id does not move on ends the run";
    EXPECT_FALSE(log->Loading());
    // The repeated page ends the run, but its 250 lines are still added; lines are not matched by
    // id.
    EXPECT_EQ(log->Lines().Count(), 500u);
}

TEST_F(ActLogFrameTest, AReturnedRequestWarnsAndEndsTheLoad)
{
    auto log = OpenLog(false);
    CLogListRqstMsg back;
    // The request itself coming back in place of a reply means that it was not served.
    log->OnReply(&back);
    ASSERT_EQ(shell.warnings.size(), 1u);
    EXPECT_EQ(shell.warnings[0], ::LoadResString(3018) + ": " + ::LoadResString(3743));
    EXPECT_FALSE(log->Loading());
    // A full page would normally lead to a request from 351, so the unchanged count shows that the
    // run is over.
    log->OnReply(ActPage(600, 250, 250).get()); // a late page asks for nothing more
    EXPECT_EQ(shell.requests.size(), 1u);

    // Has to be set before the log opens, because the first request goes out during the opening.
    shell.connected = false;
    auto offline = OpenLog(false);
    EXPECT_FALSE(offline->Loading()) << "without the order connection nothing is loading";
}

TEST_F(ActLogFrameTest, TheNotificationLogAsksNothingAndOpensTheHistoryOfARejectsLine)
{
    auto notices = OpenLog(true);
    EXPECT_TRUE(shell.requests.empty());
    COrderMsg refused;
    // An order message of type 6 is logged as a reject, with the reason text supplied by the
    // shell.
    refused.MsgType = 6;
    refused.RecordId = 77;
    refused.Instrument = 'E';
    notices->OnSubscribedData(&refused, nullptr);
    ASSERT_EQ(notices->Lines().Count(), 1u);
    EXPECT_EQ(notices->Lines().At(0).LogMsg.rfind("Reject - Invalid account: ", 0), 0u);
    EXPECT_EQ(notices->View()->model()->index(0, 0).data().toString().toStdString(), "10:11:12");

    CGeneralMsg notice;
    notice.Action = 90001;
    notice.Value = "Halt in MSFT";
    notices->OnSubscribedData(&notice, nullptr);
    // The notice enters above the reject, so from here on row 0 is the notice and row 1 the
    // reject.
    ASSERT_EQ(notices->Lines().Count(), 2u);

    // A double click on the notice (no order) opens nothing; on the reject its order's history.
    QTableView* view = notices->View();
    const QPoint noticeAt = view->visualRect(view->model()->index(0, 1)).center();
    // The single click selects the row, and the history command is judged by the selected line.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, noticeAt);
    EXPECT_FALSE(notices->IsCommandAllowed(CActLogFrame::ID_OPEN_HISTORY));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, noticeAt);
    EXPECT_TRUE(shell.opened.empty());
    const QPoint rejectAt = view->visualRect(view->model()->index(1, 1)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rejectAt);
    // Return on the selected line opens the history just as a double click does.
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(shell.opened.size(), 1u);
    // The order id and instrument come from the refused message; the basket is 0, as this is a
    // single order.
    EXPECT_EQ(shell.opened[0], std::make_tuple(77, 0, 'E'));
}

// A log brought back from the layout takes its stacking, tab-stop and snap keys into the frame, and
// saves them as the frame holds them.
TEST_F(ActLogFrameTest, ARestoredLogTakesItsLayoutKeysAndSavesTheFramesFlags)
{
    // The keys must be in the file, and the shell must report a restore, before the log opens,
    // since they are read during start-up.
    WritePrivateProfileString("ActivityLog-0", "Topmost", "1", shell.file.c_str());
    WritePrivateProfileString("ActivityLog-0", "SnapGroup", "5", shell.file.c_str());
    shell.restored = true;
    auto f = OpenLog(false);
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The command toggles: the log came up on top from its key, so one call takes it off.
    ASSERT_TRUE(f->OnFrameCommand(CBaseFrame::ID_TOPMOST));  // off the top
    // No Tabstop key was written, so this call switches the flag on and "1" is saved.
    ASSERT_TRUE(f->OnFrameCommand(CBaseFrame::ID_TAB_STOP));
    f->SaveSettings(0);
    EXPECT_EQ(GetPrivateProfileString("ActivityLog-0", "Topmost", "", shell.file.c_str()), "0");
    EXPECT_EQ(GetPrivateProfileString("ActivityLog-0", "Tabstop", "", shell.file.c_str()), "1");
    // Nothing touched the snap group, so the value read at the start has to come back unchanged.
    EXPECT_EQ(GetPrivateProfileString("ActivityLog-0", "SnapGroup", "", shell.file.c_str()), "5");
}

} // namespace
