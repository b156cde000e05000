// Number texts under the precision settings, volumes, rounding, and the small conversions of
// settings values (dates, colours, addresses, numbers with commas).
#include <gtest/gtest.h>

#include <ctime>

#include "platform/core/Clock.h"
#include "tests/FrontEnd/Zari/core/support/TextTestHost.h"
#include "utility/convert/CTime.h"

using texttest::TextHost;

// Checks how numbers, volumes and settings values turn into text and back. The formatting tests
// change the settings of a text host and compare its output, while the rounding and conversion
// tests call static functions that need no host. The date test first installs a fake clock,
// because fields out of range are replaced with help from the current year.
TEST(NumberFormat, FormatNumberUnderPrecisionSettings) {
    // With MinPrecision the decimals are a lower limit: 1.123456 keeps all six digits when two are
    // asked for, and a seventh is rounded away. Without it the count is exact. Parentheses take
    // the place of the minus sign.
    const struct {
        double value;
        int decimals;
        bool minPrecision, parentheses;
        const char* text;
    } cases[] = {
        {1.5, 2, false, false, "1.50"},        {1.5, 2, true, false, "1.50"},
        {1.123456, 2, true, false, "1.123456"}, {1.1234567, 2, true, false, "1.123457"},
        {5, 0, true, false, "5"},              {5.25, 0, true, false, "5.25"},
        {-2.5, 2, false, true, "(2.50)"},      {-2.5, 0, true, true, "(2.5)"},
        {-2.5, 2, false, false, "-2.50"},      {0.1, 4, true, false, "0.1000"}};
    for (const auto& c : cases) {
        TextHost t;
        t.settings.MinPrecision = c.minPrecision;
        t.settings.Parentheses = c.parentheses;
        EXPECT_EQ(t.FormatNumber(c.value, c.decimals), c.text) << c.value << " d=" << c.decimals;
    }
    TextHost t;
    t.settings.Precision = 3;
    EXPECT_EQ(t.FormatNumberDefault(2), "2.000");
    t.settings.Parentheses = true;
    EXPECT_EQ(t.FormatFixed(-1.234, 1), "(1.2)");
    EXPECT_EQ(t.FormatFixed(1.25, 3), "1.250");
}

TEST(NumberFormat, FormatVolumeDividesAboveTheThreshold) {
    TextHost t;
    t.strings[3046] = "K";
    EXPECT_EQ(t.FormatVolume(999999), "999,999");
    // The division drops the remainder: 1234567 / 1000 gives 1,234, where rounding would give
    // 1,235. 999999 is still below the threshold and is shown in full.
    EXPECT_EQ(t.FormatVolume(1234567), "1,234K");
    EXPECT_EQ(t.FormatVolume(4294967295u), "4,294,967K"); // unsigned all the way
    t.settings.VolThousands = false;
    EXPECT_EQ(t.FormatVolume(1234567), "1,234,567");
    EXPECT_EQ(t.FormatVolume(123), "123");
    t.settings.ThousandSep = "";
    EXPECT_EQ(t.FormatVolume(1234567), "1234567");
    t.settings.ThousandSep = ".";
    EXPECT_EQ(t.FormatVolume(1000), "1.000");
}

// Halves go towards plus infinity, so 1.5 gives 2 but -1.5 gives -1. The large cases do not fit a
// 32-bit integer, either as they are (3e9) or once scaled: 25000000.5 * 100 is 2500000050.
TEST(NumberFormat, RoundToDecimalsRoundsHalfUpWithoutOverflow) {
    const struct {
        double value;
        int n;
        double expected;
    } cases[] = {{1.5, 0, 2},          {-1.5, 0, -1},       {0.125, 2, 0.13},
                 {-1.234, 2, -1.23},   {-1.236, 2, -1.24},  {1.23456, 3, 1.235},
                 {3e9, 0, 3e9},        {-3e9 - 0.4, 0, -3e9}, {25000000.5, 2, 25000000.5}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CGlobalTexts::RoundToDecimals(c.value, c.n), c.expected) << c.value << " n=" << c.n;
}

