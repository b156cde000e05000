// The chart settings dialog's checks and the consequences of a changed setting.
#include "FrontEnd/Zari/chart/core/ChartSettingsRules.h"

#include <algorithm>

namespace tvl::chart {

// Judges the settings dialog's input and works out what a change asks of the chart. The check
// returns the first problem it meets, range before font, and nothing when the input may be
// accepted. EffectsOf needs a copy of the settings from before the change to compare with.
std::optional<ChartSettingsProblem> CheckChartSettings(bool timeRange, const std::string& start, const std::string& end,
                                                       bool watermark, const std::string& fontText) {
    // Equal ends pass; six-digit times sort as text just as they do as times.
    if (timeRange && start > end)
        return ChartSettingsProblem{1166, "Invalid range."};
    if (watermark && fontText.empty())
        return ChartSettingsProblem{1019, "Please select font size."};
    return std::nullopt;
}

const std::vector<std::string>& FontSizeChoices() {
    static const std::vector<std::string> sizes = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                                   "20", "22", "24", "26", "28", "36", "48", "72"};
    return sizes;
}

// Sizes are matched as decimal text: 24 gives 10, while 13 is not offered and gives -1.
int FontSizeIndex(int size) {
    const auto& sizes = FontSizeChoices();
    const auto it = std::find(sizes.begin(), sizes.end(), std::to_string(size));
    return it == sizes.end() ? -1 : static_cast<int>(it - sizes.begin());
}

// Same rule as in ChartViewSettings::Load, so a black background is 1 whichever way it arrives.
void TakeBackColours(ChartViewSettings& s) {
    if (s.SkinBack1Color == 0)
        s.SkinBack1Color = 1;
    if (s.SkinBack2Color == 0)
        s.SkinBack2Color = 1;
}

ChartSettingsEffects EffectsOf(const ChartViewSettings& before, const ChartViewSettings& after) {
    ChartSettingsEffects e;
    e.ResortTabs = after.SortTabs && !before.SortTabs;
    e.Relayout = after.TabBar != before.TabBar;
    e.PrevCloseLine = after.PrevDayCloseLine != before.PrevDayCloseLine;
    e.Reload = after.TimeRange != before.TimeRange || after.RangeStart != before.RangeStart ||
               after.RangeEnd != before.RangeEnd;
    // A requested reload takes precedence, so the two are never both set.
    e.ShowExecutions = !e.Reload && after.ShowExes != before.ShowExes;
    return e;
}

}  // namespace tvl::chart
