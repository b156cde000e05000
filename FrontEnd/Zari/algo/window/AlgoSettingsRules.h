// The rules of the algo window's settings dialog: its time-in-force list, the quote columns its
// ticks make visible, and the quantity text it accepts.
#pragma once
#include "FrontEnd/Zari/algo/window/AlgoWindowSettings.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// "DAY" alone in order mode 'L'; else those of "DAY", "OPG", "IOC" and the extended label that
// are enabled (no check: all of them).
std::vector<std::string> AlgoSettingsTifs(char orderMode, const std::function<bool(const std::string&)>& enabled,
                                          const std::string& extendedLabel);
// Columns 0-25 by their ticks: a ticked hidden column comes back 70 wide, a ticked one keeps its
// width, an unticked one is hidden (0); the last column is left as it is.
void AlgoApplyColumnTicks(std::array<int, CAlgoWindowSettings::kColumns>& widths,
                          const std::array<bool, CAlgoWindowSettings::kStored>& ticked);
// The quantity field's text as a whole non-negative number; none for anything else.
std::optional<int> AlgoSettingsQty(const std::string& text);
