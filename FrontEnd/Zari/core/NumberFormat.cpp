// Number texts of the windows (fixed decimals, the precision settings, volumes, rounding) and the
// small conversions of settings values: dates, colours, addresses and numbers written with commas.
#include "FrontEnd/Zari/core/TextServices.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"
#include "utility/convert/CTime.h"

namespace {

// Turns numbers into display text under the current text settings, and converts settings texts to
// and from dates, colours and IPv4 addresses. The formatting methods read the settings at call
// time, so a change shows on the next call. The static conversions do not use those settings, and
// the date and address parsers return 0 for input they cannot use.
constexpr int kIdsThousandsSuffix = 3046;
constexpr int kMinPrecisionDecimals = 6;

// Digits of the integer part grouped by three from the right; a leading sign never gets a separator.
std::string GroupThousands(const std::string& digits, const std::string& sep) {
    if (sep.empty())
        return digits;
    // Working from the right keeps the positions still to visit valid after each insertion.
    // "-123456" has start 1: a separator goes in at 4, then 4 > 4 fails, giving "-123,456" and not
    // "-,123,456".
    std::size_t start = (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) ? 1 : 0;
    std::string out = digits;
    for (std::size_t pos = out.size(); pos > start + 3; ) {
        pos -= 3;
        out.insert(pos, sep);
    }
    return out;
}

} // namespace

// The value is negated before formatting so that the brackets replace the minus sign: -1.5 with
// two decimals becomes "(1.50)".
std::string CGlobalTexts::FormatFixed(double value, int decimals) const {
    if (value < 0 && GetTextSettings().Parentheses)
        return "(" + tvl::DoubleToF(-value, decimals) + ")";
    return tvl::DoubleToF(value, decimals);
}

std::string CGlobalTexts::FormatNumber(double value, int decimals) const {
    const CTextSettings s = GetTextSettings();
    if (value < 0 && s.Parentheses)
        return "(" + FormatNumber(-value, decimals) + ")";
    if (!s.MinPrecision)
        return tvl::DoubleToF(value, decimals);
    std::string text = tvl::DoubleToF(value, kMinPrecisionDecimals);
    // With MinPrecision, decimals is the least number of places kept, not the exact number. Asked
    // for 2, "1.234500" becomes "1.2345" and "1.500000" becomes "1.50", because at most four zeros
    // may go.
    for (int removed = 0; removed < kMinPrecisionDecimals - decimals && !text.empty() && text.back() == '0'; ++removed)
        text.pop_back();
    // A whole number with no decimals asked keeps no decimal point.
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

std::string CGlobalTexts::FormatNumberDefault(double value) const {
    return FormatNumber(value, GetTextSettings().Precision);
}

std::string CGlobalTexts::FormatVolume(std::uint32_t value) const {
    const CTextSettings s = GetTextSettings();
    const bool divided = s.VolThousands && value >= s.VolThreshold;
    // The threshold is compared with the full volume, before the division, which drops the
    // remainder. With a threshold of 10000, 12999 shows as 12 plus the suffix.
    if (divided)
        value /= 1000;
    std::string text = GroupThousands(std::to_string(value), s.ThousandSep);
    if (divided)
        text += LoadResString(kIdsThousandsSuffix);
    return text;
}

// Halves round upward, not away from zero: with n = 0, 2.5 gives 3 and -2.5 gives -2. n is held to
// 0 through 15.
double CGlobalTexts::RoundToDecimals(double value, int n) {
    if (n < 0)
        n = 0;
    if (n > 15)
        n = 15;
    const double factor = std::pow(10.0, n);
    const double scaled = std::floor(factor * value + 0.5);
    // Beyond the range of a 64-bit integer (or not a number) the value is already as exact as
    // a double can hold it.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18)
        return value;
    return static_cast<double>(static_cast<std::int64_t>(scaled)) / factor;
}

std::string CGlobalTexts::FormatIpAddress(std::uint32_t a) {
    return Format("%u.%u.%u.%u", (a >> 24) & 0xFF, (a >> 16) & 0xFF, (a >> 8) & 0xFF, a & 0xFF);
}

std::int32_t CGlobalTexts::ParseIntWithCommas(const std::string& text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (c != ',')
            digits += c;
    return tvl::Atoi(digits);
}

char CGlobalTexts::GetFirstChar(const std::string& text) { return text.empty() ? 0 : text[0]; }

// Red is the lowest byte, so 0x000000FF gives "255 0 0".
std::string CGlobalTexts::ColorToString(std::uint32_t colour) {
    return Format("%d %d %d", static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

std::int64_t CGlobalTexts::ParseDateYmd(const std::string& text) {
    if (text.size() < 8)
        return 0;
    // The fields start at 0, so any that sscanf cannot read fail the range checks below and are
    // replaced: the year by the current one, month and day by 1. "20241301" becomes 1 January
    // 2024.
    int year = 0, month = 0, day = 0;
    std::sscanf(text.c_str(), "%4d%2d%2d", &year, &month, &day);
    if (year < 1970 || year > 2037) {
        const std::tm now = LocalFields(static_cast<std::int64_t>(tvl::CurrentClock().WallTime()));
        year = now.tm_year + 1900;
    }
    if (month < 1 || month > 12)
        month = 1;
    if (day < 1 || day > 31)
        day = 1;
    const std::int64_t t = FromLocalFields(year, month, day, 0, 0, 0);
    // Local midnight on 1 January 1970 precedes the epoch in zones east of Greenwich; such
    // negative times become 0.
    return t < 0 ? 0 : t;
}

std::uint32_t CGlobalTexts::ResolveHostAddress(const std::string& text) {
    int a = 0, b = 0, c = 0, d = 0;
    if (std::sscanf(text.c_str(), "%d.%d.%d.%d", &a, &b, &c, &d) == 4) {
        const std::uint32_t dotted = (static_cast<std::uint32_t>(a) << 24) + (static_cast<std::uint32_t>(b) << 16) +
                                     (static_cast<std::uint32_t>(c) << 8) + static_cast<std::uint32_t>(d);
        if (dotted != 0)
            return dotted;
    }
    if (text.empty())
        return 0;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0 || found == nullptr)
        return 0;
    std::uint32_t address = 0;
    for (const addrinfo* p = found; p != nullptr; p = p->ai_next) {
        if (p->ai_family == AF_INET && p->ai_addr != nullptr) {
            // ntohl brings the resolver's network-order address into the same order as the dotted
            // branch.
            address = ntohl(reinterpret_cast<const sockaddr_in*>(p->ai_addr)->sin_addr.s_addr);
            break;
        }
    }
    freeaddrinfo(found);
    return address;
}
