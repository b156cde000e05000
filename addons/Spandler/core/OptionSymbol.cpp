// The option symbol forms: month letters A-L calls and M-X puts, strike letters A-T (5 n + 100 k)
// and U-Z (7.5 + 5 (n - 21) + 30 k), and the long form's 20YYMMDD, put/call and thousandths.
#include "addons/Spandler/core/OptionSymbol.h"

#include <cstdio>

#include "addons/shared/VbText.h"

namespace tvl::spandler {

namespace {

// 'C' gives month 3 and "Call", 'O' month 3 and "Put". For any other letter both outputs keep what
// the caller put in them.
bool MonthOf(char letter, int& month, std::string& putCall) {
    if (letter >= 'A' && letter <= 'L') {
        month = letter - 'A' + 1;
        putCall = "Call";
        return true;
    }
    if (letter >= 'M' && letter <= 'X') {
        month = letter - 'M' + 1;
        putCall = "Put";
        return true;
    }
    return false;
}

std::vector<std::string> StrikesOf(char letter) {
    std::vector<std::string> out;
    double first = 0, step = 0;
    if (letter >= 'A' && letter <= 'T') {
        first = 5.0 * (letter - 'A' + 1);
        step = 100;
    } else if (letter >= 'U' && letter <= 'Z') {
        first = 7.5 + 5.0 * (letter - 'U');
        step = 30;
    } else {
        return out;
    }
    for (int k = 0; k < 6; ++k)
        out.push_back(addons::ShortestDecimal(first + step * k));
    return out;
}

std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

} // namespace

// Strips spaces only, not tabs or line ends. A text of nothing but blanks comes back empty.
std::string TrimBlanks(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    return std::string(text.substr(b, e - b));
}

const std::vector<std::string>& OptionExchanges() {
    static const std::vector<std::string> list = {"AMEX", "BOSX", "CBOE", "ISE", "NASD", "PHLX", "PSEX"};
    return list;
}

namespace {
// A strike as the trader writes it: digits, never an exponent (a long strike field reads as 1e+17).
std::string PlainDecimal(double v) {
    std::string text = addons::ShortestDecimal(v);
    if (text.find_first_of("eE") == std::string::npos)
        return text;
    // The size has room for the largest double, whose fixed form runs to 309 digits before the
    // point.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    text = buf;
    // The three decimals guarantee a point, which stops the stripping before it reaches zeros of
    // the whole part: "100.000" becomes "100." and then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}
} // namespace

OptionSymbolParts DecodeOptionSymbol(std::string_view symbol, int todayYear, int todayMonth) {
    OptionSymbolParts out;
    const std::string trimmed = TrimBlanks(symbol);
    // The size test comes first, because subtracting 2 from a shorter length would wrap around.
    if (trimmed.size() < 2 || trimmed.compare(trimmed.size() - 2, 2, ".O") != 0)
        return out; // a stock
    const std::size_t len = symbol.size();
    if (len >= 12) {
        // Set before the layout is checked, so a long text that cannot be decoded locks the fields
        // too.
        out.Locked = true;
        const std::size_t blank = symbol.find(' ');
        // One more than the blank's index is its 1-based position and also the 0-based index of
        // the character after it, so 0 is free to mean that there is no blank.
        const std::size_t p = blank == std::string_view::npos ? 0 : blank + 1; // 1-based
        // Eight characters must follow the blank: six of date, one for put/call and at least one
        // of strike. This keeps the reads at p + 6 and p + 7 inside the text.
        if (p == 0 || len - p < 8) {
            out.Form = OptionSymbolParts::Kind::Undecodable;
            return out;
        }
        out.Form = OptionSymbolParts::Kind::LongOption;
        // "ABC 240621C00012500.O" gives expiration "20240621", "Call" and strike "12.5", the
        // strike digits being thousandths.
        out.Expiration = "20" + std::string(symbol.substr(p, 6));
        out.Strike = PlainDecimal(addons::Val(symbol.substr(p + 7)) / 1000.0);
        const char pc = symbol[p + 6];
        if (pc == 'C')
            out.PutCall = "Call";
        else if (pc == 'P')
            out.PutCall = "Put";
        return out;
    }
    // The two letters and ".O" take four characters, which leaves a root of one to three.
    if (len < 5 || len > 7) {
        out.Form = OptionSymbolParts::Kind::Undecodable;
        return out;
    }
    out.Form = OptionSymbolParts::Kind::ShortOption;
    const char monthLetter = symbol[len - 4]; // position length - 3, 1-based
    const char strikeLetter = symbol[len - 3];
    int month = 0;
    std::string putCall, mm;
    if (MonthOf(monthLetter, month, putCall)) {
        out.PutCall = putCall;
        mm = TwoDigits(month);
    }
    // An option symbol carries no year, so a month already past is taken as next year's: "ABCCT.O"
    // entered in April 2024 gives "202503", while in March 2024 it gives "202403".
    const int year = month >= todayMonth ? todayYear : todayYear + 1;
    out.Expiration = std::to_string(year) + mm;
    out.StrikeChoices = StrikesOf(strikeLetter);
    // The lowest candidate is preselected; the others stay in the list for the trader to choose.
    if (!out.StrikeChoices.empty())
        out.Strike = out.StrikeChoices.front();
    return out;
}

} // namespace tvl::spandler
