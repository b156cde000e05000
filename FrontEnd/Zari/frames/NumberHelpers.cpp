// Decimal texts, date stamping and lenient UTF-8 reading.
#include "FrontEnd/Zari/frames/NumberHelpers.h"

#include "platform/core/Format.h"

#include <cstring>

namespace tvl::frames {

// Builds display texts from numbers, times and raw bytes, each function working from its arguments
// alone. The number is first written in plain form, then trimmed, grouped and given the caller's
// separators, in that order, so the trimming never meets a separator it doesn't know.
std::string FormatDecimal(double value, int minDecimals, int maxDecimals, bool thousands,
                          const std::string& decimalSep, const std::string& thousandSep)
{
    if (maxDecimals < 0)
        maxDecimals = 0;
    std::string text = Format("%.*f", maxDecimals, value);
    // Work on the C form ('.') and put the user's separators in at the end.
    int removable = maxDecimals - minDecimals;
    // Cuts at most the difference of the two limits: 2.5 with limits 2 and 4 goes from 2.5000 to
    // 2.50. With both limits 0 nothing is cut, which keeps the zeros of 100.
    while (removable-- > 0 && !text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    std::size_t point = text.find('.');
    std::string integer = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    if (thousands) {
        // The sign stays out of the digit count; otherwise -123456 would come out as -,123,456.
        const std::size_t digitsFrom = (!integer.empty() && integer[0] == '-') ? 1 : 0;
        std::string grouped;
        const std::size_t digits = integer.size() - digitsFrom;
        for (std::size_t i = 0; i < digits; ++i) {
            // A separator goes in where the digits left are a multiple of three: 1234567 gets one
            // before index 1 and one before index 4.
            if (i > 0 && (digits - i) % 3 == 0)
                grouped += thousandSep;
            grouped += integer[digitsFrom + i];
        }
        integer = integer.substr(0, digitsFrom) + grouped;
    }
    if (point == std::string::npos)
        return integer;
    return integer + decimalSep + fraction;
}

void WithTodaysDate(std::string& value, std::time_t now)
{
    std::tm tm{};
    localtime_r(&now, &tm);
    char date[16];
    std::strftime(date, sizeof date, "%Y%m%d", &tm);
    // A value already stamped loses its old date here, so a time of six characters can be stamped
    // again.
    const std::string time = value.size() > 6 ? value.substr(value.size() - 6) : value;
    value = date + time;
}

std::string Utf8ToText(const char* utf8)
{
    std::string out;
    if (!utf8)
        return out;
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    const std::size_t n = std::strlen(utf8);
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        int len = 0;
        unsigned min = 0, cp = 0;
        if (c < 0x80) { out += static_cast<char>(c); ++i; continue; }
        if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; min = 0x80; }
        else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; min = 0x800; }
        else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; min = 0x10000; }
        int k = 1;
        // Stops at the end of the text or at the first byte that isn't a continuation, so k counts
        // the bytes that really belong together.
        while (len > 0 && k < len && i + k < n && (p[i + k] & 0xC0) == 0x80) {
            cp = (cp << 6) | (p[i + k] & 0x3F);
            ++k;
        }
        bool ok = len > 0 && k == len;
        // Refuses overlong forms, surrogates and values past the Unicode range: C0 80 decodes to
        // 0, below the two-byte minimum of 0x80.
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out += kReplacement;
            // Skip the lead byte and any continuation bytes that belonged to the broken sequence.
            i += (len > 0 && k > 1) ? k : 1;
            continue;
        }
        out.append(utf8 + i, len);
        i += len;
    }
    return out;
}

} // namespace tvl::frames
