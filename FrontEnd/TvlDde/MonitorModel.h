// The rules of the DDE server's monitor: six indicators, one per control word, each green for half
// a second after its last flash and white otherwise. Times come from the caller (a clock in ms).
#pragma once
#include <array>
#include <cstdint>

namespace tvldde {

struct MonitorIndicator {
    int ctrlId;        // the indicator's control
    unsigned timerId;  // the timer that whitens it again
    const char* label;
    int group;  // 0 "Messages", 1 "Request Queue"
};

class CMonitorModel {
public:
    static constexpr std::int64_t kFlashMs = 500;
    static const std::array<MonitorIndicator, 6>& Indicators();
    static const MonitorIndicator* ByCtrl(int ctrlId);
    static const MonitorIndicator* ByTimer(unsigned timerId);

    // The indicator turns green until kFlashMs after now; a new flash restarts that time.
    void Flash(int ctrlId, std::int64_t nowMs);
    // The indicator's timer fired: true when its time is up and it is white again (stop the timer).
    bool OnTimer(unsigned timerId, std::int64_t nowMs);
    bool IsGreen(int ctrlId) const;

private:
    std::array<std::int64_t, 6> until_{};  // green until this time; 0 white
    std::array<bool, 6> green_{};
};

}  // namespace tvldde
