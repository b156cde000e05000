// Number texts must match snprintf in the "C" locale exactly, and stay '.'-decimal even when the
// process runs under a comma-decimal locale; the lenient readers must take what atoi/atof take.
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "platform/core/ShortDecimal.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

std::string CSnprintf(const char* fmt, double v) {
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

const double kValues[] = {0.0,     -0.0,      1.0,         -1.0,       10.5,        0.1,
                          1.2345,  123.456,   1e-15,       1.0 + 1e-15, 10.5 + 1e-15, -3.25 + 1e-15,
                          1e300,   -1e300,    1e-300,      DBL_MAX,     DBL_MIN,     4.9e-324,
                          123456789012345.0, 0.000012345, 99999.99995, 1e10, 1e11, 2147483647.0,
                          -2147483648.0, 1.0 / 3.0, 2.0 / 3.0, 5e-5, 0.5, 1e15 + 0.3};

class CommaLocale {
public:
    CommaLocale() {
        const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8", "C.UTF-8"};
        for (const char* n : names)
            if (std::setlocale(LC_ALL, n)) {
                name = n;
                break;
            }
    }
    ~CommaLocale() { std::setlocale(LC_ALL, "C"); }
    const char* name = "C";
};

} // namespace

TEST(Numbers, DoubleTextsMatchCPrintf) {
    for (double v : kValues) {
        for (int p : {10, 12, 15, 6, 1}) {
            std::string fmt = "%." + std::to_string(p) + "lg";
            EXPECT_EQ(tvl::DoubleToG(v, p), CSnprintf(fmt.c_str(), v)) << fmt << " of " << v;
            EXPECT_EQ(Format(fmt.c_str(), v), CSnprintf(fmt.c_str(), v));
        }
        for (int p : {0, 2, 4, 6}) {
            if (std::fabs(v) > 1e20)
                continue;
            std::string fmt = "%." + std::to_string(p) + "lf";
            EXPECT_EQ(tvl::DoubleToF(v, p), CSnprintf(fmt.c_str(), v)) << fmt << " of " << v;
        }
    }
    EXPECT_EQ(tvl::DoubleToG(INFINITY, 10), "inf");
    EXPECT_EQ(tvl::DoubleToG(-INFINITY, 10), "-inf");
}

