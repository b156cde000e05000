// CTradeMaintRqstMsg and CTradeMaintRplyMsg: a change to a stored trade record, with the masks that
// say which parts and flag bits it changes, and the server's answer naming the trade maintained.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/trades/TradeUpdateFields.h"

class CTradeMaintRqstMsg : public CBaseMsg, public tvl::msg::trades::TradeRecordData,
                           public tvl::msg::trades::TradeOptionData {
public:
    static constexpr int kAllFlagsMask = 0xFFFFF;  // bits 0 to 19
    static constexpr int kAllFieldsMask = 0x7FFF;  // bits 0 to 14

    char Action = 0;
    double CommAmt = 0.0;
    int TankIndexRecNo = 0;
    int FlagsMask = kAllFlagsMask;
    int Flags = 0;
    int FieldMask = kAllFieldsMask;
    double Discretion = 0.0;
    double PegDiff = 0.0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    std::string CommName;
    bool CoverPos = false;
    int CoverQty = 0;
    std::string Station;
    std::string Text;
    char Liquidity = 0;
    std::string NativeLiq;
    std::string EcnFlag;
    double EcnFeeAmt = 0.0;
    std::string BatchId;
    std::string Acronym;
    int Flags2Mask = 1;
    int Flags2 = 0;
    std::string LocateBroker;
    std::string OrderRcvdTime;
    std::string Currency;
    std::string SettCurrency;
    std::string FutSettDate;

    CTradeMaintRqstMsg() : CBaseMsg(MsgTypes::TradeMaintRqstMsg) {}
    explicit CTradeMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CTradeMaintRqstMsg(const CTradeMaintRqstMsg&) = default;
    CTradeMaintRqstMsg& operator=(const CTradeMaintRqstMsg&) = default;
    ~CTradeMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<CTradeMaintRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // The three masks read as 0 unless the request carries them: a request that names no part
    // changes nothing, and a Flags2Mask of 0 (which older senders leave out) reaches us as 0.
    bool TvlDecode(const char*) override {
        if (!RawMsg)
            return false;
        FieldMask = 0;
        FlagsMask = 0;
        Flags2Mask = 0;
        return tvl::msg::DecodeMessage(*this);
    }
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};

class CTradeMaintRplyMsg : public CBaseMsg {
public:
    char Action = 0;
    std::string Acct;
    int SeqNo = 0;
    std::string Date;
    int RecordId = 0;
    int TankIndexRecNo = 0;

    CTradeMaintRplyMsg() : CBaseMsg(MsgTypes::TradeMaintRplyMsg) {}
    explicit CTradeMaintRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CTradeMaintRplyMsg(const CTradeMaintRplyMsg&) = default;
    CTradeMaintRplyMsg& operator=(const CTradeMaintRplyMsg&) = default;
    ~CTradeMaintRplyMsg() override = default;

    static const tvl::msg::FieldTable<CTradeMaintRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
