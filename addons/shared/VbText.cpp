// The add-ons' number texts: leading-number and strict readings, half-even rounding, Format
// patterns and shortest decimals, all independent of the process locale.
#include "addons/shared/VbText.h"

#include "platform/core/Numbers.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>

namespace tvl::addons {

namespace {
// Turns text into numbers and numbers into text without touching the process locale. Readings scan
// the characters themselves, rewrite the user's separators into a plain form and hand that to
// tvl::Atof; the integer variants then round half-even and check the range, passing an empty
// optional up on failure. FormatNumber works on a string of decimal digits instead of on the
// double, so its rounding follows the digits a user would see.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

NumberLocale UserNumberLocale() {
    NumberLocale out;
    try {
        // The empty name selects the environment's locale; the constructor throws when that is
        // unknown, and out then keeps its "." and "," defaults.
        const std::locale user("");
        const auto& punct = std::use_facet<std::numpunct<char>>(user);
        out.decimal = punct.decimal_point();
        const char sep = punct.thousands_sep();
        // A locale without grouping still answers some separator; one equal to the decimal point
        // would make every number ambiguous.
        out.thousands = (sep != out.decimal && sep != '\0') ? sep : (out.decimal == ',' ? '.' : ',');
    } catch (const std::exception&) {
        // An unknown locale in the environment: the program's own separators.
    }
    return out;
}

double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return tvl::Atof(text.substr(i));
}

// Builds a copy with '.' as the point and no thousands separators. With ',' as decimal and '.' as
// thousands, "1.234,5" becomes "1234.5".
std::optional<double> StrictNumber(std::string_view text, const NumberLocale& locale) {
    std::size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    if (b == e)
        return std::nullopt;
    std::string plain;
    std::size_t i = b;
    if (text[i] == '+' || text[i] == '-')
        plain += text[i++];
    bool digits = false, point = false;
    for (; i < e; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            plain += c;
            digits = true;
        } else if (c == locale.decimal && !point) {
            plain += '.';
            point = true;
        } else if (c == locale.thousands && !point && digits) {
            // Separators count only after a first digit and before the decimal point, and group
            // length is not checked: "1,23" reads as 123 with the default separators.
            continue;
        } else {
            break;
        }
    }
    // Refuses a lone sign or decimal point.
    if (!digits)
        return std::nullopt;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < e && (text[j] == '+' || text[j] == '-'))
            exp += text[j++];
        const std::size_t first = j;
        while (j < e && IsDigit(text[j]))
            exp += text[j++];
        // An exponent needs at least one digit, so "1e" and "1e+" are refused.
        if (j == first)
            return std::nullopt;
        plain += exp;
        i = j;
    }
    // Whatever stopped the scan early, such as a letter or a second decimal point, makes the whole
    // text invalid.
    if (i != e)
        return std::nullopt;
    const double v = tvl::Atof(plain);
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

double RoundHalfEven(double v) { return std::nearbyint(v); } // the default rounding mode is to nearest-even

