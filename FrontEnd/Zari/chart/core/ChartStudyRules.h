// Rules of the chart's studies, drawings and line alerts without Qt: free series names, the
// sources an alert may watch, the alert dialog's refusals and the stack of fired occurrences.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tvl::chart {

// The base name itself, else the base followed by a blank and 2, 3, ...: the first that `taken`
// says is free. Once as many names were tried as `count` says the chart holds (read again after
// each try), the next is taken untested.
std::string UniqueSeriesName(const std::string& base, const std::function<bool(const std::string&)>& taken,
                             const std::function<int()>& count);

// The series of `panel` (name, panel) an alert may watch: names without a ".", or whose only "."
// leads, and the ".volume" and ".close" series; in upper case, each once, in series order.
std::vector<std::string> AlertSources(const std::vector<std::pair<std::string, int>>& series, int panel);

enum class AlertRefusal { None, NoSource, NoTrigger };
// A source is needed and at least one of the two crossing directions (repeat alone is not enough).
AlertRefusal CheckAlert(const std::string& source, bool onRise, bool onFall);

// The occurrences of one line's alert not yet acknowledged, newest last.
class AlertOccurrences {
public:
    struct Occurrence {
        bool up = false;
        std::string text;
    };
    void Add(bool up, std::string text) { items_.push_back({up, std::move(text)}); }
    // Drops the newest; true while any is left to show.
    bool ShowPrevious();
    const Occurrence* Newest() const { return items_.empty() ? nullptr : &items_.back(); }
    std::size_t Size() const { return items_.size(); }

private:
    std::vector<Occurrence> items_;
};

// A price or volume cell of the data editor: a number with optional thousands separators, and
// nothing after it; false for any other text (which used to be taken as 0).
bool ParseChartNumber(const std::string& text, const std::string& thousands, double& out);

}  // namespace tvl::chart
