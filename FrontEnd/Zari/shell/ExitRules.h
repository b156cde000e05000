// The rules of closing the workstation that need no window: whether to ask, which running numbers
// the open windows and satellites are saved under, the OpenApps text, and free link groups.
#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tvl::shell {

// [General] ExitConfirm 0 never asks; otherwise ExitCfrmCond: 0 always, 1 with open orders, 2 with
// open positions, 3 with either, any other value never.
bool ShouldConfirmExit(int exitConfirm, int exitCfrmCond, int openOrders, int openPositions);

// Window kinds of the satellites and windows that matter at exit.
constexpr int kChartProgramKind = 118;
constexpr int kDdeProgramKind = 119;

// What the exit work writes and sends, from the kinds of the satellites and windows in list order.
struct ExitPlan {
    // General code 8 text for each satellite: the chart program's running number ("1", "2" ...),
    // "0" for every other satellite.
    std::vector<std::string> SatelliteTexts;
    // The number each window is saved under.
    std::vector<int> FrameNumbers;
    // [Zari] OpenApps: every kind as "%d ", satellites first, trimmed at both ends.
    std::string OpenApps;
};
ExitPlan BuildExitPlan(const std::vector<int>& satelliteKinds, const std::vector<int>& frameKinds);

// Appends a kind as "%d " unless it is 0 or less, 109 or 119.
void AddToOpenApps(std::string& openApps, int kind);
// Whether windows of the kind are counted 1, 2, 3 ... when they are saved.
bool IsCountedKind(int kind);

// The lowest link group 1..999 that is neither reserved nor used; `current` when all are taken.
int FreeLinkGroup(const std::set<int>& reserved, const std::set<int>& used, int current);

} // namespace tvl::shell
