// Option records in the cache: their greeks from the underlying's record, the rate table and the
// dividend slots; the recalculation of the options when the underlying moves; spreads that follow
// their legs' streamed quotes.
#include <gtest/gtest.h>

#include <ctime>

#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "FrontEnd/Zari/optionmath/OptionCalc.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "msg/marketdata/quote/QuoteRplyMsg.h"
#include "platform/core/Clock.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"
#include "tests/support/TempWorkDir.h"

namespace {

// Local noon of a "YYYYMMDD" day.
std::time_t Noon(int y, int m, int d) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    tm.tm_hour = 12;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

class OptionRecords : public ::testing::Test {
protected:
    tvltest::TempWorkDir dir;
    tvl::FakeClock clock;
    tvl::ScopedClock scoped{clock};
    tvltest::FakeCacheHost host;
    CBaseCache cache{host};

    OptionRecords() {
        clock.SetWall(Noon(2026, 12, 21));
        host.settings["General/GreekModel"] = "0";
        host.settings["General/VolType"] = "1";
    }

    CQuoteItem* Underlying(double last) {
        auto* i = new CQuoteItem;
        i->Sym = "IBM";
        i->LastPrice = last;
        i->SetPriceFlag(0);
        return i;
    }
    // A call (or put) on IBM struck at 100, expiring 30 days after the reference day.
    CQuoteItem* Option(const std::string& sym, char putCall, double bid, double ask,
                       const std::string& expiry = "20270120") {
        auto* i = new CQuoteItem;
        i->Sym = sym;
        i->Instrument = 'O';
        i->PutCall = putCall;
        i->StrikePrice = 100.0;
        i->Maturity = expiry;
        i->SetUnderlying("IBM");
        i->BidPrice = bid;
        i->AskPrice = ask;
        i->SetPriceFlag(1);
        i->SetPriceFlag(2);
        return i;
    }
    void Reply(std::initializer_list<CQuoteItem*> items) {
        CQuoteRplyMsg r;
        for (CQuoteItem* i : items)
            r.AddQuoteItem(i);
        cache.ApplyQuoteReply(r, nullptr);
    }
    CQuoteInfo& Record(const std::string& sym, char cls) { return **cache.m_mapQuotes.Find(cache.GetCacheSymbol(sym, cls)); }
};

} // namespace

TEST_F(OptionRecords, BlackScholesGreeksFromTheUnderlyingAndTheRateOfTheExpiryMonth) {
    cache.m_mapIntRates.Set("202701", 0.05);
    Reply({Underlying(100.0)});
    Reply({Option("IBMC", 'C', 4.0, 4.2)});
    const CQuoteInfo& c = Record("IBMC", 'O');
    // From noon today 29 whole days reach the expiry's midnight; plus one: T = 30/365, at the
    // expiry month's rate.
    const double T = 30.0 / 365.0;
    const COptionCalc calc;
    const double iv = calc.BsCallImpliedVol(100.0, 100.0, 0.05, T, 4.1);
    ASSERT_GT(iv, 0.0);
    EXPECT_DOUBLE_EQ(c.ImpliedVol, iv);
    EXPECT_DOUBLE_EQ(c.TheoValue, calc.BsCallPrice(100.0, 100.0, 0.05, iv, T));
    double d, g, t, v, r;
    calc.BsCallGreeks(100.0, 100.0, 0.05, iv, T, d, g, t, v, r);
    EXPECT_DOUBLE_EQ(c.Delta, d);
    EXPECT_DOUBLE_EQ(c.Rho, r);
    EXPECT_TRUE(c.ExpiryValid);
    EXPECT_EQ(host.greeksEvents, (std::vector<std::string>{"IBMC"}));
}

TEST_F(OptionRecords, WhatLeavesTheGreeksAsTheyWere) {
    struct Case {
        const char* name;
        const char* model;
        double underlying;
        const char* expiry;
        double bid, ask;  // the option's price to match
        bool expiryValid;
    };
    const Case cases[] = {
        {"a model that is neither 0 nor 1", "2", 100.0, "20270120", 4.0, 4.2, true},
        {"an underlying without a price", "0", 0.0, "20270120", 4.0, 4.2, true},
        {"an option without expiry", "0", 100.0, "", 4.0, 4.2, false},
        {"a day 32", "0", 100.0, "20270132", 4.0, 4.2, false},
        // No price to match: the failed implied volatility is neither stored nor used.
        {"a failed implied volatility (Black-Scholes)", "0", 100.0, "20270120", 0.0, 0.0, true},
        {"a failed implied volatility (binomial)", "1", 100.0, "20270120", 0.0, 0.0, true},
    };
    for (const Case& c : cases) {
        cache.ClearQuotes();
        host.settings["General/GreekModel"] = c.model;
        Reply({Underlying(c.underlying)});
        Reply({Option("IBMC", 'C', c.bid, c.ask, c.expiry)});
        const CQuoteInfo& o = Record("IBMC", 'O');
        EXPECT_EQ(o.ExpiryValid, c.expiryValid) << c.name;
        EXPECT_EQ(o.Delta, 1.0) << c.name;
        EXPECT_EQ(o.ImpliedVol, 0.0) << c.name;
        EXPECT_EQ(o.TheoValue, 0.0) << c.name;
    }
    // With the fixed volatility a failed search still leaves the last good implied volatility.
    cache.ClearQuotes();
    host.settings["General/GreekModel"] = "0";
    Reply({Underlying(100.0)});
    Reply({Option("IBMC", 'C', 4.0, 4.2)});
    const double good = Record("IBMC", 'O').ImpliedVol;
    host.settings["General/VolType"] = "-1";
    host.settings["General/Volatility"] = "0.25";
    auto* free = Option("IBMC", 'C', 0.0, 0.0);
    free->BidPrice = free->AskPrice = 0.0;
    Reply({free});
    const CQuoteInfo& o = Record("IBMC", 'O');
    EXPECT_DOUBLE_EQ(o.ImpliedVol, good);
    EXPECT_DOUBLE_EQ(o.TheoValue, COptionCalc().BsCallPrice(100.0, 100.0, 0.0, 0.25, 30.0 / 365.0));
    EXPECT_DOUBLE_EQ(o.GetVolatility(nullptr, host), 0.25);
}

