// The options risk settings dialog's rules without widgets: the totalled-columns choice, the
// totals-row rule and the check at OK.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tvl::positions {

using RiskColumnSlots = std::array<int, 13>; // column ids; -1 ends the list

// The totals dialog's entries in order: (title text id, column id).
struct TotalChoice { int textId; int column; };
inline constexpr std::array<TotalChoice, 7> kTotalChoices{{
    {6276, 2}, {6277, 9}, {6278, 10}, {3842, 3}, {6282, 4}, {6283, 5}, {6325, 6},
}};

// Which entries start ticked: the ids before the first negative slot.
std::vector<bool> TotalTicks(const RiskColumnSlots& columnSlots);
// The ticked entries' ids in list order, the rest -1.
RiskColumnSlots TotalSlots(const std::vector<bool>& ticks);
RiskColumnSlots NoTotalSlots();

struct OrSettingsFields {
    int theme = 100;                     // SkinTheme
    std::array<std::uint32_t, 9> colours{};  // first, second, grid, text, +, -, long, short, totals
    std::string font;                    // the list font's text; empty: the default font
    bool gridLines = false;
    bool reloadFilter = false;
    bool totalsShown = true;
    int totalsPos = 0; // 0 top, 1 bottom, -1 none
    RiskColumnSlots totalCols = NoTotalSlots();
    std::array<int, 13> visible{}; // 1 shown, 0 hidden
};

// OK: the totals row on without a position is refused (text 6351); 0 when it may close.
int CheckOrSettings(const OrSettingsFields& f);
// The position the view keeps: -1 when the totals row is off.
int AppliedTotalsPos(const OrSettingsFields& f);

// What the options risk frame does with a reply: a warning box (caption 504) with a text id or
// the reply's own text, a status-bar text id, or nothing.
struct RiskReplyAction {
    int warningId = 0;
    std::string warningText;
    int statusId = 0;
};
// Message types 65 and 111 are requests returned by the server; 66 and 112 their replies.
RiskReplyAction RiskReplyFor(int msgType, bool hasRejects, const std::string& text);

} // namespace tvl::positions