TEST(NumberFormat, SmallConversions) {
    EXPECT_EQ(CGlobalTexts::FormatIpAddress(0xC0A80001u), "192.168.0.1");
    EXPECT_EQ(CGlobalTexts::FormatIpAddress(0xFFFFFFFFu), "255.255.255.255");
    EXPECT_EQ(CGlobalTexts::ParseIntWithCommas("1,000,000"), 1000000);
    // A leading blank is skipped, the comma is dropped, and reading stops at the first other
    // character.
    EXPECT_EQ(CGlobalTexts::ParseIntWithCommas(" -1,234x"), -1234);
    EXPECT_EQ(CGlobalTexts::ParseIntWithCommas("abc"), 0);
    // Red sits in the lowest byte: 0xFF is 255, 0x80 is 128 and the top byte, blue, is 0.
    EXPECT_EQ(CGlobalTexts::ColorToString(0x0080FF), "255 128 0");
    EXPECT_EQ(CGlobalTexts::GetFirstChar(""), 0);
    EXPECT_EQ(CGlobalTexts::GetFirstChar("Qx"), 'Q');
}

TEST(NumberFormat, ResolveHostAddressTakesDottedAddressesAsTheyAre) {
    EXPECT_EQ(CGlobalTexts::ResolveHostAddress("10.1.2.3"), 0x0A010203u);
    EXPECT_EQ(CGlobalTexts::ResolveHostAddress("localhost"), 0x7F000001u);
    // Four zeros are looked up as a name; a name that starts with digits is not an address.
    EXPECT_EQ(CGlobalTexts::ResolveHostAddress("0.0.0.0"), 0u);
    // The "invalid" top-level domain is reserved and has no hosts, so this is a failed look-up,
    // which gives 0.
    EXPECT_EQ(CGlobalTexts::ResolveHostAddress("no-such-host.invalid"), 0u);
    EXPECT_EQ(CGlobalTexts::ResolveHostAddress(""), 0u);
}

TEST(NumberFormat, ParseDateYmdReplacesFieldsOutOfRange) {
    tvl::FakeClock clock;
    // Pins the current year to 2026, which the replaced years below depend on.
    clock.SetWall(static_cast<std::time_t>(FromLocalFields(2026, 12, 27, 12, 0, 0)));
    tvl::ScopedClock scoped(clock);
    // A day that fits the range but not the month rolls over: February 2026 has 28 days, so the
    // 30th becomes 2 March. In the leap year 2028 it becomes 1 March.
    EXPECT_EQ(CGlobalTexts::ParseDateYmd("20260230"), FromLocalFields(2026, 3, 2, 0, 0, 0));
    EXPECT_EQ(CGlobalTexts::ParseDateYmd("20280230"), FromLocalFields(2028, 3, 1, 0, 0, 0));
    // 1969 and 2038 are both outside the accepted years and give way to the current one, while
    // month and day are kept.
    EXPECT_EQ(CGlobalTexts::ParseDateYmd("19690704"), FromLocalFields(2026, 7, 4, 0, 0, 0));
    EXPECT_EQ(CGlobalTexts::ParseDateYmd("20380704"), FromLocalFields(2026, 7, 4, 0, 0, 0));
    // Month 13 becomes 1 and day 0 becomes 1, each without touching the other fields.
    EXPECT_EQ(CGlobalTexts::ParseDateYmd("20261305"), FromLocalFields(2026, 1, 5, 0, 0, 0));
    EXPECT_EQ(CGlobalTexts::ParseDateYmd("20260100"), FromLocalFields(2026, 1, 1, 0, 0, 0));
    // Seven characters are rejected with 0, whereas eight letters pass the length test and have
    // all three fields replaced.
    EXPECT_EQ(CGlobalTexts::ParseDateYmd("2026010"), 0);
    EXPECT_EQ(CGlobalTexts::ParseDateYmd("abcdefgh"), FromLocalFields(2026, 1, 1, 0, 0, 0));
}
