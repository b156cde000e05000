// Line forms of the cache's small records and the UTF-16 framing of its data files.
#include <gtest/gtest.h>

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/cache/TagValueLine.h"
#include "FrontEnd/Zari/cache/TextFile.h"
#include "tests/support/TempWorkDir.h"

using namespace tvl::cache;

// The encoder turns UTF-8 lines into one UTF-16LE byte string. The last sample line holds a
// character outside the 16-bit range, so a surrogate pair has to survive the round trip.
TEST(CacheTextFile, WritesUtf16LeWithBomAndCrLfAndReadsItBack) {
    const std::vector<std::string> lines{"~20261221", "1=Zürich €~", "2=\xF0\x9F\x98\x80~"};
    std::string bytes = EncodeTextLines(lines);
    // Must stay an ASSERT: on a shorter string the size() - 4 below would wrap around and substr
    // would throw.
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    // The explicit length keeps the embedded zero bytes, and splitting the literal stops "\02"
    // from being read as one octal escape.
    EXPECT_EQ(bytes.substr(2, 4), std::string("~\0" "2\0", 4));
    // The last line gets its CR LF as well, yet decoding does not turn that ending into an extra
    // empty line.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\r\0\n\0", 4));
    EXPECT_EQ(DecodeTextLines(bytes), lines);
}

