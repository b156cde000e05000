// The dialogs' server clock.
#include "FrontEnd/Zari/dialogs/ServerClock.h"

#include "platform/core/Clock.h"

namespace tvl::dialogs {
namespace {
// Gives the dialogs one server time in whole seconds, made of a wall clock, two stored offsets and
// an optional live offset. SetServerClock replaces the clock and both stored offsets together, and
// SetServerClockOffsets replaces only the callback. The clock is not owned, so it must stay alive
// until another one or null is set.
const tvl::Clock* g_pClock = nullptr;
std::int64_t g_nTimeOffset = 0;
std::int64_t g_nClockOffset = 0;
// A function-local static is built on first use, so it is ready even when called during the
// start-up of another source file.
std::function<std::int64_t()>& Offsets()
{
    static std::function<std::int64_t()> offsets;
    return offsets;
}
} // namespace

std::int64_t ServerNow()
{
    const tvl::Clock& clock = g_pClock ? *g_pClock : tvl::CurrentClock();
    // Asked again on every call, so a changing offset takes effect at once. A wall time of 1000
    // with offsets 5 and -2 and a live 3 gives 1006.
    const std::int64_t live = Offsets() ? Offsets()() : 0;
    return static_cast<std::int64_t>(clock.WallTime()) + g_nTimeOffset + g_nClockOffset + live;
}

void SetServerClock(const tvl::Clock* clock, std::int64_t timeOffset, std::int64_t clockOffset)
{
    g_pClock = clock;
    g_nTimeOffset = timeOffset;
    g_nClockOffset = clockOffset;
}

void SetServerClockOffsets(std::function<std::int64_t()> offsets)
{
    Offsets() = std::move(offsets);
}

} // namespace tvl::dialogs
