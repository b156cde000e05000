// The quote update: the compact bid and trade updates byte for byte, the bitmap that widens, values
// derived from the key, the text form's body, truncated or over-long frames refused, and the digit pairs
// of times and dates.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "msg/marketdata/quote/QuoteCoders.h"
#include "msg/marketdata/quote/QuoteItem.h"
#include "msg/marketdata/quote/QuoteMsg.h"
#include "tests/msg/marketdata/quote/QuoteTestBytes.h"
#include "tests/msg/support/MsgTestSupport.h"

using quotetest::Bytes;
using quotetest::CutCompact;
using quotetest::Hex;

namespace {

// Object stays empty, so the encoder builds the key "ABC@N" from Sym and Market. The price flag is
// needed as well as the price, since it is what announces the bid.
CQuoteMsg BidUpdate() {
    CQuoteMsg m;
    m.Sym = "ABC";
    m.Market = 'N';
    m.PriceFlags = CQuoteMsg::kBid;
    m.BidPrice = 10.5;
    m.BidSize = 100;
    return m;
}

CQuoteMsg TradeUpdate() {
    CQuoteMsg m;
    m.Sym = "XYZ";
    m.Market = 'N';
    m.PriceFlags = CQuoteMsg::kLast;
    m.LastPrice = 20.25;
    m.LastSize = 300;
    return m;
}

// Encoding changes the message, for example by filling an empty Object with the key, so the
// caller's message is passed by reference and not copied.
std::string Compact(CQuoteMsg& m) {
    std::string out;
    EXPECT_GT(m.TvlEncode2(out), 0);
    return out;
}

// Every member set, every price announced.
CQuoteMsg FullQuote() {
    CQuoteMsg m;
    m.QuoteEntitlement0 = 3;
    m.QuoteType = 'O';
    m.Sym = "MSFT";
    m.Market = 'Q';
    m.LastExch = 'T';
    m.LastPrice = 300.5;
    m.LastSize = 10;
    m.LastTick = 'D';
    m.LastTradeSide = 'B';
    m.BidExch = 'P';
    m.BidPrice = 300.25;
    m.BidSize = 0;
    m.BidTick = 'U';
    m.AskExch = 'Z';
    m.AskPrice = 300.75;
    m.AskSize = 9;
    m.AskTick = '*';
    m.Exch = "NASD";
    m.HighPrice = 301;
    m.LowPrice = 299;
    m.OpenPrice = 299.5;
    m.CumVolume = 1000000;
    m.StateDigit = '3';
    m.AuxShort1 = 7;
    m.UpdateTime = "153000";
    m.PriceDisplay = 12;
    m.CountryCode = "CA";
    m.Level = 3;
    m.AuxShort2 = 21;
    m.AuxDouble1 = 1.5;
    m.AuxDouble2 = 2.5;
    m.AuxDouble3 = 3.5;
    m.AuxInt10 = 0;
    m.TradedValue = 3e8;
    m.AuxInt2 = 53;
    m.AuxText3 = "t3";
    m.AuxInt11 = -4;
    m.ListingExch = "Q";
    m.ExtraText4 = "e4";
    m.ExtraText5 = "e5";
    m.ExtraText6 = "e6";
    m.ExtraText7 = "e7";
    m.AuxInt6 = 6;
    m.AuxPrice1 = 0.75;
    m.AuxChar5 = 'k';
    // All thirteen low bits except bit 6: 0x1FFF - 0x40 = 0x1FBF. Bit 6 is left out because it
    // marks LastPrice as the close rather than a trade.
    m.PriceFlags = 0x1FBF;
    return m;
}

} // namespace

