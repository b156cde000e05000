// The main window's periodic calls into the client cache: the second timer, the position
// refresh, the symbol-info file, the list requests and the counts the exit confirmation shows.
#pragma once
#include "FrontEnd/Zari/dispatch/ShellServices.h"

class CBaseCache;

namespace tvl::shell::hosts {

class CCacheTimers final : public tvl::shell::IShellCache {
public:
    explicit CCacheTimers(CBaseCache& cache) : m_Cache(cache) {}

    void OneSecond() override;
    // The last-send times at least 5 seconds old go; the local accounts are written.
    void OneMinute() override;
    void FiveMinutes() override;
    void RefreshPositions() override;
    void LoadSymInfo() override;
    int CountOpenOrders() const override;
    int CountOpenPositions() const override;
    void RequestPositions() override;
    void RequestWantedLists() override;
    bool LoginDataComplete() const override;

private:
    CBaseCache& m_Cache;
};

} // namespace tvl::shell::hosts
