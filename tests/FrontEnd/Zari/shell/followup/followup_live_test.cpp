// A login's follow-up as the test server program sees it: Zari's own start-up on 127.0.0.1 asks
// for the reference lists in their order, the position list only after the futures symbol list,
// and the cache then holds the contracts, tiers, rates, commissions and station lists.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/shell/LocalPeers.h"
#include "FrontEnd/Zari/frames/BaseFrame.h"
#include "msg/control/GeneralMsg.h"
#include "msg/control/IdentifyMsg.h"
#include "msg/station/StationConfigMsg.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {

using tvltest::PumpLive;

struct FollowUpSession : tvltest::LiveZariTest {
    FollowUpSession()
    {
        needsCache = true;
        server.requestLog = (dir.path() / "requests.log").string();
    }
    // The message types of the logged requests, in the order the server took them in.
    std::vector<int> RequestTypes() const
    {
        std::vector<int> types;
        std::ifstream in(server.requestLog);
        for (std::string line; std::getline(in, line);)
            if (!line.empty())
                types.push_back(std::atoi(line.c_str()));
        return types;
    }
    static long FirstOf(const std::vector<int>& types, int type)
    {
        auto it = std::find(types.begin(), types.end(), type);
        return it == types.end() ? -1 : static_cast<long>(it - types.begin());
    }
};

} // namespace

TEST_F(FollowUpSession, TheListsAreAskedForInOrderAndThePositionsFollowTheFuturesList)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return FirstOf(RequestTypes(), 36) >= 0; })) << "no position list request";
    const std::vector<int> types = RequestTypes();
    // On the order server's link: destinations, risk limits, margin tiers, interest rates,
    // commissions, the accounts' station lists, then (after the futures list) the positions.
    const int order[] = {94, 140, 172, 148, 132, 30, 36};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_GE(FirstOf(types, order[i]), 0) << order[i] << " never asked for";
        EXPECT_LT(FirstOf(types, order[i]), FirstOf(types, order[i + 1])) << order[i] << " before " << order[i + 1];
    }
    // The futures symbol list went to the quote server, and its answer came before the positions
    // were asked for.
    ASSERT_GE(FirstOf(types, 138), 0) << "no futures symbol list request";
    EXPECT_LT(FirstOf(types, 138), FirstOf(types, 36));
    EXPECT_EQ(std::count(types.begin(), types.end(), 36), 1) << "the positions were asked for twice";
    EXPECT_EQ(global.Frames().m_nFuturesReplies, -1) << "still waiting for the futures lists";
}

TEST_F(FollowUpSession, EveryAccountIsRegisteredForItsEventsBeforeTheListsAreAskedFor)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return FirstOf(RequestTypes(), 94) >= 0; })) << "no destination list request";
    // The registrations the order server took in, before the first reference list.
    std::vector<std::string> registrations;
    std::ifstream in(server.requestLog);
    for (std::string line; std::getline(in, line);) {
        if (std::atoi(line.c_str()) == 94)
            break;
        if (line.rfind("3 ", 0) == 0 && line.find("19=1~") != std::string::npos)
            registrations.push_back(line);
    }
    ASSERT_FALSE(registrations.empty()) << "no account registration before the lists";
    ASSERT_FALSE(cache->m_mapAccounts.empty());
    for (const auto& [acct, record] : cache->m_mapAccounts) {
        const bool found = std::any_of(registrations.begin(), registrations.end(), [&](const std::string& r) {
            return r.find("20=" + acct + "~") != std::string::npos && r.find("21=35~") != std::string::npos;
        });
        EXPECT_TRUE(found) << acct << " not registered for its positions";
    }
    // The trader's own registration: station configuration (60) and baskets (153).
    EXPECT_TRUE(std::any_of(registrations.begin(), registrations.end(), [&](const std::string& r) {
        return r.find("-S~") != std::string::npos && r.find("21=60~") != std::string::npos;
    }));
    // The server sends the accounts' news only to what was registered: the orders still arrive.
    EXPECT_TRUE(PumpLive([&] { return cache->m_bPositionsComplete; })) << "no position list after registering";
}

