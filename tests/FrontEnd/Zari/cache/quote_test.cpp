// The cache's quote records: reset and clamping, derived values and descriptions.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "tests/FrontEnd/Zari/cache/FakeCacheHost.h"

TEST(CacheQuotes, ClampingAndReset) {
    CQuoteInfo q;  // an empty record is clamped: no negative prices or sizes
    EXPECT_EQ(q.LastPrice, 0.0);
    EXPECT_EQ(q.BidSize, 0);
    EXPECT_EQ(q.Delta, 1.0);
    q.AskPrice = 99999.0;
    q.SetPriceFlag(2);
    q.BidPrice = -1;
    q.SetPriceFlag(1);  // a present negative bid stays as it came
    q.ClampValues();
    EXPECT_EQ(q.AskPrice, 0.0);
    EXPECT_EQ(q.BidPrice, -1.0);
    q.Delta = 0.3;
    q.Subscribed = true;
    q.Reset();
    EXPECT_EQ(q.Delta, 1.0);
    EXPECT_FALSE(q.Subscribed);
    EXPECT_TRUE(q.ExpiryValid);
    EXPECT_EQ(q.LastPrice, -1.0);  // reset does not clamp
    EXPECT_FALSE(q.HasPriceFlag(2));
}

TEST(CacheQuotes, DerivedValuesNeverDivideByZero) {
    CQuoteInfo q;
    q.LastPrice = 11;
    q.BidPrice = 10.9;
    q.AskPrice = 11.1;
    q.OpenPrice = 10;
    q.HighPrice = 12;
    q.LowPrice = 0;
    q.ClosePrice = 0;
    q.CumVolume = 0;
    q.TradedValue = 5000;
    q.ComputeDerivedValues();
    EXPECT_DOUBLE_EQ(q.NetChange, 11);
    EXPECT_EQ(q.NetChangePct, 0.0);
    EXPECT_EQ(q.GapPct, 0.0);
    EXPECT_EQ(q.Vwap, 0.0);
    EXPECT_DOUBLE_EQ(q.Mid, 11.0);
    EXPECT_NEAR(q.Spread, 0.2, 1e-12);
    EXPECT_DOUBLE_EQ(q.ChgOpenPct, 10.0);
    EXPECT_DOUBLE_EQ(q.ChgHigh, -1.0);
    EXPECT_EQ(q.ChgLow, 0.0);  // no low: left as it was
    EXPECT_DOUBLE_EQ(q.MarkOrLast, 11.0);
    q.ClosePrice = 10;
    q.CumVolume = 500;
    q.MarkPrice = 11.05;
    q.ComputeDerivedValues();
    EXPECT_DOUBLE_EQ(q.NetChangePct, 10.0);
    EXPECT_DOUBLE_EQ(q.Vwap, 10.0);
    EXPECT_DOUBLE_EQ(q.MarkOrLast, 11.05);
}

TEST(CacheQuotes, Descriptions) {
    tvltest::FakeCacheHost host;
    CQuoteInfo e;
    e.Instrument = 'E';
    e.CompanyName = "Smith &AMP; Sons & Co";
    e.BuildDescription(host);
    EXPECT_EQ(e.Description, "Smith && Sons && Co");

    CQuoteInfo o;
    o.Instrument = 'O';
    o.SetUnderlying("IBM");
    o.Maturity = "20261218";
    o.StrikePrice = 152.5;
    o.PutCall = 'C';
    o.BuildDescription(host);
    EXPECT_EQ(o.Description, "IBM res5734-26 152.5 res2940");
    o.Maturity = "99999999";
    o.PutCall = 'P';
    o.BuildDescription(host);
    EXPECT_EQ(o.Description, "IBM res2886-99 152.5 res2941");

    CQuoteInfo f;
    f.Instrument = 'F';
    f.Description = "kept";
    f.CompanyName = "Other";
    f.BuildDescription(host);
    EXPECT_EQ(f.Description, "kept");
}

namespace {

CQuoteInfo Record() {
    CQuoteInfo q;
    q.Sym = "IBM";
    q.LastPrice = 10.0;
    q.LastTick = 'D';
    q.ClosePrice = 9.5;
    q.HighPrice = 10.5;
    q.LowPrice = 9.8;
    q._52WeekHigh = 11.0;
    q._52WeekLow = 9.0;
    return q;
}

CQuoteMsg Trade(double price, char tick = '?') {
    CQuoteMsg m;
    m.Sym = "IBM";
    m.UpdateTime = "100000";
    m.LastPrice = price;
    m.LastTick = tick;
    m.PriceFlags = CQuoteMsg::kLast;
    return m;
}

} // namespace

TEST(CacheQuotes, StreamedTradesTicksAndTheOpen) {
    struct Case {
        const char* name;
        double price;
        char expectTick;
    };
    for (const Case& c : {Case{"up", 10.01, 'U'}, Case{"down", 9.99, 'D'}, Case{"equal keeps the tick", 10.0, 'D'}}) {
        CQuoteInfo q = Record();
        CQuoteMsg m = Trade(c.price);
        q.UpdateFromQuote(m, {});
        EXPECT_EQ(q.LastTick, c.expectTick) << c.name;
        EXPECT_EQ(q.PrevLastPrice, 10.0) << c.name;
    }
    // The first trade of the day sets the open and the gap to the close.
    CQuoteInfo q = Record();
    CQuoteMsg m = Trade(10.2);
    q.UpdateFromQuote(m, {});
    EXPECT_EQ(q.OpenPrice, 10.2);
    EXPECT_NEAR(q.Gap, 0.7, 1e-9);
    CQuoteMsg next = Trade(10.4);
    q.UpdateFromQuote(next, {});
    EXPECT_EQ(q.OpenPrice, 10.2);
    EXPECT_NEAR(q.ChgOpen, 0.2, 1e-9);
}