TEST(CacheTextFile, ReadsOtherEncodingsAndBrokenBytes) {
    struct Case { std::string bytes; std::vector<std::string> lines; };
    // Without a mark the bytes are read as UTF-8. The last case holds the unit D800 with no
    // partner: it becomes U+FFFD (EF BF BD), and the "A" after it is still read.
    const Case cases[] = {
        {"a,b\r\nc\n", {"a,b", "c"}},                                  // plain UTF-8, LF or CR LF
        {"\xEF\xBB\xBFx\r\n", {"x"}},                                  // UTF-8 mark
        {std::string("\xFE\xFF\0A\0\r\0\n", 8), {"A"}},               // UTF-16BE mark
        {std::string("\xFF\xFE\x00\xD8\x41\x00", 6), {"\xEF\xBF\xBD" "A"}},  // lone surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeTextLines(c.bytes), c.lines);
}

// Amounts are written with two decimals, so a round trip keeps the rounded value: 12.345 goes out
// as 12.35 and comes back as 12.35.
TEST(CacheRecords, LocalAcctInfoWritesZeroAmountsAndReadsBack) {
    CLocalAcctInfo info;
    info.Acct = "ACC1";
    std::string line;
    ASSERT_TRUE(info.Encode(line));
    EXPECT_EQ(line, "1=ACC1~2=0.00~3=0.00~4=0.00~");
    info.MaxReal = 12.345;
    info.MaxTotal = -3.5;
    ASSERT_TRUE(info.Encode(line));
    EXPECT_EQ(line, "1=ACC1~2=12.35~3=-3.50~4=0.00~");
    CLocalAcctInfo back;
    back.Decode(line);
    EXPECT_EQ(back.Acct, "ACC1");
    EXPECT_DOUBLE_EQ(back.MaxReal, 12.35);
    EXPECT_DOUBLE_EQ(back.MaxTotal, -3.5);
}

// Tag 2 is written after tag 3 and is left out while Instrument is unset. The key joins ListExch
// and Instrument with an underscore.
TEST(CacheRecords, ListExchInfoLeavesOutAnUnsetClass) {
    CListExchInfo info;
    info.ListExch = "N";
    info.Dest = "NYSE";
    std::string line;
    ASSERT_TRUE(info.Encode(line));
    EXPECT_EQ(line, "1=N~3=NYSE~");
    info.Instrument = 'E';
    ASSERT_TRUE(info.Encode(line));
    EXPECT_EQ(line, "1=N~3=NYSE~2=E~");
    EXPECT_EQ(info.Key(), "N_E");
}

TEST(CacheRecords, PropDestItemExRoundTripsAndIgnoresTagSeven) {
    CPropDestItemEx d;
    EXPECT_EQ(d.DefAcct, "*");
    EXPECT_EQ(d.DefDisplay, -1);
    EXPECT_TRUE(d.Switch4);
    d.Dest = "ARCA";
    d.Instrument = 'E';
    d.PegType = 'M';
    d.DefPegDiff = 0.01;
    d.DefMinQty = -1;
    d.Work = true;
    std::string line;
    ASSERT_TRUE(d.Encode(line));
    // Fields go out in the record's own order, not by tag number. The amounts carry six decimals,
    // and -1 is written like any other quantity.
    EXPECT_EQ(line, "1=ARCA~3=*~4=*~2=E~9=M~10=0.010000~12=0.000000~13=0.000000~5=-1~6=-1~8=1~14=0~15=0~16=1~");
    CPropDestItemEx back;
    // Tag 7 stands first to show that it is skipped without ending the read: the fields after it
    // still arrive and Description stays empty.
    back.Decode("7=XYZ~" + line);
    EXPECT_EQ(back.Dest, "ARCA");
    EXPECT_EQ(back.PegType, 'M');
    EXPECT_DOUBLE_EQ(back.DefPegDiff, 0.01);
    EXPECT_EQ(back.DefMinQty, -1);
    EXPECT_TRUE(back.Work);
    EXPECT_TRUE(back.Switch4);
    EXPECT_TRUE(back.Description.empty());
}

// Rate[i] belongs to tag i + 2. Encoding writes all five rates, so the ones missing from the input
// come out as explicit zeros.
TEST(CacheRecords, FeeLineWithOneRateLeavesTheOthersAtZero) {
    CPsFee fee;
    fee.Decode("1=ARCA~2=0.003~");
    EXPECT_EQ(fee.Key, "ARCA");
    EXPECT_DOUBLE_EQ(fee.Rate[0], 0.003);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(fee.Rate[i], 0.0);
    std::string line;
    ASSERT_TRUE(fee.Encode(line));
    EXPECT_EQ(line, "1=ARCA~2=0.003000~3=0.000000~4=0.000000~5=0.000000~6=0.000000~");
}

// "~" ends a field and CR or LF ends a line, so text holding one of them could not be read back.
// Encode returns false and leaves the caller's string as it was.
TEST(CacheRecords, ARecordWhoseTextWouldBreakTheLineIsRefused) {
    for (const char* bad : {"AB~C", "AB\nC", "AB\rC"}) {
        CSymInfo info;
        info.Symbol = bad;
        std::string line = "unchanged";
        EXPECT_FALSE(info.Encode(line)) << bad;
        EXPECT_EQ(line, "unchanged");
    }
}

TEST(CacheRecords, MalformedFieldEndsTheLine) {
    CSymInfo info;
    // The tag "x" is not a number, so reading stops there. The later 2=5 is not applied and
    // LastQty keeps 300.
    info.Decode("1=IBM~2=300~x=1~2=5~");
    EXPECT_EQ(info.Symbol, "IBM");
    EXPECT_EQ(info.LastQty, 300);
    CSymInfo longTag;
    // A seven-digit tag also counts as malformed, so the well-formed Symbol field behind it is not
    // reached.
    longTag.Decode("1234567=1~1=A~");
    EXPECT_TRUE(longTag.Symbol.empty());
}

TEST(CacheRecords, SpreadRowTakesTheFirstLineOfANameAndMapsItsColumns) {
    tvltest::TempWorkDir dir;
    // The numbers in columns 4 to 9 equal their column positions, so each check on Int shows which
    // column it came from. The malformed first line is passed over and does not end the search.
    dir.write("$TvlSpreads.dat", EncodeTextLines({
        "bad,line",
        "SP1,AAA,BBB,4,5,6,7,8,9,1.5,-2.25,3e2",
        "SP1,CCC,DDD,1,1,1,1,1,1,1,1,1",
        "SP2,AAA,BBB,1,2,3",
    }));
    CSpreadRow row;
    ASSERT_TRUE(row.Load("SP1"));
    EXPECT_EQ(row.Text2, "AAA");
    EXPECT_EQ(row.Text3, "BBB");
    EXPECT_EQ(row.Int[0], 6);  // column 6 first
    EXPECT_EQ(row.Int[1], 4);
    EXPECT_EQ(row.Int[2], 5);
    EXPECT_EQ(row.Int[5], 9);
    EXPECT_DOUBLE_EQ(row.Amount[1], -2.25);
    EXPECT_DOUBLE_EQ(row.Amount[2], 300.0);
    EXPECT_FALSE(row.Load("SP2"));  // short line
    EXPECT_FALSE(row.Load("sp1"));  // exact name
}
