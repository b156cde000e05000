// Account maintenance: the request (CAcctMaintRqstMsg) that carries an account record with its
// field masks and its routing, risk and margin-tier lists, and the server's reply (CAcctMaintRplyMsg).
#pragma once
#include <string>

#include "msg/account/MarginTier.h"
#include "msg/account/Risk.h"
#include "msg/base/MessageCodec.h"
#include "msg/account/AcctFields.h"
#include "msg/routing/RoutingItem.h"

// Compressed by default, MsgVersion 502, Object "-ALLACCTS-" when empty. The five masks travel
// with every request.
class CAcctMaintRqstMsg : public CBaseMsg, public tvl::msg::account::AcctRecordData {
public:
    static constexpr int kDefaultFieldMask = 536870911;   // low 29 bits
    static constexpr int kDefaultFlagsMask = 2147483647;  // low 31 bits
    static constexpr int kDefaultFlags2Mask = 2147483647; // low 31 bits
    static constexpr int kDefaultFlags3Mask = 1073741823; // low 30 bits

    char Instrument = 'E';
    char Action = 0;
    std::string Acct;
    std::string OldAcct;
    std::string Description;
    std::string GroupId;
    std::string ClearId;
    bool PassThru = false;
    bool CarryOverPosition = false;
    double ExposureLmt = 0.0;
    bool HardToBorrow = false;
    std::string BoGroupId;
    std::string AggregateId;
    int FieldMask = kDefaultFieldMask;
    int FlagsMask = kDefaultFlagsMask;
    int Flags = 0;
    double NetLiq = 0.0;
    double MaintExcess = 0.0;
    int UpdateFields = 0;
    bool NoRouting = false;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    bool NoRisk = false;
    int Flags2Mask = kDefaultFlags2Mask;
    int Flags3Mask = kDefaultFlags3Mask;
    int Flags3 = 0;
    int Flags4Mask = 0;
    std::string Text;
    double SMA = 0.0;
    double CashAvailable = 0.0;
    tvl::msg::ItemList<CRoutingItem> RoutingList;
    tvl::msg::ItemList<CRiskItem> RiskList;
    tvl::msg::ItemList<CMarginTierItem> MarginTierList;

    CAcctMaintRqstMsg() : CBaseMsg(MsgTypes::AcctMaintRqstMsg) {
        Compressed = true;
        MsgVersion = 502;
    }
    explicit CAcctMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    ~CAcctMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<CAcctMaintRqstMsg>& Fields();
    // Every field to its default, the three lists emptied.
    void Clear() { tvl::msg::ResetFields(*this); }
    // "-ALLACCTS-" for an empty Object; ShortSaleEnforcement 3 sets bit 0 of Flags (kept).
    void BeforeEncode();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // FieldMask, FlagsMask and Flags2Mask read 0 when the request does not carry them;
    // Flags3Mask and Flags4Mask keep their values.
    bool TvlDecode(const char*) override {
        FieldMask = 0;
        FlagsMask = 0;
        Flags2Mask = 0;
        return tvl::msg::DecodeMessage(*this);
    }
};

class CAcctMaintRplyMsg : public CBaseMsg {
public:
    char Action = 0;
    std::string Acct;
    std::string Text;

    CAcctMaintRplyMsg() : CBaseMsg(MsgTypes::AcctMaintRplyMsg) {}
    explicit CAcctMaintRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CAcctMaintRplyMsg(const CAcctMaintRplyMsg&) = default;
    CAcctMaintRplyMsg& operator=(const CAcctMaintRplyMsg&) = default;
    ~CAcctMaintRplyMsg() override = default;

    static const tvl::msg::FieldTable<CAcctMaintRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