// The "%.Ng" texts take a fast path for plain-form values: over a large seeded table it must give the
// very bytes snprintf gives, for the precisions the messages use and a few others.
TEST(Numbers, FastGTextsMatchCPrintfOverASeededTable) {
    std::mt19937_64 rng(1227);
    std::vector<double> values = {0.0, -0.0, 1e-4, 9.99995e-5, 0.0001, 1e10, 9999999999.5, 9999999999.4999,
                                  0.5, 1.5, 2.5, 0.125, 0.15, 0.25, 1.0000000005, 123456.78905, -0.00012345,
                                  4.9406564584124654e-324, 2.2250738585072014e-308, 1e15, 1e16, 1e-5, 1e-15};
    for (int e = -20; e <= 20; ++e) {
        const double p = std::pow(10.0, e);
        values.insert(values.end(), {p, -p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)});
    }
    // Short decimals (the prices and quantities a message carries) take their own path: sums a + b/10^k
    // as a program makes them, decimals parsed from text, and values 1 to 1000 units in the last place
    // away from one, where the path must give way.
    for (int n = 0; n < 60000; ++n) {
        const int k = static_cast<int>(rng() % 8);
        const double scale = std::pow(10.0, k);
        const double sum = static_cast<double>(rng() % 100000) + static_cast<double>(rng() % 100000000) / scale;
        char text[48];
        std::snprintf(text, sizeof text, "%.*f", k, static_cast<double>(rng() % 10000000000000ULL) / scale);
        const double parsed = std::strtod(text, nullptr);
        double off = sum;
        for (int u = 1 + static_cast<int>(rng() % 1000); u > 0; --u)
            off = std::nextafter(off, n % 2 ? INFINITY : 0.0);
        values.insert(values.end(), {sum, -sum, sum + 1e-15, parsed, parsed + 1e-15, off, off + 1e-15,
                                     101.25 + static_cast<double>(n % 1000) / 100.0});
    }
    for (int n = 0; n < 300000; ++n) {
        switch (n % 4) {
        case 0: {  // any bit pattern
            std::uint64_t bits = rng();
            double v = 0.0;
            std::memcpy(&v, &bits, sizeof v);
            if (std::isfinite(v))
                values.push_back(v);
            break;
        }
        case 1:  // prices: up to 6 decimals
            values.push_back(static_cast<double>(static_cast<long long>(rng() % 100000000000ULL)) / 1e6);
            break;
        case 2: {  // halfway cases of 10 and 12 digits, and their neighbours
            const double base = static_cast<double>(rng() % 10000000000ULL) + 0.5;
            const double scale = std::pow(10.0, static_cast<int>(rng() % 16) - 8);
            const double v = base * scale;
            values.insert(values.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, INFINITY)});
            break;
        }
        default:  // the message encoders' offset
            values.push_back(static_cast<double>(static_cast<long long>(rng() % 10000000ULL)) / 100.0 + 1e-15);
            break;
        }
    }
    // Decimals of 13 to 15 digits (the short form's widest) and their neighbours a few units away.
    for (int n = 0; n < 60000; ++n) {
        const auto m = static_cast<double>(rng() % (n % 2 ? 1000000000000000ULL : 10000000000000ULL) + 1);
        const double v = m / std::pow(10.0, static_cast<int>(rng() % 8));
        double up = v, down = v;
        for (int u = 1 + static_cast<int>(rng() % 4); u > 0; --u) {
            up = std::nextafter(up, INFINITY);
            down = std::nextafter(down, 0.0);
        }
        values.insert(values.end(), {v, -v, up, down, v + 1e-15});
    }
    values.insert(values.end(), {INFINITY, -INFINITY, NAN, -NAN, DBL_MAX, -DBL_MIN});
    for (int p : {10, 12, 13, 14, 15, 6, 1, 0, 17}) {
        const std::string fmt = "%." + std::to_string(p) + "lg";
        for (double v : values) {
            const std::string want = CSnprintf(fmt.c_str(), v);
            std::string got;
            tvl::AppendDoubleG(got, v, p);
            ASSERT_EQ(got, want) << fmt << " of " << std::hexfloat << v;
            // The writer into a field buffer: the same bytes, within its 32 characters.
            char buf[48];
            std::memset(buf, '#', sizeof buf);
            char* end = tvl::WriteDoubleG(buf, v, p);
            ASSERT_NE(end, nullptr) << fmt;
            ASSERT_EQ(std::string(buf, static_cast<std::size_t>(end - buf)), want) << fmt << " of " << std::hexfloat << v;
            ASSERT_EQ(buf[32], '#') << fmt << " of " << std::hexfloat << v;
            // As the encoders' entry writer takes it at precisions 1 to 15: the inline short step,
            // and the rest of the writer only when that step refused the value.
            if (p >= 1 && p <= 15) {
                std::memset(buf, '#', sizeof buf);
                char* split = tvl::shortg::WriteShortG6(buf, v, p);
                if (split == nullptr)
                    split = tvl::WriteDoubleGPastScale6(buf, v, p);
                ASSERT_NE(split, nullptr) << fmt;
                ASSERT_EQ(std::string(buf, static_cast<std::size_t>(split - buf)), want)
                    << fmt << " of " << std::hexfloat << v << " in two steps";
                ASSERT_EQ(buf[32], '#') << fmt << " of " << std::hexfloat << v << " in two steps";
            }
        }
    }
    char buf[48];
    EXPECT_EQ(tvl::WriteDoubleG(buf, 1.5, 18), nullptr);  // longer forms stay with AppendDoubleG
}

TEST(Numbers, FormatHandlesLongTextsAndIntegers) {
    std::string big(5000, 'x');
    EXPECT_EQ(Format("[%s]", big.c_str()), "[" + big + "]");
    EXPECT_EQ(Format("%d=%06d~%d=%04d~", 1, 42, 2, 7), "1=000042~2=0007~");
    std::string s = "a";
    AppendFormat(s, "%d-%s", -5, "b");
    EXPECT_EQ(s, "a-5-b");
    std::string n;
    tvl::AppendInt(n, LLONG_MIN);
    n += ' ';
    tvl::AppendUInt(n, 4294967295u);
    EXPECT_EQ(n, "-9223372036854775808 4294967295");
}

