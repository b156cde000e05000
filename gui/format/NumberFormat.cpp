// Number and price texts shown to the user. Numbers are made locale-independently and then given the
// user's separators, so the process locale is never touched.
#include "gui/format/NumberFormat.h"

#include "gui/format/CodeText.h"
#include "gui/format/Separators.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tvlgui {

// Turns numbers into display text and typed prices back into numbers, with the separators that
// GetUserSeparators supplies. Formatting starts from text with a "." decimal point, swaps in the
// user's decimal sign, then groups the integer digits, and adds signs such as "$", "k" or
// parentheses last. Reading goes the other way: IsValidPrice accepts known words and relative
// prices first, lets IsPriceNumber check the form, and only then trusts StringToDouble with the
// value.
std::string Trim(const std::string& s)
{
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

// Grouping stops at the first non-digit after the integer part, so decimals stay whole:
// "-1234567.89" with "," becomes "-1,234,567.89".
std::string GroupDigits(const std::string& number, const std::string& sep)
{
    size_t start = 0;
    while (start < number.size() && !std::isdigit(static_cast<unsigned char>(number[start])))
        ++start;
    size_t end = start;
    while (end < number.size() && std::isdigit(static_cast<unsigned char>(number[end])))
        ++end;
    std::string out = number.substr(0, start);
    const size_t digits = end - start;
    for (size_t i = 0; i < digits; ++i) {
        // Counts the digits still to come, so the first group may be shorter: of seven digits,
        // separators go before i = 1 and i = 4.
        if (i > 0 && (digits - i) % 3 == 0)
            out += sep;
        out += number[start + i];
    }
    out += number.substr(end);
    return out;
}

namespace {

// Swaps the C decimal point for the user's one (display texts only).
std::string WithUserDecimal(std::string s)
{
    const std::string& dec = GetUserSeparators().Decimal;
    if (dec == ".")
        return s;
    const size_t p = s.find('.');
    if (p != std::string::npos)
        s.replace(p, 1, dec);
    return s;
}

// Must run after WithUserDecimal. With "," as decimal and "." as thousands sign, "1234.5" becomes
// "1234,5" and then "1.234,5"; the other way round, the swap would hit the grouping point.
std::string Grouped(const std::string& s) { return GroupDigits(s, GetUserSeparators().Thousands); }

} // namespace
} // namespace tvlgui

using tvlgui::Trim;

double StringToDouble(const std::string& raw)
{
    std::string text = Trim(raw);
    if (text.empty() || std::isalpha(static_cast<unsigned char>(text[0])))
        return 0.0;
    const std::string& dec = tvlgui::GetUserSeparators().Decimal;
    // A text without the user's decimal sign falls through, so "1.5" is still read as 1.5 when
    // that sign is a comma.
    if (!dec.empty() && text.find(dec) != std::string::npos) {
        if (dec != ".")
            text.replace(text.find(dec), dec.size(), ".");
        return tvl::Atof(text);
    }
    const size_t slash = text.find('/');
    const size_t blank = text.find(' ');
    if (slash == std::string::npos && blank == std::string::npos)
        return tvl::Atof(text);
    if (slash == std::string::npos)
        return -1.0; // two numbers and no fraction
    if (slash == 0 || slash == text.size() - 1)
        return -1.0;
    int whole = 0;
    std::string fraction = text;
    // The blank counts as the gap after a whole number only when it stands before the slash: "12
    // 3/8" gives whole 12 and fraction "3/8", together 12.375.
    if (blank != std::string::npos && blank > 0 && blank < slash) {
        whole = tvl::Atoi(text.substr(0, blank));
        fraction = text.substr(blank + 1);
    }
    const size_t fs = fraction.find('/');
    const int num = tvl::Atoi(fraction.substr(0, fs));
    const int den = tvl::Atoi(fraction.substr(fs + 1));
    if (den == 0)
        return -1.0; // no value for a zero denominator: not a price
    return whole + static_cast<double>(num) / static_cast<double>(den);
}

std::string DoubleToString(double value, bool group)
{
    if (value > 0)
        value += 1e-15;
    else if (value < 0)
        value -= 1e-15;
    std::string s = tvl::DoubleToG(value, 10);
    if (!group)
        return s;
    // Only the grouped form carries the user's separators; the plain one keeps ".", which the
    // profile functions rely on when they store numbers.
    return tvlgui::Grouped(tvlgui::WithUserDecimal(s));
}

std::string QuoteToString(double value, bool /*flag*/, int decimals, int /*number*/, bool parens, bool trim)
{
    if (decimals < 0)
        decimals = 0;
    const bool negParen = parens && value < 0;
    // The sign is dropped before formatting because the parentheses replace it.
    const double v = negParen ? -value : value;
    std::string s;
    if (!trim) {
        s = tvl::DoubleToF(v, decimals);
    } else {
        s = tvl::DoubleToF(v, 6);
        // At most this many zeros may go. With decimals 2 it is 4: "1.250000" becomes "1.25",
        // "1.500000" becomes "1.50", and "1.234500" keeps "1.2345".
        int removable = 6 - decimals;
        while (removable > 0 && !s.empty() && s.back() == '0') {
            s.pop_back();
            --removable;
        }
    }
    s = tvlgui::WithUserDecimal(s);
    return negParen ? "(" + s + ")" : s;
}

std::string FormatInteger(int n)
{
    // Widening before the negation matters for the smallest int, whose positive counterpart does
    // not fit in an int.
    if (n < 0)
        return Format("(%lld)", -static_cast<long long>(n));
    return Format("%d", n);
}

