// Counting rules of the main window's timers: the 125 ms counter runs 1..8, the second counter
// 1..300, and each tick says which periodic work is due.
#include "FrontEnd/Zari/shell/TickCounters.h"

#include <algorithm>

namespace tvl::shell {

FastTick CTickCounters::OnFastTick(bool realTimePositions)
{
    m_nFast = m_nFast >= 8 ? 1 : m_nFast + 1;
    m_nDrains = 0;
    FastTick t;
    t.Counter = m_nFast;
    t.SlowTick = !m_bSlowToggle;
    m_bSlowToggle = !m_bSlowToggle;
    m_nSlowTicks += t.SlowTick ? 1 : 0;
    t.RefreshPositions = m_nFast % 4 == 0 && realTimePositions;
    return t;
}

SecondTick CTickCounters::OnSecondTick(bool realTimePositions)
{
    m_nSecond = m_nSecond >= 300 ? 1 : m_nSecond + 1;
    const int s = m_nSecond;
    SecondTick t;
    t.Second = s;
    t.RefreshPositions = s % 2 == 0 && !realTimePositions;
    t.FiveSeconds = s % 5 == 0;
    t.AutoExitCheck = s % 30 == 0;
    t.OneMinute = s % 60 == 0;
    t.FiveMinutes = s == 300;
    return t;
}

std::vector<int> FrameTimerPeriods(unsigned flags, int s)
{
    struct Row {
        unsigned Flag;
        int Period;
    };
    static const Row kRows[] = {
        {kTimer1s, 1},   {kTimer2s, 2},   {kTimer5s, 5},   {kTimer10s, 10},  {kTimer15s, 15},
        {kTimer20s, 20}, {kTimer30s, 30}, {kTimer60s, 60}, {kTimer300s, 300},
    };
    std::vector<int> due;
    for (const Row& r : kRows) {
        if ((flags & r.Flag) == 0)
            continue;
        // The 300 s call comes when the counter is 300, the others on multiples.
        if (r.Period == 300 ? s == 300 : s % r.Period == 0)
            due.push_back(r.Period);
    }
    return due;
}

int HandshakeTimeLeftMs(long long sinceLoginMs)
{
    const long long left = static_cast<long long>(kLoginMs) - 1000 - std::max(0LL, sinceLoginMs);
    return static_cast<int>(std::max(0LL, left));
}

Silence OrderConnectionSilence(std::time_t now, std::time_t lastReceive)
{
    if (lastReceive > now)
        return Silence::None;
    const std::time_t quiet = now - lastReceive;
    if (quiet > 240)
        return Silence::TimedOut;
    if (quiet > 40)
        return Silence::Silent;
    return Silence::None;
}

bool AutoShutdownDue(std::time_t exitTime, std::time_t now)
{
    const long long d = static_cast<long long>(exitTime) - static_cast<long long>(now) + 60;
    return d >= 0 && d <= 120;
}

} // namespace tvl::shell
