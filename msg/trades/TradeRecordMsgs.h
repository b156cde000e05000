// CTradeRecordRqstMsg and CTradeRecordRplyMsg: the stored record of one trade asked for by account,
// sequence number, date and record id, and the whole record in reply for the trade maintenance window.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"

class CTradeRecordRqstMsg : public CBaseMsg {
public:
    std::string Acct;
    int SeqNo = 0;
    std::string Date;
    int RecordId = 0;

    CTradeRecordRqstMsg() : CBaseMsg(MsgTypes::TradeRecordRqstMsg) {}
    explicit CTradeRecordRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CTradeRecordRqstMsg(const CTradeRecordRqstMsg&) = default;
    CTradeRecordRqstMsg& operator=(const CTradeRecordRqstMsg&) = default;
    ~CTradeRecordRqstMsg() override = default;

    static const tvl::msg::FieldTable<CTradeRecordRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};

class CTradeRecordRplyMsg : public CBaseMsg {
public:
    std::string Acct;
    int SeqNo = 0;
    std::string ClOrdId;
    std::string ExecId;
    std::string ExchClOrdId;
    std::string ExchOrderId;
    std::string ExchOrderId2;
    std::string ExchExecId;
    char Side = 0;
    int Qty = 0;
    int LvsQty = 0;
    std::string Sym;
    double ExecPrice = 0.0;
    double LmtPrice = 0.0;
    double StpPrice = 0.0;
    int PriceType = 0;
    char Tif = 0;
    int TifSeconds = 0;
    std::string GoodTilDate;
    std::string ExecInst;
    char Dif = 0;
    char AcctType = 0;
    std::string Dest;
    std::string ExecBroker;
    std::string Giveup;
    std::string Specialist;
    std::string Contra;
    std::string OrderTime;
    std::string TradeTime;
    std::string RecCreateTime;
    std::string UpdateTime;
    bool Marketable = false;
    char BillNoBill = 0;
    double CommRate = 0.0;
    char CommType = 0;
    // -1 means no amount set; it is still sent, as "198=-1~", which peers take for "not set".
    double CommAmt = -1.0;
    char Source = 0;
    bool PossDupe = false;
    int OrderRecordId = 0;
    int RecordId = 0;
    // Tag 206 (Clear): the class's method bears the tag's name, so the member is ClearFlag.
    bool ClearFlag = true;
    bool EcnFee = true;
    bool Deleted = false;
    int TradeFlags = 0;
    double Discretion = 0.0;
    double PegDiff = 0.0;
    std::string CommName;
    bool CoverPos = false;
    std::string Station;
    char Liquidity = 0;
    std::string NativeLiq;
    std::string EcnFlag;
    double EcnFeeAmt = 0.0;
    int CoverQty = 0;
    std::string BatchId;
    int AllocId = 0;
    std::string Acronym;
    int Flags2 = 0;
    std::string LocateBroker;
    std::string Underlying;
    std::string Maturity;
    double StrikePrice = 0.0;
    char OpenClose = 0;
    char PutCall = 0;
    char CoverUncover = 0;
    std::string SpreadId;
    std::string Currency;
    std::string SettCurrency;
    std::string FutSettDate;
    std::string BasketName;
    int BasketRecordId = 0;
    double SettCurrAmt = 0.0;
    std::string User1;
    std::string User2;
    std::string User3;
    std::string User4;
    std::string User5;

    CTradeRecordRplyMsg() : CBaseMsg(MsgTypes::TradeRecordRplyMsg) {}
    explicit CTradeRecordRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CTradeRecordRplyMsg(const CTradeRecordRplyMsg&) = default;
    CTradeRecordRplyMsg& operator=(const CTradeRecordRplyMsg&) = default;
    ~CTradeRecordRplyMsg() override = default;

    static const tvl::msg::FieldTable<CTradeRecordRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
