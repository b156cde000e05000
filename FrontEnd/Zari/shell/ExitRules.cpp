// Exit confirmation, the numbering of saved windows and the OpenApps list.
#include "FrontEnd/Zari/shell/ExitRules.h"

#include <algorithm>

namespace tvl::shell {

bool ShouldConfirmExit(int exitConfirm, int exitCfrmCond, int openOrders, int openPositions)
{
    if (exitConfirm == 0)
        return false;
    switch (exitCfrmCond) {
    case 0: return true;
    case 1: return openOrders > 0;
    case 2: return openPositions > 0;
    case 3: return openOrders > 0 || openPositions > 0;
    default: return false;
    }
}

bool IsCountedKind(int kind)
{
    static const std::set<int> kCounted = {101, 102, 104, 105, 106, 110, 117, 118, 120, 122, 124, 125,
                                           126, 129, 132, 134, 135, 136, 137, 138, 139, 141, 142, 145,
                                           146, 149, 150, 152, 153, 156, 158, 159, 161, 162, 163, 164};
    return kCounted.count(kind) != 0;
}

void AddToOpenApps(std::string& openApps, int kind)
{
    if (kind <= 0 || kind == 109 || kind == kDdeProgramKind)
        return;
    openApps += std::to_string(kind) + " ";
}

// Both lists stay parallel to their inputs, with an entry even for kinds left out of OpenApps,
// because OnAppExit looks them up by position.
ExitPlan BuildExitPlan(const std::vector<int>& satelliteKinds, const std::vector<int>& frameKinds)
{
    ExitPlan plan;
    std::string apps;
    int charts = 0;
    for (int kind : satelliteKinds) {
        AddToOpenApps(apps, kind);
        // Satellite kinds 118, 105, 118 give "1", "0", "2".
        if (kind == kChartProgramKind)
            plan.SatelliteTexts.push_back(std::to_string(++charts));
        else
            plan.SatelliteTexts.push_back("0");
    }
    std::map<int, int> counters;
    int last = 0;
    for (int kind : frameKinds) {
        AddToOpenApps(apps, kind);
        // An uncounted kind repeats the last number given, or 0 if there was none: frame kinds
        // 101, 101, 130, 118 get 1, 2, 2, 1.
        if (IsCountedKind(kind))
            last = ++counters[kind];
        plan.FrameNumbers.push_back(last);
    }
    const auto first = apps.find_first_not_of(' ');
    // With no kind listed, first is npos and substr would throw, so this case is handled apart.
    // Otherwise "101 118 " becomes "101 118".
    if (first == std::string::npos)
        apps.clear();
    else
        apps = apps.substr(first, apps.find_last_not_of(' ') - first + 1);
    plan.OpenApps = apps;
    return plan;
}

int FreeLinkGroup(const std::set<int>& reserved, const std::set<int>& used, int current)
{
    for (int i = 1; i <= 999; ++i)
        if (!reserved.count(i) && !used.count(i))
            return i;
    // The fallback is returned unchecked, so it may itself be reserved or used. Normally the loop
    // decides: reserved {1} and used {2, 3} give 4.
    return current;
}

} // namespace tvl::shell
