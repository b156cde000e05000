// The quantity and price steps of the Level 1 form's key actions, without Qt.
#include "FrontEnd/Zari/level1/core/L1FieldSteps.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>

#include "gui/format/NumberFormat.h"

// Computes the next text of a quantity or price field from its current text and a direction,
// holding no state between calls. A direction of 1 or more steps up, and 0 or less steps down.
std::string L1StepQty(const std::string& text, int direction, int position, int qtyToOpen)
{
    // Widened before the absolute value, so even the smallest int has a positive counterpart. A
    // short position of -300 steps by 300.
    long long inc = position != 0 ? std::llabs(static_cast<long long>(position)) : qtyToOpen;
    if (inc <= 0)
        inc = 100;
    long long v = 0;
    for (char c : text)
        if (c >= '0' && c <= '9')
            v = std::min<long long>(v * 10 + (c - '0'), INT_MAX);
    v += direction >= 1 ? inc : -inc;
    if (v > INT_MAX)
        v = INT_MAX;
    if (v < 0)
        v = 0;
    return std::to_string(v);
}

std::string L1StepPrice(const std::string& text, int direction, double increment)
{
    const std::string t = tvlgui::Trim(text);
    const double step = direction >= 1 ? increment : -increment;
    // The base stays symbolic and the step goes to the offset: "(Bid)" with offset .05 and an
    // increment of .01 goes up to .06.
    if (!t.empty() && t[0] == '(') {
        std::string base;
        double offset = 0.0;
        ParsePriceStr(t, base, offset);
        return PriceAndIncToStr(base, offset + step);
    }
    // The unsigned cast is needed because isdigit is undefined for negative char values; an empty
    // text gives 0, which fails the test below.
    const unsigned char first = t.empty() ? 0 : static_cast<unsigned char>(t[0]);
    if (!(std::isdigit(first) || first == '.' || first == '-') || !IsValidPrice(t, false))
        return text; // a keyword ("MKT") or nothing: no number to step
    const double next = StringToDouble(t) + step;
    // Stepping 0.02 down by 0.05 stops at 0 instead of going negative.
    return DoubleToString(next < 0.0 ? 0.0 : next, false);
}
