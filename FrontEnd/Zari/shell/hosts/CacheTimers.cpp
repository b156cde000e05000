// The shell's timers reach the client cache through this adapter.
#include "FrontEnd/Zari/shell/hosts/CacheTimers.h"

#include "FrontEnd/Zari/cache/BaseCache.h"

namespace tvl::shell::hosts {

void CCacheTimers::OneSecond() { m_Cache.OnSecondTimer(); }

void CCacheTimers::OneMinute() { m_Cache.ExpireLastSendTimes(); }

void CCacheTimers::FiveMinutes() { m_Cache.SaveLocalAccts(); }

void CCacheTimers::RefreshPositions() { m_Cache.RefreshTick(); }

void CCacheTimers::LoadSymInfo() { m_Cache.LoadSymInfo(); }

int CCacheTimers::CountOpenOrders() const { return m_Cache.CountWorkingOrders(); }

int CCacheTimers::CountOpenPositions() const { return m_Cache.CountOpenPositions(); }

void CCacheTimers::RequestPositions()
{
    // Every login asks for the list again (the end of its futures wait): the list of an earlier
    // session is not this one's, so it is complete again only with the new list's last page.
    if (m_Cache.m_bPosRequestOutstanding)
        return;
    m_Cache.m_bPositionsComplete = false;
    m_Cache.RequestPositions(0);
}

void CCacheTimers::RequestWantedLists() { m_Cache.RequestPendingPages(); }

bool CCacheTimers::LoginDataComplete() const { return m_Cache.m_bPositionsComplete; }

} // namespace tvl::shell::hosts
