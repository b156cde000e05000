// Station maintenance: the request (CStationMaintRqstMsg, also read for station updates) carrying
// a whole station record, its lists and the change masks, and the server's reply.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "msg/base/MessageCodec.h"
#include "msg/station/StationFields.h"
#include "msg/control/LoginMsg.h"
#include "msg/routing/RoutingItem.h"

// MsgVersion 502; Object "-ALLSTATIONS-" when empty. The masks travel with every request. The
// feature words and their masks travel in signed form (bit 31 alone as -2147483648) because
// the servers read them so; in memory they are unsigned words like everywhere else.
// Password and EqpPassword travel as ordinary fields; nothing of this request is ever logged.
class CStationMaintRqstMsg : public CBaseMsg,
                             public tvl::msg::station::StationLimitsData,
                             public tvl::msg::station::StationWordsData,
                             public tvl::msg::station::StationContactData {
public:
    static constexpr int kDefaultFieldMask = 16383;                      // bits 0-13
    static constexpr std::uint32_t kDefaultFeaturesMask = 2147483647u;   // bits 0-30
    static constexpr std::uint32_t kDefaultFeaturesMask5 = 127u;         // bits 0-6
    static constexpr std::uint32_t kDefaultFeaturesMask6 = 1u;
    static constexpr std::uint32_t kDefaultRegionFlagsMask = 511u;       // bits 0-8
    static constexpr std::uint32_t kDefaultQeMask0 = 4294967295u;        // entitlements 0-31
    static constexpr std::uint32_t kDefaultQeMask1 = 536870911u;         // entitlements 32-60

    char Action = 0;
    bool Chart = false;
    bool NoAcct = false;
    bool NoStation = false;
    bool NoDest = false;
    bool NoComm = false;
    bool NoLoginServer = false;
    int FieldMask = kDefaultFieldMask;
    std::uint32_t FeaturesMask = kDefaultFeaturesMask;
    std::uint32_t FeaturesMask2 = kDefaultFeaturesMask;
    std::uint32_t FeaturesMask3 = kDefaultFeaturesMask;
    std::uint32_t FeaturesMask4 = kDefaultFeaturesMask;
    std::uint32_t FeaturesMask5 = kDefaultFeaturesMask5;
    std::uint32_t FeaturesMask6 = kDefaultFeaturesMask6;
    std::uint32_t FeaturesMask7 = kDefaultFeaturesMask6;
    std::uint32_t FeaturesMask8 = kDefaultFeaturesMask6;
    std::uint32_t RegionFlagsMask = kDefaultRegionFlagsMask;
    std::uint32_t QeMask0 = kDefaultQeMask0;
    std::uint32_t QeMask1 = kDefaultQeMask1;
    std::uint32_t QeMask2 = 0;
    std::uint32_t QeMask3 = 0;
    std::string Notes;
    int SymbolLimit = 0;
    int SymbolLimitLite = 0;
    std::string Firm;
    std::string Firm2;
    std::string Firm3;
    std::string Firm4;
    std::string Firm5;
    std::string LargeTraderId;
    std::string User1;
    std::string User2;
    std::string User3;
    std::string User4;
    std::string User5;
    char LiteMode = 0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    std::string ExpireDate;
    std::string ExpireDateLite;
    std::string ExpireDateScanner;
    int MaxWndPerType = 0;
    int UpdateFields = 0;
    std::vector<std::string> AcctList;
    std::vector<std::string> EntitledStationList;
    tvl::msg::ItemList<CRoutingItem> RoutingList;
    std::vector<std::string> CommNameList;
    tvl::msg::ItemList<CLoginServerItem> LoginServerList;

    CStationMaintRqstMsg() : CBaseMsg(MsgTypes::StationMaintRqstMsg) { MsgVersion = 502; }
    explicit CStationMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CStationMaintRqstMsg(const CStationMaintRqstMsg&) = delete;
    CStationMaintRqstMsg& operator=(const CStationMaintRqstMsg&) = delete;
    ~CStationMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<CStationMaintRqstMsg>& Fields();
    // Every field to its default, the five lists emptied.
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // A received request holds only the masks it carries (the others read 0), except that a
    // FeaturesMask it does not carry reads 1.
    bool TvlDecode(const char*) override;
};

// Object "<Station>-S" when empty.
class CStationMaintRplyMsg : public CBaseMsg {
public:
    char Action = 0;
    std::string Station;

    CStationMaintRplyMsg() : CBaseMsg(MsgTypes::StationMaintRplyMsg) {}
    explicit CStationMaintRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CStationMaintRplyMsg(const CStationMaintRplyMsg&) = default;
    CStationMaintRplyMsg& operator=(const CStationMaintRplyMsg&) = default;
    ~CStationMaintRplyMsg() override = default;

    static const tvl::msg::FieldTable<CStationMaintRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
