// Increment texts in the "C" locale, whatever the process locale is.
#include "FrontEnd/Zari/oesettings/core/Increments.h"

#include "FrontEnd/Zari/oesettings/core/HkText.h"
#include "platform/core/Format.h"
#include "platform/core/Numbers.h"

#include <cctype>
#include <string_view>

namespace incs {

// Turns price and quantity increments into the texts of the settings pages and back. The price
// entries form one fixed table, searched by exact value; a value outside it can be written by
// PriceIncText, and LeadingNumber reads the number back from either form. For quantities a
// resource text takes the place of -1 in both directions. The last four functions join and split
// sets of four values with commas.
const std::vector<PriceIncEntry>& PriceIncEntries()
{
    // Built on the first call and shared afterwards. PriceIncEntryOf hands out positions in this
    // list, so moving a line changes the index of every entry it passes.
    static const std::vector<PriceIncEntry> entries = {
        {0.0001, Format("%.4lf", 0.0001)},
        {0.001, Format("%.3lf", 0.001)},
        {0.01, Format("%.2lf", 0.01)},
        {0.05, Format("%.2lf", 0.05)},
        {0.1, Format("%.2lf", 0.1)},
        {0.25, Format("%.2lf (1/4)", 0.25)},
        {0.125, Format("%.3lf (1/8)", 0.125)},
        {0.0625, Format("%.4lf (1/16)", 0.0625)},
        {0.03125, Format("%.5lf (1/32)", 0.03125)},
        {0.015625, Format("%.6lf (1/64)", 0.015625)},
        {0.0078125, Format("%.7lf (1/128)", 0.0078125)},
    };
    return entries;
}

int PriceIncEntryOf(double value)
{
    const auto& e = PriceIncEntries();
    // There is no tolerance: a value that differs only in its last bit gets -1.
    for (std::size_t i = 0; i < e.size(); ++i)
        if (e[i].value == value)
            return static_cast<int>(i);
    return -1;
}

double LeadingNumber(const std::string& text)
{
    std::size_t b = 0;
    while (b < text.size() && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    std::size_t e = b;
    if (e < text.size() && (text[e] == '-' || text[e] == '+'))
        ++e;
    // Stops at the first character that is neither digit nor point, so "0.25 (1/4)" gives "0.25".
    // An exponent is cut off too: "1e-5" is read as "1".
    while (e < text.size() && (std::isdigit(static_cast<unsigned char>(text[e])) || text[e] == '.'))
        ++e;
    return tvl::Atof(std::string_view(text).substr(b, e - b));
}

std::string PriceIncText(double value)
{
    std::string t = Format("%.8f", value);
    // The point stops the stripping, so zeros before it survive: 100 goes from "100.00000000" to
    // "100." and then to "100".
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    // A tiny negative such as -0.000000001 rounds to "-0.00000000" and is stripped to "-0".
    return t == "-0" ? "0" : t;
}

std::string QtyIncText(int value)
{
    return value == -1 ? HkText(3576) : Format("%d", value);
}

int QtyIncValue(const std::string& text)
{
    // Compared before the conversion, because the entry's text is not itself the number.
    if (text == HkText(3576))
        return -1;
    return tvl::Atoi(text);
}

std::string FormatPriceIncs(const double (&v)[4])
{
    return Format("%.12lg,%.12lg,%.12lg,%.12lg", v[0], v[1], v[2], v[3]);
}

std::string FormatQtyIncs(const int (&v)[4])
{
    return Format("%d,%d,%d,%d", v[0], v[1], v[2], v[3]);
}

void ParsePriceIncs(const std::string& text, double (&v)[4])
{
    std::string_view rest(text);
    for (double& x : v) {
        const std::size_t comma = rest.find(',');
        x = tvl::Atof(rest.substr(0, comma));
        // Once the commas run out, the remaining slots are converted from an empty text. Values
        // after the fourth are ignored.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
}

void ParseQtyIncs(const std::string& text, int (&v)[4])
{
    std::string_view rest(text);
    for (int& x : v) {
        const std::size_t comma = rest.find(',');
        x = tvl::Atoi(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
}

} // namespace incs
