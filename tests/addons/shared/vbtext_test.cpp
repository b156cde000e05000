// The number texts of the add-ons' fields: leading-number and strict readings, half-even rounding
// with overflow refused, Format patterns, shortest decimals and OLE colours.
#include "addons/shared/VbText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <locale>

using namespace tvl::addons;

TEST(VbText, LeadingNumberValueReadsWhatTheTextBeginsWith) {
    // Reading stops at the first character that cannot continue the number, and text with no
    // number at its start gives 0.
    const std::pair<const char*, double> cases[] = {
        {"12abc", 12}, {"abc", 0}, {"", 0}, {"  -3.5x", -3.5}, {"1e3 shares", 1000}, {".25", 0.25}, {"+7", 7}};
    for (const auto& [text, want] : cases)
        EXPECT_DOUBLE_EQ(Val(text), want) << text;
}

TEST(VbText, StrictNumberTakesTheWholeTextInTheUsersLocale) {
    const NumberLocale us{'.', ','}, de{',', '.'};
    EXPECT_EQ(StrictNumber(" 12.5 ", us), 12.5);
    EXPECT_EQ(StrictNumber("1,234.5", us), 1234.5);
    EXPECT_EQ(StrictNumber("12,5", de), 12.5);
    EXPECT_EQ(StrictNumber("-2e2", us), -200);
    // A refusal is an empty optional, so it cannot be mistaken for a real 0 as it could with Val.
    for (const char* bad : {"", "  ", "12abc", "abc", "1.2.3", "-", "1e", "."})
        EXPECT_FALSE(StrictNumber(bad, us).has_value()) << bad;
    EXPECT_FALSE(StrictNumber("1,5,", de).has_value());
}

TEST(VbText, WholeNumbersRoundAHalfToEvenAndRefuseOverflow) {
    EXPECT_EQ(ToInt(2.5), 2);
    EXPECT_EQ(ToInt(3.5), 4);
    EXPECT_EQ(ToInt(-2.5), -2);
    EXPECT_EQ(ToLong(12.5), 12);
    EXPECT_EQ(ToLong(13.5), 14);
    // The range is judged after rounding: 32767.5 lies below 32768, but its even neighbour is past
    // the 16-bit limit. 32766.5 goes down to 32766 and fits.
    EXPECT_FALSE(ToInt(32767.5).has_value()); // rounds to 32768
    EXPECT_EQ(ToInt(32766.5), 32766);
    EXPECT_FALSE(ToLong(2147483648.0).has_value());
    EXPECT_EQ(ToLong(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    // NaN compares false with any limit, so a test for too large or too small does not catch it.
    EXPECT_FALSE(ToLong(std::nan("")).has_value());
    EXPECT_FALSE(StrictLong("9999999999", {}).has_value());
}

TEST(VbText, FormatPatternsWriteTheirPlaces) {
    struct Case {
        double v;
        const char* pattern;
        const char* want;
    };
    // Positive halves go up here, unlike in ToInt and ToLong: 0.125 gives 0.13 and 1234.5 gives
    // 1235. 2.675 is stored slightly below its written value yet gives 2.68, so the rounding has
    // to follow the decimal digits. -0.001 loses its sign once it rounds to zero.
    const Case cases[] = {
        {0.5, "#.00", ".50"},       {0, "#.00", ".00"},       {-0.25, "#.00", "-.25"},    {0, "0.00", "0.00"},     {-0.01, "0.00", "-0.01"},
        {2.675, "0.00", "2.68"},    {0.125, "#0.00", "0.13"},   {12.3456, "#0.000", "12.346"},
        {-0.001, "0.00", "0.00"},   {9.999, "0.00", "10.00"},   {1234.5, "0", "1235"},   {3, "#0.0000", "3.0000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.v, c.pattern), c.want) << c.v << " " << c.pattern;
    EXPECT_EQ(FormatNumber(1.5, "0.00", {',', '.'}), "1,50");
}

TEST(VbText, ShortestDecimalsAndColours) {
    EXPECT_EQ(ShortestDecimal(1100), "1100");
    EXPECT_EQ(ShortestDecimal(7.5), "7.5");
    EXPECT_EQ(ShortestDecimal(-1), "-1");
    EXPECT_EQ(ShortestDecimal(0.1 + 0.2), "0.3");
    // Red sits in the lowest byte, then green, then blue: 0x00FF8000 is red 0, green 0x80, blue
    // 0xFF. With the top bit set, as in the next value, the number names a system colour and has
    // no such parts.
    EXPECT_EQ(OleColorToRgb(0x00FF8000), (Rgb{0x00, 0x80, 0xFF}));
    EXPECT_FALSE(OleColorToRgb(0x80000005).has_value());
    EXPECT_EQ(RgbToOleColor({1, 2, 3}), 0x00030201u);
    EXPECT_DOUBLE_EQ(PixelsToTwips(96, 96), 1440);
}

TEST(VbText, TheUsersLocaleGivesTheSeparators) {
    try {
        // The constructor throws when the locale is not installed, so the test skips before it
        // touches the environment.
        std::locale probe("de_DE.UTF-8");
    } catch (const std::exception&) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    }
    const char* before = std::getenv("LC_ALL");
    // Copied, because the setenv below may invalidate the pointer from getenv.
    const std::string kept = before ? before : "";
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    const NumberLocale de = UserNumberLocale();
    EXPECT_EQ(de.decimal, ',');
    EXPECT_EQ(StrictLong("12,5"), 12);
    EXPECT_EQ(StrictLong("13,5"), 14);
    EXPECT_EQ(StrictNumber("1.234,5"), 1234.5);
    EXPECT_FALSE(StrictNumber("12abc").has_value());
    EXPECT_EQ(Val("12,5"), 12) << "the leading-number value never follows the locale";
    // The checks above are EXPECTs, which do not leave the test, so a failed one still reaches
    // this restore.
    if (before)
        setenv("LC_ALL", kept.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(UserNumberLocale().decimal, '.');
}