TEST(QuoteMsgCompact, BidUpdateBytes) {
    CQuoteMsg m = BidUpdate();
    // The head is '2', then 0x14 for the 20 bytes that follow the first three, then type 13. The
    // base section is 7 bytes long including its length byte: 07, the bitmap C0 and the key
    // "ABC@N", whose last character has the high bit set to end it.
    std::string f = Compact(m);
    // The bitmap 4C 98 announces fields 0, 3, 4, 9 and 10. After the entitlement byte 7F comes the
    // bid price 06 34 A8, which is 6 * 16384 + 52 * 128 + 40 = 105000, or 10.5 at four decimals.
    // The size 100 is 00 E4: the leading zero byte keeps it positive, because bit 6 of the first
    // byte is the sign.
    EXPECT_EQ(Hex(f), Hex(Bytes({0x32, 0x14, 0x0D, 0x07, 0xC0, 'A', 'B', 'C', '@', 'N' | 0x80, 0x4C, 0x98, 0x7F, 0x06,
                                 0x34, 0xA8, 0x00, 0xE4, 0x00, 0x00, 0x02, 0x02, 0x00})));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuoteMsg>(f, &ok);
    ASSERT_TRUE(ok);
    // Symbol and market are not among the announced fields. The decoder takes them from the key
    // "ABC@N", and derives the quote type and level from it too.
    EXPECT_EQ(got->Sym, "ABC");
    EXPECT_EQ(got->Market, 'N');
    EXPECT_DOUBLE_EQ(got->BidPrice, 10.5);
    EXPECT_EQ(got->BidSize, 100);
    EXPECT_EQ(got->PriceFlags, CQuoteMsg::kBid);
    EXPECT_EQ(got->QuoteType, 'S');
    EXPECT_EQ(got->Level, 1);
}

TEST(QuoteMsgCompact, TradeUpdateWidensTheBitmapForLateFields) {
    CQuoteMsg m = TradeUpdate();
    std::string f = Compact(m);
    // Byte 3 is the length of the base section and counts itself, so the bitmap starts at 3 + 7 =
    // 10.
    const std::size_t at = 3 + static_cast<unsigned char>(f[3]);
    // 0xB0 is the end bit plus 0x30, fields 15 and 16: the last price and size. Nothing later is
    // set, so the bitmap stops after three bytes.
    EXPECT_EQ(Hex(f.substr(at, 3)), "40 18 B0");

    CQuoteMsg wide = TradeUpdate();
    wide.CountryCode = "CA";
    std::string g = Compact(wide);
    // The country code is field 32 = 4 * 7 + 4, which lies in the fifth byte as 0x04. The third
    // byte loses its end bit, an empty fourth byte fills the gap and 0x84 ends the bitmap. The key
    // is unchanged, so the old offset still holds.
    EXPECT_EQ(Hex(g.substr(at, 5)), "40 18 30 00 84");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuoteMsg>(g, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->CountryCode, "CA");
    EXPECT_DOUBLE_EQ(got->LastPrice, 20.25);
    EXPECT_EQ(got->LastSize, 300);

    // Nothing announced: the six reserved bytes stay, the trailing ones zero.
    CQuoteMsg bare;
    bare.Object = "Q@N";
    bare.Sym = "Q";
    std::string h = Compact(bare);
    EXPECT_EQ(Hex(h.substr(3 + static_cast<unsigned char>(h[3]), 6)), "40 18 00 00 00 80");
}

TEST(QuoteMsgCompact, EveryFieldSurvives) {
    CQuoteMsg sent = FullQuote();
    std::string f = Compact(sent);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuoteMsg>(f, &ok);
    ASSERT_TRUE(ok) << Hex(f);
    std::string again;
    ASSERT_GT(got->TvlEncode2(again), 0);
    // Equal bytes show that what was sent survived the decode. The checks below read members and
    // roles directly, which would also show a value the encoder never sent.
    EXPECT_EQ(Hex(again), Hex(f));
    EXPECT_EQ(got->LastTick, 'D');
    EXPECT_EQ(got->LastTradeSide, 'B');
    EXPECT_EQ(got->AuxChar5, 'k');
    EXPECT_EQ(got->Level, 3);
    EXPECT_EQ(got->QuoteType, 'O');
    EXPECT_EQ(got->SourceNo(), 21);
    EXPECT_EQ(got->SecondSize(), 0);
    EXPECT_EQ(got->QuoteCondition(), 53);
}

