// Plain forms of the position cells: C-locale numbers with comma groups.
#include "FrontEnd/Zari/positions/core/PosTexts.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace tvl::positions {

std::string GroupedFixed(double value, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals, std::fabs(value));
    std::string s(buf);
    const std::size_t dot = s.find('.');
    std::string whole = s.substr(0, dot), rest = dot == std::string::npos ? std::string() : s.substr(dot);
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += ',';
        grouped += whole[i];
    }
    const bool negative = value < 0 && std::stod(buf) != 0.0;
    return (negative ? "-" : "") + grouped + rest;
}

std::string IPosTexts::ResString(int id) const { return "#" + std::to_string(id); }

std::string IPosTexts::Qty(long long n, bool parens) const {
    std::string s = GroupedFixed(static_cast<double>(n < 0 ? -n : n), 0);
    if (n < 0)
        return parens ? "(" + s + ")" : "-" + s;
    return s;
}

std::string IPosTexts::Currency(double amount, bool cents) const { return GroupedFixed(amount, cents ? 2 : 0); }
std::string IPosTexts::Number(double value) const { return Fixed(value, defaultDecimals); }

std::string IPosTexts::Fixed(double value, int decimals) const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
    return buf;
}

std::string IPosTexts::Quote(double value, int decimals) const { return Fixed(value, decimals); }
std::string IPosTexts::Size(int size) const { return std::to_string(size); }
std::string IPosTexts::Volume(long long volume) const { return GroupedFixed(static_cast<double>(volume), 0); }

std::string IPosTexts::Double(double value) const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

std::string IPosTexts::Maturity(const std::string& text) const {
    int y = 0, m = 0, d = 0;
    if (text.size() < 8 || std::sscanf(text.c_str(), "%4d%2d%2d", &y, &m, &d) != 3 || m < 1 || m > 12 || d < 1 ||
        d > 31)
        return {};
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = m - 1;
    tm.tm_mday = d;
    char buf[32];
    std::strftime(buf, sizeof buf, "%b %d, %y", &tm);
    return buf;
}

std::string IPosTexts::Instrument(char code) const {
    switch (code) {
    case 'E': return "Equity";
    case 'O': return "Option";
    case 'F': return "Future";
    case 'X': return "Forex";
    default: return std::string(code ? 1 : 0, code);
    }
}

} // namespace tvl::positions
