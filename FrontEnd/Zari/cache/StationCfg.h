// CStationCfg: the trader's station configuration (features, entitlements, limits, identity) and
// the entitlement test that every window runs before it shows market data.
#pragma once
#include <cstdint>
#include <string>

class CLoginMsg;
class CStationConfigMsg;
class CStationItem;
class CStationMaintRqstMsg;

class CStationCfg {
public:
    std::uint32_t Features[8] = {};
    int SymbolLimit = 0;
    std::uint32_t QuoteEntitlement[4] = {};
    std::uint32_t RegionFlags = 0;
    int SymbolLimitLite = 0;
    int MaxWndPerType = 0;
    std::string ExpireDateScanner;
    char LiteMode = 0;
    char TaxCode = 0;
    std::string Name, Email, City, State, Country;
    std::string EqpUserName, EqpPassword, EqpUserGroup, EqpIp;
    int EqpPort = 0;

    virtual ~CStationCfg() = default;
    void Clear() { *this = CStationCfg{}; }
    void LoadFromStationConfig(const CStationConfigMsg& msg);
    // The trader's own station record (a station update, or an item of a station list) replaces
    // the whole configuration too.
    void LoadFromStationItem(const CStationMaintRqstMsg& update);
    void LoadFromStationItem(const CStationItem& item);
    // The eight feature words of the director's server list; the rest stays as it was.
    void SetFeatures(const CLoginMsg& loginReply);
    // Ids 0..126 are bits of the 128-bit entitlement set; 127 needs no entitlement.
    void IsPermitted(int id, bool& allowed1, bool& allowed2) const;

private:
    void Complete();
};
