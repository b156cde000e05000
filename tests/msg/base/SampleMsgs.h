// Small message and item classes that exercise every field kind, rule, hook and list of the field
// tables, so the mechanism is tested apart from the real classes built on it.
#pragma once
#include <cstdint>
#include <string>

#include "msg/base/MessageCodec.h"

class CSampleLegItem {
public:
    char LegSide = 0;
    std::string LegSym;
    double LegStrikePrice = 0.0;

    virtual ~CSampleLegItem() = default;
    static const tvl::msg::FieldTable<CSampleLegItem>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    int TvlEncode(std::string& out) const { return tvl::msg::EncodeItem(*this, out); }
    int TvlDecode(const char* text) { return tvl::msg::DecodeItem(*this, text); }
};

// One field of every kind and rule, a hook and a list.
class CSampleMsg : public CBaseMsg {
public:
    std::string Acct;
    int SeqNo = 0;
    char Side = 0;
    char ListingExch = 'N';
    int Display = -1;
    std::int64_t Qty = 0;
    std::uint32_t OrderFlags = 0;
    double LmtPrice = 0.0;
    double UrStpdPrice = 0.0;
    double ApproxPrice = 0.0;
    double Tilt = 0.0;
    double TargetPctVolume = -1.0;
    bool PossDupe = false;
    bool CoverPos = false;
    bool Compressed2 = false;
    std::string StartTime;
    std::string SettlementDate;
    std::string Station;
    tvl::msg::ItemList<CSampleLegItem> LegList;

    CSampleMsg() : CBaseMsg(MsgTypes::OrderMsg) {}
    explicit CSampleMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    static const tvl::msg::FieldTable<CSampleMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};

// A flat class like the logout message: one int field.
class CSampleLogoutMsg : public CBaseMsg {
public:
    int LogoutReason = 0;

    CSampleLogoutMsg() : CBaseMsg(MsgTypes::LogoutMsg) {}
    explicit CSampleLogoutMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    static const tvl::msg::FieldTable<CSampleLogoutMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// The sign rules: a count written only when above 0, an amount whose "not set" -1 travels and only
// 0 is left out.
class CSampleSignRulesMsg : public CBaseMsg {
public:
    int Issues = 0;
    std::int64_t Qty = 0;
    double CommAmt = -1.0;

    CSampleSignRulesMsg() : CBaseMsg(MsgTypes::BasketOrderMsg) {}
    explicit CSampleSignRulesMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    static const tvl::msg::FieldTable<CSampleSignRulesMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};

// A compressing list reply.
class CSampleListRplyMsg : public CBaseMsg {
public:
    std::string Text;
    tvl::msg::ItemList<CSampleLegItem> LegList;

    CSampleListRplyMsg() : CBaseMsg(MsgTypes::OrderListRplyMsg) { Compressed = true; }
    explicit CSampleListRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    static const tvl::msg::FieldTable<CSampleListRplyMsg>& Fields();
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