std::optional<std::int32_t> ToLong(double v) {
    if (!std::isfinite(v))
        return std::nullopt;
    // Rounding comes before the range check: 2147483647.4 is accepted as 2147483647, while
    // 2147483647.5 goes to the even 2147483648 and is refused. The check must precede the cast,
    // which is undefined outside the range.
    const double r = RoundHalfEven(v);
    if (r < double(std::numeric_limits<std::int32_t>::min()) || r > double(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::optional<std::int16_t> ToInt(double v) {
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = RoundHalfEven(v);
    // By the same order, -32768.5 rounds to -32768 and passes, while 32767.5 rounds to 32768 and
    // fails.
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> StrictLong(std::string_view text, const NumberLocale& locale) {
    const auto v = StrictNumber(text, locale);
    return v ? ToLong(*v) : std::nullopt;
}

std::optional<std::int16_t> StrictInt(std::string_view text, const NumberLocale& locale) {
    const auto v = StrictNumber(text, locale);
    return v ? ToInt(*v) : std::nullopt;
}

// Takes the pattern's digit counts, splits the value into integer and fraction digits, rounds,
// then trims or pads both sides. 2.675 with "0.00" gives "2.68", although the stored double lies
// slightly below 2.675, because rounding starts from 15 digits.
std::string FormatNumber(double v, std::string_view pattern, const NumberLocale& locale) {
    const std::size_t dot = pattern.find('.');
    const std::string_view whole = pattern.substr(0, dot);
    const std::string_view frac = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    int minWhole = 0;
    for (char c : whole)
        if (c == '0')
            ++minWhole;
    int minFrac = 0, maxFrac = 0;
    for (char c : frac) {
        // A '0' also forces the places before it, so "#0" after the point means at least two
        // digits.
        if (c == '0')
            minFrac = ++maxFrac;
        else if (c == '#')
            ++maxFrac;
    }
    if (!std::isfinite(v))
        return "0";
    const bool negative = v < 0;
    // The value's 15 significant digits, then decimal rounding half away from zero at maxFrac.
    char buf[64];
    // One digit before the point and 14 after it make 15. Only digits are kept below, so the point
    // character the C locale prints does not matter.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    std::string mant;
    int exp10 = 0;
    {
        std::string_view s(buf);
        const std::size_t epos = s.find('e');
        for (char c : s.substr(0, epos))
            if (IsDigit(c))
                mant += c;
        exp10 = tvl::Atoi(s.substr(epos + 1));
    }
    // digits[k] has place value 10^(exp10 - k); build the integer and fraction digit strings.
    std::string intDigits, fracDigits;
    // 1234.5 has exponent 3, so lead is 4 and the parts are "1234" and "5000...". For 0.05 lead is
    // -1, which puts one zero in front of the digits.
    const int lead = exp10 + 1; // count of digits before the point
    if (lead > 0) {
        for (int k = 0; k < lead; ++k)
            intDigits += k < int(mant.size()) ? mant[k] : '0';
        fracDigits = lead < int(mant.size()) ? mant.substr(lead) : "";
    } else {
        fracDigits = std::string(-lead, '0') + mant;
    }
    if (int(fracDigits.size()) > maxFrac) {
        const bool up = fracDigits[maxFrac] >= '5';
        fracDigits.resize(maxFrac);
        if (up) {
            // Joined so that a carry can cross the point: 9.995 at two places gives "999", which
            // becomes "1000" and splits into "10" and "00".
            std::string all = intDigits + fracDigits;
            int k = int(all.size()) - 1;
            while (k >= 0 && all[k] == '9')
                all[k--] = '0';
            if (k >= 0)
                ++all[k];
            else
                all.insert(all.begin(), '1');
            intDigits = all.substr(0, all.size() - fracDigits.size());
            fracDigits = all.substr(all.size() - fracDigits.size());
        }
    }
    while (int(fracDigits.size()) > minFrac && !fracDigits.empty() && fracDigits.back() == '0')
        fracDigits.pop_back();
    while (int(fracDigits.size()) < minFrac)
        fracDigits += '0';
    std::size_t nz = intDigits.find_first_not_of('0');
    // Drops even a single 0, so "#.00" writes 0.5 as ".50"; the loop below restores the zeros the
    // pattern demands.
    intDigits = nz == std::string::npos ? "" : intDigits.substr(nz);
    while (int(intDigits.size()) < minWhole)
        intDigits.insert(intDigits.begin(), '0');
    // Tested after rounding, so -0.001 with "0.00" comes out as "0.00".
    const bool zero = intDigits.find_first_not_of('0') == std::string::npos &&
                      fracDigits.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (negative && !zero)
        out += '-';
    out += intDigits;
    if (!fracDigits.empty())
        out += locale.decimal + fracDigits;
    // The pattern "#" leaves no digits for a zero value.
    if (out.empty() || out == "-")
        out += '0';
    return out;
}

std::string ShortestDecimal(double v) {
    if (!std::isfinite(v))
        return "0";
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (v == 0)
        return "0";
    return tvl::DoubleToG(v, 15);
}

std::optional<Rgb> OleColorToRgb(std::uint32_t ole) {
    if (ole & 0xFF000000u)
        return std::nullopt;
    // Red is the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return Rgb{std::uint8_t(ole & 0xFF), std::uint8_t((ole >> 8) & 0xFF), std::uint8_t((ole >> 16) & 0xFF)};
}

} // namespace tvl::addons
