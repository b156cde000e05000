// The quote item block: the cleared block byte for byte, the write rules of the odd fields, both
// block forms, the refusal of a block its length cannot announce, and malformed blocks.
#include <gtest/gtest.h>

#include "msg/marketdata/quote/QuoteItem.h"
#include "tests/msg/marketdata/quote/QuoteTestBytes.h"

using quotetest::Bytes;
using quotetest::Hex;

namespace {

// Every member away from its default, prices announced by their flags.
CQuoteItem FullItem() {
    CQuoteItem q;
    q.Instrument = 'O';
    q.QuoteEntitlement0 = 12;
    q.PriceDisplay = 12;
    q.QuoteType = 'S';
    q.Sym = "IBM";
    q.AuxChar1 = 'a';
    q.Market = '*';
    q.LastExch = 'N';
    q.LastPrice = 101.25;
    q.LastSize = 300;
    q.LastTick = 'U';
    q.UpdateTime = "093015";
    q.LastTradeSide = 'A';
    q.BidExch = 'P';
    q.BidPrice = 101.2;
    q.BidSize = 5;
    q.BidTick = 'D';
    q.BidTime = "093014";
    q.AskExch = 'Q';
    q.AskPrice = 101.3;
    q.AskSize = 7;
    q.AskTick = '*';
    q.AskTime = "093013";
    q.Exch = "NYSE";
    q.HighPrice = 102.5;
    q.LowPrice = 99.75;
    q.OpenPrice = 100;
    q.ClosePrice = 100.5;
    q.CumVolume = 123456;
    q.StateDigit = '5';
    q.AuxShort1 = -2;
    q.CompanyName = "Intl Machines";
    q._52WeekHigh = 150;
    q._52WeekLow = 80.5;
    q.Eps = 6.25;
    q.SharesOutstanding = 900000;
    q.SpCode = 40000;
    q.Beta = 1.25;
    q.BetaPriceDisplay = 12;
    q.ExDivDate = "20240115";
    q.DivFreq = 4;
    q.DivAmt = 1.5;
    q.AvgVolume = 4000000;
    q.AuxText1 = "t1";
    q.CountryCode = "CA";
    q.AuxShort2 = 65000;
    q.AuxInt1 = -9;
    q.TradedValue = 1e9;
    q.AuxChar2 = 'b';
    q.AuxDouble1 = 0.5;
    q.AuxDouble2 = -0.5;
    q.AuxDouble3 = 3e-7;
    q.AuxText2 = "IBMU";
    q.Maturity = "20241220";
    q.StrikePrice = 105.5;
    q.AuxInt2 = 13;
    q.AuxText3 = "t3";
    q.AuxInt3 = -100000;
    q.AuxDouble4 = 4;
    q.AuxDouble5 = 5;
    q.AuxDouble6 = 6;
    q.AuxDouble7 = 7;
    q.ExtraDate = {"20240101", "20240202", "20240303", "20240404"};
    q.AuxDouble8 = 8;
    q.AuxChar3 = 'c';
    q.AltLastPrice = 101.5;
    q.AuxInt4 = 44;
    q.AuxChar4 = 'd';
    q.AuxByte1 = 200;
    q.ListingExch = "N";
    q.PutCall = 'C';
    q.AuxInt5 = 55;
    for (int i = 0; i < 8; ++i)
        q.ExtraText[static_cast<std::size_t>(i)] = "x" + std::to_string(i);
    q.AuxInt6 = 66;
    q.AuxInt7 = 77;
    q.AuxInt8 = 88;
    q.AuxPrice1 = 2.5;
    q.AuxText4 = "t4";
    q.AuxInt9 = 99;
    q.QuoteFlags = {1, 2, 3};
    for (int bit : {0, 1, 2, 3, 4, 5, 6, 11, 12, 13, 15, 16})
        q.SetPriceFlag(bit);
    return q;
}

} // namespace

