// Mail between stations, the station's configuration and the maintenance answers as scripted sequences: what the trader sees
// and hears, what the windows and satellites get, and what goes back to the server.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/dispatch/MsgHandler.h"
#include "msg/account/InterestRate.h"
#include "msg/ep/EpMsgs.h"
#include "msg/mail/MailMsgs.h"
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationMaintMsgs.h"
#include "tests/FrontEnd/Zari/dispatch/CacheDispatchHost.h"

using namespace dispatchtest;
using Calls = std::vector<std::string>;

namespace {

class DispatchMail : public ::testing::Test {
protected:
    CacheHost host;
    tvl::dispatch::CMsgHandler handler{host};

    Calls Mail(const std::string& text, const std::string& from, int flags) {
        host.calls.clear();
        CMailMsg m;
        m.Text = text;
        m.OriginPid = from;
        m.Flags = flags;
        auto received = Received(m);
        handler.ProcessCs(*received, host.Cs());
        return host.calls;
    }
};

} // namespace

TEST_F(DispatchMail, MailReachesItsWindowsWithTheSignalAndTheCuesTheSettingsAsk) {
    host.texts[3385] = "New mail from %s";
    struct Case {
        const char* text;
        const char* from;
        int flags;
        Calls calls;
    } cases[] = {
        {"", "bob", 0, {}},
        // From the trader himself: to the mail windows, no signal and no cue.
        {"hi", "tr1", 0, {"RelayToKind(108)"}},
        {"hi", "bob", 0,
         {"RelayToKind(108)", "Blink(1)", "SendToClients(?)", "StopTimer(3)", "StartTimer(3,500)", "Beep", "Sound(m.wav)",
          "InfoReport(New mail from bob,Title)"}},
        // Already blinking: the signal is not started again, the cues come all the same.
        {"again", "bob", 0, {"RelayToKind(108)", "Beep", "Sound(m.wav)", "InfoReport(New mail from bob,Title)"}},
        // To be acknowledged: the notification log and a modal report; never the trader's own.
        {"halt", "bob", 1, {"RelayToKind(143)", "Modal(halt,Message From bob)"}},
        {"halt", "tr1", 1, {}},
    };
    host.settings = {{"General/MailBeep", "1"}, {"General/MailSound", "1"}, {"General/MsgWavFile", "m.wav"},
                     {"General/MailPopup", "1"}};
    for (const Case& c : cases)
        EXPECT_EQ(Mail(c.text, c.from, c.flags), c.calls) << c.text << "/" << c.from;
    // The satellites hear of new mail with general code 16.
    ASSERT_FALSE(host.sent.empty());
    auto* blink = dynamic_cast<CGeneralMsg*>(host.sent.front().get());
    ASSERT_NE(blink, nullptr);
    EXPECT_EQ(blink->Action, 16);
    // With the settings off only the signal remains.
    host.settings.clear();
    host.blinking = false;
    EXPECT_EQ(Mail("hi", "bob", 0), (Calls{"RelayToKind(108)", "Blink(1)", "SendToClients(?)", "StopTimer(3)", "StartTimer(3,500)"}));
}

TEST_F(DispatchMail, ASatellitesNewMailGoesToTheServerFromThisStation) {
    CNewMailMsg m;
    m.Text = "note";
    m.OriginHostName = "forged";
    handler.OnNewMailMsg(m, host.Sat(), false);
    EXPECT_EQ(host.calls, (Calls{"SetSourceInfo", "SendToServer(71)"}));
    EXPECT_EQ(m.OriginHostName, m.SourceHostName);
    EXPECT_EQ(m.OriginIp, m.SourceIp);
    // Without the order server nothing goes; from the server it goes back to its asker.
    host.calls.clear();
    host.orderReady = false;
    handler.OnNewMailMsg(m, host.Sat(), false);
    EXPECT_TRUE(host.calls.empty());
    CNewMailMsg answer;
    answer.SourceThreadId = 9;
    handler.OnNewMailMsg(answer, host.Cs(), false);
    EXPECT_EQ(host.calls, Calls{"Route(71)"});
}

TEST_F(DispatchMail, MaintenanceAnswersAskForTheRatesAgainAndTellARefusal) {
    host.texts = {{3376, "The request failed."}, {2923, "Zari"}, {3390, "The record was %s."}, {3386, "added"},
                  {3387, "changed"}, {3388, "deleted"}, {3389, "cleared"}, {2886, "Unknown"}};
    for (int result : {0, 1, -1}) {
        host.calls.clear();
        CInterestRateMaintRplyMsg r;
        r.Result = result;
        auto received = Received(r);
        handler.ProcessCs(*received, host.Cs());
        Calls want{"SetSourceInfo", "SendToServer(148)"};
        if (result < 0)
            want.push_back("Box(The request failed.,Zari,W)");
        EXPECT_EQ(host.calls, want) << result;
    }
    struct Case {
        int result;
        char action;
        Calls calls;
    } cases[] = {{0, 'A', {}},
                 {1, 'A', {"Box(The record was added.,Title,W)"}},
                 {2, 'C', {"Box(The record was changed.,Title,W)"}},
                 {1, 'D', {"Box(The record was deleted.,Title,W)"}},
                 {1, 'X', {"Box(The record was cleared.,Title,W)"}},
                 {1, 'Q', {"Box(The record was Unknown.,Title,W)"}}};
    for (const Case& c : cases) {
        host.calls.clear();
        CEpMaintRplyMsg r;
        r.EpResult = static_cast<std::uint8_t>(c.result);
        r.EpAction = c.action;
        auto received = Received(r);
        handler.ProcessCs(*received, host.Cs());
        EXPECT_EQ(host.calls, c.calls) << c.action;
    }
}

TEST_F(DispatchMail, ANewStationConfigurationReachesEverySatelliteAndWindow) {
    CStationConfigMsg config;
    config.Station = "tr1";
    auto received = Received(config);
    handler.ProcessCs(*received, host.Cs());
    EXPECT_TRUE(handler.m_bStationConfigReceived);
    EXPECT_EQ(host.calls, (Calls{"Received(60)", "QuoteSource(O)", "RelayToClientsAndWindows(-)", "SendToClients(?)",
                                 "UpdateIdle"}));
    ASSERT_EQ(host.sent.size(), 1u);
    auto* changed = dynamic_cast<CGeneralMsg*>(host.sent.front().get());
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->Action, 26);
    EXPECT_EQ(changed->Value, "1");
    // A station update: the host takes it in; only the trader's own station resets the quote
    // source, and nobody else is sent it.
    for (const char* station : {"tr1", "other"}) {
        host.calls.clear();
        CStationMaintRqstMsg update;
        update.MsgType = 42;
        update.Station = station;
        auto u = Received(update);
        handler.ProcessCs(*u, host.Cs());
        Calls want{"Received(42)"};
        if (std::string(station) == "tr1")
            want.push_back("QuoteSource(O)");
        EXPECT_EQ(host.calls, want) << station;
    }
}
