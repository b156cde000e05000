// Tests of the chart request and reply: symbol and exchange, default Object, bar records with four-
// and twelve-digit times, empty and malformed bar lists.
#include <gtest/gtest.h>

#include "msg/marketdata/chart/ChartMsgs.h"
#include "tests/msg/marketdata/book/MdTestBytes.h"
#include "tests/msg/support/MsgTestSupport.h"

using mdtest::Bytes;
using mdtest::Hex;

TEST(ChartRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CChartRqstMsg>(); }
TEST(ChartRplyMsg, RoundTripsHeaderFields) { tvltest::ExpectMessageRoundTrip<CChartRplyMsg>(); }

// The exchange is appended as @N when the symbol lacks it and is not doubled when it is there.
// With no exchange both the suffix and field 36 are left out.
TEST(ChartRqstMsg, SymbolCarriesTheExchangeOnce) {
    struct Case {
        const char* sym;
        char exch;
        const char* body;
    };
    for (const Case& c : {Case{"IBM", 'N', "29=IBM@N~36=N~238=100~"}, Case{"IBM@N", 'N', "29=IBM@N~36=N~238=100~"},
                          Case{"IBM", 0, "29=IBM~238=100~"}}) {
        CChartRqstMsg m;
        m.Sym = c.sym;
        m.Exch = c.exch;
        EXPECT_EQ(mdtest::Body(tvltest::Encode(m)), c.body);
        bool ok = false;
        // The message is encoded a second time here, so the suffix must not grow to IBM@N@N on
        // repeated sending.
        auto got = tvltest::DecodeFrame<CChartRqstMsg>(tvltest::Encode(m), &ok);
        ASSERT_TRUE(ok);
        // The receiver keeps the joined symbol and does not strip the exchange from it.
        EXPECT_EQ(got->Sym, c.exch ? "IBM@N" : "IBM");
    }
}

// MinItems 0 is not sent, and a receiver without field 238 assumes 100, so a request cannot ask
// for a minimum of 0. The default 100 itself is written out.
TEST(ChartRqstMsg, ObjectAndMinItemsDefaults) {
    CChartRqstMsg m;
    // An emptied Object is replaced with -CHARTS- during encoding.
    m.Object.clear();
    m.MinItems = 0;  // not written: a receiver has 100
    std::string frame = tvltest::Encode(m);
    EXPECT_NE(frame.find("3=-CHARTS-~"), std::string::npos);
    EXPECT_EQ(mdtest::Body(frame), "");
    CChartRqstMsg fresh;
    EXPECT_EQ(mdtest::Body(tvltest::Encode(fresh)), "238=100~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CChartRqstMsg>(tvltest::TextFrame(68, "3=-CHARTS-~12=1~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->MinItems, 100);
}

// Time is stored as a byte count followed by one byte for each pair of digits: 1030 becomes 2, 10,
// 30, and 202403151030 becomes 6, 20, 24, 3, 15, 10, 30. With the 4-byte header and the count,
// that is 7 and 11 bytes. The count is how the reader tells the two forms apart.
TEST(ChartItem, TimeInFourAndTwelveDigits) {
    CChartItem bar;
    bar.Time = "1030";
    std::string out;
    ASSERT_EQ(bar.TvlEncode(out, 14), 7);
    EXPECT_EQ(Hex(out), Hex(Bytes({7, 2, 0x20, 0, 2, 10, 30})));
    CChartItem back;
    ASSERT_EQ(back.TvlDecode(out, 14), 7);
    EXPECT_EQ(back.Time, "1030");

    bar.Time = "202403151030";
    // The string is reused, so it is emptied first and the dump shows one record.
    out.clear();
    ASSERT_EQ(bar.TvlEncode(out, 14), 11);
    EXPECT_EQ(Hex(out), Hex(Bytes({11, 2, 0x20, 0, 6, 20, 24, 3, 15, 10, 30})));
    ASSERT_EQ(back.TvlDecode(out, 14), 11);
    EXPECT_EQ(back.Time, "202403151030");
}

TEST(ChartItem, EveryFieldRoundTrips) {
    CChartItem bar;
    bar.High = 12.5;
    bar.Low = 11.25;
    bar.Open = 11.5;
    bar.Close = 12;
    bar.Volume = 12345;
    bar.Time = "0931";
    bar.BarValue = -3;
    bar.BarText = "split";
    std::string out;
    // Scale 12 keeps two decimals, enough for 11.25. Decoding must be given the same code, as the
    // bar does not hold it.
    int n = bar.TvlEncode(out, 12);
    ASSERT_GT(n, 0);
    // Eight fields are set and together they fill the first presence byte.
    EXPECT_EQ(static_cast<unsigned char>(out[2]), 0xFF);
    CChartItem back;
    ASSERT_EQ(back.TvlDecode(out, 12), n);
    EXPECT_DOUBLE_EQ(back.High, 12.5);
    EXPECT_DOUBLE_EQ(back.Low, 11.25);
    EXPECT_DOUBLE_EQ(back.Open, 11.5);
    EXPECT_DOUBLE_EQ(back.Close, 12);
    EXPECT_EQ(back.Volume, 12345);
    EXPECT_EQ(back.BarValue, -3);
    EXPECT_EQ(back.BarText, "split");
    // A bar cut at any point, the empty string included, must be refused.
    for (int k = 0; k < n; ++k) {
        CChartItem cut;
        EXPECT_EQ(cut.TvlDecode(std::string_view(out).substr(0, static_cast<std::size_t>(k)), 12), -1) << k;
    }
}

TEST(ChartRplyMsg, BarsTravelCompressedAndBothCursorsWalkThem) {
    CChartRplyMsg m;
    m.Sym = "IBM";
    m.PriceDisplay = 12;
    for (int k = 0; k < 4; ++k) {
        auto* bar = new CChartItem;
        bar->Close = 10 + k;
        // One bar with a full date and three with the time alone, so both lengths occur in the
        // same list.
        bar->Time = k == 0 ? "202403151030" : "1031";
        m.AddChartItem(bar);
    }
    bool ok = false;
    auto got = tvltest::DecodeFrame<CChartRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->GetChartItemCount(), 4);
    int k = 0;
    for (CChartItem* b = got->GetFirstChartItem(); b != nullptr; b = got->GetNextChartItem())
        EXPECT_DOUBLE_EQ(b->Close, 10 + k++);
    EXPECT_EQ(k, 4);
    // The forward walk has run off the end; GetLastChartItem sets the cursor anew, so no reset is
    // needed. k is 4 here and is lowered before each comparison, giving closes 13 down to 10.
    for (CChartItem* b = got->GetLastChartItem(); b != nullptr; b = got->GetPrevChartItem())
        EXPECT_DOUBLE_EQ(b->Close, 10 + --k);
    EXPECT_EQ(k, 0);
}

TEST(ChartRplyMsg, NoBarsCountZeroAndLyingCountsFail) {
    CChartRplyMsg m;
    m.Compressed = false;
    // An empty reply still states its count, and asking it for a first bar gives null instead of
    // failing.
    EXPECT_EQ(mdtest::Body(tvltest::Encode(m)), "261=127~238=100~25=0~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CChartRplyMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->GetChartItemCount(), 0);
    EXPECT_EQ(got->GetFirstChartItem(), nullptr);
    // One bar is announced with size 7, but 5 bytes are there: the time promises two bytes and has
    // none.
    tvltest::DecodeFrame<CChartRplyMsg>(tvltest::TextFrame(69, "12=1~25=1~" + Bytes({7, 2, 0x20, 0, 2})), &ok);
    EXPECT_FALSE(ok);
}