TEST(Numbers, CommaLocaleStillWritesPoint) {
    CommaLocale guard;
    SCOPED_TRACE(guard.name);
    EXPECT_EQ(Format("%.10lg", 10.5), "10.5");
    EXPECT_EQ(Format("%.4lf", 1234.5), "1234.5000");
    EXPECT_EQ(tvl::DoubleToG(0.25 + 1e-15, 10), "0.25");
    EXPECT_DOUBLE_EQ(tvl::Atof("10.5"), 10.5);
}

TEST(Numbers, LenientIntegerReading) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {{"", 0},          {"abc", 0},       {"  42", 42},      {"\t-17x", -17},   {"+8", 8},
                 {"12.9", 12},     {"- 5", 0},       {"007", 7},        {"2147483647", INT_MAX},
                 {"2147483648", INT_MAX},             {"-2147483648", INT_MIN},             {"-99999999999", INT_MIN},
                 {"1e5", 1},       {"\n\r 3", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(tvl::Atoi(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(tvl::Atoi(std::string_view("12\0 34", 6)), 12);
    EXPECT_EQ(tvl::Atoi64("9223372036854775807"), LLONG_MAX);
    EXPECT_EQ(tvl::Atoi64("99999999999999999999"), LLONG_MAX);
    EXPECT_EQ(tvl::AtoU32("4294967295"), 4294967295u);
    EXPECT_EQ(tvl::AtoU32("2147483648"), 2147483648u);
    EXPECT_EQ(tvl::AtoU32("-1"), 4294967295u);
}

TEST(Numbers, LenientDoubleReading) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"", 0.0},       {"x", 0.0},         {"  1.5", 1.5},     {"-2.25abc", -2.25}, {"+3", 3.0},
                 {".5", 0.5},     {"5.", 5.0},        {"1e3", 1000.0},    {"1e", 1.0},         {"1e+", 1.0},
                 {"2E-2", 0.02},  {"-.", 0.0},        {"1,5", 1.0},       {"12 3/8", 12.0},    {"0x10", 0.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(tvl::Atof(c.text), c.value) << '"' << c.text << '"';
    EXPECT_TRUE(std::isinf(tvl::Atof("1e999")));
    EXPECT_EQ(tvl::Atof("1e-999"), 0.0);
}

// The readers take short plain numbers on a fast path: it must give the very bits the general
// conversion gives, over a large seeded table of decimals (signs, leading zeros, every split of up to
// 16 digits between whole and fraction, negative zero) and of integers up to 19 digits.
TEST(Numbers, FastReadersGiveTheGeneralConversionsBits) {
    std::mt19937_64 rng(20261227);
    auto general = [](const std::string& text) {
        const char* first = text.data();
        if (*first == '+')
            ++first;
        double v = 0.0;
        std::from_chars(first, text.data() + text.size(), v, std::chars_format::general);
        return v;
    };
    for (int n = 0; n < 200000; ++n) {
        const int digits = 1 + static_cast<int>(rng() % 16);
        const int point = static_cast<int>(rng() % static_cast<unsigned>(digits + 1));
        std::string text = (rng() % 4 == 0) ? "-" : ((rng() % 8 == 0) ? "+" : "");
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + rng() % 10);
        }
        const double got = tvl::Atof(text);
        const double want = general(text);
        ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0) << text;
    }
    for (const char* text : {"-0", "-0.0", "0.000000000000001", "999999999999999", "0.1", "-.5", "9007199254740993"}) {
        const double got = tvl::Atof(text);
        const double want = general(text);
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << text;
    }
    for (int n = 0; n < 200000; ++n) {
        const int digits = 1 + static_cast<int>(rng() % 19);
        std::string text = (rng() % 3 == 0) ? "-" : "";
        for (int d = 0; d < digits; ++d)
            text += static_cast<char>('0' + rng() % 10);
        errno = 0;
        const long long want = std::strtoll(text.c_str(), nullptr, 10);
        ASSERT_EQ(tvl::Atoi64(text), want) << text;
        ASSERT_EQ(tvl::Atoi(text), want > INT_MAX ? INT_MAX : (want < INT_MIN ? INT_MIN : static_cast<int>(want))) << text;
    }
}
