// Free series names, alert sources and refusals, fired-alert stacks and the editor's numbers.
#include "FrontEnd/Zari/chart/core/ChartStudyRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace tvl::chart {

// Decides names, alert sources, refusals and number texts from plain values and callbacks, so no
// window is needed. The functions keep no state between calls; only AlertOccurrences does, as a
// stack whose last item is the one on show.
std::string UniqueSeriesName(const std::string& base, const std::function<bool(const std::string&)>& taken,
                             const std::function<int()>& count) {
    for (int n = 1, tried = 0;; ++n) {
        const std::string name = n == 1 ? base : base + " " + std::to_string(n);
        // With a count of 2 and base "MA", "MA" and "MA 2" are tested and "MA 3" is returned
        // without asking, which bounds the loop even if `taken` always says yes.
        if (tried >= count() || !taken(name))
            return name;
        ++tried;
    }
}

std::vector<std::string> AlertSources(const std::vector<std::pair<std::string, int>>& series, int panel) {
    std::vector<std::string> out;
    for (const auto& [name, at] : series) {
        if (at != panel)
            continue;
        // This is the last dot, so position 0 means that no other follows: ".X" qualifies,
        // "A.high" does not.
        const std::size_t dot = name.rfind('.');
        const bool qualifies = dot == std::string::npos || dot == 0 || name.find(".volume") != std::string::npos ||
                               name.find(".close") != std::string::npos;
        if (!qualifies)
            continue;
        std::string upper = name;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // Compared after the change to upper case, so "Ma" and "MA" give one entry.
        if (std::find(out.begin(), out.end(), upper) == out.end())
            out.push_back(upper);
    }
    return out;
}

AlertRefusal CheckAlert(const std::string& source, bool onRise, bool onFall) {
    if (source.empty())
        return AlertRefusal::NoSource;
    if (!onRise && !onFall)
        return AlertRefusal::NoTrigger;
    return AlertRefusal::None;
}

// With two items the first call returns true and the second false; on an empty stack it just
// returns false.
bool AlertOccurrences::ShowPrevious() {
    if (!items_.empty())
        items_.pop_back();
    return !items_.empty();
}

bool ParseChartNumber(const std::string& text, const std::string& thousands, double& out) {
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        // A separator may be longer than one byte and is dropped wherever it stands, so with ","
        // the text "1,234" becomes "1234".
        if (!thousands.empty() && text.compare(i, thousands.size(), thousands) == 0) {
            i += thousands.size();
            continue;
        }
        plain += text[i++];
    }
    const auto begin = plain.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return false;
    const auto end = plain.find_last_not_of(" \t");
    plain = plain.substr(begin, end - begin + 1);
    char* stop = nullptr;
    const double v = std::strtod(plain.c_str(), &stop);
    // Refuses a text without a number, anything left after it, infinities, NaN and negatives.
    // `out` is written only on success, so a caller's preset value survives a refusal.
    if (stop == plain.c_str() || *stop != '\0' || !std::isfinite(v) || v < 0.0)
        return false;
    out = v;
    return true;
}

}  // namespace tvl::chart