TEST(QuoteItem, ClearedItemIsThirtyOneBytes) {
    CQuoteItem q;
    std::string out = "pre";
    ASSERT_EQ(q.TvlEncode(out), 31);
    EXPECT_EQ(Hex(out.substr(3)), Hex(Bytes({0x1F, 0x0C, 0x01, 0x00, 0x00, 0x07, 0x40, 0x00, 0x00, 0x00, 0x02, 0x00,
                                              0x00, 0x00, 0x7F, 0xFF, 0xFF, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x03,
                                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})));
    std::string wide;
    ASSERT_EQ(q.TvlEncode2(wide), 32);
    EXPECT_EQ(Hex(wide.substr(0, 3)), "20 00 0C");
}

TEST(QuoteItem, EveryFieldSurvivesBothForms) {
    for (bool wide : {false, true}) {
        CQuoteItem sent = FullItem();
        if (!wide) {
            // The one-byte form must stay within 255 bytes: fewer doubles, same kinds of field.
            sent.AuxDouble4 = sent.AuxDouble5 = sent.AuxDouble6 = sent.AuxDouble7 = sent.AuxDouble8 = 0;
            sent.TradedValue = sent.StrikePrice = 0;
            sent.ExtraDate[2] = sent.ExtraDate[3] = sent.ExtraText[5] = sent.ExtraText[6] = "";
            sent.CompanyName = "IM";
        }
        std::string block;
        int n = wide ? sent.TvlEncode2(block) : sent.TvlEncode(block);
        ASSERT_GT(n, 0);
        ASSERT_EQ(static_cast<std::size_t>(n), block.size());
        CQuoteItem got;
        ASSERT_EQ(wide ? got.TvlDecode2(block) : got.TvlDecode(block), n);
        std::string again;
        wide ? got.TvlEncode2(again) : got.TvlEncode(again);
        EXPECT_EQ(Hex(again), Hex(block)) << "wide " << wide;
        EXPECT_EQ(got.LastTick, 'U');
        EXPECT_EQ(got.BidTick, 'D');
        EXPECT_EQ(got.AskTick, '*');
        EXPECT_EQ(got.LastTradeSide, 'A');
        EXPECT_EQ(got.StateDigit, '5');
        EXPECT_EQ(got.AuxShort1, -2);
        EXPECT_EQ(got.SpCode, 40000);
        EXPECT_DOUBLE_EQ(got.Beta, 1.25);
        EXPECT_EQ(got.BetaPriceDisplay, 12);
        EXPECT_DOUBLE_EQ(got.LastPrice, 101.25);
        EXPECT_EQ(got.ExtraDate[1], "20240202");
        EXPECT_EQ(got.ExtraText[7], "x7");
        // The two trailing fields exist only in the two-byte form.
        EXPECT_EQ(got.AuxText4, wide ? "t4" : "");
        EXPECT_EQ(got.AuxInt9, wide ? 99 : 0);
    }
}

TEST(QuoteItem, RolesReadTheirSlots) {
    CQuoteItem q = FullItem();
    EXPECT_TRUE(q.NewsFlag());
    EXPECT_EQ(q.Underlying(), "IBMU");
    EXPECT_EQ(q.QuoteCondition(), 13);
    EXPECT_EQ(q.SourceNo(), 65000);
}

TEST(QuoteItem, WriteRulesOfTheOddFields) {
    {   // A non-default price code is written and used for every price after it.
        CQuoteItem q;
        q.PriceDisplay = 12;
        q.LastPrice = 1.5;
        q.SetPriceFlag(0);
        std::string b;
        q.TvlEncode(b);
        CQuoteItem got;
        ASSERT_GT(got.TvlDecode(b), 0);
        EXPECT_EQ(got.PriceDisplay, 12);
        EXPECT_DOUBLE_EQ(got.LastPrice, 1.5);
    }
    {   // A price too large for 32 bits at four decimals lowers the code before writing.
        CQuoteItem q;
        q.LastPrice = 500000.0;
        q.SetPriceFlag(0);
        std::string b;
        q.TvlEncode(b);
        EXPECT_EQ(q.PriceDisplay, 13);
        CQuoteItem got;
        ASSERT_GT(got.TvlDecode(b), 0);
        EXPECT_DOUBLE_EQ(got.LastPrice, 500000.0);
    }
    {   // One 52-week value set writes both, the zero one as a price of 0.
        CQuoteItem q;
        q._52WeekLow = 10;
        std::string b;
        q.TvlEncode(b);
        EXPECT_EQ(b.size(), 31u + 8u);
        EXPECT_EQ(static_cast<unsigned char>(b[5]) & 0x10, 0x10);  // word 1 bit 28
    }
    {   // A non-tick character keeps the previous tick bits; an unknown side clears its bits.
        CQuoteItem q;
        q.TickFlags = 0x00C3;
        q.LastTick = 'X';
        q.LastTradeSide = 'Z';
        std::string b;
        q.TvlEncode(b);
        EXPECT_EQ(q.TickFlags, 0x0003);
    }
    {   // Texts longer than a length byte are cut to 255 characters.
        CQuoteItem q;
        q.Sym.assign(300, 'S');
        std::string b;
        ASSERT_GT(q.TvlEncode2(b), 0);
        CQuoteItem got;
        ASSERT_GT(got.TvlDecode2(b), 0);
        EXPECT_EQ(got.Sym, std::string(255, 'S'));
    }
}

