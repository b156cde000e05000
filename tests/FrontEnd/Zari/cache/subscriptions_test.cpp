// The cache's own quote subscriptions restored after a (re)login: currency pairs of the accounts,
// the positions and their pairs, alert symbols, automation clients' quotes and staged desk orders;
// a subscribed record is only registered until its quote connection is lost.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "msg/account/Position.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

class Subscriptions : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};
    const int connection = 0;

    void Account(const std::string& acct, const std::string& currency) {
        auto a = std::make_unique<CAcctItem>();
        a->Acct = acct;
        a->BaseCurrency = currency;
        cache.m_mapAccounts.Set(acct, std::move(a));
    }
    // A record filled by a reply of the connection, so subscribed.
    void Subscribed(const std::string& sym, char instrument = 'E') {
        CQuoteRplyMsg r;
        auto* i = new CQuoteItem;
        i->Sym = sym;
        i->Instrument = instrument;
        r.AddQuoteItem(i);
        cache.ApplyQuoteReply(r, &connection);
        host.quoteRequests.clear();
        host.quoteRequestFlags.clear();
    }
};

} // namespace

TEST_F(Subscriptions, CurrencyPairsOfEachAccountCurrencyOnce) {
    Account("A1", "USD");
    Account("A2", "  ");  // no currency: USD
    Account("A3", " CAD ");
    cache.RequestCurrencyQuotes();
    ASSERT_EQ(host.quoteRequests.size(), 0u) << "without the conversion flag nothing is asked";

    host.currencyConversion = true;
    host.settings["General/UseClosePrice"] = "1";
    cache.RequestCurrencyQuotes();
    ASSERT_EQ(host.quoteRequests.size(), 1u);
    EXPECT_EQ(host.quoteRequests[0],
              "CAD/USD@* GBP/USD@* EUR/USD@* CHF/USD@* SEK/USD@* DKK/USD@* BRL/USD@* JPY/USD@* HKD/USD@* CNY/USD@* "
              "USD/CAD@* GBP/CAD@* EUR/CAD@* CHF/CAD@* SEK/CAD@* DKK/CAD@* BRL/CAD@* JPY/CAD@* HKD/CAD@* CNY/CAD@*");
    EXPECT_EQ(host.quoteRequestFlags[0], "L1 R1 S1 F-1 I1");
}

TEST_F(Subscriptions, ASubscribedRecordIsOnlyRegisteredUntilItsConnectionIsLost) {
    Subscribed("IBM");
    Subscribed("ESZ6", 'F');
    cache.m_AlertQuoteSymbols = [] { return std::vector<std::string>{"IBM", "MSFT", "IBM", "ESZ6"}; };
    cache.RequestAlertQuotes();
    EXPECT_EQ(host.registered, (std::vector<std::string>{"IBM@*"}));
    // A future is asked for whatever its record says.
    ASSERT_EQ(host.quoteRequests.size(), 1u);
    EXPECT_EQ(host.quoteRequests[0], "MSFT@* ESZ6@*");

    host.registered.clear();
    host.quoteRequests.clear();
    int other = 0;
    cache.ResetQuoteSubscriptions(&other);  // another connection's loss changes nothing
    cache.RequestAlertQuotes();
    EXPECT_EQ(host.registered, (std::vector<std::string>{"IBM@*"}));
    host.registered.clear();
    host.quoteRequests.clear();
    cache.ResetQuoteSubscriptions(&connection);
    cache.RequestAlertQuotes();
    EXPECT_TRUE(host.registered.empty());
    ASSERT_EQ(host.quoteRequests.size(), 1u);
    EXPECT_EQ(host.quoteRequests[0], "IBM@* MSFT@* ESZ6@*");

    // One alert on its own, and one on a spread, which subscribes the spread instead.
    host.quoteRequests.clear();
    cache.RequestAlertQuote("AAPL", "");
    cache.RequestAlertQuote("", "PAIR");
    EXPECT_EQ(host.quoteRequests, (std::vector<std::string>{"AAPL@*"}));
    EXPECT_EQ(host.spreadsSubscribed, (std::vector<std::string>{"PAIR"}));
}

TEST_F(Subscriptions, PositionsAndThePairsOfTheirForeignCurrencies) {
    host.currencyConversion = true;
    Account("A1", "USD");
    cache.m_mapSymCurrency.Set("SAP", "EUR");
    for (const char* sym : {"MSFT", "SAP"}) {
        CPositionMsg m;
        m.Acct = "A1";
        m.Sym = sym;
        m.SharesBot = 100;
        m.DollarsBot = 1000;
        cache.UpdatePosition(m);
    }
    host.quoteRequests.clear();
    host.registered.clear();
    cache.RequestPositionQuotes();
    ASSERT_EQ(host.quoteRequests.size(), 1u);
    EXPECT_EQ(host.quoteRequests[0], "MSFT@* SAP@* EUR/USD@*");
}

TEST_F(Subscriptions, TheWholeRestorationInItsOrder) {
    host.currencyConversion = false;
    // Kept option lists are dropped so that option lists are asked for again.
    cache.m_mapQuoteItemLists["IBM"];
    host.automationKeys = {"IBM@*", "MSFT", "@X"};
    cache.m_AlertQuoteSymbols = [] { return std::vector<std::string>{"AAPL"}; };

    struct Case {
        const char* name;
        std::vector<std::string> desk;
        std::vector<std::string> requests;  // after the market events' registration
    };
    const Case cases[] = {
        {"yesterday's desk file loads nothing", {"~20261220", "29=GE~60=100~10002=5~"}, {"AAPL@*"}},
        {"today's staged orders are asked for last", {"~20261221", "29=GE~60=100~10002=5~"}, {"AAPL@*", "GE@*"}},
        {"no desk file", {}, {"AAPL@*"}},
    };
    for (const Case& c : cases) {
        cache.ClearStageOrders();
        host.quoteRequests.clear();
        host.quoteRequestFlags.clear();
        host.automationRegistered.clear();
        std::filesystem::remove(dir.path() / "$TvlDesk.dat");
        if (!c.desk.empty())
            dir.write("$TvlDesk.dat", tvl::cache::EncodeTextLines(c.desk));
        cache.RestoreSubscriptions();
        EXPECT_TRUE(cache.m_mapQuoteItemLists.empty()) << c.name;
        EXPECT_EQ(host.quoteRequests, c.requests) << c.name;
        EXPECT_EQ(host.automationRegistered, (std::vector<std::string>{"IBM|*", "MSFT|", "@X|"})) << c.name;
    }
    // Asked for alone, the staged orders' quotes carry the flag as their subscription.
    auto staged = std::make_unique<CDeskStageOrder>();
    staged->Sym = "GE";
    cache.AddStageOrder(std::move(staged));
    host.quoteRequests.clear();
    host.quoteRequestFlags.clear();
    host.settings["General/UseClosePrice"] = "1";
    cache.RequestDeskQuotes(false);
    EXPECT_EQ(host.quoteRequests, (std::vector<std::string>{"GE@*"}));
    EXPECT_EQ(host.quoteRequestFlags, (std::vector<std::string>{"L1 R0 S0 F-1 I1"}));
}
