// CStationItem: one station (trader login) record with its limits, entitlement and feature words,
// connection, expiry, firm and contact data, routing entries and login servers.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "msg/base/MessageCodec.h"
#include "msg/control/ServerConnectionFields.h"
#include "msg/station/StationFields.h"
#include "msg/control/LoginMsg.h"
#include "msg/routing/RoutingItem.h"

// Password and EqpPassword travel as ordinary fields because the servers expect them; nothing of
// this record is ever written to a log.
class CStationItem : public tvl::msg::station::StationLimitsData,
                     public tvl::msg::station::StationWordsData,
                     public tvl::msg::station::StationContactData,
                     public tvl::msg::control::ServerConnectionData {
public:
    bool Chart = false;
    bool LoggedIn = false;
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
