// A satellite's quote-server requests as the running program passes them on: Zari's own start-up
// against the test server program on 127.0.0.1, a satellite that registers for the news and asks
// for a market-status list and a chart; the headlines the server then sends and the list and chart
// it answers reach it.
// Zari holds two quote connections, of which only the first carries the news and the lists: each
// headline comes once, so the registration went to that server alone.
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/SocketData.h"
#include "msg/control/RegisterMsg.h"
#include "msg/marketdata/alert/MdxListMsgs.h"
#include "msg/marketdata/chart/ChartMsgs.h"
#include "msg/marketdata/news/NewsMsgs.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kSatelliteThread = 4242;

struct SatelliteQuotesLive : tvltest::LiveZariTest {
    QObject owner;
    CDataSocket satellite{&owner};
    std::vector<std::string> headlines;  // the headline texts the satellite heard
    std::vector<std::string> seqNos;     // and their sequence numbers
    int lists = 0;                       // market-status lists addressed to it
    int listItems = 0;
    int listDest = 0;
    int chartBars = -1;  // bars of the chart reply addressed to it

    // A second quote server, of the region that carries neither the news nor the lists.
    void SetUp() override
    {
        ASSERT_TRUE(server.Start()) << "TvlTestServer did not start";
        extraArgs = {"/Qcs:127.0.0.1:" + std::to_string(server.Qcs()[1])};
        tvltest::StartLoggedIn(app, global, server, password, needsCache, frame, extraArgs);
    }

    void Listen()
    {
        satellite.OnMsgCallback = [this](CDataSocket*, CBaseMsg* m) {
            if (m->MsgType == static_cast<int>(MsgTypes::NewsHeadlineMsg)) {
                CNewsHeadlineMsg n(m);
                if (n.TvlDecode(nullptr)) {
                    headlines.push_back(n.Text);
                    seqNos.push_back(n.SeqNo);
                }
            } else if (m->MsgType == static_cast<int>(MsgTypes::ChartRplyMsg)) {
                CChartRplyMsg r(m);
                if (r.TvlDecode(nullptr) && r.DestThreadId == kSatelliteThread)
                    chartBars = r.GetChartItemCount();
            } else if (m->MsgType == static_cast<int>(MsgTypes::MdxListRply2Msg)) {
                CMdxListRply2Msg r(m);
                if (r.TvlDecode(nullptr)) {
                    ++lists;
                    listItems = r.GetMdxItemCount();
                    listDest = r.DestThreadId;
                }
            }
            delete m;
        };
    }
};

} // namespace

TEST_F(SatelliteQuotesLive, NewsAndAMarketStatusListReachTheSatelliteThroughTheQuoteServer)
{
    ASSERT_EQ(global.QuoteSockets().size(), 2u);
    Listen();
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT1", kSatelliteThread));

    // Nobody in the program watches the news: the headlines come only once the satellite's
    // registration has reached the quote server.
    tvltest::PumpUntil([] { return false; }, 1500);
    EXPECT_TRUE(headlines.empty()) << "headlines before anybody registered: " << headlines.front();
    CRegisterMsg news;
    news.Registering = true;
    news.AddObject("-NEWS-", false);
    news.AddMsgType(MsgTypes::NewsHeadlineMsg);
    ASSERT_TRUE(satellite.Send(news));
    ASSERT_TRUE(tvltest::PumpLive([&] { return headlines.size() >= 2; }))
        << "the news registration did not reach the quote server";
    EXPECT_NE(headlines.front().find("synthetic trading"), std::string::npos) << headlines.front();
    for (std::size_t i = 1; i < seqNos.size(); ++i)
        EXPECT_NE(seqNos[i], seqNos[i - 1]) << "a headline came twice: both quote servers were registered";

    // A market-status list of two symbols, asked under the satellite's own identity: the server's
    // answer is addressed to it and is routed back to it alone.
    CMdxListRqst2Msg ask;
    ask.SourceThreadId = kSatelliteThread;
    ask.SymList = {"MSFT", "IBM"};
    ASSERT_TRUE(satellite.Send(ask));
    ASSERT_TRUE(tvltest::PumpLive([&] { return lists > 0; })) << "the list did not come back to the satellite";
    EXPECT_EQ(listDest, kSatelliteThread);
    EXPECT_EQ(listItems, 2);

    // A chart of the last 30 bars, asked under its identity too: the reply is routed back to it.
    CChartRqstMsg chart;
    chart.Sym = "MSFT";
    chart.MinItems = 30;
    chart.SourceThreadId = kSatelliteThread;
    ASSERT_TRUE(satellite.Send(chart));
    ASSERT_TRUE(tvltest::PumpLive([&] { return chartBars >= 0; })) << "the chart did not come back to the satellite";
    EXPECT_EQ(chartBars, 30);

    // Unregistered, the headlines stop.
    news.Registering = false;
    ASSERT_TRUE(satellite.Send(news));
    tvltest::PumpUntil([] { return false; }, 1500);
    const std::size_t heard = headlines.size();
    tvltest::PumpUntil([] { return false; }, 2500);
    EXPECT_EQ(headlines.size(), heard) << "the unregistration did not reach the quote server";

    frame->resize(900, 600);
    EXPECT_FALSE(tvltest::SaveScreenshot(frame, "satellite_quotes_main").empty());
}
