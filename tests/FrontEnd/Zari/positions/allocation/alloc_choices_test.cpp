// Tests of what the allocation dialogs offer from the cache: accounts with their back-office
// accounts once each, the schedule names, and only the destinations an allocation can name.
#include "FrontEnd/Zari/positions/allocation/AllocChoices.h"

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

#include <gtest/gtest.h>

using namespace tvl::positions;

namespace {

// Feeds a real cache with accounts, schedules and destinations, then compares the lists
// AllocChoicesOf builds from it. This helper makes one destination that passes by default, so each
// call in the test spells out just what should exclude it. The caller gets ownership and moves the
// record into the cache's list.
std::unique_ptr<CPropDestItemEx> Dest(const std::string& name, char instrument, char type = 'E', bool offered = true)
{
    auto d = std::make_unique<CPropDestItemEx>();
    d->Dest = name;
    d->Instrument = instrument;
    d->Type = type;
    d->Switch4 = offered;
    return d;
}

TEST(AllocChoices, FromTheCacheEachNameOnceAndOnlyOfferedEquityAndOptionDestinations)
{
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    // The cache is built on the host, so the host is declared first and destroyed after it.
    CBaseCache cache(host);
    // "BO1" occurs twice and must be listed once. The account without a name takes its "BO9" out
    // of the result with it.
    for (auto [acct, bo] : {std::pair{"A1", "BO1"}, {"A2", "BO1"}, {"A3", ""}, {"", "BO9"}}) {
        auto a = std::make_unique<CAcctItem>();
        a->Acct = acct;
        a->BoAcct = bo;
        // The map key carries a "#" that the expected names lack, so the names have to come from
        // the record and not from the key.
        cache.m_mapAccounts.Set(std::string(acct) + "#", std::move(a));
    }
    for (auto [key, name] : {std::pair{"1", "RETAIL"}, {"2", ""}, {"3", "PRO"}}) {
        auto c = std::make_unique<CCommItem>();
        c->CommName = name;
        cache.m_mapCommItems.Set(key, std::move(c));
    }
    // Four entries must drop out, each for one reason: "*" by name, AWAY by type, CME by
    // instrument, HIDDEN by its switch. NSDQ comes as share and option and keeps its first place,
    // ahead of CBOE.
    cache.m_lstPropDests.push_back(Dest("*", 'E'));
    cache.m_lstPropDests.push_back(Dest("NSDQ", 'E'));
    cache.m_lstPropDests.push_back(Dest("AWAY", 'E', 'A'));
    cache.m_lstPropDests.push_back(Dest("CME", 'F'));
    cache.m_lstPropDests.push_back(Dest("HIDDEN", 'E', 'E', false));
    cache.m_lstPropDests.push_back(Dest("CBOE", 'O'));
    cache.m_lstPropDests.push_back(Dest("NSDQ", 'O'));

    const AllocChoices c = AllocChoicesOf(cache);
    EXPECT_EQ(c.accounts, (std::vector<std::string>{"A1", "A2", "A3"})) << "an account without a name is left out";
    EXPECT_EQ(c.boAccts, (std::vector<std::string>{"BO1"}));
    EXPECT_EQ(c.commNames, (std::vector<std::string>{"RETAIL", "PRO"}));
    EXPECT_EQ(c.dests, (std::vector<std::string>{"NSDQ", "CBOE"}))
        << "not the defaults, away or futures destinations, nor one the trader hid; each name once";
}

} // namespace
