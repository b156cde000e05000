// Settings dialog checks of the market windows.
#include "FrontEnd/Zari/marketinfo/core/MarketSettings.h"

#include <charconv>
#include <cstdio>

namespace tvl::marketinfo {

// Checks dialog input and works out the values the market windows store: a quantity, column
// widths, a file choice and lists of integers. The functions share no state and depend only on
// their arguments.
unsigned CheckImbMonSettings(const std::string& minQtyText, int action, int& minQty)
{
    std::size_t from = minQtyText.find_first_not_of(" \t");
    std::size_t to = minQtyText.find_last_not_of(" \t");
    int value = 0;
    if (from == std::string::npos)
        return 2893;
    const char* first = minQtyText.data() + from;
    const char* last = minQtyText.data() + to + 1;
    // from_chars skips no leading blanks, hence the trimming above. Comparing end with last
    // refuses "12x", and err catches a number too large for int.
    const auto [end, err] = std::from_chars(first, last, value);
    if (err != std::errc() || end != last || value <= 0)
        return 2893;
    if (action < 0 || action > 8)
        return 6259;
    // Written only after both checks pass, so a refused dialog leaves the caller's quantity
    // untouched.
    minQty = value;
    return 0;
}

std::vector<int> WidthsOfTicks(const std::vector<int>& widths, const std::vector<bool>& ticked)
{
    std::vector<int> out = widths;
    for (std::size_t i = 0; i < out.size() && i < ticked.size(); ++i)
        out[i] = !ticked[i] ? 0 : out[i] <= 0 ? 70 : out[i];
    return out;
}

std::string SectionFile(const std::string& section, const std::string& windowFile, const std::string& templateFile)
{
    return section.find("-0") != std::string::npos ? templateFile : windowFile;
}

void AppendInts(const std::string& text, std::vector<int>& out)
{
    int x = 0, n = 0;
    // %n yields the characters read, blanks included, which moves p to the next number.
    for (const char* p = text.c_str(); std::sscanf(p, "%d%n", &x, &n) == 1; p += n)
        out.push_back(x);
}

} // namespace tvl::marketinfo
