// Number and price texts: typed fractions, grouping with the user's separators, currency, volume,
// lot sizes and relative price texts.
#include "gui/format/NumberFormat.h"
#include "gui/format/Separators.h"

#include <gtest/gtest.h>

namespace {
// Puts the shared user separators back to comma grouping and a decimal point before each test, so
// a test may switch them halfway without disturbing the next one. The tests then compare exact
// texts and values for literal input, in both directions: numbers to text, and typed text to
// numbers or to a verdict on whether it is a price.
class NumberFormat : public ::testing::Test {
protected:
    // The first string is the grouping mark and the second the decimal mark.
    void SetUp() override { tvlgui::SetUserSeparators({",", ".", tvlgui::DateOrder::MonthDayYear}); }
};
} // namespace

TEST_F(NumberFormat, StringToDouble)
{
    // Two failure values: a broken fraction gives -1, a zero denominator included, while text with
    // no number gives 0. "12 3/8" is 12 + 0.375.
    const struct {
        const char* Text;
        double Want;
    } cases[] = {
        {"12 3/8", 12.375}, {" 3/8 ", 0.375}, {"/8", -1}, {"3/", -1}, {"12 5", -1}, {"ABC", 0},
        {"", 0},            {"1.25", 1.25},  {"-2.5", -2.5}, {"42", 42}, {"3/0", -1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(StringToDouble(c.Text), c.Want) << c.Text;

    tvlgui::SetUserSeparators({".", ",", tvlgui::DateOrder::DayMonthYear});
    // Typed text is read with the user's decimal mark, here the comma.
    EXPECT_DOUBLE_EQ(StringToDouble("1,25"), 1.25);
}

TEST_F(NumberFormat, DoubleToStringGrouping)
{
    EXPECT_EQ(DoubleToString(1234567.5, true), "1,234,567.5");
    // The sign must not count as a digit: six digits make one group break, with no separator
    // straight after the minus.
    EXPECT_EQ(DoubleToString(-123456, true), "-123,456");
    EXPECT_EQ(DoubleToString(0.1, true), "0.1");
    EXPECT_EQ(DoubleToString(1234567.5, false), "1234567.5");
    EXPECT_EQ(DoubleToString(0.0, false), "0");
    tvlgui::SetUserSeparators({".", ",", tvlgui::DateOrder::DayMonthYear});
    EXPECT_EQ(DoubleToString(1234.5, true), "1.234,5");
    EXPECT_EQ(DoubleToString(1234.5, false), "1234.5"); // stored form keeps "."
}

TEST_F(NumberFormat, QuoteIntegerQtyVolumeCurrency)
{
    EXPECT_EQ(QuoteToString(1.5, false, 2, 0, false, true), "1.50");
    // The 2 is a minimum of decimals: 1.5 is padded to "1.50", while 1.123 keeps its third.
    EXPECT_EQ(QuoteToString(1.123, false, 2, 0, false, true), "1.123");
    EXPECT_EQ(QuoteToString(-2.25, false, 2, 0, true, false), "(2.25)");
    EXPECT_EQ(QuoteToString(-2.25, false, 2, 0, false, false), "-2.25");
    // With no decimals asked for, the point still stays.
    EXPECT_EQ(QuoteToString(3, false, 0, 0, false, true), "3.");
    EXPECT_EQ(FormatInteger(-12), "(12)");
    EXPECT_EQ(FormatQty(-1234, true, true), "(1,234)");
    EXPECT_EQ(FormatQty(-1234, true, false), "-1,234");
    EXPECT_EQ(FormatQty(3000000000LL, true, false), "3,000,000,000") << "an imbalance total past the int range";
    // Above the limit of 1,000,000 the volume is shown in thousands, 2,500,000 / 1,000 = 2,500
    // with a "k"; one below the limit it is written in full.
    EXPECT_EQ(FormatVolume(2500000, true, 1000000), "2,500k");
    EXPECT_EQ(FormatVolume(999999, true, 1000000), "999,999");
    EXPECT_EQ(FormatCurrency(-1234.5, true, true), "($1,234.50)");
    EXPECT_EQ(FormatCurrency(1234.5, false, false), "1,234");
    // The amount rounds to zero, so the parentheses of a negative must go as well.
    EXPECT_EQ(FormatCurrency(-1e-12, true, true), "$0.00");
}

TEST_F(NumberFormat, LotSizes)
{
    // 250 is two and a half lots of 100: left unrounded it stays in shares with a star, rounded
    // down it is 2 lots, or 200 when lots are not asked for.
    EXPECT_EQ(ConvertSize(250, true, false), "250*");
    EXPECT_EQ(ConvertSize(300, true, false), "3");
    EXPECT_EQ(ConvertSize(250, true, true), "2");
    EXPECT_EQ(ConvertSize(250, false, true), "200");
    // The "s" marks whole lots; an odd size stays in shares without a mark.
    EXPECT_EQ(ConvertSizeWithS(300), "3s");
    EXPECT_EQ(ConvertSizeWithS(250), "250");
}

TEST_F(NumberFormat, RelativePriceTexts)
{
    // The offset loses its leading zero, and its sign stands between blanks as an operator.
    EXPECT_EQ(PriceAndIncToStr("(Bid)", 0.05), "(Bid) + .05");
    EXPECT_EQ(PriceAndIncToStr("(Bid)", -1.25), "(Bid) - 1.25");
    EXPECT_EQ(PriceAndIncToStr("(Bid)", 0.0), "(Bid)");
    std::string base;
    double off = 9;
    ParsePriceStr("(Bid) + .05", base, off);
    EXPECT_EQ(base, "(Bid)");
    EXPECT_DOUBLE_EQ(off, 0.05);
    ParsePriceStr("(Bid) - 1.25", base, off);
    EXPECT_DOUBLE_EQ(off, -1.25);
    // Without an offset the whole text is the base, and the -1.25 of the call before must be
    // overwritten with 0.
    ParsePriceStr("12.5", base, off);
    EXPECT_EQ(base, "12.5");
    EXPECT_DOUBLE_EQ(off, 0);
}

TEST_F(NumberFormat, ValidPricesAndNonPrintables)
{
    EXPECT_TRUE(IsValidPrice(" MKT ", false));
    EXPECT_FALSE(IsValidPrice("mkt", false));
    EXPECT_TRUE(IsValidPrice("(Last) + .1", false));
    EXPECT_TRUE(IsValidPrice("1 1/2", false));
    EXPECT_FALSE(IsValidPrice("", false));
    // The flag lets the empty text through but, as the next check shows, not a negative price.
    EXPECT_TRUE(IsValidPrice("", true));
    EXPECT_FALSE(IsValidPrice("-1", true));
    // Only a whole number is a price: trailing or embedded letters, grouping and exponents are not.
    for (const char* bad : {"1a2.5x", "182.5x", "12..5", "1,000", "1e2", ".", "1 1/", "STP 190", "12 3/8x"})
        EXPECT_FALSE(IsValidPrice(bad, true)) << bad;
    // Digits may be missing on one side of the point, though a lone "." is refused above.
    for (const char* good : {"182.81", " 190 ", ".5", "7.", "3/8", "12 3/8", "0.0001"})
        EXPECT_TRUE(IsValidPrice(good, false)) << good;
    // The CR LF pair becomes one blank and the tab another, while a lone line feed is kept.
    std::string s = "a\r\nb\tc\nd";
    ReplaceNonPrintables(s);
    EXPECT_EQ(s, "a b c\nd");
}
