// The quote request: default fields, the rules that turn symbols into quote keys, AddSym, the
// symbol iteration, compression and the decoder's handling of a malformed symbol.
#include <gtest/gtest.h>

#include "msg/marketdata/quoterqst/QuoteRqstMsg.h"
#include "tests/msg/support/FrameText.h"
#include "tests/msg/support/MsgTestSupport.h"

namespace {

using tvltest::BodyOf;

TEST(QuoteRqstMsg, RoundTripsEveryField) { tvltest::ExpectMessageRoundTrip<CQuoteRqstMsg>(); }

TEST(QuoteRqstMsg, DefaultRequest) {
    CQuoteRqstMsg m;
    std::string frame = tvltest::Encode(m);
    // After the 16-character header comes the routing section, which ends with 12=1~. BodyOf, used
    // below, returns just what follows it, here 199=*~140=1~.
    EXPECT_EQ(frame.substr(16), "3=-QUOTES-~690=1~12=1~199=*~140=1~");
    m.Registering = true;
    m.SnapQuote = true;
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "199=*~140=1~19=1~52=1~");
    m.Market = 'Q';
    m.Level = 3;
    // Clear must undo all four changes: fields 19 and 52 disappear, and Market and Level return to
    // the values that give 199=* and 140=1.
    m.Clear();
    EXPECT_EQ(BodyOf(tvltest::Encode(m)), "199=*~140=1~");
}

TEST(QuoteRqstMsg, SymbolsBecomeKeys) {
    struct Case {
        int level;
        char instrument;
        int specialInst;
        char timeSales;
        const char* syms;
    };
    // Each row shows how the key's suffix is chosen. At level 1 with time sales 'N', ABC gets @*
    // and XYZ@N keeps its own suffix. In the other rows one suffix replaces whatever the symbol
    // had: level 2 gives @2, instrument 'O' gives @^, SpecialInst 4 gives @r, and time sales 'T'
    // gives @t while 'Q' and 'L' give @&.
    const Case cases[] = {
        {1, 'E', 0, 'N', "29=ABC@*~29=XYZ@N~"},
        {2, 'E', 0, 'N', "29=ABC@2~29=XYZ@2~"},
        {2, 'O', 0, 'N', "29=ABC@^~29=XYZ@^~"},
        {2, 'E', 4, 'N', "29=ABC@r~29=XYZ@r~"},
        {1, 'E', 0, 'T', "29=ABC@t~29=XYZ@t~"},
        {1, 'E', 0, 'Q', "29=ABC@&~29=XYZ@&~"},
        {1, 'E', 0, 'L', "29=ABC@&~29=XYZ@&~"},
    };
    for (const auto& c : cases) {
        CQuoteRqstMsg m;
        m.Level = c.level;
        m.Instrument = c.instrument;
        m.SpecialInst = c.specialInst;
        m.TimeSalesType = c.timeSales;
        m.AddSym("ABC", "");
        m.AddSym("XYZ@N", "");
        std::string body = BodyOf(tvltest::Encode(m));
        // The fields before the first symbol vary with the row's settings, so the comparison
        // starts at the first 29=.
        EXPECT_EQ(body.substr(body.find("29=")), c.syms) << c.level << c.instrument << c.timeSales;
        EXPECT_EQ(m.SymList[1], "XYZ@N");  // the entries themselves stay as added
    }
}

TEST(QuoteRqstMsg, AddSymAndIteration) {
    CQuoteRqstMsg m;
    // With no symbols the result is an empty string, the same value that marks the end of an
    // iteration.
    EXPECT_EQ(m.GetFirstSym(), "");
    // A non-empty second argument replaces everything from the first '@': XYZ@N with "2" becomes
    // XYZ@2, and A@B@C with "Q" becomes A@Q. An empty one leaves the symbol as given.
    m.AddSym("XYZ@N", "2");
    m.AddSym("XYZ@N", "");
    m.AddSym("A@B@C", "Q");
    EXPECT_EQ(m.GetFirstSym(), "XYZ@2");
    EXPECT_EQ(m.GetNextSym(), "XYZ@N");
    EXPECT_EQ(m.GetNextSym(), "A@Q");
    EXPECT_EQ(m.GetNextSym(), "");
    EXPECT_EQ(m.GetFirstSym(), "XYZ@2");
}

TEST(QuoteRqstMsg, DecodeKeepsSymbolsAsTheyCame) {
    bool ok = false;
    // The empty 29=~ stops the decoding: IBM and MSFT@Q stay, and LATE is not taken. Decoding adds
    // no suffix, so IBM stays bare. Field 19=1 turns Registering on, while 52=Y leaves SnapQuote
    // off.
    auto got = tvltest::DecodeFrame<CQuoteRqstMsg>(
        tvltest::TextFrame(14, "3=-QUOTES-~12=1~140=2~19=1~52=Y~29=IBM~29=MSFT@Q~29=~29=LATE~"), &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(got->Level, 2);
    EXPECT_TRUE(got->Registering);
    EXPECT_FALSE(got->SnapQuote);
    EXPECT_EQ(got->SymList, (std::vector<std::string>{"IBM", "MSFT@Q"}));
    EXPECT_EQ(got->Object, "-QUOTES-");
}

TEST(QuoteRqstMsg, CompressedBodyRoundTrips) {
    CQuoteRqstMsg m;
    m.Compressed = true;
    for (int i = 0; i < 50; ++i)
        m.AddSym("SYM" + std::to_string(i), "");
    std::string frame = tvltest::Encode(m);
    // A plain body would show one 29= for each symbol; finding none proves the symbols went into
    // the compressed part.
    EXPECT_EQ(frame.find("29="), std::string::npos);
    bool ok = false;
    auto got = tvltest::DecodeFrame<CQuoteRqstMsg>(frame, &ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(got->SymList.size(), 50u);
    // The entry was added as SYM49. The @* comes from the encoder's key rule and so appears in the
    // decoded list but not in the sender's.
    EXPECT_EQ(got->SymList[49], "SYM49@*");
}

} // namespace
