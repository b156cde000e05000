// What the news window's settings dialog edits, and the rule of its column list: the widths the
// headline list's columns get from the ticks.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::news {

constexpr int kNewsColumns = 5;
constexpr int kHeadlineColumn = 1; // always shown
constexpr int kShownColumnWidth = 70;

enum NewsColour { kHeadlineBack, kHeadlineText, kHotBack, kStoryBack, kStoryText, kNewsColours };

struct NewsSettingsValues {
    bool ShowBothPanes = true, MultiSym = false, ServiceFilter = true;
    int HideServices = 1;
    std::vector<std::string> Services;
    std::array<std::uint32_t, kNewsColours> Colours{};
    std::array<bool, kNewsColumns> Columns{};
};

// The default entry of each colour button (RGB packed as red in the low byte).
std::uint32_t NewsDefaultColour(NewsColour c);

// An unticked column gets width 0, a ticked one at 0 gets 70, others keep theirs; the headline
// column is never hidden.
std::array<int, kNewsColumns> ApplyColumnTicks(std::array<int, kNewsColumns> widths,
                                               const std::array<bool, kNewsColumns>& ticks);

// The headline list's column order (entry n the column shown n-th) and widths (0 hidden) as the
// window section keeps them in "NewsColumns" and "NewsWidths", blank-separated numbers.
struct NewsColumnLayout {
    std::array<int, kNewsColumns> Order{};
    std::array<int, kNewsColumns> Widths{};
};
// Order entries not given keep their own index, and an order that does not name each column once
// is the natural one; a width not given or negative is the column's default (120, 320, 50, 50, 0).
NewsColumnLayout ParseNewsColumns(const std::string& orderText, const std::string& widthsText);
std::string NewsColumnsText(const std::array<int, kNewsColumns>& values);

} // namespace tvl::news
