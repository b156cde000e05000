// The compact-only quote: the cleared bitmap and fields, the code of up to four characters, the
// send rules, short bitmaps from other senders, and truncated frames refused.
#include <gtest/gtest.h>

#include <cstring>

#include "msg/marketdata/quote/Quote2Msg.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "tests/msg/marketdata/quote/QuoteTestBytes.h"
#include "tests/msg/support/MsgTestSupport.h"

using quotetest::Bytes;
using quotetest::CutCompact;
using quotetest::Hex;

namespace {

// Takes the message by non-const reference because encoding writes back into it: the tests read
// FieldBits after this call.
std::string Compact(CQuote2Msg& m) {
    std::string out;
    EXPECT_GT(m.TvlEncode2(out), 0);
    return out;
}

// Each value is picked to pass the send rules, since a field that is held back would not be
// tested. QuoteInstrument is 'O' because 'E' is never sent, TradedValue is above zero, and
// PriceDisplay 13 differs from the cleared 14.
CQuote2Msg Full() {
    CQuote2Msg m;
    m.Object = "IBM@N";
    m.QuoteEntitlement0 = 9;
    m.QuoteInstrument = 'O';
    m.Sym = "IBM";
    m.LastExch = "NYS";
    m.LastPrice = 10.5;
    m.LastSize = 100;
    m.BidExch = "ARC";
    m.BidPrice = 10.25;
    m.BidSize = 5;
    m.AskExch = "BAT";
    m.AskPrice = 10.75;
    m.AskSize = 6;
    m.Exch = "NYSE";
    m.CumVolume = 1000;
    m.MarketCumVolume = 400;
    m.TradedValue = 10500;
    m.SetAuxCode("ABCD");
    m.UpdateTime = "101112";
    m.PriceDisplay = 13;
    m.AuxShort2 = 4;
    m.AuxInt2 = 13;
    m.AuxText3 = "t3";
    m.AuxInt12 = 12;
    m.ListingExch = "N";
    m.ExtraText4 = "e4";
    m.ExtraText6 = "e6";
    m.AuxInt6 = 6;
    m.AuxPrice1 = 1.5;
    m.UpdateFlags = {0x60, 0x00, 0x08};  // bits 5, 6 (bid, ask) and 19 (AuxPrice1)
    return m;
}

} // namespace

TEST(Quote2Msg, ClearedBitmapAndFields) {
    CQuote2Msg m;
    std::string f = Compact(m);
    // 0x0F counts the 15 bytes after the first three. The base section 02 80 counts its own length
    // byte. Each bitmap byte holds seven fields from bit 6 down, and the high bit ends it, so 48
    // 00 20 00 80 announces fields 0, 3 and 15. The last three bytes, 7F 31 F0, are the signed
    // number -10000: the cleared last price of -1 at four decimals.
    EXPECT_EQ(Hex(f), Hex(Bytes({0x32, 0x0F, 0xB9, 0x02, 0x80, 0x48, 0x00, 0x20, 0x00, 0x80, 0x7F, 0x03, 0x00, 0x00,
                                 0x00, 0x7F, 0x31, 0xF0})));
    EXPECT_EQ(Hex(std::string(m.FieldBits.begin(), m.FieldBits.end())), "48 00 20 00 80");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuote2Msg>(f, &ok);
    ASSERT_TRUE(ok);
    EXPECT_DOUBLE_EQ(got->LastPrice, -1.0);
    EXPECT_EQ(got->PriceDisplay, 14);
}

TEST(Quote2Msg, EveryFieldSurvives) {
    CQuote2Msg sent = Full();
    std::string f = Compact(sent);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuote2Msg>(f, &ok);
    ASSERT_TRUE(ok);
    // Encoding the decoded message again compares all sent fields at once. The single checks below
    // also catch a value that both encodings would drop.
    std::string again = Compact(*got);
    EXPECT_EQ(Hex(again), Hex(f));
    EXPECT_EQ(got->AuxCodeText(), "ABCD");
    EXPECT_DOUBLE_EQ(got->AuxPrice1, 1.5);
    EXPECT_EQ(got->QuoteInstrument, 'O');
    EXPECT_EQ(got->SourceNo(), 4);
    EXPECT_EQ(got->QuoteCondition(), 13);
}

