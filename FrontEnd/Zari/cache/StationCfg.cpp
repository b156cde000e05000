// Loading the station configuration and the entitlement test.
#include "FrontEnd/Zari/cache/StationCfg.h"

#include "msg/control/LoginMsg.h"
#include "msg/station/StationConfigMsg.h"

namespace {
constexpr int kNasdaqGids = 27;
constexpr int kNasdaqBbds = 50;
}

void CStationCfg::LoadFromStationConfig(const CStationConfigMsg& m) {
    Clear();
    const std::uint32_t f[8] = {m.Features,  m.Features2, m.Features3, m.Features4,
                                m.Features5, m.Features6, m.Features7, m.Features8};
    for (int i = 0; i < 8; ++i)
        Features[i] = f[i];
    SymbolLimit = m.SymbolLimit;
    QuoteEntitlement[0] = m.QuoteEntitlement0;
    QuoteEntitlement[1] = m.QuoteEntitlement1;
    QuoteEntitlement[2] = m.QuoteEntitlement2;
    QuoteEntitlement[3] = m.QuoteEntitlement3;
    RegionFlags = m.RegionFlags;
    SymbolLimitLite = m.SymbolLimitLite;
    MaxWndPerType = m.MaxWndPerType;
    ExpireDateScanner = m.ExpireDateScanner;
    LiteMode = m.LiteMode;
    TaxCode = m.TaxCode;
    Name = m.Name;
    Email = m.Email;
    City = m.City;
    State = m.State;
    Country = m.Country;
    EqpUserName = m.EqpUserName;
    EqpPassword = m.EqpPassword;
    EqpUserGroup = m.EqpUserGroup;
    EqpIp = m.EqpIp;
    EqpPort = m.EqpPort;
    Complete();
}

void CStationCfg::SetFeatures(const CLoginMsg& m) {
    const int f[8] = {m.Features,  m.Features2, m.Features3, m.Features4,
                      m.Features5, m.Features6, m.Features7, m.Features8};
    for (int i = 0; i < 8; ++i)
        Features[i] = static_cast<std::uint32_t>(f[i]);
}

void CStationCfg::Complete() {
    if (QuoteEntitlement[0] & (1u << kNasdaqGids))
        QuoteEntitlement[kNasdaqBbds / 32] |= 1u << (kNasdaqBbds % 32);
    if (Features[2] & (1u << 5))
        SymbolLimit = SymbolLimitLite;
}

void CStationCfg::IsPermitted(int id, bool& allowed1, bool& allowed2) const {
    allowed1 = true;
    allowed2 = true;
    if (id == 127)
        return;
    bool bit = id >= 0 && id < 127 && (QuoteEntitlement[id / 32] & (1u << (id % 32))) != 0;
    allowed1 = bit;
    allowed2 = bit;
}
