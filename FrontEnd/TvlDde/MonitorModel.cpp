// The monitor's indicators: which control word each shows, and when a flash ends.
#include "FrontEnd/TvlDde/MonitorModel.h"

namespace tvldde {

// The order of the rows is also the index into until_ and green_, so both arrays must keep the
// table's size. The table is static, so pointers into it stay valid.
const std::array<MonitorIndicator, 6>& CMonitorModel::Indicators() {
    static const std::array<MonitorIndicator, 6> k = {{
        {1005, 3, "DONE", 0},
        {1006, 2, "REQUEST_ALL", 0},
        {1007, 1, "REQUEST_NEW", 0},
        {1009, 10, "Check if updated Pos list info is available", 1},
        {1010, 11, "Check if requested Sym/Acct List is available", 1},
        {1011, 12, "Check if new Positions are available", 1},
    }};
    return k;
}

const MonitorIndicator* CMonitorModel::ByCtrl(int ctrlId) {
    for (const auto& i : Indicators())
        if (i.ctrlId == ctrlId) return &i;
    return nullptr;
}

const MonitorIndicator* CMonitorModel::ByTimer(unsigned timerId) {
    for (const auto& i : Indicators())
        if (i.timerId == timerId) return &i;
    return nullptr;
}

namespace {
// The pointer must come from Indicators(), because the index is its distance from the first row:
// 1009 gives 3, although its id is 4 above 1005.
std::size_t IndexOf(const MonitorIndicator* i) {
    return static_cast<std::size_t>(i - CMonitorModel::Indicators().data());
}
}  // namespace

void CMonitorModel::Flash(int ctrlId, std::int64_t nowMs) {
    const MonitorIndicator* i = ByCtrl(ctrlId);
    if (!i) return;
    until_[IndexOf(i)] = nowMs + kFlashMs;
    green_[IndexOf(i)] = true;
}

bool CMonitorModel::OnTimer(unsigned timerId, std::int64_t nowMs) {
    const MonitorIndicator* i = ByTimer(timerId);
    if (!i) return false;
    const std::size_t k = IndexOf(i);
    // After a flash at 1000 ms, a tick at 1499 is refused and one at 1500 whitens. An indicator
    // that is already white passes at once, so its timer gets stopped.
    if (green_[k] && nowMs < until_[k]) return false;
    green_[k] = false;
    return true;
}

bool CMonitorModel::IsGreen(int ctrlId) const {
    const MonitorIndicator* i = ByCtrl(ctrlId);
    // No time is checked here: the indicator counts as green until OnTimer accepts a tick.
    return i && green_[IndexOf(i)];
}

}  // namespace tvldde
