// Locale-independent number texts through std::to_chars/std::from_chars, which follow printf's
// "C"-locale rules exactly and never look at the process locale.
#include "platform/core/Numbers.h"

#include "platform/core/ShortDecimal.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace tvl {

namespace {

// The tables of the "%g" fast paths, shared with the short decimal's writer (ShortDecimal.h).
using shortg::kDigitPairs;
using shortg::kIntPow10;
using shortg::kPow10;
using shortg::kShortMaxScale;
using shortg::kShortTolerance;
using shortg::WriteShortG6;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

size_t SkipBlanks(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return i;
}

template <class Fmt>
void AppendChars(std::string& out, double v, Fmt fmt, int precision) {
    if (precision < 0)
        precision = 6;
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, fmt, precision);
    if (r.ec == std::errc()) {
        out.append(buf, r.ptr);
        return;
    }
    // Only "%f" of a huge value with a large precision can exceed the buffer.
    std::string big(4096, '\0');
    r = std::to_chars(big.data(), big.data() + big.size(), v, fmt, precision);
    if (r.ec == std::errc())
        out.append(big.data(), r.ptr);
}

// The short form at every scale; pastScale6: WriteShortG6 refused the value at this precision already.
char* WriteShortG(char* out, double v, int precision, bool pastScale6) {
    if (!pastScale6)
        if (char* end = WriteShortG6(out, v, precision))
            return end;
    const double* kTolerance = kShortTolerance;
    const double a = std::fabs(v);
    if (!(a < kPow10[precision]))
        return nullptr;
    const double tolerance = kTolerance[precision];
    for (int k = 0; k <= kShortMaxScale; ++k) {
        const double r = a * kPow10[k];
        if (!(r < kPow10[precision]))
            return nullptr;  // N digits before the point already: the same at every larger k
        const auto m = static_cast<std::uint64_t>(r + 0.5);
        const double diff = r - static_cast<double>(m);
        if (!(std::fabs(diff) <= static_cast<double>(m) * tolerance))
            continue;  // m == 0 never passes: r > 0 there
        // More digits than the precision, or an exponent below -4: the same at every larger k.
        if (m >= static_cast<std::uint64_t>(kIntPow10[precision]) ||
            (k > 4 && m < static_cast<std::uint64_t>(kIntPow10[k - 4])))
            return nullptr;
        std::uint64_t q = m;
        int scale = k;
        while (scale > 0 && q % 10 == 0) {
            q /= 10;
            --scale;
        }
        char digits[32];
        const int n = static_cast<int>(
            (q <= 0xFFFFFFFFu ? std::to_chars(digits, digits + 24, static_cast<std::uint32_t>(q))
                              : std::to_chars(digits, digits + 24, q))
                .ptr -
            digits);
        char* p = out;
        *p = '-';
        p += std::signbit(v) ? 1 : 0;
        if (n > scale) {
            // At most 16 characters before the point, at most 6 after it: within the caller's 32.
            std::memcpy(p, digits, 16);
            p += n - scale;
            if (scale > 0) {
                *p = '.';
                std::memcpy(p + 1, digits + (n - scale), 8);
                p += scale + 1;
            }
        } else {
            std::memcpy(p, "0.000000", 8);
            p += 2 + (scale - n);
            std::memcpy(p, digits, 8);
            p += n;
        }
        return p;
    }
    return nullptr;
}

