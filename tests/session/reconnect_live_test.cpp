// The order server's connection lost in the middle of a session: Zari notices, logs in again by its
// own timers and rebuilds its orders and positions from the server's lists, with nothing lost and
// nothing counted twice.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/level1/ui/LevelOneFrame.h"
#include "FrontEnd/Zari/shell/Session.h"
#include "FrontEnd/Zari/shell/TickCounters.h"
#include "platform/ui/CtrlId.h"
#include "platform/ui/Timers.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/session/SessionSteps.h"
#include "tests/support/Screenshot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

using tvltest::PumpLive;
using tvltest::SendFromLevelOne;

struct Reconnect : tvltest::LiveZariTest {
    Reconnect()
    {
        needsCache = true;
        server.requestLog = (dir.path() / "requests.log").string();
    }
    // How many position-list requests (36) the server has received.
    int PositionRequests() const
    {
        std::ifstream in(server.requestLog);
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.rfind("36 ", 0) == 0;
        return n;
    }
};

// The bundled user with a password of its own, held in a user file outside Zari's folder, so that
// any copy of it in Zari's files is Zari's doing.
struct SecretsKept : tvltest::LiveZariTest {
    static constexpr const char* kPassword = "Pw7c1eQzK4";
    std::filesystem::path users;

    void SetUp() override
    {
        needsCache = true;
        password = kPassword;
        users = std::filesystem::temp_directory_path() /
                ("tvl_session_users_" + std::to_string(::getpid()) + ".ini");
        std::ofstream(users) << "[Users]\ndemo=" << kPassword << "\n";
        server.extraArgs = {"--users", users.string()};
        LiveZariTest::SetUp();
    }
    void TearDown() override
    {
        LiveZariTest::TearDown();
        std::filesystem::remove(users);
    }
};

// The files below root that hold the text, in one-byte or two-byte characters.
std::vector<std::string> FilesHolding(const std::filesystem::path& root, const std::string& text)
{
    std::string wide;
    for (char c : text)
        wide += std::string{c, '\0'};
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (bytes.find(text) != std::string::npos || bytes.find(wide) != std::string::npos)
            found.push_back(entry.path().string());
    }
    return found;
}

// What the cache holds of the day: each order once by its record id with its state, and the
// position of every symbol and account.
struct Book {
    std::map<int, std::tuple<std::string, int, int>> orders;  // record id: symbol, quantity, filled
    int openOrders = 0;
    std::map<std::string, int> positions;

    static Book Of(CBaseCache& cache)
    {
        Book b;
        for (const auto& [key, item] : *cache.GetOrderMap('E'))
            if (item && item->RecordId > 0)
                b.orders[item->RecordId] = {item->Sym, item->Qty, item->CumExecQty};
        b.openOrders = cache.GetOpenOrderCount('E');
        for (const char* acct : {"DEMO-MARGIN", "DEMO-CASH"})
            for (const char* sym : {"IBM", "MSFT"})
                b.positions[std::string(acct) + " " + sym] = cache.GetPositionQty(sym, acct, 'E', false);
        return b;
    }
};

} // namespace

TEST_F(Reconnect, ALostOrderConnectionIsRebuiltFromTheServersListsWithNothingLostOrDoubled)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "MSFT");
    ASSERT_NE(l1, nullptr);

    // One order that rests under the bid, one that buys at the offer and fills.
    answers.SetDefault(IDYES);
    const int openBefore = cache->GetOpenOrderCount('E');
    auto held = [&] {
        return cache->GetPositionQty("MSFT", "DEMO-MARGIN", 'E', false) + cache->GetPositionQty("MSFT", "DEMO-CASH", 'E', false);
    };
    const int heldBefore = held();
    SendFromLevelOne(l1, 1, "100", l1->Row().Quote->BidPrice - 0.50);
    ASSERT_TRUE(PumpLive([&] { return cache->GetOpenOrderCount('E') > openBefore; })) << answers.LastText();
    SendFromLevelOne(l1, 1, "100", l1->Row().Quote->AskPrice + 0.50);
    ASSERT_TRUE(PumpLive([&] { return held() == heldBefore + 100; }))
        << "the marketable buy never filled into the position: held " << held() << " open " << cache->GetOpenOrderCount('E')
        << " last box " << answers.LastText();
    const Book before = Book::Of(*cache);
    ASSERT_GE(before.orders.size(), 2u);

    // The network drops the order server's connection.
    const int positionRequests = PositionRequests();
    ASSERT_GE(positionRequests, 1);
    server.DropOrderConnections();
    ASSERT_TRUE(PumpLive([&] { return !global.IsLoggedIn(); })) << "the lost connection went unnoticed";
    tvltest::SaveScreenshot(frame, "session_connection_lost");

    // Timer 1 finds no order connection and starts a new login; the quote servers' wait ends on
    // timer 2 as at start-up.
    frame->OnTimer(tvl::shell::kTimerLogin);
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(PumpLive([&] { return global.IsLoggedIn(); })) << "no new login";
    // The new login asks for the position list again; its last page completes it.
    ASSERT_TRUE(PumpLive(
        [&] {
            return PositionRequests() >= positionRequests + 1 && cache->m_bPositionsComplete &&
                   cache->OrderListState('E')->Complete;
        },
        20000))
        << "the lists did not come again";

    const Book after = Book::Of(*cache);
    EXPECT_EQ(after.orders, before.orders);
    EXPECT_EQ(after.openOrders, before.openOrders);
    EXPECT_EQ(after.positions, before.positions);
    // The window still trades: the next order is acknowledged once.
    SendFromLevelOne(l1, 1, "100", l1->Row().Quote->BidPrice - 0.60);
    EXPECT_TRUE(PumpLive([&] { return cache->GetOpenOrderCount('E') == before.openOrders + 1; }))
        << answers.LastText();
    tvltest::SaveScreenshot(l1, "session_after_reconnect_level1");
    tvltest::SaveScreenshot(frame, "session_after_reconnect_main");
}

