// A satellite's account and position lists as it meets them: Zari's own start-up against the test
// server program on 127.0.0.1; once the day is in, a satellite asks Zari (not the server) for the
// accounts and the positions, gets the account table and a file of its own holding the positions,
// which goes when the satellite drops its connection; the files left are gone once Zari has ended.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/shell/BaseApp.h"
#include "FrontEnd/Zari/shell/MainFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "msg/account/AcctMsgs.h"
#include "msg/account/Position.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

struct SatelliteAccountsLive : ::testing::Test {
    tvltest::TempWorkDir dir;
    tvltest::TestServerProcess server;
    MessageBoxAnswerer answers{IDOK};
    CGlobal global;

    void SetUp() override { ASSERT_TRUE(server.Start()) << "TvlTestServer did not start"; }
};

} // namespace

TEST_F(SatelliteAccountsLive, ASatelliteGetsTheAccountsAndAPositionFileOfItsOwn)
{
    CBaseApp app(global, false);
    ASSERT_TRUE(app.InitInstance(tvltest::ZariArgs(server)));
    CMainFrame* frame = app.MainFrame();
    ASSERT_NE(frame, nullptr);
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(tvltest::PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(tvltest::PumpLive([&] {
        return global.IsLoggedIn() && cache->IsKnownAccount("DEMO-MARGIN") && cache->m_bPositionsComplete;
    }, 20000)) << "the day's lists did not come in";

    QObject owner;
    auto satellite = std::make_unique<CDataSocket>(&owner);
    std::unique_ptr<CAcctRplyMsg> accounts;
    std::unique_ptr<CPositionRplyMsg> positions;
    satellite->OnMsgCallback = [&](CDataSocket*, CBaseMsg* m) {
        if (m->MsgType == static_cast<int>(MsgTypes::AcctRplyMsg)) {
            auto r = std::make_unique<CAcctRplyMsg>(m);
            if (r->TvlDecode(nullptr))
                accounts = std::move(r);
        } else if (m->MsgType == static_cast<int>(MsgTypes::PositionRplyMsg)) {
            auto r = std::make_unique<CPositionRplyMsg>(m);
            if (r->TvlDecode(nullptr))
                positions = std::move(r);
        }
        delete m;
    };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, *satellite, "SAT1", 4343));

    // The accounts of this station come from Zari's cache, every one of them.
    CAcctRqstMsg askAccounts;
    askAccounts.Station = global.m_strTraderId;
    ASSERT_TRUE(satellite->Send(askAccounts));
    ASSERT_TRUE(tvltest::PumpLive([&] { return accounts != nullptr; })) << "no account list for the satellite";
    EXPECT_EQ(static_cast<std::size_t>(accounts->AcctList.GetCount()), cache->m_mapAccounts.size());
    bool margin = false;
    for (const auto& a : accounts->AcctList)
        margin = margin || a->Acct == "DEMO-MARGIN";
    EXPECT_TRUE(margin);

    // The positions come as a file of the satellite's own, holding the overnight position.
    CPositionRqstMsg askPositions;
    askPositions.Station = global.m_strTraderId;
    ASSERT_TRUE(satellite->Send(askPositions));
    ASSERT_TRUE(tvltest::PumpLive([&] { return positions != nullptr; })) << "no position reply for the satellite";
    EXPECT_TRUE(positions->IsReason(MsgReasons::File));
    const std::string file = positions->FileName;
    ASSERT_FALSE(file.empty());
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    std::stringstream held;
    held << in.rdbuf();
    EXPECT_NE(held.str().find("IBM"), std::string::npos);
    EXPECT_NE(held.str().find("DEMO-MARGIN"), std::string::npos);

    // A satellite that drops its connection takes its file with it; a second one gets its own,
    // which is gone once Zari has ended.
    satellite.reset();
    EXPECT_TRUE(tvltest::PumpLive([&] { return !std::filesystem::exists(file); })) << "the file outlived its satellite";
    positions.reset();
    satellite = std::make_unique<CDataSocket>(&owner);
    satellite->OnMsgCallback = [&](CDataSocket*, CBaseMsg* m) {
        if (m->MsgType == static_cast<int>(MsgTypes::PositionRplyMsg)) {
            auto r = std::make_unique<CPositionRplyMsg>(m);
            if (r->TvlDecode(nullptr))
                positions = std::move(r);
        }
        delete m;
    };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, *satellite, "SAT2", 4344));
    ASSERT_TRUE(satellite->Send(askPositions));
    ASSERT_TRUE(tvltest::PumpLive([&] { return positions != nullptr; }));
    const std::string second = positions->FileName;
    ASSERT_TRUE(std::filesystem::exists(second));

    frame->resize(900, 600);
    EXPECT_FALSE(tvltest::SaveScreenshot(frame, "satellite_accounts_main").empty());
    app.ExitInstance(0);
    EXPECT_FALSE(std::filesystem::exists(second));
}
