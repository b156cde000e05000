// The series history drop-down's rules: the recently used series newest first, where the drop-down
// opens under its button (above it near the screen's bottom), and its height by the entries.
#pragma once
#include <string>
#include <vector>

namespace tvl::optoe {

// The series moves to the top of the list (an equal entry removed first).
void PushRecentSeries(std::vector<std::string>& recent, const std::string& series);

struct HistoryRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};
// The drop-down's own height, or the entries' total height (item height × count + 2) when that is
// smaller.
int HistoryHeight(int dialogHeight, int itemHeight, int count);
// Placed at the button's left edge below it; moved left to end at the screen's right edge, and
// above the button when it would pass the screen's bottom.
HistoryRect PlaceHistory(int buttonLeft, int buttonTop, int buttonBottom, int width, int height, int screenRight,
                         int screenBottom);

} // namespace tvl::optoe