// "%.<precision>g" of a finite, non-zero value whose text is in plain (not exponent) form, for
// precisions up to 12: the value times a power of ten is rounded to an integer of `precision`
// digits. The product carries one rounding error of at most half a unit in its last place; when
// its fraction lies within two such units of one half (ties included), the caller's exact path
// decides instead. Writes exactly printf's bytes at out (up to 32 of them) and returns their end, or null.
char* WritePlainG(char* out, double v, int precision) {
    if (precision < 1 || precision > 12)
        return nullptr;
    const double a = std::fabs(v);
    // Plain form needs -4 <= exponent < precision: |v| between 1e-4 (a little below, decided by the
    // digit count below) and 10^precision.
    if (!(a >= 9e-5 && a < kPow10[precision]))
        return nullptr;
    // A first guess of the decimal exponent, corrected by the digit count of the rounded integer.
    int e = 0;
    if (a >= 1.0) {
        while (e + 1 < precision && a >= kPow10[e + 1])
            ++e;
    } else {
        e = -1;
        for (double p = 0.1; a < p && e > -5; p *= 0.1)
            --e;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = precision - 1 - e;  // digits behind the point of the scaled value
        if (k < 0 || k > 17)
            return nullptr;
        const double r = a * kPow10[k];
        const double whole = std::floor(r);
        const double frac = r - whole;
        const double margin = r * 4.5e-16 + 1e-300;  // two units in the last place of r
        if (std::fabs(frac - 0.5) <= margin)
            return nullptr;
        long long m = static_cast<long long>(whole) + (frac > 0.5 ? 1 : 0);
        if (m >= kIntPow10[precision]) {
            // Rounded up to the next power of ten (9.9999999995 -> 10.00000000): one more digit.
            if (m == kIntPow10[precision] && attempt == 0 && r < static_cast<double>(kIntPow10[precision])) {
                m = kIntPow10[precision - 1];
                ++e;
            } else {
                ++e;
                continue;
            }
        } else if (m < kIntPow10[precision - 1]) {
            --e;
            continue;
        }
        if (e < -4 || e >= precision)
            return nullptr;
        // m holds exactly `precision` digits; the point stands after e + 1 of them. They are made as
        // twelve zero-padded digits in three independent groups of four (m's own start where the
        // padding ends) and copied out in fixed 16-byte blocks (the bytes past the text's end stay
        // within the caller's 32).
        if (m <= 0 || m >= kIntPow10[precision])
            return nullptr;
        char padded[40] = {};
        {
            const auto u = static_cast<std::uint64_t>(m);
            const auto a = static_cast<std::uint32_t>(u / 100000000u);
            const auto rest = static_cast<std::uint32_t>(u % 100000000u);
            const std::uint32_t groups[3] = {a, rest / 10000u, rest % 10000u};
            for (int g = 0; g < 3; ++g) {
                std::memcpy(padded + 4 * g, kDigitPairs + 2 * (groups[g] / 100u), 2);
                std::memcpy(padded + 4 * g + 2, kDigitPairs + 2 * (groups[g] % 100u), 2);
            }
        }
        const char* digits = padded + (12 - precision);
        if (digits[0] == '0')
            return nullptr;  // not exactly `precision` digits
        const int n = precision;
        char* p = out;
        if (std::signbit(v))
            *p++ = '-';
        if (e >= 0) {
            std::memcpy(p, digits, 16);
            p += e + 1;
            int last = n;
            while (last > e + 1 && digits[last - 1] == '0')
                --last;
            if (last > e + 1) {
                *p++ = '.';
                std::memcpy(p, digits + e + 1, 16);
                p += last - (e + 1);
            }
        } else {
            std::memcpy(p, "0.000", 5);
            p += 2 + (-e - 1);
            int last = n;
            while (last > 0 && digits[last - 1] == '0')
                --last;
            std::memcpy(p, digits, 16);
            p += last;
        }
        return p;
    }
    return nullptr;
}

} // namespace

void AppendDoubleG(std::string& out, double v, int precision) {
    // The writer takes every precision up to 17; the general form is left for the others.
    char buf[40];
    if (char* end = WriteDoubleG(buf, v, precision)) {
        out.append(buf, end);
        return;
    }
    AppendChars(out, v, std::chars_format::general, precision);
}

namespace {

char* WriteDoubleGFrom(char* out, double v, int precision, bool pastScale6) {
    if (precision == 0)
        precision = 1;
    if (precision < 0 || precision > 17)
        return nullptr;
    if (std::isnan(v)) {
        const char* t = std::signbit(v) ? "-nan" : "nan";
        while (*t != '\0')
            *out++ = *t++;
        return out;
    }
    if (v != 0.0 && std::isfinite(v)) {
        if (precision <= 15)
            if (char* end = WriteShortG(out, v, precision, pastScale6))
                return end;
        if (char* end = WritePlainG(out, v, precision))
            return end;
    }
    // "-d.dddddddddddddddde-308" and "-inf" fit in 32 characters at these precisions.
    auto r = std::to_chars(out, out + 32, v, std::chars_format::general, precision);
    return r.ec == std::errc() ? r.ptr : nullptr;
}

} // namespace

char* WriteDoubleG(char* out, double v, int precision) { return WriteDoubleGFrom(out, v, precision, false); }

