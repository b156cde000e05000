// What the global object owns besides its connections: the settings store, the client cache, the
// order gate and the hosts that join them to the program, built at start-up and saved at exit.
#pragma once
#include <memory>

class CGlobal;
class CGlobalSettings;
class CBaseCache;
class COrderSender;
namespace tvl::ordersend {
class IGateHost;
}

namespace tvl::shell::hosts {

class CGlobalSettingsHost;
class CGlobalCacheHost;
class CCacheTimers;
class CGlobalGateHost;

class CHostedParts {
public:
    // Builds the settings store (loaded from the settings folder), the cache and the order gate, and
    // attaches them to the global object.
    explicit CHostedParts(CGlobal& global);
    // Detaches everything from the global object before it goes.
    ~CHostedParts();
    CHostedParts(const CHostedParts&) = delete;
    CHostedParts& operator=(const CHostedParts&) = delete;

    // The exit: the files the settings store and the cache keep across runs.
    void Save();

    CGlobalSettings& Settings() { return *m_pSettings; }
    CBaseCache& Cache() { return *m_pCache; }
    COrderSender& Sender() { return *m_pSender; }
    // The order gate's view of the program, for the checks that run without a window.
    tvl::ordersend::IGateHost& Gate();

private:
    CGlobal& m_Global;
    std::unique_ptr<CGlobalSettingsHost> m_pSettingsHost;
    std::unique_ptr<CGlobalCacheHost> m_pCacheHost;
    std::unique_ptr<CGlobalGateHost> m_pGateHost;
    std::unique_ptr<CBaseCache> m_pCache;
    std::unique_ptr<CGlobalSettings> m_pSettings;
    std::unique_ptr<CCacheTimers> m_pTimers;
    std::unique_ptr<COrderSender> m_pSender;
};

} // namespace tvl::shell::hosts
