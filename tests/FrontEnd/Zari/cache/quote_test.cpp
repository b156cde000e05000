// The cache's quote records: reset and clamping, derived values and descriptions.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/QuoteInfo.h"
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
