// Expiry dates of the options chain: the date test and the heading text from the program's own
// month table.
#include "FrontEnd/Zari/optchain/OcDates.h"

#include <cctype>
#include <cstdio>

namespace tvl::optchain {

namespace {
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The three outputs are filled before the range checks run, so after false they may hold numbers
// that form no date; use them only on true.
bool Parse(const std::string& text, int& y, int& m, int& d)
{
    if (text.size() < 8)
        return false;
    // The digit test comes first because stoi accepts signs and leading blanks and throws when it
    // finds no number. Characters after the eighth are ignored.
    for (int i = 0; i < 8; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[static_cast<std::size_t>(i)])))
            return false;
    y = std::stoi(text.substr(0, 4));
    m = std::stoi(text.substr(4, 2));
    d = std::stoi(text.substr(6, 2));
    if (m < 1 || m > 12 || d < 1)
        return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 20000229 passes because 2000 divides by 400, while 19000229 fails because 1900 divides only
    // by 100.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int last = kDays[m - 1] + (m == 2 && leap ? 1 : 0);
    return d <= last;
}
} // namespace

bool IsValidExpiry(const std::string& text)
{
    int y = 0, m = 0, d = 0;
    return Parse(text, y, m, d);
}

std::string FormatExpiry(const std::string& text)
{
    int y = 0, m = 0, d = 0;
    if (!Parse(text, y, m, d))
        return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s %02d, %02d", kMonths[m - 1], d, y % 100);
    return buf;
}

std::string ExpiryHeading(const std::string& text, int cycle, const std::string& invalid)
{
    std::string date = FormatExpiry(text);
    // FormatExpiry gives an empty text only for a refused date, so emptiness serves as the
    // validity test here.
    if (date.empty())
        return invalid;
    if (cycle == 1)
        date += " Q";
    else if (cycle == 2)
        date += " W";
    return date;
}

} // namespace tvl::optchain
