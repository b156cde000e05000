// Loading the station configuration and the entitlement test.
#include "FrontEnd/Zari/cache/StationCfg.h"

#include "msg/control/LoginMsg.h"
#include "msg/station/StationConfigMsg.h"
#include "msg/station/StationItem.h"
#include "msg/station/StationMaintMsgs.h"

namespace {
// These two are entitlement ids, that is bit positions in the 128-bit set, not masks.
constexpr int kNasdaqGids = 27;
constexpr int kNasdaqBbds = 50;
}

namespace {
// The station-config message and the station record carry the same fields under the same names.
template <class Source>
void LoadFields(CStationCfg& c, const Source& m) {
    const std::uint32_t f[8] = {m.Features,  m.Features2, m.Features3, m.Features4,
                                m.Features5, m.Features6, m.Features7, m.Features8};
    for (int i = 0; i < 8; ++i)
        c.Features[i] = f[i];
    c.SymbolLimit = m.SymbolLimit;
    c.QuoteEntitlement[0] = m.QuoteEntitlement0;
    c.QuoteEntitlement[1] = m.QuoteEntitlement1;
    c.QuoteEntitlement[2] = m.QuoteEntitlement2;
    c.QuoteEntitlement[3] = m.QuoteEntitlement3;
    c.RegionFlags = m.RegionFlags;
    c.SymbolLimitLite = m.SymbolLimitLite;
    c.MaxWndPerType = m.MaxWndPerType;
    c.ExpireDateScanner = m.ExpireDateScanner;
    c.LiteMode = m.LiteMode;
    c.TaxCode = m.TaxCode;
    c.Name = m.Name;
    c.Email = m.Email;
    c.City = m.City;
    c.State = m.State;
    c.Country = m.Country;
    c.EqpUserName = m.EqpUserName;
    c.EqpPassword = m.EqpPassword;
    c.EqpUserGroup = m.EqpUserGroup;
    c.EqpIp = m.EqpIp;
    c.EqpPort = m.EqpPort;
}
}  // namespace

void CStationCfg::LoadFromStationConfig(const CStationConfigMsg& m) {
    // The order matters in all three loaders: Clear drops the earlier configuration, LoadFields
    // fills in the new one, and Complete comes last because it derives settings from the loaded
    // words.
    Clear();
    LoadFields(*this, m);
    Complete();
}

void CStationCfg::LoadFromStationItem(const CStationMaintRqstMsg& update) {
    Clear();
    LoadFields(*this, update);
    Complete();
}

void CStationCfg::LoadFromStationItem(const CStationItem& item) {
    Clear();
    LoadFields(*this, item);
    Complete();
}

// Complete is not run here, so the symbol limit and the entitlements stay as the last load left
// them.
void CStationCfg::SetFeatures(const CLoginMsg& m) {
    const int f[8] = {m.Features,  m.Features2, m.Features3, m.Features4,
                      m.Features5, m.Features6, m.Features7, m.Features8};
    // The cast keeps the bit pattern: a word with its top bit set is negative as an int, and -1
    // becomes 0xFFFFFFFF.
    for (int i = 0; i < 8; ++i)
        Features[i] = static_cast<std::uint32_t>(f[i]);
}

void CStationCfg::Complete() {
    // Holding id 27 also grants id 50, which is word 50 / 32 = 1, bit 50 % 32 = 18.
    if (QuoteEntitlement[0] & (1u << kNasdaqGids))
        QuoteEntitlement[kNasdaqBbds / 32] |= 1u << (kNasdaqBbds % 32);
    // Features[2] is the source's Features3, as the array counts from 0. With bit 5 set, the lite
    // limit replaces the normal one.
    if (Features[2] & (1u << 5))
        SymbolLimit = SymbolLimitLite;
}

void CStationCfg::IsPermitted(int id, bool& allowed1, bool& allowed2) const {
    allowed1 = true;
    allowed2 = true;
    if (id == 127)
        return;
    // The range test must stand before the lookup, since a negative id or one of 128 and above
    // would index outside the four words. Ids out of range are refused.
    bool bit = id >= 0 && id < 127 && (QuoteEntitlement[id / 32] & (1u << (id % 32))) != 0;
    allowed1 = bit;
    allowed2 = bit;
}