// A quote thread reuses one message: after Clear, a decode leaves nothing of the frame before it.
TEST(QuoteMsgCompact, AReusedMessageDecodesAsAFreshOne) {
    CQuoteMsg full = FullQuote();
    CQuoteMsg bid = BidUpdate();
    bid.UpdateTime = "093015";
    // The sparse bid frame follows the full one, so a member that Clear misses keeps its
    // full-quote value and shows up in the comparison.
    const std::string frames[] = {Compact(full), Compact(bid), Compact(full)};
    CBaseMsg first;
    ASSERT_TRUE(BaseMsgFromFrame(frames[0], first));
    CQuoteMsg reused(&first);
    // With no argument the decoder reads the frame that the message already holds, here the one
    // taken over from first.
    ASSERT_TRUE(reused.TvlDecode(nullptr));
    for (const std::string& f : {frames[1], frames[2], frames[1]}) {
        CBaseMsg base;
        ASSERT_TRUE(BaseMsgFromFrame(f, base));
        // The new frame is taken over first and Clear comes after it. Clear must therefore reset
        // the quote members but leave the held frame alone, or the decode that follows has nothing
        // to read.
        reused.TransferData(&base);
        reused.Clear();
        ASSERT_TRUE(reused.TvlDecode(nullptr)) << Hex(f);
        bool ok = false;
        auto fresh = tvltest::DecodeFrame<CQuoteMsg>(f, &ok);
        ASSERT_TRUE(ok);
        // Both forms, which between them carry every member.
        std::string a, b, ta, tb;
        ASSERT_GT(reused.TvlEncode2(a), 0);
        ASSERT_GT(fresh->TvlEncode2(b), 0);
        EXPECT_EQ(Hex(a), Hex(f));
        EXPECT_EQ(Hex(a), Hex(b));
        // An empty Object makes the text encoder build the key again from the members, so a stale
        // symbol or market would show in the key as well.
        reused.Object.clear();
        fresh->Object.clear();
        ASSERT_TRUE(reused.TvlEncode(ta));
        ASSERT_TRUE(fresh->TvlEncode(tb));
        EXPECT_EQ(Hex(ta), Hex(tb));
        // These are compared as members too, since the send rules can keep a differing value out
        // of both encodings.
        EXPECT_EQ(reused.ListingExch, fresh->ListingExch);
        EXPECT_EQ(reused.CountryCode, fresh->CountryCode);
        EXPECT_EQ(reused.UpdateTime, fresh->UpdateTime);
    }
}

TEST(QuoteMsgCompact, ValuesDerivedFromTheKey) {
    struct Case {
        const char* key;
        char quoteType;
        int level;
        const char* sym;
        char market;
    };
    // Only the key and symbol are set, so kind, level and market must come from the character
    // after '@'. '2' and '^' give level 2, the others level 1. '^' and 'O' give kind 'O', and '2'
    // gives kind '2'. With no '@', or nothing behind it, the market is 0 and the kind 'S'.
    const Case cases[] = {
        {"ABC@2", '2', 2, "ABC", '2'}, {"ABC@^", 'O', 2, "ABC", '^'}, {"ABC@&", 'S', 1, "ABC", '&'},
        {"ABC@O", 'O', 1, "ABC", 'O'}, {"ABC", 'S', 1, "ABC", 0},     {"ABC@", 'S', 1, "ABC", 0},
    };
    for (const auto& c : cases) {
        CQuoteMsg m;
        m.Object = c.key;
        m.Sym = "ABC";
        std::string f = Compact(m);
        bool ok = false;
        auto got = tvltest::DecodeFrame<CQuoteMsg>(f, &ok);
        ASSERT_TRUE(ok) << c.key;
        EXPECT_EQ(got->QuoteType, c.quoteType) << c.key;
        EXPECT_EQ(got->Level, c.level) << c.key;
        EXPECT_EQ(got->Sym, c.sym) << c.key;
        EXPECT_EQ(got->Market, c.market) << c.key;
    }
}

