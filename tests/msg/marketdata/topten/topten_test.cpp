// Tests of the top-ten request, reply and push, and of the ETF/UTP list's packed body and its limit.
#include <gtest/gtest.h>

#include "msg/marketdata/topten/TopTenMsgs.h"
#include "tests/msg/marketdata/book/MdTestBytes.h"
#include "tests/msg/support/MsgTestSupport.h"

using mdtest::Bytes;
using mdtest::Hex;

TEST(TopTenMsgs, RoundTripEveryField) {
    tvltest::ExpectMessageRoundTrip<CTopTenRqstMsg>();
    tvltest::ExpectMessageRoundTrip<CTopTenRplyMsg>();
    tvltest::ExpectMessageRoundTrip<CTopTenMsg>();
}

TEST(TopTenRqstMsg, DefaultsWriteOnlySymAndAnySnapValueCounts) {
    CTopTenRqstMsg m;
    m.Sym = "NYSE-GAIN";
    EXPECT_EQ(mdtest::Body(tvltest::Encode(m)), "29=NYSE-GAIN~");
    bool ok = false;
    // The presence of field 52 turns SnapQuote on, even with the value 0. The quote request
    // differs: there 52=Y leaves its flag off.
    auto got = tvltest::DecodeFrame<CTopTenRqstMsg>(tvltest::TextFrame(121, "12=1~52=0~"), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->SnapQuote);
}

TEST(TopTenRplyMsg, EmptyEntriesAreSkipped) {
    CTopTenRplyMsg m;
    m.Sym = "L";
    m.Exch = 'N';
    // Each non-empty entry is written as its own 332 field. The empty one leaves no trace, so the
    // reader gets two symbols and cannot tell that there were three.
    m.SymList = {"IBM", "", "MSFT"};
    std::string frame = tvltest::Encode(m);
    EXPECT_EQ(mdtest::Body(frame), "29=L~36=N~332=IBM~332=MSFT~");
    bool ok = false;
    auto got = tvltest::DecodeFrame<CTopTenRplyMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->SymList, (std::vector<std::string>{"IBM", "MSFT"}));
}

TEST(TopTenMsg, PushGoesOutUnderItsSym) {
    CTopTenMsg m;
    m.Sym = "NSDQ-LOSE";
    // Encoding the push copies Sym into Object. The reply below also has a Sym, yet its Object
    // stays empty.
    tvltest::Encode(m);
    EXPECT_EQ(m.Object, "NSDQ-LOSE");
    CTopTenRplyMsg r;
    r.Sym = "X";
    tvltest::Encode(r);
    EXPECT_EQ(r.Object, "");
}

TEST(EtfUtpListMsg, EmptyListIsTwoBytes) {
    CEtfUtpListMsg m;
    m.Compressed = false;
    // No symbols still means two bytes, not an empty body. A body of zero bytes is refused, as the
    // first pass of the truncation loop in the next test shows.
    EXPECT_EQ(Hex(mdtest::Body(tvltest::Encode(m))), Hex(Bytes({1, 0})));
    bool ok = false;
    auto got = tvltest::DecodeFrame<CEtfUtpListMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(got->SymList.empty());
}

TEST(EtfUtpListMsg, SymbolsRoundTripAndShortBodiesFail) {
    CEtfUtpListMsg m;
    m.SymList = {"SPY", "QQQ", "DIA"};
    bool ok = false;
    auto got = tvltest::DecodeFrame<CEtfUtpListMsg>(tvltest::Encode(m), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->SymList, m.SymList);
    // The round trip above used the default setting; compression is switched off here so that the
    // bytes can be compared and cut.
    m.Compressed = false;
    std::string body = mdtest::Body(tvltest::Encode(m));
    // Each symbol is preceded by its length, such as 3 before SPY. Four leading bytes and three
    // symbols of four bytes each make 16.
    EXPECT_EQ(Hex(body), Hex(Bytes({1, 1, 3, 0, 3, 'S', 'P', 'Y', 3, 'Q', 'Q', 'Q', 3, 'D', 'I', 'A'})));
    // Tries all 16 shorter bodies, from empty to one byte missing. The 12=1~ in front keeps the
    // routing section whole, so only the list is damaged.
    for (std::size_t n = 0; n < body.size(); ++n) {
        tvltest::DecodeFrame<CEtfUtpListMsg>(tvltest::TextFrame(84, "12=1~" + body.substr(0, n)), &ok);
        EXPECT_FALSE(ok) << n;
    }
}

TEST(EtfUtpListMsg, MoreSymbolsThanTheCountHoldsAreRefused) {
    CEtfUtpListMsg m;
    // Exactly kMaxSymbols entries are accepted. One more refuses the whole message; the list is
    // not cut down to fit, and the output buffer keeps its text.
    m.SymList.assign(CEtfUtpListMsg::kMaxSymbols, "A");
    std::string out;
    EXPECT_TRUE(m.TvlEncode(out));
    m.SymList.push_back("B");
    std::string refused = "unchanged";
    EXPECT_FALSE(m.TvlEncode(refused));
    EXPECT_EQ(refused, "unchanged");
}
