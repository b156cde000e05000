// The text form of the algo strategy defaults: what decoding keeps, what encoding writes and in
// which order, and independence from the user's number format.
#include "FrontEnd/Zari/records/AlgoStrat.h"
#include "utility/convert/DateTimeText.h"

#include <clocale>
#include <gtest/gtest.h>

namespace {

// Checks the tag=value text of CAlgoStrat in both directions, with ~ closing each field. kReals
// and kFlags spell out the tail that a record with default numbers writes, so a test names only
// the fields it sets itself. Reals carry four decimals and flags are 0 or 1. The order is the
// encoder's own and not numeric: 95 stands before 86. The one state shared between tests is the
// process-wide number locale, which the decimal comma test puts back.
const std::string kReals = "44=0.0000~88=0.0000~89=0.0000~90=0.0000~68=0.0000~69=0.0000~72=0.0000~73=0.0000~"
                           "74=0.0000~95=0.0000~86=0.0000~87=0.0000~99=0.0000~104=0.0000~105=0.0000~110=0.0000~";
const std::string kFlags = "78=0~79=0~80=0~83=0~84=0~85=0~92=0~93=0~";

TEST(AlgoStrat, FreshRecordWritesTimesRealsAndFlagsOnly)
{
    EXPECT_EQ(CAlgoStrat().Encode(), "21=093000~22=160000~" + kReals + kFlags);
}

TEST(AlgoStrat, DecodeKeepsWhatIsAbsentAndEncodeWritesInItsOwnOrder)
{
    CAlgoStrat s;
    EXPECT_TRUE(s.Decode("21=093000~22=160000~8=-1~"));
    EXPECT_EQ(s.Display, -1);
    EXPECT_EQ(s.Encode(), "21=093000~22=160000~8=-1~" + kReals + kFlags);

    CAlgoStrat t;
    // Any nonzero flag counts as set, so 85=2 comes back as 85=1. Tag 999 is unknown and passed
    // over, while 63 stands behind the stop and is never read.
    t.Decode("44=10~85=2~53=Optimal~999=skipped~29=~63=lost~");  // an empty value ends decoding
    EXPECT_DOUBLE_EQ(t.TargetPctVolume, 10.0);
    EXPECT_TRUE(t.Flag85);
    EXPECT_EQ(t.Text53, "Optimal");
    EXPECT_TRUE(t.Urgency.empty());
    const std::string text = t.Encode();
    EXPECT_NE(text.find("44=10.0000~"), std::string::npos);
    EXPECT_NE(text.find("~53=Optimal~"), std::string::npos);
    EXPECT_NE(text.find("~85=1~"), std::string::npos);
    EXPECT_EQ(text.find("63="), std::string::npos);
    EXPECT_EQ(text.find("29="), std::string::npos);
}

TEST(AlgoStrat, TimesOutOfRangeOrTooShort)
{
    CAlgoStrat s;
    // An hour out of range becomes 0 and does not wrap: 253000 gives 003000, not 013000. Four
    // digits are too short for a time and leave it zero, and a zero time is not written.
    s.Decode("21=253000~22=1600~");
    EXPECT_EQ(ToTimeString(s.StartTime), "003000");
    EXPECT_TRUE(s.EndTime.IsZero());
    EXPECT_EQ(s.Encode().substr(0, 10), "21=003000~");
    EXPECT_EQ(s.Encode().find("22="), std::string::npos);

    CAlgoStrat open;  // a text without tag 21 keeps the default start
    open.Decode("22=160000~96=Disabled~");
    EXPECT_EQ(ToTimeString(open.StartTime), "093000");
    EXPECT_EQ(open.Fix6022, "Disabled");
}

TEST(AlgoStrat, NumbersIgnoreTheUsersDecimalComma)
{
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string that old points to.
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    CAlgoStrat s;
    s.Decode("104=0.05~");
    EXPECT_DOUBLE_EQ(s.Fix6040, 0.05);
    EXPECT_NE(s.Encode().find("104=0.0500~"), std::string::npos);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(AlgoStrat, AValueHoldingTheSeparatorIsNotWritten)
{
    CAlgoStrat s;
    // Written as it stands, this value would read back as User "a" followed by Display 99, so the
    // whole field is dropped.
    s.User = "a~8=99";
    EXPECT_EQ(s.Encode().find("29="), std::string::npos);
    CAlgoStrat back;
    back.Decode(s.Encode());
    EXPECT_EQ(back.Display, 0);
}

TEST(AlgoStrat, LongTextsNeverOverrunTheBuffer)
{
    CAlgoStrat s;
    s.Text23 = std::string(600, 'x');
    s.User = std::string(600, 'y');
    const std::string text = s.Encode();
    // The two texts hold 1200 characters together and cannot both fit. A field that does not fit
    // is left out whole, not cut, which keeps the text decodable.
    EXPECT_LE(text.size(), 1023u);
    EXPECT_EQ(text.back(), '~');  // whole fields only
}

} // namespace