TEST_F(FollowUpSession, ALocalProgramAsksAboutASymbolAndOpensALevelOneWindow)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return cache->m_bPositionsComplete; })) << "no position list";
    ASSERT_FALSE(cache->m_mapAccounts.empty());
    const std::string acct = cache->m_mapAccounts.begin()->first;

    // A local program on the listener, let in by its one-time token.
    QObject owner;
    CDataSocket satellite(&owner);
    std::map<int, std::string> answers; // general code -> value
    satellite.OnMsgCallback = [&answers](CDataSocket*, CBaseMsg* m) {
        if (m->MsgType == static_cast<int>(MsgTypes::GeneralMsg)) {
            CGeneralMsg g(m);
            if (g.TvlDecode(nullptr))
                answers[g.Action] = g.Value;
        }
        delete m;
    };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT1", 4343));
    auto ask = [&](int code, const std::string& value) {
        CGeneralMsg g;
        g.Action = code;
        g.Value = value;
        ASSERT_TRUE(satellite.Send(g));
    };
    ask(6, "IBM," + acct + ",E");
    ask(47, "IBM");
    ask(48, "IBM");
    // Zari also tells a new local program other general codes: wait for the three answers themselves.
    ASSERT_TRUE(PumpLive([&] { return answers.count(6) && answers.count(47) && answers.count(48); }))
        << "answers: " << answers.size();
    EXPECT_EQ(answers[6], "IBM," + acct + ",E," + std::to_string(cache->GetPositionQty("IBM", acct, 'E', false)) + ",0");
    EXPECT_EQ(answers[47].rfind("IBM,", 0), 0u) << answers[47];
    EXPECT_EQ(answers[48].rfind("IBM,", 0), 0u) << answers[48];

    // Code 24 opens a Level 1 window on the symbol.
    auto levelOnes = [&] {
        int n = 0;
        for (auto* f : global.m_FrameList)
            if (auto* b = dynamic_cast<CBaseFrame*>(f))
                n += b->GetWindowKind() == 101;
        return n;
    };
    const int before = levelOnes();
    ask(24, "IBM");
    ASSERT_TRUE(PumpLive([&] { return levelOnes() == before + 1; })) << "no Level 1 window opened";
    for (auto* f : global.m_FrameList)
        if (auto* b = dynamic_cast<CBaseFrame*>(f); b != nullptr && b->GetWindowKind() == 101) {
            EXPECT_FALSE(tvltest::SaveScreenshot(b, "general_code_24_level_one_live").empty());
            break;
        }
}

TEST_F(FollowUpSession, AfterTheLoginTheCacheHoldsTheContractsAndTheReferenceLists)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return cache->m_mapFutureRoots.size() >= 24 && !cache->m_mapServerIntRates.empty(); }))
        << "contracts: " << cache->m_mapFutureRoots.size();
    // Six products of four contracts each, every root with its product's item.
    EXPECT_EQ(cache->m_mapFutureRoots.size(), 24u);
    EXPECT_EQ(cache->m_mapFutureSymItems.size(), 6u);
    ASSERT_NE(cache->m_mapFutureSymItems.Find("ES"), nullptr);
    const CSymItem& es = **cache->m_mapFutureSymItems.Find("ES");
    EXPECT_EQ(es.Category, "CME");
    EXPECT_EQ(es.CompanyName, "Equity index (large)");
    EXPECT_EQ(es.TickInc, 0.25);
    for (const auto& [contract, year] : cache->m_mapFutureRoots)
        EXPECT_EQ(year.size(), 2u) << contract;

    EXPECT_EQ(cache->m_mapServerIntRates.size(), 3u);
    EXPECT_TRUE(PumpLive([&] { return cache->m_mapCommItems.size() == 3; })) << "commissions";
    EXPECT_NE(cache->m_mapCommItems.Find("FUT"), nullptr);
    // Every account has its buy-side and its sell-side tier, and its station list.
    EXPECT_FALSE(cache->m_mapAccounts.empty());
    EXPECT_TRUE(PumpLive([&] { return cache->m_mapAcctStations.size() == cache->m_mapAccounts.size(); }));
    for (const auto& [acct, record] : cache->m_mapAccounts) {
        EXPECT_NE(cache->m_mapMarginTiers.Find(acct), nullptr) << acct;
        EXPECT_NE(cache->m_mapMarginTiers2.Find(acct), nullptr) << acct;
        const auto* stations = cache->m_mapAcctStations.Find(acct);
        ASSERT_NE(stations, nullptr) << acct;
        EXPECT_NE(std::find(stations->begin(), stations->end(), "demo"), stations->end()) << acct;
    }
    tvltest::SaveScreenshot(frame, "followup_main_after_login_live");
}

namespace {

// A trader with one account whose positions the back office also keeps by group.
struct BackOfficeSession : FollowUpSession {
    BackOfficeSession()
    {
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\n"
                                                              "Accounts=DEMO-CASH:C,DEMO-BO:M:1000000:B\n")
                                           .string()};
    }
};

} // namespace