TEST(Quote2Msg, AuxCodeIsNeverReadPastItsFourCharacters) {
    struct Case {
        const char* code;
        std::string wire;
    };
    // Each code travels behind a length byte. "WXYZ" is the edge case, because four characters is
    // the most the message keeps.
    const Case cases[] = {{"AB", Bytes({2, 'A', 'B'})}, {"WXYZ", Bytes({4, 'W', 'X', 'Y', 'Z'})}};
    for (const auto& c : cases) {
        CQuote2Msg m;
        m.Object = "Q@N";
        m.SetAuxCode(c.code);
        std::string f = Compact(m);
        EXPECT_NE(f.find(c.wire), std::string::npos) << c.code;
        auto got = tvltest::DecodeFrame<CQuote2Msg>(f);
        EXPECT_EQ(got->AuxCodeText(), c.code);
        EXPECT_EQ(got->AuxCodeText().size(), std::strlen(c.code));
    }
    // A sender's longer code keeps its first four characters and skips the rest.
    CQuote2Msg m;
    m.Object = "Q@N";
    m.SetAuxCode("LONGER");
    EXPECT_EQ(m.AuxCodeText(), "LONG");
}

TEST(Quote2Msg, SendRules) {
    CQuote2Msg m;
    m.Object = "Q@N";
    m.TradedValue = -5;
    m.QuoteInstrument = 'E';
    m.LastPrice = 0;
    std::string f = Compact(m);
    // Only fields 0 and 3: no traded value at or below zero, no 'E', no zero last price.
    EXPECT_EQ(Hex(std::string(m.FieldBits.begin(), m.FieldBits.end())), "48 00 00 00 80");
    // Bits count from the low end of each byte, so bit 8 is the lowest bit of the second byte.
    m.UpdateFlags = {0x00, 0x01, 0x00};  // bit 8 forces the last price
    Compact(m);
    // The second encode rebuilds the bitmap. 0x20 in byte 2 is field 2 * 7 + 1 = 15, the last
    // price, now sent although it is 0.
    EXPECT_EQ(m.FieldBits[2], 0x20);
}

TEST(Quote2Msg, ShortBitmapFromAnotherSender) {
    // Base section with Object "Q", a one-byte bitmap announcing fields 0 and 1.
    std::string f = Bytes({0x32, 0, 0xB9, 0x03, 0xC0, 'Q' | 0x80, 0xE0, 0x05, 'I', 'B', 'M' | 0x80});
    // The length leaves out the first three bytes: 11 - 3 = 8. The bitmap 0xE0 is the end bit plus
    // fields 0 and 1, and 'M' carries the high bit that ends the text.
    f[1] = static_cast<char>(f.size() - 3);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuote2Msg>(f, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->QuoteEntitlement0, 5);
    EXPECT_EQ(got->Sym, "IBM");
}

TEST(Quote2Msg, TruncatedFramesAreRefused) {
    CQuote2Msg m = Full();
    std::string f = Compact(m);
    // The cuts start behind the three head bytes, and ok starts true so that only a reported
    // refusal passes.
    for (std::size_t k = 3; k < f.size(); ++k) {
        bool ok = true;
        tvltest::DecodeFrame<CQuote2Msg>(CutCompact(f, k), &ok);
        EXPECT_FALSE(ok) << "cut " << k;
    }
}

TEST(Quote2Msg, FromItem) {
    CQuoteItem item;
    item.Sym = "IBM";
    item.LastExch = 'N';
    item.Market = 'P';
    item.CumVolume = 77;
    item.AuxShort1 = 0x141;
    item.ExtraText[4] = "four";
    CQuote2Msg m(&item);
    EXPECT_EQ(m.LastExch, "N");
    EXPECT_EQ(m.BidExch, "");
    // The item's volume becomes the market's volume, while the total stays at its cleared -1.
    EXPECT_EQ(m.CumVolume, -1);
    EXPECT_EQ(m.MarketCumVolume, 77);
    // The code is the low byte of AuxShort1: 0x141 gives 0x41, 'A'.
    EXPECT_EQ(m.AuxCodeText(), "A");
    EXPECT_EQ(m.ExtraText4, "four");
    EXPECT_FALSE(m.Binary);
}
