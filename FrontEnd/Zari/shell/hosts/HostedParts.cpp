// Building, attaching and saving the settings store, the client cache and the order gate.
#include "FrontEnd/Zari/shell/hosts/HostedParts.h"

#include "FrontEnd/Zari/shell/Global.h"
#include "FrontEnd/Zari/shell/hosts/CacheHost.h"
#include "FrontEnd/Zari/shell/hosts/CacheTimers.h"
#include "FrontEnd/Zari/shell/hosts/GateHost.h"
#include "FrontEnd/Zari/shell/hosts/SettingsHost.h"
#include "FrontEnd/Zari/cache/BaseCache.h"
#include "FrontEnd/Zari/ordersend/OrderSender.h"
#include "FrontEnd/Zari/settings/GlobalSettings.h"

namespace tvl::shell::hosts {

CHostedParts::CHostedParts(CGlobal& global)
    : m_Global(global),
      m_pSettingsHost(std::make_unique<CGlobalSettingsHost>(global)),
      m_pCacheHost(std::make_unique<CGlobalCacheHost>(global)),
      m_pGateHost(std::make_unique<CGlobalGateHost>(global))
{
    // The cache first: the settings store's side files fill the cache's tables.
    m_pCache = std::make_unique<CBaseCache>(*m_pCacheHost);
    m_Global.AttachCache(m_pCache.get());
    m_pSettings = std::make_unique<CGlobalSettings>(*m_pSettingsHost);
    m_Global.AttachSettings(m_pSettings.get());
    // The general settings wait for the main window: it reads them once the starting layout is
    // the current settings file.
    m_pSettings->LoadFees();
    m_pSettings->LoadInterestRates();
    m_pSettings->LoadListExchInfo();
    m_pSettings->LoadMultiLists();
    m_pSettings->LoadSwipeLists();
    m_pSettings->LoadRoutes();
    m_pSettings->LoadPriceTypes();
    m_pTimers = std::make_unique<CCacheTimers>(*m_pCache);
    m_Global.m_pCache = m_pTimers.get();
    m_pSender = std::make_unique<COrderSender>(*m_pGateHost);
    m_pGateHost->OnSendTimer = [this] { m_pSender->OnSendTimer(); };
}

CHostedParts::~CHostedParts()
{
    m_pGateHost->OnSendTimer = nullptr;
    if (m_Global.m_pCache == m_pTimers.get())
        m_Global.m_pCache = nullptr;
    m_Global.AttachSettings(nullptr);
    m_Global.AttachCache(nullptr);
    m_pSender.reset();
    m_pTimers.reset();
    m_pSettings.reset();
    m_pCache.reset();
}

void CHostedParts::Save()
{
    // The side files read at start go back with what the session changed; the cache writes its own
    // files when it goes.
    m_pSettings->SaveFees();
    m_pSettings->SaveInterestRates();
    m_pSettings->SaveListExchInfo();
}

tvl::ordersend::IGateHost& CHostedParts::Gate() { return *m_pGateHost; }

} // namespace tvl::shell::hosts