char* WriteDoubleGPastScale6(char* out, double v, int precision) {
    return WriteDoubleGFrom(out, v, precision, true);
}

std::string DoubleToG(double v, int precision) {
    std::string s;
    AppendDoubleG(s, v, precision);
    return s;
}

void AppendDoubleF(std::string& out, double v, int precision) {
    if (std::isnan(v)) {
        out += std::signbit(v) ? "-nan" : "nan";
        return;
    }
    AppendChars(out, v, std::chars_format::fixed, precision);
}

std::string DoubleToF(double v, int precision) {
    std::string s;
    AppendDoubleF(s, v, precision);
    return s;
}

void AppendInt(std::string& out, long long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

void AppendUInt(std::string& out, unsigned long long v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

long long Atoi64(std::string_view s) {
    // The usual field: up to 18 digits, perhaps signed, nothing else. No overflow is possible there.
    if (!s.empty() && s.size() <= 19) {
        const bool negative = s[0] == '-';
        std::size_t i = (negative || s[0] == '+') ? 1 : 0;
        if (i < s.size() && s.size() - i <= 18) {
            long long v = 0;
            for (; i < s.size(); ++i) {
                const unsigned d = static_cast<unsigned char>(s[i]) - static_cast<unsigned>('0');
                if (d > 9)
                    break;
                v = v * 10 + static_cast<long long>(d);
            }
            if (i == s.size())
                return negative ? -v : v;
        }
    }
    size_t i = SkipBlanks(s);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    unsigned long long magnitude = 0;
    bool overflow = false;
    const unsigned long long limit = negative ? 9223372036854775808ULL : 9223372036854775807ULL;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        unsigned digit = static_cast<unsigned>(s[i] - '0');
        if (magnitude > (limit - digit) / 10)
            overflow = true;
        else
            magnitude = magnitude * 10 + digit;
    }
    if (overflow)
        return negative ? LLONG_MIN : LLONG_MAX;
    if (negative)
        return magnitude == 9223372036854775808ULL ? LLONG_MIN : -static_cast<long long>(magnitude);
    return static_cast<long long>(magnitude);
}

int Atoi(std::string_view s) {
    long long v = Atoi64(s);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

std::uint32_t AtoU32(std::string_view s) {
    size_t i = SkipBlanks(s);
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    unsigned long long magnitude = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + static_cast<unsigned>(s[i] - '0');
        if (magnitude > 0xFFFFFFFFULL)
            return 0xFFFFFFFFu;
    }
    std::uint32_t v = static_cast<std::uint32_t>(magnitude);
    return negative ? static_cast<std::uint32_t>(0u - v) : v;
}

double Atof(std::string_view s) {
    size_t start = SkipBlanks(s);
    size_t i = start;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    bool exponent = false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        size_t expDigits = 0;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j, ++expDigits;
        if (expDigits) {
            i = j;
            exponent = true;
        }
    }
    const char* first = s.data() + start;
    if (*first == '+')
        ++first; // from_chars does not take a leading '+'
    // A plain decimal of at most 15 digits: the digits are an exact integer below 2^53 and the power
    // of ten is exact, so one division gives the correctly rounded value from_chars gives.
    if (digits <= 15 && !exponent) {
        const char* p = first;
        const char* end = s.data() + i;
        const bool negative = p < end && *p == '-';
        if (negative)
            ++p;
        long long m = 0;
        int fraction = 0;
        bool inFraction = false;
        for (; p < end; ++p) {
            if (*p == '.') {
                inFraction = true;
                continue;
            }
            m = m * 10 + (*p - '0');
            fraction += inFraction ? 1 : 0;
        }
        const double v = static_cast<double>(m) / kPow10[fraction];
        return negative ? -v : v;
    }
    double v = 0.0;
    auto r = std::from_chars(first, s.data() + i, v, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow gives HUGE_VAL like atof; underflow gives 0.
        bool neg = s[start] == '-';
        bool expNeg = false;
        for (size_t k = start; k < i; ++k)
            if ((s[k] == 'e' || s[k] == 'E') && k + 1 < i && s[k + 1] == '-')
                expNeg = true;
        return expNeg ? (neg ? -0.0 : 0.0) : (neg ? -HUGE_VAL : HUGE_VAL);
    }
    return v;
}

} // namespace tvl
