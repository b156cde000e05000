// CStationItem: one station (trader login) record with its limits, entitlement and feature words,
// connection, expiry, firm and contact data, routing entries and login servers.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/base/MessageCodec.h"
#include "msg/control/LoginMsg.h"
#include "msg/routing/RoutingItem.h"

// Password and EqpPassword travel as ordinary fields because the servers expect them; nothing of
// this record is ever written to a log.
class CStationItem {
public:
    std::string Station;
    std::string Description;
    std::string ServerId;
    char TraderType = 0;
    char StationType = 0;
    bool AllowAcctMaint = false;
    std::string Password;
    int ShareLimit = 0;
    double DollarLimit = 0.0;
    int Status = 0;
    std::uint32_t QuoteEntitlement0 = 0;
    std::uint32_t QuoteEntitlement1 = 0;
    std::uint32_t QuoteEntitlement2 = 0;
    std::uint32_t QuoteEntitlement3 = 0;
    std::uint32_t Features = 0;
    std::uint32_t Features2 = 0;
    std::uint32_t Features3 = 0;
    std::uint32_t Features4 = 0;
    std::uint32_t Features5 = 0;
    std::uint32_t Features6 = 0;
    std::uint32_t Features7 = 0;
    std::uint32_t Features8 = 0;
    std::uint32_t RegionFlags = 0;
    bool Chart = false;
    bool LoggedIn = false;
    int Version = 0;
    int ProcessType = 0;
    std::string CsPid;
    std::string CsHost;
    std::string CsIp;
    int CsPort = 0;
    std::string QcsPid;
    std::string QcsHost;
    std::string QcsIp;
    int QcsPort = 0;
    std::string ExpireDate;
    std::string ExpireDateLite;
    std::string ExpireDateScanner;
    std::string Notes;
    std::string LoginTime;
    int SymbolLimit = 0;
    int SymbolLimitLite = 0;
    std::string Firm;
    std::string Firm2;
    std::string Firm3;
    std::string Firm4;
    std::string Firm5;
    std::string Brand;
    std::string LargeTraderId;
    std::string User1;
    std::string User2;
    std::string User3;
    std::string User4;
    std::string User5;
    char LiteMode = 0;
    int MaxWndPerType = 0;
    char TaxCode = 0;
    std::string Name;
    std::string Email;
    std::string Street;
    std::string City;
    std::string State;
    std::string ZipCode;
    std::string Country;
    std::string NyseVan;
    std::string EqpUserName;
    std::string EqpPassword;
    std::string EqpUserGroup;
    std::string EqpIp;
    int EqpPort = 0;
    tvl::msg::ItemList<CRoutingItem> RoutingList;
    tvl::msg::ItemList<CLoginServerItem> LoginServerList;
    // In memory only: the message version the record is written for. Above 501 the routing
    // entries travel bracketed (25=23~ ... 26=23~); at 501 or below as one Dest field each.
    int MsgVersion = 0;

    CStationItem() = default;
    CStationItem(const CStationItem&) = delete;
    CStationItem& operator=(const CStationItem&) = delete;
    virtual ~CStationItem() = default;

    static const tvl::msg::FieldTable<CStationItem>& Fields();
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    // Reads up to and including EndListItem (26); characters consumed, -1 when malformed.
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
    // Bracketed routing entries (25=23~); other markers are skipped.
    tvl::msg::HookResult DecodeOther(int tag, std::string_view value, tvl::msg::FieldReader& rd);
};