TEST(QuoteMsgCompact, KeyAndSendRules) {
    {   // A level-2 kind keys the quote "@2"; the decoder derives kind and level.
        CQuoteMsg m;
        m.QuoteType = '2';
        m.Sym = "IBM";
        m.Market = 'Q';
        std::string f = Compact(m);
        // The kind replaces the market in the key, so the key alone would give the reader market
        // '2'.
        EXPECT_EQ(m.Object, "IBM@2");
        auto got = tvltest::DecodeFrame<CQuoteMsg>(f);
        EXPECT_EQ(got->QuoteType, '2');
        EXPECT_EQ(got->Level, 2);
        EXPECT_EQ(got->Market, 'Q');  // differs from the key's source, so it was sent
    }
    {   // The last exchange travels only with a last or close price, in the compact form.
        CQuoteMsg m = BidUpdate();
        m.LastExch = 'T';
        auto got = tvltest::DecodeFrame<CQuoteMsg>(Compact(m));
        // Only the bid is announced here, so the compact encoder drops the last exchange. The text
        // form below has no such condition.
        EXPECT_EQ(got->LastExch, 0);
        CQuoteMsg t = BidUpdate();
        t.LastExch = 'T';
        auto text = tvltest::DecodeFrame<CQuoteMsg>(tvltest::Encode(t));
        EXPECT_EQ(text->LastExch, 'T');
    }
    {   // A symbol other than the key's is sent and kept, even with no market sent.
        CQuoteMsg m;
        m.Object = "KEY@N";
        m.Sym = "OTHER";
        // A key set by the caller is kept as it is and not rebuilt from Sym. The symbol therefore
        // differs from "KEY" and must travel by itself, while the unset market is read from the
        // key.
        auto got = tvltest::DecodeFrame<CQuoteMsg>(Compact(m));
        EXPECT_EQ(got->Sym, "OTHER");
        EXPECT_EQ(got->Market, 'N');
    }
    {   // Bit 6 alone: LastPrice is the close.
        CQuoteMsg m;
        m.Object = "C@N";
        m.PriceFlags = CQuoteMsg::kClose;
        m.LastPrice = 9.5;
        auto got = tvltest::DecodeFrame<CQuoteMsg>(Compact(m));
        EXPECT_DOUBLE_EQ(got->LastPrice, 9.5);
        EXPECT_TRUE(got->LastIsClose());
        EXPECT_FALSE(got->IsLastTrade());
    }
}

TEST(QuoteMsg, KeyWithoutMarketEndsAtTheAtSign) {
    CQuoteMsg m;
    m.Sym = "ABC";
    std::string out;
    ASSERT_GT(m.TvlEncode2(out), 0);
    // The '@' is written even when no market follows it, and the decoder must still end the symbol
    // before it.
    EXPECT_EQ(m.Object, "ABC@");
    CQuoteMsg t;
    t.Sym = "ABC";
    auto got = tvltest::DecodeFrame<CQuoteMsg>(tvltest::Encode(t));
    EXPECT_EQ(got->Object, "ABC@");
    EXPECT_EQ(got->Sym, "ABC");
}