TEST_F(BackOfficeSession, TheAccountGroupsAreAskedForAndTheFollowUpRunsOnTheirAnswer)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    // The server's answer to the group request names the account's back-office group; the lists
    // of the follow-up come after it.
    ASSERT_TRUE(PumpLive([&] { return cache->m_mapAcctNames.Find("DEMO-BO") != nullptr; })) << "no group names";
    EXPECT_EQ(*cache->m_mapAcctNames.Find("DEMO-BO"), "BO1");
    EXPECT_EQ(cache->m_mapAcctNames.Find("DEMO-CASH"), nullptr);
    ASSERT_TRUE(PumpLive([&] { return FirstOf(RequestTypes(), 94) >= 0; })) << "the follow-up never ran";
    // The group's positions are registered too, under the group's key.
    std::ifstream in(server.requestLog);
    bool group = false;
    for (std::string line; std::getline(in, line);)
        group = group || (line.rfind("3 ", 0) == 0 && line.find("20=BO1-B~") != std::string::npos);
    EXPECT_TRUE(group) << "the back-office group was not registered";
}

// The account pages and the group request the order server takes in carry the station in
// Station, the station's key as their Object and no page size of their own: the server pages.
TEST_F(BackOfficeSession, TheAccountRequestsNameTheStationsKeyAndLeaveThePageSizeToTheServer)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return FirstOf(RequestTypes(), 94) >= 0; })) << "the follow-up never ran";
    std::vector<std::map<std::string, std::string>> requests;
    std::ifstream in(server.requestLog);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("48 ", 0) != 0)
            continue;
        std::map<std::string, std::string> fields;
        for (std::size_t at = 3; at < line.size();) {
            std::size_t end = line.find('~', at);
            if (end == std::string::npos)
                end = line.size();
            const std::string field = line.substr(at, end - at);
            if (const auto eq = field.find('='); eq != std::string::npos)
                fields[field.substr(0, eq)] = field.substr(eq + 1);
            at = end + 1;
        }
        requests.push_back(std::move(fields));
    }
    ASSERT_EQ(requests.size(), 2u) << "one account page and the group request";
    const std::string station = global.m_strTraderId;
    ASSERT_FALSE(station.empty());
    for (const auto& r : requests) {
        EXPECT_EQ(r.count("3") ? r.at("3") : "", station + "-S");  // Object
        EXPECT_EQ(r.count("34") ? r.at("34") : "", station);       // Station
        EXPECT_EQ(r.count("128"), 0u) << "a page size of its own";
    }
    EXPECT_EQ(requests[0].count("299") ? requests[0].at("299") : "", "1");
    EXPECT_EQ(requests[1].count("299") ? requests[1].at("299") : "", "2");
}

// A local program that identifies is given the station configuration at once: the trader's id, the
// feature and entitlement words and the key/value settings the server sent Zari.
TEST_F(FollowUpSession, AnIdentifiedLocalProgramIsGivenTheStationConfiguration)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_NE(cache, nullptr);
    ASSERT_TRUE(PumpLive([&] { return global.m_StationCfg.Features[0] != 0; })) << "no station configuration";

    QObject owner;
    CDataSocket satellite(&owner);
    std::unique_ptr<CStationConfigMsg> got;
    satellite.OnMsgCallback = [&got](CDataSocket*, CBaseMsg* m) {
        if (m->MsgType == static_cast<int>(MsgTypes::StationConfigMsg) && !got) {
            auto cfg = std::make_unique<CStationConfigMsg>(m);
            if (cfg->TvlDecode(nullptr))
                got = std::move(cfg);
        }
        delete m;
    };
    ASSERT_TRUE(tvltest::ConnectSatellite(global, satellite, "SAT2", 4344));
    ASSERT_TRUE(PumpLive([&] { return got != nullptr; })) << "no station configuration reached the program";
    EXPECT_EQ(got->Station, global.m_strTraderId);
    const std::uint32_t words[8] = {got->Features,  got->Features2, got->Features3, got->Features4,
                                    got->Features5, got->Features6, got->Features7, got->Features8};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(words[i], global.m_StationCfg.Features[i]) << "feature word " << i + 1;
    EXPECT_EQ(got->QuoteEntitlement0, global.m_StationCfg.QuoteEntitlement[0]);
    EXPECT_EQ(got->RegionFlags, global.m_StationCfg.RegionFlags);
    CStationConfigMsg held;
    cache->FillStationConfigMsg(held);
    EXPECT_EQ(got->GetStationConfigItemCount(), held.GetStationConfigItemCount());
}
