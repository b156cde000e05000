// An account kept in another currency than the dollar, in Zari's own session against the test
// server program: once the day is in, the pairs into the account's currency are subscribed and
// quoted, and a dollar account alone asks for none.
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/account/AcctItem.h"
#include "tests/FrontEnd/Zari/shell/live/LiveZari.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CurrencyLive : tvltest::LiveZariTest {
    std::string accounts;
    void SetUp() override
    {
        needsCache = true;
        server.extraArgs = {"--users", dir.write("users.ini", "[Users]\ndemo=demo\n[User.demo]\nAccounts=" + accounts + "\n")
                                           .string()};
        tvltest::LiveZariTest::SetUp();
    }

    // The cache's quote record of a currency pair ("GBP/EUR"), or null.
    const CQuoteInfo* Pair(const std::string& pair) const
    {
        for (const auto& [key, q] : global.ClientCache()->m_mapQuotes)
            if (q && q->Sym.rfind(pair, 0) == 0)
                return q.get();
        return nullptr;
    }
};

struct EuroAccount : CurrencyLive {
    EuroAccount() { accounts = "DEMO-USD:M, DEMO-EUR:C:100000::EUR"; }
};
struct DollarAccount : CurrencyLive {
    DollarAccount() { accounts = "DEMO-USD:M"; }
};

} // namespace

TEST_F(EuroAccount, ThePairsIntoTheAccountsCurrencyAreQuotedAfterLogin)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_TRUE(tvltest::PumpLive([&] { return cache->IsKnownAccount("DEMO-EUR") && cache->m_bPositionsComplete; }))
        << "the day's lists did not come in";
    EXPECT_EQ(cache->IsKnownAccount("DEMO-EUR")->BaseCurrency, "EUR");
    ASSERT_TRUE(cache->Host().CurrencyConversion()) << "a euro account turns no conversion on";
    for (const char* pair : {"USD/EUR", "GBP/EUR", "JPY/EUR"})
        EXPECT_TRUE(tvltest::PumpLive([&] {
            const CQuoteInfo* q = Pair(pair);
            return q && (q->BidPrice > 0 || q->LastPrice > 0);
        })) << "no quote of " << pair;
    // The dollar account's own pairs are asked for as well (it is kept beside the euro one).
    EXPECT_TRUE(tvltest::PumpLive([&] { return Pair("EUR/USD") != nullptr; })) << "no quote of EUR/USD";
}

TEST_F(DollarAccount, DollarAccountsAloneAskForNoPair)
{
    CBaseCache* cache = global.ClientCache();
    ASSERT_TRUE(tvltest::PumpLive([&] { return cache->IsKnownAccount("DEMO-USD") && cache->m_bPositionsComplete; }))
        << "the day's lists did not come in";
    EXPECT_FALSE(cache->Host().CurrencyConversion());
    // A quote asked for after the login's comes after any pair the login asked for.
    global.RequestQuoteForSymbol("IBM");
    ASSERT_TRUE(tvltest::PumpLive([&] {
        for (const auto& [key, q] : cache->m_mapQuotes)
            if (q && q->Sym == "IBM" && q->BidPrice > 0)
                return true;
        return false;
    })) << "no IBM quote";
    EXPECT_EQ(Pair("EUR/USD"), nullptr);
    EXPECT_EQ(Pair("GBP/USD"), nullptr);
}