TEST(CacheQuotes, StreamedHighLowAskAndTheCloseState) {
    CQuoteInfo q = Record();
    CQuoteMsg m;
    m.HighPrice = 11.5;  // above the 52-week high too
    m.LowPrice = 9.9;    // not below the day's low: dropped and unmarked
    m.AskPrice = 99999.0;
    m.BidPrice = 9.9;
    m.BidSize = 300;
    m.PriceFlags = CQuoteMsg::kHigh | CQuoteMsg::kLow | CQuoteMsg::kAsk | CQuoteMsg::kBid;
    q.UpdateFromQuote(m, {});
    EXPECT_EQ(q.HighPrice, 11.5);
    EXPECT_EQ(q._52WeekHigh, 11.5);
    EXPECT_EQ(q.LowPrice, 9.8);
    EXPECT_FALSE(m.PriceFlags & CQuoteMsg::kLow);
    EXPECT_EQ(q.AskPrice, 0.0);
    EXPECT_EQ(q.BidSize, 300);

    // With the close price in use and the state 59 the last stays; sizes and quotes still move.
    q.SetQuoteCondition(59);
    CQuoteMsg t = Trade(12.0);
    t.AuxInt2 = 59;
    t.LastSize = 500;
    t.BidPrice = 10.1;
    t.PriceFlags |= CQuoteMsg::kBid;
    q.UpdateFromQuote(t, CQuoteInfo::UpdateOptions{true, false, ""});
    EXPECT_EQ(q.LastPrice, 10.0);
    EXPECT_EQ(q.LastSize, 500);
    EXPECT_EQ(q.BidPrice, 10.1);
    EXPECT_EQ(q.BidTick, 'U');
}

TEST(CacheQuotes, StreamedLowsWeekMarksMarkPricesAndLateTrades) {
    struct Case {
        const char* name;
        double low;
        double week52Low;
        double expectLow, expect52Low;
    };
    // The 52-week low falls only when undercut; a day low that does not widen is dropped.
    for (const Case& c : {Case{"below both", 8.5, 9.0, 8.5, 8.5}, Case{"below the day only", 9.5, 9.0, 9.5, 9.0},
                          Case{"no 52-week low yet", 9.5, 0.0, 9.5, 0.0}, Case{"above the day", 9.9, 9.0, 9.8, 9.0}}) {
        CQuoteInfo q = Record();
        q._52WeekLow = c.week52Low;
        CQuoteMsg m;
        m.LowPrice = c.low;
        m.PriceFlags = CQuoteMsg::kLow;
        q.UpdateFromQuote(m, {});
        EXPECT_EQ(q.LowPrice, c.expectLow) << c.name;
        EXPECT_EQ(q._52WeekLow, c.expect52Low) << c.name;
    }

    // A mark price stays through trades that carry one and goes with a trade that does not.
    CQuoteInfo q = Record();
    CQuoteMsg marked = Trade(10.1);
    marked.AuxPrice1 = 10.05;
    marked.PriceFlags |= CQuoteMsg::kAuxPrice1;
    q.UpdateFromQuote(marked, {});
    EXPECT_EQ(q.MarkPrice, 10.05);
    EXPECT_EQ(q.MarkOrLast, 10.05);
    CQuoteMsg plain = Trade(10.2);
    q.UpdateFromQuote(plain, {});
    EXPECT_EQ(q.MarkPrice, 0.0);
    EXPECT_EQ(q.MarkOrLast, 10.2);

    // An extended-hours trade moves the last only with those trades on, and never sets the open;
    // without a regular size its own size is the last size then.
    for (bool prePost : {false, true}) {
        CQuoteInfo r = Record();
        r.LastSize = 100;
        CQuoteMsg late = Trade(10.7);
        late.PriceFlags = CQuoteMsg::kClose;
        late.LastSize = -1;
        late.SetSecondSize(250);
        r.UpdateFromQuote(late, CQuoteInfo::UpdateOptions{false, prePost, ""});
        EXPECT_EQ(r.LastPrice, prePost ? 10.7 : 10.0) << prePost;
        EXPECT_EQ(r.OpenPrice, 0.0) << prePost;
        EXPECT_EQ(r.LastSize, prePost ? 250 : 100) << prePost;
        EXPECT_EQ(r.PrevLastSize, prePost ? 100 : 0) << prePost;
    }

    // A quote without a time takes the given one; a record made from a message takes its identity.
    CQuoteInfo fresh;
    CQuoteMsg injected = Trade(5.0);
    injected.UpdateTime.clear();
    injected.Sym = "ZZZ";
    injected.QuoteEntitlement0 = 12;
    CQuoteInfo::UpdateOptions identity;
    identity.NowText = "101500";
    identity.Identity = true;
    fresh.UpdateFromQuote(injected, identity);
    EXPECT_EQ(fresh.UpdateTime, "101500");
    EXPECT_EQ(fresh.Sym, "ZZZ");
    EXPECT_EQ(fresh.QuoteEntitlement0, 12);
    EXPECT_TRUE(fresh.HasPriceFlag(0));
    EXPECT_TRUE(fresh.HasPriceFlag(3));  // the first trade's open
    EXPECT_FALSE(fresh.HasPriceFlag(1));
}
