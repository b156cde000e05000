// Arrow steps of the algo window's quantity and price fields.
#include "FrontEnd/Zari/algo/window/AlgoEntrySteps.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Steps the two fields as text in and text out: the quantity treats unreadable text as 0, while
// the price gives nothing back for it, so a label stays as it is.
std::string AlgoStepQty(const std::string& text, int direction, int step)
{
    if (step <= 0)
        step = 100;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || !end || *end != 0 || errno != 0 || v < 0)
        v = 0;
    v = std::clamp<long long>(v + static_cast<long long>(direction) * step, 0, INT_MAX);
    return std::to_string(v);
}

std::optional<std::string> AlgoStepPrice(const std::string& text, bool upDown, int direction, bool shift,
                                         const AlgoEntrySteps& s)
{
    double step = upDown ? (shift ? s.PriceIncShift : s.PriceInc) : (shift ? s.PriceIncLRShift : s.PriceIncLR);
    // Just the plain Up/Down arrow has a fallback step; the other three return nullopt when theirs
    // is 0 or less.
    if (upDown && !shift && step <= 0)
        step = 0.01;
    if (step <= 0)
        return std::nullopt;
    double v = 0;
    if (!text.empty()) {
        char* end = nullptr;
        v = std::strtod(text.c_str(), &end);
        if (!end || *end != 0 || !std::isfinite(v))
            return std::nullopt;
    }
    int decimals = 2;
    // A step of 0.005 scales to 0.5, then 5, so three decimals are shown; six is the limit.
    for (double scaled = step * 100; decimals < 6 && std::fabs(scaled - std::round(scaled)) > 1e-9; scaled *= 10)
        ++decimals;
    v = std::max(0.0, v + direction * step);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return std::string(buf);
}
