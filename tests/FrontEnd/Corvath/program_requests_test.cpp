// The bridge started from its command line, with a listening socket playing Zari: a news window's
// headline and story requests and a daily chart are answered, so no window waits for ever.
#include <gtest/gtest.h>

#include <QProcess>
#include <cstdlib>
#include <poll.h>

#include "msg/control/IdentifyMsg.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "tests/support/FakeZari.h"

namespace {

// The program running against the listener, identified both ways.
struct CorvathProgramRun : ::testing::Test {
    tvl::test::FakeZari zari;
    QProcess bridge;
    void SetUp() override {
        const char* dir = std::getenv("TVL_BINARY_DIR");
        ASSERT_NE(dir, nullptr);
        bridge.setWorkingDirectory(QString::fromStdString(::testing::TempDir()));
        bridge.start(QString(dir) + "/bin/Corvath",
                     {"/Username:u", "/ServerIp:127.0.0.1", QString("/ServerPort:%1").arg(zari.port)});
        ASSERT_TRUE(bridge.waitForStarted());
        pollfd p{zari.listenFd, POLLIN, 0};
        ASSERT_EQ(::poll(&p, 1, 10000), 1) << "Corvath did not connect";
        zari.Accept();
        ASSERT_FALSE(NextOfType(MsgTypes::IdentifyMsg).empty());
        CIdentifyMsg mine;
        ASSERT_TRUE(zari.SendMsg(mine));
    }
    void TearDown() override {
        bridge.terminate();
        EXPECT_TRUE(bridge.waitForFinished(10000));
    }
    // The next frame of the type, skipping the others; empty when none came.
    std::string NextOfType(MsgTypes type) {
        for (int i = 0; i < 20; ++i) {
            const std::string f = zari.NextFrame(3000);
            CBaseMsg b;
            if (f.empty()) return {};
            if (BaseMsgFromFrame(f, b) && b.MsgType == static_cast<int>(type)) return f;
        }
        return {};
    }
};

}  // namespace

TEST_F(CorvathProgramRun, HeadlineAndStoryRequestsAreAnswered) {
    CNewsHeadlineRqstMsg rq;
    rq.Key = "IBM";
    rq.RqstRecordCnt = 20;
    rq.SourceThreadId = 77;
    ASSERT_TRUE(zari.SendMsg(rq));
    auto headlines = tvl::test::Decode<CNewsHeadlineRplyMsg>(NextOfType(MsgTypes::NewsHeadlineRplyMsg));
    ASSERT_NE(headlines, nullptr) << "the headline request was left unanswered";
    EXPECT_EQ(headlines->DestThreadId, 77);
    EXPECT_EQ(headlines->Key, "IBM");

    CNewsStoryRqstMsg story;
    story.SeqNo = "000011234";
    story.SourceThreadId = 78;
    ASSERT_TRUE(zari.SendMsg(story));
    auto text = tvl::test::Decode<CNewsStoryRplyMsg>(NextOfType(MsgTypes::NewsStoryRplyMsg));
    ASSERT_NE(text, nullptr) << "the story request was left unanswered";
    EXPECT_EQ(text->DestThreadId, 78);
    EXPECT_EQ(text->SeqNo, "000011234");
}

TEST_F(CorvathProgramRun, ADailyChartGetsItsDaysAndToday) {
    CChartRqstMsg rq;
    rq.Sym = "IBM@*";
    rq.Granularity = 5;
    rq.Interval = 1;
    rq.MinItems = 3;
    rq.SourceThreadId = 79;
    ASSERT_TRUE(zari.SendMsg(rq));
    auto reply = tvl::test::Decode<CChartRplyMsg>(NextOfType(MsgTypes::ChartRplyMsg));
    ASSERT_NE(reply, nullptr) << "the daily chart request was left unanswered";
    EXPECT_EQ(reply->DestThreadId, 79);
    ASSERT_EQ(reply->ChartItemList.GetCount(), 4);
    // Newest first: today's bar from the level 1 record, then the days before.
    CChartItem* today = reply->GetFirstChartItem();
    CChartItem* before = reply->GetNextChartItem();
    ASSERT_NE(before, nullptr);
    EXPECT_GT(today->Time.substr(0, 8), before->Time.substr(0, 8));
}
