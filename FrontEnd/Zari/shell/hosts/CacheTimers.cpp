// The shell's timers reach the client cache through this adapter.
#include "FrontEnd/Zari/shell/hosts/CacheTimers.h"

#include "FrontEnd/Zari/cache/BaseCache.h"

namespace tvl::shell::hosts {

namespace {
constexpr char kOrderClasses[] = {'E', 'F', 'O', 'X', 'B'};
}

void CCacheTimers::OneSecond() { m_Cache.OnSecondTimer(); }

void CCacheTimers::RefreshPositions() { m_Cache.RefreshTick(); }

void CCacheTimers::LoadSymInfo() { m_Cache.LoadSymInfo(); }

int CCacheTimers::CountOpenOrders() const
{
    int n = 0;
    for (char cls : kOrderClasses)
        n += m_Cache.GetOpenOrderCount(cls);
    return n;
}

int CCacheTimers::CountOpenPositions() const { return m_Cache.CountPositions(); }

void CCacheTimers::RequestPositions()
{
    if (!m_Cache.m_bPosRequestOutstanding && !m_Cache.m_bPositionsComplete)
        m_Cache.RequestPositions(0);
}

void CCacheTimers::RequestWantedLists() { m_Cache.RequestPendingPages(); }

bool CCacheTimers::LoginDataComplete() const { return m_Cache.m_bPositionsComplete; }

} // namespace tvl::shell::hosts