TEST(QuoteItem, DecoderRules) {
    {   // An absent listing exchange takes the exchange.
        CQuoteItem q;
        q.Exch = "ARCA";
        std::string b;
        q.TvlEncode(b);
        CQuoteItem got;
        ASSERT_GT(got.TvlDecode(b), 0);
        EXPECT_EQ(got.ListingExch, "ARCA");
        EXPECT_EQ(got.CountryCode, "US");
    }
    {   // Eight presence bytes: no word 3, fields straight after word 2.
        std::string b = Bytes({0, 8, 0x09, 0, 0, 0, 0, 0, 0, 0, 0x05, 2, 'A', 'B'});
        b[0] = static_cast<char>(b.size());
        CQuoteItem got;
        ASSERT_EQ(got.TvlDecode(b), static_cast<int>(b.size()));
        EXPECT_EQ(got.QuoteEntitlement0, 5);
        EXPECT_EQ(got.Sym, "AB");
        EXPECT_EQ(got.AuxInt4, 0);
    }
}

TEST(QuoteItem, RefusesABlockItsLengthCannotAnnounce) {
    CQuoteItem q;
    for (auto& t : q.ExtraText)
        t.assign(40, 'x');
    std::string out = "keep";
    EXPECT_EQ(q.TvlEncode(out), 0);
    EXPECT_EQ(out, "keep");
    int n = q.TvlEncode2(out);
    EXPECT_GT(n, 255);
    CQuoteItem got;
    EXPECT_EQ(got.TvlDecode2(std::string_view(out).substr(4)), n);
}

TEST(QuoteItem, MalformedBlocksAreRefused) {
    CQuoteItem full = FullItem();
    for (bool wide : {false, true}) {
        std::string b;
        wide ? full.TvlEncode2(b) : full.TvlEncode(b);
        // Every cut-short block.
        for (std::size_t k = 0; k < b.size(); ++k) {
            CQuoteItem got;
            std::string_view cut(b.data(), k);
            EXPECT_EQ(wide ? got.TvlDecode2(cut) : got.TvlDecode(cut), -1) << "wide " << wide << " cut " << k;
        }
    }
    std::string b;
    full.TvlEncode(b);
    {   // A length that ends inside the fields.
        std::string lie = b;
        lie[0] = static_cast<char>(b.size() - 3);
        CQuoteItem got;
        EXPECT_EQ(got.TvlDecode(lie), -1);
    }
    {   // A length shorter than the header, and presence bytes too few for word 1.
        CQuoteItem got;
        EXPECT_EQ(got.TvlDecode(Bytes({3, 12, 0})), -1);
        EXPECT_EQ(got.TvlDecode(Bytes({4, 2, 1, 0})), -1);
    }
    {   // A flag block whose length runs past the block.
        std::string f = Bytes({0, 12, 0, 0, 0, 0x04, 0, 0, 0, 0, 0, 0, 0, 0, 9, 1, 2});
        f[0] = static_cast<char>(f.size());
        CQuoteItem got;
        EXPECT_EQ(got.TvlDecode(f), -1);
    }
}
