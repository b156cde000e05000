// The decoders' own number readers must give exactly what tvl::Atoi, Atoi64, AtoU32 and Atof give for every
// value text, plain decimals on their fast path and every other shape through the general reader.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "msg/base/FieldReader.h"

namespace {

using tvl::msg::ReadDouble;
using tvl::msg::ReadInt;
using tvl::msg::ReadInt64;
using tvl::msg::ReadU32;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void ExpectSame(const std::string& text) {
    EXPECT_EQ(ReadInt(text), tvl::Atoi(text)) << text;
    EXPECT_EQ(ReadInt64(text), tvl::Atoi64(text)) << text;
    EXPECT_EQ(ReadU32(text), tvl::AtoU32(text)) << text;
    EXPECT_TRUE(SameBits(ReadDouble(text), tvl::Atof(text))) << text;
}

TEST(ValueNumbers, EdgeShapesReadAsTheGeneralReaders) {
    const char* cases[] = {
        "", "-", "+", ".", "-.", "0", "-0", "-0.0", "0.", ".5", "-.5", "5.", "007", "-007.250",
        "123456789", "1234567890", "-2147483648", "2147483647", "2147483648", "-2147483649",
        "999999999", "4294967295", "4294967296", "-1", "999999999999999999", "9999999999999999999", "-9223372036854775808", "9223372036854775808",
        "99999999999999999999999", "123456789012345", "1234567890123456", "0.000000000000001",
        "1.23456789012345", "12345678901234.5", "1e5", "1E-3", "-2.5e+2", " 12", "\t-3.5", "+7", "12abc",
        "1.2.3", "1..2", "--1", "-+1", "0x10", "101.25", "0.1", "inf", "nan",
    };
    for (const char* c : cases)
        ExpectSame(c);
}

TEST(ValueNumbers, SeededDecimalsReadAsTheGeneralReaders) {
    std::mt19937_64 rng(51);
    for (int n = 0; n < 300000; ++n) {
        std::string text;
        const unsigned shape = static_cast<unsigned>(rng() % 16);
        if (shape == 0)
            text += '-';
        else if (shape == 1)
            text += '+';
        else if (shape == 2)
            text += ' ';
        else if (shape < 8)
            text += '-';
        const int digits = 1 + static_cast<int>(rng() % 20);
        const int point = static_cast<int>(rng() % static_cast<unsigned>(digits + 3));  // past the end: none
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            // Runs of zeros and nines, where rounding and carries sit.
            const unsigned r = static_cast<unsigned>(rng() % 12);
            text += static_cast<char>(r < 10 ? '0' + r : (r == 10 ? '0' : '9'));
        }
        if (point == digits)
            text += '.';
        if (rng() % 32 == 0)
            text += (rng() % 2 == 0) ? "e7" : "x";
        ExpectSame(text);
    }
}

} // namespace