TEST(QuoteMsgCompact, BufferIsCheckedBeforeWriting) {
    CQuoteMsg m = BidUpdate();
    std::uint8_t buf[64];
    // The fill value shows whether a refused encode wrote anything at all.
    std::memset(buf, 0xEE, sizeof buf);
    // The frame takes 23 bytes, so 22 is one too few and 23 fits exactly. The size has to be known
    // before the first byte is written.
    EXPECT_EQ(m.TvlEncode2(buf, 22), 0);
    EXPECT_EQ(buf[0], 0xEE);
    EXPECT_EQ(m.TvlEncode2(buf, 23), 23);
    EXPECT_EQ(buf[0], '2');

    CQuoteMsg big = BidUpdate();
    // The plain bid update has 20 bytes behind its head, and 240 more characters make at least
    // 260. That is more than the single length byte can announce, as its limit is 255.
    big.ExtraText4.assign(120, 'a');
    big.ExtraText5.assign(120, 'b');
    // A refused encode empties the string. This differs from the item block's encoder, which
    // appends and leaves the earlier text in place.
    std::string out = "x";
    EXPECT_EQ(big.TvlEncode2(out), 0);
    EXPECT_TRUE(out.empty());
    std::uint8_t large[1024];
    std::memset(large, 0xEE, sizeof large);
    // 1024 bytes are room enough, so this refusal comes from the length byte and not from the
    // buffer.
    EXPECT_EQ(big.TvlEncode2(large, sizeof large), 0);
    EXPECT_EQ(large[0], 0xEE);
}

TEST(QuoteMsgCompact, TruncatedAndOverlongFramesAreRefused) {
    CQuoteMsg m = FullQuote();
    std::string f = Compact(m);
    for (std::size_t k = 3; k < f.size(); ++k) {
        // Starting from true means that a decode which reports nothing fails the test.
        bool ok = true;
        tvltest::DecodeFrame<CQuoteMsg>(CutCompact(f, k), &ok);
        EXPECT_FALSE(ok) << "cut " << k;
    }
    // A stop-bit integer of six bytes (the bid size of a bid update).
    CQuoteMsg b = BidUpdate();
    std::string g = Compact(b);
    // Bytes 16 and 17 hold the bid size 00 E4. The replacement still spells 100 but pads it to six
    // bytes, so only the width of the integer is wrong.
    std::string lie = g.substr(0, 16) + Bytes({0, 0, 0, 0, 0, 0xE4}) + g.substr(18);
    // The announced length is corrected to 27 - 3 = 24. Otherwise the frame could be refused for
    // its length before the integer is reached.
    lie[1] = static_cast<char>(lie.size() - 3);
    bool ok = true;
    tvltest::DecodeFrame<CQuoteMsg>(lie, &ok);
    EXPECT_FALSE(ok);
}

TEST(QuoteMsgText, BodyBytes) {
    CQuoteMsg m;
    m.Sym = "AB";
    m.Market = 'N';
    std::string f = tvltest::Encode(m);
    EXPECT_EQ(m.Object, "AB@N");
    std::size_t at = f.find("12=1~");
    // This must stop the test, because the offset is used in substr below.
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(f.find("273=1~"), std::string::npos);
    // The body starts straight after the five characters of "12=1~". Its symbol has a length byte
    // in front, 02 'A' 'B', where the compact form marks the last character instead.
    EXPECT_EQ(Hex(f.substr(at + 5)), Hex(Bytes({0x08, 0x19, 0x00, 0x60, 0x00, 0, 0, 0, 0, 0x7F, 0x02, 'A', 'B', 'N',
                                                 0x00, 0x00, 0x02, 0x00, 0x00})));
}

