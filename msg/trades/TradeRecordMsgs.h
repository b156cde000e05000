// CTradeRecordRqstMsg and CTradeRecordRplyMsg: the stored record of one trade asked for by account,
// sequence number, date and record id, and the whole record in reply for the trade maintenance window.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/trades/TradeUpdateFields.h"

// Holds the request for one stored trade record and the reply that carries it. A sender
// default-constructs a message, fills it and calls TvlEncode; a receiver builds it from the
// received base message and must then call TvlDecode before reading the members. Both classes
// leave the work to the codec, driven by their Fields() tables.
class CTradeRecordRqstMsg : public CBaseMsg {
public:
    std::string Acct;
    int SeqNo = 0;
    std::string Date;
    int RecordId = 0;

    CTradeRecordRqstMsg() : CBaseMsg(MsgTypes::TradeRecordRqstMsg) {}
    // The type starts as Unknown because TransferData takes over the received message; the members
    // keep their defaults until TvlDecode.
    explicit CTradeRecordRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CTradeRecordRqstMsg(const CTradeRecordRqstMsg&) = default;
    CTradeRecordRqstMsg& operator=(const CTradeRecordRqstMsg&) = default;
    ~CTradeRecordRqstMsg() override = default;

    static const tvl::msg::FieldTable<CTradeRecordRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // The pointer is ignored: the text comes from the frame this object already holds.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
    // An Object set by the caller wins. The default stays afterwards: encode with Acct A1, change
    // Acct to A2, and Object is still A1 unless emptied.
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};

// The bases must not share a member name, or the table's &C::Name becomes ambiguous and fails to
// compile. A member redeclared here would hide the base's, and the table would bind to this one.
class CTradeRecordRplyMsg : public CBaseMsg, public tvl::msg::trades::TradeRecordData,
                            public tvl::msg::trades::TradeOptionData,
                            public tvl::msg::trades::TradeSettlementData {
public:
    std::string GoodTilDate;
    // -1 means no amount set; it is still sent, as "198=-1~", which peers take for "not set".
    double CommAmt = -1.0;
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

    CTradeRecordRplyMsg() : CBaseMsg(MsgTypes::TradeRecordRplyMsg) {}
    explicit CTradeRecordRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    CTradeRecordRplyMsg(const CTradeRecordRplyMsg&) = default;
    CTradeRecordRplyMsg& operator=(const CTradeRecordRplyMsg&) = default;
    ~CTradeRecordRplyMsg() override = default;

    static const tvl::msg::FieldTable<CTradeRecordRplyMsg>& Fields();
    // Restores the table's defaults, which are not all zero: CommAmt returns to -1, ClearFlag and
    // EcnFee to true.
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