TEST_F(Reconnect, AServerThatCrashesAndComesBackIsLoggedIntoAgainAndTradesOn)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "IBM");
    ASSERT_NE(l1, nullptr);

    // The server dies without a word and is back on the same ports a moment later, empty.
    ASSERT_TRUE(server.KillAndRestart()) << "the test server did not come back";
    ASSERT_TRUE(PumpLive([&] { return !global.IsLoggedIn(); })) << "the dead server went unnoticed";
    auto* session = static_cast<CSession*>(global.m_pSession);
    frame->OnTimer(tvl::shell::kTimerLogin);
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(PumpLive([&] { return global.IsLoggedIn(); })) << "no login to the restarted server";
    ASSERT_TRUE(PumpLive(
        [&] { return cache->m_bPositionsComplete && cache->OrderListState('E')->Complete; }, 20000));
    // The new login ends the progress the lost connection opened, and gives the windows back.
    EXPECT_TRUE(PumpLive([&] { return global.LoginProgress() == nullptr; })) << "the login progress stayed open";
    EXPECT_TRUE(frame->isEnabled()) << "the main window stayed disabled";
    EXPECT_TRUE(l1->isEnabled()) << "the Level 1 stayed disabled";

    // The open window gets its quotes again and its orders reach the new server.
    answers.SetDefault(IDYES);
    ASSERT_TRUE(PumpLive([&] { return l1->Row().Quote && l1->Row().Quote->BidPrice > 0; }));
    const int open = cache->GetOpenOrderCount('E');
    SendFromLevelOne(l1, 1, "100", l1->Row().Quote->BidPrice - 0.50);
    EXPECT_TRUE(PumpLive([&] { return cache->GetOpenOrderCount('E') == open + 1; })) << answers.LastText();
    tvltest::SaveScreenshot(l1, "session_after_server_restart_level1");
}

TEST_F(SecretsKept, ThePasswordIsInNoFileZariWritesThroughLoginReconnectAndExit)
{
    CLevelOneFrame* l1 = tvltest::OpenLevelOneQuoting(frame, global, "IBM");
    ASSERT_NE(l1, nullptr);
    answers.SetDefault(IDYES);
    CBaseCache* cache = global.ClientCache();
    const int open = cache->GetOpenOrderCount('E');
    SendFromLevelOne(l1, 1, "100", l1->Row().Quote->BidPrice - 0.50);
    ASSERT_TRUE(PumpLive([&] { return cache->GetOpenOrderCount('E') > open; })) << answers.LastText();

    // A second login, as after a network fault, keeps the password in memory only as well.
    server.DropOrderConnections();
    ASSERT_TRUE(PumpLive([&] { return !global.IsLoggedIn(); }));
    frame->OnTimer(tvl::shell::kTimerLogin);
    auto* session = static_cast<CSession*>(global.m_pSession);
    ASSERT_TRUE(PumpLive([&] { return session->AllQuoteServersConnected(); }));
    frame->OnTimer(tvl::shell::kTimerQuotes);
    ASSERT_TRUE(PumpLive([&] { return global.IsLoggedIn(); }));

    // Zari ends as it does when the trader leaves: settings, layouts, logs and cache files written.
    app.ExitInstance(0);
    frame = nullptr;
    EXPECT_EQ(FilesHolding(std::filesystem::current_path(), kPassword), std::vector<std::string>{});
    // The scan did read what Zari wrote: the trader's id is in its files.
    EXPECT_FALSE(FilesHolding(std::filesystem::current_path(), "demo").empty());
}
