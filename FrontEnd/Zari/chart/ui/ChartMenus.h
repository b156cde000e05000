// The chart window's menus built from their entries: texts by id, commands to one handler, and
// each (sub)menu's enabled and ticked states refreshed as it opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FrontEnd/Zari/chart/core/ChartCommands.h"

class QMenu;
class QWidget;

namespace tvl::chart {

struct ChartMenuHooks {
    std::function<std::string(int)> text;
    std::function<void(unsigned)> run;
    std::function<ChartCommandState()> state;
};

// Fills `menu` with the entries; every action carries its command id as data.
void FillChartMenu(QMenu* menu, const std::vector<ChartMenuEntry>& entries, const ChartMenuHooks& hooks);

}  // namespace tvl::chart