TEST(QuoteMsgText, EveryFieldSurvivesAndCompactFramesAreRecognised) {
    CQuoteMsg sent = FullQuote();
    sent.AddReason(MsgReasons::Status);
    std::string f = tvltest::Encode(sent);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuoteMsg>(f, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->IsReason(MsgReasons::Status));
    // The text form is checked against itself in the same way: a lost member changes the bytes of
    // the second encoding.
    std::string again = tvltest::Encode(*got);
    EXPECT_EQ(Hex(again), Hex(f));
    EXPECT_EQ(got->AuxShort1, 7);
    EXPECT_EQ(got->AuxText3, "t3");
    // Members the text form does not carry.
    EXPECT_EQ(got->ExtraText4, "");

    // TvlDecode of a frame that starts with '2' reads the compact form.
    CQuoteMsg c = BidUpdate();
    auto viaDecode = tvltest::DecodeFrame<CQuoteMsg>(Compact(c), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(viaDecode->BidSize, 100);
}

TEST(QuoteMsgText, TruncatedBodiesAreRefused) {
    CQuoteMsg sent = FullQuote();
    std::string f = tvltest::Encode(sent);
    std::string rest = f.substr(16);
    // Five is the length of "12=1~", so the first cut leaves an empty body and the last one lacks
    // a single byte. The tagged fields before the body stay whole in each round.
    std::size_t bodyAt = rest.find("12=1~") + 5;
    for (std::size_t k = bodyAt; k < rest.size(); ++k) {
        bool ok = true;
        // A frame of type 13 is built around each shortened text, so the body is the part that
        // comes up short.
        tvltest::DecodeFrame<CQuoteMsg>(tvltest::TextFrame(13, rest.substr(0, k)), &ok);
        EXPECT_FALSE(ok) << "cut " << k;
    }
}

TEST(QuoteMsg, FromItem) {
    CQuoteItem item;
    item.Sym = "IBM";
    item.Market = '*';
    item.BidPrice = 5;
    item.ClosePrice = 4;
    item.ExtraText[5] = "e5";
    item.AuxInt2 = 13;
    CQuoteMsg m(&item);
    EXPECT_EQ(m.Sym, "IBM");
    EXPECT_DOUBLE_EQ(m.BidPrice, 5);
    EXPECT_EQ(m.ExtraText5, "e5");
    EXPECT_EQ(m.QuoteCondition(), 13);
    // The prices are copied, but setting a price on the item raises no flag. The message therefore
    // announces none of them until flags are set.
    EXPECT_EQ(m.PriceFlags, 0);
    EXPECT_FALSE(m.Binary);
    EXPECT_EQ(m.MsgType, static_cast<int>(MsgTypes::QuoteMsg));
}

TEST(QuoteCoders, DigitPairsPrintEachByteAsAtLeastTwoDigits) {
    // Bytes of 100 and more print three digits; the text they land in may be empty, of the same
    // length or of another length, and is replaced whole either way.
    struct Case {
        std::vector<std::uint8_t> bytes;
        const char* before;
        const char* want;
    };
    // The third case prints 123, 4 and 56 as "123", "04" and "56", seven characters over an
    // earlier six. A date works the same way with four bytes: 20, 24, 1, 31 give "20240131".
    const Case cases[] = {
        {{9, 5, 7}, "", "090507"},          {{23, 59, 59}, "120000", "235959"},
        {{123, 4, 56}, "093000", "1230456"}, {{0, 0, 255}, "", "0000255"},
        {{20, 24, 1, 31}, "x", "20240131"},  {{99, 100, 0, 1}, "20240131", "991000001"},
    };
    for (const Case& c : cases) {
        const std::string frame(c.bytes.begin(), c.bytes.end());
        tvl::msg::ByteReader r(frame);
        std::string out = c.before;
        ASSERT_TRUE(tvl::msg::quote::DecodeDigitPairs(r, static_cast<int>(c.bytes.size()), out)) << c.want;
        EXPECT_EQ(out, c.want);
        // The decoder must take exactly the number of bytes asked for, or the next field would
        // start in the wrong place.
        EXPECT_EQ(r.remaining(), 0u);
    }
    tvl::msg::ByteReader shortRead(std::string_view("\x09\x05", 2));
    std::string kept = "093000";
    // Three bytes are asked for and two are there. The call fails and the earlier text stays
    // whole, with no part of the new digits written.
    EXPECT_FALSE(tvl::msg::quote::DecodeDigitPairs(shortRead, 3, kept));
    EXPECT_EQ(kept, "093000");
}
