// The chart settings dialog's rules: the checks on OK, the font size choices, the values taken
// back, and what a changed setting asks of the chart afterwards.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/chart/core/ChartSettings.h"

namespace tvl::chart {

// A refused OK: the message and the control that takes the focus.
struct ChartSettingsProblem {
    int focus = 0;
    std::string text;
};
// Start and end are six-digit HHMMSS texts, read only while the time range is ticked.
std::optional<ChartSettingsProblem> CheckChartSettings(bool timeRange, const std::string& start, const std::string& end,
                                                       bool watermark, const std::string& fontText);

// "8" to "72"; the index of a size among them, -1 when it is not one.
const std::vector<std::string>& FontSizeChoices();
int FontSizeIndex(int size);

// The values the dialog returns, as the view keeps them (a black background is kept as 1).
void TakeBackColours(ChartViewSettings& s);

// What the chart does after the dialog changed its settings.
struct ChartSettingsEffects {
    bool ResortTabs = false;    // SortTabs turned on
    bool Relayout = false;      // TabBar changed
    bool PrevCloseLine = false; // PrevDayCloseLine changed
    bool Reload = false;        // the time range changed
    bool ShowExecutions = false; // ShowExes changed (only when no reload)
};
ChartSettingsEffects EffectsOf(const ChartViewSettings& before, const ChartViewSettings& after);

}  // namespace tvl::chart
