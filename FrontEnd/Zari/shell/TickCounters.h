// The main window's clock work without a window: the 125 ms and 1 s tick counters, the drain
// counter, which periodic calls a tick makes, and the keep-alive and automatic-shutdown rules.
#pragma once
#include <cstdint>
#include <ctime>
#include <vector>

namespace tvl::shell {

// Timer ids and periods of the main window.
constexpr unsigned kTimerLogin = 1, kLoginMs = 6000;
constexpr unsigned kTimerQuotes = 2, kQuotesMs = 10000;
constexpr unsigned kTimerBlink = 3, kBlinkMs = 500;
constexpr unsigned kTimerFast = 5, kFastMs = 125;
constexpr unsigned kTimerSecond = 6, kSecondMs = 1000;
constexpr unsigned kTimerQueue = 7, kQueueMs = 5000;
constexpr unsigned kTimerKeepAlive = 8, kKeepAliveMs = 20000;
constexpr unsigned kTimerFuturesWait = 12, kFuturesWaitMs = 4000;
constexpr unsigned kTimerWantedLists = 13, kWantedListsMs = 2000;
constexpr unsigned kTimerFeedReady = 14, kFeedReadyMs = 10000;
constexpr unsigned kTimerAutoExit = 15, kAutoExitMs = 63000;

// Pairs one queue notification may drain before it yields with a new one.
constexpr int kMaxDrainPerMessage = 1001;
// Drain notifications in one 125 ms period above which the fast-tick work runs at once.
constexpr int kMaxDrainsPerTick = 1000;

// What one 125 ms tick does besides the fast ticks of the windows.
struct FastTick {
    int Counter = 0;         // 1..8
    bool SlowTick = false;   // every second tick (250 ms)
    bool RefreshPositions = false; // every 500 ms, with real-time positions on
};

// What one 1 s tick does.
struct SecondTick {
    int Second = 0;                // 1..300
    bool RefreshPositions = false; // every 2 s without real-time positions
    bool FiveSeconds = false;
    bool AutoExitCheck = false;    // every 30 s
    bool OneMinute = false;
    bool FiveMinutes = false;
};

class CTickCounters {
public:
    FastTick OnFastTick(bool realTimePositions);
    SecondTick OnSecondTick(bool realTimePositions);
    // Counts one queue notification; true when the fast-tick work is due at once.
    bool OnDrainMessage() { return ++m_nDrains > kMaxDrainsPerTick; }

    int FastCounter() const { return m_nFast; }
    int SecondCounter() const { return m_nSecond; }
    int DrainCounter() const { return m_nDrains; }
    // Slow ticks made since start-up.
    long long SlowTicks() const { return m_nSlowTicks; }

private:
    int m_nFast = 0;
    int m_nSecond = 0;
    int m_nDrains = 0;
    bool m_bSlowToggle = false;
    long long m_nSlowTicks = 0;
};

// The window timer flags and the period in seconds each stands for.
enum FrameTimerFlag : unsigned {
    kTimer1s = 0x2, kTimer2s = 0x4, kTimer5s = 0x8, kTimer10s = 0x10, kTimer15s = 0x20,
    kTimer20s = 0x40, kTimer30s = 0x80, kTimer60s = 0x100, kTimer300s = 0x200,
};
// The periods (1, 2, 5, ... 300) whose window call the second `s` makes for a window with these
// flags, in calling order.
std::vector<int> FrameTimerPeriods(unsigned flags, int s);

// How long an order connection's encrypted handshake may take once its connect is done, sinceLoginMs
// after the login timer was set: it ends a second before that timer starts the login over, so a
// peer that never answers is reported as such even when the connect itself was slow; 0 when no time
// is left.
int HandshakeTimeLeftMs(long long sinceLoginMs);

// The order connection's silence at the keep-alive tick.
enum class Silence { None, Silent, TimedOut };
// More than 240 s since the last receive times out, more than 40 s is silent; a last receive in
// the future changes nothing.
Silence OrderConnectionSilence(std::time_t now, std::time_t lastReceive);

// Whether the automatic-shutdown question is due: now lies within 60 s of exitTime, before or after.
bool AutoShutdownDue(std::time_t exitTime, std::time_t now);

} // namespace tvl::shell