std::string FormatQty(long long n, bool group, bool parens)
{
    const bool negParen = parens && n < 0;
    // Negating as unsigned yields the magnitude even for the smallest 64-bit value, where a signed
    // negation would overflow.
    std::string s = negParen ? std::to_string(-static_cast<unsigned long long>(n)) : std::to_string(n);
    if (group)
        s = tvlgui::Grouped(s);
    return negParen ? "(" + s + ")" : s;
}

std::string FormatVolume(std::uint32_t volume, bool thousands, std::uint32_t threshold)
{
    // The threshold itself already counts, and the division cuts off: 12999 with threshold 10000
    // shows as "12k".
    const bool k = thousands && volume >= threshold;
    std::string s = tvlgui::Grouped(Format("%u", k ? volume / 1000 : volume));
    return k ? s + "k" : s;
}

std::string FormatCurrency(double amount, bool dollar, bool cents)
{
    const bool negative = amount < -1e-10;
    if (negative)
        amount = -amount;
    else if (amount < 0)
        amount = 0; // a rounding residue would otherwise show as "-0.00" outside the parentheses
    std::string s = tvlgui::Grouped(tvlgui::WithUserDecimal(tvl::DoubleToF(amount, cents ? 2 : 0)));
    if (dollar)
        s = "$" + s;
    return negative ? "(" + s + ")" : s;
}

// With lots, 250 shows as "2" if wholeLots is set and as "250*" if not, the star marking a plain
// quantity among lot counts. Without lots, wholeLots rounds 250 towards zero to "200".
std::string ConvertSize(int qty, bool lots, bool wholeLots)
{
    if (lots) {
        if (wholeLots || qty % 100 == 0)
            return Format("%d", qty / 100);
        return Format("%d*", qty);
    }
    if (wholeLots)
        qty = qty / 100 * 100;
    return Format("%d", qty);
}

std::string ConvertSizeWithS(int qty)
{
    if (qty % 100 == 0)
        return Format("%ds", qty / 100);
    return Format("%d", qty);
}

// The leading zero of an offset below one is cut, so "(Bid)" and 0.05 give "(Bid) + .05". An
// offset within 1e-10 of zero counts as none and leaves the base alone.
std::string PriceAndIncToStr(const std::string& base, double offset)
{
    if (offset > 1e-10) {
        std::string s = DoubleToString(offset, false);
        if (offset < 1 && !s.empty())
            s.erase(0, 1);
        return base + " + " + s;
    }
    if (offset < -1e-10) {
        std::string s = DoubleToString(-offset, false);
        if (offset > -1 && !s.empty())
            s.erase(0, 1);
        return base + " - " + s;
    }
    return base;
}

// Splits at the first two blanks: "(Bid) - .05" gives base "(Bid)", and the '-' just before the
// second blank makes the offset -0.05. A text not starting with "(" is returned whole as the base
// with offset 0.
void ParsePriceStr(const std::string& text, std::string& base, double& offset)
{
    base = text;
    offset = 0.0;
    if (text.empty() || text[0] != '(')
        return;
    const size_t first = text.find(' ');
    if (first == std::string::npos)
        return;
    base = text.substr(0, first);
    const size_t second = text.find(' ', first + 1);
    if (second == std::string::npos)
        return;
    offset = tvl::Atof(text.substr(second + 1));
    if (text[second - 1] == '-')
        offset = -offset;
}

bool IsPriceNumber(const std::string& raw)
{
    const std::string text = Trim(raw);
    std::size_t i = 0;
    // Moves the shared position i past a run of digits and tells whether there was at least one.
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return i > from;
    };
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const std::size_t start = i;
    if (text.find('/') != std::string::npos) { // "3/8" or "12 3/8"
        if (!digits())
            return false;
        if (i < text.size() && text[i] == ' ') {
            ++i;
            if (!digits())
                return false;
        }
        if (i >= text.size() || text[i] != '/')
            return false;
        ++i;
        return digits() && i == text.size();
    }
    const bool whole = digits();
    const std::string& dec = tvlgui::GetUserSeparators().Decimal;
    bool fraction = false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digits();
    } else if (!dec.empty() && text.compare(i, dec.size(), dec) == 0) {
        i += dec.size();
        fraction = digits();
    }
    // One side of the decimal sign may be missing, so "5." and ".5" pass but "." alone does not.
    return i > start && (whole || fraction) && i == text.size();
}

bool IsValidPrice(const std::string& raw, bool zeroOk)
{
    const std::string text = Trim(raw);
    // The words have to be tested before the number check, which would refuse them.
    for (int type : {1, 2, 14, 15, 13}) {
        if (text == PriceTypeToString(type))
            return true;
    }
    if (!text.empty() && text[0] == '(')
        return true;
    // A text with anything after its number ("1a2.5x") would be read as its leading digits: refused.
    if (!text.empty() && !IsPriceNumber(text))
        return false;
    // An empty text skips the number check and reads as 0, so zeroOk decides about it. "3/0" has
    // the right form but reads as -1 and is refused.
    const double v = StringToDouble(text);
    if (v > 1e-10)
        return true;
    return v == 0.0 && zeroOk;
}

void ReplaceNonPrintables(std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A CR or LF on its own is copied unchanged; only the pair is merged, with the extra step
        // skipping its LF.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += ' ';
            ++i;
        } else if (text[i] == '\t') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    text.swap(out);
}