TEST_F(OptionRecords, DividendsFromTodayToTheExpiryLowerTheBlackScholesPrice) {
    host.settings["General/VolType"] = "-1";
    host.settings["General/Volatility"] = "0.3";
    const COptionCalc calc;
    const double T = 30.0 / 365.0;
    struct Case {
        const char* date;
        double reducedBy;  // the dividend's present value at a zero rate, when it takes part
    };
    // Today and the expiry day take part; the day before and the day after do not.
    for (const Case& c : {Case{"20261221", 1.0}, Case{"20270120", 1.0}, Case{"20261220", 0.0}, Case{"20270121", 0.0}}) {
        cache.ClearQuotes();
        Reply({Underlying(100.0)});
        CQuoteItem* item = Option("IBMC", 'C', 4.0, 4.2);
        item->AuxDouble4 = 1.0;  // the first dividend slot
        item->ExtraDate[0] = c.date;
        Reply({item});
        EXPECT_DOUBLE_EQ(Record("IBMC", 'O').TheoValue, calc.BsCallPrice(100.0 - c.reducedBy, 100.0, 0.0, 0.3, T)) << c.date;
    }
}

TEST_F(OptionRecords, RecalculationFollowsTheUnderlyingUnlessForced) {
    Reply({Underlying(100.0)});
    Reply({Option("IBMC", 'C', 4.0, 4.2), Option("IBMP", 'P', 3.5, 3.7)});
    CQuoteInfo& call = Record("IBMC", 'O');
    EXPECT_EQ(call.UnderlyingPrice, 100.0);
    host.greeksEvents.clear();
    host.optionRatesApplied = 0;

    cache.RecalcOptions("IBM", false);  // the underlying has not moved
    EXPECT_TRUE(host.greeksEvents.empty());
    EXPECT_EQ(host.optionRatesApplied, 1);
    cache.RecalcOptions("", true);
    EXPECT_EQ(host.greeksEvents.size(), 2u);

    // A new underlying price from the reply recomputes both options with it.
    host.greeksEvents.clear();
    const double before = call.Delta;
    Reply({Underlying(104.0)});
    EXPECT_EQ(host.greeksEvents, (std::vector<std::string>{"IBMC", "IBMP"}));
    EXPECT_EQ(call.UnderlyingPrice, 104.0);
    EXPECT_GT(call.Delta, before);
    // Another underlying leaves them alone; an option the station does not permit raises no event.
    host.greeksEvents.clear();
    call.Permitted = false;
    Record("IBM", 'E').LastPrice = 105.0;
    cache.RecalcOptions("MSFT", false);
    EXPECT_TRUE(host.greeksEvents.empty());
    cache.RecalcOptions("", false);
    EXPECT_EQ(host.greeksEvents, (std::vector<std::string>{"IBMP"}));
    EXPECT_EQ(call.UnderlyingPrice, 105.0);
}

TEST_F(OptionRecords, ASpreadFollowsItsLegsStreamedQuotes) {
    dir.write("$TvlSpreads.dat", tvl::cache::EncodeTextLines({"PAIR,IBM,MSFT,2,2,0,0,0,0,1,1,1"}));
    auto& spread = *cache.m_mapSpreadInfo.Set("PAIR", std::make_unique<CSpreadInfo>());
    ASSERT_TRUE(spread.Load("PAIR"));
    cache.AttachSpreadLegs(spread);
    ASSERT_NE(spread.m_pLeg2, nullptr);  // an empty record stands for the leg until its reply
    auto* msft = Underlying(40.0);
    msft->Sym = "MSFT";
    Reply({Underlying(100.0), msft});
    EXPECT_DOUBLE_EQ(spread.m_dValue, 60.0);
    host.spreadNotices.clear();

    CQuoteMsg q;
    q.Sym = "IBM";
    q.Object = "IBM@*";
    q.LastPrice = 101.5;
    q.PriceFlags = CQuoteMsg::kLast;
    cache.ApplyQuoteMsg(q, "093000", true);
    EXPECT_DOUBLE_EQ(spread.m_dValue, 61.5);
    EXPECT_EQ(host.spreadNotices, (std::vector<std::string>{"PAIR"}));
    // A quote the trader is not entitled to moves the record but not the spread.
    q.LastPrice = 102.0;
    cache.ApplyQuoteMsg(q, "093001", false);
    EXPECT_DOUBLE_EQ(spread.m_dValue, 61.5);
    cache.DetachSpreadLegs(spread);
    EXPECT_TRUE(Record("IBM", 'E').Spreads.empty());
}
