// COrderMaintRqstMsg and COrderMaintRplyMsg: a request to change the stored record of an order
// (its values with field and flag masks) and the server's answer.
#pragma once
#include <string>

#include "msg/base/MessageCodec.h"
#include "msg/orders/OrderFieldBlocks.h"

// Carries a change to a stored order record to the server and the result back. The request joins
// the message base with the shared record data and adds values and masks of its own; the reply is
// a plain message. A sender fills the members and encodes, and a receiver builds the message from
// a received CBaseMsg and then decodes it.
class COrderMaintRqstMsg : public CBaseMsg, public tvl::msg::orders::OrderRecordData {
public:
    char Action = 0;
    char CommType = 0;
    double CommRate = 0.0;
    // This mask, Flags2Mask and FieldMask are marked Always in the field table; Flags and Flags2
    // are not.
    int FlagsMask = 0;
    int Flags = 0;
    int Flags2Mask = 0;
    int Flags2 = 0;
    int FieldMask = 0;
    double Discretion = 0.0;
    double PegDiff = 0.0;
    std::string OriginPid;
    std::string OriginHostName;
    std::string OriginIp;
    std::string CommName;
    std::string Station;
    std::string User;
    double TrailAmt = 0.0;
    double TrailInc = 0.0;
    int TrailId = 0;
    std::string LocateBroker;
    std::string OrderRcvdTime;
    std::string SettlementDate;

    COrderMaintRqstMsg() : CBaseMsg(MsgTypes::OrderMaintRqstMsg) {}
    // The type starts as Unknown and TransferData then takes over from the received message. The
    // constructor does not itself call TvlDecode.
    explicit COrderMaintRqstMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COrderMaintRqstMsg(const COrderMaintRqstMsg&) = default;
    COrderMaintRqstMsg& operator=(const COrderMaintRqstMsg&) = default;
    ~COrderMaintRqstMsg() override = default;

    static const tvl::msg::FieldTable<COrderMaintRqstMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // The three masks start at 0: a request that carries no mask decodes with that mask 0.
    bool TvlDecode(const char*) override {
        // These resets must stay ahead of DecodeMessage, as after it they would wipe the masks
        // just read. No other member is reset here.
        FlagsMask = 0;
        Flags2Mask = 0;
        FieldMask = 0;
        return tvl::msg::DecodeMessage(*this);
    }
    // An Object the caller has set is kept. An empty one takes Acct, and stays empty if Acct is
    // empty too.
    void BeforeEncode() {
        if (Object.empty())
            Object = Acct;
    }
};

// Declares its own account and record numbers instead of deriving from OrderRecordData, so the
// request's many order values are not part of it.
class COrderMaintRplyMsg : public CBaseMsg {
public:
    char Action = 0;
    std::string Acct;
    int SeqNo = 0;
    int RecordId = 0;
    std::string Text;

    COrderMaintRplyMsg() : CBaseMsg(MsgTypes::OrderMaintRplyMsg) {}
    explicit COrderMaintRplyMsg(CBaseMsg* received) : CBaseMsg(MsgTypes::Unknown) { TransferData(received); }
    COrderMaintRplyMsg(const COrderMaintRplyMsg&) = default;
    COrderMaintRplyMsg& operator=(const COrderMaintRplyMsg&) = default;
    ~COrderMaintRplyMsg() override = default;

    static const tvl::msg::FieldTable<COrderMaintRplyMsg>& Fields();
    void Clear() { tvl::msg::ResetFields(*this); }
    bool TvlEncode(std::string& out) override { return tvl::msg::EncodeMessage(*this, out); }
    // Unlike the request's decode, this one resets nothing beforehand. The text pointer is
    // ignored, since DecodeMessage works from the message object itself.
    bool TvlDecode(const char*) override { return tvl::msg::DecodeMessage(*this); }
};
